#pragma once
// What the two "Multiple Point Entry" dialogs share: the places and builders of their list
// frames, list rows, line options and buttons, and the reading of a list into point fields.
#include <string>

#include "controls/translated.h"
#include "controls/window.h"
#include "texts/point_entry_texts.h"

namespace zc {
class Form1Model;
}

namespace zc::point_entry {

// Inside a list frame: the format line, the list row, then the row of options.
inline constexpr float kOptionTop = 840;
// The first line option of a frame, and the step to the next.
inline constexpr float kOptionLeft = 120;
inline constexpr float kOptionStep = 960;

// A captioned frame across the dialog holding one list, with its format line.
Frame& AddListFrame(Window& w, const std::string& name, float top, float height, const Text& caption,
                    const std::string& labelName, const Text& format);
// PasteButtonN, TextN and CopyButtonN across the frame, wired to paste, copy and, where
// selectsAllOnFocus, select-all on focus. Returns the list field.
TextBox& AddListRow(Window& w, Frame& in, int number, bool selectsAllOnFocus);
// OptionN captioned "Line N": the row of the main window's page that takes the first point.
OptionButton& AddLineOption(Window& w, Control& in, int line, float left, float top, bool selected = false);
// OK, Clear, Cancel (slots 0 to 2) on the dialog's bottom row.
CommandButton& AddEntryButton(Window& w, const std::string& name, const Text& caption, int slot, float top);
// The note left of the buttons that a blank list transfers nothing.
Label& AddBlankLineNote(Window& w, float top);

// What both entry dialogs set up alike: caption, size, the note beside the buttons, Enter as OK
// and no button for Escape, and the Load and button handlers wired to the dialog's own.
template <class Dialog>
void SetUpEntryDialog(Dialog& d, float height, float buttonsTop) {
    AddBlankLineNote(d, buttonsTop);
    d.SetCaption(Translated(d.platform(), point_entry_texts::kCaption));
    d.SetWidth(6000);
    d.SetHeight(height);
    d.SetDefaultButton(&d.OKButton);
    d.LoadEvent = [&d] { d.Form_Load(); };
    d.OKButton.Click = [&d] { d.OKButton_Click(); };
    d.ClearButton.Click = [&d] { d.ClearButton_Click(); };
    d.CancelButton.Click = [&d] { d.CancelButton_Click(); };
}

// The next three numbers of the list into the row's X, Y and Z fields of form1, each only while
// the list still holds a number, read with form1's DecimalSymbol; the text is the locale's number
// text.
void ReadPoint(std::string& remaining, const ControlArray<TextBox>& x, const ControlArray<TextBox>& y,
               const ControlArray<TextBox>& z, int row, const Form1Model& form1);

}  // namespace zc::point_entry
