/*
 * Checks that a Form1 keeps its rules after each step of a fuzz input, and reports a broken one
 * through Finding. WindowRules registers as the form's observer; PropertyChanged marks the control
 * that changed, and Check tests the window-wide rules each time but rereads only marked controls,
 * plus the page a Calculate has just rewritten. Verdicts on texts are cached, so a text seen again
 * costs one lookup. BeginRun belongs before each new input on a reused form, since it forgets what
 * the earlier input's symbols allowed.
 */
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
        // Adds 5 x 3 = 15 messages, "Error in Point 1 X" to "Error in Point 5 Z". The std::string
        // matters: a loop over the bare literal would also visit its terminating null character.
        for (char point : std::string("12345"))
            for (char axis : std::string("XYZ")) m.insert(std::string("Error in Point ") + point + " " + axis);
        return m;
    }();
    return messages;
}

// Climbs from the control's container outward, so a control nested in further containers still
// finds its page. Null means it lies on no page; the climb starts above the control, so a page is
// not counted as lying on itself.
const Frame* PageOf(const Form1& form, const Control& control) {
    for (const Control* c = control.container(); c != nullptr; c = c->container())
        for (const Frame* page : {&form.Frame0, &form.Frame1, &form.Frame2, &form.Frame3})
            if (c == page) return page;
    return nullptr;
}

// The texts kept in the caches at most: beyond, they are forgotten, so a long fuzzing run keeps
// its memory.
constexpr std::size_t kMostRemembered = 1 << 16;

// Whether the rule holds for the text, asking holds only when the text has not kept it before.
template <class Holds>
bool Remembered(std::unordered_set<std::string>& kept, const std::string& text, Holds holds) {
    // Only a yes is kept, so it must stay true for as long as the cache lives. For number texts
    // that means the form's locale must not change during the life of this object.
    if (kept.count(text) != 0) return true;
    if (!holds()) return false;
    // Cleared before the insert, so a cache never holds more than 65536 texts. Forgetting costs
    // only a new check.
    if (kept.size() >= kMostRemembered) kept.clear();
    kept.insert(text);
    return true;
}

}  // namespace

// Gives -1 for anything that is not a whole number from 0 to 5. One plain digit takes the short
// way; other texts go through the locale's reading: one that reads as 3 gives 3, while 2.5 fails
// because the cast makes it 2. The range is tested before the cast, so the cast never meets a
// value an int cannot hold.
int DigitCount(const NumberText& num, const std::string& text) {
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '5') return text[0] - '0';
    try {
        const double digits = num.TextToDouble(text);
        return digits >= 0 && digits <= 5 && digits == static_cast<int>(digits) ? static_cast<int>(digits) : -1;
    } catch (const NumberFailure&) {
        return -1;
    }
}

// index_, pageOf_ and changed_ all follow the order of form.controls(), and Check uses one index
// for them. Pages are looked up just once, so the controls and their containers must stay as they
// are from here on.
WindowRules::WindowRules(Form1& form) : form_(form) {
    for (const auto& c : form.controls()) {
        index_[c.get()] = pageOf_.size();
        pageOf_.push_back(PageOf(form, *c));
    }
    // Every mark starts set, so the first Check reads every control.
    changed_.assign(pageOf_.size(), true);
    form.SetObserver(this);
}

// Without this the form would go on calling a destroyed observer. The form must therefore outlive
// this object.
WindowRules::~WindowRules() { form_.SetObserver(nullptr); }

// typedTexts_ depends on symbolBytes_, so the two are emptied together. The other two caches stay,
// as their answers do not depend on the input.
void WindowRules::BeginRun() {
    symbolBytes_.reset();
    typedTexts_.clear();
    allChanged_ = true;
}

// A control outside the main window's list has no mark and is ignored.
void WindowRules::PropertyChanged(Control& control, Property) {
    const auto found = index_.find(&control);
    if (found != index_.end()) changed_[found->second] = true;
}

// A text DoubleToText could have written: it reads back as itself.
bool WindowRules::IsNumberText(const std::string& text) {
    return Remembered(numberTexts_, text, [&] {
        try {
            return form_.num.DoubleToText(form_.num.TextToDouble(text)) == text;
        } catch (const NumberFailure&) {
            return false;
        }
    });
}

// The intersection as one text: three number texts with single blanks between them.
bool WindowRules::IsPointText(const std::string& text) {
    const std::size_t first = text.find(' ');
    // With no first blank the search stops here: npos + 1 wraps to 0 and would start again at the
    // front.
    const std::size_t second = first == std::string::npos ? first : text.find(' ', first + 1);
    if (second == std::string::npos) return false;
    // For "10 20 30" the blanks are at 2 and 5, which gives "10", "20" (from 3, length 5 - 2 - 1 =
    // 2) and "30". A further blank would land in the last part, which then has to pass as a number
    // text.
    return IsNumberText(text.substr(0, first)) && IsNumberText(text.substr(first + 1, second - first - 1)) &&
           IsNumberText(text.substr(second + 1));
}

void WindowRules::CheckNoNonNumberWord(const Control& c) {
    // Captions, tooltips and field texts share one cache, since the question is the same for all
    // three.
    auto wordFree = [this](const std::string& text) {
        return Remembered(wordFree_, text, [&] { return !HoldsNonNumberWord(text); });
    };
    if (!wordFree(c.Caption())) Finding("a caption shows inf or nan", c.FullName() + " " + c.Caption());
    if (!wordFree(c.ToolTipText())) Finding("a tooltip shows inf or nan", c.FullName() + " " + c.ToolTipText());
    // The symbol fields show what the person typed or the store held, not a number.
    if (c.kind() == ControlKind::TextBox && &c != &form_.DecimalSymbol && &c != &form_.DigitGroupingSymbol) {
        const std::string& text = static_cast<const TextBox&>(c).Text();
        if (!wordFree(text)) Finding("a field shows inf or nan", c.FullName() + " " + text);
    }
}

