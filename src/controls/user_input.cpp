/*
 * Turns what a person does into calls on the controls: text edits end in
 * TextBox::ReplaceSelection, clicks in a handler or a new value. The functions first test whether
 * the control or window can take input, then, where it applies, move the focus, and after that
 * look at locks and limits. The order counts because a focus change can run LostFocus and GotFocus
 * handlers, and the lock must be read as they leave it. Typed characters and Backspace share Key,
 * which runs KeyPress before the edit.
 */
#include "controls/user_input.h"

#include <algorithm>

#include "controls/platform.h"
#include "controls/utf8.h"

namespace zc {

namespace {
bool WindowTakesInput(const Window& w) { return w.loaded() && w.modalDialog() == nullptr; }

void FocusIfReachable(Control& control) {
    if (control.CanTakeFocus() && Reachable(control)) control.window().SetFocus(&control);
}

// A key typed into a text field: KeyPress sees it first (locked fields too).
void Key(TextBox& field, int code, const auto& edit) {
    if (!Reachable(field)) return;
    FocusIfReachable(field);
    // The handler gets this local by reference, so it can swap the code or set it to 0 to drop the
    // key.
    int key = code;
    if (field.KeyPress) field.KeyPress(key);
    // Locked is read after KeyPress, so a handler that locks the field also stops this very key.
    if (key == 0 || field.Locked()) return;
    edit(key);
}

// Puts the field's selection on the clipboard. A whole text goes as it is: a list of megabytes is
// not copied on its way.
void ClipboardSetSelection(const TextBox& field) {
    Platform& platform = field.window().platform();
    platform.ClipboardClear();
    // SetSelLength clamps to what follows SelStart, so a selection as long as the text must start
    // at 0.
    if (field.SelLength() == field.Length()) {
        platform.ClipboardSetText(field.Text());
        return;
    }
    const std::string_view text = field.Text();
    // The second Offset counts from the selection's first byte. With "aéb", SelStart 1 and
    // SelLength 1, from is 1 and the count is 2 bytes, which gives "é".
    const std::size_t from = utf8::Offset(text, field.SelStart());
    platform.ClipboardSetText(std::string(text.substr(from, utf8::Offset(text.substr(from), field.SelLength()))));
}

// Each character (code point) of a UTF-8 text in turn.
void ForEachCharacter(const std::string& text, const auto& each) {
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = utf8::First(std::string_view(text).substr(i));
        // In well-formed text the re-encoded size equals the bytes First has read: a two-byte "é"
        // moves i by 2.
        i += utf8::Encode(c).size();
        each(c);
    }
}
}  // namespace

bool Reachable(const Control& control) {
    return control.IsShowing() && control.Enabled() && WindowTakesInput(control.window());
}

void PersonFocus(Control& control) { FocusIfReachable(control); }

void PersonClick(Control& control) {
    if (!Reachable(control)) return;
    FocusIfReachable(control);
    switch (control.kind()) {
    case ControlKind::CommandButton: {
        auto& b = static_cast<CommandButton&>(control);
        if (b.Click) b.Click();
        break;
    }
    case ControlKind::OptionButton:
        static_cast<OptionButton&>(control).SetValue(true);
        break;
    case ControlKind::CheckBox: {
        auto& box = static_cast<CheckBox&>(control);
        // Any value other than 0 goes to 0, so a box holding 2 is cleared by a click, not set to
        // 1.
        box.SetValue(box.Value() == 0 ? 1 : 0);
        break;
    }
    default:
        break;
    }
}

void PersonDblClick(Control& control) {
    // Enabled is left out here and tested for text fields alone, so a disabled label still gets
    // its DblClick.
    if (!control.IsShowing() || !WindowTakesInput(control.window())) return;
    if (control.kind() == ControlKind::TextBox) {
        if (!control.Enabled()) return;
        FocusIfReachable(control);
        auto& field = static_cast<TextBox&>(control);
        if (field.DblClick) field.DblClick();
    } else if (control.kind() == ControlKind::Label) {
        auto& label = static_cast<Label&>(control);
        if (label.DblClick) label.DblClick();
    }
}

