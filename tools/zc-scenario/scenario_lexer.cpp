/*
 * Splits a line into words and writes a text back in quoted form. SplitWords moves one position
 * along the line, and QuotedValue advances that same position past the closing quote. Quoted
 * writes the five escapes QuotedValue reads, so its result parses back to the same text; a change
 * to one needs the other.
 */
#include "scenario_lexer.h"

#include "scenario_error.h"

namespace zc::scenario {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A quoted value from the opening quote at `at`; `at` ends behind the closing quote.
std::string QuotedValue(std::string_view line, std::size_t& at) {
    std::string value;
    for (++at; at < line.size(); ++at) {
        const char c = line[at];
        if (c == '"') {
            ++at;
            // "a" b is two words, but "a"b is refused instead of being split or joined.
            if (at < line.size() && !IsBlank(line[at])) throw ScenarioError("text follows the closing quote");
            return value;
        }
        if (c != '\\') {
            value += c;
            continue;
        }
        // A backslash at the very end has nothing to escape, so the loop ends in the not-closed
        // error instead of reading past the line.
        if (++at == line.size()) break;
        switch (line[at]) {
        case '"':
            value += '"';
            break;
        case '\\':
            value += '\\';
            break;
        case 't':
            value += '\t';
            break;
        case 'n':
            value += '\n';
            break;
        case 'r':
            value += '\r';
            break;
        default:
            throw ScenarioError(std::string("unknown escape \\") + line[at] + " in a quoted value");
        }
    }
    throw ScenarioError("the quoted value is not closed");
}
}  // namespace

bool IsSkipped(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    return first == std::string_view::npos || line[first] == '#';
}

std::vector<Word> SplitWords(std::string_view line) {
    std::vector<Word> words;
    std::size_t at = 0;
    while (true) {
        while (at < line.size() && IsBlank(line[at])) ++at;
        if (at == line.size()) return words;
        if (line[at] == '"') {
            // Two quotes with nothing between them give an empty word, which the unquoted branch
            // can never produce.
            words.push_back({QuotedValue(line, at), true});
            continue;
        }
        const std::size_t start = at;
        while (at < line.size() && !IsBlank(line[at])) ++at;
        // A quote inside a bare word is an ordinary character: a"b stays one word.
        words.push_back({std::string(line.substr(start, at - start)), false});
    }
}

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
            break;
        }
    }
    return out + "\"";
}

}  // namespace zc::scenario
