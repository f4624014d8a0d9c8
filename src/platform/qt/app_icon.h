#pragma once
// The program's icon: built into the program, shown as every window's icon and in the About
// dialog's picture.
#include <QIcon>
#include <QWidget>

#include "controls/control.h"

namespace zc {

QIcon AppIcon();
// The About dialog's picIcon shows the icon, filling its square.
bool ShowsAppIcon(const Control& picture);
QWidget* MakeIconPicture(QWidget& parent);

}  // namespace zc
