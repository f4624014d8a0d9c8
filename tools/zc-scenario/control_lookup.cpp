/*
 * Turns the names written in scenario lines into the windows and controls of the running program,
 * and back again. A TARGET.PROPERTY word is split first; its target is then resolved to a window
 * and, within it, to a control by base name and index. A name without a window part belongs to
 * Form1. Bad syntax, an unknown name or a closed dialog throws ScenarioError, so callers get a
 * usable target or none at all. The pointers and references handed out belong to the program's
 * windows, not to the caller.
 */
#include "control_lookup.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "scenario_error.h"

namespace zc::scenario {

namespace {
constexpr std::array<std::string_view, 4> kWindows = {"Form1", "Form2", "Form3", "frmAbout"};

// Spelled out as ASCII ranges, so the result does not depend on the C locale and no byte of a
// UTF-8 character passes.
bool IsNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// "PointX(3)" into its name and index; kNoIndex when the name has none.
std::pair<std::string, int> ParseControlName(std::string_view text) {
    std::string_view name = text;
    int index = kNoIndex;
    if (const std::size_t open = text.find('('); open != std::string_view::npos) {
        // For PointX(3) the length is 9 - 6 - 2 = 1, which leaves "3". For a text ending in "("
        // the subtraction wraps round to a huge length, which substr cuts to an empty view, and
        // the empty test below rejects it.
        const std::string_view digits = text.substr(open + 1, text.size() - open - 2);
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        if (text.back() != ')' || digits.empty() || ec != std::errc() || end != digits.data() + digits.size() ||
            index < 0)
            throw ScenarioError(std::string(text) + " is not a control name");
        name = text.substr(0, open);
    }
    if (name.empty() || !std::all_of(name.begin(), name.end(), IsNameCharacter))
        throw ScenarioError(std::string(text) + " is not a control name");
    return {std::string(name), index};
}
}  // namespace

TargetProperty SplitTargetProperty(std::string_view word) {
    // The last dot separates the property, so Form2.Text1.Text gives Form2.Text1 and Text. A dot
    // at either end would leave one part empty and is refused.
    const std::size_t dot = word.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == word.size())
        throw ScenarioError(std::string(word) + " is not TARGET.PROPERTY");
    return {std::string(word.substr(0, dot)), std::string(word.substr(dot + 1))};
}

bool IsWindowName(std::string_view name) { return std::find(kWindows.begin(), kWindows.end(), name) != kWindows.end(); }

Window* FindWindow(Form1& form1, std::string_view name) {
    if (!IsWindowName(name)) throw ScenarioError(std::string(name) + " is not a window");
    if (name == "Form1") return &form1;
    return form1.OpenDialog(std::string(name));
}

Target FindTarget(Form1& form1, std::string_view name) {
    std::string_view windowName = "Form1";
    std::string_view controlName = name;
    // The first dot ends the window's name. What follows must be a plain control name, since a
    // further dot fails the character check.
    if (const std::size_t dot = name.find('.'); dot != std::string_view::npos) {
        windowName = name.substr(0, dot);
        controlName = name.substr(dot + 1);
    } else if (IsWindowName(name)) {
        windowName = name;
        controlName = {};
    }
    Window* window = FindWindow(form1, windowName);
    if (window == nullptr) throw ScenarioError(std::string(windowName) + " is not open");
    // No control part means the window itself is the target.
    if (controlName.empty()) return {window, nullptr};
    const auto [controlBase, index] = ParseControlName(controlName);
    Control* control = window->Find(controlBase, index);
    if (control == nullptr) throw ScenarioError("no control " + std::string(name));
    return {window, control};
}

Control& FindControl(Form1& form1, std::string_view name) {
    const Target target = FindTarget(form1, name);
    if (target.control == nullptr) throw ScenarioError(std::string(name) + " is a window, not a control");
    return *target.control;
}

std::string NameOf(const Control& control) {
    const std::string& window = control.window().name();
    // Form1's controls go without a prefix, matching the default in FindTarget, so the result can
    // be used as a name in a line again.
    return window == "Form1" ? control.FullName() : window + "." + control.FullName();
}

std::string NameOf(const Target& target) {
    return target.control != nullptr ? NameOf(*target.control) : target.window->name();
}

}  // namespace zc::scenario
