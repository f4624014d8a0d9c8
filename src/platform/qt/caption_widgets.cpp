#include "platform/qt/caption_widgets.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace zc {

namespace {
// How far the caption starts from the frame's left edge, and the gap left around it in the border.
constexpr int kCaptionIndent = 6;
constexpr int kCaptionGap = 2;
// The etched border's two lines.
constexpr int kBorderWidth = 2;
}  // namespace

void CaptionLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int flags = static_cast<int>(alignment()) | Qt::TextWordWrap | Qt::TextShowMnemonic;
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(), foregroundRole());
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
