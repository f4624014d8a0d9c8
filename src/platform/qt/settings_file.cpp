#include "platform/qt/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// The folder that holds the settings, or why there is none, as a SettingsFile.
SettingsFile ConfigFolder() {
    if (QString config = AbsoluteFolder("XDG_CONFIG_HOME"); !config.isEmpty()) return {config, {}};
    const QString home = AbsoluteFolder("HOME");
    if (home.isEmpty())
        return {{}, QStringLiteral("no home folder (HOME and XDG_CONFIG_HOME unset, empty or relative)")};
    // A home that is not there is not the program's to make: a mistyped HOME, or a home on a
    // share that did not mount, where a folder made in its place would hide it.
    if (!QFileInfo(home).isDir())
        return {{}, QStringLiteral("the home folder ") + home + QStringLiteral(" is not there")};
    return {home + QLatin1String("/.config"), {}};
}
}  // namespace

SettingsFile FindSettingsFile(const QString& organization, const QString& app) {
    const auto [folder, problem] = ConfigFolder();
    if (!problem.isEmpty()) return {{}, problem + QStringLiteral(": the settings are not kept")};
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
