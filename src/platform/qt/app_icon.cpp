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
    // Adding a file decodes its image, so the icon is built once, each size from its own image,
    // and every window and picture shares it.
    static const QIcon icon = [] {
        static constexpr int kSizes[] = {ZC_WINDOW_ICON_SIZES};
        QIcon sizes;
        for (const int size : kSizes)
            sizes.addFile(QStringLiteral(":/icons/%1x%1/%2.png").arg(size).arg(QLatin1String(kAppId)),
                          QSize(size, size));
        return sizes;
    }();
    return icon;
}

QWidget* MakeIconPicture(QWidget& parent) { return new IconPicture(&parent); }

}  // namespace zc
