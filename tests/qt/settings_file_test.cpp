// The settings file on disk: the program reads and writes a regular file, writes through a link to
// one, and leaves whatever else stands at its path as it found it, starting with the defaults.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <memory>
#include <sys/stat.h>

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
    return what + QString::number(st.st_mode, 8) + QLatin1Char(' ') + QString::number(st.st_ino) +
           QLatin1Char(' ') + QString::number(st.st_size);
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
    const QStringList folder = QDir(QFileInfo(path).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);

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
    // No folder to keep the settings in: never the filesystem root, never the current folder.
    QTest::newRow("HOME empty, XDG_CONFIG_HOME unset") << QByteArray("") << QByteArray();
    QTest::newRow("HOME unset, XDG_CONFIG_HOME relative") << QByteArray() << QByteArray("config");
    QTest::newRow("HOME empty, XDG_CONFIG_HOME empty") << QByteArray("") << QByteArray("");
}

void SettingsFileTest::withoutAHomeFolderNothingIsSaved() {
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, configHome);
    const QString cwd = QDir::currentPath();
    const QString work = dir_->filePath(QStringLiteral("cwd"));
    QVERIFY(QDir().mkdir(work) && QDir::setCurrent(work));
    const bool rootHadConfig = QFileInfo::exists(QStringLiteral("/.config/") + Q(kSettingsOrganization));
    home.isNull() ? qunsetenv("HOME") : qputenv("HOME", home);
    configHome.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", configHome);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no home folder")));
    RunWithTheDefaults();

    QVERIFY(QDir::setCurrent(cwd));
    QVERIFY(QDir(work).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    QCOMPARE(QFileInfo::exists(QStringLiteral("/.config/") + Q(kSettingsOrganization)), rootHadConfig);
}

QTEST_MAIN(SettingsFileTest)
#include "settings_file_test.moc"
