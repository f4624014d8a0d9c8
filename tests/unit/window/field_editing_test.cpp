// The editing behaviours of the main window's number fields: the key filter with its symbols,
// the sign key, select-all, trimming and the copies through CopyText.
#include "form1_model/field_editing.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "case_name.h"
#include "controls/user_input.h"
#include "form1_session.h"

namespace zc {
namespace {

using testing_support::Form1Session;

// A checked lookup: a wrong name or index, or a control of another kind, ends the test with a
// message instead of a bad cast.
TextBox& Field(Form1& f, const std::string& name, int index) {
    Control* c = f.Find(name, index);
    if (c == nullptr || c->kind() != ControlKind::TextBox) throw std::runtime_error("no field " + name);
    return static_cast<TextBox&>(*c);
}

// Shows the page that holds the field, as a person would by its option button.
void ShowPageOf(Form1& f, const std::string& name) {
    // The rfind calls with position 0 are prefix tests. LPointX contains Point at position 1, so
    // it misses the Point branch and reaches its own. Names that match nothing fall through to the
    // converter page.
    if (name == "BTtrig")
        PersonClick(f.Option0);
    else if (name.rfind("Point", 0) == 0)
        PersonClick(f.Option1);
    else if (name.rfind("LPoint", 0) == 0)
        PersonClick(f.Option2);
    else
        PersonClick(f.Option3);
}

// --- FilterKey alone: what becomes of one key, and the position it leaves in TempInt.
struct FilterCase {
    const char* why;
    // The two symbols in force, the key offered, and the text already in the field, which decides
    // whether a decimal symbol may still be added.
    std::string decimal, grouping, key, fieldText;
    // An empty text means that the key was refused.
    std::string keyAfter;
    // The position of the key among the accepted characters, or 0 for a character that is not one
    // of them.
    int tempInt;
};

class FilterKeyTable : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterKeyTable, KeyAndPosition) {
    const FilterCase& c = GetParam();
    Form1Session s;
    Form1& f = s.Start();
    // The symbols are written into the form's own fields after start-up, so one table can cover
    // combinations without a locale for each.
    f.DecimalSymbol.SetText(c.decimal);
    f.DigitGroupingSymbol.SetText(c.grouping);
    // 99 lies outside the expected positions, so a call that left TempInt alone would show.
    f.TempInt = 99;
    std::string key = c.key;
    // The key goes in and comes back through the same string, hence the copy of the table's text.
    FilterKey(f, key, c.fieldText);
    EXPECT_EQ(key, c.keyAfter);
    EXPECT_EQ(f.TempInt, c.tempInt);
}

// The positions fit a row made of 1 to 9, 0 at 10, the sign at 11, then the grouping symbol and
// the decimal symbol. A key at 12 becomes the decimal symbol and is reported as 13. With an empty
// grouping symbol the decimal symbol itself moves to 12, with the same result. With the grouping
// "ab", a is at 12, b at 13 and the decimal symbol at 14, where the check for a second one no
// longer applies.
const std::vector<FilterCase> kFilterCases = {
    {"a digit passes at its place", ".", ",", "5", "12", "5", 5},
    {"zero is the tenth digit", ".", ",", "0", "", "0", 10},
    {"the sign key passes", ".", ",", "-", "12", "-", 11},
    {"the grouping key types the decimal symbol", ".", ",", ",", "12", ".", 13},
    {"the decimal symbol passes once", ".", ",", ".", "12", ".", 13},
    {"a second decimal symbol is refused", ".", ",", ".", "12.5", "", 13},
    {"so is the grouping key then", ".", ",", ",", "12.5", "", 13},
    {"swapped symbols: the point types the comma", ",", ".", ".", "3", ",", 13},
    {"swapped symbols: the comma refused after a comma", ",", ".", ",", "3,5", "", 13},
    {"swapped symbols: the point refused after a comma", ",", ".", ".", "3,5", "", 13},
    {"empty grouping: the decimal symbol at 12 types itself", ".", "", ".", "1", ".", 13},
    {"empty grouping: still once only", ".", "", ".", "1.5", "", 13},
    {"empty decimal: the grouping key types nothing", "", ",", ",", "1", "", 13},
    {"empty decimal: the point is no accepted character", "", ",", ".", "1", "", 0},
    {"a space is refused", ".", ",", " ", "1", "", 0},
    {"a letter is refused", ".", ",", "a", "1", "", 0},
    {"plus is refused", ".", ",", "+", "1", "", 0},
    {"an exponent is refused", ".", ",", "e", "1", "", 0},
    {"the comparison is case-sensitive", ".", ",", "E", "1", "", 0},
    {"a tab is refused", ".", ",", "\t", "1", "", 0},
    {"a grouping space: the space bar types the decimal symbol", ".", " ", " ", "1", ".", 13},
    {"2-character grouping: the first types the decimal symbol", ".", "ab", "a", "1", ".", 13},
    {"2-character grouping: the second is checked like a decimal", ".", "ab", "b", "1", "b", 13},
    {"2-character grouping: the second refused once in the text", ".", "ab", "b", "1b", "", 13},
    {"2-character grouping: the decimal symbol at 14, unchecked", ".", "ab", ".", "1.5", ".", 14},
    {"2-character decimal: typed whole by the grouping key", ",,", ".", ".", "1,", ",,", 13},
    {"2-character decimal: refused where it stands whole", ",,", ".", ".", "1,,5", "", 13},
    {"positions count characters, not bytes", ".", "\u2019", "\u2019", "1", ".", 13},
    {"a symbol of several bytes as decimal", "\u066B", ",", ",", "1\u066B", "", 13},
};

INSTANTIATE_TEST_SUITE_P(Keys, FilterKeyTable, ::testing::ValuesIn(kFilterCases), test::ByWhy());

TEST(FilterKey, BackspacePassesAndLeavesTempInt) {
    Form1Session s;
    Form1& f = s.Start();
    // A refused character would set TempInt to 0, so a 7 that survives shows that backspace
    // bypasses the position lookup altogether.
    f.TempInt = 7;
    std::string key = "\b";
    FilterKey(f, key, "12");
    EXPECT_EQ(key, "\b");
    EXPECT_EQ(f.TempInt, 7);
}

// --- Typing into a field: the text that results. '\b' in the keys is a backspace.
struct TypingCase {
    const char* why;
    std::string decimal, grouping, field;
    int index;
    std::string start;
    bool caretAtEnd;  // false: the whole text selected, as right after the focus arrives
    std::string keys, expected;
};

class TypingTable : public ::testing::TestWithParam<TypingCase> {};

// Goes through simulated keystrokes instead of calling FilterKey, so the field's selection, lock
// and length limit take part in the result.
TEST_P(TypingTable, FieldText) {
    const TypingCase& c = GetParam();
    Form1Session s;
    Form1& f = s.Start();
    f.DecimalSymbol.SetText(c.decimal);
    f.DigitGroupingSymbol.SetText(c.grouping);
    ShowPageOf(f, c.field);
    TextBox& t = Field(f, c.field, c.index);
    // The text is set before the focus arrives, so that the focus selects all of it.
    t.SetText(c.start);
    PersonFocus(t);
    // Moving to the end drops that selection. Without this step the first accepted key replaces
    // the whole text.
    if (c.caretAtEnd) PersonEnd(t);
    // The loop takes one byte at a time, so the keys of a case have to be single-byte characters.
    for (char key : c.keys) {
        if (key == '\b')
            PersonBackspace(t);
        else
            PersonTypeText(t, std::string(1, key));
    }
    EXPECT_EQ(t.Text(), c.expected);
    // Start resets the counter, so it covers just this typing.
    EXPECT_EQ(s.platform.beeps, 0) << "refused keys are silent";
}

// Two rows show what the filter looks at. In a fully selected 12.5 the point is refused although
// typing would replace the old one, because the whole field text is searched. From "1." the keys
// backspace, point, 5 give "1", "1." and "1.5": once the old point is gone, a new one is accepted.
const std::vector<TypingCase> kTypingCases = {
    {"the comma types the point", ".", ",", "PointX", 1, "12", true, ",", "12."},
    {"then the point and the comma are refused", ".", ",", "PointX", 1, "12", true, ",.,", "12."},
    {"swapped: the point types the comma", ",", ".", "PointY", 2, "3", true, ".", "3,"},
    {"swapped: the comma refused in 3,5", ",", ".", "PointY", 2, "3,5", true, ",", "3,5"},
    {"a selected 12.5 still refuses the decimal symbol", ".", ",", "LPointX", 1, "12.5", false, ".", "12.5"},
    {"a selected text is replaced by the first digit", ".", ",", "LPointZ", 3, "12.5", false, "7", "7"},
    {"space, letter, plus and exponent refused", ".", ",", "BTtrig", 0, "1", true, " a+eE", "1"},
    {"backspace always passes", ".", ",", "BTtrig", 1, "12", true, "\b", "1"},
    {"backspace then the decimal symbol again", ".", ",", "PointZ", 5, "1.", true, "\b.5", "1.5"},
    {"empty grouping: the point once", ".", "", "LduMmInch", 1, "1", true, "..", "1."},
    {"empty decimal: no decimal point at all", "", ",", "LduMmInch", 4, "1", true, ".,", "1"},
    {"grouping space: the space bar types the point", ".", " ", "PointX", 2, "4", true, " 5", "4.5"},
    {"a locked field takes no digit", ".", ",", "PointY", 6, "5", true, "7", "5"},
    {"a full point field takes no more", ".", ",", "PointX", 3, "1234567890", true, "1", "1234567890"},
};

INSTANTIATE_TEST_SUITE_P(Keys, TypingTable, ::testing::ValuesIn(kTypingCases), test::ByWhy());

// --- The sign key: the value negated, the caret at the end, the "-" itself never inserted.
struct SignCase {
    const char* why;
    std::string field;
    int index;
    std::string start, keys, expected;
    // The selection expected afterwards, in characters. Negating 2.5 gives -2.5 with the caret at
    // 4 and nothing selected.
    int selStart, selLength;
};

class SignTable : public ::testing::TestWithParam<SignCase> {};

// The focus leaves the whole text selected, yet the sign key must not replace it as a digit would.
// A second sign key works on the result of the first, so 2.5 becomes -2.5 and then 2.5 again. The
// ten-digit row grows to eleven characters, past the length at which typing stops in the point
// fields.
TEST_P(SignTable, NegatesOrLeaves) {
    const SignCase& c = GetParam();
    Form1Session s;
    Form1& f = s.Start();
    ShowPageOf(f, c.field);
    TextBox& t = Field(f, c.field, c.index);
    t.SetText(c.start);
    PersonFocus(t);
    PersonTypeText(t, c.keys);
    EXPECT_EQ(t.Text(), c.expected);
    EXPECT_EQ(t.SelStart(), c.selStart);
    EXPECT_EQ(t.SelLength(), c.selLength);
}

// A negated text leaves the caret at its end; a text left as it is keeps the selection the focus made.
const std::vector<SignCase> kSignCases = {
    {"2.5 negated", "PointX", 1, "2.5", "-", "-2.5", 4, 0},
    {"twice gives it back", "PointX", 1, "2.5", "--", "2.5", 3, 0},
    {"the text in normal form", "BTtrig", 0, "007.50", "-", "-7.5", 4, 0},
    {"a locked result field negates too", "PointY", 6, "3.25", "-", "-3.25", 5, 0},
    {"a locked zero stays 0", "BTtrig", 2, "0", "-", "0", 1, 0},
    {"a converter input", "LduMmInch", 7, "25.4", "-", "-25.4", 5, 0},
    {"a longer negated text is kept whole", "PointX", 4, "1234567890", "-", "-1234567890", 11, 0},
    {"the three-coordinate text does not convert: left as it is", "PointX", 0, "0 0 0", "-", "0 0 0", 0, 5},
    {"an empty field stays empty", "LPointX", 2, "", "-", "", 0, 0},
    {"a lone decimal symbol stays", "LPointY", 3, ".", "-", ".", 0, 1},
    {"typing goes on after a refused sign", "LPointZ", 1, "", "-5", "5", 1, 0},
};

INSTANTIATE_TEST_SUITE_P(Keys, SignTable, ::testing::ValuesIn(kSignCases), test::ByWhy());

// The sign key has to read and write the number with the locale's decimal symbol, so the comma in
// 2,5 survives the negation.
TEST(SignKey, InCommaLocale) {
    Form1Session s;
    s.platform.locale = NumberLocale{",", "."};
    Form1& f = s.Start();
    PersonClick(f.Option1);
    TextBox& t = f.PointZ(2);
    t.SetText("2,5");
    PersonFocus(t);
    PersonTypeText(t, "-");
    EXPECT_EQ(t.Text(), "-2,5");
}

// --- Paste: one number read whole, one Change, no key.
struct PasteEvents {
    int changes = 0;
    int keys = 0;
    // Wraps the field's two handlers: each new one counts the event and then runs the handler it
    // replaced, so the window keeps reacting as usual. The new handlers hold a pointer to this
    // object, which therefore has to stay alive and in place while the field can raise events.
    explicit PasteEvents(TextBox& t) {
        // The old handler is copied into the lambda before the assignment replaces it. It may be
        // empty, hence the test before the call.
        t.Change = [this, before = t.Change] {
            ++changes;
            if (before) before();
        };
        // The key code is passed on by reference, so the wrapped handler can still change or
        // cancel the key.
        t.KeyPress = [this, before = t.KeyPress](int& KeyAscii) {
            ++keys;
            if (before) before(KeyAscii);
        };
    }
};

TEST(Paste, LandsAsOneChangeWithoutKeys) {
    Form1Session s;
    Form1& f = s.Start();
    PersonClick(f.Option3);
    TextBox& t = f.LduMmInch(1);
    // The counters are attached after the page switch, so they see the paste and nothing earlier.
    PasteEvents events(t);
    PersonPaste(t, "-1,234.5");
    // The grouping comma is dropped and the sign is kept as part of the number, not treated as the
    // sign key.
    EXPECT_EQ(t.Text(), "-1234.5");
    EXPECT_EQ(events.changes, 1);
    EXPECT_EQ(events.keys, 0);
    // The single Change also ran the conversion: -1234.5 times 25.4 is -31356.3.
    EXPECT_EQ(f.LduMmInch(3).Text(), "-31356.3");
}

// Refused texts change nothing and beep once; a locked field refuses silently, and its "-" is no
// sign key either.
TEST(Paste, RefusedTextsChangeNothing) {
    Form1Session s;
    Form1& f = s.Start();
    PersonClick(f.Option0);
    TextBox& side = f.BTtrig(0);
    const std::string before = side.Text();
    PasteEvents events(side);
    // Read at once: 20 000 characters are one check, not 20 000 keys.
    for (const std::string& text : {std::string(20000, '1'), std::string(20000, 'x'), std::string("1.5 2")}) {
        // Reset for every text, so that each refusal has to beep exactly once by itself.
        s.platform.beeps = 0;
        PersonPaste(side, text);
        EXPECT_EQ(side.Text(), before);
        EXPECT_EQ(s.platform.beeps, 1);
    }
    // The counters were never reset, so these checks cover all three pastes together.
    EXPECT_EQ(events.changes, 0);
    EXPECT_EQ(events.keys, 0);

    TextBox& result = f.BTtrig(3);
    const std::string shown = result.Text();
    // The last refused paste above left one beep in the counter.
    s.platform.beeps = 0;
    // Typed as a key, the same character would negate even a locked field, as the sign cases show.
    PersonPaste(result, "-");
    PersonPaste(result, "5");
    EXPECT_EQ(result.Text(), shown);
    EXPECT_EQ(s.platform.beeps, 0);
}

// --- Focus and leaving.
TEST(Focus, SelectsTheWholeText) {
    Form1Session s;
    Form1& f = s.Start();
    PersonClick(f.Option2);
    TextBox& t = f.LPointY(5);
    t.SetText("12.345");
    PersonFocus(t);
    EXPECT_EQ(t.SelStart(), 0);
    // 12.345 has six characters, counting the decimal point.
    EXPECT_EQ(t.SelLength(), 6);
}

struct TrimCase {
    const char* why;
    std::string field;
    int index;
    std::string start, expected;
};

class TrimTable : public ::testing::TestWithParam<TrimCase> {};

// Trimming happens when the focus leaves, so the test needs the focus in the field first and then
// somewhere else.
TEST_P(TrimTable, OnLeaving) {
    const TrimCase& c = GetParam();
    Form1Session s;
    Form1& f = s.Start();
    ShowPageOf(f, c.field);
    TextBox& t = Field(f, c.field, c.index);
    PersonFocus(t);
    // Set directly, not typed, because the key filter would refuse the spaces and the tab.
    t.SetText(c.start);
    // The button just receives the focus. It is not clicked, so no field is cleared.
    PersonFocus(f.ClearButton);
    EXPECT_EQ(t.Text(), c.expected);
}

// In " \t1 " the outer spaces go, but the tab stays and also ends the trimming on the left, which
// leaves "\t1".
const std::vector<TrimCase> kTrimCases = {
    {"spaces on both sides", "PointX", 1, "  12 ", "12"},
    {"only the space character goes", "LPointZ", 4, " \t1 ", "\t1"},
    {"inner spaces stay", "PointY", 6, " 1 2 ", "1 2"},
    {"all spaces", "LPointX", 5, "   ", ""},
    {"the basic-trig fields do not trim", "BTtrig", 0, " 1 ", " 1 "},
    {"nor the converter", "LduMmInch", 1, " 1 ", " 1 "},
};

INSTANTIATE_TEST_SUITE_P(Leaving, TrimTable, ::testing::ValuesIn(kTrimCases), test::ByWhy());

// --- Double-clicks: a copy reaches the clipboard through CopyText, or a dialog opens.
struct DblClickCase {
    const char* why;
    std::string field;
    int index;
    std::string text;
    const char* dialog;  // nullptr: the text is copied
};

class DblClickTable : public ::testing::TestWithParam<DblClickCase> {};

// One table covers both outcomes, with the dialog name as the switch.
TEST_P(DblClickTable, CopiesOrOpens) {
    const DblClickCase& c = GetParam();
    Form1Session s;
    Form1& f = s.Start();
    ShowPageOf(f, c.field);
    TextBox& t = Field(f, c.field, c.index);
    t.SetText(c.text);
    // A known text on the clipboard makes it visible whether the double-click wrote there.
    s.platform.clipboard = "before";
    PersonDblClick(t);
    if (c.dialog == nullptr) {
        // The copy has to pass through the CopyText field, so both that field and the clipboard
        // end up with the text.
        EXPECT_EQ(f.CopyText.Text(), c.text);
        EXPECT_EQ(s.platform.clipboard, c.text);
        EXPECT_EQ(t.SelStart(), 0);
        // After a copy the field shows its whole text as selected.
        EXPECT_EQ(t.SelLength(), t.Length());
    } else {
        EXPECT_NE(f.OpenDialog(c.dialog), nullptr);
        EXPECT_EQ(s.platform.clipboard, "before");
    }
}

// Results and converter fields are copied, while the points that a person enters open the form for
// their page: Form2 for the triangle-line points, Form3 for the two-line points.
const std::vector<DblClickCase> kDblClickCases = {
    {"the one-text intersection", "PointX", 0, "92.679 52.539 76.467", nullptr},
    {"the intersection x", "PointX", 6, "92.679", nullptr},
    {"the intersection y", "PointY", 6, "52.539", nullptr},
    {"the intersection z", "PointZ", 6, "-76.467", nullptr},
    {"the two-line crossing x", "LPointX", 5, "96.114", nullptr},
    {"the two-line crossing y", "LPointY", 5, "53.353", nullptr},
    {"a converter input", "LduMmInch", 4, "128", nullptr},
    {"a converter result", "LduMmInch", 9, "1.5", nullptr},
    {"a triangle point opens Form2", "PointX", 1, "1", "Form2"},
    {"any point of it", "PointY", 3, "1", "Form2"},
    {"the line points too", "PointZ", 5, "1", "Form2"},
    {"a two-line point opens Form3", "LPointX", 4, "1", "Form3"},
    {"its y", "LPointY", 1, "1", "Form3"},
    {"every z", "LPointZ", 2, "1", "Form3"},
};

INSTANTIATE_TEST_SUITE_P(Fields, DblClickTable, ::testing::ValuesIn(kDblClickCases), test::ByWhy());

TEST(Copies, StartUpLeavesTheClipboardAlone) {
    Form1Session s;
    // Set before Start, so that a write during construction or loading would be noticed.
    s.platform.clipboard = "kept";
    Form1& f = s.Start();
    EXPECT_EQ(f.CopyText.Text(), "CopyText");
    EXPECT_EQ(s.platform.clipboard, "kept");
    // The count also catches a write that happened to leave the same text behind.
    EXPECT_EQ(s.platform.clipboardWrites, 0);
}

// The button takes the text that PointX(0) shows at that moment, here one set by hand, and does
// not calculate it anew.
TEST(Copies, CopyButtonCopiesTheOneTextIntersection) {
    Form1Session s;
    Form1& f = s.Start();
    PersonClick(f.Option1);
    f.PointX(0).SetText("1 2 3");
    PersonClick(f.CopyButton1);
    EXPECT_EQ(s.platform.clipboard, "1 2 3");
}

TEST(Copies, TheSameTextAgainReachesTheClipboardAgain) {
    Form1Session s;
    Form1& f = s.Start();
    PersonClick(f.Option2);
    f.LPointX(5).SetText("4.5");
    PersonDblClick(f.LPointX(5));
    // CopyText still holds 4.5 from the first copy while the clipboard has moved on. A copy that
    // acted just on a changed CopyText would do nothing on the next double-click.
    s.platform.clipboard = "another program's text";
    PersonDblClick(f.LPointX(5));
    EXPECT_EQ(s.platform.clipboard, "4.5");
    EXPECT_EQ(s.platform.clipboardWrites, 2);
    PersonClick(f.Option1);
    // The same text from another field and another trigger has to get through as well.
    f.PointX(0).SetText("4.5");
    s.platform.clipboard.clear();
    PersonClick(f.CopyButton1);
    EXPECT_EQ(s.platform.clipboard, "4.5");
}

// Ctrl+C: the selection, of a result (locked) field too, characters not bytes; nothing selected
// leaves the clipboard alone.
TEST(Copies, CopyKeyCopiesTheSelection) {
    Form1Session s;
    Form1& f = s.Start();
    TextBox& result = f.BTtrig(2);
    // The first half of the test is about a locked field, so it stops here if the field is not
    // one.
    ASSERT_TRUE(result.Locked());
    result.SetText("-4.5\u00b2");
    result.SetSelStart(1);
    // The text has five characters, and the selection takes the last four. The superscript two
    // occupies two bytes in UTF-8, so counting bytes would cut it in half.
    result.SetSelLength(4);
    PersonCopy(result);
    EXPECT_EQ(s.platform.clipboard, "4.5\u00b2");
    result.SetSelLength(0);
    PersonCopy(result);
    // Still one write, the one from the first copy: an empty selection must not write even an
    // empty text.
    EXPECT_EQ(s.platform.clipboardWrites, 1);
    PersonFocus(f.BTtrig(0));
    f.BTtrig(0).SetText("12");
    f.BTtrig(0).SetSelLength(2);
    PersonCopy(f.BTtrig(0));
    EXPECT_EQ(s.platform.clipboard, "12");
    // The selected text stays in an editable field, so the key copies and does not cut.
    EXPECT_EQ(f.BTtrig(0).Text(), "12");
}

TEST(Copies, TypingIntoCopyTextWritesEveryKeystroke) {
    Form1Session s;
    Form1& f = s.Start();
    PersonFocus(f.CopyText);
    // The clipboard gets aCopyText after the first key and abCopyText after the second, which
    // makes the two writes counted below.
    PersonTypeText(f.CopyText, "ab");
    // CopyText selects nothing on the focus: the keys go in front of its text.
    EXPECT_EQ(s.platform.clipboard, "abCopyText");
    EXPECT_EQ(s.platform.clipboardWrites, 2);
}

}  // namespace
}  // namespace zc
