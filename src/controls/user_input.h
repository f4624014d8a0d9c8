#pragma once
// What a person does to the controls, turned into the model's events. The scenario runner and
// the desktop binding both go through here, so a click or a key means the same in both.
// Every action does nothing on a control that is not showing or whose window is blocked by a
// modal dialog.
#include <string>

#include "controls/window.h"

namespace zc {

// True when a person can reach the control now: showing, enabled, window not blocked.
bool Reachable(const Control& control);

// Focus first when the control can take it; then a button's Click, an option's selection with
// its Click, or a check box's toggle with its Click. Disabled controls do nothing.
void PersonClick(Control& control);
// A text field takes the focus first; then the control's DblClick.
void PersonDblClick(Control& control);
void PersonDblClickWindow(Window& window);
void PersonFocus(Control& control);
// One typed character (a Unicode code point): KeyPress, then, unless swallowed, locked or
// beyond MaxLength, it replaces the selection and raises Change.
void PersonType(TextBox& field, char32_t character);
void PersonTypeText(TextBox& field, const std::string& utf8);
// Backspace passes KeyPress (code 8) like any key, then deletes the selection or the
// character before the caret.
void PersonBackspace(TextBox& field);
// Delete sends no character, so no KeyPress: it deletes the selection or the character after the
// caret and raises Change; a locked field refuses it.
void PersonDelete(TextBox& field);
// A paste of the clipboard's text (the caller reads it). A locked field takes nothing. A field with
// a Paste handler takes it through that; any other takes the text as it is (on one line where the
// field joins pasted lines) in place of the selection, cut to MaxLength, as one Change.
void PersonPaste(TextBox& field, std::string utf8);
// Copy puts the selection on the clipboard, of a locked field too; an empty selection does nothing.
void PersonCopy(TextBox& field);
// Cut puts the selection on the clipboard and deletes it as one Change; a locked field or an empty
// selection does nothing.
void PersonCut(TextBox& field);
// Enter presses the window's default button, Escape its cancel button, when enabled.
void PersonEnter(Window& window);
void PersonEscape(Window& window);
void PersonHome(TextBox& field);
void PersonEnd(TextBox& field);
// A scroll bar moved by the person to a new value (arrow, page or drag).
void PersonScroll(ScrollBar& bar, int value);
// F1: the user guide at the window's help section.
void PersonHelp(Window& window);
// The title-bar close box.
void PersonClose(Window& window);

}  // namespace zc
