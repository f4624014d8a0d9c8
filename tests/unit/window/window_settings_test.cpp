// The five stored values: read at start-up (with the texts the program cannot use falling back
// to their defaults), the window kept on the screen, and saved at the end unless minimised.
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "case_name.h"
#include "controls/user_input.h"
#include "form1_session.h"

namespace zc {
namespace {

using testing_support::Form1Session;

// One start-up row: the stored texts and the screen before the start, then what the window must
// hold after it. Rows fill the fields by position, so the order here has to match the rows of
// kStartCases.
struct StartCase {
    const char* why;
    // A key left out of the map is absent from the store, which is not the same as a key with an
    // empty text: without DecimalSymbol the field starts as ".", while a stored "" stays "".
    std::map<std::string, std::string> stored;
    float screenWidth, screenHeight;
    float left, top;
    std::string roundTo;
    // The bar runs against the digit count, as 5 minus RoundTo: "3" gives 2, "5" gives 0 and "0"
    // gives 5.
    int vscroll1;
    std::string decimal, grouping;
};

class StartTable : public ::testing::TestWithParam<StartCase> {};

// The store and the screen are filled before Start, because the start is what reads the texts and
// places the window. Anything stored later would not show in the values checked here.
TEST_P(StartTable, WindowAndStrip) {
    const StartCase& c = GetParam();
    Form1Session s;
    for (const auto& [key, text] : c.stored) s.Store(key, text);
    s.platform.screenWidth = c.screenWidth;
    s.platform.screenHeight = c.screenHeight;
    Form1& f = s.Start();
    EXPECT_TRUE(f.loaded());
    // The places are compared exactly, not within a tolerance. That works because the expected
    // values, 1000.5 among them, have an exact float form.
    EXPECT_EQ(f.Left(), c.left);
    EXPECT_EQ(f.Top(), c.top);
    // The size is the same in every row, and the expected places follow from it: 15360 - 6350 =
    // 9010 is the furthest left and 11520 - 4700 = 6820 the furthest top. A change of the window's
    // size changes those rows too.
    EXPECT_EQ(f.Width(), 6350);
    EXPECT_EQ(f.Height(), 4700);
    EXPECT_EQ(f.RoundTo.Text(), c.roundTo);
    EXPECT_EQ(f.VScroll1.Value(), c.vscroll1);
    EXPECT_EQ(f.DecimalSymbol.Text(), c.decimal);
    EXPECT_EQ(f.DigitGroupingSymbol.Text(), c.grouping);
}

// The usual screen, large enough that the default place 1000, 1000 needs no correction.
constexpr float kW = 15360, kH = 11520;

// The push from the right and bottom comes last and is not followed by another raise to 0. On the
// 5000 by 4000 screen the default left 1000 would put the right edge at 7350, so left becomes 5000
// - 6350 = -1350 and top 4000 - 4700 = -700.
const std::vector<StartCase> kStartCases = {
    {"first run: the defaults", {}, kW, kH, 1000, 1000, "3", 2, ".", ","},
    {"stored values come back",
     {{"MainLeft", "2000"},
      {"MainTop", "1500"},
      {"RoundTo", "5"},
      {"DecimalSymbol", ","},
      {"DigitGroupingSymbol", "."}},
     kW,
     kH,
     2000,
     1500,
     "5",
     0,
     ",",
     "."},
    {"no digits: the bar at its bottom", {{"RoundTo", "0"}}, kW, kH, 1000, 1000, "0", 5, ".", ","},
    {"a fraction of a twip is kept", {{"MainLeft", "1000.5"}}, kW, kH, 1000.5f, 1000, "3", 2, ".", ","},
    {"empty symbols are texts like any",
     {{"DecimalSymbol", ""}, {"DigitGroupingSymbol", ""}},
     kW,
     kH,
     1000,
     1000,
     "3",
     2,
     "",
     ""},
    // On the screen, in order: left and top raised to 0, then pushed back from the right and bottom.
    {"off to the top left: pulled to 0, 0",
     {{"MainLeft", "-500"}, {"MainTop", "-300"}},
     kW,
     kH,
     0,
     0,
     "3",
     2,
     ".",
     ","},
    {"off to the right: its right edge on the screen's", {{"MainLeft", "20000"}}, kW, kH, 9010, 1000, "3", 2, ".", ","},
    {"off the bottom", {{"MainTop", "20000"}}, kW, kH, 1000, 6820, "3", 2, ".", ","},
    {"a screen smaller than the window: left and top off it", {}, 5000, 4000, -1350, -700, "3", 2, ".", ","},
    {"the largest place the window takes, then pulled in",
     {{"MainLeft", "16777216"}},
     kW,
     kH,
     9010,
     1000,
     "3",
     2,
     ".",
     ","},
    // Texts the program never writes: each key falls back to its own default.
    {"a position in letters", {{"MainLeft", "abc"}, {"MainTop", "500"}}, kW, kH, 1000, 500, "3", 2, ".", ","},
    {"an empty position", {{"MainLeft", "300"}, {"MainTop", ""}}, kW, kH, 300, 1000, "3", 2, ".", ","},
    {"a position that no window takes",
     {{"MainLeft", "1E30"}, {"MainTop", "-1E30"}},
     kW,
     kH,
     1000,
     1000,
     "3",
     2,
     ".",
     ","},
    {"a position beyond the single range", {{"MainLeft", "1E39"}}, kW, kH, 1000, 1000, "3", 2, ".", ","},
    {"a digit count beyond 5", {{"RoundTo", "7"}}, kW, kH, 1000, 1000, "3", 2, ".", ","},
    {"a digit count that is no whole number", {{"RoundTo", "2.5"}}, kW, kH, 1000, 1000, "3", 2, ".", ","},
    {"a negative digit count", {{"RoundTo", "-1"}}, kW, kH, 1000, 1000, "3", 2, ".", ","},
    {"an empty digit count", {{"RoundTo", ""}}, kW, kH, 1000, 1000, "3", 2, ".", ","},
    {"a digit count in letters", {{"RoundTo", "four"}}, kW, kH, 1000, 1000, "3", 2, ".", ","},
    {"a huge digit count", {{"RoundTo", "1E30"}}, kW, kH, 1000, 1000, "3", 2, ".", ","},
    {"a bad digit count leaves the good position",
     {{"MainLeft", "200"}, {"RoundTo", "x"}, {"DecimalSymbol", ","}},
     kW,
     kH,
     200,
     1000,
     "3",
     2,
     ",",
     ","},
};

// The last argument is the gtest name generator. Names within a suite must be unique, so two rows
// should not share a description.
INSTANTIATE_TEST_SUITE_P(Stored, StartTable, ::testing::ValuesIn(kStartCases), test::ByWhy());

// The decimal and grouping symbols: the platform locale chooses them only when neither is stored.
struct SymbolCase {
    const char* why;
    // The decimal separator comes first, then the grouping one.
    NumberLocale locale;
    std::map<std::string, std::string> stored;
    std::string decimal, grouping;
};

class SymbolTable : public ::testing::TestWithParam<SymbolCase> {};

// Each row is checked twice: in the fields after the start and in the store after the close.
// Symbols that came from the locale are saved like typed ones, so at the next start they count as
// stored and the locale no longer chooses.
TEST_P(SymbolTable, StartAndSave) {
    const SymbolCase& c = GetParam();
    Form1Session s;
    s.platform.locale = c.locale;
    for (const auto& [key, text] : c.stored) s.Store(key, text);
    Form1& f = s.Start();
    EXPECT_EQ(f.DecimalSymbol.Text(), c.decimal);
    EXPECT_EQ(f.DigitGroupingSymbol.Text(), c.grouping);
    s.Close();
    EXPECT_EQ(s.Stored("DecimalSymbol"), c.decimal);
    EXPECT_EQ(s.Stored("DigitGroupingSymbol"), c.grouping);
}

const NumberLocale kPointLocale{".", ","};
const NumberLocale kCommaLocale{",", "."};
// The grouping here is a no-break space. It tells a grouping taken from the locale apart from one
// derived from the decimal symbol.
const NumberLocale kCommaSpaceLocale{",", "\u00a0"};
// The Arabic decimal and thousands separators, both outside ASCII: one character each, but two
// bytes in UTF-8.
const NumberLocale kArabicLocale{"\u066B", "\u066C"};

// With nothing stored, a decimal separator of one character that is no digit is taken, and the
// grouping follows from it: "," beside a point, "." beside anything else. The locale's own
// grouping is not used. One stored symbol is enough to shut the locale out, and the missing one is
// then "." or ",": a comma locale with only "," stored for grouping starts with ".", not ",".
const std::vector<SymbolCase> kSymbolCases = {
    {"point locale, nothing stored: the usual symbols", kPointLocale, {}, ".", ","},
    {"comma locale, nothing stored: the locale's comma", kCommaLocale, {}, ",", "."},
    {"comma locale grouping with a space: still comma and point", kCommaSpaceLocale, {}, ",", "."},
    {"Arabic locale: its own decimal symbol, the point types it", kArabicLocale, {}, "\u066B", "."},
    {"Arabic locale, a stored point wins", kArabicLocale, {{"DecimalSymbol", "."}}, ".", ","},
    {"point locale with another grouping: still the comma", NumberLocale{".", "\u2019"}, {}, ".", ","},
    {"a locale without a decimal separator: the usual symbols", NumberLocale{"", ","}, {}, ".", ","},
    {"a locale separator of two characters: the usual symbols", NumberLocale{"ab", ","}, {}, ".", ","},
    {"a locale separator that is a digit: the usual symbols", NumberLocale{"0", ","}, {}, ".", ","},
    {"comma locale, a stored point wins", kCommaLocale, {{"DecimalSymbol", "."}}, ".", ","},
    {"comma locale, only a grouping symbol stored", kCommaLocale, {{"DigitGroupingSymbol", ","}}, ".", ","},
    {"comma locale, both stored as the usual symbols",
     kCommaLocale,
     {{"DecimalSymbol", "."}, {"DigitGroupingSymbol", ","}},
     ".",
     ","},
    {"comma locale, an empty stored symbol is kept empty", kCommaLocale, {{"DecimalSymbol", ""}}, "", ","},
    {"point locale, stored comma symbols are kept",
     kPointLocale,
     {{"DecimalSymbol", ","}, {"DigitGroupingSymbol", "."}},
     ",",
     "."},
    {"point locale, stored texts kept exactly",
     kPointLocale,
     {{"DecimalSymbol", " . "}, {"DigitGroupingSymbol", "ab"}},
     " . ",
     "ab"},
};

INSTANTIATE_TEST_SUITE_P(Locale, SymbolTable, ::testing::ValuesIn(kSymbolCases), test::ByWhy());

// Stored positions are read with the locale's decimal separator, so "1234,5" is 1234.5 here, while
// "1.5" is refused and not read as 1 or 15.
TEST(StartUp, CommaLocaleReadsItsOwnPositions) {
    Form1Session s;
    s.platform.locale = NumberLocale{",", "."};
    s.Store("MainLeft", "1234,5");
    s.Store("MainTop", "1.5");  // no number in this locale: the default
    Form1& f = s.Start();
    EXPECT_EQ(f.Left(), 1234.5f);
    EXPECT_EQ(f.Top(), 1000);
}

// One read serves all five keys, whether they are stored or not. A separate read for each key
// would raise the counter.
TEST(StartUp, ReadsTheStoreOnce) {
    Form1Session s;
    s.Store("DigitGroupingSymbol", ".");
    s.Start();
    EXPECT_EQ(s.platform.settingsReads, 1);
}

TEST(Saving, ARestartKeepsTheSettings) {
    Form1Session s;
    Form1& f = s.Start();
    f.SetLeft(2500);
    f.SetTop(1750);
    // RoundTo is not set directly: moving the bar to 0 makes it 5 - 0 = "5", the text expected in
    // the store below.
    PersonScroll(f.VScroll1, 0);
    f.DecimalSymbol.SetText(",");
    f.DigitGroupingSymbol.SetText(".");
    PersonClick(f.ExitButton);
    EXPECT_FALSE(f.loaded());
    // All five in one write: a file store is never left half old, half new.
    EXPECT_EQ(s.platform.settingsWrites, 1);
    EXPECT_EQ(s.Stored("MainLeft"), "2500");
    EXPECT_EQ(s.Stored("MainTop"), "1750");
    EXPECT_EQ(s.Stored("RoundTo"), "5");
    EXPECT_EQ(s.Stored("DecimalSymbol"), ",");
    EXPECT_EQ(s.Stored("DigitGroupingSymbol"), ".");

    // The platform outlives the run, so the second start finds what the first one saved. The bar
    // is not stored and has to be worked out again from RoundTo.
    Form1& again = s.Start();
    EXPECT_EQ(again.Left(), 2500);
    EXPECT_EQ(again.Top(), 1750);
    EXPECT_EQ(again.RoundTo.Text(), "5");
    EXPECT_EQ(again.VScroll1.Value(), 0);
    EXPECT_EQ(again.DecimalSymbol.Text(), ",");
    EXPECT_EQ(again.DigitGroupingSymbol.Text(), ".");
}

TEST(Saving, AMinimisedExitSavesNothing) {
    Form1Session s;
    Form1& f = s.Start();
    // A change that a normal exit would save as RoundTo "0", so the absent key below shows that
    // the exit skipped the write.
    PersonScroll(f.VScroll1, 5);
    f.SetWindowState(WindowStateValue::Minimized);
    PersonClose(f);
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(s.platform.settingsWrites, 0);
    // "-" is what Stored gives for a key that is absent. The store began empty, so even the
    // defaults must not have been written.
    for (const char* key : {"MainLeft", "MainTop", "RoundTo", "DecimalSymbol", "DigitGroupingSymbol"})
        EXPECT_EQ(s.Stored(key), "-") << key;
}

// Three runs on one store: the first saves 3000, the second moves to 4000 but ends minimised, and
// the third must find 3000 again.
TEST(Saving, AMinimisedExitKeepsWhatTheLastRunSaved) {
    Form1Session s;
    s.Start().SetLeft(3000);
    s.Close();
    Form1& f = s.Start();
    f.SetLeft(4000);
    f.SetWindowState(WindowStateValue::Minimized);
    s.Close();
    EXPECT_EQ(s.Start().Left(), 3000);
}

// Where the window system does not tell positions (Wayland) the stored one is kept; the rest is saved.
TEST(Saving, APositionThePlatformCannotTellIsNotSaved) {
    Form1Session s;
    s.Store("MainLeft", "2000");
    s.platform.windowPositionsKnown = false;
    Form1& f = s.Start();
    // The move to 3000 must not reach the store: MainLeft keeps its old "2000" and MainTop, never
    // stored, stays absent. RoundTo still goes from "3" to "0" through the bar.
    f.SetLeft(3000);
    PersonScroll(f.VScroll1, 5);
    s.Close();
    EXPECT_EQ(s.Stored("MainLeft"), "2000");
    EXPECT_EQ(s.Stored("MainTop"), "-");
    EXPECT_EQ(s.Stored("RoundTo"), "0");
}

// The exit writes what the window holds, not the text it read, so "junk" becomes "1000" and "9"
// becomes "3" after one run with nothing touched.
TEST(Saving, ARepairedHostileValueIsSavedRepaired) {
    Form1Session s;
    s.Store("MainLeft", "junk");
    s.Store("RoundTo", "9");
    s.Start();
    s.Close();
    EXPECT_EQ(s.Stored("MainLeft"), "1000");
    EXPECT_EQ(s.Stored("RoundTo"), "3");
}

}  // namespace
}  // namespace zc
