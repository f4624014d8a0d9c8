// The setup lines: what the platform offers the next start.
#include "line_commands.h"
#include "numeric/number_failure.h"
#include "scenario_error.h"

namespace zc::scenario {

namespace {

// The section each setting line stores its value under.
const char* const kSection = "Settings";

void Locale(LineContext& c) {
    if (c.values[0].text.empty()) throw ScenarioError("the decimal separator is empty");
    c.session.platform.locale.decimal = c.values[0].text;
    // Without a second value the grouping returns to the NumberLocale default, so nothing is
    // carried over from an earlier locale line.
    c.session.platform.locale.grouping = c.values.size() > 1 ? c.values[1].text : NumberLocale{}.grouping;
}

void Setting(LineContext& c) {
    MemoryPlatform& p = c.session.platform;
    // Plain assignment, so a later line for the same name replaces the earlier value.
    p.settings[MemoryPlatform::Key(p.AppTitle(), kSection, c.values[0].text)] = c.values[1].text;
}

float ScreenSize(const Word& w) {
    try {
        // This NumberText is built without the session's locale, so a locale line is not passed on
        // to it.
        return NumberText().TextToSingle(w.text);
    } catch (const NumberFailure&) {
        throw ScenarioError("the screen size " + w.text + " is not a number");
    }
}

void Screen(LineContext& c) {
    c.session.platform.screenWidth = ScreenSize(c.values[0]);
    c.session.platform.screenHeight = ScreenSize(c.values[1]);
}

// sysinfo none / sysinfo PATH / sysinfo broken PATH
void SysInfo(LineContext& c) {
    MemoryPlatform& p = c.session.platform;
    const Word& first = c.values[0];
    // Quotes turn a marker into a path: "broken" in quotes is taken as the path to launch.
    const bool broken = !first.quoted && first.text == "broken";
    if (!first.quoted && first.text == "none") {
        if (c.values.size() != 1) throw ScenarioError("sysinfo none takes nothing more");
        p.sysInfo = MemoryPlatform::SysInfo::None;
        p.sysInfoPath.clear();
    } else if (broken && c.values.size() == 2) {
        p.sysInfo = MemoryPlatform::SysInfo::FailsToLaunch;
        p.sysInfoPath = c.values[1].text;
    } else if (!broken && c.values.size() == 1) {
        p.sysInfo = MemoryPlatform::SysInfo::Launches;
        p.sysInfoPath = first.text;
    } else {
        // Reached by broken without a path, or by a plain path followed by a second value.
        throw ScenarioError("sysinfo takes none, PATH, or broken PATH");
    }
}

// Each row holds the name, the setup flag, the fewest and most values, and the handler. RunLine
// checks the count first, so handlers index values up to the minimum without a test.
const Command kCommands[] = {
    {"locale", true, 1, 2, Locale},
    {"setting", true, 2, 2, Setting},
    {"screen", true, 2, 2, Screen},
    {"sysinfo", true, 1, 2, SysInfo},
};

}  // namespace

std::span<const Command> SetupCommands() { return kCommands; }

}  // namespace zc::scenario
