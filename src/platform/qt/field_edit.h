#pragma once
// The line edit of a text field. A locked field (a result) whose text is wider than the field
// draws it in a smaller font until it fits, down to the smallest font size; if it fits even then
// not, with its middle left out so that both its start and its exponent show ("1.5386…E+15").
// Only the drawing changes: the widget's text, its copy and what a screen reader reads stay
// whole. Editable fields scroll their text as every line edit does.
#include <QFont>
#include <QLineEdit>
#include <QString>

namespace zc {

struct FittedText {
    int pixelSize;
    QString text;
};

// How a text is drawn into `room` pixels, starting at the font's own size.
FittedText FitText(const QString& text, const QFont& font, int room);

// A field over no other widget paints every pixel of its rectangle itself, the window's
// background first where its style leaves the corners open: a field repainted (a key, a result)
// then repaints no frame, label or window behind it.
class FieldEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    // What the field draws now: its own text in its own font unless it is locked and too wide.
    FittedText Shown() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect TextRoom() const;
    bool CoversAWidget() const;
    void PaintBackdrop();
};

}  // namespace zc
