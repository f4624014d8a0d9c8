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

QIcon AppIcon() { return QIcon(QStringLiteral(":/%1.png").arg(QLatin1String(kAppId))); }

QWidget* MakeIconPicture(QWidget& parent) { return new IconPicture(&parent); }

}  // namespace zc
