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

class FieldEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    // What the field draws now: its own text in its own font unless it is locked and too wide.
    FittedText Shown() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect TextRoom() const;
};

}  // namespace zc
