#include "platform/qt/outside_edits.h"

#include <QLineEdit>
#include <QScrollBar>

#include "controls/user_input.h"
#include "platform/qt/control_widgets.h"

namespace zc {

namespace {
void PasteOver(ControlView& view, QLineEdit& edit, TextBox& field, const QString& written) {
    view.Person([&] {
        if (!Reachable(field) || field.Locked()) return;
        if (!edit.hasFocus()) edit.setFocus(Qt::OtherFocusReason);
        PersonFocus(field);
        field.SetSelStart(0);
        field.SetSelLength(field.Length());
        // Writing nothing empties the field, as Delete on the whole text does.
        if (written.isEmpty())
            PersonDelete(field);
        else
            PersonPaste(field, written.toStdString());
    });
    // A field's Change may close its window.
    if (view.window() == nullptr) return;
    view.Person([&] { ShowProperty(edit, field, Property::Text); });
}
}  // namespace

void TakeOutsideEdits(ControlView& view, QWidget& widget, Control& control) {
    // The view writes the model's text and value under a QSignalBlocker, and the person's own
    // keys and moves never reach the widget unasked: a change signalled here came from outside.
    switch (control.kind()) {
    case ControlKind::TextBox: {
        auto* edit = static_cast<QLineEdit*>(&widget);
        auto& field = static_cast<TextBox&>(control);
        QObject::connect(edit, &QLineEdit::textChanged, edit,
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
