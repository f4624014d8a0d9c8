// The check lines: expect, near and print, over control properties and over what the platform
// recorded (beeps, clipboard, message box, launches, settings, open windows, focus).
#include <charconv>
#include <cmath>
#include <optional>

#include "control_lookup.h"
#include "line_commands.h"
#include "numeric/number_failure.h"
#include "property_text.h"
#include "scenario_error.h"

namespace zc::scenario {

namespace {

// The section under which the settings lookup builds its keys, between the program's title and the
// key itself.
const char* const kSection = "Settings";
// The bare word that stands for an absent setting.
const char* const kAbsent = "-";

// Quoting takes away a word's special meaning: a bare - expects an absent setting, while "-" in
// quotes expects that very text.
bool IsBare(const Word& w, std::string_view text) { return !w.quoted && w.text == text; }

std::string PropertyText(LineContext& c, const std::string& word) {
    Form1& form1 = c.session.form1();
    const TargetProperty tp = SplitTargetProperty(word);
    return ReadProperty(FindTarget(form1, tp.target), tp.property, form1.num);
}

// The window that takes the person's input: an open dialog, else Form1.
Window& ActiveWindow(Form1& form1) { return form1.modalDialog() != nullptr ? *form1.modalDialog() : form1; }

// A control in a dialog comes back with its window's name in front, as in Form2.Text1. No focus
// gives an empty text.
std::string FocusName(LineContext& c) {
    const Control* focus = ActiveWindow(c.session.form1()).focus();
    return focus != nullptr ? NameOf(*focus) : std::string();
}

// An absent key gives nullopt and a key stored empty gives an empty string. Callers rely on the
// difference.
std::optional<std::string> Setting(LineContext& c, const std::string& key) {
    MemoryPlatform& p = c.session.platform;
    const auto it = p.settings.find(MemoryPlatform::Key(p.AppTitle(), kSection, key));
    if (it == p.settings.end()) return std::nullopt;
    return it->second;
}

// The absent mark stays unquoted, so a report tells it apart from a stored "-".
std::string Shown(const std::optional<std::string>& text) { return text ? Quoted(*text) : kAbsent; }

// The name is checked before anything else, so a misspelt window is an error even before the start
// and does not pass as closed.
bool IsOpen(LineContext& c, const std::string& name) {
    if (!IsWindowName(name)) throw ScenarioError(name + " is not a window");
    // A window of a file that has not started is closed; asking does not start it.
    if (!c.session.everStarted()) return false;
    Form1& form1 = c.session.form1();
    const Window* w = FindWindow(form1, name);
    // FindWindow returns Form1 whether or not it is loaded, so loaded() decides for it. A dialog
    // that is not open comes back as nullptr.
    return w != nullptr && w->loaded();
}

int Count(const Word& w) {
    int n = 0;
    const auto [end, ec] = std::from_chars(w.text.data(), w.text.data() + w.text.size(), n);
    // The whole word must be a number: "3x", "+3", an empty word and a value too large for int all
    // fail. from_chars does accept a minus sign, hence the test for n below 0.
    if (ec != std::errc() || end != w.text.data() + w.text.size() || n < 0)
        throw ScenarioError(w.text + " is not a count");
    return n;
}

double DotNumber(const Word& w) {
    try {
        // A NumberText of its own, not Form1's, so numbers in a scenario are written with a point
        // whatever symbols the form uses.
        return NumberText().TextToDouble(w.text);
    } catch (const NumberFailure&) {
        throw ScenarioError(w.text + " is not a number written with \".\"");
    }
}

// The command table only bounds the number of words. The exact number depends on the subject, so
// it is checked once that is known.
void NeedValues(const LineContext& c, std::size_t n, const char* form) {
    if (c.values.size() != n) throw ScenarioError(std::string("the line reads ") + form);
}

// What the platform recorded, by the name the lines give it.
std::optional<std::string> Recorded(LineContext& c, std::string_view subject) {
    MemoryPlatform& p = c.session.platform;
    if (subject == "clipboard") return p.ClipboardGetText();
    if (subject == "messagebox") return p.lastMessageBox;
    if (subject == "launched") return p.lastLaunched;
    if (subject == "help") return p.helpShown;
    // Not an error: the caller goes on to read the word as TARGET.PROPERTY.
    return std::nullopt;
}

// Special subjects are tried first and a property last. A quoted subject skips them all and is
// read as a property.
void Expect(LineContext& c) {
    const Word& subject = c.values[0];
    Report& r = c.report;
    if (IsBare(subject, "setting")) {
        NeedValues(c, 3, "expect setting KEY VALUE");
        const Word& v = c.values[2];
        const std::optional<std::string> expected =
            IsBare(v, kAbsent) ? std::nullopt : std::optional<std::string>(v.text);
        const std::optional<std::string> got = Setting(c, c.values[1].text);
        r.Check(got == expected, "setting " + c.values[1].text, Shown(expected), Shown(got));
        return;
    }
    NeedValues(c, 2, "expect SUBJECT VALUE");
    const Word& v = c.values[1];
    if (IsBare(subject, "beeps")) {
        // The value is parsed before the beeps are taken, so a malformed line throws without
        // touching the count.
        const int expected = Count(v);
        const int got = c.session.TakeBeeps();
        r.Check(got == expected, "beeps", Quoted(std::to_string(expected)), Quoted(std::to_string(got)));
    } else if (IsBare(subject, "open") || IsBare(subject, "closed")) {
        const bool open = IsOpen(c, v.text);
        r.Check(open == (subject.text == "open"), v.text, Quoted(subject.text), Quoted(open ? "open" : "closed"));
    } else if (IsBare(subject, "focus")) {
        // The expected name goes through the lookup and back, so Form1.PointX(3) and PointX(3)
        // compare equal. An empty value expects that nothing has the focus.
        const std::string expected = v.text.empty() ? std::string() : NameOf(FindControl(c.session.form1(), v.text));
        const std::string got = FocusName(c);
        r.Check(got == expected, "focus", Quoted(expected), Quoted(got));
    } else if (const std::optional<std::string> recorded = subject.quoted ? std::nullopt : Recorded(c, subject.text)) {
        r.Check(*recorded == v.text, subject.text, Quoted(v.text), Quoted(*recorded));
    } else {
        const std::string got = PropertyText(c, subject.text);
        r.Check(got == v.text, subject.text, Quoted(v.text), Quoted(got));
    }
}

// near T.P NUMBER TOL: the property read as the program reads its own number text.
void Near(LineContext& c) {
    // A bad number or tolerance in the line is an error in the scenario, while a property that
    // holds no number is only a failed check.
    const double number = DotNumber(c.values[1]);
    const double tolerance = DotNumber(c.values[2]);
    if (tolerance < 0) throw ScenarioError("the tolerance is negative");
    const std::string text = PropertyText(c, c.values[0].text);
    bool holds = false;
    std::string got = Quoted(text);
    try {
        // The bound is inclusive: 2.5 is near 2 with tolerance 0.5. Form1's own symbols apply
        // here, so with a decimal comma the text "2,5" reads as 2.5.
        holds = std::fabs(c.session.form1().num.TextToDouble(text) - number) <= tolerance;
    } catch (const NumberFailure&) {
        got += " (not a number)";
    }
    c.report.Check(holds, c.values[0].text, c.values[1].text + " within " + c.values[2].text, got);
}

void Print(LineContext& c) {
    const Word& subject = c.values[0];
    if (IsBare(subject, "setting")) {
        NeedValues(c, 2, "print setting KEY");
        const std::optional<std::string> text = Setting(c, c.values[1].text);
        c.report.Print("setting " + c.values[1].text, text ? *text : kAbsent);
        return;
    }
    NeedValues(c, 1, "print SUBJECT");
    if (IsBare(subject, "beeps")) {
        c.report.Print("beeps", std::to_string(c.session.BeepsCounted()));
    } else if (IsBare(subject, "focus")) {
        c.report.Print("focus", FocusName(c));
    } else if (const std::optional<std::string> recorded = subject.quoted ? std::nullopt : Recorded(c, subject.text)) {
        c.report.Print(subject.text, *recorded);
    } else {
        c.report.Print(subject.text, PropertyText(c, subject.text));
    }
}

// Near indexes its three values without a check of its own, so it depends on the limits in its
// row. expect and print allow one word more for their setting form.
const Command kCommands[] = {
    {"expect", false, 2, 3, Expect},
    {"near", false, 3, 3, Near},
    {"print", false, 1, 2, Print},
};

}  // namespace

std::span<const Command> CheckCommands() { return kCommands; }

}  // namespace zc::scenario
