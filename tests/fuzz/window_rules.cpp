#include "window_rules.h"

#include <set>

#include "finding.h"
#include "numeric/number_failure.h"

namespace zc::fuzz {

namespace {

// Every text the message line may show: the program's own messages and the empty line.
const std::set<std::string>& ProgramMessages() {
    static const std::set<std::string> messages = [] {
        std::set<std::string> m = {"",
                                   "Unknown Error",
                                   "Unknown Error!",
                                   "Triangle Calculation Error",
                                   "Error A = 0",
                                   "Error B = 0",
                                   "Error a >= c",
                                   "Error b >= c",
                                   "Error in Side or Angle 1",
                                   "Error in Side or Angle 2",
                                   "TLI Calculation Error",
                                   "TLI display Calculation Error",
                                   "TLI display Lines Error",
                                   "Error - parallel lines",
                                   "Error - parallel lines, X plane",
                                   "Error - parallel lines, Y plane",
                                   "Error in Inch",
                                   "Error in Ldu",
                                   "Error in mm"};
        for (char point : std::string("12345"))
            for (char axis : std::string("XYZ")) m.insert(std::string("Error in Point ") + point + " " + axis);
        return m;
    }();
    return messages;
}

// A text DoubleToText could have written: it reads back as itself.
bool IsNumberText(const NumberText& num, const std::string& text) {
    try {
        return num.DoubleToText(num.TextToDouble(text)) == text;
    } catch (const NumberFailure&) {
        return false;
    }
}

// The intersection as one text: three number texts with single blanks between them.
bool IsPointText(const NumberText& num, const std::string& text) {
    const std::size_t first = text.find(' ');
    const std::size_t second = first == std::string::npos ? first : text.find(' ', first + 1);
    if (second == std::string::npos) return false;
    return IsNumberText(num, text.substr(0, first)) && IsNumberText(num, text.substr(first + 1, second - first - 1)) &&
           IsNumberText(num, text.substr(second + 1));
}

const Frame* PageOf(const Form1& form, const Control& control) {
    for (const Control* c = control.container(); c != nullptr; c = c->container())
        for (const Frame* page : {&form.Frame0, &form.Frame1, &form.Frame2, &form.Frame3})
            if (c == page) return page;
    return nullptr;
}

void CheckNoNonNumberWord(const Window& window) {
    if (HoldsNonNumberWord(window.Caption())) Finding("a window caption shows inf or nan", window.Caption());
    for (const auto& c : window.controls()) {
        if (HoldsNonNumberWord(c->Caption())) Finding("a caption shows inf or nan", c->FullName() + " " + c->Caption());
        if (HoldsNonNumberWord(c->ToolTipText())) Finding("a tooltip shows inf or nan", c->FullName() + " " + c->ToolTipText());
        if (c->kind() == ControlKind::TextBox) {
            const std::string& text = static_cast<const TextBox&>(*c).Text();
            if (HoldsNonNumberWord(text)) Finding("a field shows inf or nan", c->FullName() + " " + text);
        }
    }
}

}  // namespace

void WindowRules::Check(const Form1& form, const MemoryPlatform& platform, bool calculated) {
    for (const TextBox* symbol : {&form.DecimalSymbol, &form.DigitGroupingSymbol})
        for (unsigned char c : symbol->Text()) symbolBytes_.set(c);

    int pages = 0;
    for (const Frame* page : {&form.Frame0, &form.Frame1, &form.Frame2, &form.Frame3}) pages += page->Visible() ? 1 : 0;
    if (pages != 1) Finding("not exactly one page is visible", std::to_string(pages));
    const int planes = form.CheckX.Value() + form.CheckY.Value() + form.CheckZ.Value();
    if (planes != 2) Finding("not exactly two plane boxes are checked", std::to_string(planes));

    if (ProgramMessages().count(form.LabelMessage.Caption()) == 0)
        Finding("the message line shows a text that is not the program's", form.LabelMessage.Caption());
    if (!platform.lastMessageBox.empty() && platform.lastMessageBox != "System Information Is Unavailable At This Time")
        Finding("a message box shows a text that is not the program's", platform.lastMessageBox);
    const std::string& digits = form.RoundTo.Text();
    if (digits.size() != 1 || digits[0] < '0' || digits[0] > '5') Finding("RoundTo holds no digit count 0 to 5", digits);

    CheckNoNonNumberWord(form);
    if (const Window* dialog = form.modalDialog()) {
        if (!dialog->loaded()) Finding("the main window waits for a dialog that is not loaded", dialog->name());
        CheckNoNonNumberWord(*dialog);
    }

    // A Calculate that shows no message has rewritten every input of its page in number form.
    const bool normalised = calculated && form.LabelMessage.Caption().empty();
    for (const auto& c : form.controls()) {
        if (c->kind() != ControlKind::TextBox || PageOf(form, *c) == nullptr || c.get() == &form.Scaler) continue;
        CheckPageField(form, static_cast<const TextBox&>(*c), normalised && PageOf(form, *c)->Visible());
    }
}

void WindowRules::CheckPageField(const Form1& form, const TextBox& field, bool normalised) const {
    const std::string& text = field.Text();
    if (!field.Locked()) {
        if (normalised && !IsNumberText(form.num, text))
            Finding("an input is not in number form after a Calculate", field.FullName() + " " + text);
        CheckTyped(form, field);
    } else if (&field == &form.Text10) {
        if (text != "90") Finding("the right angle C does not show 90", text);
    } else if (&field == &form.PointX(0)) {
        if (text != "0" && !IsPointText(form.num, text)) Finding("the intersection text is not three numbers", text);
    } else if (!IsNumberText(form.num, text)) {
        Finding("a result field holds a text DoubleToText could not have written", field.FullName() + " " + text);
    }
}

// An input holds what the program wrote in number form and what the key filter let through:
// digits, signs, the exponent marker, the locale's separator and the symbols' characters.
void WindowRules::CheckTyped(const Form1& form, const TextBox& field) const {
    const std::string numberCharacters = "0123456789-+E" + form.num.locale().decimal;
    for (unsigned char c : field.Text()) {
        if (numberCharacters.find(static_cast<char>(c)) == std::string::npos && !symbolBytes_.test(c))
            Finding("an input holds a character neither a number nor the key filter could put there",
                    field.FullName() + " " + field.Text());
    }
}

}  // namespace zc::fuzz
