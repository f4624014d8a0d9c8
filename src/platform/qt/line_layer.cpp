/*
 * Paints a container's lines and works out which pixels a change to one of them touches. Add
 * stores a line with its stroke; Changed compares that stroke with a fresh one, and a difference
 * repaints both places and tells the widgets above. Painting goes by the line objects themselves
 * and not by the stored strokes, so each added line must outlive the layer or be dropped through
 * Clear first.
 */
#include "platform/qt/line_layer.h"

#include <QEvent>
#include <QPainter>
#include <QRectF>
#include <algorithm>

#include "platform/qt/backdrop.h"
#include "platform/qt/control_widgets.h"
#include "platform/qt/kit_colors.h"
#include "platform/qt/twips.h"

namespace zc {

LineLayer::LineLayer(QWidget& container) : QWidget(&container), container_(container) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    container.installEventFilter(this);
    Cover();
    // Later siblings stack above earlier ones in Qt, so lowering the layer here puts it beneath
    // controls made before it too.
    lower();
}

void LineLayer::Add(const Line& line) {
    lines_.push_back(&line);
    const Stroke stroke = StrokeOf(line);
    strokes_[&line] = stroke;
    if (stroke.visible) TellSiblingsAbove(*this, stroke.Bounds().translated(pos()));
}

void LineLayer::Changed(const Line& line) {
    const auto found = strokes_.find(&line);
    // A line that was never added, or a change that arrives after Clear, is ignored.
    if (found == strokes_.end()) return;
    const Stroke now = StrokeOf(line);
    if (now == found->second) return;
    const Stroke before = found->second;
    found->second = now;
    // Qt gathers the rectangles of all the lines a Calculate moves into one paint.
    for (const Stroke& stroke : {before, now}) {
        if (!stroke.visible) continue;
        update(stroke.Bounds());
        TellSiblingsAbove(*this, stroke.Bounds().translated(pos()));
    }
}

bool LineLayer::PaintsWithin(const QRect& place) const {
    // With the layer at (0, 20) in its container, a place at (5, 30) is (5, 10) here.
    const QRect inLayer = place.translated(-pos());
    return std::any_of(strokes_.begin(), strokes_.end(), [&](const auto& entry) {
        return entry.second.visible && entry.second.Bounds().intersects(inLayer);
    });
}

void LineLayer::Clear() {
    lines_.clear();
    strokes_.clear();
}

void LineLayer::Cover() { setGeometry(ContentRect(container_)); }

bool LineLayer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &container_ && event->type() == QEvent::Resize) Cover();
    // False passes the event on, so the container still handles its own resize.
    return false;
}

LineLayer::Stroke LineLayer::StrokeOf(const Line& line) const {
    QPen pen(ToQColor(line.color(), palette()), line.borderWidth());
    if (line.style() == LineStyle::Dotted) pen.setStyle(Qt::DotLine);
    // An odd width is centred on a pixel's middle, so a one-pixel line covers whole pixels.
    const qreal shift = line.borderWidth() % 2 == 1 ? 0.5 : 0.0;
    const QPointF offset(shift, shift);
    return {line.Visible(), ToPixelPoint(line.X1(), line.Y1()) + offset, ToPixelPoint(line.X2(), line.Y2()) + offset,
            pen};
}

QRect LineLayer::Stroke::Bounds() const {
    // A square cap reaches half the width past each end, diagonally up to the whole width; the
    // antialiasing one pixel more.
    const qreal margin = pen.widthF() + 2;
    // A line drawn leftwards or upwards has a negative size, which the margin would shrink, hence
    // normalized(). A one-pixel line from (10.5, 20.5) to (50.5, 20.5) has margin 3 and yields x 7
    // to 54, y 17 to 24.
    return QRectF(from, to).normalized().adjusted(-margin, -margin, margin, margin).toAlignedRect();
}

void LineLayer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Line* line : lines_) {
        const Stroke stroke = StrokeOf(*line);
        if (!stroke.visible) continue;
        painter.setPen(stroke.pen);
        painter.drawLine(stroke.from, stroke.to);
    }
}

}  // namespace zc
