// The program's command line as a person or a desktop session uses it: what it prints, on which
// stream, and its exit code, with and without a display.
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Environment = QList<QPair<QString, QString>>;

// A display number with no X server: no socket and no lock file of one. It starts at a random
// number far above the ones people and other tests pick, so that no server takes it meanwhile.
QString DeadDisplay() {
    for (int n = QRandomGenerator::global()->bounded(1000, 30000);; ++n)
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            return QStringLiteral(":%1").arg(n);
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answersAndFailsAsAShellExpects_data();
    void answersAndFailsAsAShellExpects();
    void startsOnAnXServerWithNoOtherClient();

private:
    QTemporaryDir home_;
};

void CommandLineTest::answersAndFailsAsAShellExpects_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<int>("exitCode");
    // stdout must match the first pattern; an error is one line on stderr matching the second,
    // the last one where Qt may have warned first.
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("qtMayWarn");

    const QString dead = DeadDisplay();
    const Environment none;
    const Environment offscreen{{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")}};
    const Environment deadDisplay{{QStringLiteral("DISPLAY"), dead}};
    const QString usage = QStringLiteral("^Usage: \\S*zintra-calculator \\[options\\]\\n(.|\\n)*--version");
    const QString version = QStringLiteral("^zintra-calculator " ZC_VERSION "\\n$");

    QTest::newRow("--help without a display") << QStringList{"--help"} << none << 0 << usage << QString() << false;
    QTest::newRow("-h without a display") << QStringList{"-h"} << none << 0 << usage << QString() << false;
    QTest::newRow("--help on a display with no server") << QStringList{"--help"} << deadDisplay << 0 << usage << QString() << false;
    QTest::newRow("--version without a display") << QStringList{"--version"} << none << 0 << version << QString() << false;
    QTest::newRow("-v among Qt's options") << QStringList{"-style", "Fusion", "-v"} << none << 0 << version << QString() << false;

    QTest::newRow("an unknown option") << QStringList{"--bogus"} << offscreen << 2 << QString() << "'bogus'" << false;
    QTest::newRow("an unknown short option") << QStringList{"-x"} << offscreen << 2 << QString() << "'x'" << false;
    QTest::newRow("a stray argument") << QStringList{"points.txt"} << offscreen << 2 << QString() << "'points.txt'" << false;
    // Qt takes its own options: -platform starts the offscreen platform without any display, and
    // only the unknown option is reported.
    QTest::newRow("Qt's options are not unknown")
        << QStringList{"-platform", "offscreen", "-style", "Fusion", "-reverse", "--bogus"} << none << 2 << QString()
        << "^[^,]*'bogus'[^,]*$" << false;

    QTest::newRow("DISPLAY names a display with no server") << QStringList{} << deadDisplay << 1 << QString() << dead << false;
    QTest::newRow("-display names a display with no server")
        << QStringList{"-display", dead} << none << 1 << QString() << dead << false;
    QTest::newRow("-platform xcb without DISPLAY")
        << QStringList{"-platform", "xcb"} << offscreen << 1 << QString() << "DISPLAY" << false;
    QTest::newRow("QT_QPA_PLATFORM=xcb without DISPLAY")
        << QStringList{} << Environment{{"QT_QPA_PLATFORM", "xcb"}} << 1 << QString() << "DISPLAY" << false;
    // A platform to fall back on is Qt's to try: here it starts offscreen, and the option is wrong.
    QTest::newRow("xcb with a platform to fall back on")
        << QStringList{"--bogus"} << Environment{{"QT_QPA_PLATFORM", "xcb;offscreen"}} << 2 << QString() << "'bogus'" << true;
    QTest::newRow("no display named at all") << QStringList{} << none << 1 << QString() << "DISPLAY" << false;
}

void CommandLineTest::answersAndFailsAsAShellExpects() {
    QFETCH(QStringList, arguments);
    QFETCH(Environment, environment);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, error);
    QFETCH(bool, qtMayWarn);

    // Nothing of the session the tests run in: no display unless a row names one.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("HOME"), home_.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.path());
    for (const auto& [name, value] : environment) env.insert(name, value);

    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(ZC_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(20000));
    const QString stdOut = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError());

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    if (exitCode == 0) {
        QVERIFY2(QRegularExpression(out).match(stdOut).hasMatch(), qPrintable(stdOut));
        QCOMPARE(stdErr, QString());
    } else {
        QCOMPARE(stdOut, QString());
        QVERIFY2(stdErr.endsWith(QLatin1Char('\n')), qPrintable(stdErr));
        const QStringList lines = stdErr.chopped(1).split(QLatin1Char('\n'));
        QVERIFY2(qtMayWarn || lines.size() == 1, qPrintable(stdErr));
        QVERIFY2(lines.last().startsWith(QLatin1String("zintra-calculator: ")), qPrintable(stdErr));
        QVERIFY2(QRegularExpression(error).match(lines.last()).hasMatch(), qPrintable(stdErr));
    }
}

// An X server resets when its last client leaves, and refuses connections meanwhile: a check of
// the display must not be that last client just before Qt connects. The program gets as far as
// the command line, which fails on purpose so that it ends by itself.
void CommandLineTest::startsOnAnXServerWithNoOtherClient() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) QSKIP("Xvfb is not installed");
    const QString display = DeadDisplay();
    // The server writes its number on standard output once it takes connections.
    QProcess server;
    server.start(xvfb, {display, QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
    QVERIFY(server.waitForStarted());
    QVERIFY2(server.waitForReadyRead(10000), "Xvfb told no display number within 10 seconds");
    QCOMPARE(QString::fromLatin1(server.readLine()).trimmed(), display.mid(1));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.path());
    for (int run = 0; run < 40; ++run) {
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(ZC_PROGRAM), {QStringLiteral("--bogus")});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 2, program.readAllStandardError().constData());
    }
    server.terminate();
    server.waitForFinished();
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
