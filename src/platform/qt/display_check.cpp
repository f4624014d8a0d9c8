#include "platform/qt/display_check.h"

#include <xcb/xcb.h>

namespace zc {

namespace {
// The value after an option Qt reads itself, given as "-name value" or "--name value".
std::optional<QString> QtOptionValue(const QStringList& arguments, const QString& name) {
    std::optional<QString> value;
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i)
        if (arguments[i] == QLatin1Char('-') + name || arguments[i] == QLatin1String("--") + name)
            value = arguments[++i];
    return value;
}

// The platforms Qt tries, in order ("wayland;xcb"), each without the settings a name may carry
// after a colon ("xcb:nograb").
QStringList PlatformsToTry(const QStringList& arguments) {
    const QString named = QtOptionValue(arguments, QStringLiteral("platform"))
                              .value_or(qEnvironmentVariable("QT_QPA_PLATFORM"));
    if (named.isEmpty()) {
        // Qt's own choice: Wayland first in a Wayland session, else X.
        const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
                             qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
        return wayland ? QStringList{QStringLiteral("wayland"), QStringLiteral("xcb")} : QStringList{QStringLiteral("xcb")};
    }
    QStringList platforms = named.split(QLatin1Char(';'));
    for (QString& platform : platforms) platform = platform.section(QLatin1Char(':'), 0, 0);
    return platforms;
}
}  // namespace

std::optional<QString> XDisplayProblem(const QStringList& arguments) {
    // With another platform to fall back on, Qt copes itself.
    if (PlatformsToTry(arguments) != QStringList{QStringLiteral("xcb")}) return std::nullopt;
    const QString display = QtOptionValue(arguments, QStringLiteral("display")).value_or(qEnvironmentVariable("DISPLAY"));
    if (display.isEmpty()) return QStringLiteral("no X display to open: DISPLAY is not set");

    xcb_connection_t* connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    const bool opened = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (opened) return std::nullopt;
    return QStringLiteral("cannot open the X display %1").arg(display);
}

}  // namespace zc
