#include "platform/qt/window_view.h"

#include <QDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <algorithm>

#include "controls/user_input.h"
#include "platform/qt/app_icon.h"
#include "platform/qt/backing_store.h"
#include "platform/qt/control_input.h"
#include "platform/qt/control_widgets.h"
#include "platform/qt/font_rule.h"
#include "platform/qt/line_layer.h"
#include "platform/qt/outside_edits.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/reading_order.h"
#include "platform/qt/twips.h"

namespace zc {

namespace {
constexpr Qt::WindowFlags kMainFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                       Qt::WindowCloseButtonHint;
constexpr Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// The frame the layout was made for: a classic title bar and border. The client area is the
// outer size less this frame whatever the window manager draws, so at every scale and with any
// title bar each page fits, and the settings strip is cut off at the normal height: window
// managers draw their frames in device pixels, which would otherwise hand a scaled window a
// taller client area (or a thick title bar a shorter one).
const QMargins kClassicFrame(4, 23, 4, 4);

bool HasAccessKey(const Control& control) { return !QKeySequence::mnemonic(ToQString(control.Caption())).isEmpty(); }

// The main window is a QMainWindow, the one kind of Qt window that is an application's frame to
// assistive technology; it gets no bars and no docks, so the view is all of its client area. A
// dialog is a QDialog over its owner's window.
QWidget* NewShell(const WindowView* owner) {
    if (owner != nullptr) return new QDialog(&owner->shell(), kDialogFlags);
    return new QMainWindow(nullptr, kMainFlags);
}
}  // namespace

WindowView::WindowView(Window& window, WindowView* owner, bool placesWindow)
    : QWidget(NewShell(owner)), window_(&window), input_(new ControlInput(*this, *this)), placesWindow_(placesWindow) {
    if (auto* main = qobject_cast<QMainWindow*>(&shell())) main->setCentralWidget(this);
    shell().installEventFilter(this);
    Build();
}

void WindowView::Build() {
    QWidget& top = shell();
    top.setObjectName(ToQString(window_->name()));
    top.setWindowTitle(ToQString(window_->Caption()));
    top.setWindowIcon(AppIcon());
    top.setFont(FittingFont(*window_, top.font(), *top.style()));
    BuildShowing();
    ShowGeometry();
    window_->SetObserver(this);
}

// Builds the widgets of the controls that can show and have none yet. The controls inside a hidden
// container (the pages not shown at start) wait until it is first shown: Form1 starts with one
// page of four, and building the other three is most of what its window costs. The model lists a
// container before what it holds, so one pass builds a newly shown page whole, in its own order.
void WindowView::BuildShowing() {
    bool built = false;
    for (const auto& owned : window_->controls()) {
        Control& control = *owned;
        if (widgets_.contains(&control) || lineLayer_.contains(&control)) continue;
        Control* container = control.container();
        if (container != nullptr && (!container->Visible() || !widgets_.contains(container))) continue;
        built = true;
        QWidget& parent = container != nullptr ? *widgets_.at(container) : *this;
        if (control.kind() == ControlKind::Line) {
            LineLayer& layer = LayerOf(parent);
            layer.Add(static_cast<const Line&>(control));
            lineLayer_[&control] = &layer;
            continue;
        }
        QWidget* widget = MakeControlWidget(control, parent);
        widget->setObjectName(ToQString(control.FullName()));
        ShowAllProperties(*widget, control);
        input_->Attach(*widget, control);
        TakeOutsideEdits(*this, *widget, control);
        widgets_[&control] = widget;
    }
    if (!built) return;
    const std::vector<Control*> order = ReadingOrder(*window_);
    SetTabOrder(order);
    ConnectAccessKeys(order);
}

// Tab follows the reading order: page options, each page's controls row by row, the buttons.
void WindowView::SetTabOrder(const std::vector<Control*>& order) {
    QWidget* previous = nullptr;
    for (const Control* control : order) {
        if (!control->CanTakeFocus()) continue;
        QWidget* widget = WidgetOf(*control);
        if (widget == nullptr) continue;
        if (previous != nullptr) setTabOrder(previous, widget);
        previous = widget;
    }
}

// A label's access key reaches the field after it, a frame's the first field inside it. The label
// becomes that field's buddy, so a screen reader also tells the field by the label.
void WindowView::ConnectAccessKeys(const std::vector<Control*>& order) {
    for (Control* control : order) {
        if (control->kind() != ControlKind::Label && control->kind() != ControlKind::Frame) continue;
        if (!HasAccessKey(*control)) continue;
        Control* target = zc::AccessTarget(order, *control);
        if (target == nullptr) continue;
        accessTargets_[control] = target;
        QWidget* label = WidgetOf(*control);
        QWidget* field = WidgetOf(*target);
        if (control->kind() == ControlKind::Label && label != nullptr && field != nullptr)
            static_cast<QLabel*>(label)->setBuddy(field);
    }
}

Control* WindowView::AccessTarget(Control& captioned) const {
    const auto found = accessTargets_.find(&captioned);
    return found != accessTargets_.end() ? found->second : &captioned;
}

LineLayer& WindowView::LayerOf(QWidget& container) {
    auto found = layers_.find(&container);
    if (found != layers_.end()) return *found->second;
    auto* layer = new LineLayer(container);
    layers_[&container] = layer;
    return *layer;
}

void WindowView::Detach() {
    if (window_ == nullptr) return;
    window_->SetObserver(nullptr);
    window_ = nullptr;
    input_->Forget();
    for (auto& [container, layer] : layers_) layer->Clear();
    shell().hide();
    shell().deleteLater();
}

void WindowView::Show() {
    // open(), not exec(): the handler that opened the dialog goes on.
    if (auto* dialog = qobject_cast<QDialog*>(&shell()))
        dialog->open();
    else
        shell().show();
    PrepareBackingStore(shell());
}

void WindowView::Person(const std::function<void()>& action) {
    if (window_ == nullptr) return;
    struct Answer {
        explicit Answer(int& count) : count_(count) { ++count_; }
        ~Answer() { --count_; }
        Answer(const Answer&) = delete;
        Answer& operator=(const Answer&) = delete;
        int& count_;
    } answer(answering_);
    action();
}

QWidget* WindowView::WidgetOf(const Control& control) const {
    const auto found = widgets_.find(&control);
    return found == widgets_.end() ? nullptr : found->second;
}

void WindowView::PropertyChanged(Control& control, Property property) {
    if (const auto line = lineLayer_.find(&control); line != lineLayer_.end()) {
        line->second->Changed(static_cast<const Line&>(control));
    } else if (QWidget* widget = WidgetOf(control)) {
        // A page's widgets exist before it first shows, so it shows whole.
        if (property == Property::Visible && control.Visible()) BuildShowing();
        ShowProperty(*widget, control, property);
    }
}

void WindowView::WindowChanged(Window&, Property property) {
    if (placing_) return;
    if (property == Property::Geometry) ShowGeometry();
    if (property == Property::WindowState) ShowWindowState();
}

// The model's Width and Height are the outer size, frame and title bar included. The view is the
// whole client area: a dialog has no layout to size it.
void WindowView::ShowGeometry() {
    const int width = ToPixels(window_->Width()) - kClassicFrame.left() - kClassicFrame.right();
    const int height = ToPixels(window_->Height()) - kClassicFrame.top() - kClassicFrame.bottom();
    const QSize client(std::max(width, 1), std::max(height, 1));
    setFixedSize(client);
    shell().setFixedSize(client);
    if (!placesWindow_) return;
    const QPoint place(ToPixels(window_->Left()), ToPixels(window_->Top()));
    // A window not yet placed already stands at 0,0: only a move tells the window system the place.
    if (shell().pos() == place && shell().testAttribute(Qt::WA_Moved)) return;
    placing_ = true;
    shell().move(place);
    placing_ = false;
}

void WindowView::ShowWindowState() {
    QWidget& top = shell();
    placing_ = true;
    if (window_->WindowState() == WindowStateValue::Minimized && !top.isMinimized()) top.showMinimized();
    if (window_->WindowState() == WindowStateValue::Normal && top.isMinimized()) top.showNormal();
    placing_ = false;
}

bool WindowView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &shell()) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        return KeyPressed(static_cast<const QKeyEvent&>(*event));
    case QEvent::Close:
        // The model decides: unloading the window takes the view down with it.
        event->ignore();
        Person([this] { PersonClose(*window_); });
        return true;
    case QEvent::Move:
        Moved();
        break;
    case QEvent::WindowStateChange:
        StateChanged();
        break;
    default:
        break;
    }
    return false;
}

