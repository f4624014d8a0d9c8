#include "platform/qt/outside_edits.h"

#include <QScrollBar>

#include "controls/user_input.h"
#include "platform/qt/control_widgets.h"
#include "platform/qt/field_edit.h"
#include "platform/qt/qt_text.h"

namespace zc {

namespace {
// In a window of a long text, a written text that keeps the marks of the window's cut ends was
// edited inside the window: what it holds between them goes over the window's part of the text.
// Any other written text goes over the whole text.
QStringView EditedWindow(const FieldEdit& edit, QStringView written, TextWindow& over) {
    const TextWindow& window = edit.textWindow();
    over = {0, window.length, window.length};
    if (!edit.holdsWindow()) return written;
    const bool keepsStart = !window.cutsStart() || written.startsWith(kCutMark);
    const bool keepsEnd = !window.cutsEnd() || written.endsWith(kCutMark);
    const int marks = (window.cutsStart() ? 1 : 0) + (window.cutsEnd() ? 1 : 0);
    if (!keepsStart || !keepsEnd || written.size() < marks) return written;
    over = window;
    return written.mid(window.cutsStart() ? 1 : 0, written.size() - marks);
}

void PasteOver(ControlView& view, FieldEdit& edit, TextBox& field, const QString& written) {
    view.Person([&] {
        if (!Reachable(field) || field.Locked()) return;
        if (!edit.hasFocus()) edit.setFocus(Qt::OtherFocusReason);
        PersonFocus(field);
        TextWindow over;
        const QStringView text = EditedWindow(edit, written, over);
        field.SetSelStart(over.from);
        field.SetSelLength(over.to - over.from);
        // Writing nothing empties the field, as Delete on the whole text does.
        if (text.isEmpty()) {
            PersonDelete(field);
            return;
        }
        PersonPaste(field, ToStdString(text));
    });
    // A field's Change may close its window.
    if (view.window() == nullptr) return;
    view.Person([&] { ShowProperty(edit, field, Property::Text); });
}
}  // namespace

void TakeOutsideEdits(ControlView& view, QWidget& widget, Control& control) {
    // The view writes the model's text and value under a QSignalBlocker, and the person's own
    // keys and moves never reach the widget unasked: a change signalled here came from outside. A
    // field's written text comes from its accessible interface (field_accessible.h).
    switch (control.kind()) {
    case ControlKind::TextBox: {
        auto* edit = static_cast<FieldEdit*>(&widget);
        auto& field = static_cast<TextBox&>(control);
        edit->SetWriteHandler(
            [&view, edit, &field](const QString& written) { PasteOver(view, *edit, field, written); });
        break;
    }
    case ControlKind::ScrollBar: {
        auto* scroll = static_cast<QScrollBar*>(&widget);
        auto& bar = static_cast<ScrollBar&>(control);
        QObject::connect(scroll, &QAbstractSlider::valueChanged, scroll, [&view, scroll, &bar](int value) {
            view.Person([&] {
                ShowProperty(*scroll, bar, Property::Value);
                PersonScroll(bar, value);
            });
        });
        break;
    }
    default:
        break;
    }
}

}  // namespace zc
