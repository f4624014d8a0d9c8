#pragma once
// Everything the program asks of the machine it runs on, as one interface handed to the windows.
// The desktop binding implements it on Qt; the tests and the scenario runner use MemoryPlatform.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "numeric/number_text.h"
#include "texts/text.h"

namespace zc {

class Window;

struct Setting {
    std::string key;
    std::string text;
};

// The texts a settings store holds in one section, by key: a key it does not hold is not there.
using StoredSettings = std::map<std::string, std::string>;

struct AppVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;
};

class Platform {
public:
    virtual ~Platform() = default;

    // The per-user settings store: texts by application name, section and key. A section is read
    // whole and its keys saved in one write, so that a store on disk is read once at start and
    // never holds some new and some old.
    virtual StoredSettings ReadSettings(const std::string& app, const std::string& section) = 0;
    virtual void SaveSettings(const std::string& app, const std::string& section,
                              const std::vector<Setting>& settings) = 0;

    virtual void ClipboardClear() = 0;
    virtual void ClipboardSetText(const std::string& text) = 0;
    // Empty when the clipboard holds no text.
    virtual std::string ClipboardGetText() = 0;

    virtual void Beep() = 0;
    // A message box with an OK button only, titled with the application title.
    virtual void MessageBox(const std::string& text) = 0;

    // A dialog was loaded and is to be shown modally over its owner; returns at once, the dialog
    // stays open until it unloads itself.
    virtual void ShowModal(Window& dialog, Window& owner) = 0;
    // A window has been unloaded; for the main window this ends the program.
    virtual void WindowUnloaded(Window& window) = 0;

    // The whole screen, in twips.
    virtual float ScreenWidth() = 0;
    virtual float ScreenHeight() = 0;
    // Whether the window system tells where a window stands. Where it does not (Wayland), a
    // window's position is a place the program never knew: it is not worth saving.
    virtual bool WindowPositionsKnown() = 0;

    virtual std::string AppTitle() = 0;
    virtual AppVersion Version() = 0;
    virtual NumberLocale Locale() = 0;

    // Shows the user guide at the section (an anchor of the guide), in a help window of the
    // program's own that stays open beside the windows.
    virtual void ShowHelp(const std::string& section) = 0;

    // The operating system's system-information tool: its program path, if there is one.
    virtual std::optional<std::string> FindSystemInfo() = 0;
    // Starts the program at the path directly, without a shell; false when it cannot start.
    virtual bool Launch(const std::string& programPath) = 0;

    // The text in the user's language, its placeholders still to fill (controls/translated.h).
    virtual std::string Translate(const Text& text) = 0;
};

}  // namespace zc
