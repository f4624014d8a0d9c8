#include "platform/qt/caption_widgets.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

#include "platform/qt/backdrop.h"

namespace zc {

namespace {
// How far the caption starts from the frame's left edge, and the gap left around it in the border.
constexpr int kCaptionIndent = 6;
constexpr int kCaptionGap = 2;
// The etched border's two lines.
constexpr int kBorderWidth = 2;
}  // namespace

bool CaptionLabel::event(QEvent* event) {
    if (ChangesWhatIsUnder(*event)) setAttribute(Qt::WA_OpaquePaintEvent, !CoversASibling(*this, false));
    return QLabel::event(event);
}

bool CaptionLabel::PaintsPicture() const {
    return testAttribute(Qt::WA_OpaquePaintEvent) && palette().brush(foregroundRole()).style() == Qt::SolidPattern &&
           PictureMatches(*this);
}

void CaptionLabel::DrawCaption(QPainter& painter) const {
    const int flags = static_cast<int>(alignment()) | Qt::TextWordWrap | Qt::TextShowMnemonic;
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(), foregroundRole());
}

CaptionLabel::PictureKey CaptionLabel::Key() const {
    const QPalette& colours = palette();
    const QWidget& filler = BackdropFiller(*this);
    return {text(),
            font(),
            size(),
            devicePixelRatioF(),
            contentsRect(),
            static_cast<int>(alignment()),
            isEnabled(),
            layoutDirection(),
            colours.color(foregroundRole()).rgba(),
            colours.color(QPalette::Light).rgba(),
            colours.color(QPalette::Disabled, foregroundRole()).rgba(),
            filler.palette().color(filler.backgroundRole()).rgba(),
            style()};
}

QString CaptionLabel::PictureKey::Name() const {
    // The font's key and the text last: neither holds a line break before the text.
    return PictureName(u"zc-caption", {size.width(), size.height(), qint64(ratio), room.x(), room.y(), room.width(),
                                       room.height(), flags, enabled, direction, ink, light, disabledInk, backdrop,
                                       qint64(reinterpret_cast<quintptr>(style))}) +
           QLatin1Char(' ') + font.key() + QLatin1Char('\n') + text;
}

void CaptionLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!PaintsPicture()) {
        if (testAttribute(Qt::WA_OpaquePaintEvent)) PaintBackdrop(painter, *this);
        DrawCaption(painter);
        return;
    }
    PictureKey key = Key();
    if (picture_.isNull() || key != pictureKey_) {
        // Labels alike, the same caption at every opening of a dialog, share one picture. Only
        // the caption a label first shows is shared: the message line's would fill the cache with
        // pictures of texts that seldom show again.
        if (!firstCaption_) firstCaption_ = key.text;
        const bool shared = key.text == *firstCaption_;
        picture_ = BackdropPicture(*this, QColor::fromRgba(key.backdrop), shared ? key.Name() : QString(),
                                   [this](QPainter& pictured) {
                                       // Set up as Qt sets up a painter on a widget.
                                       pictured.setLayoutDirection(layoutDirection());
                                       pictured.setFont(font());
                                       pictured.setPen(palette().color(foregroundRole()));
                                       pictured.setBrush(palette().brush(backgroundRole()));
                                       pictured.setBackground(palette().brush(backgroundRole()));
                                       DrawCaption(pictured);
                                   });
        pictureKey_ = std::move(key);
    }
    painter.drawPixmap(0, 0, picture_);
}

// A field or label inside repaints the frame behind it, seldom its border or caption: only the
// parts the repaint reaches are drawn (the painter clips the rest away anyway).
void CaptionFrame::paintEvent(QPaintEvent* event) {
    const QRegion& reached = event->region();
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int middle = title().isEmpty() ? 0 : metrics.height() / 2;
    // An etched border: a dark line with a light one inside it.
    const QRect border = rect().adjusted(0, middle, 0, 0);
    if (!reached.subtracted(border.adjusted(kBorderWidth, kBorderWidth, -kBorderWidth, -kBorderWidth)).isEmpty())
        qDrawShadeRect(&painter, border, palette(), true, 1, 0);
    if (title().isEmpty() || !reached.intersects(QRect(0, 0, width(), metrics.height()))) return;
    const QRect caption(kCaptionIndent, 0, metrics.size(Qt::TextShowMnemonic, title()).width() + 2 * kCaptionGap,
                        metrics.height());
    painter.fillRect(caption, palette().window());
    style()->drawItemText(&painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), title(),
                          QPalette::WindowText);
}

}  // namespace zc
