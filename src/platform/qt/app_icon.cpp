#include "platform/qt/app_icon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QResource>

#include "platform/qt/app_id.h"

namespace zc {

namespace {
class IconPicture : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        AppIcon().paint(&painter, rect());
    }
};
}  // namespace

QIcon AppIcon() {
    // Built once, each size from its own image, and shared by every window and picture. The images
    // are built in as raw pixels (tools/zc-icon-pixels), read where they lie.
    static const QIcon icon = [] {
        static constexpr int kSizes[] = {ZC_WINDOW_ICON_SIZES};
        QIcon sizes;
        for (const int size : kSizes) {
            const QResource pixels(QStringLiteral(":/icons/%1x%1/%2.argb").arg(size).arg(QLatin1String(kAppId)));
            sizes.addPixmap(QPixmap::fromImage(QImage(pixels.data(), size, size, QImage::Format_ARGB32)));
        }
        return sizes;
    }();
    return icon;
}

QWidget* MakeIconPicture(QWidget& parent) { return new IconPicture(&parent); }

}  // namespace zc
