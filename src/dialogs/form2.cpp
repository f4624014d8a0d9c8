/*
 * Builds a dialog that takes a triangle and a line as two typed or pasted lists and writes their
 * numbers into the main window's PointX, PointY and PointZ fields. The row options decide where
 * each list starts, and OKButton_Click walks the rows, taking numbers off a working copy of the
 * list, then unloads. The click handlers keep the triangle's row options in step with the point-3
 * choice. Nothing is written to form1_ before OK.
 */
#include "dialogs/form2.h"

#include "controls/layout.h"
#include "controls/translated.h"
#include "dialogs/centring.h"
#include "dialogs/point_entry.h"
#include "dialogs/point_list.h"

namespace zc {

using namespace point_entry;
using namespace point_entry_texts;

// Members are initialised in the order the header declares them, so each frame exists before the
// controls put into it, and the form1 parameter is used here because form1_ is set last.
Form2::Form2(Form1Model& form1)
    : Window("Form2", form1.platform()),
      Frame1(AddListFrame(*this, "Frame1", 60, 1470, kPolygon, "Label3", kFourPoints)),
      Text1(AddListRow(*this, Frame1, 1, true)),
      Frame3(layout::AddFrame(*this, "Frame3", &Frame1, {kOptionLeft, kOptionTop, 3 * kOptionStep, 255}, "", false)),
      Option1(AddLineOption(*this, Frame3, 1, 0, 0, true)),
      Option2(AddLineOption(*this, Frame3, 2, kOptionStep, 0)),
      Option3(AddLineOption(*this, Frame3, 3, 2 * kOptionStep, 0)),
      Option6(layout::AddOption(*this, "Option6", kNoIndex, &Frame1, {3240, kOptionTop, 2415, 255},
                                Translated(form1.platform(), kThirdPointAsThird), true)),
      Option7(layout::AddOption(*this, "Option7", kNoIndex, &Frame1, {3240, kOptionTop + 270, 2415, 255},
                                Translated(form1.platform(), kFourthPointAsThird))),
      Frame2(AddListFrame(*this, "Frame2", 1605, 1215, kIntersectingLine, "Label5", kTwoPoints)),
      Text2(AddListRow(*this, Frame2, 2, false)),
      Option4(AddLineOption(*this, Frame2, 4, kOptionLeft, kOptionTop, true)),
      Option5(AddLineOption(*this, Frame2, 5, kOptionLeft + kOptionStep, kOptionTop)),
      OKButton(AddEntryButton(*this, "OKButton", kOk, 0, 2925)),
      ClearButton(AddEntryButton(*this, "ClearButton", kClear, 1, 2925)),
      CancelButton(AddEntryButton(*this, "CancelButton", kCancel, 2, 2925)),
      form1_(form1) {
    SetUpEntryDialog(*this, 3915, 2925);
    SetHelpSection("triangle-line-entry");
    Option2.Click = [this] { Option2_Click(); };
    Option3.Click = [this] { Option3_Click(); };
    Option6.Click = [this] { Option6_Click(); };
    Option7.Click = [this] { Option7_Click(); };
}

void Form2::Form_Load() { CentreOver(*this, form1_); }

void Form2::ReadPoint(std::string& remaining, std::int16_t row) {
    point_entry::ReadPoint(remaining, form1_.PointX, form1_.PointY, form1_.PointZ, row, form1_);
}

void Form2::OKButton_Click() {
    std::string remaining;
    if (!IsBlank(Text1.Text())) {
        remaining = Text1.Text();
        for (std::int16_t row = 1; row <= 3; ++row) {
            // The start row is chosen on the first pass only, and the changed row then drives the
            // loop: with Option2 on, points go to rows 2 and 3, with Option3 on to row 3 alone.
            if (row == 1) {
                if (Option2.Value()) row = 2;
                if (Option3.Value()) row = 3;
            }
            ReadPoint(remaining, row);
            // "Point 3 = x4 y4 z4": the fourth point of the list goes over the third.
            if (row == 3 && Option7.Value()) ReadPoint(remaining, 3);
        }
    }
    if (!IsBlank(Text2.Text())) {
        remaining = Text2.Text();
        for (std::int16_t row = 4; row <= 5; ++row) {
            // Rows 4 and 5 are the line; with Option5 on, only row 5 is filled and further numbers
            // in the list are dropped.
            if (row == 4 && Option5.Value()) row = 5;
            ReadPoint(remaining, row);
        }
    }
    Unload();
}

void Form2::ClearButton_Click() {
    Text1.SetText("");
    Text2.SetText("");
    Option1.SetValue(true);
    Option4.SetValue(true);
    // ClearPointThreeChoice may have switched both point-3 options off, so Option6 has to be set
    // again along with the row.
    Option6.SetValue(true);
}

void Form2::CancelButton_Click() { Unload(); }

// A later row for the triangle's first point leaves no point-3 choice to make: neither shows.
void Form2::ClearPointThreeChoice() {
    Option6.SetValue(false);
    Option7.SetValue(false);
}

void Form2::Option2_Click() { ClearPointThreeChoice(); }
void Form2::Option3_Click() { ClearPointThreeChoice(); }

// A point-3 choice belongs to a triangle that starts at row 1.
void Form2::Option6_Click() { Option1.SetValue(true); }
void Form2::Option7_Click() { Option1.SetValue(true); }

}  // namespace zc
