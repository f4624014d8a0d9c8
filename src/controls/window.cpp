/*
 * Keeps a window's place, focus and load state, and tells the observer, if one is set, of changes
 * to place and window state. ShowModal ties a dialog to its owner and loads it; Unload asks
 * UnloadEvent first, then undoes that tie.
 */
#include "controls/window.h"

#include "controls/platform.h"

namespace zc {

Window::Window(std::string name, Platform& platform) : name_(std::move(name)), platform_(platform) {}

void Window::SetLeft(float v) {
    left_ = CheckedTwips(v);
    NotifyWindow(Property::Geometry);
}
void Window::SetTop(float v) {
    top_ = CheckedTwips(v);
    NotifyWindow(Property::Geometry);
}
void Window::SetWidth(float v) {
    width_ = CheckedTwips(v);
    NotifyWindow(Property::Geometry);
}
void Window::SetHeight(float v) {
    height_ = CheckedTwips(v);
    NotifyWindow(Property::Geometry);
}

void Window::SetWindowState(WindowStateValue s) {
    state_ = s;
    NotifyWindow(Property::WindowState);
}

Control* Window::Find(const std::string& name, int index) const {
    for (const auto& c : controls_)
        if (c->name() == name && c->index() == index) return c.get();
    return nullptr;
}

void Window::SetFocus(Control* control) {
    if (control == focus_) return;
    Control* old = focus_;
    // Set before the handlers run, so LostFocus already sees the new focus and may move it again
    // with a nested SetFocus.
    focus_ = control;
    if (old != nullptr && old->kind() == ControlKind::TextBox) {
        auto& field = static_cast<TextBox&>(*old);
        if (field.LostFocus) field.LostFocus();
    }
    // lostFocus may have moved the focus itself; GotFocus goes to where it now is.
    if (focus_ != control) return;
    if (control != nullptr && control->kind() == ControlKind::TextBox) {
        auto& field = static_cast<TextBox&>(*control);
        if (field.GotFocus) field.GotFocus();
    }
}

void Window::Load() {
    loaded_ = true;
    if (LoadEvent) LoadEvent();
}

void Window::Unload() {
    if (!loaded_) return;
    int cancel = 0;
    if (UnloadEvent) UnloadEvent(cancel);
    // A cancelled unload leaves the focus and the tie to the owner as they were.
    if (cancel != 0) return;
    loaded_ = false;
    focus_ = nullptr;
    if (owner_ != nullptr && owner_->modalDialog_ == this) owner_->modalDialog_ = nullptr;
    owner_ = nullptr;
    platform_.WindowUnloaded(*this);
}

void Window::ShowModal(Window& owner) {
    // The tie is made before Load, so a LoadEvent handler that unloads the dialog also frees the
    // owner; loaded_ is then false and the platform is not asked to show it.
    owner_ = &owner;
    owner.modalDialog_ = this;
    Load();
    if (loaded_) platform_.ShowModal(*this, owner);
}

void Window::NotifyWindow(Property p) {
    if (observer_ != nullptr) observer_->WindowChanged(*this, p);
}

}  // namespace zc
