// The program's command line as a person or a desktop session uses it: what it prints, on which
// stream, and its exit code, with and without a display.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Environment = QList<QPair<QString, QString>>;

QString SocketOf(int display) { return QStringLiteral("/tmp/.X11-unix/X%1").arg(display); }

// A display number no X server can take while the test runs: other programs on the machine
// (another run of this test among them) start servers too, so a number merely seen free may be
// live by the time the program connects. Lock files do not keep a server off a number (one
// started with -displayfd ignores them), but every server binds the number's abstract socket,
// which is one process's at a time: the test holds it, never listening, so a connection to the
// display is refused.
class DeadDisplay {
public:
    DeadDisplay() {
        for (int n = 99; name_.isEmpty(); ++n) {
            if (QFileInfo::exists(SocketOf(n))) continue;
            const QByteArray path = QFile::encodeName(SocketOf(n));
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // Abstract: a leading zero byte, then the socket file's path without an ending one.
            std::memcpy(address.sun_path + 1, path.constData(), size_t(path.size()));
            socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (::bind(socket_, reinterpret_cast<const sockaddr*>(&address),
                       socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(path.size()))) == 0)
                name_ = QStringLiteral(":%1").arg(n);
            else
                ::close(socket_);
        }
    }
    ~DeadDisplay() { ::close(socket_); }
    DeadDisplay(const DeadDisplay&) = delete;
    DeadDisplay& operator=(const DeadDisplay&) = delete;
    const QString& name() const { return name_; }

private:
    int socket_ = -1;
    QString name_;
};

// The program run to its end, which each run must reach within a bound.
struct Run {
    int exitCode = -1;
    QString out;
    QString error;
};

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answersAndFailsAsAShellExpects_data();
    void answersAndFailsAsAShellExpects();
    void reportsAnAnswerItCannotWrite_data();
    void reportsAnAnswerItCannotWrite();
    void startsOnAnXServerWithNoOtherClient();

private:
    // Runs the program in an environment with nothing of the session the tests run in: no
    // display unless environment names one.
    Run Start(const QStringList& arguments, const Environment& environment, const QString& outFile = QString());

    QTemporaryDir home_;
    DeadDisplay dead_;
};

Run CommandLineTest::Start(const QStringList& arguments, const Environment& environment, const QString& outFile) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The program speaks the desktop's language: English unless a row names another.
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM",
          "QT_QPA_PLATFORM_PLUGIN_PATH", "QT_SCALE_FACTOR", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("HOME"), home_.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.path());
    for (const auto& [name, value] : environment) env.insert(name, value);

    QProcess program;
    program.setProcessEnvironment(env);
    if (!outFile.isEmpty()) program.setStandardOutputFile(outFile);
    program.start(QStringLiteral(ZC_PROGRAM), arguments);
    Run run;
    // A crash, or a program still running at the bound (a window it opened), is exit code -1.
    if (!program.waitForFinished(20000) || program.exitStatus() != QProcess::NormalExit) return run;
    run.exitCode = program.exitCode();
    run.out = QString::fromLocal8Bit(program.readAllStandardOutput());
    run.error = QString::fromLocal8Bit(program.readAllStandardError());
    return run;
}

