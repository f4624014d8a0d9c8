// zintra-calculator: the calculator's desktop window.
#include <QApplication>
#include <cstdio>

#include "platform/qt/app_icon.h"
#include "platform/qt/app_id.h"
#include "platform/qt/command_line.h"
#include "platform/qt/display_check.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/standard_streams.h"
#include "platform/qt/startup_clock.h"
#include "window/form1.h"

int main(int argc, char* argv[]) {
    zc::OpenClosedStandardStreams();
    zc::CommandLine commandLine;
    if (const auto answered = commandLine.AnswerBeforeStart(argc, argv)) return *answered;
    // Checked before Qt starts, which would abort with a long message of its own.
    zc::DisplayCheck display(commandLine.qtValues());
    if (display.problem()) {
        std::fprintf(stderr, "zintra-calculator: %s\n", qPrintable(*display.problem()));
        return 1;
    }

    QApplication app(argc, argv);
    display.Close();
    commandLine.AnswerHelpAll();
    QGuiApplication::setDesktopFileName(QLatin1String(zc::kAppId));
    // The program ends when the main window unloads, which the model decides.
    QApplication::setQuitOnLastWindowClosed(false);

    zc::StartupClock clock;
    QApplication::setWindowIcon(zc::AppIcon());
    clock.Lap(zc::StartupPart::Window);
    zc::QtPlatform platform;
    zc::Form1 form(platform);
    form.Load();
    clock.Lap(zc::StartupPart::Model);
    platform.ShowMain(form);
    clock.Lap(zc::StartupPart::Window);
    clock.Report();
    return QApplication::exec();
}
