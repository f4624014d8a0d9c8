#pragma once
// The application's style: the desktop's own, except that a field which keeps a picture of its
// line edit's panel (field_edit.h) paints the panel from it.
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
