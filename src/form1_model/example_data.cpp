#include "form1_model/example_data.h"

namespace zc {

namespace {
struct ExamplePoint {
    double x, y, z;
};

// Points 1 to 5 of the triangle-line example; the two-line example takes the first four.
constexpr ExamplePoint kExamplePoints[] = {
    {87.64, 56, 80}, {103.648, 51, 80}, {94.735, 50, 72.916}, {92.679, 45, 76.467}, {92.679, 50, 76.467},
};

// Whole example values show without a separator, the others in the locale's form.
std::string ExampleText(const Form1Model& f, double value) { return f.num.DoubleToText(value); }

void SetZero(TextBox& field) { field.SetText(IntegerToText(0)); }

void FillPoints(Form1Model& f, ControlArray<TextBox>& x, ControlArray<TextBox>& y, ControlArray<TextBox>& z,
                int count) {
    for (int i = 1; i <= count; ++i) {
        const ExamplePoint& p = kExamplePoints[i - 1];
        x(i).SetText(ExampleText(f, p.x));
        y(i).SetText(ExampleText(f, p.y));
        z(i).SetText(ExampleText(f, p.z));
    }
}

void FillBasicTrig(Form1Model& f) {
    f.BTtrig(0).SetText(IntegerToText(1));
    f.BTtrig(1).SetText(IntegerToText(60));
    for (int i = 2; i <= 6; ++i) SetZero(f.BTtrig(i));
}

void FillTriangleLine(Form1Model& f) {
    f.PointX(0).SetText("0 0 0");
    FillPoints(f, f.PointX, f.PointY, f.PointZ, 5);
    SetZero(f.PointX(6));
    SetZero(f.PointY(6));
    SetZero(f.PointZ(6));
}

void FillTwoLine(Form1Model& f) {
    FillPoints(f, f.LPointX, f.LPointY, f.LPointZ, 4);
    SetZero(f.LPointX(5));
    SetZero(f.LPointY(5));
    SetZero(f.Slope1);
    SetZero(f.Slope2);
    f.Xoff.SetValue(true);
}

// Each input raises its row's Change, so the converter shows the conversions at once.
void FillConverter(Form1Model& f) {
    f.LduMmInch(1).SetText(IntegerToText(1));
    f.LduMmInch(4).SetText(IntegerToText(64));
    f.LduMmInch(7).SetText(ExampleText(f, 25.4));
}

void ClearTriangleLine(Form1Model& f) {
    f.PointX(0).SetText("0 0 0");
    for (int i = 1; i <= 6; ++i) {
        SetZero(f.PointX(i));
        SetZero(f.PointY(i));
        SetZero(f.PointZ(i));
    }
}

void ClearTwoLine(Form1Model& f) {
    for (int i = 1; i <= 5; ++i) {
        SetZero(f.LPointX(i));
        SetZero(f.LPointY(i));
        if (i <= 4) SetZero(f.LPointZ(i));
    }
    SetZero(f.Slope1);
    SetZero(f.Slope2);
    f.Xoff.SetValue(true);
}
}  // namespace

void LabelMessage_DblClick(Form1Model& f) {
    // At start-up (TempInt negative) every page is filled, later only the visible one.
    auto fills = [&f](const Frame& page) { return page.Visible() || f.TempInt < 0; };
    if (fills(f.Frame0)) FillBasicTrig(f);
    if (fills(f.Frame1)) FillTriangleLine(f);
    if (fills(f.Frame2)) FillTwoLine(f);
    if (fills(f.Frame3)) FillConverter(f);
    f.TempInt = 0;
}

void ClearPage(Form1Model& f) {
    if (f.Frame0.Visible())
        for (int i = 0; i <= 6; ++i) SetZero(f.BTtrig(i));
    if (f.Frame1.Visible()) ClearTriangleLine(f);
    if (f.Frame2.Visible()) ClearTwoLine(f);
    if (f.Frame3.Visible())
        for (int i : {1, 4, 7}) SetZero(f.LduMmInch(i));
}

}  // namespace zc
