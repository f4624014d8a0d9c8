#include "calc/two_line_view.h"

#include "calc/schematic_marks.h"
#include "controls/translated.h"
#include "numeric/math_helpers.h"
#include "texts/form1_texts.h"

namespace zc {

namespace {

// The margin left free on every side of the picture.
constexpr double kMargin = 150.0;

// One axis of the fit: the smallest value and the single-precision twips per unit.
struct AxisFit {
    Real min;
    float scale;
};

// The offset of a value from the axis' smallest value, in twips, without the margin.
Real Offset(Real value, const AxisFit& axis) { return (value - axis.min) * Real(axis.scale); }
// Where a value lands in the picture.
float Screen(Real value, const AxisFit& axis) { return ToSingle(Offset(value, axis) + kMargin); }

// A zero range counts as 1.
Real Range(Real min, Real max) {
    const Real range = max - min;
    return range == 0.0 ? Real(1.0) : range;
}

// The values of the range fill the picture's extent up to the margin.
float Scale(float extent, Real range) { return ToSingle((Real(extent) - 2.0 * kMargin) / range); }

// A line from point a to point b, set X1, X2, Y1, Y2 in this order.
void PlaceLine(Line& line, const TwoLinePoints& pts, int a, int b, const AxisFit& u, const AxisFit& v) {
    line.SetX1(Screen(pts.p[a], u));
    line.SetX2(Screen(pts.p[b], u));
    line.SetY1(Screen(pts.q[a], v));
    line.SetY2(Screen(pts.q[b], v));
}

}  // namespace

void DrawTwoLine(Form1Model& f, const TwoLinePoints& pts) {
    const Real* p = pts.p;
    const Real* q = pts.q;
    const Real maxP = Max5(p[1], p[2], p[3], p[4], p[5]);
    const Real maxQ = Max5(q[1], q[2], q[3], q[4], q[5]);
    const Real minP = Min5(p[1], p[2], p[3], p[4], p[5]);
    const Real minQ = Min5(q[1], q[2], q[3], q[4], q[5]);
    const Real rangeP = Range(minP, maxP);
    const Real rangeQ = Range(minQ, maxQ);
    f.ScaleU = Scale(f.Picture2.Width(), rangeP);
    f.ScaleV = Scale(f.Picture2.Height(), rangeQ);
    const AxisFit u{minP, f.ScaleU};
    const AxisFit v{minQ, f.ScaleV};

    // Each coordinate is set on its own: a place the picture refuses stops the drawing there,
    // and what was set before keeps its new place.
    PlaceLine(f.Line7, pts, 1, 2, u, v);
    CentreLabel(f.Label2P(1), f.Line7.X1(), f.Line7.Y1());
    CentreLabel(f.Label2P(2), f.Line7.X2(), f.Line7.Y2());
    PlaceLine(f.Line8, pts, 3, 4, u, v);
    CentreLabel(f.Label2P(3), f.Line8.X1(), f.Line8.Y1());
    CentreLabel(f.Label2P(4), f.Line8.X2(), f.Line8.Y2());

    // The red cross on the crossing: Line9 starts half its length to the left, Line10 above.
    f.Line9.SetX1(ToSingle(Offset(p[5], u)));
    f.Line9.SetY1(Screen(q[5], v));
    f.Line9.SetX2(ToSingle(Real(f.Line9.X1()) + kCrossSize));
    f.Line9.SetY2(f.Line9.Y1());
    f.Line10.SetX1(Screen(p[5], u));
    f.Line10.SetY1(ToSingle(Offset(q[5], v)));
    f.Line10.SetX2(f.Line10.X1());
    f.Line10.SetY2(ToSingle(Real(f.Line10.Y1()) + kCrossSize));

    // The dotted extensions from points 1 and 3 to the crossing.
    f.Line13.SetX1(f.Line7.X1());
    f.Line13.SetX2(ToSingle(Real(f.Line9.X1()) + kCrossArm));
    f.Line13.SetY1(f.Line7.Y1());
    f.Line13.SetY2(f.Line9.Y1());
    f.Line14.SetX1(f.Line8.X1());
    f.Line14.SetX2(f.Line10.X1());
    f.Line14.SetY1(f.Line8.Y1());
    f.Line14.SetY2(ToSingle(Real(f.Line10.Y1()) + kCrossArm));
    DescribeTwoLine(f);
}

void DescribeTwoLine(Form1Model& f) {
    std::string plane;
    for (const CheckBox* axis : {&f.CheckX, &f.CheckY, &f.CheckZ}) {
        if (axis->Value() != 1) continue;
        if (!plane.empty()) plane += '-';
        plane += axis->Caption();
    }
    f.Picture2.SetAccessibleDescription(
        Translated(f.platform(), form1_texts::kTwoLineDescription, {plane, f.LPointX(5).Text(), f.LPointY(5).Text()}));
}

}  // namespace zc
