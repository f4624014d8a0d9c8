// Any text as the lines of a scenario file, through the runner's reading of a line: its words and
// the names in them. Only a ScenarioError may come out; every word it gives reads back the same
// when written in quotes, and its quoted form holds no line break, so it stays one line of a
// file and of a report; a line is skipped exactly when it has no words or starts with '#'; and
// a name that finds a control or window is one the runner writes back as a name of that same one.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "control_lookup.h"
#include "finding.h"
#include "scenario_error.h"
#include "scenario_lexer.h"
#include "testing/memory_platform.h"
#include "window/form1.h"

namespace {

using zc::fuzz::Finding;
using zc::scenario::ScenarioError;
using zc::scenario::Word;

// The window the names are looked up in: loaded once with its three dialogs' first one open, so
// that names of Form1 and of an open dialog both resolve. Looking a name up changes nothing.
zc::Form1& Window() {
    static zc::MemoryPlatform platform;
    static zc::Form1 form(platform);
    static const bool loaded = [] {
        form.Load();
        form.ShowForm2();
        return true;
    }();
    (void)loaded;
    return form;
}

void CheckWords(std::string_view line, const std::vector<Word>& words) {
    std::string again;
    for (const Word& w : words) {
        if (!w.quoted && (w.text.empty() || w.text.find_first_of(" \t") != std::string::npos))
            Finding("a bare word is empty or holds a blank", line);
        if (!w.quoted && w.text.front() == '"') Finding("a bare word starts with a quote", line);
        const std::string quoted = zc::scenario::Quoted(w.text);
        if (quoted.find_first_of("\n\r") != std::string::npos)
            Finding("a word written in quotes holds a line break", line);
        again += (again.empty() ? "" : " ") + quoted;
    }
    std::vector<Word> reread;
    try {
        reread = zc::scenario::SplitWords(again);
    } catch (const ScenarioError&) {
        Finding("the words written in quotes do not read back", line);
    }
    if (reread.size() != words.size()) Finding("the words written in quotes read back as another count", line);
    for (std::size_t k = 0; k < words.size(); ++k)
        if (!reread[k].quoted || reread[k].text != words[k].text)
            Finding("a word written in quotes reads back otherwise", line);

    const bool comment = !words.empty() && !words[0].quoted && words[0].text.front() == '#';
    if (zc::scenario::IsSkipped(line) != (words.empty() || comment))
        Finding("a line is skipped other than when it is blank or a comment", line);
}

// A name that finds something is found again by the name the runner writes for it.
void CheckName(std::string_view line, std::string_view name) {
    zc::Form1& form = Window();
    zc::scenario::Target target;
    try {
        target = zc::scenario::FindTarget(form, name);
    } catch (const ScenarioError&) {
        return;
    }
    const zc::scenario::Target again = zc::scenario::FindTarget(form, zc::scenario::NameOf(target));
    if (again.window != target.window || again.control != target.control)
        Finding("a name the runner writes finds another control", line);
}

void ReadLine(std::string_view line) {
    std::vector<Word> words;
    try {
        words = zc::scenario::SplitWords(line);
    } catch (const ScenarioError&) {
        return;
    }
    CheckWords(line, words);
    for (const Word& w : words) {
        CheckName(line, w.text);
        try {
            const zc::scenario::TargetProperty tp = zc::scenario::SplitTargetProperty(w.text);
            if (tp.target + "." + tp.property != w.text || tp.target.empty() ||
                tp.property.find('.') != std::string::npos)
                Finding("TARGET.PROPERTY splits into other parts than the word's", line);
            CheckName(line, tp.target);
        } catch (const ScenarioError&) {}
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        for (std::size_t at = 0; at <= text.size();) {
            const std::size_t end = std::min(text.find('\n', at), text.size());
            ReadLine(text.substr(at, end - at));
            at = end + 1;
        }
    } catch (const std::exception& e) {
        Finding("a failure other than a line's fault escapes", e.what());
    }
    return 0;
}
