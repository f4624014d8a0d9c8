/*
 * Fits a locked field's text into its width, draws it, and tracks the selection last shown from
 * the model. paintEvent asks Shown for a size and a text; when both are the field's own, QLineEdit
 * paints, otherwise the panel, the highlight and the text are drawn here. The opaque attribute
 * links the painting methods: event sets it, PaintsPicture reads it, and paintEvent fills in the
 * backdrop when the picture will not.
 */
#include "platform/qt/field_edit.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>

#include "platform/qt/backdrop.h"
#include "platform/qt/font_rule.h"
#include "platform/qt/panel_style.h"

namespace zc {

namespace {
// The margin a line edit keeps on each side of its text inside the contents rectangle.
constexpr int kTextMargin = 2;

// pixelSize() is -1 for a font set in points; its size then comes from the font Qt resolves.
int PixelSize(const QFont& font) { return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize(); }

// A number's exponent, "E+15", which must show however little room there is.
qsizetype ExponentStart(const QString& text) {
    static const QRegularExpression exponent(QStringLiteral("E[+-]?[0-9]+$"));
    const QRegularExpressionMatch match = exponent.match(text);
    // A match at 0 counts as no exponent, for then nothing stands before it to shorten.
    return match.hasMatch() && match.capturedStart() > 0 ? match.capturedStart() : -1;
}

QString Elided(const QString& text, const QFontMetrics& metrics, int room) {
    const qsizetype exponent = ExponentStart(text);
    if (exponent < 0) return metrics.elidedText(text, Qt::ElideMiddle, room);
    const QString tail = text.mid(exponent);
    return metrics.elidedText(text.left(exponent), Qt::ElideRight, room - metrics.horizontalAdvance(tail)) + tail;
}
}  // namespace

FittedText FitText(const QString& text, const QFont& font, int room) {
    QFont sized = font;
    const int own = PixelSize(font);
    // The bound is the smaller of the two sizes, so the loop runs for a tiny font too: from 13
    // pixels it tries 13 down to 7, from 5 only 5.
    for (int size = own; size >= std::min(own, kSmallestPixelSize); --size) {
        sized.setPixelSize(size);
        if (QFontMetrics(sized).horizontalAdvance(text) <= room) return {size, text};
    }
    return {sized.pixelSize(), Elided(text, QFontMetrics(sized), room)};
}

bool FieldEdit::event(QEvent* event) {
    // Qt paints nothing behind an opaque widget, so the attribute is set only while the field
    // covers no sibling, and is worked out again when an event may change that.
    if (ChangesWhatIsUnder(*event)) setAttribute(Qt::WA_OpaquePaintEvent, !CoversASibling(*this, true));
    return QLineEdit::event(event);
}

bool FieldEdit::PaintsPicture() const {
    return testAttribute(Qt::WA_OpaquePaintEvent) && dynamic_cast<const PanelStyle*>(style()) != nullptr &&
           PictureMatches(*this);
}

QString FieldEdit::PanelKey::Name() const {
    return PictureName(u"zc-field-panel",
                       {rect.x(), rect.y(), rect.width(), rect.height(), qint64(ratio), qint64(state), palette, group,
                        direction, lineWidth, midLineWidth, features, backdrop});
}

void FieldEdit::PaintPicture(QPainter& painter, const QStyleOptionFrame& panel, const QStyle& style) const {
    const QWidget& filler = BackdropFiller(*this);
    const QColor backdrop = filler.palette().color(filler.backgroundRole());
    const qreal ratio = devicePixelRatioF();
    const PanelKey key{panel.rect,
                       ratio,
                       panel.state,
                       panel.palette.cacheKey(),
                       panel.palette.currentColorGroup(),
                       panel.direction,
                       panel.lineWidth,
                       panel.midLineWidth,
                       int(panel.features),
                       backdrop.rgba()};
    if (picture_.isNull() || key != pictureKey_) {
        // Fields alike, most of a window's, share one picture.
        picture_ = BackdropPicture(*this, backdrop, key.Name(), [&](QPainter& pictured) {
            style.drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &pictured, this);
        });
        pictureKey_ = key;
    }
    painter.drawPixmap(0, 0, picture_);
}

QRect FieldEdit::TextRoom() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    return contents.adjusted(kTextMargin, 0, -kTextMargin, 0);
}

FittedText FieldEdit::Shown() const {
    if (!isReadOnly()) return {PixelSize(font()), text()};
    return FitText(text(), font(), TextRoom().width());
}

void FieldEdit::ShowWindow(const QString& text, const TextWindow& window, int start, int end) {
    // The window goes in before setText, whose textChanged signal may run slots that ask for it.
    // An equal text is not set again, as setText would clear the undo history.
    window_ = window;
    if (this->text() != text) setText(text);
    if (end > start)
        setSelection(start, end - start);
    else
        setCursorPosition(start);
    // Taken after the text and the selection are set; any earlier, this call's own changes would
    // count as the person's.
    shown_ = Current();
}

// The caret counts too: the same range selected from its other end has moved.
bool FieldEdit::selectionMoved() const { return Current() != shown_; }

void FieldEdit::paintEvent(QPaintEvent* event) {
    if (testAttribute(Qt::WA_OpaquePaintEvent) && !PaintsPicture()) {
        // This painter must end with the block, since QLineEdit::paintEvent or the code below
        // opens another, and a widget takes one painter at a time.
        QPainter backdrop(this);
        PaintBackdrop(backdrop, *this);
    }
    const FittedText shown = Shown();
    if (shown.pixelSize == PixelSize(font()) && shown.text == text()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    QFont small = font();
    small.setPixelSize(shown.pixelSize);
    painter.setFont(small);
    const QRect room = TextRoom();
    const Qt::Alignment alignment = QStyle::visualAlignment(layoutDirection(), QFlag(this->alignment()));
    const QPalette::ColorGroup group = !isEnabled()       ? QPalette::Disabled
                                       : isActiveWindow() ? QPalette::Active
                                                          : QPalette::Inactive;
    // A selection (the field selects its whole text on taking the focus) shows over the whole text.
    QPalette::ColorRole ink = QPalette::Text;
    if (hasSelectedText()) {
        // Measured on the shown text in the small font, so the highlight covers what is drawn and
        // not the whole room.
        const QRect drawn = painter.fontMetrics().boundingRect(room, int(alignment), shown.text);
        painter.fillRect(drawn.intersected(room), palette().brush(group, QPalette::Highlight));
        ink = QPalette::HighlightedText;
    }
    painter.setPen(palette().color(group, ink));
    painter.drawText(room, int(alignment), shown.text);
}

}  // namespace zc
