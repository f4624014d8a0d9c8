/*
 * Stores a button's value, tells the window's observer and then runs the Click handler if one is
 * attached, so the handler finds the new state in place.
 */
#include "controls/buttons.h"

#include "controls/window.h"

namespace zc {

CommandButton::CommandButton(Window& window, std::string name, int index, Control* container)
    : Control(window, ControlKind::CommandButton, std::move(name), index, container) {}

OptionButton::OptionButton(Window& window, std::string name, int index, Control* container)
    : Control(window, ControlKind::OptionButton, std::move(name), index, container) {}

void OptionButton::SetValue(bool v) {
    if (v) {
        for (const auto& c : window().controls()) {
            if (c.get() == this || c->kind() != ControlKind::OptionButton || c->container() != container()) continue;
            auto& other = static_cast<OptionButton&>(*c);
            // Only a button that was set is cleared, and its Click stays silent. Its notice goes
            // out before this button is set, so the observer can briefly see a group with nothing
            // selected.
            if (other.value_) {
                other.value_ = false;
                other.Notify(Property::Value);
            }
        }
    }
    value_ = v;
    Notify(Property::Value);
    if (v && Click) Click();
}

CheckBox::CheckBox(Window& window, std::string name, int index, Control* container)
    : Control(window, ControlKind::CheckBox, std::move(name), index, container) {}

void CheckBox::SetValue(int v) {
    value_ = v;
    Notify(Property::Value);
    if (Click) Click();
}

}  // namespace zc
