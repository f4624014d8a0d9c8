#pragma once
// "Multiple Point Entry" for the two-line page: the four points from one list.
#include "controls/window.h"
#include "window/form1_model.h"

namespace zc {

class Form3 : public Window {
public:
    explicit Form3(Form1Model& form1);

private:
    Form1Model& form1_;
};

}  // namespace zc
