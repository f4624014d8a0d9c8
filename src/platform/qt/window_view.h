#pragma once
// The real window of one model window: a top-level widget holding one widget per control, kept
// showing the model (it observes every property change) and passing the person's keys, clicks,
// moves and close box to the model. The main window and the dialogs share it; a dialog is a
// window-modal child of its owner's view. Where the platform cannot tell or set a window's
// position (Wayland), the view neither places the window nor reports its moves.
#include <QDialog>
#include <unordered_map>
#include <vector>

#include "controls/window.h"
#include "platform/qt/control_view.h"

namespace zc {

class ControlInput;
class LineLayer;

class WindowView : public QDialog, public ControlView, public WindowObserver {
public:
    // Builds the widgets of a loaded window and starts showing it; owner is the view of the
    // window a dialog is shown over, nullptr for the main window.
    WindowView(Window& window, WindowView* owner, bool placesWindow);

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
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Build();
    void BuildShowing();
    void SetTabOrder(const std::vector<Control*>& order);
    void ConnectAccessKeys(const std::vector<Control*>& order);
    LineLayer& LayerOf(QWidget& container);
    void ShowGeometry();
    void ShowWindowState();

    Window* window_;
    ControlInput* input_;
    std::unordered_map<const Control*, QWidget*> widgets_;
    std::unordered_map<const QWidget*, LineLayer*> layers_;    // by container
    std::unordered_map<const Control*, LineLayer*> lineLayer_;  // the layer that paints a line
    std::unordered_map<const Control*, Control*> accessTargets_;  // of labels and frames
    const bool placesWindow_;
    // Set while the view itself writes the window's place or state into the model, or the model's
    // into the window, so neither echoes back.
    bool placing_ = false;
    // How many of the person's actions in this window the model is answering (they nest).
    int answering_ = 0;
};

}  // namespace zc
