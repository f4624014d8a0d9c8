#include "platform/qt/window_view.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <algorithm>

#include "controls/user_input.h"
#include "platform/qt/control_input.h"
#include "platform/qt/control_widgets.h"
#include "platform/qt/font_rule.h"
#include "platform/qt/line_layer.h"
#include "platform/qt/twips.h"

namespace zc {

namespace {
constexpr Qt::WindowFlags kMainFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                       Qt::WindowCloseButtonHint;
constexpr Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// The frame assumed when the window system draws no title bar (offscreen's thin border, a bare X
// server's none): a classic title bar and border, so the client area is the one a framed window
// would have.
const QMargins kClassicFrame(4, 23, 4, 4);
constexpr int kLeastTitleBar = 12;

// Wayland tells no client where its window is: a position read there would be false.
bool PositionsReadable() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }
}  // namespace

WindowView::WindowView(Window& window, WindowView* owner)
    : QDialog(owner, owner == nullptr ? kMainFlags : kDialogFlags), window_(&window), input_(new ControlInput(*this)) {
    Build();
}

void WindowView::Build() {
    setObjectName(QString::fromStdString(window_->name()));
    setWindowTitle(QString::fromStdString(window_->Caption()));
    setFont(FittingFont(*window_, font(), *style()));
    for (const auto& owned : window_->controls()) {
        Control& control = *owned;
        QWidget& parent = control.container() != nullptr ? *widgets_.at(control.container()) : *this;
        if (control.kind() == ControlKind::Line) {
            LineLayer& layer = LayerOf(parent);
            layer.Add(static_cast<const Line&>(control));
            lineLayer_[&control] = &layer;
            continue;
        }
        QWidget* widget = MakeControlWidget(control, parent);
        widget->setObjectName(QString::fromStdString(control.FullName()));
        ShowAllProperties(*widget, control);
        input_->Attach(*widget, control);
        widgets_[&control] = widget;
    }
    SetTabOrder();
    ShowGeometry();
    window_->SetObserver(this);
}

// Tab follows the reading order: inside each container by rows from the top, left to right, and
// through a frame or picture where it stands in that order.
void WindowView::SetTabOrder() {
    std::vector<QWidget*> order;
    std::function<void(const Control*)> visit = [&](const Control* container) {
        std::vector<const Control*> inside;
        for (const auto& control : window_->controls())
            if (control->container() == container && control->kind() != ControlKind::Line) inside.push_back(control.get());
        std::stable_sort(inside.begin(), inside.end(), [](const Control* a, const Control* b) {
            return a->Top() != b->Top() ? a->Top() < b->Top() : a->Left() < b->Left();
        });
        for (const Control* control : inside) {
            if (control->CanTakeFocus()) order.push_back(widgets_.at(control));
            if (control->kind() == ControlKind::Frame || control->kind() == ControlKind::Picture) visit(control);
        }
    };
    visit(nullptr);
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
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
    for (auto& [container, layer] : layers_) layer->Clear();
    hide();
    deleteLater();
}

void WindowView::Person(const std::function<void()>& action) {
    if (window_ == nullptr) return;
    struct Answer {
        Answer() { ++answering_; }
        ~Answer() { --answering_; }
        Answer(const Answer&) = delete;
        Answer& operator=(const Answer&) = delete;
    } answer;
    action();
}

QWidget* WindowView::WidgetOf(const Control& control) const {
    const auto found = widgets_.find(&control);
    return found == widgets_.end() ? nullptr : found->second;
}

void WindowView::PropertyChanged(Control& control, Property property) {
    if (const auto line = lineLayer_.find(&control); line != lineLayer_.end()) {
        line->second->update();
    } else if (QWidget* widget = WidgetOf(control)) {
        ShowProperty(*widget, control, property);
    }
}

void WindowView::WindowChanged(Window&, Property property) {
    if (placing_) return;
    if (property == Property::Geometry) ShowGeometry();
    if (property == Property::WindowState) ShowWindowState();
}

QMargins WindowView::FrameMargins() const {
    const QWindow* handle = windowHandle();
    const QMargins real = handle != nullptr ? handle->frameMargins() : QMargins();
    return real.top() >= kLeastTitleBar ? real : kClassicFrame;
}

// The model's Width and Height are the outer size, frame and title bar included.
void WindowView::ShowGeometry() {
    frame_ = FrameMargins();
    const int width = ToPixels(window_->Width()) - frame_.left() - frame_.right();
    const int height = ToPixels(window_->Height()) - frame_.top() - frame_.bottom();
    setFixedSize(std::max(width, 1), std::max(height, 1));
    const QPoint place(ToPixels(window_->Left()), ToPixels(window_->Top()));
    if (pos() == place) return;
    placing_ = true;
    move(place);
    placing_ = false;
}

void WindowView::ShowWindowState() {
    placing_ = true;
    if (window_->windowState() == WindowState::Minimized && !isMinimized()) showMinimized();
    if (window_->windowState() == WindowState::Normal && isMinimized()) showNormal();
    placing_ = false;
}

bool WindowView::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::WindowActivate:
        // The window manager tells the frame's size only once the window is up.
        if (window_ != nullptr && FrameMargins() != frame_) ShowGeometry();
        break;
    default:
        break;
    }
    return handled;
}

void WindowView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Person([this] { PersonEnter(*window_); });
        break;
    case Qt::Key_Escape:
        reject();
        break;
    default:
        QWidget::keyPressEvent(event);
        break;
    }
}

// Escape, and whatever else Qt sends to reject a dialog, goes to the model's cancel button.
void WindowView::reject() {
    Person([this] { PersonEscape(*window_); });
}

void WindowView::closeEvent(QCloseEvent* event) {
    // The model decides: unloading the window takes the view down with it.
    event->ignore();
    Person([this] { PersonClose(*window_); });
}

void WindowView::mouseDoubleClickEvent(QMouseEvent* event) {
    // Only the bare background counts: labels, frames and disabled controls pass their
    // double-clicks up to here too.
    if (event->button() == Qt::LeftButton && childAt(event->position().toPoint()) == nullptr)
        Person([this] { PersonDblClickWindow(*window_); });
}

void WindowView::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    if (window_ == nullptr || placing_ || !isVisible() || isMinimized() || !PositionsReadable()) return;
    // The person (or the window manager) moved the window: the model keeps where it really is.
    const QPoint at = pos();
    placing_ = true;
    if (ToPixels(window_->Left()) != at.x()) window_->SetLeft(ToTwips(at.x()));
    if (ToPixels(window_->Top()) != at.y()) window_->SetTop(ToTwips(at.y()));
    placing_ = false;
}

void WindowView::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || window_ == nullptr || placing_) return;
    const WindowState state = isMinimized()   ? WindowState::Minimized
                              : isMaximized() ? WindowState::Maximized
                                              : WindowState::Normal;
    if (state == window_->windowState()) return;
    placing_ = true;
    window_->SetWindowState(state);
    placing_ = false;
}

}  // namespace zc
