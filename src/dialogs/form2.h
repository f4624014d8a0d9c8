#pragma once
// "Multiple Point Entry" for the triangle-line page: the triangle and the line from two lists.
#include "controls/window.h"
#include "window/form1_model.h"

namespace zc {

class Form2 : public Window {
public:
    explicit Form2(Form1Model& form1);

private:
    Form1Model& form1_;
};

}  // namespace zc
