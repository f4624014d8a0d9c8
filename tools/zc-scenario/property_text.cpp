/*
 * Maps a property name to a pair of functions, one giving a control's or window's property as text
 * and one setting it from text. ReadProperty and WriteProperty look the name up with Find, call
 * the entry's function on the target, and turn an empty optional or a false into a ScenarioError
 * through Lacks. Factories such as Place and Flag build entries that differ only in the member
 * functions they call; the others are written out in the table. An entry parses the written value
 * only after it knows the target has the property, so a missing property is reported ahead of a
 * bad value.
 */
#include "property_text.h"

#include <functional>
#include <optional>
#include <vector>

#include "numeric/number_failure.h"
#include "scenario_error.h"

namespace zc::scenario {

namespace {

// The target as a control of kind T, or nullptr.
template <class T>
T* As(const Target& t, ControlKind kind) {
    // static_cast checks nothing itself, so the kind test is what makes the downcast valid. A null
    // control stands for the window itself and gives nullptr.
    return t.control != nullptr && t.control->kind() == kind ? static_cast<T*>(t.control) : nullptr;
}
// These wrappers pair each type with its kind. The pairs must match, or As would cast to the wrong
// class.
TextBox* AsText(const Target& t) { return As<TextBox>(t, ControlKind::TextBox); }
OptionButton* AsOption(const Target& t) { return As<OptionButton>(t, ControlKind::OptionButton); }
CheckBox* AsCheck(const Target& t) { return As<CheckBox>(t, ControlKind::CheckBox); }
ScrollBar* AsBar(const Target& t) { return As<ScrollBar>(t, ControlKind::ScrollBar); }
Line* AsLine(const Target& t) { return As<Line>(t, ControlKind::Line); }
// A window alone, not one of its controls.
Window* AsWindow(const Target& t) { return t.control == nullptr ? t.window : nullptr; }
// Labels, frames, buttons, options and check boxes carry a caption; so does a window.
bool HasCaption(const Target& t) {
    // Tested first because the switch below dereferences the control.
    if (t.control == nullptr) return true;
    switch (t.control->kind()) {
    case ControlKind::Label:
    case ControlKind::Frame:
    case ControlKind::CommandButton:
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
        return true;
    // Text boxes, scroll bars and line shapes end here, and so does a new kind until it is listed
    // above.
    default:
        return false;
    }
}

// The same spelling WrittenValue::Bool accepts, so a flag read as text can be written back
// unchanged.
std::string BoolText(bool v) { return v ? "True" : "False"; }

// A value as a line writes it, read as the property takes it.
struct WrittenValue {
    // References and a view, not copies: the object is valid only while the arguments of
    // WriteProperty are, which builds it for a single call.
    const NumberText& num;
    std::string_view property;
    const std::string& text;

