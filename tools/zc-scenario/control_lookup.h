#pragma once
// Names in scenario lines: `PointX(3)`, `CalculateButton`, `Form2.Text1`, `Form1.PointX(3)`,
// a bare window name, and `TARGET.PROPERTY`.
#include <string>
#include <string_view>

#include "controls/window.h"
#include "window/form1.h"

namespace zc::scenario {

// A control, or the window itself when control is nullptr.
struct Target {
    Window* window = nullptr;
    Control* control = nullptr;
};

struct TargetProperty {
    std::string target;
    std::string property;
};

// "PointX(3).Text" into "PointX(3)" and "Text"; throws ScenarioError without a property.
TargetProperty SplitTargetProperty(std::string_view word);

bool IsWindowName(std::string_view name);
// Form1, or the dialog of that name when it is open (nullptr when it is not); throws
// ScenarioError for a name that is no window of the program.
Window* FindWindow(Form1& form1, std::string_view name);
// Throws ScenarioError for an unknown control or a dialog that is not open.
Target FindTarget(Form1& form1, std::string_view name);
// As FindTarget, for lines that need a control and not a window.
Control& FindControl(Form1& form1, std::string_view name);
// The control's name as the lines write it: "PointX(3)", "Form2.Text1".
std::string NameOf(const Control& control);
std::string NameOf(const Target& target);

}  // namespace zc::scenario
