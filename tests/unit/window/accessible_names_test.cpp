// The name every control of every window is read by: the whole table, so that a name changed,
// dropped or given to a control that should have none shows here, and a control added without a
// row of its own fails too.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "controls/user_input.h"
#include "form1_session.h"

namespace zc {
namespace {

// Holds the accessible name of each control in four windows against a fixed table, in both
// directions. EveryName starts a main window and opens the dialogs over it one after the other,
// handing each window to a check. The check first looks up a control for every row of that window
// and compares its name, then walks the window's controls and demands that each was met by a row.
// The set of window and control pairs links the two halves, so the rows have to be checked before
// the controls are walked.
struct NameRow {
    const char* window;
    // Has to equal Control::FullName() exactly, with the index in brackets for a member of a
    // control array.
    const char* control;  // its full name, "PointX(3)"
    const char* name;     // empty: the control has no name of its own
};

// A new control needs a row here even if it has no name, in which case the name is an empty
// string. The order of the rows does not matter, since controls are looked up by full name. Spoken
// names need not be unique: PointX(1) and LPointX(1) are both "Point 1 X". Control names repeat
// between windows too, as Label3 does in all four, so a row is identified by window and control
// together.
const NameRow kNames[] = {
    {"Form1", "Option0", "Triangle"},
    {"Form1", "Option1", "Triangle / Line"},
    {"Form1", "Option2", "2 Lines"},
    {"Form1", "Option3", "LDU MM Inch"},
    {"Form1", "Frame0", "Basic Trig."},
    {"Form1", "Frame1", "Triangle Line Intersection"},
    {"Form1", "Frame2", "2 Line Intersection"},
    {"Form1", "Frame3", "LDU MM Inch"},
    {"Form1", "AboutButton", "About and settings"},
    {"Form1", "CalculateButton", "Calculate"},
    {"Form1", "ClearButton", "Clear"},
    {"Form1", "ExitButton", "Exit"},
    {"Form1", "LabelMessage", ""},
    {"Form1", "CopyText", "Copy text"},
    {"Form1", "DecimalSymbol", "Decimal symbol"},
    {"Form1", "DigitGroupingSymbol", "Digit grouping symbol"},
    {"Form1", "RoundTo", "Rounding digits"},
    {"Form1", "VScroll1", "Change rounding digits"},
    {"Form1", "Frame8", "Side or Angle 1"},
    {"Form1", "Frame4", "Side or Angle 2"},
    {"Form1", "Text10", "Angle C"},
    {"Form1", "Picture3", "The triangle's sides and angles"},
    {"Form1", "CopyButton1", "Copy intersection X Y Z to clipboard"},
    {"Form1", "Picture1", "Triangle and line schematic"},
    {"Form1", "Line1", ""},
    {"Form1", "Line2", ""},
    {"Form1", "Line3", ""},
    {"Form1", "Line4", ""},
    {"Form1", "Line5", ""},
    {"Form1", "Line6", ""},
    {"Form1", "Line11", ""},
    {"Form1", "Yrot", "Degrees around Y"},
    {"Form1", "Scaler", "Zoom exponent"},
    {"Form1", "VScroll2", "Zoom"},
    {"Form1", "Slope1", "Slope 1-2"},
    {"Form1", "Slope2", "Slope 3-4"},
    {"Form1", "CheckX", "Plane axis x"},
    {"Form1", "CheckY", "Plane axis y"},
    {"Form1", "CheckZ", "Plane axis z"},
    {"Form1", "Frame5", ""},
    {"Form1", "Frame6", ""},
    {"Form1", "Xoff", "Copy over first coordinate: off"},
    {"Form1", "Yoff", "Copy over second coordinate: off"},
    {"Form1", "Picture2", "Two line schematic"},
    {"Form1", "Line7", ""},
    {"Form1", "Line8", ""},
    {"Form1", "Line9", ""},
    {"Form1", "Line10", ""},
    {"Form1", "Line13", ""},
    {"Form1", "Line14", ""},
    {"Form1", "FrameInch", ""},
    {"Form1", "FrameLdu", ""},
    {"Form1", "FrameMm", ""},
    {"Form1", "BTtrig(0)", "Side or Angle 1"},
    {"Form1", "BTtrig(1)", "Side or Angle 2"},
    {"Form1", "Find1(0)", "Side or Angle 1 is side a"},
    {"Form1", "Find2(0)", "Side or Angle 2 is side a"},
    {"Form1", "Find1(1)", "Side or Angle 1 is side b"},
    {"Form1", "Find2(1)", "Side or Angle 2 is side b"},
    {"Form1", "Find1(2)", "Side or Angle 1 is side c"},
    {"Form1", "Find2(2)", "Side or Angle 2 is side c"},
    {"Form1", "Find1(3)", "Side or Angle 1 is angle A"},
    {"Form1", "Find2(3)", "Side or Angle 2 is angle A"},
    {"Form1", "Find1(4)", "Side or Angle 1 is angle B"},
    {"Form1", "Find2(4)", "Side or Angle 2 is angle B"},
    {"Form1", "BTtrig(2)", "Side a"},
    {"Form1", "BTtrig(3)", "Side b"},
    {"Form1", "BTtrig(4)", "Side c"},
    {"Form1", "BTtrig(5)", "Angle A"},
    {"Form1", "BTtrig(6)", "Angle B"},
    {"Form1", "Label13", ""},
    {"Form1", "Label14", ""},
    {"Form1", "Label15", ""},
    {"Form1", "Label16", ""},
    {"Form1", "Label17", ""},
    {"Form1", "Label18", ""},
    {"Form1", "Line15", ""},
    {"Form1", "Line16", ""},
    {"Form1", "Line17", ""},
    {"Form1", "Line18", ""},
    {"Form1", "Line19", ""},
    {"Form1", "Label19", ""},
    {"Form1", "Label20", ""},
    {"Form1", "Label21", ""},
    {"Form1", "Label22", ""},
    {"Form1", "Label23", ""},
    {"Form1", "Label38", ""},
    {"Form1", "PointX(0)", "Intersection X Y Z"},
    {"Form1", "Label1", ""},
    {"Form1", "PointX(1)", "Point 1 X"},
    {"Form1", "PointY(1)", "Point 1 Y"},
    {"Form1", "PointZ(1)", "Point 1 Z"},
    {"Form1", "Label2", ""},
    {"Form1", "PointX(2)", "Point 2 X"},
    {"Form1", "PointY(2)", "Point 2 Y"},
    {"Form1", "PointZ(2)", "Point 2 Z"},
    {"Form1", "Label3", ""},
    {"Form1", "PointX(3)", "Point 3 X"},
    {"Form1", "PointY(3)", "Point 3 Y"},
    {"Form1", "PointZ(3)", "Point 3 Z"},
    {"Form1", "Label4", ""},
    {"Form1", "PointX(4)", "Point 4 X"},
    {"Form1", "PointY(4)", "Point 4 Y"},
    {"Form1", "PointZ(4)", "Point 4 Z"},
    {"Form1", "Label5", ""},
    {"Form1", "PointX(5)", "Point 5 X"},
    {"Form1", "PointY(5)", "Point 5 Y"},
    {"Form1", "PointZ(5)", "Point 5 Z"},
    {"Form1", "PointX(6)", "Intersection X"},
    {"Form1", "PointY(6)", "Intersection Y"},
    {"Form1", "PointZ(6)", "Intersection Z"},
    {"Form1", "Label24", ""},
    {"Form1", "Label25", ""},
    {"Form1", "Label26", ""},
    {"Form1", "Label6", ""},
    {"Form1", "Label1P1", ""},
    {"Form1", "Label1P2", ""},
    {"Form1", "Label1P3", ""},
    {"Form1", "Label1P4", ""},
    {"Form1", "Label1P5", ""},
    {"Form1", "Label8", ""},
    {"Form1", "LPointX(1)", "Point 1 X"},
    {"Form1", "LPointY(1)", "Point 1 Y"},
    {"Form1", "LPointZ(1)", "Point 1 Z"},
    {"Form1", "Label10", ""},
    {"Form1", "LPointX(2)", "Point 2 X"},
    {"Form1", "LPointY(2)", "Point 2 Y"},
    {"Form1", "LPointZ(2)", "Point 2 Z"},
    {"Form1", "Label11", ""},
    {"Form1", "LPointX(3)", "Point 3 X"},
    {"Form1", "LPointY(3)", "Point 3 Y"},
    {"Form1", "LPointZ(3)", "Point 3 Z"},
    {"Form1", "Label9", ""},
    {"Form1", "LPointX(4)", "Point 4 X"},
    {"Form1", "LPointY(4)", "Point 4 Y"},
    {"Form1", "LPointZ(4)", "Point 4 Z"},
    {"Form1", "LPointX(5)", "Intersection first coordinate"},
    {"Form1", "LPointY(5)", "Intersection second coordinate"},
    {"Form1", "Label27", ""},
    {"Form1", "Label28", ""},
    {"Form1", "Label12", ""},
    {"Form1", "Transfer(0)", "Copy over first coordinate as x"},
    {"Form1", "Transfer(1)", "Copy over first coordinate as y"},
    {"Form1", "Transfer(2)", "Copy over first coordinate as z"},
    {"Form1", "Transfer(3)", "Copy over second coordinate as x"},
    {"Form1", "Transfer(4)", "Copy over second coordinate as y"},
    {"Form1", "Transfer(5)", "Copy over second coordinate as z"},
    {"Form1", "Label2P1", ""},
    {"Form1", "Label2P2", ""},
    {"Form1", "Label2P3", ""},
    {"Form1", "Label2P4", ""},
    {"Form1", "Label29", ""},
    {"Form1", "LduMmInch(1)", "Inch"},
    {"Form1", "Label30", ""},
    {"Form1", "LduMmInch(2)", "Ldu from Inch"},
    {"Form1", "Label31", ""},
    {"Form1", "LduMmInch(3)", "mm from Inch"},
    {"Form1", "Label32", ""},
    {"Form1", "LduMmInch(4)", "Ldu"},
    {"Form1", "Label33", ""},
    {"Form1", "LduMmInch(5)", "Inch from Ldu"},
    {"Form1", "Label34", ""},
    {"Form1", "LduMmInch(6)", "mm from Ldu"},
    {"Form1", "Label35", ""},
    {"Form1", "LduMmInch(7)", "mm"},
    {"Form1", "Label36", ""},
    {"Form1", "LduMmInch(8)", "Ldu from mm"},
    {"Form1", "Label37", ""},
    {"Form1", "LduMmInch(9)", "Inch from mm"},
    {"Form2", "Frame1", "3 Point Polygon"},
    {"Form2", "Label3", ""},
    {"Form2", "PasteButton1", "3 Point Polygon: Paste Clipboard Text"},
    {"Form2", "Text1", "3 Point Polygon: point list"},
    {"Form2", "CopyButton1", "3 Point Polygon: Copy Text to Clipboard"},
    {"Form2", "Frame3", ""},
    {"Form2", "Option1", "3 Point Polygon: Line 1"},
    {"Form2", "Option2", "3 Point Polygon: Line 2"},
    {"Form2", "Option3", "3 Point Polygon: Line 3"},
    {"Form2", "Option6", "3 Point Polygon: Point 3 = x3 y3 z3"},
    {"Form2", "Option7", "3 Point Polygon: Point 3 = x4 y4 z4"},
    {"Form2", "Frame2", "Intersecting Line"},
    {"Form2", "Label5", ""},
    {"Form2", "PasteButton2", "Intersecting Line: Paste Clipboard Text"},
    {"Form2", "Text2", "Intersecting Line: point list"},
    {"Form2", "CopyButton2", "Intersecting Line: Copy Text to Clipboard"},
    {"Form2", "Option4", "Intersecting Line: Line 4"},
    {"Form2", "Option5", "Intersecting Line: Line 5"},
    {"Form2", "OKButton", "OK"},
    {"Form2", "ClearButton", "Clear"},
    {"Form2", "CancelButton", "Cancel"},
    {"Form2", "Label6", ""},
    {"Form3", "Frame1", "2 Line Intersection Entry"},
    {"Form3", "Label3", ""},
    {"Form3", "PasteButton1", "2 Line Intersection Entry: Paste Clipboard Text"},
    {"Form3", "Text1", "2 Line Intersection Entry: point list"},
    {"Form3", "CopyButton1", "2 Line Intersection Entry: Copy Text to Clipboard"},
    {"Form3", "Frame3", ""},
    {"Form3", "Option1", "2 Line Intersection Entry: Line 1"},
    {"Form3", "Option2", "2 Line Intersection Entry: Line 2"},
    {"Form3", "Option3", "2 Line Intersection Entry: Line 3"},
    {"Form3", "Option4", "2 Line Intersection Entry: Line 4"},
    {"Form3", "OKButton", "OK"},
    {"Form3", "ClearButton", "Clear"},
    {"Form3", "CancelButton", "Cancel"},
    {"Form3", "Label6", ""},
    {"frmAbout", "picIcon", "Zintra Calculator icon"},
    {"frmAbout", "lblTitle", ""},
    {"frmAbout", "lblVersion", ""},
    {"frmAbout", "lblDescription", ""},
    {"frmAbout", "Label1", ""},
    {"frmAbout", "RoundTo", "Rounding digits"},
    {"frmAbout", "VScroll1", "Change rounding digits"},
    {"frmAbout", "Label2", ""},
    {"frmAbout", "DecimalSymbol", "Decimal symbol"},
    {"frmAbout", "Label3", ""},
    {"frmAbout", "DigitGroupingSymbol", "Digit grouping symbol"},
    {"frmAbout", "lblDisclaimer", ""},
    {"frmAbout", "cmdOK", "OK"},
    {"frmAbout", "cmdSysInfo", "System Info..."},
    {"frmAbout", "Line1(0)", ""},
    {"frmAbout", "Line1(1)", ""},
};

// Each window open in turn over a started main window; the dialogs are closed again after their rows.
class EveryName : public testing::Test {
protected:
    // Must stay above "form": members are initialised in the order they are declared, and "form"
    // is set by calling Start() on this session. GoogleTest builds a new fixture for each test, so
    // each one begins with its own session.
    testing_support::Form1Session session;
    // Only a reference, so it is good for as long as the session behind it.
    Form1& form = session.Start();

