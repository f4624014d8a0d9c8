// A save that cannot be made keeps the stored settings whole and says so in one line, and the
// exit waits on another program's lock for a moment only.
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "qt_session.h"

using namespace zc;
using namespace zc::qt_test;

class SettingsSaveTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aSaveThatFailsKeepsTheStoredFile_data();
    void aSaveThatFailsKeepsTheStoredFile();
    void theExitWaitsOnTheLockForAMomentOnly_data();
    void theExitWaitsOnTheLockForAMomentOnly();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString mounted_;
};

namespace {
const QByteArray kStored = "[Settings]\nMainLeft=1500\nMainTop=1200\nRoundTo=2\n";
const QRegularExpression kNotSaved(QStringLiteral("^the settings were not saved: "));

// Ends the test run when the exit has not come back in a time far beyond the lock's wait: an
// exit that waits on a lock for ever would otherwise hang the suite.
class ExitDeadline {
public:
    ExitDeadline()
        : watch_([this] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, std::chrono::seconds(10), [this] { return over_; }))
                  qFatal("the exit still waits after 10 s");
          }) {}
    ~ExitDeadline() {
        {
            const std::lock_guard lock(mutex_);
            over_ = true;
        }
        done_.notify_one();
        watch_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool over_ = false;
    std::thread watch_;
};

// The files in the settings folder, with their sizes.
QStringList Folder() {
    QStringList files;
    for (const QFileInfo& info :
         QDir(QFileInfo(SettingsPath()).path())
             .entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden))
        files << info.fileName() + QLatin1Char(' ') + QString::number(info.size());
    return files;
}

// A file size limit for the process while it lives: writes beyond it fail with EFBIG.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &before_);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &before_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
};

// A process id no process has: a child that has ended and been waited for.
pid_t DeadProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}
}  // namespace

void SettingsSaveTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    UseTemporarySettings(*dir_);
    QVERIFY(QDir().mkpath(QFileInfo(SettingsPath()).path()));
    WriteSettingsText(kStored);
}

void SettingsSaveTest::cleanup() {
    if (!mounted_.isEmpty()) ::umount2(QFile::encodeName(mounted_).constData(), MNT_DETACH);
    mounted_.clear();
    dir_.reset();
}

void SettingsSaveTest::aSaveThatFailsKeepsTheStoredFile_data() {
    QTest::addColumn<bool>("fileSystem");
    // Unprivileged, a file size limit makes the writes fail as a full disk does; as root, a file
    // system of 64 KB with 4 KB free is the real thing: the lock file takes the last block.
    QTest::newRow("file size limit") << false;
    if (::geteuid() == 0) QTest::newRow("nearly full file system") << true;
}

void SettingsSaveTest::aSaveThatFailsKeepsTheStoredFile() {
    QFETCH(bool, fileSystem);
    if (fileSystem) {
        const QString fs = dir_->filePath(QStringLiteral("fs"));
        QVERIFY(QDir().mkdir(fs));
        QVERIFY2(::mount("tmpfs", QFile::encodeName(fs).constData(), "tmpfs", 0, "size=64k,mode=0700") == 0,
                 std::strerror(errno));
        mounted_ = fs;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(fs));
        QVERIFY(QDir().mkpath(QFileInfo(SettingsPath()).path()));
        WriteSettingsText(kStored);
        struct statvfs space {};
        QCOMPARE(::statvfs(QFile::encodeName(fs).constData(), &space), 0);
        QFile filler(fs + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        QVERIFY(filler.write(QByteArray(qsizetype(space.f_bavail * space.f_bsize) - 4096, 'x')) > 0 && filler.flush());
    }
    const QStringList before = Folder();
    Session s;
    QCOMPARE(Q(s.form.RoundTo.Text()), QStringLiteral("2"));
    s.form.RoundTo.SetText("4");
    s.form.DecimalSymbol.SetText(",");
    QTest::ignoreMessage(QtWarningMsg, kNotSaved);
    QTest::failOnWarning(QRegularExpression(QStringLiteral("settings")));
    {
        std::optional<FileSizeLimit> limit;
        if (!fileSystem) limit.emplace(16);
        s.Exit();
    }
    QCOMPARE(SettingsText(), kStored);
    QCOMPARE(Folder(), before);
}

void SettingsSaveTest::theExitWaitsOnTheLockForAMomentOnly_data() {
    QTest::addColumn<QString>("lock");
    QTest::addColumn<bool>("saved");
    // Whatever stands at the lock's path that is no lock of a live program of this machine: what
    // cannot be told from one is waited for a moment, then nothing is saved.
    QTest::newRow("a directory") << "directory" << false;
    QTest::newRow("a FIFO") << "fifo" << false;
    QTest::newRow("a link") << "link" << false;
    QTest::newRow("a fresh lock of another machine") << "other machine" << false;
    QTest::newRow("a fresh lock that tells nothing, unreadable") << "unreadable" << false;
    // The lock of a program that ended without removing it is no one's.
    QTest::newRow("a stale lock of a dead process") << "dead process" << true;
}

void SettingsSaveTest::theExitWaitsOnTheLockForAMomentOnly() {
    QFETCH(QString, lock);
    QFETCH(bool, saved);
    const QString path = SettingsPath() + QStringLiteral(".lock");
    const QByteArray name = QFile::encodeName(path);
    auto lockFile = [&path](const QByteArray& text) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    };
    if (lock == QLatin1String("directory")) QVERIFY(QDir().mkdir(path));
    if (lock == QLatin1String("fifo")) QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    if (lock == QLatin1String("link")) QVERIFY(QFile::link(dir_->filePath(QStringLiteral("elsewhere")), path));
    if (lock == QLatin1String("other machine")) QVERIFY(lockFile("4242\nzintra-calculator\nanother-machine.example\n"));
    if (lock == QLatin1String("unreadable")) QVERIFY(lockFile("?") && ::chmod(name.constData(), 0) == 0);
    if (lock == QLatin1String("dead process"))
        QVERIFY(lockFile(QByteArray::number(DeadProcess()) + "\nzintra-calculator\n" +
                         QSysInfo::machineHostName().toUtf8() + "\n"));
    const QStringList before = Folder();

    Session s;
    s.form.RoundTo.SetText("4");
    if (!saved) QTest::ignoreMessage(QtWarningMsg, kNotSaved);
    QTest::failOnWarning(QRegularExpression(QStringLiteral("settings")));
    {
        const ExitDeadline deadline;
        s.Exit();
    }
    if (saved) {
        QVERIFY(SettingsText().contains("\nRoundTo=4\n"));
        QVERIFY(!QFileInfo::exists(path));
    } else {
        QCOMPARE(SettingsText(), kStored);
        QCOMPARE(Folder(), before);
    }
}

QTEST_MAIN(SettingsSaveTest)
#include "settings_save_test.moc"
