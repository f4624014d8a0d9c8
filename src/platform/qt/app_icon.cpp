#include "platform/qt/app_icon.h"

#include <QPainter>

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
    // Each size is named, so none of the images is read before the icon is shown.
    static constexpr int kSizes[] = {ZC_WINDOW_ICON_SIZES};
    QIcon icon;
    for (const int size : kSizes)
        icon.addFile(QStringLiteral(":/icons/%1x%1/%2.png").arg(size).arg(QLatin1String(kAppId)), QSize(size, size));
    return icon;
}

QWidget* MakeIconPicture(QWidget& parent) { return new IconPicture(&parent); }

}  // namespace zc
