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

XDisplayCheck::XDisplayCheck(const QStringList& arguments) {
    // With another platform to fall back on, Qt copes itself.
    if (PlatformsToTry(arguments) != QStringList{QStringLiteral("xcb")}) return;
    const QString display = QtOptionValue(arguments, QStringLiteral("display")).value_or(qEnvironmentVariable("DISPLAY"));
    if (display.isEmpty()) {
        problem_ = QStringLiteral("no X display to open: DISPLAY is not set");
        return;
    }
    connection_ = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(connection_) != 0) problem_ = QStringLiteral("cannot open the X display %1").arg(display);
}

XDisplayCheck::~XDisplayCheck() { Close(); }

void XDisplayCheck::Close() {
    // xcb_connect returns an object to free even when it failed.
    if (connection_ != nullptr) xcb_disconnect(connection_);
    connection_ = nullptr;
}

}  // namespace zc
