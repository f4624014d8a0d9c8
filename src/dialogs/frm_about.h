#pragma once
// The About dialog: title, version, and the three settings it edits for the main window.
#include "controls/window.h"
#include "window/form1_model.h"

namespace zc {

class frmAbout : public Window {
public:
    explicit frmAbout(Form1Model& form1);

private:
    Form1Model& form1_;
};

}  // namespace zc
