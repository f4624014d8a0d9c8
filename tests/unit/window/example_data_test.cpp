// The worked examples (every page at start-up, the visible page on a double-click of the message
// line) and Clear of the visible page.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "case_name.h"
#include "controls/user_input.h"
#include "form1_session.h"

namespace zc {
namespace {

using testing_support::Form1Session;

// A name and index address one control through Form1::Find. Index -1 goes with names such as
// Slope1 that stand alone instead of in an array. The text is an expected value in the example
// tables and a value to write in kEdits.
struct FieldText {
    std::string name;
    int index;
    std::string text;
};

// The cast is unchecked, so a row has to name an existing text box.
std::string TextOf(Form1& f, const FieldText& e) { return static_cast<TextBox*>(f.Find(e.name, e.index))->Text(); }

// Non-fatal checks let one run report every differing field, with the page or action named by
// when.
void ExpectTexts(Form1& f, const std::vector<FieldText>& expected, const char* when) {
    for (const FieldText& e : expected)
        EXPECT_EQ(TextOf(f, e), e.text) << when << ": " << e.name << "(" << e.index << ")";
}

const std::vector<FieldText> kBasicTrigExample = {
    {"BTtrig", 0, "1"}, {"BTtrig", 1, "60"}, {"BTtrig", 2, "0"}, {"BTtrig", 3, "0"},
    {"BTtrig", 4, "0"}, {"BTtrig", 5, "0"},  {"BTtrig", 6, "0"},
};
// PointX(0) holds three coordinates in one text. It has to stay the first row, because
// ClearedTriangleLine patches row 0.
const std::vector<FieldText> kTriangleLineExample = {
    {"PointX", 0, "0 0 0"},   {"PointX", 1, "87.64"},  {"PointY", 1, "56"},     {"PointZ", 1, "80"},
    {"PointX", 2, "103.648"}, {"PointY", 2, "51"},     {"PointZ", 2, "80"},     {"PointX", 3, "94.735"},
    {"PointY", 3, "50"},      {"PointZ", 3, "72.916"}, {"PointX", 4, "92.679"}, {"PointY", 4, "45"},
    {"PointZ", 4, "76.467"},  {"PointX", 5, "92.679"}, {"PointY", 5, "50"},     {"PointZ", 5, "76.467"},
    {"PointX", 6, "0"},       {"PointY", 6, "0"},      {"PointZ", 6, "0"},
};
const std::vector<FieldText> kTwoLineExample = {
    {"LPointX", 1, "87.64"},  {"LPointY", 1, "56"},     {"LPointZ", 1, "80"},     {"LPointX", 2, "103.648"},
    {"LPointY", 2, "51"},     {"LPointZ", 2, "80"},     {"LPointX", 3, "94.735"}, {"LPointY", 3, "50"},
    {"LPointZ", 3, "72.916"}, {"LPointX", 4, "92.679"}, {"LPointY", 4, "45"},     {"LPointZ", 4, "76.467"},
    {"LPointX", 5, "0"},      {"LPointY", 5, "0"},      {"Slope1", -1, "0"},      {"Slope2", -1, "0"},
};
// The inputs, and the rows their Change has already converted.
const std::vector<FieldText> kConverterExample = {
    {"LduMmInch", 1, "1"},    {"LduMmInch", 2, "64"}, {"LduMmInch", 3, "25.4"},
    {"LduMmInch", 4, "64"},   {"LduMmInch", 5, "1"},  {"LduMmInch", 6, "25.4"},
    {"LduMmInch", 7, "25.4"}, {"LduMmInch", 8, "64"}, {"LduMmInch", 9, "1"},
};

// No option is clicked here: the texts are read through Find, so hidden pages are checked as well.
TEST(Examples, EveryPageAfterStartUp) {
    Form1Session s;
    Form1& f = s.Start();
    ExpectTexts(f, kBasicTrigExample, "basic trig");
    ExpectTexts(f, kTriangleLineExample, "triangle-line");
    ExpectTexts(f, kTwoLineExample, "two-line");
    ExpectTexts(f, kConverterExample, "converter");
    EXPECT_TRUE(f.Xoff.Value());
    EXPECT_TRUE(f.Yoff.Value());
    EXPECT_EQ(f.TempInt, 0);
    // The start-up calculation ran on the design-time fields, before the examples.
    EXPECT_EQ(f.LabelMessage.Caption(), "Error B = 0");
}

TEST(Examples, InACommaLocale) {
    Form1Session s;
    // The decimal symbol comes first, then the grouping symbol. The locale has to be set before
    // Start, which builds and loads the window and fills in the examples: 87.64 then appears as
    // 87,64.
    s.platform.locale = NumberLocale{",", "."};
    Form1& f = s.Start();
    EXPECT_EQ(f.PointX(1).Text(), "87,64");
    EXPECT_EQ(f.LPointZ(3).Text(), "72,916");
    EXPECT_EQ(f.LduMmInch(7).Text(), "25,4");
    EXPECT_EQ(f.PointX(0).Text(), "0 0 0");
}

// A double-click on the message line reloads the example numbers but must not reset which
// quantities are selected in Find1 and Find2.
TEST(Examples, KeepTheQuantityChoices) {
    Form1Session s;
    Form1& f = s.Start();
    PersonClick(f.Find1(2));
    PersonClick(f.Find2(3));
    PersonDblClick(f.LabelMessage);
    EXPECT_TRUE(f.Find1(2).Value());
    EXPECT_TRUE(f.Find2(3).Value());
    EXPECT_EQ(f.BTtrig(0).Text(), "1");
    EXPECT_EQ(f.BTtrig(1).Text(), "60");
}

// One row per page: its option (also its place in kEdits), its example and its cleared state.
struct PageCase {
    const char* why;
    int option;
    const std::vector<FieldText>* example;
    std::vector<FieldText> cleared;
};

// The option is used directly as an array index, so it has to be 0 to 3.
OptionButton& PageOption(Form1& f, int option) {
    OptionButton* options[] = {&f.Option0, &f.Option1, &f.Option2, &f.Option3};
    return *options[option];
}

// One edited field per page, in page order, so a page that is filled or cleared shows it.
const std::vector<FieldText> kEdits = {
    {"BTtrig", 0, "9"}, {"PointY", 2, "9"}, {"LPointZ", 4, "9"}, {"LduMmInch", 4, "9"}};

// Shows the page, edits every page and puts a message up.
void EditEveryPageFrom(Form1& f, int option) {
    // The page is switched first, so whatever the switch writes cannot overwrite the edits or the
    // message that follow.
    PersonClick(PageOption(f, option));
    for (const FieldText& e : kEdits) static_cast<TextBox*>(f.Find(e.name, e.index))->SetText(e.text);
    f.LabelMessage.SetCaption("kept");
}

// The pages other than the shown one, and the message, are as EditEveryPageFrom left them.
void ExpectOnlyThePageChanged(Form1& f, int option) {
    // The index k is both the page number and the row in kEdits. For option 1, PointY(2) is
    // skipped while BTtrig(0), LPointZ(4) and LduMmInch(4) must still read 9.
    for (std::size_t k = 0; k < kEdits.size(); ++k)
        if (static_cast<int>(k) != option) {
            EXPECT_EQ(TextOf(f, kEdits[k]), "9") << "other pages keep their edits";
        }
    EXPECT_EQ(f.LabelMessage.Caption(), "kept");
}

class PageTable : public ::testing::TestWithParam<PageCase> {};

// On the triangle-line page, for example, PointY(2) goes from the edited 9 back to 51.
TEST_P(PageTable, DoubleClickReloadsOnlyTheVisiblePage) {
    const PageCase& c = GetParam();
    Form1Session s;
    Form1& f = s.Start();
    EditEveryPageFrom(f, c.option);
    PersonDblClick(f.LabelMessage);
    ExpectTexts(f, *c.example, "reloaded page");
    ExpectOnlyThePageChanged(f, c.option);
}

// Clear must also zero fields that were not edited, such as BTtrig(1), which goes from 60 to 0.
TEST_P(PageTable, ClearZeroesOnlyTheVisiblePage) {
    const PageCase& c = GetParam();
    Form1Session s;
    Form1& f = s.Start();
    EditEveryPageFrom(f, c.option);
    PersonClick(f.ClearButton);
    ExpectTexts(f, c.cleared, "cleared page");
    ExpectOnlyThePageChanged(f, c.option);
}

// Works on a copy, so the example table keeps its texts and the cleared list covers the same
// fields.
std::vector<FieldText> Zeros(const std::vector<FieldText>& fields) {
    std::vector<FieldText> zeros = fields;
    for (FieldText& z : zeros) z.text = "0";
    return zeros;
}

std::vector<FieldText> ClearedTriangleLine() {
    std::vector<FieldText> cleared = Zeros(kTriangleLineExample);
    // The one-text field clears to three zeros, not to a single one.
    cleared[0].text = "0 0 0";
    return cleared;
}

// Zeros copies the example tables while this table is built, so they have to be defined above it:
// globals in one source file are initialised in order of definition.
const std::vector<PageCase> kPages = {
    {"basic trig", 0, &kBasicTrigExample, Zeros(kBasicTrigExample)},
    {"triangle-line", 1, &kTriangleLineExample, ClearedTriangleLine()},
    {"two-line", 2, &kTwoLineExample, Zeros(kTwoLineExample)},
    {"converter", 3, &kConverterExample, Zeros(kConverterExample)},
};

INSTANTIATE_TEST_SUITE_P(Pages, PageTable, ::testing::ValuesIn(kPages), test::ByWhy());

TEST(Clear, TurnsTheTransferOffAndLeavesThePlane) {
    Form1Session s;
    Form1& f = s.Start();
    PersonClick(f.Option2);
    PersonClick(f.CheckZ);
    // The plane boxes are read after the click on CheckZ, so the test compares with whatever state
    // that click produced.
    const int x = f.CheckX.Value(), y = f.CheckY.Value(), z = f.CheckZ.Value();
    // This click selects Transfer(2) and pulls the second group to Transfer(3), which disables
    // Transfer(0) and Transfer(5).
    PersonClick(f.Transfer(2));
    PersonClick(f.ClearButton);
    EXPECT_TRUE(f.Xoff.Value());
    EXPECT_TRUE(f.Yoff.Value());
    // Selecting the two off options is not enough: the options disabled by the transfer have to be
    // available again.
    for (int k = 0; k <= 5; ++k) EXPECT_TRUE(f.Transfer(k).Enabled());
    EXPECT_EQ(f.CheckX.Value(), x);
    EXPECT_EQ(f.CheckY.Value(), y);
    EXPECT_EQ(f.CheckZ.Value(), z);
}

}  // namespace
}  // namespace zc