void PersonDblClickWindow(Window& window) {
    if (WindowTakesInput(window) && window.DblClick) window.DblClick();
}

void PersonType(TextBox& field, char32_t character) {
    Key(field, static_cast<int>(character), [&](int key) {
        // The selected characters are about to go, so they do not count. With MaxLength 5 and a
        // full field, a selection of 2 gives 5 - 2 + 1 = 4 and fits; no selection gives 6 and the
        // key is refused.
        if (field.MaxLength() > 0 && field.Length() - field.SelLength() + 1 > field.MaxLength()) return;
        field.ReplaceSelection(utf8::Encode(static_cast<char32_t>(key)));
    });
}

void PersonTypeText(TextBox& field, const std::string& text) {
    // Each character passes KeyPress and raises its own Change, unlike a paste, which is one edit.
    ForEachCharacter(text, [&](char32_t c) { PersonType(field, c); });
}

void PersonPaste(TextBox& field, std::string text) {
    if (!Reachable(field)) return;
    FocusIfReachable(field);
    if (field.Locked()) return;
    if (field.Paste) {
        field.Paste(text);
        return;
    }
    std::string pasted = field.joinsPastedLines() ? JoinLines(std::move(text)) : std::move(text);
    // With MaxLength 10, Length 8 and SelLength 3 the room is 5, so a paste of 7 characters keeps
    // its first 5. A text already over the limit can make it negative, hence the max with 0 below.
    // With MaxLength 0 the result is not used.
    const int room = field.MaxLength() - (field.Length() - field.SelLength());
    if (field.MaxLength() > 0 && room < utf8::Length(pasted))
        field.ReplaceSelection(pasted.substr(0, utf8::Offset(pasted, std::max(room, 0))));
    else
        field.ReplaceSelection(std::move(pasted));
}

void PersonCopy(TextBox& field) {
    if (!Reachable(field) || field.SelLength() == 0) return;
    ClipboardSetSelection(field);
}

void PersonCut(TextBox& field) {
    if (!Reachable(field)) return;
    FocusIfReachable(field);
    if (field.Locked() || field.SelLength() == 0) return;
    // Must come before the replacement, which empties the selection that is copied here.
    ClipboardSetSelection(field);
    field.ReplaceSelection("");
}

void PersonBackspace(TextBox& field) {
    // The edit ignores the code it is given, so a KeyPress handler can stop a Backspace with 0 but
    // not turn it into another character.
    Key(field, 8, [&](int) {
        if (field.SelLength() == 0) {
            if (field.SelStart() == 0) return;
            const int caret = field.SelStart();
            // SetSelStart empties the selection, so the length has to be set after it. A caret at
            // 3 becomes start 2, length 1.
            field.SetSelStart(caret - 1);
            field.SetSelLength(1);
        }
        field.ReplaceSelection("");
    });
}

void PersonDelete(TextBox& field) {
    if (!Reachable(field)) return;
    FocusIfReachable(field);
    if (field.Locked()) return;
    if (field.SelLength() == 0) {
        if (field.SelStart() == field.Length()) return;
        // Selects the character behind the caret; the test above has made sure there is one.
        field.SetSelLength(1);
    }
    field.ReplaceSelection("");
}

void PersonEnter(Window& window) {
    CommandButton* b = window.defaultButton();
    if (b != nullptr && Reachable(*b) && b->Click) b->Click();
}

void PersonEscape(Window& window) {
    CommandButton* b = window.cancelButton();
    if (b != nullptr && Reachable(*b) && b->Click) b->Click();
}

void PersonHome(TextBox& field) {
    if (Reachable(field)) field.SetSelStart(0);
}

void PersonEnd(TextBox& field) {
    if (Reachable(field)) field.SetSelStart(field.Length());
}

void PersonScroll(ScrollBar& bar, int value) {
    if (Reachable(bar)) bar.SetValue(static_cast<std::int16_t>(value));
}

void PersonHelp(Window& window) {
    if (WindowTakesInput(window)) window.platform().ShowHelp(window.helpSection());
}

void PersonClose(Window& window) {
    if (WindowTakesInput(window)) window.Unload();
}

}  // namespace zc
