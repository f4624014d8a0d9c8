#pragma once
// The real window of one model window: a top-level widget holding one widget per control, kept
// showing the model (it observes every property change) and passing the person's keys, clicks,
// moves and close box to the model. The main window and the dialogs share it; a dialog is a
// window-modal child of its owner's view. Where the platform cannot tell or set a window's
// position (Wayland), the view neither places the window nor reports its moves.
#include <QDialog>
#include <functional>
#include <unordered_map>
#include <vector>

#include "controls/window.h"

namespace zc {

class ControlInput;
class LineLayer;

class WindowView : public QDialog, public WindowObserver {
public:
    // Builds the widgets of a loaded window and starts showing it; owner is the view of the
    // window a dialog is shown over, nullptr for the main window.
    WindowView(Window& window, WindowView* owner, bool placesWindow);

    // The model window, or nullptr once it has unloaded.
    Window* window() const { return window_; }
    // The window has unloaded: stop showing it, let go of the model and let Qt delete the widgets.
    void Detach();

    // Runs a person's action on the model, unless the window has unloaded.
    void Person(const std::function<void()>& action);
    // True while the model answers a person's action. Focus moves Qt makes meanwhile (a page
    // hidden under the focus) are not the person's.
    static bool answering() { return answering_ > 0; }

    // The control's widget; nullptr for a line, and for a control of a page not yet shown.
    QWidget* WidgetOf(const Control& control) const;
    // The control a caption's access key reaches: the field a label or frame names, else itself.
    Control* AccessTarget(Control& captioned) const;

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
    static inline int answering_ = 0;
};

}  // namespace zc
