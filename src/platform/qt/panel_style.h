#pragma once
// The application's style: the desktop's own, except that a field which has already painted its
// line edit's panel (from a picture of it, field_edit.h) is not painted over a second time.
#include <QProxyStyle>

namespace zc {

class PanelStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

// Makes PanelStyle the application's style, once, before any widget is made.
void UsePanelStyle();

}  // namespace zc
