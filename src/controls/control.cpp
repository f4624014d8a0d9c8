/*
 * Keeps the state all controls share and reports changes to the window's observer. Place and size
 * pass a range check and are reported on every write, while flags and texts are reported only when
 * they differ. Hiding a control can also move the window's focus.
 */
#include "controls/control.h"

#include <cmath>

#include "controls/window.h"
#include "numeric/number_failure.h"

namespace zc {

float CheckedTwips(float v) {
    // NaN compares false with the limit, so it needs the finite test. The limit itself is accepted
    // on both sides of zero.
    if (!std::isfinite(v) || std::fabs(v) > kMaxTwips) throw NumberFailure();
    return v;
}

Control::Control(Window& window, ControlKind kind, std::string name, int index, Control* container)
    : window_(window), kind_(kind), name_(std::move(name)), index_(index), container_(container) {}

std::string Control::FullName() const {
    return index_ == kNoIndex ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::SetLeft(float v) {
    // The check throws before the assignment, so a refused value leaves the old one and sends no
    // notice.
    left_ = CheckedTwips(v);
    Notify(Property::Geometry);
}
void Control::SetTop(float v) {
    top_ = CheckedTwips(v);
    Notify(Property::Geometry);
}
void Control::SetWidth(float v) {
    width_ = CheckedTwips(v);
    Notify(Property::Geometry);
}
void Control::SetHeight(float v) {
    height_ = CheckedTwips(v);
    Notify(Property::Geometry);
}

void Control::Place(float left, float top, float width, float height) {
    // Values are stored one by one: a refused height leaves the new left, top and width set, with
    // no notice sent.
    left_ = CheckedTwips(left);
    top_ = CheckedTwips(top);
    width_ = CheckedTwips(width);
    height_ = CheckedTwips(height);
    Notify(Property::Geometry);
}

void Control::SetVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    // The flag is already false here, so IsShowing fails for a focused control that is this one or
    // sits inside it.
    if (!v && window_.focus() != nullptr && !window_.focus()->IsShowing()) window_.SetFocus(nullptr);
    Notify(Property::Visible);
}

void Control::SetEnabled(bool v) {
    if (enabled_ == v) return;
    enabled_ = v;
    Notify(Property::Enabled);
}

void Control::SetToolTipText(std::string v) {
    if (toolTip_ == v) return;
    toolTip_ = std::move(v);
    Notify(Property::ToolTip);
}

void Control::SetCaption(std::string v) {
    if (caption_ == v) return;
    caption_ = std::move(v);
    Notify(Property::Caption);
}

void Control::SetAccessibleName(std::string v) {
    if (accessibleName_ == v) return;
    accessibleName_ = std::move(v);
    Notify(Property::AccessibleName);
}

void Control::SetAccessibleDescription(std::string v) {
    if (accessibleDescription_ == v) return;
    accessibleDescription_ = std::move(v);
    Notify(Property::AccessibleDescription);
}

bool Control::IsShowing() const {
    for (const Control* c = this; c != nullptr; c = c->container())
        if (!c->Visible()) return false;
    return window_.loaded();
}

bool Control::CanTakeFocus() const {
    switch (kind_) {
    case ControlKind::TextBox:
    case ControlKind::CommandButton:
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
    case ControlKind::ScrollBar:
        return true;
    default:
        return false;
    }
}

void Control::Notify(Property p) {
    // Without an observer the change is kept and nobody is told.
    if (WindowObserver* o = window_.observer()) o->PropertyChanged(*this, p);
}

}  // namespace zc
