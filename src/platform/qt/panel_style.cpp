#include "platform/qt/panel_style.h"

#include <QApplication>
#include <QStyleOptionFrame>

#include "platform/qt/field_edit.h"

namespace zc {

void PanelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    if (element == PE_PanelLineEdit) {
        const auto* field = dynamic_cast<const FieldEdit*>(widget);
        const auto* panel = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (field != nullptr && panel != nullptr && field->PaintsPicture()) {
            field->PaintPicture(*painter, *panel, *baseStyle());
            return;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// With no base style of its own, the proxy draws with the one Qt would have chosen (the desktop's,
// or the one a -style option or QT_STYLE_OVERRIDE names). Asking for the application's style
// first would make that style once more.
void UsePanelStyle() {
    static bool used = false;
    if (!used) QApplication::setStyle(new PanelStyle);
    used = true;
}

}  // namespace zc
