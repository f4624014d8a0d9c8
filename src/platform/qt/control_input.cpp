#include "platform/qt/control_input.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QShortcutEvent>

#include "controls/user_input.h"
#include "platform/qt/control_widgets.h"
#include "platform/qt/field_edit.h"
#include "platform/qt/qt_platform.h"

namespace zc {

namespace {
// Focus counts when the person moved it inside the window, not when the window was activated or a
// pop-up closed. Assistive technology moves it with Qt's plain setFocus (the other reason), which
// the program itself never uses.
bool PersonMovedFocus(Qt::FocusReason reason) {
    return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason;
}

// Keys that only move the caret: the field handles them itself, its text stays. In a window of a
// long text, selecting to the start or the end of the line goes to the model, which knows the
// whole line.
bool MovesCaretOnly(const QKeyEvent& key, const FieldEdit& edit) {
    for (QKeySequence::StandardKey k :
         {QKeySequence::MoveToNextChar, QKeySequence::MoveToPreviousChar, QKeySequence::MoveToNextWord,
          QKeySequence::MoveToPreviousWord, QKeySequence::SelectNextChar, QKeySequence::SelectPreviousChar,
          QKeySequence::SelectNextWord, QKeySequence::SelectPreviousWord})
        if (key.matches(k)) return true;
    return !edit.holdsWindow() &&
           (key.matches(QKeySequence::SelectStartOfLine) || key.matches(QKeySequence::SelectEndOfLine));
}

bool Printable(const QString& text) {
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (!c.isPrint() && !c.isSurrogate()) return false;
    return true;
}

// What a middle-click pastes: the X11 selection where the desktop has one, else the clipboard.
std::string MiddleClickText() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return ClipboardText(clipboard->supportsSelection() ? QClipboard::Selection : QClipboard::Clipboard);
}

// The caret and selection the person made with the mouse or the arrows become the model's; one
// the person left as the model showed it stays the model's (it may reach past a window).
void CopySelection(const FieldEdit& edit, TextBox& field) {
    if (!edit.selectionMoved()) return;
    const int from = edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
    const int to = edit.hasSelectedText() ? edit.selectionEnd() : from;
    const int start = edit.ModelPosition(from);
    field.SetSelStart(start);
    field.SetSelLength(edit.ModelPosition(to) - start);
}

// Shift+Home and Shift+End in a window of a long text: the selection reaches the text's start or end.
void SelectToLineEnd(TextBox& field, bool toEnd) {
    const int end = field.SelStart() + field.SelLength();
    if (toEnd) {
        field.SetSelLength(field.Length() - field.SelStart());
        return;
    }
    field.SetSelStart(0);
    field.SetSelLength(end);
}
}  // namespace

ControlInput::ControlInput(ControlView& view, QObject& owner) : QObject(&owner), view_(view) {}

void ControlInput::Attach(QWidget& widget, Control& control) {
    switch (control.kind()) {
    case ControlKind::TextBox:
        // No drops, no context menu: the model is the only editor of a field's text.
        widget.setAcceptDrops(false);
        widget.setContextMenuPolicy(Qt::NoContextMenu);
        break;
    case ControlKind::CommandButton:
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
        connect(static_cast<QAbstractButton*>(&widget), &QAbstractButton::clicked, &widget,
                [this, &control] { view_.Person([&control] { PersonClick(control); }); });
        break;
    case ControlKind::ScrollBar: {
        auto* scroll = static_cast<QScrollBar*>(&widget);
        auto& bar = static_cast<ScrollBar&>(control);
        // Reached by Tab like a field; a click on it leaves the focus where it was, as in the runner.
        scroll->setFocusPolicy(Qt::TabFocus);
        scroll->setContextMenuPolicy(Qt::NoContextMenu);
        // Every arrow, page, wheel or drag ends here before the bar takes its new value: the bar
        // stays where the model is and the model takes the move.
        connect(scroll, &QAbstractSlider::actionTriggered, scroll, [this, scroll, &bar](int) {
            const int target = scroll->sliderPosition();
            view_.Person([&] {
                scroll->setSliderPosition(bar.Value());
                PersonScroll(bar, target);
            });
        });
        break;
    }
    default:
        break;
    }
    controls_[&widget] = &control;
    widget.installEventFilter(this);
}

void ControlInput::Forget() {
    controls_.clear();
    clickFocused_ = nullptr;
}

