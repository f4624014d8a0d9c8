/*
 * Carries out the model's requests with Qt, turning its UTF-8 texts into QString and back. Open
 * adds a view to the list of open windows and WindowUnloaded takes it out; message boxes and
 * dialogs find the window they belong over in that list. The unloading of the main window also
 * removes the guide and ends the event loop. The QApplication must exist before this object, since
 * the constructor asks for the platform's name and sets the style.
 */
#include "platform/qt/qt_platform.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>

#include "controls/app_info.h"
#include "platform/qt/accessible_roles.h"
#include "platform/qt/app_id.h"
#include "platform/qt/ini_text.h"
#include "platform/qt/panel_style.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/settings_file.h"
#include "platform/qt/settings_writer.h"
#include "platform/qt/system_info.h"
#include "platform/qt/twips.h"
#include "texts/help_texts.h"

namespace zc {

namespace {

// The screen's usable area, across every monitor, reaching to its right and bottom edges.
QRect ScreenArea() { return QGuiApplication::primaryScreen()->availableVirtualGeometry(); }
}  // namespace

// The prefix test also matches variants such as "wayland-egl". The style is set here because
// ShowMain and the other calls that make widgets can only come later.
QtPlatform::QtPlatform(std::optional<NumberLocale> locale, const QString& catalogue)
    : positionsKnown_(!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))),
      locale_(std::move(locale)),
      catalogue_(catalogue) {
    InstallAccessibleRoles();
    UsePanelStyle();
}

void QtPlatform::ShowMain(Window& window) {
    // Set before the view is shown, so that an unload during Show already counts as the main
    // window's and quits.
    main_ = &window;
    Open(window, nullptr).Show();
}

// The view is listed before the caller shows it, so ViewOf finds it from the first event on. The
// list holds a QPointer, which turns null if the view is destroyed elsewhere.
WindowView& QtPlatform::Open(Window& window, WindowView* owner) {
    auto* view = new WindowView(window, owner, positionsKnown_);
    views_.emplace_back(&window, view);
    return *view;
}

WindowView* QtPlatform::ViewOf(const Window& window) const {
    for (const auto& [w, view] : views_)
        if (w == &window) return view;
    return nullptr;
}

// Reading and saving both come through here, so the flag keeps a lasting problem to one warning. A
// problem does not by itself mean an empty path: callers test the path alone.
QString QtPlatform::SettingsPath(const std::string& app) {
    const SettingsFile file = FindSettingsFile(QLatin1String(kSettingsOrganization), ToQString(app));
    if (!file.problem.isEmpty() && !settingsProblemTold_) {
        qWarning("%s", qPrintable(file.problem));
        settingsProblemTold_ = true;
    }
    return file.path;
}

// The files are in the INI format, as QSettings keeps them on Linux by default.
StoredSettings QtPlatform::ReadSettings(const std::string& app, const std::string& section) {
    const QString path = SettingsPath(app);
    if (path.isEmpty()) return {};
    QFile file(path);
    // A file that can't be opened, such as one not written yet, reads as one without entries.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return IniValues(file.readAll(), ToQString(section));
}

void QtPlatform::SaveSettings(const std::string& app, const std::string& section, const std::vector<Setting>& entries) {
    const QString path = SettingsPath(app);
    if (path.isEmpty()) return;
    // A failed save is only warned about, each time it happens; the caller isn't told.
    if (const QString problem = SaveIniFile(path, ToQString(section), entries); !problem.isEmpty())
        qWarning("%s", qPrintable(problem));
}

void QtPlatform::ClipboardClear() { QGuiApplication::clipboard()->clear(); }

void QtPlatform::ClipboardSetText(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString copy = ToQString(text);
    clipboard->setText(copy);
    // On X11 a middle-click pastes the selection: it holds the copy too (the same one, shared).
    if (clipboard->supportsSelection()) clipboard->setText(copy, QClipboard::Selection);
}

std::string QtPlatform::ClipboardGetText() { return ClipboardText(QClipboard::Clipboard); }

std::string ClipboardText(QClipboard::Mode mode) { return ToStdString(QGuiApplication::clipboard()->text(mode)); }

void QtPlatform::Beep() { QApplication::beep(); }

void QtPlatform::MessageBox(const std::string& text) {
    // Over the newest open window, without a nested event loop: the handler that asked goes on.
    QWidget* over = views_.empty() ? nullptr : views_.back().second.data();
    auto* box = new QMessageBox(QMessageBox::NoIcon, ToQString(AppTitle()), ToQString(text), QMessageBox::Ok, over);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Returns at once. The box deletes itself when closed, or goes with its parent if that is
    // destroyed first.
    box->open();
}

// If the owner has no view, ViewOf gives null and the dialog opens without an owner, as the main
// window does.
void QtPlatform::ShowModal(Window& dialog, Window& owner) { Open(dialog, ViewOf(owner)).Show(); }

void QtPlatform::WindowUnloaded(Window& window) {
    for (auto it = views_.begin(); it != views_.end(); ++it) {
        if (it->first != &window) continue;
        // The view is detached while its entry still exists; one that Qt has already destroyed
        // reads as null and is skipped. Erasing invalidates the iterator, so the loop must end
        // right after.
        if (it->second != nullptr) it->second->Detach();
        views_.erase(it);
        break;
    }
    if (&window == main_) {
        main_ = nullptr;
        // The guide is made without a parent here, so nothing else in this class would delete it.
        // If it was never opened the pointer is null, and deleting null does nothing.
        delete help_;
        QCoreApplication::quit();
    }
}

// QRect::right() is the last pixel inside: an area from 0 that is 1920 wide has right() 1919, so 1
// is added to reach the edge. For an area that starts further right this is the edge's position,
// not the width.
float QtPlatform::ScreenWidth() { return ToTwips(ScreenArea().right() + 1); }
float QtPlatform::ScreenHeight() { return ToTwips(ScreenArea().bottom() + 1); }

std::string QtPlatform::AppTitle() { return kAppTitle; }

AppVersion QtPlatform::Version() { return {kVersionMajor, kVersionMinor, kVersionRevision}; }

NumberLocale QtPlatform::Locale() {
    if (locale_) return *locale_;
    // Asked for at each call, not kept from the start.
    const QLocale system = QLocale::system();
    return {system.decimalPoint().toStdString(), system.groupSeparator().toStdString()};
}

void QtPlatform::ShowHelp(const std::string& section) {
    // One guide window serves all calls and only changes section. The pointer turns null once that
    // window is destroyed, and the next call makes a new one.
    if (help_ == nullptr)
        help_ = new HelpWindow(ToQString(Translate(help_texts::kTitle)), GuideIn(catalogue_.language()));
    help_->ShowSection(ToQString(section));
}

std::optional<std::string> QtPlatform::FindSystemInfo() { return FindSystemInformationTool(); }

// The path is passed whole, with an empty argument list, so spaces in it don't split it. The
// result tells only whether the program started, as it runs on independently.
bool QtPlatform::Launch(const std::string& programPath) { return QProcess::startDetached(ToQString(programPath), {}); }

// Without a catalogue, the text as the program wrote it.
std::string QtPlatform::Translate(const Text& text) {
    return QCoreApplication::translate(text.context, text.source).toStdString();
}

}  // namespace zc
