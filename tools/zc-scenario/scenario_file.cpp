/*
 * Runs a scenario file line by line against one Session. RunLine splits a line into words, finds
 * the command, checks the number of values and whether setup is still allowed, then calls it.
 * RunScenarioFile gives the report each line's number before running it and ends the file at the
 * first exception.
 */
#include "scenario_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "line_commands.h"
#include "scenario_error.h"
#include "session.h"

namespace zc::scenario {

namespace {

const Command& FindCommand(const std::string& name) {
    for (auto commands : {SetupCommands(), ActionCommands(), CheckCommands()})
        for (const Command& c : commands)
            if (c.name == name) return c;
    throw ScenarioError("unknown command " + name);
}

void RunLine(Session& session, Report& report, const std::string& text) {
    const std::vector<Word> words = SplitWords(text);
    // front() needs at least one word, which holds because RunScenarioFile skips blank lines
    // first.
    const Command& command = FindCommand(words.front().text);
    const std::vector<Word> values(words.begin() + 1, words.end());
    if (values.size() < command.minValues || values.size() > command.maxValues) {
        // A command with limits 1 and 2 gives "takes 1 to 2 values, not 3".
        const std::string range = command.maxValues == command.minValues
                                      ? std::to_string(command.minValues)
                                      : std::to_string(command.minValues) + " to " + std::to_string(command.maxValues);
        throw ScenarioError(words.front().text + " takes " + range + (command.maxValues == 1 ? " value" : " values") +
                            ", not " + std::to_string(values.size()));
    }
    // Setup lines are allowed before the first start and again once Form1 is unloaded.
    if (command.setup && session.form1Loaded())
        throw ScenarioError(words.front().text + " is a setup line: it needs Form1 not loaded");
    LineContext context{session, report, values};
    command.run(context);
}

}  // namespace

void RunScenarioFile(const std::string& path, Report& report) {
    std::ifstream in(path);
    report.At(path, 0);
    // A folder opens as a file that reads as empty.
    std::error_code error;
    // The error_code overload does not throw for a missing path; it returns false and leaves that
    // case to the stream test.
    if (std::filesystem::is_directory(path, error)) {
        report.Error("cannot read the file: it is a folder");
        return;
    }
    if (!in) {
        report.Error("cannot read the file");
        return;
    }
    Session session;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        // getline removes only the line feed, so a CRLF file can leave a carriage return that
        // would join the last word.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (IsSkipped(text)) continue;
        report.At(path, number);
        try {
            RunLine(session, report, text);
        } catch (const ScenarioError& e) {
            // This handler must precede the std::exception one, which would also catch a
            // ScenarioError and blame the program.
            report.Error(e.why());
            return;
        } catch (const std::exception& e) {
            // A handler of the program let a failure out: the window's state is no longer one
            // the program can reach, so the file ends here.
            report.Error(std::string("the program failed: ") + e.what());
            return;
        } catch (...) {
            report.Error("the program failed: an unknown exception");
            return;
        }
    }
}

}  // namespace zc::scenario
