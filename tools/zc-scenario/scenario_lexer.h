#pragma once
// The words of a scenario line: blank-separated, a value optionally in double quotes with
// \" \\ \t \n and \r inside.
#include <string>
#include <string_view>
#include <vector>

namespace zc::scenario {

struct Word {
    std::string text;
    // Written in quotes: "-" and "none" are then texts, not markers.
    bool quoted = false;
};

// Blank lines and lines whose first non-blank character is '#' are not run.
bool IsSkipped(std::string_view line);
// Throws ScenarioError for a quote that is not closed, an unknown escape, or text right after a
// closing quote.
std::vector<Word> SplitWords(std::string_view line);
// The text in the quoted form the lines use, so blanks, tabs, line breaks and quotes show in
// reports, and the form stays on one line.
std::string Quoted(std::string_view text);

}  // namespace zc::scenario
