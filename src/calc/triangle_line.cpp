#include "calc/triangle_line.h"

#include "calc/triangle_line_solver.h"
#include "calc/triangle_line_view.h"
#include "controls/translated.h"
#include "numeric/number_failure.h"
#include "texts/message_texts.h"

namespace zc {

void SolveTriangleLine(Form1Model& f) {
    f.ErrorMessage = Translated(f.platform(), message_texts::kTriangleLineError);

    // Counter is the window's one loop index, shared by every loop of its procedures.
    Point3 P[6];
    for (f.Counter = 1; f.Counter <= 5; ++f.Counter) {
        const int k = f.Counter;
        P[k].x = f.num.TextToDouble(f.PointX(k).Text());
        P[k].y = f.num.TextToDouble(f.PointY(k).Text());
        P[k].z = f.num.TextToDouble(f.PointZ(k).Text());
    }
    const TriangleLineSolution s = IntersectTriangleLine(P, f.Epsilon, f.Pi);
    if (s.stoppedAt == TriangleLineStep::Intersection) throw NumberFailure();

    // The fields show "0" when the point is out of range.
    f.PointX(6).SetText("0");
    f.PointY(6).SetText("0");
    f.PointZ(6).SetText("0");
    if (s.stoppedAt == TriangleLineStep::RangeCheck) throw NumberFailure();

    const Point3& I = s.intersection;
    f.PointX(6).SetText(f.RoundedText(I.x));
    f.PointY(6).SetText(f.RoundedText(I.y));
    f.PointZ(6).SetText(f.RoundedText(I.z));
    f.PointX(0).SetText(f.PointX(6).Text() + " " + f.PointY(6).Text() + " " + f.PointZ(6).Text());

    DrawTriangleLine(f);
}

}  // namespace zc
