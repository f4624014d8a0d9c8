#include "platform/qt/backing_store.h"

#include <QBackingStore>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QWidget>

namespace zc {

void PrepareBackingStore(QWidget& window) {
    // On the next round of the event loop: the window's map request has gone to the X server.
    QTimer::singleShot(0, &window, [&window] {
        QBackingStore* store = window.backingStore();
        if (store == nullptr || !window.isVisible() || window.testAttribute(Qt::WA_Mapped)) return;
        if (store->size() != window.size()) store->resize(window.size());
        const QRect all(QPoint(0, 0), window.size());
        store->beginPaint(QRegion(all));
        {
            QPainter painter(store->paintDevice());
            painter.fillRect(all, window.palette().brush(window.backgroundRole()));
        }
        store->endPaint();
    });
}

}  // namespace zc
