#pragma once
// "Multiple Point Entry" for the triangle-line page: the triangle and the line from two lists.
#include "controls/window.h"
#include "form1_model/form1_model.h"

namespace zc {

class Form2 : public Window {
public:
    explicit Form2(Form1Model& form1);

    // "3 Point Polygon:": the list, the row of its first point, and what point 3 takes.
    Frame& Frame1;
    TextBox& Text1;
    Frame& Frame3;
    OptionButton& Option1;
    OptionButton& Option2;
    OptionButton& Option3;
    OptionButton& Option6;
    OptionButton& Option7;
    // "Intersecting Line:": the list and the row of its first point.
    Frame& Frame2;
    TextBox& Text2;
    OptionButton& Option4;
    OptionButton& Option5;
    CommandButton& OKButton;
    CommandButton& ClearButton;
    CommandButton& CancelButton;

    void Form_Load();
    void OKButton_Click();
    void ClearButton_Click();
    void CancelButton_Click();
    void Option2_Click();
    void Option3_Click();
    void Option6_Click();
    void Option7_Click();

private:
    void ReadPoint(std::string& remaining, std::int16_t row);
    void ClearPointThreeChoice();

    Form1Model& form1_;
};

}  // namespace zc
