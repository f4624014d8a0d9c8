// The settings file on disk: the program reads and writes a regular file, writes through a link to
// one, and leaves whatever else stands at its path as it found it, starting with the defaults.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "qt_session.h"

using namespace zc;
using namespace zc::qt_test;

class SettingsFileTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aLinkToARegularFileIsReadAndWrittenThrough();
    void whatIsNotARegularFileIsNeitherReadNorWritten_data();
    void whatIsNotARegularFileIsNeitherReadNorWritten();
    void withoutAHomeFolderNothingIsSaved_data();
    void withoutAHomeFolderNothingIsSaved();
    void theFoldersMadeForTheSettingsAreTheOwnersOnly();
    void aLinkInAFolderTheUserCannotWriteIsWrittenThrough();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QByteArray home_;
};

namespace {
// Runs the calculator, checks it started with the default settings, and exits as a person does,
// which saves the settings.
void RunWithTheDefaults() {
    Session s;
    QCOMPARE(Q(s.form.RoundTo.Text()), QStringLiteral("3"));
    QCOMPARE(Q(s.form.DecimalSymbol.Text()), QStringLiteral("."));
    QCOMPARE(Q(s.form.DigitGroupingSymbol.Text()), QStringLiteral(","));
    QCOMPARE(s.form.Left(), 1000.0f);
    QTest::mouseClick(s.Widget<QAbstractButton>("ExitButton"), Qt::LeftButton);
    QVERIFY(!s.form.loaded());
}

QString Describe(const QString& path) {
    const QFileInfo info(path);
    QString what = info.isSymLink() ? QStringLiteral("link to ") + info.symLinkTarget() + QLatin1Char(' ') : QString();
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return what + QStringLiteral("nothing");
    return what + QString::number(st.st_mode, 8) + QLatin1Char(' ') + QString::number(st.st_ino) + QLatin1Char(' ') +
           QString::number(st.st_size);
}
}  // namespace

void SettingsFileTest::init() {
    home_ = qgetenv("HOME");
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    UseTemporarySettings(*dir_);
    QVERIFY(QDir().mkpath(QFileInfo(SettingsPath()).path()));
}

void SettingsFileTest::cleanup() {
    qputenv("HOME", home_);
    dir_.reset();
}

void SettingsFileTest::aLinkToARegularFileIsReadAndWrittenThrough() {
    // People keep their settings in a folder of their own and link to it.
    const QString target = dir_->filePath(QStringLiteral("kept.conf"));
    {
        QSettings kept(target, QSettings::IniFormat);
        kept.setValue(QStringLiteral("Settings/RoundTo"), QStringLiteral("4"));
    }
    QVERIFY(QFile::link(target, SettingsPath()));
    {
        Session s;
        QCOMPARE(Q(s.form.RoundTo.Text()), QStringLiteral("4"));
        s.form.DecimalSymbol.SetText(",");
        QTest::mouseClick(s.Widget<QAbstractButton>("ExitButton"), Qt::LeftButton);
    }
    QCOMPARE(QFileInfo(SettingsPath()).symLinkTarget(), target);
    QSettings kept(target, QSettings::IniFormat);
    QCOMPARE(kept.value(QStringLiteral("Settings/RoundTo")).toString(), QStringLiteral("4"));
    QCOMPARE(kept.value(QStringLiteral("Settings/DecimalSymbol")).toString(), QStringLiteral(","));
    QCOMPARE(kept.value(QStringLiteral("Settings/MainLeft")).toString(), QStringLiteral("1000"));
}

void SettingsFileTest::whatIsNotARegularFileIsNeitherReadNorWritten_data() {
    QTest::addColumn<QString>("what");
    // A FIFO would hang the start-up while it is opened; a device or a directory holds no settings.
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a device") << "device";
    QTest::newRow("directory") << "directory";
    QTest::newRow("link to a directory") << "link to directory";
    QTest::newRow("link to nothing") << "dangling link";
}

void SettingsFileTest::whatIsNotARegularFileIsNeitherReadNorWritten() {
    QFETCH(QString, what);
    const QString path = SettingsPath();
    const QString elsewhere = dir_->filePath(QStringLiteral("elsewhere"));
    if (what == QLatin1String("fifo")) QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (what == QLatin1String("device")) QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
    if (what == QLatin1String("directory")) QVERIFY(QDir().mkdir(path));
    if (what == QLatin1String("link to directory")) QVERIFY(QDir().mkdir(elsewhere) && QFile::link(elsewhere, path));
    if (what == QLatin1String("dangling link")) QVERIFY(QFile::link(elsewhere + QStringLiteral(".conf"), path));
    const QString before = Describe(path);
    const QStringList folder =
        QDir(QFileInfo(path).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);

    // One line tells why the settings are not kept, once for the whole run.
    const QRegularExpression warning(QStringLiteral("not a regular file"));
    QTest::ignoreMessage(QtWarningMsg, warning);
    QTest::failOnWarning(warning);
    RunWithTheDefaults();

    QCOMPARE(Describe(path), before);
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), folder);
    QVERIFY(!QFileInfo::exists(elsewhere + QStringLiteral(".conf")));
    if (what.contains(QLatin1String("directory")))
        QVERIFY(QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).isEmpty());
}

