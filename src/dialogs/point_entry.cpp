/*
 * Builds the shared pieces of the two entry dialogs and moves list numbers into the main window's
 * fields. A dialog adds a list frame, puts the list row and options into it, and has its buttons
 * wired by SetUpEntryDialog. On OK it calls ReadPoint row by row with the same string, which
 * shrinks with each number read.
 */
#include "dialogs/point_entry.h"

#include "controls/accessible_words.h"
#include "controls/layout.h"
#include "controls/translated.h"
#include "dialogs/point_list.h"
#include "form1_model/form1_model.h"

namespace zc::point_entry {

using namespace layout;
using namespace point_entry_texts;

namespace {
constexpr float kFrameLeft = 60;
constexpr float kFrameWidth = 5775;
constexpr float kRowTop = 480;
constexpr float kRowHeight = 285;
constexpr float kSmallButton = 300;

// Takes one number off the front of remaining. An exhausted list leaves the field as it was: with
// "1 2" left, X becomes 1, Y becomes 2 and Z keeps its text. GetNumber trims what it leaves, so
// testing for empty is enough between numbers, but a list of bare separators would pass the test
// and write a 0; callers therefore check IsBlank first.
void ReadNumber(std::string& remaining, TextBox& field, const Form1Model& form1) {
    if (remaining.empty()) return;
    field.SetText(form1.num.DoubleToText(GetNumber(remaining, form1.DecimalSymbol.Text())));
}
}  // namespace

Frame& AddListFrame(Window& w, const std::string& name, float top, float height, const Text& caption,
                    const std::string& labelName, const Text& format) {
    Frame& frame =
        AddFrame(w, name, nullptr, {kFrameLeft, top, kFrameWidth, height}, Translated(w.platform(), caption));
    AddLabel(w, labelName, kNoIndex, &frame, {120, 210, kFrameWidth - 240, 255}, Translated(w.platform(), format));
    return frame;
}

TextBox& AddListRow(Window& w, Frame& in, int number, bool selectsAllOnFocus) {
    const std::string n = std::to_string(number);
    const float right = kFrameWidth - 120;
    Platform& platform = w.platform();
    CommandButton& paste = AddButton(w, "PasteButton" + n, &in, {120, kRowTop, kSmallButton, kRowHeight}, "P",
                                     Translated(platform, kPasteTip));
    // The list fills what the two buttons leave: 5655 - 300 - 60 - 480 = 4815 wide, with a gap of
    // 60 on either side.
    TextBox& list = AddField(w, "Text" + n, kNoIndex, &in, {480, kRowTop, right - kSmallButton - 60 - 480, kRowHeight},
                             {"", Alignment::Left});
    list.SetAccessibleName(Translated(platform, kListName, {FrameWords(list)}));
    list.SetJoinsPastedLines(true);
    CommandButton& copy = AddButton(w, "CopyButton" + n, &in, {right - kSmallButton, kRowTop, kSmallButton, kRowHeight},
                                    "C", Translated(platform, kCopyTip));
    // The handlers refer to the list and the platform themselves, not to this function's locals,
    // so both must outlive the buttons' use.
    paste.Click = [&list, &platform] { PasteList(list, platform); };
    copy.Click = [&list, &platform] { CopyList(list, platform); };
    if (selectsAllOnFocus) list.GotFocus = [&list] { SelectAll(list); };
    return list;
}

OptionButton& AddLineOption(Window& w, Control& in, int line, float left, float top, bool selected) {
    const std::string n = std::to_string(line);
    return AddOption(w, "Option" + n, kNoIndex, &in, {left, top, kOptionStep - 120, 255},
                     Translated(w.platform(), kLineOption, {n}), selected);
}

CommandButton& AddEntryButton(Window& w, const std::string& name, const Text& caption, int slot, float top) {
    // Counted back from the frame's right edge at 5835: slot 2 starts at 4980, slot 1 at 4050 and
    // slot 0 at 3120, clear of the note that ends at 3000.
    const float left = kFrameLeft + kFrameWidth - 855 - static_cast<float>(2 - slot) * 930;
    return AddButton(w, name, nullptr, {left, top, 855, 360}, Translated(w.platform(), caption));
}

Label& AddBlankLineNote(Window& w, float top) {
    return AddLabel(w, "Label6", kNoIndex, nullptr, {kFrameLeft + 60, top + 60, 2880, 255},
                    Translated(w.platform(), kBlankLineNote));
}

void ReadPoint(std::string& remaining, const ControlArray<TextBox>& x, const ControlArray<TextBox>& y,
               const ControlArray<TextBox>& z, int row, const Form1Model& form1) {
    ReadNumber(remaining, x(row), form1);
    ReadNumber(remaining, y(row), form1);
    ReadNumber(remaining, z(row), form1);
}

}  // namespace zc::point_entry
