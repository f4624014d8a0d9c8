#pragma once
// Whether the X display the program is to use can be opened. Qt aborts when it cannot open it;
// asked first, the program can end with one clear line instead.
#include <QString>
#include <QStringList>
#include <optional>

namespace zc {

// Why the window cannot open on X: xcb is the one platform Qt will try (named by -platform or
// QT_QPA_PLATFORM, or by default outside a Wayland session) and the display named by -display or
// DISPLAY cannot be opened. nullopt in every other case, which Qt handles itself.
std::optional<QString> XDisplayProblem(const QStringList& arguments);

}  // namespace zc
