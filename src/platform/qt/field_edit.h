#pragma once
// The line edit of a text field. A locked field (a result) whose text is wider than the field
// draws it in a smaller font until it fits, down to the smallest font size; if it fits even then
// not, with its middle left out so that both its start and its exponent show ("1.5386…E+15").
// Only the drawing changes: the widget's text, its copy and what a screen reader reads stay
// whole. Editable fields scroll their text as every line edit does. A very long text is held only
// as a window of it (text_window.h).
#include <QFont>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QString>
#include <QStyle>
#include <functional>

#include "platform/qt/text_window.h"

class QPainter;
class QStyleOptionFrame;

namespace zc {

struct FittedText {
    int pixelSize;
    QString text;
};

// How a text is drawn into `room` pixels, starting at the font's own size.
FittedText FitText(const QString& text, const QFont& font, int room);

// A field over no other widget paints every pixel of its rectangle itself, the window's
// background first where its style leaves the corners open: a field repainted (a key, a result)
// then repaints no frame, label or window behind it. Such a field paints that background with the
// style's panel on it from a picture, which fields alike share and which is drawn again only when
// anything the panel is drawn from changes: the panel's antialiased rounded frame costs more to
// draw than the text, and a key in one field repaints the fields it converts into.
class FieldEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    // What the field draws now: its own text in its own font unless it is locked and too wide.
    FittedText Shown() const;

    // Holds `text`, the window of the model's text, with the model's selection from `start` to `end`
    // (window positions; the caret at `end`).
    void ShowWindow(const QString& text, const TextWindow& window, int start, int end);
    const TextWindow& textWindow() const { return window_; }
    // Whether the edit holds less than the model's whole text.
    bool holdsWindow() const { return window_.cutsStart() || window_.cutsEnd(); }
    // Whether the person moved the caret or the selection in the edit since the model's was shown.
    bool selectionMoved() const;
    // A position in the edit's text as the model's.
    int ModelPosition(int utf16) const { return ToModelPosition(text(), window_, utf16); }
    // The caret's place in the edit, for what assistive technology asks of a character's place.
    QRect CaretRect() const { return cursorRect(); }

    // Assistive technology's written text (field_accessible.h), passed to the handler, which the
    // view sets (outside_edits.h).
    void Write(const QString& written) {
        if (writeHandler_) writeHandler_(written);
    }
    void SetWriteHandler(std::function<void(const QString&)> handler) { writeHandler_ = std::move(handler); }

    // Whether the field paints its line edit's panel from its picture (the style asks,
    // panel_style.h): a field over no other widget, where the picture shows the same pixels.
    bool PaintsPicture() const;
    // Paints the picture: the backdrop with the panel on it, drawn anew with `style` when anything
    // it is drawn from has changed.
    void PaintPicture(QPainter& painter, const QStyleOptionFrame& panel, const QStyle& style) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect TextRoom() const;

    // What the picture of the panel was drawn from.
    struct PanelKey {
        QRect rect;
        qreal ratio = 0;
        QStyle::State state;
        qint64 palette = 0;
        QPalette::ColorGroup group = QPalette::Active;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        int lineWidth = 0, midLineWidth = 0, features = 0;
        QRgb backdrop = 0;
        bool operator==(const PanelKey&) const = default;
        // The picture's name in Qt's pixmap cache.
        QString Name() const;
    };

    struct Selection {
        int cursor = 0, start = -1, length = 0;
        bool operator==(const Selection&) const = default;
    };
    Selection Current() const { return {cursorPosition(), selectionStart(), selectionLength()}; }

    TextWindow window_;
    Selection shown_;
    // The picture, drawn while the style paints, which sees the field as const; the field holds it
    // for the pixmap cache may drop it.
    mutable PanelKey pictureKey_;
    mutable QPixmap picture_;
    std::function<void(const QString&)> writeHandler_;
};

}  // namespace zc
