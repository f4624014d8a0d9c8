#pragma once
// The Qt widget of each kind of control, and the model's properties written into it. Every write
// is made under a QSignalBlocker: a widget never reports the model's own change as the person's.
#include <QRect>
#include <QString>
#include <QWidget>

#include "controls/window.h"

namespace zc {

// The widget of a control of any kind but a line shape (its container's LineLayer paints those).
QWidget* MakeControlWidget(const Control& control, QWidget& parent);
// Shows one property of the model in the control's widget.
void ShowProperty(QWidget& widget, const Control& control, Property property);
// Shows every property, for a widget just made.
void ShowAllProperties(QWidget& widget, const Control& control);

// Where the control kit places a container's contents: inside a picture's border, elsewhere the
// whole widget.
QRect ContentRect(const QWidget& container);

// Text positions: the control kit counts characters, QString counts UTF-16 units.
int ToUtf16Position(QStringView text, int characters);
int ToCharacterPosition(QStringView text, int utf16);

}  // namespace zc
