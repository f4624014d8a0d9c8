#include "platform/qt/settings_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/qt/ini_text.h"

namespace zc {

namespace {
// Long enough for another program's save to end, short enough that the exit never seems to hang.
constexpr int kLockWaitMs = 1000;

QString NotSaved(const QString& why) { return QStringLiteral("the settings were not saved: ") + why; }

// Creates the folder and those missing above it, each for its owner only, as XDG asks of the
// folders that hold a user's settings; the folders already there are left as they are.
bool MakeFolders(const QString& folder) {
    const QFileInfo info(folder);
    if (info.exists()) return info.isDir();
    const QString parent = info.path();
    if (parent == folder || !MakeFolders(parent)) return false;
    return QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool IsThereButNotARegularFile(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode);
}
}  // namespace

QString SaveIniFile(const QString& path, const QString& section, const std::vector<Setting>& entries) {
    const QString folder = QFileInfo(path).path();
    if (!MakeFolders(folder)) return NotSaved(QStringLiteral("cannot create the folder ") + folder);

    // QLockFile would retry for ever on a lock it cannot remove, and block on opening a FIFO.
    const QString lockPath = path + QLatin1String(".lock");
    if (IsThereButNotARegularFile(lockPath)) return NotSaved(lockPath + QStringLiteral(" is not a regular file"));
    QLockFile lock(lockPath);
    if (!lock.tryLock(kLockWaitMs))
        return NotSaved(lock.error() == QLockFile::LockFailedError
                            ? lockPath + QStringLiteral(" is held by another program")
                            : QStringLiteral("cannot create ") + lockPath);

    // Read under the lock: what another program saved meanwhile is kept.
    QByteArray text;
    if (QFile old(path); old.exists()) {
        if (::access(QFile::encodeName(path).constData(), W_OK) != 0)
            return NotSaved(path + QStringLiteral(" is read-only"));
        if (!old.open(QIODevice::ReadOnly)) return NotSaved(path + QStringLiteral(": ") + old.errorString());
        text = old.readAll();
        if (old.error() != QFileDevice::NoError) return NotSaved(path + QStringLiteral(": ") + old.errorString());
    }
    const QByteArray content = WithIniValues(text, section, entries);

    // Unbuffered, so that a failed write is seen at the write and not in a flush commit() ignores;
    // the new file takes the old one's place only once it is all on the disk.
    QSaveFile file(path);
    QString failure;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(content) != content.size())
        failure = file.errorString();
    else if (::fsync(file.handle()) != 0)
        failure = QString::fromLocal8Bit(std::strerror(errno));
    else if (!file.commit())
        failure = file.errorString();
    return failure.isEmpty() ? QString() : NotSaved(path + QStringLiteral(": ") + failure);
}

}  // namespace zc