void SettingsFileTest::withoutAHomeFolderNothingIsSaved_data() {
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QByteArray>("configHome");
    QTest::addColumn<QString>("warning");
    // No folder to keep the settings in: never the filesystem root, never the current folder.
    const QString none = QStringLiteral("no home folder");
    QTest::newRow("HOME empty, XDG_CONFIG_HOME unset") << QByteArray("") << QByteArray() << none;
    QTest::newRow("HOME unset, XDG_CONFIG_HOME relative") << QByteArray() << QByteArray("config") << none;
    QTest::newRow("HOME empty, XDG_CONFIG_HOME empty") << QByteArray("") << QByteArray("") << none;
    // A home that is not there is not the program's to make: a mistyped HOME, a home on a
    // network share that did not mount.
    QTest::newRow("HOME not there") << QByteArray("absent") << QByteArray()
                                    << QStringLiteral("home folder .*absent is not there");
}

void SettingsFileTest::withoutAHomeFolderNothingIsSaved() {
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, configHome);
    QFETCH(QString, warning);
    if (home == "absent") home = QFile::encodeName(dir_->filePath(QStringLiteral("absent")));
    const QString cwd = QDir::currentPath();
    const QString work = dir_->filePath(QStringLiteral("cwd"));
    QVERIFY(QDir().mkdir(work) && QDir::setCurrent(work));
    const bool rootHadConfig = QFileInfo::exists(QStringLiteral("/.config/") + Q(kSettingsOrganization));
    home.isNull() ? qunsetenv("HOME") : qputenv("HOME", home);
    configHome.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", configHome);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    QTest::failOnWarning(QRegularExpression(QStringLiteral("settings")));
    RunWithTheDefaults();

    QVERIFY(QDir::setCurrent(cwd));
    if (!home.isEmpty()) QVERIFY(!QFileInfo::exists(QFile::decodeName(home)));
    QVERIFY(QDir(work).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    QCOMPARE(QFileInfo::exists(QStringLiteral("/.config/") + Q(kSettingsOrganization)), rootHadConfig);
}

// XDG asks that the folders holding a user's settings be the user's only; those already there
// are the user's to set.
void SettingsFileTest::theFoldersMadeForTheSettingsAreTheOwnersOnly() {
    const mode_t umaskBefore = ::umask(022);
    QVERIFY(::chmod(QFile::encodeName(dir_->path()).constData(), 0751) == 0);
    const QString config = dir_->filePath(QStringLiteral("new/config"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    RunWithTheDefaults();
    ::umask(umaskBefore);
    QVERIFY(QFileInfo::exists(SettingsPath()));
    auto mode = [](const QString& path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? QString::number(st.st_mode & 07777, 8)
                                                                     : QString();
    };
    QCOMPARE(mode(dir_->path()), QStringLiteral("751"));
    for (const QString& made : {dir_->filePath(QStringLiteral("new")), config, QFileInfo(SettingsPath()).path()})
        QVERIFY2(mode(made) == QStringLiteral("700"), qPrintable(made + QLatin1Char(' ') + mode(made)));
}

// People keep their settings in a folder of their own and link to them from one they may not
// write, such as a configuration kept by an administrator: the save goes to the link's target.
// Root writes any folder, so as root the case runs as the user nobody, in a copy of this program
// that nobody may run.
void SettingsFileTest::aLinkInAFolderTheUserCannotWriteIsWrittenThrough() {
    if (::geteuid() == 0) {
        QTemporaryDir bin(QStringLiteral("/tmp/zc-nobody-XXXXXX"));
        const QString copy = bin.filePath(QStringLiteral("settings_file_tests"));
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        QVERIFY(::chmod(QFile::encodeName(bin.path()).constData(), 0755) == 0);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), QStringLiteral("/tmp"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                                                QStringLiteral("--clear-groups"), copy,
                                                QStringLiteral("aLinkInAFolderTheUserCannotWriteIsWrittenThrough")});
        QVERIFY2(child.waitForFinished(60000), "the run as nobody did not end");
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
        QVERIFY2(output.contains("PASS   : SettingsFileTest::aLinkInAFolderTheUserCannotWriteIsWrittenThrough()"),
                 output.constData());
        return;
    }
    const QString kept = dir_->filePath(QStringLiteral("kept"));
    const QString target = kept + QStringLiteral("/calculator.conf");
    QVERIFY(QDir().mkdir(kept));
    {
        QSettings store(target, QSettings::IniFormat);
        store.setValue(QStringLiteral("Settings/RoundTo"), QStringLiteral("4"));
    }
    QVERIFY(QFile::link(target, SettingsPath()));
    const QString folder = QFileInfo(SettingsPath()).path();
    const QByteArray folderName = QFile::encodeName(folder);
    QVERIFY(::chmod(folderName.constData(), 0555) == 0);
    const QString before = Describe(SettingsPath());
    QTest::failOnWarning(QRegularExpression(QStringLiteral("settings")));
    {
        Session s;
        QCOMPARE(Q(s.form.RoundTo.Text()), QStringLiteral("4"));
        s.form.DecimalSymbol.SetText(",");
        s.Exit();
    }
    QVERIFY(::chmod(folderName.constData(), 0755) == 0);
    QCOMPARE(QFileInfo(SettingsPath()).symLinkTarget(), target);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QFileInfo(SettingsPath()).fileName()});
    QSettings store(target, QSettings::IniFormat);
    QCOMPARE(store.value(QStringLiteral("Settings/RoundTo")).toString(), QStringLiteral("4"));
    QCOMPARE(store.value(QStringLiteral("Settings/DecimalSymbol")).toString(), QStringLiteral(","));
    QVERIFY(Describe(SettingsPath()) != before);
}

QTEST_MAIN(SettingsFileTest)
#include "settings_file_test.moc"
