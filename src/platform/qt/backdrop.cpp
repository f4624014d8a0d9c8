/*
 * Works out what lies behind a widget and paints it, directly or into a picture. Stacking is read
 * from the order of the parent's child list, so a widget asked about here needs a parent.
 * TellSiblingsAbove sends the event that ChangesWhatIsUnder recognises, the cue to ask
 * CoversASibling again. PaintBackdrop and PictureMatches both go by the brush of the
 * BackdropFiller.
 */
#include "platform/qt/backdrop.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QWidget>
#include <cmath>

#include "platform/qt/line_layer.h"

namespace zc {

bool CoversASibling(const QWidget& widget, bool labelsStayAbove) {
    const QRect place = widget.geometry();
    // Siblings are listed from the bottom up.
    for (const QObject* child : widget.parentWidget()->children()) {
        if (child == &widget) break;
        const auto* under = qobject_cast<const QWidget*>(child);
        // A sibling not itself hidden counts even before its window is shown, which isVisible()
        // would miss.
        if (under == nullptr || under->isHidden() || !under->geometry().intersects(place)) continue;
        if (labelsStayAbove && qobject_cast<const QLabel*>(under) != nullptr) continue;
        if (const auto* layer = dynamic_cast<const LineLayer*>(under); layer != nullptr && !layer->PaintsWithin(place))
            continue;
        return true;
    }
    return false;
}

QEvent::Type UnderChanged() {
    // Registered on the first call and kept, since each registration yields a new number.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

bool ChangesWhatIsUnder(const QEvent& event) {
    const QEvent::Type type = event.type();
    return type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show || type == UnderChanged();
}

void TellSiblingsAbove(const QWidget& under, const QRect& where) {
    bool above = false;
    for (QObject* child : under.parentWidget()->children()) {
        if (child == &under) {
            above = true;
            continue;
        }
        auto* widget = qobject_cast<QWidget*>(child);
        if (!above || widget == nullptr || widget->isHidden() || !widget->geometry().intersects(where)) continue;
        // Delivered before sendEvent returns, so the event can live on the stack. A handler must
        // not restack or delete siblings: the loop runs over the parent's own child list.
        QEvent changed(UnderChanged());
        QCoreApplication::sendEvent(widget, &changed);
    }
}

const QWidget& BackdropFiller(const QWidget& widget) {
    const QWidget* filler = &widget;
    while (!filler->isWindow() && !filler->autoFillBackground()) filler = filler->parentWidget();
    return *filler;
}

void PaintBackdrop(QPainter& painter, const QWidget& widget) {
    const QWidget& filler = BackdropFiller(widget);
    // Lines a gradient or texture up with the filler's own: for a widget at (30, 40) in the filler
    // the pattern starts at (-30, -40).
    painter.setBrushOrigin(-widget.mapTo(&filler, QPoint(0, 0)));
    painter.fillRect(widget.rect(), filler.palette().brush(filler.backgroundRole()));
}

bool PictureMatches(const QWidget& widget) {
    const qreal ratio = widget.devicePixelRatioF();
    const QWidget& filler = BackdropFiller(widget);
    // A ratio of 2 passes; 1.5 does not, as its floor is 1.
    return filler.palette().brush(filler.backgroundRole()).style() == Qt::SolidPattern && ratio == std::floor(ratio);
}

QPixmap BackdropPicture(const QWidget& widget, const QColor& backdrop, const QString& name,
                        const std::function<void(QPainter&)>& draw) {
    QPixmap picture;
    // A hit returns without a look at `backdrop` or `draw`, so the name must hold everything the
    // picture depends on.
    if (!name.isEmpty() && QPixmapCache::find(name, &picture)) return picture;
    const qreal ratio = widget.devicePixelRatioF();
    // In device pixels: 100 x 20 at ratio 2 makes 200 x 40, while `draw` still works in the
    // widget's coordinates.
    picture = QPixmap(widget.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(backdrop);
    {
        QPainter painter(&picture);
        draw(painter);
    }
    if (!name.isEmpty()) QPixmapCache::insert(name, picture);
    return picture;
}

QString PictureName(QStringView kind, std::initializer_list<qint64> parts) {
    QString name = kind.toString();
    // The spaces keep numbers apart: 1, 20 and 12, 0 give different names.
    for (const qint64 part : parts) name += QLatin1Char(' ') + QString::number(part);
    return name;
}

}  // namespace zc
