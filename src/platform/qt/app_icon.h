#pragma once
// The program's icon: built into the program, shown as every window's icon and in each picture
// that shows it.
#include <QIcon>
#include <QWidget>

namespace zc {

QIcon AppIcon();
// A picture showing the icon, filling its square.
QWidget* MakeIconPicture(QWidget& parent);

}  // namespace zc
