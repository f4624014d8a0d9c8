#pragma once
// The platform on Qt: the per-user settings in an INI file, the clipboard, beep, message box, screen,
// locale and program launch, and the views of the windows that are open.
#include <QClipboard>
#include <QPointer>
#include <optional>
#include <utility>
#include <vector>

#include "controls/platform.h"
#include "platform/qt/catalogue.h"
#include "platform/qt/help_window.h"
#include "platform/qt/window_view.h"

namespace zc {

class QtPlatform : public Platform {
public:
    // locale: the number locale to report instead of the system's. Tests pin it, so that what
    // they check holds on a machine of any locale.
    // catalogue: a translation catalogue file to use instead of the desktop language's; tests
    // name the pseudo-language's.
    explicit QtPlatform(std::optional<NumberLocale> locale = std::nullopt, const QString& catalogue = {});

    // Whether the window system tells and takes the place of a top-level window. Wayland does
    // neither: there the windows are not placed. Tests set it.
    void SetWindowPositionsKnown(bool known) { positionsKnown_ = known; }

    // Shows the loaded main window; when it unloads, the application quits.
    void ShowMain(Window& window);
    // The view showing the window while it is loaded, else nullptr.
    WindowView* ViewOf(const Window& window) const;
    // The guide's window while it is open, else nullptr.
    HelpWindow* helpWindow() const { return help_; }

    StoredSettings ReadSettings(const std::string& app, const std::string& section) override;
    void SaveSettings(const std::string& app, const std::string& section, const std::vector<Setting>& entries) override;
    void ClipboardClear() override;
    void ClipboardSetText(const std::string& text) override;
    std::string ClipboardGetText() override;
    void Beep() override;
    void MessageBox(const std::string& text) override;
    void ShowModal(Window& dialog, Window& owner) override;
    void WindowUnloaded(Window& window) override;
    float ScreenWidth() override;
    float ScreenHeight() override;
    bool WindowPositionsKnown() override { return positionsKnown_; }
    std::string AppTitle() override;
    AppVersion Version() override;
    NumberLocale Locale() override;
    void ShowHelp(const std::string& section) override;
    std::optional<std::string> FindSystemInfo() override;
    bool Launch(const std::string& programPath) override;

    std::string Translate(const Text& text) override;

private:
    WindowView& Open(Window& window, WindowView* owner);
    // The application's settings file, or empty when there is none to use (said once on stderr).
    QString SettingsPath(const std::string& app);

    // The open windows, oldest first.
    std::vector<std::pair<const Window*, QPointer<WindowView>>> views_;
    const Window* main_ = nullptr;
    QPointer<HelpWindow> help_;
    bool positionsKnown_;
    const std::optional<NumberLocale> locale_;
    bool settingsProblemTold_ = false;
    Catalogue catalogue_;
};

// The text of the clipboard or the X11 selection in the model's UTF-8.
std::string ClipboardText(QClipboard::Mode mode);

}  // namespace zc
