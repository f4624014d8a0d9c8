#pragma once
// "Multiple Point Entry" for the two-line page: the four points from one list.
#include "controls/window.h"
#include "form1_model/form1_model.h"

namespace zc {

class Form3 : public Window {
public:
    explicit Form3(Form1Model& form1);

    // "2 Line Intersection Entry:": the list and the row of its first point.
    Frame& Frame1;
    TextBox& Text1;
    Frame& Frame3;
    OptionButton& Option1;
    OptionButton& Option2;
    OptionButton& Option3;
    OptionButton& Option4;
    CommandButton& OKButton;
    CommandButton& ClearButton;
    CommandButton& CancelButton;

    void Form_Load();
    void OKButton_Click();
    void ClearButton_Click();
    void CancelButton_Click();

private:
    Form1Model& form1_;
};

}  // namespace zc
