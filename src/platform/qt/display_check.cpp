#include "platform/qt/display_check.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QStringList>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace zc {

namespace {
// The platforms Qt tries, in order ("wayland;xcb"), each without the settings a name may carry
// after a colon ("xcb:nograb"). Qt compares the names regardless of case.
QStringList PlatformsToTry(const QtOptionValues& qt) {
    QString named = qt.value(QStringLiteral("platform"), qEnvironmentVariable("QT_QPA_PLATFORM"));
    if (!qt.contains(QStringLiteral("platform")) && named.isEmpty()) {
        // Qt's own choice: Wayland first in a Wayland session, else X.
        const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
                             qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
        named = wayland ? QStringLiteral("wayland;xcb") : QStringLiteral("xcb");
    }
    QStringList platforms = named.split(QLatin1Char(';'));
    for (QString& platform : platforms) platform = platform.section(QLatin1Char(':'), 0, 0).toLower();
    return platforms;
}

// The platform plugin files Qt can load (from -platformpluginpath or QT_QPA_PLATFORM_PLUGIN_PATH,
// and the platforms folder of each plugin path).
QFileInfoList PluginFiles(const QtOptionValues& qt) {
    QStringList folders;
    const QString named =
        qt.value(QStringLiteral("platformpluginpath"), qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"));
    if (!named.isEmpty()) folders << named;
    for (const QString& path : QCoreApplication::libraryPaths()) folders << path + QStringLiteral("/platforms");
    QFileInfoList files;
    for (const QString& folder : folders)
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
            if (QLibrary::isLibrary(file.fileName())) files << file;
    return files;
}

// The lower-case names of the platforms a plugin file provides, read from its metadata as Qt
// reads it, without loading it.
QStringList PlatformsOf(const QFileInfo& file) {
    const QJsonObject metaData = QPluginLoader(file.absoluteFilePath()).metaData();
    if (!metaData.value(QLatin1String("IID"))
             .toString()
             .startsWith(QLatin1String("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface")))
        return {};
    QStringList names;
    const QJsonArray keys = metaData.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray();
    for (const QJsonValue& key : keys) names << key.toString().toLower();
    return names;
}

// Whether a plugin provides the platform. The file named after it ("libqxcb.so") is read first:
// Qt's own plugins are named so, and the others need not be read then.
bool Installed(const QFileInfoList& files, const QString& platform) {
    const QString own = QStringLiteral("libq") + platform;
    for (const bool named : {true, false})
        for (const QFileInfo& file : files)
            if ((file.baseName() == own) == named && PlatformsOf(file).contains(platform)) return true;
    return false;
}

QStringList InstalledPlatforms(const QFileInfoList& files) {
    QStringList names;
    for (const QFileInfo& file : files) names << PlatformsOf(file);
    names.removeDuplicates();
    names.sort();
    return names;
}

// Whether a program listens on the Unix socket at path.
bool SocketAnswers(const QByteArray& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(path.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return false;
    const bool answers = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return answers;
}

// Why the Wayland display cannot be reached: its socket is found as the Wayland client library
// finds it (WAYLAND_DISPLAY, "wayland-0" when unset, in XDG_RUNTIME_DIR unless a full path), and
// a connection to it is enough to tell, with no Wayland library.
std::optional<QString> WaylandProblem() {
    // A connection the session handed over is Qt's to use.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET")) return std::nullopt;
    const QString display = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    QString path = display;
    if (!QDir::isAbsolutePath(display)) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (runtime.isEmpty()) return QStringLiteral("no Wayland display to connect to: XDG_RUNTIME_DIR is not set");
        path = runtime + QLatin1Char('/') + display;
    }
    if (SocketAnswers(QFile::encodeName(path))) return std::nullopt;
    return QStringLiteral("cannot connect to the Wayland display %1").arg(display);
}
}  // namespace

DisplayCheck::DisplayCheck(const QtOptionValues& qt) {
    const QFileInfoList plugins = PluginFiles(qt);
    QStringList reasons;
    for (const QString& platform : PlatformsToTry(qt)) {
        std::optional<QString> reason;
        if (!Installed(plugins, platform))
            reason = QStringLiteral("the Qt platform '%1' is not installed (installed: %2)")
                         .arg(platform, InstalledPlatforms(plugins).join(QLatin1String(", ")));
        else if (platform == QLatin1String("xcb"))
            reason = OpenX(qt);
        else if (platform.startsWith(QLatin1String("wayland")))
            reason = WaylandProblem();
        if (!reason) return;
        reasons << *reason;
    }
    problem_ = reasons.join(QLatin1String("; "));
}

DisplayCheck::~DisplayCheck() { Close(); }

std::optional<QString> DisplayCheck::OpenX(const QtOptionValues& qt) {
    const QString display = qt.value(QStringLiteral("display"), qEnvironmentVariable("DISPLAY"));
    if (display.isEmpty()) return QStringLiteral("no X display to open: DISPLAY is not set");
    connection_ = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(connection_) == 0) return std::nullopt;
    Close();
    return QStringLiteral("cannot open the X display %1").arg(display);
}

void DisplayCheck::Close() {
    // xcb_connect returns an object to free even when it failed.
    if (connection_ != nullptr) xcb_disconnect(connection_);
    connection_ = nullptr;
}

}  // namespace zc
