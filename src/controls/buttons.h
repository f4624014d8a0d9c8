#pragma once
// Command buttons, option buttons and check boxes.
#include <functional>

#include "controls/control.h"

namespace zc {

class CommandButton : public Control {
public:
    CommandButton(Window& window, std::string name, int index, Control* container);
    std::function<void()> Click;
};

// Option buttons with the same container form one exclusive group.
class OptionButton : public Control {
public:
    OptionButton(Window& window, std::string name, int index, Control* container);

    bool Value() const { return value_; }
    // True clears the rest of the group and raises Click, even when it already was True;
    // False only clears this one.
    void SetValue(bool v);

    std::function<void()> Click;

private:
    bool value_ = false;
};

class CheckBox : public Control {
public:
    CheckBox(Window& window, std::string name, int index, Control* container);

    int Value() const { return value_; }  // 0 or 1
    // Every write raises Click.
    void SetValue(int v);

    std::function<void()> Click;

private:
    int value_ = 0;
};

}  // namespace zc
