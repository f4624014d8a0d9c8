#pragma once
// Where an application's per-user settings file lives, and whether the program may use it: the
// file "ORGANIZATION/APP.conf" in XDG_CONFIG_HOME, else in ~/.config of a home folder that is
// there, read and written only when it is a regular file, a link to one, or not there yet.
#include <QString>

namespace zc {

struct SettingsFile {
    // The file to read and write, links followed; empty when there is none to use.
    QString path;
    // Why there is none, in one line; empty when there is.
    QString problem;
};

SettingsFile FindSettingsFile(const QString& organization, const QString& app);

}  // namespace zc
