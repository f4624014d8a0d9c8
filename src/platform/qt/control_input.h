#pragma once
// The person's input on one window's widgets, turned into the control kit's person actions, so
// that a key or a click means the same in the real window as in the scenario runner. Widgets
// never edit themselves: every key but Tab goes to the model, with the widget's selection copied
// in first, and only the model changes a text, a choice or a scroll bar's value. Paste (Ctrl+V,
// Shift+Insert, the middle button), copy (Ctrl+C) and cut (Ctrl+X) are the model's person actions too. Alt with an
// access key presses, chooses or focuses through the model too.
#include <QObject>
#include <unordered_map>

#include "controls/window.h"
#include "platform/qt/control_view.h"

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;

namespace zc {

class FieldEdit;

// Each character of the text as the person's key on the field, until the window unloads (a
// character may close a dialog: the rest of the text then goes nowhere).
void TypeCharacters(ControlView& view, TextBox& field, const QString& text);

class ControlInput : public QObject {
public:
    // owner: the view's widget, which the input lives as long as.
    ControlInput(ControlView& view, QObject& owner);

    void Attach(QWidget& widget, Control& control);
    // The window has unloaded: its controls may be gone before the widgets are deleted, so no
    // later event may reach them.
    void Forget();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool FocusIn(QWidget& widget, Control& control, QFocusEvent& event);
    bool FieldPress(FieldEdit& edit, TextBox& field, const QMouseEvent& press);
    bool FieldKey(FieldEdit& edit, TextBox& field, const QKeyEvent& key);
    void AccessKey(Control& control, bool ambiguous);
    void Type(TextBox& field, const QString& text);

    ControlView& view_;
    std::unordered_map<const QObject*, Control*> controls_;
    // The field the mouse just gave the focus to, until its press has come.
    const QWidget* clickFocused_ = nullptr;
};

}  // namespace zc
