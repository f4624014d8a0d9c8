#pragma once
// Whether the X display the program is to use can be opened. Qt aborts when it cannot open it;
// asked first, the program can end with one clear line instead.
#include <QString>
#include <QStringList>
#include <optional>

namespace zc {

// Why the window cannot open on X: the platform Qt will start first is xcb (by -platform, by
// QT_QPA_PLATFORM, or by default outside a Wayland session) and the display named by -display or
// DISPLAY cannot be opened. nullopt on every other platform, which Qt starts itself.
std::optional<QString> XDisplayProblem(const QStringList& arguments);

}  // namespace zc
