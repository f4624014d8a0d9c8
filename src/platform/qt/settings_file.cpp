#include "platform/qt/settings_file.h"

#include <QDir>
#include <QFile>
#include <filesystem>
#include <system_error>

namespace zc {

namespace {
// An absolute folder named by the environment variable, else empty: a relative one would put the
// settings wherever the program happens to be started.
QString AbsoluteFolder(const char* variable) {
    const QString folder = qEnvironmentVariable(variable);
    return QDir::isAbsolutePath(folder) ? folder : QString();
}

QString ConfigFolder() {
    if (QString config = AbsoluteFolder("XDG_CONFIG_HOME"); !config.isEmpty()) return config;
    if (const QString home = AbsoluteFolder("HOME"); !home.isEmpty()) return home + QLatin1String("/.config");
    return {};
}
}  // namespace

SettingsFile FindSettingsFile(const QString& organization, const QString& app) {
    const QString folder = ConfigFolder();
    if (folder.isEmpty())
        return {{}, QStringLiteral("no home folder (HOME and XDG_CONFIG_HOME unset, empty or relative): the settings are not kept")};
    const QString file = folder + QLatin1Char('/') + organization + QLatin1Char('/') + app + QLatin1String(".conf");
    namespace fs = std::filesystem;
    const fs::path path(QFile::encodeName(file).toStdString());
    std::error_code error;
    const fs::file_status link = fs::symlink_status(path, error);
    if (link.type() == fs::file_type::not_found) return {file, {}};
    const fs::path target = fs::canonical(path, error);
    if (!error && fs::is_regular_file(target, error))
        return {QFile::decodeName(QByteArray::fromStdString(target.string())), {}};
    return {{}, file + QStringLiteral(" is not a regular file: the settings are neither read nor saved")};
}

}  // namespace zc
