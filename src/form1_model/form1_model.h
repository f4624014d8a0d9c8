#pragma once
// Form1's controls and form-level state: the main window as the calculations, the behaviours
// and the dialogs see it. The handlers that bring it to life are in form1.h.
#include <cstdint>
#include <string>

#include "controls/platform.h"
#include "controls/window.h"
#include "numeric/number_text.h"
#include "numeric/real.h"

namespace zc {

class Form1Model : public Window {
public:
    explicit Form1Model(Platform& platform);

    // The number conversions in the platform's locale.
    const NumberText num;

    // Page choice, the pages, the buttons and the message line.
    OptionButton& Option0;
    OptionButton& Option1;
    OptionButton& Option2;
    OptionButton& Option3;
    Frame& Frame0;
    Frame& Frame1;
    Frame& Frame2;
    Frame& Frame3;
    CommandButton& AboutButton;
    CommandButton& CalculateButton;
    CommandButton& ClearButton;
    CommandButton& ExitButton;
    Label& LabelMessage;
    // The settings strip, below the client area until the height toggle shows it.
    TextBox& CopyText;
    TextBox& DecimalSymbol;
    TextBox& DigitGroupingSymbol;
    TextBox& RoundTo;
    ScrollBar& VScroll1;

    // "Basic Trig."
    Frame& Frame8;
    Frame& Frame4;
    ControlArray<TextBox> BTtrig;
    ControlArray<OptionButton> Find1;
    ControlArray<OptionButton> Find2;
    TextBox& Text10;
    Picture& Picture3;

    // "Triangle Line Intersection"
    ControlArray<TextBox> PointX;
    ControlArray<TextBox> PointY;
    ControlArray<TextBox> PointZ;
    CommandButton& CopyButton1;
    Picture& Picture1;
    Line& Line1;
    Line& Line2;
    Line& Line3;
    Line& Line4;
    Line& Line5;
    Line& Line6;
    Line& Line11;
    ControlArray<Label> Label1P;  // Label1P1 .. Label1P5, by their number
    ScrollBar& Yrot;
    TextBox& Scaler;
    ScrollBar& VScroll2;

    // "2 Line Intersection"
    ControlArray<TextBox> LPointX;
    ControlArray<TextBox> LPointY;
    ControlArray<TextBox> LPointZ;
    TextBox& Slope1;
    TextBox& Slope2;
    CheckBox& CheckX;
    CheckBox& CheckY;
    CheckBox& CheckZ;
    Frame& Frame5;
    Frame& Frame6;
    OptionButton& Xoff;
    OptionButton& Yoff;
    ControlArray<OptionButton> Transfer;
    Picture& Picture2;
    Line& Line7;
    Line& Line8;
    Line& Line9;
    Line& Line10;
    Line& Line13;
    Line& Line14;
    ControlArray<Label> Label2P;  // Label2P1 .. Label2P4, by their number

    // "LDU MM Inch"
    Frame& FrameInch;
    Frame& FrameLdu;
    Frame& FrameMm;
    ControlArray<TextBox> LduMmInch;

    // Form-level variables.
    std::int16_t Counter = 0;
    std::int16_t CheckBusy = 0;
    std::int16_t TempInt = -1;
    Real Pi = 0.0;
    Real Epsilon = 0.0;
    std::string KeyText;
    std::string ErrorMessage;
    float ScaleU = 0;
    float ScaleV = 0;

    // Every result shown in a field: rounded to the digits RoundTo holds now.
    std::string RoundedText(Real value) const;

private:
    void BuildBasicTrigPage();
    void BuildTriangleLinePage();
    void BuildTwoLinePage();
    void BuildConverterPage();
};

}  // namespace zc
