#pragma once
// The rules no sequence of a person's actions may break in the main window and its dialogs.
// The event-sequence target checks them after every action.
#include <bitset>
#include <string>

#include "testing/memory_platform.h"
#include "window/form1.h"

namespace zc::fuzz {

class WindowRules {
public:
    // Every rule; the first one broken is a Finding. calculated: the action was a Calculate of
    // the visible page (its button or Enter).
    void Check(const Form1& form, const MemoryPlatform& platform, bool calculated);

private:
    void CheckPageField(const Form1& form, const TextBox& field, bool normalised) const;
    void CheckTyped(const Form1& form, const TextBox& field) const;

    // Every byte the two symbol fields have held during the run: the key filter can let them into
    // a number field, and they stay there after the symbols change.
    std::bitset<256> symbolBytes_;
};

}  // namespace zc::fuzz
