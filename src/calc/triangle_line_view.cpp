#include "calc/triangle_line_view.h"

#include "calc/calculation_driver.h"
#include "calc/oblique_projection.h"
#include "calc/schematic_marks.h"
#include "controls/translated.h"
#include "numeric/number_text.h"
#include "numeric/spaces.h"
#include "texts/form1_texts.h"
#include "texts/message_texts.h"

namespace zc {

namespace {

struct ScreenPoint {
    float X;
    float Y;
};

}  // namespace

void DrawTriangleLine(Form1Model& f) {
    f.ErrorMessage = Translated(f.platform(), message_texts::kTriangleLineDisplayError);
    // Points 1 to 5, then the intersection as shown in its result fields.
    Projected p[7];
    for (f.Counter = 1; f.Counter <= 6; ++f.Counter) {
        const int k = f.Counter;
        p[k] = ProjectPoint(f.Pi, Real(f.Yrot.Value()), f.num.TextToDouble(f.PointX(k).Text()),
                            f.num.TextToDouble(f.PointY(k).Text()), f.num.TextToDouble(f.PointZ(k).Text()));
    }
    const Real cx = Real(f.Picture1.Width()) / 2.0 - kCrossArm;
    const Real cy = Real(f.Picture1.Height()) / 2.0 - kCrossArm;
    f.ScaleU = ToSingle(Pow(2.0, LeadingNumber(f.Scaler.Text())));
    f.ScaleV = f.ScaleU;

    f.ErrorMessage = Translated(f.platform(), message_texts::kTriangleLineLinesError);
    // The intersection lands on the centre of the picture.
    ScreenPoint s[6];
    for (f.Counter = 1; f.Counter <= 5; ++f.Counter) {
        const int k = f.Counter;
        s[k].X = ToSingle((p[k].u - p[6].u) * f.ScaleU + cx + kCrossArm);
        s[k].Y = ToSingle((p[k].v - p[6].v) * f.ScaleV + cy + kCrossArm);
    }

    // Each shape is set coordinate by coordinate: a place the picture refuses stops the drawing
    // there, and what was set before keeps its new place.
    f.Line1.SetPoints(s[1].X, s[1].Y, s[2].X, s[2].Y);
    CentreLabel(f.Label1P(1), f.Line1.X1(), f.Line1.Y1());
    f.Line2.SetPoints(f.Line1.X2(), f.Line1.Y2(), s[3].X, s[3].Y);
    CentreLabel(f.Label1P(2), f.Line2.X1(), f.Line2.Y1());
    f.Line3.SetPoints(f.Line2.X2(), f.Line2.Y2(), f.Line1.X1(), f.Line1.Y1());
    CentreLabel(f.Label1P(3), f.Line3.X1(), f.Line3.Y1());
    f.Line4.SetPoints(s[4].X, s[4].Y, s[5].X, s[5].Y);
    CentreLabel(f.Label1P(4), f.Line4.X1(), f.Line4.Y1());
    CentreLabel(f.Label1P(5), f.Line4.X2(), f.Line4.Y2());

    // The red cross on the centre.
    f.Line5.SetX1(ToSingle(cx));
    f.Line5.SetY1(ToSingle(cy + kCrossArm));
    f.Line5.SetX2(ToSingle(Real(f.Line5.X1()) + kCrossSize));
    f.Line5.SetY2(f.Line5.Y1());
    f.Line6.SetX1(ToSingle(cx + kCrossArm));
    f.Line6.SetY1(ToSingle(cy));
    f.Line6.SetX2(f.Line6.X1());
    f.Line6.SetY2(ToSingle(Real(f.Line6.Y1()) + kCrossSize));
    // The dotted line from point 4 to the centre.
    f.Line11.SetX1(f.Line4.X1());
    f.Line11.SetY1(f.Line4.Y1());
    f.Line11.SetX2(ToSingle(Real(f.Line5.X1()) + kCrossArm));
    f.Line11.SetY2(f.Line5.Y1());
    DescribeTriangleLine(f);
}

void DescribeTriangleLine(Form1Model& f) {
    const std::string turn = SignedText(f.Yrot.Value());
    f.Picture1.SetAccessibleDescription(Translated(f.platform(), form1_texts::kTriangleLineDescription,
                                                   {f.PointX(0).Text(), TrimSpaces(turn), f.Scaler.Text()}));
}

void Yrot_Change(Form1Model& f) {
    // The ends of the bar wrap round; the new value raises Change again, nested, at once.
    if (f.Yrot.Value() >= f.Yrot.Max()) f.Yrot.SetValue(static_cast<std::int16_t>(f.Yrot.Min() + 5));
    if (f.Yrot.Value() <= f.Yrot.Min()) f.Yrot.SetValue(static_cast<std::int16_t>(f.Yrot.Max() - 5));
    f.Picture1.SetToolTipText(Translated(f.platform(), form1_texts::kTurnTip, {SignedText(f.Yrot.Value())}));
    CalculateButton_Click(f);
}

void ShowZoomExponent(Form1Model& f) {
    // A quarter of the bar, in single precision.
    f.Scaler.SetText(f.num.SingleToText(-static_cast<float>(f.VScroll2.Value()) / 4.0f));
}

void VScroll2_Change(Form1Model& f) {
    ShowZoomExponent(f);
    CalculateButton_Click(f);
}

}  // namespace zc
