#pragma once
// The real window of one model window: the client area of a top-level shell, holding one widget
// per control, kept showing the model (it observes every property change) and passing the
// person's keys, clicks, moves and close box to the model. The main window's shell is a
// QMainWindow and a dialog's a QDialog, so each tells assistive technology what it is (a frame, a
// dialog) by itself; a dialog is window-modal over its owner's window. Where the platform cannot
// tell or set a window's position (Wayland), the view neither places the window nor reports its
// moves.
#include <QWidget>
#include <unordered_map>
#include <vector>

#include "controls/window.h"
#include "platform/qt/control_view.h"

namespace zc {

class ControlInput;
class LineLayer;

class WindowView : public QWidget, public ControlView, public WindowObserver {
public:
    // Builds the widgets of a loaded window and starts showing it; owner is the view of the
    // window a dialog is shown over, nullptr for the main window.
    WindowView(Window& window, WindowView* owner, bool placesWindow);

    // The top-level window the view fills; it owns the view.
    QWidget& shell() const { return *parentWidget(); }
    // Shows the window: the main window as it is, a dialog window-modal without waiting for it.
    void Show();

    Window* window() const override { return window_; }
    // The window has unloaded: stop showing it, let go of the model and let Qt delete the widgets.
    void Detach();

    void Person(const std::function<void()>& action) override;
    bool answering() const override { return answering_ > 0; }
    QWidget* WidgetOf(const Control& control) const override;
    Control* AccessTarget(Control& captioned) const override;

    void PropertyChanged(Control& control, Property property) override;
    void WindowChanged(Window& window, Property property) override;

protected:
    // The shell's keys, close box, moves and state changes.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Build();
    void BuildShowing();
    void SetTabOrder(const std::vector<Control*>& order);
    void ConnectAccessKeys(const std::vector<Control*>& order);
    LineLayer& LayerOf(QWidget& container);
    void ShowGeometry();
    void ShowWindowState();
    bool KeyPressed(const QKeyEvent& event);
    void Moved();
    void StateChanged();

    Window* window_;
    ControlInput* input_;
    std::unordered_map<const Control*, QWidget*> widgets_;
    std::unordered_map<const QWidget*, LineLayer*> layers_;       // by container
    std::unordered_map<const Control*, LineLayer*> lineLayer_;    // the layer that paints a line
    std::unordered_map<const Control*, Control*> accessTargets_;  // of labels and frames
    const bool placesWindow_;
    // Set while the view itself writes the window's place or state into the model, or the model's
    // into the window, so neither echoes back.
    bool placing_ = false;
    // How many of the person's actions in this window the model is answering (they nest).
    int answering_ = 0;
};

}  // namespace zc
