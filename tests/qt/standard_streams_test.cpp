// The program started without its standard streams, as a desktop launcher or a service manager
// may start it: it runs as with them, and writes into no file it opened itself.
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

class StandardStreamsTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowOpensWithStandardOutputAndErrorClosed();
};

void StandardStreamsTest::theWindowOpensWithStandardOutputAndErrorClosed() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    QVERIFY2(!xvfb.isEmpty() && !xdotool.isEmpty(), "Xvfb or xdotool is missing: run scripts/setup.sh");
    QTemporaryDir runtime;
    // The server picks a free display and tells its number once it takes connections.
    QProcess server;
    server.start(
        xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QVERIFY(server.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine(), 20000);
    const QString display = QLatin1Char(':') + QString::fromLatin1(server.readLine().trimmed());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_CONFIG_HOME"}) env.remove(QLatin1String(name));
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // No home: the program warns about the settings at once, on the closed standard error.
    env.insert(QStringLiteral("HOME"), QString());
    QProcess program;
    program.setProcessEnvironment(env);
    program.setChildProcessModifier([] {
        ::close(1);
        ::close(2);
    });
    program.start(QStringLiteral(ZC_PROGRAM), {});
    QVERIFY(program.waitForStarted());

    QProcess search;
    search.setProcessEnvironment(env);
    search.start(xdotool, {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                           QStringLiteral("--name"), QStringLiteral("^Zintra Calculator$")});
    const bool found = search.waitForFinished(20000) && search.exitCode() == 0 && !search.readAll().trimmed().isEmpty();
    search.kill();
    search.waitForFinished();
    const bool running = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished();
    server.terminate();
    server.waitForFinished();
    QVERIFY2(found, "the window did not open within 20 s");
    QVERIFY(running);
}

QTEST_GUILESS_MAIN(StandardStreamsTest)
#include "standard_streams_test.moc"