void CommandLineTest::answersAndFailsAsAShellExpects_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<int>("exitCode");
    // stdout must match the first pattern; an error is one line on stderr matching the second,
    // the last one where Qt may have warned first.
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("qtMayWarn");

    const QString dead = dead_.name();
    const Environment none;
    const Environment offscreen{{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")}};
    const Environment deadDisplay{{QStringLiteral("DISPLAY"), dead}};
    // The summary is the project's description, which the package and the metainfo give too.
    const QString usage =
        QStringLiteral("^Usage: \\S*zintra-calculator \\[options\\]\\n" ZC_SUMMARY "\\n(.|\\n)*--version");
    const QString version = QStringLiteral("^zintra-calculator " ZC_VERSION "\\n$");

    QTest::newRow("--help without a display") << QStringList{"--help"} << none << 0 << usage << QString() << false;
    QTest::newRow("-h without a display") << QStringList{"-h"} << none << 0 << usage << QString() << false;
    // In a language the program carries, the summary and Qt's own words of the help are that
    // language's; the guide's path stays as it is.
    QTest::newRow("--help in German")
        << QStringList{"--help"} << Environment{{QStringLiteral("LANGUAGE"), QStringLiteral("de")}} << 0
        << QStringLiteral(
               "^Aufruf: \\S*zintra-calculator \\[Optionen\\]\\nTrigonometrie-Rechner(.|\\n)*"
               "/usr/share/doc/zintra-calculator/guide\\.md(.|\\n)*--version")
        << QString() << false;
    QTest::newRow("--help on a display with no server")
        << QStringList{"--help"} << deadDisplay << 0 << usage << QString() << false;
    QTest::newRow("--version without a display")
        << QStringList{"--version"} << none << 0 << version << QString() << false;
    QTest::newRow("-v among Qt's options")
        << QStringList{"-style", "Fusion", "-v"} << none << 0 << version << QString() << false;

    // A usage error is told as such whether or not a display could open.
    QTest::newRow("an unknown option") << QStringList{"--bogus"} << offscreen << 2 << QString()
                                       << "unknown option '--bogus'" << false;
    QTest::newRow("an unknown option without a display")
        << QStringList{"--bogus"} << none << 2 << QString() << "unknown option '--bogus'" << false;
    QTest::newRow("an unknown short option")
        << QStringList{"-x"} << offscreen << 2 << QString() << "unknown option '-x'" << false;
    // X11 options of Qt 4 and 5 that Qt 6 no longer reads.
    QTest::newRow("an option Qt no longer reads")
        << QStringList{"-sync"} << none << 2 << QString() << "unknown option '-sync'" << false;
    QTest::newRow("a stray argument") << QStringList{"points.txt"} << offscreen << 2 << QString() << "'points.txt'"
                                      << false;
    QTest::newRow("a stray argument without a display")
        << QStringList{"points.txt"} << none << 2 << QString() << "'points.txt'" << false;
    // "--" ends the options: what follows is an argument, which the program takes none of.
    QTest::newRow("after --, an option is an argument")
        << QStringList{"--", "--help"} << none << 2 << QString() << "unexpected argument '--help'" << false;
    // Qt's options, with one dash or two and glued values, are not unknown; a value is the next
    // word even when it looks like an option, and only the unknown option is reported.
    QTest::newRow("Qt's options are not unknown")
        << QStringList{"-platform", "offscreen", "-style=Fusion", "--reverse", "--qwindowtitle", "--help",
                       "-display",  dead,        "--bogus"}
        << none << 2 << QString() << "^[^,]*'--bogus'[^,]*$" << false;
    QTest::newRow("a Qt option without its value")
        << QStringList{"-platform"} << none << 2 << QString() << "'-platform' needs a value" << false;

    // A display or platform that cannot be used: one line, exit 1.
    QTest::newRow("DISPLAY names a display with no server")
        << QStringList{} << deadDisplay << 1 << QString() << dead << false;
    QTest::newRow("-display names a display with no server")
        << QStringList{"-display", dead} << none << 1 << QString() << dead << false;
    QTest::newRow("-platform xcb without DISPLAY")
        << QStringList{"-platform", "xcb"} << offscreen << 1 << QString() << "DISPLAY" << false;
    QTest::newRow("QT_QPA_PLATFORM=xcb without DISPLAY")
        << QStringList{} << Environment{{"QT_QPA_PLATFORM", "xcb"}} << 1 << QString() << "DISPLAY" << false;
    QTest::newRow("no display named at all") << QStringList{} << none << 1 << QString() << "DISPLAY" << false;
    // With or without Qt's Wayland plugin: the socket does not answer, and X has no display.
    QTest::newRow("a Wayland display with no server, without DISPLAY")
        << QStringList{} << Environment{{"WAYLAND_DISPLAY", "wayland-none"}} << 1 << QString() << "DISPLAY" << false;
    QTest::newRow("a Wayland session on a display with no server")
        << QStringList{} << Environment{{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", dead}} << 1 << QString() << dead
        << false;
    QTest::newRow("a platform that is not installed") << QStringList{"-platform", "nonsense"} << none << 1 << QString()
                                                      << "'nonsense' is not installed.*offscreen" << false;
    // A platform to fall back on is Qt's to try: here it starts offscreen after warning, and
    // --help-all, answered once Qt runs, ends the program.
    QTest::newRow("xcb with a platform to fall back on")
        << QStringList{"--help-all"} << Environment{{"QT_QPA_PLATFORM", "xcb;offscreen"}} << 0
        << usage + "(.|\\n)*-platform" << QString() << true;
}

void CommandLineTest::answersAndFailsAsAShellExpects() {
    QFETCH(QStringList, arguments);
    QFETCH(Environment, environment);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, error);
    QFETCH(bool, qtMayWarn);

    const Run run = Start(arguments, environment);
    QCOMPARE(run.exitCode, exitCode);
    if (exitCode == 0) {
        QVERIFY2(QRegularExpression(out).match(run.out).hasMatch(), qPrintable(run.out));
        QVERIFY2(qtMayWarn || run.error.isEmpty(), qPrintable(run.error));
    } else {
        QCOMPARE(run.out, QString());
        QVERIFY2(run.error.endsWith(QLatin1Char('\n')), qPrintable(run.error));
        const QStringList lines = run.error.chopped(1).split(QLatin1Char('\n'));
        QVERIFY2(qtMayWarn || lines.size() == 1, qPrintable(run.error));
        QVERIFY2(lines.last().startsWith(QLatin1String("zintra-calculator: ")), qPrintable(run.error));
        QVERIFY2(QRegularExpression(error).match(lines.last()).hasMatch(), qPrintable(run.error));
    }
}

// An answer lost on a full disk is a failure, said on stderr.
void CommandLineTest::reportsAnAnswerItCannotWrite_data() {
    QTest::addColumn<QString>("option");
    QTest::newRow("--help") << QStringLiteral("--help");
    QTest::newRow("--version") << QStringLiteral("--version");
}

void CommandLineTest::reportsAnAnswerItCannotWrite() {
    QFETCH(QString, option);
    if (!QFileInfo(QStringLiteral("/dev/full")).isWritable()) QSKIP("no /dev/full");
    const Run run = Start({option}, {}, QStringLiteral("/dev/full"));
    QCOMPARE(run.exitCode, 1);
    // One line, with the system's reason in the system's language.
    QVERIFY2(QRegularExpression(QStringLiteral("^zintra-calculator: cannot write to standard output: [^\\n]+\\n$"))
                 .match(run.error)
                 .hasMatch(),
             qPrintable(run.error));
}

// An X server resets when its last client leaves, and refuses connections meanwhile: a check of
// the display must not be that last client just before Qt connects. The program gets as far as
// --help-all, answered once Qt runs, so that it ends by itself.
void CommandLineTest::startsOnAnXServerWithNoOtherClient() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) QSKIP("Xvfb is not installed");
    // A server of the test's own, on the first number after the dead one that it can take; it
    // tells the number on stdout once it takes connections, and ends at once on a number taken.
    QProcess server;
    QString display;
    for (int n = dead_.name().mid(1).toInt() + 1; display.isEmpty() && n < dead_.name().mid(1).toInt() + 50; ++n) {
        // Taken, or about to be by a server that honours the lock, which -displayfd does not.
        if (QFileInfo::exists(SocketOf(n)) || QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))) continue;
        server.start(xvfb, {QStringLiteral(":%1").arg(n), QStringLiteral("-displayfd"), QStringLiteral("1"),
                            QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        const QDeadlineTimer bound(10000);
        while (!server.canReadLine() && server.waitForReadyRead(int(bound.remainingTime()))) {}
        if (server.canReadLine())
            display = QLatin1Char(':') + QString::fromLatin1(server.readLine().trimmed());
        else {
            server.kill();
            server.waitForFinished(int(bound.remainingTime()));
        }
    }
    QVERIFY2(!display.isEmpty(), "no X server would start");

    for (int run = 0; run < 40; ++run) {
        const Run answered = Start({QStringLiteral("--help-all")}, {{QStringLiteral("DISPLAY"), display}});
        QVERIFY2(answered.exitCode == 0, qPrintable(answered.error));
    }
    server.terminate();
    QVERIFY(server.waitForFinished(10000));
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
