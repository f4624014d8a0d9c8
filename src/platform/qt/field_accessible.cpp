/*
 * Adapts a FieldEdit to Qt's accessibility interfaces and caches nothing: text, caret and
 * selection are asked of the widget at the time of the call. Caret and selection changes go
 * straight to the line edit. Text changes take another path: the new text is worked out on a copy
 * and handed to FieldEdit::Write, so the edit's own text is not touched here. Positions are
 * offsets into the text the edit holds, not into the model's.
 */
#include "platform/qt/field_accessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>

#include "platform/qt/field_edit.h"

namespace zc {

namespace {
class FieldAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    explicit FieldAccessible(FieldEdit& edit) : QAccessibleWidget(&edit, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override {
        const QString own = t == QAccessible::Value ? edit().displayText() : QString();
        return own.isEmpty() ? QAccessibleWidget::text(t) : own;
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value)
            edit().Write(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.readOnly = edit().isReadOnly();
        s.selectableText = true;
        return s;
    }
    // Each interface is a separate base at its own address inside the object. The cast to that
    // base must come before the pointer turns into void*, or the receiver would call through the
    // wrong table.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // Reading, the caret and the selection: the line edit's own.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !edit().hasSelectedText()) return;
        *start = edit().selectionStart();
        *end = edit().selectionEnd();
    }
    int selectionCount() const override { return edit().hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) edit().deselect();
    }
    void setSelection(int index, int start, int end) override {
        // QLineEdit wants a length where the interface gives an end: 2 to 5 becomes start 2,
        // length 3.
        if (index == 0) edit().setSelection(start, end - start);
    }
    int cursorPosition() const override { return edit().cursorPosition(); }
    void setCursorPosition(int position) override { edit().setCursorPosition(position); }
    // The order check matters because mid() reads a length of -1 as the rest of the text: 5 to 4
    // would otherwise return everything from 5 on.
    QString text(int start, int end) const override {
        return start > end ? QString() : edit().text().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(edit().text().size()); }
    QRect characterRect(int offset) const override {
        const QString character = text(offset, offset + 1);
        if (character.isEmpty()) return {};
        const QFontMetrics metrics(edit().font());
        const QRect caret = edit().CaretRect();
        const QStringView shown = edit().text();
        // Measured from the caret, whose place already includes the edit's scrolling. With the
        // caret at 5, offset 2 lies left of it by the width of characters 2 to 4.
        const int x = caret.x() + metrics.horizontalAdvance(shown.left(offset).toString()) -
                      metrics.horizontalAdvance(shown.left(edit().cursorPosition()).toString());
        const QRect rect(x, edit().textMargins().top(), metrics.horizontalAdvance(character), metrics.height());
        return rect.translated(edit().mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edit().cursorPositionAt(edit().mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override {
        // The caret is left at start, and the edit scrolls to its caret, so the start shows even
        // where the range is wider than the field.
        edit().setCursorPosition(end);
        edit().setCursorPosition(start);
    }
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

    // Writing: the line edit's text as the write would leave it, to the model.
    void deleteText(int start, int end) override { edit().Write(edit().text().remove(start, end - start)); }
    // text() returns a copy, so insert() leaves the edit as it is: "5" put into "12" at 1 is
    // written as "152".
    void insertText(int offset, const QString& text) override { edit().Write(edit().text().insert(offset, text)); }
    void replaceText(int start, int end, const QString& text) override {
        // The whole text replaced (AT-SPI's SetTextContents) is the written text as it came.
        if (start <= 0 && end >= characterCount())
            edit().Write(text);
        else
            edit().Write(edit().text().replace(start, end - start, text));
    }

private:
    FieldEdit& edit() const { return *static_cast<FieldEdit*>(widget()); }
};
}  // namespace

QAccessibleInterface* MakeFieldAccessible(FieldEdit& edit) { return new FieldAccessible(edit); }

}  // namespace zc