// Enter and Escape go to the model's default and cancel buttons, in the main window as in a
// dialog (a QDialog would close itself on Escape behind the model's back), F1 to the help.
bool WindowView::KeyPressed(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Person([this] { PersonEnter(*window_); });
        return true;
    case Qt::Key_Escape:
        Person([this] { PersonEscape(*window_); });
        return true;
    case Qt::Key_F1:
        Person([this] { PersonHelp(*window_); });
        return true;
    default:
        return false;
    }
}

void WindowView::mouseDoubleClickEvent(QMouseEvent* event) {
    // Only the bare background counts: labels, frames and disabled controls pass their
    // double-clicks up to here too.
    if (event->button() == Qt::LeftButton && childAt(event->position().toPoint()) == nullptr)
        Person([this] { PersonDblClickWindow(*window_); });
}

void WindowView::Moved() {
    const QWidget& top = shell();
    if (window_ == nullptr || placing_ || !top.isVisible() || top.isMinimized() || !placesWindow_) return;
    // The person (or the window manager) moved the window: the model keeps where it really is.
    const QPoint at = top.pos();
    placing_ = true;
    if (ToPixels(window_->Left()) != at.x()) window_->SetLeft(ToTwips(at.x()));
    if (ToPixels(window_->Top()) != at.y()) window_->SetTop(ToTwips(at.y()));
    placing_ = false;
}

void WindowView::StateChanged() {
    if (window_ == nullptr || placing_) return;
    const QWidget& top = shell();
    const WindowStateValue state = top.isMinimized()   ? WindowStateValue::Minimized
                                   : top.isMaximized() ? WindowStateValue::Maximized
                                                       : WindowStateValue::Normal;
    if (state == window_->WindowState()) return;
    placing_ = true;
    window_->SetWindowState(state);
    placing_ = false;
}

}  // namespace zc