bool ControlInput::eventFilter(QObject* watched, QEvent* event) {
    const auto found = controls_.find(watched);
    if (found == controls_.end()) return false;
    Control& control = *found->second;
    const bool field = control.kind() == ControlKind::TextBox;
    switch (event->type()) {
    case QEvent::FocusIn:
        return FocusIn(*static_cast<QWidget*>(watched), control, *static_cast<QFocusEvent*>(event));
    case QEvent::Shortcut:
        AccessKey(control, static_cast<QShortcutEvent*>(event)->isAmbiguous());
        return true;
    case QEvent::KeyPress:
        return field && FieldKey(*static_cast<FieldEdit*>(watched), static_cast<TextBox&>(control),
                                 *static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod:
        if (!field) return false;
        Type(static_cast<TextBox&>(control), static_cast<QInputMethodEvent*>(event)->commitString());
        return true;
    case QEvent::MouseButtonDblClick:
        if (!field && control.kind() != ControlKind::Label) return false;
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            view_.Person([&control] { PersonDblClick(control); });
        return true;
    case QEvent::FocusOut:
        if (clickFocused_ == watched) clickFocused_ = nullptr;
        return false;
    case QEvent::MouseButtonPress:
        return field && FieldPress(*static_cast<FieldEdit*>(watched), static_cast<TextBox&>(control),
                                   *static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        return field && static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
    default:
        return false;
    }
}

bool ControlInput::FocusIn(QWidget& widget, Control& control, QFocusEvent& event) {
    if (PersonMovedFocus(event.reason()) && !view_.answering()) view_.Person([&control] { PersonFocus(control); });
    if (control.kind() != ControlKind::TextBox) return false;
    // Qt gives the focus on a mouse press just before the press itself arrives.
    clickFocused_ = event.reason() == Qt::MouseFocusReason ? &widget : nullptr;
    // Qt selects a field's whole text when Tab brings the focus; the model decides the selection,
    // so the field takes the focus first and then shows the model's selection again.
    static_cast<QObject&>(widget).event(&event);
    view_.Person([&] { ShowProperty(widget, control, Property::Selection); });
    return true;
}

bool ControlInput::FieldPress(FieldEdit& edit, TextBox& field, const QMouseEvent& press) {
    const bool focusing = clickFocused_ == &edit;
    clickFocused_ = nullptr;
    if (press.button() == Qt::MiddleButton) {
        // The middle button pastes where it is pressed.
        const int at = edit.ModelPosition(edit.cursorPositionAt(press.position().toPoint()));
        view_.Person([&] {
            field.SetSelStart(at);
            PersonPaste(field, MiddleClickText());
        });
        return true;
    }
    // The click that brought the focus keeps the selection the model made on GotFocus, as a click
    // in the scenario runner does; the next click places the caret.
    return focusing && press.button() == Qt::LeftButton;
}

bool ControlInput::FieldKey(FieldEdit& edit, TextBox& field, const QKeyEvent& key) {
    const int code = key.key();
    if (code == Qt::Key_Tab || code == Qt::Key_Backtab) return false;
    // A modifier alone types nothing; copying the selection for it would show the model's selection
    // again with the caret at its end, and a selection growing backwards would turn round.
    if (code == Qt::Key_Shift || code == Qt::Key_Control || code == Qt::Key_Alt || code == Qt::Key_Meta) return false;
    // A key that types a character with no Ctrl, Alt or Meta is none of the keys below: it types
    // at once, without the desktop's key bindings looked through for each of them.
    const bool types = (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
    if (types && Printable(key.text())) {
        view_.Person([&] { CopySelection(edit, field); });
        Type(field, key.text());
        return true;
    }
    if (MovesCaretOnly(key, edit)) return false;
    view_.Person([&] { CopySelection(edit, field); });
    if (key.matches(QKeySequence::Paste)) {
        view_.Person([&] { PersonPaste(field, ClipboardText(QClipboard::Clipboard)); });
        return true;
    }
    // The copy is the model's selection, which may reach past what a window of a long text holds.
    if (key.matches(QKeySequence::Copy)) {
        view_.Person([&field] { PersonCopy(field); });
        return true;
    }
    if (key.matches(QKeySequence::SelectStartOfLine) || key.matches(QKeySequence::SelectEndOfLine)) {
        const bool toEnd = key.matches(QKeySequence::SelectEndOfLine);
        view_.Person([&field, toEnd] { SelectToLineEnd(field, toEnd); });
        return true;
    }
    if (key.matches(QKeySequence::Cut)) {
        view_.Person([&field] { PersonCut(field); });
        return true;
    }
    switch (code) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        view_.Person([&field] { PersonEnter(field.window()); });
        break;
    case Qt::Key_Escape:
        view_.Person([&field] { PersonEscape(field.window()); });
        break;
    case Qt::Key_F1:
        view_.Person([&field] { PersonHelp(field.window()); });
        break;
    case Qt::Key_Backspace:
        view_.Person([&field] { PersonBackspace(field); });
        break;
    case Qt::Key_Delete:
        // Ctrl+Delete would delete a word: the model knows only the plain key.
        if ((key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) view_.Person([&field] { PersonDelete(field); });
        break;
    case Qt::Key_Home:
        view_.Person([&field] { PersonHome(field); });
        break;
    case Qt::Key_End:
        view_.Person([&field] { PersonEnd(field); });
        break;
    default:
        // Other shortcuts with Ctrl, Alt or Meta (undo, redo, ...) edit nothing.
        if (types) Type(field, key.text());
        break;
    }
    return true;
}

// Alt with a caption's access key: a button, option or check box is pressed as by a click, focus
// first; a label or frame gives the focus to the field it names. A key that several showing
// captions share only moves the focus to the next of them, as Qt cycles them.
void ControlInput::AccessKey(Control& control, bool ambiguous) {
    Control* target = view_.AccessTarget(control);
    QWidget* widget = target != nullptr ? view_.WidgetOf(*target) : nullptr;
    if (widget == nullptr || !widget->isEnabled() || !widget->isVisible()) return;
    widget->setFocus(Qt::ShortcutFocusReason);
    // A widget that already had Qt's focus from the window's activation gets no focus event.
    view_.Person([target] { PersonFocus(*target); });
    if (ambiguous || target != &control) return;
    view_.Person([target] { PersonClick(*target); });
}

void ControlInput::Type(TextBox& field, const QString& text) {
    if (Printable(text)) TypeCharacters(view_, field, text);
}

void TypeCharacters(ControlView& view, TextBox& field, const QString& text) {
    for (char32_t c : text.toUcs4()) {
        if (view.window() == nullptr) return;
        view.Person([&field, c] { PersonType(field, c); });
    }
}

}  // namespace zc
