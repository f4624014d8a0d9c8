#pragma once
// The commands a scenario line can start with, grouped as the format groups them. Each command
// checks its own values; a line that is wrong throws ScenarioError.
#include <span>
#include <string_view>
#include <vector>

#include "report.h"
#include "scenario_lexer.h"
#include "session.h"

namespace zc::scenario {

struct LineContext {
    Session& session;
    Report& report;
    // The line's words after the command word.
    const std::vector<Word>& values;
};

struct Command {
    std::string_view name;
    // Setup lines run only while Form1 is not loaded.
    bool setup;
    std::size_t minValues;
    std::size_t maxValues;
    void (*run)(LineContext&);
};

// locale, setting, screen, sysinfo.
std::span<const Command> SetupCommands();
// start, click, dblclick, focus, type, key, paste, cut, set, close, minimize, restore, clipboard.
std::span<const Command> ActionCommands();
// expect, near, print.
std::span<const Command> CheckCommands();

}  // namespace zc::scenario
