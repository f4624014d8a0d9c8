#include "platform/qt/line_layer.h"

#include <QEvent>
#include <QPainter>

#include "platform/qt/control_widgets.h"
#include "platform/qt/kit_colors.h"
#include "platform/qt/twips.h"

namespace zc {

LineLayer::LineLayer(QWidget& container) : QWidget(&container), container_(container) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    container.installEventFilter(this);
    Cover();
    lower();
}

void LineLayer::Cover() { setGeometry(ContentRect(container_)); }

bool LineLayer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &container_ && event->type() == QEvent::Resize) Cover();
    return false;
}

void LineLayer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Line* line : lines_) {
        if (!line->Visible()) continue;
        QPen pen(ToQColor(line->color(), palette()), line->borderWidth());
        if (line->style() == LineStyle::Dotted) pen.setStyle(Qt::DotLine);
        painter.setPen(pen);
        // An odd width is centred on a pixel's middle, so a one-pixel line covers whole pixels.
        const qreal shift = line->borderWidth() % 2 == 1 ? 0.5 : 0.0;
        const QPointF offset(shift, shift);
        painter.drawLine(ToPixelPoint(line->X1(), line->Y1()) + offset, ToPixelPoint(line->X2(), line->Y2()) + offset);
    }
}

}  // namespace zc
