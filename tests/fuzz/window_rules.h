#pragma once
// The rules no sequence of a person's actions may break in the main window and its dialogs.
// The event-sequence target checks them after every action.
#include <bitset>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "testing/memory_platform.h"
#include "window/form1.h"

namespace zc::fuzz {

// The digit count RoundTo's text stands for, as the program reads it, or -1 when it stands for
// none from 0 to 5. The program writes a single digit; a stored text such as "03" is kept as it is.
int DigitCount(const NumberText& num, const std::string& text);

// Watches one main window (it is the window's observer): a rule about one control is read again
// only when that control has changed since the last check.
class WindowRules : public WindowObserver {
public:
    explicit WindowRules(Form1& form);
    ~WindowRules() override;
    WindowRules(const WindowRules&) = delete;
    WindowRules& operator=(const WindowRules&) = delete;

    // A new run of the program's session begins: nothing typed is known, every control is read at
    // the next check.
    void BeginRun();
    // Every rule; the first one broken is a Finding. calculated: the action was a Calculate of
    // the visible page (its button or Enter).
    void Check(const MemoryPlatform& platform, bool calculated);

    void PropertyChanged(Control& control, Property property) override;
    void WindowChanged(Window&, Property) override {}

private:
    void CheckNoNonNumberWord(const Control& control);
    void CheckPageField(const TextBox& field, bool normalised);
    void CheckTyped(const TextBox& field);
    bool IsNumberText(const std::string& text);
    bool IsPointText(const std::string& text);

    Form1& form_;
    // Each control's place in the window's controls, and its page there (nullptr: on no page).
    std::unordered_map<const Control*, std::size_t> index_;
    std::vector<const Frame*> pageOf_;
    // Changed since the last check, by place; all of them at the first check of a run.
    std::vector<bool> changed_;
    bool allChanged_ = true;

    // Every byte the two symbol fields have held during the run: the key filter can let them into
    // a number field, and they stay there after the symbols change.
    std::bitset<256> symbolBytes_;

    // The texts that have kept a rule, one set per rule. Each rule depends on the text alone
    // (the window's locale is fixed; symbolBytes_ only grows within a run, so typedTexts_ is
    // forgotten with it), so a text that kept a rule once keeps it again.
    std::unordered_set<std::string> wordFree_;
    std::unordered_set<std::string> numberTexts_;
    std::unordered_set<std::string> typedTexts_;
};

}  // namespace zc::fuzz