    // Calls check once for each of the four windows, in a fixed order. The callable is taken by
    // value, so one that gathers results must hold them by reference, as the lambda below does
    // with its set.
    template <class Check>
    void ForEachWindow(Check check) {
        // Passes the main window as a plain Window, the type the dialogs are passed as too, so
        // that one check serves them all.
        check(static_cast<Window&>(form));
        form.ShowForm2();
        // Relies on ShowForm2 coming back while the dialog is still open, since the dialog is then
        // fetched by its name and the pointer is used directly.
        check(*form.OpenDialog("Form2"));
        // Closed before the next one opens, so that a single dialog is over the main window at a
        // time. The check must therefore not keep pointers to a dialog's controls for later.
        form.OpenDialog("Form2")->Unload();
        form.ShowForm3();
        check(*form.OpenDialog("Form3"));
        form.OpenDialog("Form3")->Unload();
        // Form2 and Form3 are opened by a direct call, but this dialog by a click on its button,
        // so the button has to be usable once the other two dialogs are closed.
        PersonClick(form.AboutButton);
        // Nothing is opened after this dialog, so it is left open until the fixture goes.
        check(*form.OpenDialog("frmAbout"));
    }
};

TEST_F(EveryName, EachControlIsReadByItsName) {
    // Outlives the single calls of the lambda and collects the pairs of all windows. It stores
    // copies of the names and not pointers, so it does not depend on dialogs that have been
    // unloaded since.
    std::set<std::pair<std::string, std::string>> seen;
    ForEachWindow([&](Window& window) {
        for (const NameRow& row : kNames) {
            // The whole table is gone through for each window and the rows of other windows are
            // passed over, so the rows of one window need not stand together.
            if (window.name() != row.window) continue;
            const std::string full = row.control;
            Control* control = nullptr;
            for (const auto& c : window.controls())
                if (c->FullName() == full) control = c.get();
            // A row whose control was removed or renamed ends here. ASSERT_NE returns from the
            // lambda only: the remaining rows of this window and the walk over its controls below
            // are skipped, but ForEachWindow carries on with the next window. It also guards the
            // use of the pointer on the next line.
            ASSERT_NE(control, nullptr) << row.window << "." << full << " is no control";
            // An empty name in the row is compared like any other, so a control that gains a name
            // it should not have fails here. EXPECT_EQ goes on after a failure, so one run reports
            // all the wrong names of a window.
            EXPECT_EQ(control->accessibleName(), row.name) << row.window << "." << full;
            // Recorded even if the name was wrong, so that such a control is reported once, for
            // its name, and not a second time as having no row.
            seen.emplace(row.window, full);
        }
        // The opposite direction: the loop above starts from the rows and cannot notice a control
        // that none of them mentions. For example, a new Label39 on Form1 would pass every row and
        // be caught only here. The window's name is part of the key, so a row for Label3 of Form2
        // does not cover Label3 of Form3.
        for (const auto& c : window.controls())
            EXPECT_TRUE(seen.count({window.name(), c->FullName()}) == 1)
                << window.name() << "." << c->FullName() << " has no row in the table";
    });
}

}  // namespace
}  // namespace zc
