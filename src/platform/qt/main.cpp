// zintra-calculator: the calculator's desktop window.
#include <QApplication>
#include <cstdio>

#include "platform/qt/app_icon.h"
#include "platform/qt/app_id.h"
#include "platform/qt/qt_platform.h"
#include "window/form1.h"

namespace {
// Checked before Qt starts, which would abort with a long message of its own.
bool DisplayAvailable() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}
}  // namespace

int main(int argc, char* argv[]) {
    if (!DisplayAvailable()) {
        std::fputs("zintra-calculator: no display available (set DISPLAY or WAYLAND_DISPLAY)\n", stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QLatin1String(zc::kAppId));
    QApplication::setWindowIcon(zc::AppIcon());
    // The program ends when the main window unloads, which the model decides.
    QApplication::setQuitOnLastWindowClosed(false);

    zc::QtPlatform platform;
    zc::Form1 form(platform);
    form.Load();
    platform.ShowMain(form);
    return QApplication::exec();
}