    // Gives messages such as "Enabled takes True or False, not maybe". Being noreturn, it lets
    // Choice, Single and Integer end in a call to it without a return value.
    [[noreturn]] void Refuse(std::string_view takes) const {
        throw ScenarioError(std::string(property) + " takes " + std::string(takes) + ", not " + text);
    }
    bool Bool() const {
        // The match is exact: "true", "1" and an empty text are refused.
        if (text != "True" && text != "False") Refuse("True or False");
        return text == "True";
    }
    // One of the texts "0", "1", ... up to last.
    int Choice(int last) const {
        // Compares spellings instead of parsing, so "01" and "+1" are refused. With last = 2, "2"
        // matches on the third pass, while "3" matches nothing and is refused as not in "0 to 2".
        for (int k = 0; k <= last; ++k)
            if (text == std::to_string(k)) return k;
        Refuse("0 to " + std::to_string(last));
    }
    float Single() const {
        // A NumberFailure becomes a ScenarioError here so that a badly written number counts as a
        // fault of the line. If it escaped, RunScenarioFile would report that the program failed.
        try {
            return num.TextToSingle(text);
        } catch (const NumberFailure&) {
            Refuse("a number");
        }
    }
    std::int16_t Integer() const {
        try {
            return num.TextToInteger(text);
        } catch (const NumberFailure&) {
            Refuse("a 16-bit integer");
        }
    }
};

// One property: its reading and its writing, each false/nullopt for a target without it.
struct PropertyAccess {
    // Find compares this exactly, case included, and takes the first match, so a name must appear
    // once in the table.
    std::string_view name;
    // nullopt means the target has no such property; an empty string is a real value and must not
    // stand in for it.
    std::function<std::optional<std::string>(const Target&, const NumberText&)> read;
    // false means the target lacks the property and nothing was set. A value that cannot be taken
    // throws from WrittenValue instead.
    std::function<bool(const Target&, const WrittenValue&)> write;
};

// A single-precision place of a control or a window; a line shape has its ends instead.
PropertyAccess Place(std::string_view name, float (Control::*getC)() const, void (Control::*setC)(float),
                     float (Window::*getW)() const, void (Window::*setW)(float)) {
    // The lambdas copy the member function pointers, because they run long after this factory has
    // returned.
    return {name,
            [=](const Target& t, const NumberText& num) -> std::optional<std::string> {
                // A line shape is a Control too, so without this test it would answer with the
                // control's own getter.
                if (AsLine(t) != nullptr) return std::nullopt;
                if (t.control != nullptr) return num.SingleToText((t.control->*getC)());
                // Reached only with a null control, so t.window must point to a window.
                return num.SingleToText((t.window->*getW)());
            },
            [=](const Target& t, const WrittenValue& v) {
                // Returning before Single() is called means a line shape is reported as lacking
                // the property even when the number is bad as well.
                if (AsLine(t) != nullptr) return false;
                if (t.control != nullptr)
                    (t.control->*setC)(v.Single());
                else
                    (t.window->*setW)(v.Single());
                return true;
            }};
}

// A line shape's end coordinate.
PropertyAccess End(std::string_view name, float (Line::*get)() const, void (Line::*set)(float)) {
    return {name,
            [=](const Target& t, const NumberText& num) -> std::optional<std::string> {
                if (Line* l = AsLine(t)) return num.SingleToText((l->*get)());
                return std::nullopt;
            },
            [=](const Target& t, const WrittenValue& v) {
                Line* l = AsLine(t);
                if (l != nullptr) (l->*set)(v.Single());
                return l != nullptr;
            }};
}

// A flag every control has.
PropertyAccess Flag(std::string_view name, bool (Control::*get)() const, void (Control::*set)(bool)) {
    return {name,
            [=](const Target& t, const NumberText&) -> std::optional<std::string> {
                // A window target has no flags here, so Enabled and Visible work on controls
                // alone.
                if (t.control == nullptr) return std::nullopt;
                return BoolText((t.control->*get)());
            },
            [=](const Target& t, const WrittenValue& v) {
                // Bool() throws before the setter is entered, so a refused value leaves the
                // control as it was.
                if (t.control != nullptr) (t.control->*set)(v.Bool());
                return t.control != nullptr;
            }};
}

// A text every control has.
PropertyAccess ControlText(std::string_view name, const std::string& (Control::*get)() const,
                           void (Control::*set)(std::string)) {
    return {name,
            [=](const Target& t, const NumberText&) -> std::optional<std::string> {
                if (t.control == nullptr) return std::nullopt;
                return (t.control->*get)();
            },
            [=](const Target& t, const WrittenValue& v) {
                // The text goes in as it stands, with no value refused here, not even an empty
                // one.
                if (t.control != nullptr) (t.control->*set)(v.text);
                return t.control != nullptr;
            }};
}

// A whole number of a text field, shown as a 16-bit integer.
PropertyAccess FieldNumber(std::string_view name, int (TextBox::*get)() const, void (TextBox::*set)(int)) {
    return {name,
            [=](const Target& t, const NumberText&) -> std::optional<std::string> {
                // The cast keeps values from -32768 to 32767 as they are.
                if (TextBox* f = AsText(t)) return IntegerToText(static_cast<std::int16_t>((f->*get)()));
                return std::nullopt;
            },
            [=](const Target& t, const WrittenValue& v) {
                TextBox* f = AsText(t);
                // Integer() holds a write to 16 bits; a number that fits is passed on unchanged,
                // and any tighter limit is up to the setter.
                if (f != nullptr) (f->*set)(v.Integer());
                return f != nullptr;
            }};
}

// A scroll bar's range end; the other end and the steps stay.
PropertyAccess RangeEnd(std::string_view name, bool isMax) {
    return {name,
            [=](const Target& t, const NumberText&) -> std::optional<std::string> {
                if (ScrollBar* b = AsBar(t)) return IntegerToText(isMax ? b->Max() : b->Min());
                return std::nullopt;
            },
            [=](const Target& t, const WrittenValue& v) {
                ScrollBar* b = AsBar(t);
                if (b == nullptr) return false;
                // Parsed before the bar is touched, so a refused number changes nothing.
                const std::int16_t end = v.Integer();
                // SetRange takes both ends and both steps together, so the three that stay are
                // read back and passed again. With Min 0 and Max 100, writing "50" to Max sets the
                // range 0 to 50, and writing "10" to Min sets 10 to 100.
                b->SetRange(isMax ? b->Min() : end, isMax ? end : b->Max(), b->SmallChange(), b->LargeChange());
                return true;
            }};
}

const std::vector<PropertyAccess>& Properties() {
    // Built on the first call and kept until the program ends, so the references Find returns stay
    // valid.
    static const std::vector<PropertyAccess> table = {
        {"Text",
         [](const Target& t, const NumberText&) -> std::optional<std::string> {
             if (TextBox* f = AsText(t)) return f->Text();
             return std::nullopt;
         },
         [](const Target& t, const WrittenValue& v) {
             TextBox* f = AsText(t);
             if (f != nullptr) f->SetText(v.text);
             return f != nullptr;
         }},
        {"Caption",
         [](const Target& t, const NumberText&) -> std::optional<std::string> {
             // After this test a null control can only mean the window, which the next line relies
             // on.
             if (!HasCaption(t)) return std::nullopt;
             return t.control != nullptr ? t.control->Caption() : t.window->Caption();
         },
         [](const Target& t, const WrittenValue& v) {
             if (!HasCaption(t)) return false;
             if (t.control != nullptr)
                 t.control->SetCaption(v.text);
             else
                 t.window->SetCaption(v.text);
             return true;
         }},
        {"Value",
         [](const Target& t, const NumberText&) -> std::optional<std::string> {
             // The form depends on the kind: True or False for an option button, a number for a
             // check box or scroll bar. A control has one kind, so at most one of these tests
             // succeeds.
             if (OptionButton* o = AsOption(t)) return BoolText(o->Value());
             if (CheckBox* c = AsCheck(t)) return IntegerToText(static_cast<std::int16_t>(c->Value()));
             if (ScrollBar* b = AsBar(t)) return IntegerToText(b->Value());
             return std::nullopt;
         },
         [](const Target& t, const WrittenValue& v) {
             if (OptionButton* o = AsOption(t)) {
                 o->SetValue(v.Bool());
             } else if (CheckBox* c = AsCheck(t)) {
                 // Only "0" and "1" pass; "True" or "2" is refused with "Value takes 0 to 1".
                 c->SetValue(v.Choice(1));
             } else if (ScrollBar* b = AsBar(t)) {
                 b->SetValue(v.Integer());
             } else {
                 return false;
             }
             return true;
         }},
        Flag("Enabled", &Control::Enabled, &Control::SetEnabled),
        Flag("Visible", &Control::Visible, &Control::SetVisible),
        {"Locked",
         [](const Target& t, const NumberText&) -> std::optional<std::string> {
             if (TextBox* f = AsText(t)) return BoolText(f->Locked());
             return std::nullopt;
         },
         [](const Target& t, const WrittenValue& v) {
             TextBox* f = AsText(t);
             if (f != nullptr) f->SetLocked(v.Bool());
             return f != nullptr;
         }},
        FieldNumber("MaxLength", &TextBox::MaxLength, &TextBox::SetMaxLength),
        FieldNumber("SelStart", &TextBox::SelStart, &TextBox::SetSelStart),
        FieldNumber("SelLength", &TextBox::SelLength, &TextBox::SetSelLength),
        Place("Left", &Control::Left, &Control::SetLeft, &Window::Left, &Window::SetLeft),
        Place("Top", &Control::Top, &Control::SetTop, &Window::Top, &Window::SetTop),
        Place("Width", &Control::Width, &Control::SetWidth, &Window::Width, &Window::SetWidth),
        Place("Height", &Control::Height, &Control::SetHeight, &Window::Height, &Window::SetHeight),
        End("X1", &Line::X1, &Line::SetX1),
        End("Y1", &Line::Y1, &Line::SetY1),
        End("X2", &Line::X2, &Line::SetX2),
        End("Y2", &Line::Y2, &Line::SetY2),
        RangeEnd("Min", false),
        RangeEnd("Max", true),
        ControlText("ToolTipText", &Control::ToolTipText, &Control::SetToolTipText),
        ControlText("AccessibleName", &Control::accessibleName, &Control::SetAccessibleName),
        ControlText("AccessibleDescription", &Control::accessibleDescription, &Control::SetAccessibleDescription),
        {"WindowState",
         [](const Target& t, const NumberText&) -> std::optional<std::string> {
             // Shown as the enum's number, the same form the write takes. A control gives nullopt
             // even though its window has a state.
             if (Window* w = AsWindow(t)) return std::to_string(static_cast<int>(w->WindowState()));
             return std::nullopt;
         },
         [](const Target& t, const WrittenValue& v) {
             Window* w = AsWindow(t);
             // Choice(2) bounds the cast: only 0, 1 and 2 can become a WindowStateValue.
             if (w != nullptr) w->SetWindowState(static_cast<WindowStateValue>(v.Choice(2)));
             return w != nullptr;
         }},
    };
    return table;
}

// Fails only for a name that is in no entry. A known name on the wrong kind of target passes here
// and is reported by Lacks.
const PropertyAccess& Find(std::string_view property) {
    for (const PropertyAccess& p : Properties())
        if (p.name == property) return p;
    throw ScenarioError("unknown property " + std::string(property));
}

[[noreturn]] void Lacks(const Target& target, std::string_view property) {
    throw ScenarioError(NameOf(target) + " has no property " + std::string(property));
}

}  // namespace

std::string ReadProperty(const Target& target, std::string_view property, const NumberText& num) {
    std::optional<std::string> text = Find(property).read(target, num);
    if (!text) Lacks(target, property);
    return *text;
}

void WriteProperty(const Target& target, std::string_view property, const std::string& value, const NumberText& num) {
    // The temporary WrittenValue lives until the write has returned, which is as long as its
    // references are used.
    if (!Find(property).write(target, WrittenValue{num, property, value})) Lacks(target, property);
}

}  // namespace zc::scenario