// The flag calculated says that the step just done was a Calculate; it turns on the stricter rule
// for the inputs of the visible page.
void WindowRules::Check(const MemoryPlatform& platform, bool calculated) {
    const Form1& form = form_;
    // Done first, because CheckTyped relies on it. The bytes add up over a run: a character let
    // through while it was a symbol may remain in an input after the symbol has changed. The
    // unsigned char keeps bytes above 127 from becoming negative positions.
    for (const TextBox* symbol : {&form.DecimalSymbol, &form.DigitGroupingSymbol})
        for (unsigned char c : symbol->Text()) symbolBytes_.set(c);

    int pages = 0;
    for (const Frame* page : {&form.Frame0, &form.Frame1, &form.Frame2, &form.Frame3}) pages += page->Visible() ? 1 : 0;
    if (pages != 1) Finding("not exactly one page is visible", std::to_string(pages));
    const int planes = form.CheckX.Value() + form.CheckY.Value() + form.CheckZ.Value();
    if (planes != 2) Finding("not exactly two plane boxes are checked", std::to_string(planes));

    if (ProgramMessages().count(form.LabelMessage.Caption()) == 0)
        Finding("the message line shows a text that is not the program's", form.LabelMessage.Caption());
    // An empty text means there is no message box to judge.
    if (!platform.lastMessageBox.empty() && platform.lastMessageBox != "System Information Is Unavailable At This Time")
        Finding("a message box shows a text that is not the program's", platform.lastMessageBox);
    if (DigitCount(form.num, form.RoundTo.Text()) < 0)
        Finding("RoundTo holds no digit count 0 to 5", form.RoundTo.Text());

    if (HoldsNonNumberWord(form.Caption())) Finding("a window caption shows inf or nan", form.Caption());
    if (const Window* dialog = form.modalDialog()) {
        if (!dialog->loaded()) Finding("the main window waits for a dialog that is not loaded", dialog->name());
        if (HoldsNonNumberWord(dialog->Caption())) Finding("a window caption shows inf or nan", dialog->Caption());
        // A dialog's controls have no marks, so they are all read at each Check while it is open.
        for (const auto& c : dialog->controls()) CheckNoNonNumberWord(*c);
    }

    // A Calculate that shows no message has rewritten every input of its page in number form.
    const bool normalised = calculated && form.LabelMessage.Caption().empty();
    const auto& controls = form.controls();
    for (std::size_t k = 0; k < controls.size(); ++k) {
        const Frame* page = pageOf_[k];
        const bool normalisedHere = normalised && page != nullptr && page->Visible();
        // An unmarked control passed with the same text before. The visible page is the exception
        // after a Calculate: an input that should have been rewritten but was not raises no
        // change, and only this second look finds it.
        if (!allChanged_ && !changed_[k] && !normalisedHere) continue;
        changed_[k] = false;
        const Control& c = *controls[k];
        CheckNoNonNumberWord(c);
        // From here on only text fields on a page count; Scaler is exempt from the rules for page
        // fields and gets just the word check above.
        if (c.kind() != ControlKind::TextBox || page == nullptr || &c == &form.Scaler) continue;
        CheckPageField(static_cast<const TextBox&>(c), normalisedHere);
    }
    allChanged_ = false;
}

void WindowRules::CheckPageField(const TextBox& field, bool normalised) {
    const Form1& form = form_;
    const std::string& text = field.Text();
    // Locked tells results from inputs. An unlocked field must pass CheckTyped at any time, and
    // the number form only after a Calculate without a message.
    if (!field.Locked()) {
        if (normalised && !IsNumberText(text))
            Finding("an input is not in number form after a Calculate", field.FullName() + " " + text);
        CheckTyped(field);
    } else if (&field == &form.Text10) {
        if (text != "90") Finding("the right angle C does not show 90", text);
    } else if (&field == &form.PointX(0)) {
        // A lone "0" has no blanks and would fail IsPointText, so it is allowed by itself. This
        // field and Text10 must be sorted out before the general rule for results below.
        if (text != "0" && !IsPointText(text)) Finding("the intersection text is not three numbers", text);
    } else if (!IsNumberText(text)) {
        Finding("a result field holds a text DoubleToText could not have written", field.FullName() + " " + text);
    }
}

// An input holds what the program wrote in number form and what the key filter let through:
// digits, signs, the exponent marker, the locale's separator and the symbols' characters.
void WindowRules::CheckTyped(const TextBox& field) {
    // A kept yes stays right within a run, because symbolBytes_ only grows until BeginRun empties
    // both.
    const bool typed = Remembered(typedTexts_, field.Text(), [&] {
        // Looks at single bytes, not at their order: "1-+E" passes, while "1x" passes only if a
        // symbol field has held an x at some Check of this run.
        const std::string numberCharacters = "0123456789-+E" + form_.num.locale().decimal;
        for (unsigned char c : field.Text())
            if (numberCharacters.find(static_cast<char>(c)) == std::string::npos && !symbolBytes_.test(c)) return false;
        return true;
    });
    if (!typed)
        Finding("an input holds a character neither a number nor the key filter could put there",
                field.FullName() + " " + field.Text());
}

}  // namespace zc::fuzz
