#include "platform/qt/control_widgets.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <limits>

#include "platform/qt/app_icon.h"
#include "platform/qt/caption_widgets.h"
#include "platform/qt/field_edit.h"
#include "platform/qt/kit_colors.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/twips.h"

namespace zc {

namespace {
// Option buttons and check boxes never toggle themselves: a click asks the model, and the model's
// answer comes back as its Value.
template <class Button>
class ModelCheckedButton : public Button {
public:
    using Button::Button;

protected:
    void nextCheckState() override {}
};

Qt::Alignment ToQtAlignment(Alignment alignment) {
    switch (alignment) {
    case Alignment::Right:
        return Qt::AlignRight;
    case Alignment::Center:
        return Qt::AlignHCenter;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

QWidget* MakeField(const TextBox& field, QWidget& parent) {
    auto* edit = new FieldEdit(&parent);
    // Qt cuts a line edit's text at 32 767 characters, setText included. The widget shows what the
    // model holds, however long; only the model applies MaxLength, and only to typing.
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setAlignment(ToQtAlignment(field.alignment()) | Qt::AlignVCenter);
    return edit;
}

QWidget* MakeLabel(const Label& label, QWidget& parent) {
    auto* caption = new CaptionLabel(&parent);
    caption->setAlignment(ToQtAlignment(label.alignment()) | Qt::AlignTop);
    QPalette palette = caption->palette();
    SetRoleColor(palette, QPalette::WindowText, label.foreColor());
    SetRoleColor(palette, QPalette::Window, label.backColor());
    caption->setPalette(palette);
    caption->setAutoFillBackground(label.opaque());
    return caption;
}

QWidget* MakePicture(QWidget& parent) {
    auto* picture = new QFrame(&parent);
    picture->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    QPalette palette = picture->palette();
    SetRoleColor(palette, QPalette::Window, Color::White);
    picture->setPalette(palette);
    picture->setAutoFillBackground(true);
    return picture;
}

QWidget* MakeButton(const CommandButton& button, QWidget& parent) {
    auto* push = new QPushButton(&parent);
    // Enter reaches the model's default button through the window, never through Qt's own
    // default-button handling; the default look stays.
    push->setAutoDefault(false);
    push->setDefault(button.window().defaultButton() == &button);
    return push;
}

QWidget* MakeOption(QWidget& parent) {
    auto* option = new ModelCheckedButton<QRadioButton>(&parent);
    // The model keeps the groups: some states it needs (a group with nothing chosen) are ones an
    // exclusive Qt group cannot show.
    option->setAutoExclusive(false);
    return option;
}

QWidget* MakeScrollBar(const ScrollBar& bar, QWidget& parent) {
    auto* scroll = new QScrollBar(bar.vertical() ? Qt::Vertical : Qt::Horizontal, &parent);
    // A drag changes the value once, when the thumb is let go.
    scroll->setTracking(false);
    return scroll;
}

// The window of the model's text around its caret (the whole text unless it is very long), with
// the model's selection; a selection that begins before the window shows from the window's start.
void ShowText(FieldEdit& edit, const TextBox& field) {
    const int caret = field.SelStart() + field.SelLength();
    const TextWindow window = WindowAround(field.Length(), caret);
    const QString text = WindowText(field.Text(), window);
    const int start = field.SelStart() < window.from ? 0 : ToWindowPosition(text, window, field.SelStart());
    edit.ShowWindow(text, window, start, ToWindowPosition(text, window, caret));
}

void ShowCaption(QWidget& widget, const Control& control) {
    const QString caption = ToQString(control.Caption());
    switch (control.kind()) {
    case ControlKind::Label:
        static_cast<QLabel&>(widget).setText(caption);
        break;
    case ControlKind::Frame:
        if (auto* group = qobject_cast<QGroupBox*>(&widget)) group->setTitle(caption);
        break;
    case ControlKind::CommandButton:
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
        static_cast<QAbstractButton&>(widget).setText(caption);
        break;
    default:
        break;
    }
}

void ShowValue(QWidget& widget, const Control& control) {
    switch (control.kind()) {
    case ControlKind::OptionButton:
        static_cast<QAbstractButton&>(widget).setChecked(static_cast<const OptionButton&>(control).Value());
        break;
    case ControlKind::CheckBox:
        static_cast<QAbstractButton&>(widget).setChecked(static_cast<const CheckBox&>(control).Value() != 0);
        break;
    case ControlKind::ScrollBar:
        static_cast<QScrollBar&>(widget).setValue(static_cast<const ScrollBar&>(control).Value());
        break;
    default:
        break;
    }
}

void ShowRange(QScrollBar& scroll, const ScrollBar& bar) {
    scroll.setRange(bar.Min(), bar.Max());
    scroll.setSingleStep(bar.SmallChange());
    scroll.setPageStep(bar.LargeChange());
    scroll.setValue(bar.Value());
}
}  // namespace

QWidget* MakeControlWidget(const Control& control, QWidget& parent) {
    switch (control.kind()) {
    case ControlKind::TextBox:
        return MakeField(static_cast<const TextBox&>(control), parent);
    case ControlKind::OptionButton:
        return MakeOption(parent);
    case ControlKind::CheckBox:
        return new ModelCheckedButton<QCheckBox>(&parent);
    case ControlKind::CommandButton:
        return MakeButton(static_cast<const CommandButton&>(control), parent);
    case ControlKind::ScrollBar:
        return MakeScrollBar(static_cast<const ScrollBar&>(control), parent);
    case ControlKind::Frame:
        if (static_cast<const Frame&>(control).border()) return new CaptionFrame(&parent);
        return new QWidget(&parent);
    case ControlKind::Picture:
        return static_cast<const Picture&>(control).showsAppIcon() ? MakeIconPicture(parent) : MakePicture(parent);
    case ControlKind::Label:
        return MakeLabel(static_cast<const Label&>(control), parent);
    case ControlKind::Line:
        break;
    }
    return nullptr;
}

void ShowProperty(QWidget& widget, const Control& control, Property property) {
    const QSignalBlocker blocker(widget);
    const bool field = control.kind() == ControlKind::TextBox;
    switch (property) {
    case Property::Geometry:
        widget.setGeometry(ToPixelRect(control.Left(), control.Top(), control.Width(), control.Height())
                               .translated(ContentRect(*widget.parentWidget()).topLeft()));
        break;
    case Property::Visible:
        widget.setVisible(control.Visible());
        break;
    case Property::Enabled:
        widget.setEnabled(control.Enabled());
        break;
    case Property::ToolTip:
        widget.setToolTip(ToQString(control.ToolTipText()));
        break;
    case Property::Caption:
        ShowCaption(widget, control);
        break;
    case Property::Text:
    case Property::Selection:
        if (field) ShowText(static_cast<FieldEdit&>(widget), static_cast<const TextBox&>(control));
        break;
    case Property::Locked:
        // A locked field stays focusable and readable; only its text is out of the person's reach.
        if (field) static_cast<QLineEdit&>(widget).setReadOnly(static_cast<const TextBox&>(control).Locked());
        break;
    case Property::Value:
        ShowValue(widget, control);
        break;
    case Property::Range:
        if (control.kind() == ControlKind::ScrollBar)
            ShowRange(static_cast<QScrollBar&>(widget), static_cast<const ScrollBar&>(control));
        break;
    case Property::AccessibleName:
        // Set only when there is one: a label without a name of its own is read as its text.
        if (const QString name = ToQString(control.accessibleName()); widget.accessibleName() != name)
            widget.setAccessibleName(name);
        break;
    case Property::AccessibleDescription:
        // Qt passes a changed description on to screen readers; an unchanged one is not repeated.
        if (const QString text = ToQString(control.accessibleDescription()); widget.accessibleDescription() != text)
            widget.setAccessibleDescription(text);
        break;
    case Property::Line:
    case Property::WindowState:
        break;
    }
}

void ShowAllProperties(QWidget& widget, const Control& control) {
    // The geometry before the visibility: a widget shown with no size of its own yet is first sized
    // to fit its contents, which lays out a label's whole text for a size then thrown away.
    for (Property p : {Property::Range, Property::Value, Property::Text, Property::Caption, Property::Locked,
                       Property::ToolTip, Property::AccessibleName, Property::AccessibleDescription, Property::Enabled,
                       Property::Geometry, Property::Visible})
        ShowProperty(widget, control, p);
}

QRect ContentRect(const QWidget& container) {
    if (const auto* frame = qobject_cast<const QFrame*>(&container)) return frame->contentsRect();
    return container.rect();
}

int ToUtf16Position(QStringView text, int characters) {
    int position = 0;
    for (; characters > 0 && position < text.size(); --characters)
        position += text.at(position).isHighSurrogate() && position + 1 < text.size() ? 2 : 1;
    return position;
}

int ToCharacterPosition(QStringView text, int utf16) { return static_cast<int>(text.left(utf16).toUcs4().size()); }

}  // namespace zc
