#pragma once
// What the handlers of a window's widgets need from the window's view: the model window, the
// widget of a control, the control an access key reaches, and the person's actions run through
// the view. The view implements it; the handlers know nothing else of it.
#include <functional>

#include "controls/window.h"

class QWidget;

namespace zc {

class ControlView {
public:
    virtual ~ControlView() = default;

    // The model window, or nullptr once it has unloaded.
    virtual Window* window() const = 0;
    // Runs a person's action on the model, unless the window has unloaded.
    virtual void Person(const std::function<void()>& action) = 0;
    // True while the model answers a person's action in this window. Focus moves Qt makes
    // meanwhile (a page hidden under the focus) are not the person's.
    virtual bool answering() const = 0;
    // The control's widget; nullptr for a line, and for a control of a page not yet shown.
    virtual QWidget* WidgetOf(const Control& control) const = 0;
    // The control a caption's access key reaches: the field a label or frame names, else itself.
    virtual Control* AccessTarget(Control& captioned) const = 0;
};

}  // namespace zc
