// The action lines: a person's clicks and keys, code setting a property, the window commands.
#include "control_lookup.h"
#include "controls/user_input.h"
#include "controls/utf8.h"
#include "line_commands.h"
#include "property_text.h"
#include "scenario_error.h"

namespace zc::scenario {

namespace {

TextBox& TextField(Control& control) {
    if (control.kind() != ControlKind::TextBox) throw ScenarioError(NameOf(control) + " is not a text field");
    return static_cast<TextBox&>(control);
}

Control& NamedControl(LineContext& c) { return FindControl(c.session.form1(), c.values[0].text); }

void Start(LineContext& c) { c.session.Start(); }

void Click(LineContext& c) { PersonClick(NamedControl(c)); }

void DblClick(LineContext& c) {
    const Target t = FindTarget(c.session.form1(), c.values[0].text);
    if (t.control == nullptr)
        PersonDblClickWindow(*t.window);
    else
        PersonDblClick(*t.control);
}

void Focus(LineContext& c) { PersonFocus(NamedControl(c)); }

void Type(LineContext& c) {
    // The field counts characters: bytes that are no UTF-8 text would be miscounted.
    if (!utf8::IsValid(c.values[1].text)) throw ScenarioError("the typed text is not UTF-8");
    PersonTypeText(TextField(NamedControl(c)), c.values[1].text);
}

// Ctrl+V with the clipboard's text, and Ctrl+X.
void Paste(LineContext& c) { PersonPaste(TextField(NamedControl(c)), c.session.platform.clipboard); }

void Cut(LineContext& c) { PersonCut(TextField(NamedControl(c))); }

struct NamedKey {
    std::string_view name;
    bool textFieldOnly;
    void (*press)(Control&);
};

const NamedKey kKeys[] = {
    {"backspace", true, [](Control& t) { PersonBackspace(static_cast<TextBox&>(t)); }},
    {"delete", true, [](Control& t) { PersonDelete(static_cast<TextBox&>(t)); }},
    {"enter", false, [](Control& t) { PersonEnter(t.window()); }},
    {"escape", false, [](Control& t) { PersonEscape(t.window()); }},
    {"f1", false, [](Control& t) { PersonHelp(t.window()); }},
    {"home", true, [](Control& t) { PersonHome(static_cast<TextBox&>(t)); }},
    {"end", true, [](Control& t) { PersonEnd(static_cast<TextBox&>(t)); }},
};

// The key goes to the control, which takes the focus first; nothing when it cannot be reached.
void Key(LineContext& c) {
    Control& target = NamedControl(c);
    const std::string& name = c.values[1].text;
    const NamedKey* key = nullptr;
    for (const NamedKey& k : kKeys)
        if (k.name == name) key = &k;
    if (key == nullptr) throw ScenarioError("unknown key " + name);
    if (key->textFieldOnly) TextField(target);
    if (!Reachable(target)) return;
    PersonFocus(target);
    key->press(target);
}

void Set(LineContext& c) {
    Form1& form1 = c.session.form1();
    const TargetProperty tp = SplitTargetProperty(c.values[0].text);
    WriteProperty(FindTarget(form1, tp.target), tp.property, c.values[1].text, form1.num);
}

// The close box of a window that is not open cannot be pressed.
void Close(LineContext& c) {
    if (Window* w = FindWindow(c.session.form1(), c.values[0].text)) PersonClose(*w);
}

Form1& MainWindowOnly(LineContext& c) {
    if (c.values[0].text != "Form1") throw ScenarioError("only Form1 is minimised and restored");
    return c.session.form1();
}

void Minimize(LineContext& c) { MainWindowOnly(c).SetWindowState(WindowStateValue::Minimized); }

void Restore(LineContext& c) { MainWindowOnly(c).SetWindowState(WindowStateValue::Normal); }

// The clipboard is the desktop's, not the window's: setting it starts nothing.
void Clipboard(LineContext& c) { c.session.platform.clipboard = c.values[0].text; }

const Command kCommands[] = {
    {"start", false, 0, 0, Start},         {"click", false, 1, 1, Click},       {"dblclick", false, 1, 1, DblClick},
    {"focus", false, 1, 1, Focus},         {"type", false, 2, 2, Type},         {"key", false, 2, 2, Key},
    {"paste", false, 1, 1, Paste},         {"cut", false, 1, 1, Cut},           {"set", false, 2, 2, Set},
    {"close", false, 1, 1, Close},         {"minimize", false, 1, 1, Minimize}, {"restore", false, 1, 1, Restore},
    {"clipboard", false, 1, 1, Clipboard},
};

}  // namespace

std::span<const Command> ActionCommands() { return kCommands; }

}  // namespace zc::scenario
