#pragma once
// The platform of the tests and the scenario runner: every service kept in memory, every call
// recorded so a test can check it.
#include <map>
#include <optional>
#include <string>

#include "controls/app_info.h"
#include "controls/platform.h"

namespace zc {

class MemoryPlatform : public Platform {
public:
    // What the system-information locator finds.
    enum class SysInfo { None, Launches, FailsToLaunch };

    StoredSettings ReadSettings(const std::string& app, const std::string& section) override;
    void SaveSettings(const std::string& app, const std::string& section, const std::vector<Setting>& entries) override;
    void ClipboardClear() override;
    void ClipboardSetText(const std::string& text) override;
    std::string ClipboardGetText() override;
    void Beep() override;
    void MessageBox(const std::string& text) override;
    void ShowModal(Window& dialog, Window& owner) override;
    void WindowUnloaded(Window& window) override;
    float ScreenWidth() override { return screenWidth; }
    float ScreenHeight() override { return screenHeight; }
    bool WindowPositionsKnown() override { return windowPositionsKnown; }
    std::string AppTitle() override { return kAppTitle; }
    AppVersion Version() override { return version; }
    NumberLocale Locale() override { return locale; }
    void ShowHelp(const std::string& section) override { helpShown = section; }
    std::optional<std::string> FindSystemInfo() override;
    bool Launch(const std::string& programPath) override;
    // The program's own English.
    std::string Translate(const Text& text) override { return text.source; }

    // The store, keyed "app/section/key".
    std::map<std::string, std::string> settings;
    int settingsReads = 0;
    int settingsWrites = 0;
    std::string clipboard;
    int beeps = 0;
    int clipboardWrites = 0;
    std::string lastMessageBox;
    std::string lastLaunched;
    // The section of the guide last shown; empty while the guide has not been asked for.
    std::string helpShown;
    float screenWidth = 15360;
    float screenHeight = 11520;
    bool windowPositionsKnown = true;
    AppVersion version{kVersionMajor, kVersionMinor, kVersionRevision};
    NumberLocale locale{};
    SysInfo sysInfo = SysInfo::None;
    std::string sysInfoPath;

    static std::string Key(const std::string& app, const std::string& section, const std::string& key);
};

}  // namespace zc
