/*
 * Builds a dialog that spreads one list of up to four points over the LPointX, LPointY and LPointZ
 * rows of the main window. OKButton_Click takes the starting row from the options and reads up to
 * three numbers a row from a copy of the list; rows the list does not reach keep their texts. A
 * blank list changes nothing, and the dialog unloads all the same.
 */
#include "dialogs/form3.h"

#include "controls/layout.h"
#include "dialogs/centring.h"
#include "dialogs/point_entry.h"
#include "dialogs/point_list.h"

namespace zc {

using namespace point_entry;
using namespace point_entry_texts;

Form3::Form3(Form1Model& form1)
    : Window("Form3", form1.platform()),
      Frame1(AddListFrame(*this, "Frame1", 60, 1215, kTwoLineEntry, "Label3", kFourPoints)),
      Text1(AddListRow(*this, Frame1, 1, true)),
      Frame3(layout::AddFrame(*this, "Frame3", &Frame1, {kOptionLeft, kOptionTop, 4 * kOptionStep, 255}, "", false)),
      Option1(AddLineOption(*this, Frame3, 1, 0, 0, true)),
      Option2(AddLineOption(*this, Frame3, 2, kOptionStep, 0)),
      Option3(AddLineOption(*this, Frame3, 3, 2 * kOptionStep, 0)),
      Option4(AddLineOption(*this, Frame3, 4, 3 * kOptionStep, 0)),
      OKButton(AddEntryButton(*this, "OKButton", kOk, 0, 1380)),
      ClearButton(AddEntryButton(*this, "ClearButton", kClear, 1, 1380)),
      CancelButton(AddEntryButton(*this, "CancelButton", kCancel, 2, 1380)),
      form1_(form1) {
    SetUpEntryDialog(*this, 2340, 1380);
    SetHelpSection("two-lines-entry");
}

void Form3::Form_Load() { CentreOver(*this, form1_); }

void Form3::OKButton_Click() {
    if (!IsBlank(Text1.Text())) {
        std::string remaining = Text1.Text();
        for (std::int16_t row = 1; row <= 4; ++row) {
            // Moving row inside the loop skips the rows before the chosen one: with Option3 on,
            // the first point goes to row 3, the second to row 4, and the loop ends.
            if (row == 1) {
                if (Option2.Value()) row = 2;
                if (Option3.Value()) row = 3;
                if (Option4.Value()) row = 4;
            }
            ReadPoint(remaining, form1_.LPointX, form1_.LPointY, form1_.LPointZ, row, form1_);
        }
    }
    Unload();
}

void Form3::ClearButton_Click() {
    Text1.SetText("");
    Option1.SetValue(true);
}

void Form3::CancelButton_Click() { Unload(); }

}  // namespace zc
