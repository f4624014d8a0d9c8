// The conversions between numbers and texts. The locale tables run under a "." locale, a ","
// locale and one whose separators are several bytes long; in their texts "." stands for the
// locale's decimal separator and "," for its grouping separator.
#include "numeric/number_text.h"

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "case_name.h"
#include "numeric/number_failure.h"

namespace zc {
namespace {

// Checks how numbers become texts and texts become numbers, by running rows of examples through
// NumberText and the free functions beside it. The NumberText tables are vectors of row structs:
// InEveryLocale pairs their rows with the entries of kLocales, and LocaleTable gives a test its
// row, a NumberText for the locale and the row's text rewritten by InLocale. RoundTrip uses
// generated values instead of a table and takes kShown as part of its samples. One test changes
// the process locale and puts it back, since that state is shared by the whole test program.
struct NamedLocale {
    const char* name;
    NumberLocale locale;
    // GoogleTest prints a parameter through this operator. Without it a failure would show the
    // struct as raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const NamedLocale& l) { return out << l.name; }
};

// Point and Comma swap the same two characters, so a text meant for one is a trap for the other.
// The names become the ends of test names, so they must be distinct and hold only letters, digits
// or underscores.
const std::vector<NamedLocale> kLocales = {
    {"Point", NumberLocale{".", ","}},
    {"Comma", NumberLocale{",", "."}},
    {"Arabic", NumberLocale{"\u066B", "\u066C"}},
};

// The text with "." and "," replaced by the locale's decimal and grouping separators.
std::string InLocale(std::string_view text, const NumberLocale& locale) {
    std::string result;
    // One pass over the characters, because two replacements in a row would undo each other: for
    // the comma locale "1.5" would first become "1,5" and then "1.5" again. Here a separator that
    // has been written is not looked at a second time.
    for (char c : text) {
        if (c == '.') {
            result += locale.decimal;
        } else if (c == ',') {
            result += locale.grouping;
        } else {
            result += c;
        }
    }
    return result;
}

// A test suite for one row type is just an alias of this template. GoogleTest runs each test body
// once for every pair of row and locale.
template <class Case>
class LocaleTable : public testing::TestWithParam<std::tuple<Case, NamedLocale>> {
protected:
    // The base class depends on Case, so GetParam is found only through "this->".
    const Case& Row() const { return std::get<0>(this->GetParam()); }
    const NumberLocale& Locale() const { return std::get<1>(this->GetParam()).locale; }
    NumberText Text() const { return NumberText(Locale()); }
    // Serves both directions: reading tests localise the input, showing tests localise the
    // expected text.
    std::string Localised(std::string_view text) const { return InLocale(text, Locale()); }
};

// The row's case, then the locale it runs under.
template <class Case>
std::string LocaleRowName(const testing::TestParamInfo<std::tuple<Case, NamedLocale>>& info) {
    // GoogleTest needs a unique name for each parameter, so two rows of one table must not share
    // their "why". The locale's name keeps the runs of one row apart, as in a name ending in
    // "_Comma".
    return test::CaseName(std::get<0>(info.param).why) + "_" + std::get<1>(info.param).name;
}

template <class Case>
auto InEveryLocale(const std::vector<Case>& rows) {
    // Combine forms every pairing, so the 24 rows of kReads give 72 tests under three locales. A
    // row added to a table is run under all of them without further work.
    return testing::Combine(testing::ValuesIn(rows), testing::ValuesIn(kLocales));
}

// ---- TextToDouble: what reads, and as what ----

struct ReadCase {
    const char* text;
    double expected;
    const char* why;
    friend std::ostream& operator<<(std::ostream& out, const ReadCase& c) {
        return out << '"' << c.text << "\" -> " << c.expected;
    }
};

// Expected values are doubles written in the source, so the compiler's own reading is the
// yardstick. The last three rows hold a special rule: 1.79769313486232E+308 lies more than half a
// step above DBL_MAX, so plain rounding to nearest would overflow, yet it must read as DBL_MAX
// because DoubleToText writes that text for it. At the other end, 2E-324 is under half of
// 4.94E-324 and so becomes 0.
const std::vector<ReadCase> kReads = {
    {"0", 0.0, "zero"},
    {"007", 7.0, "leading zeros"},
    {"1.50", 1.5, "a trailing zero"},
    {"012.50", 12.5, "zeros on both sides"},
    {"  -1.5  ", -1.5, "blanks around a negative"},
    {"+2.25", 2.25, "a plus sign"},
    {".5", 0.5, "no digit before the point"},
    {"-.5", -0.5, "minus, no digit before the point"},
    {"5.", 5.0, "no digit after the point"},
    {"87.64", 87.64, "an example coordinate"},
    {"1E+300", 1e300, "a large exponent"},
    {"1.5E-20", 1.5e-20, "a negative exponent"},
    {"2.5e1", 25.0, "a lower-case exponent marker"},
    {"1E-05", 1e-05, "an exponent with a leading zero"},
    {"1e0000000000000000000005", 1e5, "an exponent with many zeros"},
    {"123456789012345678901234567890", 123456789012345678901234567890.0, "thirty digits"},
    {"0.1000000000000000055511151231257827", 0.1, "more digits than a double holds"},
    // Too small for a double: the nearest double, never a failure.
    {"1E-400", 0.0, "too small: zero"},
    {"-1E-400", 0.0, "too small and negative: zero"},
    {"2E-324", 0.0, "below half the least denormal"},
    {"4.94065645841247E-324", std::numeric_limits<double>::denorm_min(), "the least denormal"},
    // The largest double and its fifteen-digit text, which lies just above it.
    {"1.7976931348623157E+308", DBL_MAX, "the largest double"},
    {"1.79769313486232E+308", DBL_MAX, "its fifteen-digit text"},
    {"-1.79769313486232E+308", -DBL_MAX, "minus that text"},
};

using TextToDoubleReads = LocaleTable<ReadCase>;

// The comparison is exact to the last bit, with no tolerance. It does treat 0.0 and -0.0 as equal,
// so the row "-1E-400" leaves the sign of the zero open.
TEST_P(TextToDoubleReads, AsTheNearestDouble) { EXPECT_EQ(Text().TextToDouble(Localised(Row().text)), Row().expected); }

// The prefix leads the full test name, as in Table/TextToDoubleReads.AsTheNearestDouble/ followed
// by the row's name, which is the form a test filter has to match.
INSTANTIATE_TEST_SUITE_P(Table, TextToDoubleReads, InEveryLocale(kReads), LocaleRowName<ReadCase>);

// ---- TextToDouble: what fails ----

struct RefusedCase {
    const char* text;
    const char* why;
    friend std::ostream& operator<<(std::ostream& out, const RefusedCase& c) {
        return out << '"' << c.text << "\" (" << c.why << ')';
    }
};

// The whole text has to be a number: a good beginning such as "1.5x" is not enough. Grouping is
// refused even where it looks harmless: "1,000" becomes "1.000" in the comma locale and must fail
// instead of reading as 1. The upper limit is the fifteen-digit text of DBL_MAX itself, so
// 1.797693134862320001E+308 fails although it differs from that text only in the sixteenth digit
// and beyond.
const std::vector<RefusedCase> kRefused = {
    {"", "empty"},
    {"   ", "blanks only"},
    {".", "a separator alone"},
    {"-", "a minus sign alone"},
    {"+", "a plus sign alone"},
    {"-.", "no digits"},
    // In the comma locale this is "1.5": the other separator is never taken for the decimal one.
    {"1,5", "a grouping separator for the decimal"},
    {"1,000", "no grouping accepted"},
    {"1.5.3", "two separators"},
    {"1 5", "a blank inside"},
    {"- 1", "a blank after the sign"},
    {"--1", "two signs"},
    {"1-", "a trailing sign"},
    {"1.5x", "trailing text"},
    {"$1", "currency"},
    {"inf", "infinity"},
    {"-inf", "minus infinity"},
    {"infinity", "infinity spelt out"},
    {"nan", "not a number"},
    {"0x10", "hexadecimal"},
    {"&H10", "hexadecimal in the &H form"},
    {"1e", "an exponent marker without digits"},
    {"1E+", "an exponent sign without digits"},
    {"E5", "an exponent without digits before it"},
    {"1D5", "no exponent marker but E"},
    {"1E309", "beyond the double range"},
    {"-1E400", "beyond the double range, negative"},
    {"1.79769313486233E+308", "above the largest double's text"},
    {"1.797693134862320001E+308", "just above the largest double's text"},
    {"1E99999999999999999999999", "a huge exponent"},
};

using TextToDoubleRefuses = LocaleTable<RefusedCase>;

TEST_P(TextToDoubleRefuses, WithNumberFailure) {
    // Any other exception type fails the test as well, so errors from a library call underneath
    // must reach the caller as NumberFailure.
    EXPECT_THROW(Text().TextToDouble(Localised(Row().text)), NumberFailure);
}

INSTANTIATE_TEST_SUITE_P(Table, TextToDoubleRefuses, InEveryLocale(kRefused), LocaleRowName<RefusedCase>);

// ---- DoubleToText ----

struct ShowCase {
    double value;
    const char* text;
    const char* why;
    friend std::ostream& operator<<(std::ostream& out, const ShowCase& c) {
        // The stream shows six significant digits by default, so 2.0000000000000004 is printed as
        // 2 in a failure message. The row's name tells such rows apart.
        return out << c.value << " -> \"" << c.text << '"';
    }
};

// The rows fix three rules. Values are rounded to fifteen significant digits and trailing zeros
// go, so 0.1 + 0.2, which is 0.30000000000000004, shows as "0.3". Plain notation reaches down to
// 0.0001 and up to fifteen whole digits, and beyond that an exponent is used. The exponent carries
// a sign and at least two digits: "1E-05", "1E+15", "1E+300". Minus zero loses its sign.
const std::vector<ShowCase> kShown = {
    {0.0, "0", "zero"},
    {-0.0, "0", "minus zero"},
    {1.0 / 3.0, "0.333333333333333", "one third"},
    {2.0 / 3.0, "0.666666666666667", "two thirds rounded up"},
    {-0.5, "-0.5", "minus one half"},
    {30.0, "30", "a whole number 30"},
    {60.0, "60", "a whole number 60"},
    {-7.0, "-7", "a negative whole number"},
    {87.64, "87.64", "an example coordinate"},
    {25.4, "25.4", "millimetres per inch"},
    {1234.5, "1234.5", "no grouping separator"},
    {0.1 + 0.2, "0.3", "0.1 plus 0.2"},
    {2.0000000000000004, "2", "noise above 2 hidden"},
    {59.99999999999999, "60", "noise below 60 hidden"},
    {0.0001, "0.0001", "0.0001 without exponent"},
    {0.00001, "1E-05", "0.00001 with exponent"},
    {123456789012345.0, "123456789012345", "fifteen digits without exponent"},
    {1e15, "1E+15", "1E15 with exponent"},
    {1234567890123456.0, "1.23456789012346E+15", "sixteen digits rounded"},
    {1e300, "1E+300", "a large exponent"},
    {1.5e-20, "1.5E-20", "a negative exponent"},
    {-1e-300, "-1E-300", "a tiny negative"},
    {DBL_MAX, "1.79769313486232E+308", "the largest double"},
    {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324", "the least denormal"},
};

using DoubleToTextShows = LocaleTable<ShowCase>;

TEST_P(DoubleToTextShows, FifteenDigitsInShortestForm) {
    EXPECT_EQ(Text().DoubleToText(Row().value), Localised(Row().text));
}

INSTANTIATE_TEST_SUITE_P(Table, DoubleToTextShows, InEveryLocale(kShown), LocaleRowName<ShowCase>);

// ---- The round trip: every text DoubleToText writes reads back, and is then its own normal form

class RoundTrip : public testing::TestWithParam<NamedLocale> {
protected:
    // The locale is the only parameter here. The samples are looped over inside one test, which
    // avoids registering thousands of tests.
    NumberText Text() const { return NumberText(GetParam().locale); }
};

// Joins three kinds of sample: the values of kShown with some edge values, everyday numbers, and
// doubles from random bit patterns. The patterns spread over all exponents, which a uniform
// distribution over a range would hardly do.
std::vector<double> SampleDoubles() {
    std::vector<double> values;
    for (const ShowCase& row : kShown) values.push_back(row.value);
    // The last three lie just under 1e15, where rounding to fifteen digits can carry into a
    // sixteenth and so switch the text from plain digits to "1E+15".
    for (double v : {DBL_MAX, -DBL_MAX, DBL_MIN, -std::numeric_limits<double>::denorm_min(), 0.1, 1e-5,
                     9.999999999999999e14, 999999999999999.4, 1e15 - 0.5}) {
        values.push_back(v);
    }
    // The fixed seed makes the engine give the same bits on every run, so a failure can be
    // repeated.
    std::mt19937_64 random(20240607);
    std::uniform_real_distribution<double> everyday(-100000.0, 100000.0);
    for (int i = 0; i < 2000; ++i) values.push_back(everyday(random));
    // Any finite double, from any bit pattern.
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = random();
        double value = 0.0;
        // Copying the bytes is the defined way to view the bits as a double; reading through a
        // cast pointer would break the aliasing rules.
        std::memcpy(&value, &bits, sizeof value);
        // About one pattern in 2048 has all its exponent bits set and is an infinity or a NaN.
        // These are dropped, since DoubleToText is tested on finite values here.
        if (std::isfinite(value)) values.push_back(value);
    }
    return values;
}

// The double read back may differ from the first one, because fifteen digits do not tell all
// doubles apart: 1.0 / 3.0 shows as 0.333333333333333, which reads as a slightly smaller double.
// What must hold is that this second double shows as the same text, so that repeated reading and
// writing does not drift.
TEST_P(RoundTrip, DoubleTextReadsBackAsItsOwnNormalForm) {
    const NumberText text = Text();
    for (double value : SampleDoubles()) {
        const std::string shown = text.DoubleToText(value);
        // Adds the text to the message of any failure in this pass of the loop, which would
        // otherwise not say which sample broke.
        SCOPED_TRACE(shown);
        const double read = text.TextToDouble(shown);
        EXPECT_EQ(text.DoubleToText(read), shown);
        // Works out the expected text by hand: "-0.5" loses its sign, "30" becomes "-30", and zero
        // stays "0" because minus zero is shown without a sign.
        const std::string negated = read == 0.0 ? "0" : shown[0] == '-' ? shown.substr(1) : "-" + shown;
        EXPECT_EQ(text.DoubleToText(-read), negated) << "the sign key negates by reading and writing back";
        // The text shows the value to fifteen digits.
        EXPECT_LE(std::abs(read - value), std::abs(value) * 5e-15);
    }
}

// What is compared is the text, not the float. Seven digits cannot tell all floats apart: FLT_MAX
// shows as "3.402823E+38", which reads back as a smaller float but shows as the same text again.
TEST_P(RoundTrip, SingleTextReadsBackAsTheSameSingle) {
    const NumberText text = Text();
    std::mt19937 random(7);
    for (int i = 0; i < 20000; ++i) {
        const std::uint32_t bits = random();
        float value = 0.0f;
        std::memcpy(&value, &bits, sizeof value);
        // One float pattern in 256 is an infinity or a NaN, so about 78 of the 20000 are skipped.
        if (!std::isfinite(value)) continue;
        const std::string shown = text.SingleToText(value);
        SCOPED_TRACE(shown);
        const float read = text.TextToSingle(shown);
        EXPECT_EQ(text.SingleToText(read), shown);
    }
}

std::string LocaleName(const testing::TestParamInfo<NamedLocale>& locale) { return locale.param.name; }

INSTANTIATE_TEST_SUITE_P(Locales, RoundTrip, testing::ValuesIn(kLocales), LocaleName);

// ---- TextToInteger and DoubleToInteger: nearest, ties to even, 16 bits ----

struct IntegerCase {
    const char* text;
    std::int16_t expected;
    const char* why;
    friend std::ostream& operator<<(std::ostream& out, const IntegerCase& c) {
        return out << '"' << c.text << "\" -> " << c.expected;
    }
};

// Rounding comes before the range check: "32767.4" is above the largest integer but rounds into
// range, and "-32768.5" is a tie that goes to the even -32768. A text too small for a double
// counts as 0 here too, as in kReads.
const std::vector<IntegerCase> kIntegers = {
    {"2.5", 2, "2.5 down to even"},       {"3.5", 4, "3.5 up to even"},
    {"-2.5", -2, "minus 2.5 up to even"}, {"0.5", 0, "0.5 down to 0"},
    {"-0.5", 0, "minus 0.5 up to 0"},     {"1.5", 2, "1.5 up to 2"},
    {"2.4999", 2, "just below the half"}, {" 3 ", 3, "blanks around"},
    {"32767", 32767, "the largest"},      {"32767.4", 32767, "just above the largest"},
    {"-32768", -32768, "the smallest"},   {"-32768.5", -32768, "a tie at the smallest"},
    {"5E+2", 500, "an exponent"},         {"1E-400", 0, "too small for a double"},
};

using TextToIntegerReads = LocaleTable<IntegerCase>;

TEST_P(TextToIntegerReads, ToTheNearestEvenOnTies) {
    EXPECT_EQ(Text().TextToInteger(Localised(Row().text)), Row().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, TextToIntegerReads, InEveryLocale(kIntegers), LocaleRowName<IntegerCase>);

// "32767.5" is a tie whose even neighbour is 32768, one too many for 16 bits. "1E300" is a good
// double, so this failure has to come from the integer step and not from the reading.
const std::vector<RefusedCase> kIntegersRefused = {
    {"40000", "beyond 16 bits"},
    {"32767.5", "rounds to 32768"},
    {"-32769", "beyond 16 bits, negative"},
    {"-32768.6", "rounds to minus 32769"},
    {"1E300", "far beyond 16 bits"},
    {"", "empty"},
    {"three", "not a number"},
    {"1,5", "not a number in the locale"},
};

using TextToIntegerRefuses = LocaleTable<RefusedCase>;

TEST_P(TextToIntegerRefuses, WithNumberFailure) {
    EXPECT_THROW(Text().TextToInteger(Localised(Row().text)), NumberFailure);
}

INSTANTIATE_TEST_SUITE_P(Table, TextToIntegerRefuses, InEveryLocale(kIntegersRefused), LocaleRowName<RefusedCase>);

TEST(DoubleToInteger, RoundsToNearestWithTiesToEven) {
    // 0.49999999999999994 is the largest double below one half. Rounding by adding 0.5 and cutting
    // off would give 1, because the sum itself rounds up to 1.0; the right answer is 0.
    const std::vector<std::pair<double, std::int16_t>> rows = {
        {2.5, 2}, {3.5, 4},          {-2.5, -2},         {-3.5, -4}, {0.49999999999999994, 0},
        {5.0, 5}, {32767.49, 32767}, {-32768.5, -32768}, {-0.0, 0},
    };
    for (const auto& [value, expected] : rows) {
        EXPECT_EQ(DoubleToInteger(value), expected) << value;
    }
}

TEST(DoubleToInteger, FailsOutsideSixteenBits) {
    // -32768.51 is just past the tie that still fits and rounds to -32769. NaN compares false with
    // every bound, so a check that only asks "too small or too large?" would let it through.
    for (double value : {32767.5, 40000.0, -32768.51, -1e300, DBL_MAX, std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(DoubleToInteger(value), NumberFailure) << value;
    }
}

// ---- TextToSingle and SingleToText ----

struct SingleReadCase {
    const char* text;
    float expected;
    const char* why;
    friend std::ostream& operator<<(std::ostream& out, const SingleReadCase& c) {
        return out << '"' << c.text << "\" -> " << c.expected;
    }
};

// The limit is the usual halfway point above FLT_MAX, near 3.40282357E+38: "3.4028235E+38" is
// below it and reads as FLT_MAX. No special rule like the one for DBL_MAX is needed, because the
// seven-digit text of FLT_MAX lies below FLT_MAX and is in range by itself.
const std::vector<SingleReadCase> kSingles = {
    {"1000", 1000.0f, "a whole number"},
    {"0.1", 0.1f, "one tenth"},
    {"-6.25", -6.25f, "a negative"},
    {"3.402823E+38", 3.402823E+38f, "the largest single's text, below it"},
    {"3.4028235E+38", FLT_MAX, "above the largest single, nearest to it"},
    {"1E-50", 0.0f, "too small: zero"},
    {"1.401298E-45", std::numeric_limits<float>::denorm_min(), "the least denormal"},
};

using TextToSingleReads = LocaleTable<SingleReadCase>;

TEST_P(TextToSingleReads, AsTheNearestSingle) { EXPECT_EQ(Text().TextToSingle(Localised(Row().text)), Row().expected); }

INSTANTIATE_TEST_SUITE_P(Table, TextToSingleReads, InEveryLocale(kSingles), LocaleRowName<SingleReadCase>);

// "3.4028236E+38" has passed the halfway point above FLT_MAX. "1E300" fits a double but not a
// single, so a value read as a double still needs its own range check.
const std::vector<RefusedCase> kSinglesRefused = {
    {"3.4028236E+38", "nearer infinity than the largest"},
    {"-1E39", "beyond the single range, negative"},
    {"1E300", "beyond the single range"},
    {"", "empty"},
    {"nan", "not a number"},
};

using TextToSingleRefuses = LocaleTable<RefusedCase>;

TEST_P(TextToSingleRefuses, WithNumberFailure) {
    EXPECT_THROW(Text().TextToSingle(Localised(Row().text)), NumberFailure);
}

INSTANTIATE_TEST_SUITE_P(Table, TextToSingleRefuses, InEveryLocale(kSinglesRefused), LocaleRowName<RefusedCase>);

struct SingleShowCase {
    float value;
    const char* text;
    const char* why;
    friend std::ostream& operator<<(std::ostream& out, const SingleShowCase& c) {
        return out << c.value << " -> \"" << c.text << '"';
    }
};

// The rules of kShown with seven digits in place of fifteen: 1234567 still fits, while 12345678
// needs eight and becomes "1.234568E+07". Widening to double and showing fifteen digits would
// expose the float's own error in 0.1.
const std::vector<SingleShowCase> kSinglesShown = {
    {0.0f, "0", "zero"},
    {-0.0f, "0", "minus zero"},
    {6.0f, "6", "a whole number"},
    {6.25f, "6.25", "two decimals 6.25"},
    {5.75f, "5.75", "two decimals 5.75"},
    {1000.0f, "1000", "no grouping separator"},
    {0.1f, "0.1", "the single's own tenth"},  // not the double 0.100000001490116
    {1.0f / 3.0f, "0.3333333", "one third to seven digits"},
    {-1.5f, "-1.5", "a negative"},
    {1234567.0f, "1234567", "seven digits without exponent"},
    {12345678.0f, "1.234568E+07", "eight digits with exponent"},
    {1e-10f, "1E-10", "a negative exponent"},
    {FLT_MAX, "3.402823E+38", "the largest single"},
};

using SingleToTextShows = LocaleTable<SingleShowCase>;

TEST_P(SingleToTextShows, SevenDigitsInShortestForm) {
    EXPECT_EQ(Text().SingleToText(Row().value), Localised(Row().text));
}

INSTANTIATE_TEST_SUITE_P(Table, SingleToTextShows, InEveryLocale(kSinglesShown), LocaleRowName<SingleShowCase>);

// ---- The process locale plays no part ----

// Qt sets the C locale from the user's environment; the conversions must not follow it. ctest
// makes the locale (tests/unit/CMakeLists.txt) and points LOCPATH at it.
TEST(NumberText, IgnoresTheProcessLocale) {
    // A null second argument only asks for the current locale. The answer is copied into a string
    // because a later setlocale call may overwrite the buffer it points to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // setlocale returns null when the locale is not installed and then changes nothing. Stopping
    // here keeps the checks below from passing under the old locale and proving nothing.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "no de_DE.UTF-8 locale: run the test through ctest";
    const NumberText text;
    EXPECT_EQ(text.DoubleToText(1.5), "1.5");
    EXPECT_EQ(text.TextToDouble("1.5"), 1.5);
    // German uses the comma as its decimal separator, so a conversion that followed the process
    // locale would accept this text as 1.5.
    EXPECT_THROW(text.TextToDouble("1,5"), NumberFailure);
    EXPECT_EQ(LeadingNumber("1.5"), 1.5);
    // The locale belongs to the whole process, so later tests would inherit the German one. The
    // checks above are EXPECTs, which go on after a failure and so still reach this line.
    std::setlocale(LC_ALL, previous.c_str());
}

// ---- IntegerToText and SignedText ----

TEST(IntegerToText, WritesDigitsAndSign) {
    // SignedText puts a blank where a minus sign would stand, zero included. -32768 is the edge to
    // watch: its positive counterpart does not fit in 16 bits, so the digits cannot be had by
    // negating within that type.
    const std::vector<std::tuple<std::int16_t, const char*, const char*>> rows = {
        // value, IntegerToText, SignedText
        {45, "45", " 45"},          {-45, "-45", "-45"},          {0, "0", " 0"},
        {32767, "32767", " 32767"}, {-32768, "-32768", "-32768"},
    };
    for (const auto& [value, plain, signedText] : rows) {
        EXPECT_EQ(IntegerToText(value), plain);
        EXPECT_EQ(SignedText(value), signedText);
    }
}

// ---- LeadingNumber: the locale plays no part, so one table serves ----

struct LeadingCase {
    const char* text;
    double expected;
    const char* why;
    friend std::ostream& operator<<(std::ostream& out, const LeadingCase& c) {
        return out << '"' << c.text << "\" -> " << c.expected;
    }
};

class LeadingNumberReads : public testing::TestWithParam<LeadingCase> {};

// Unlike TextToDouble, this reading has no failing rows: it takes what it can from the front and
// gives 0 if there is nothing.
TEST_P(LeadingNumberReads, TheLongestLeadingNumber) { EXPECT_EQ(LeadingNumber(GetParam().text), GetParam().expected); }

// Blanks are dropped before the meaning is decided, so " 1 2 . 5" is read as 12.5 and "1 e 2" as
// 100. An exponent marker counts only if digits follow it, after an optional sign: "1e+" gives 1,
// not 0. Overflow is capped, so "1e999" gives DBL_MAX where TextToDouble would throw.
INSTANTIATE_TEST_SUITE_P(
    Table, LeadingNumberReads,
    testing::Values(
        // No number in front gives 0.
        LeadingCase{"", 0.0, "empty"}, LeadingCase{"x 7", 0.0, "a letter first"}, LeadingCase{"-", 0.0, "a sign alone"},
        LeadingCase{".", 0.0, "a point alone"}, LeadingCase{"--1", 0.0, "two signs"},
        LeadingCase{"e5", 0.0, "an exponent alone"}, LeadingCase{"inf", 0.0, "infinity"},
        LeadingCase{"nan", 0.0, "not a number"},
        // No radix prefixes.
        LeadingCase{"&H10", 0.0, "no hexadecimal in the &H form"},
        LeadingCase{"0x10", 0.0, "no hexadecimal in the 0x form"},
        // Sign, digits, "." and digits.
        LeadingCase{"   -1.5x", -1.5, "blanks, a sign and text after"}, LeadingCase{"+7", 7.0, "a plus sign"},
        LeadingCase{"00012", 12.0, "leading zeros"}, LeadingCase{".5", 0.5, "no digit before the point"},
        LeadingCase{"1.", 1.0, "no digit after the point"}, LeadingCase{"1.2.3", 1.2, "a second point ends it"},
        LeadingCase{"12abc", 12.0, "letters end it"},
        // The comma and the semicolon end the number, whatever the locale.
        LeadingCase{"1,5", 1.0, "a comma ends it"}, LeadingCase{"5,75", 5.0, "a decimal comma ends it"},
        LeadingCase{"1;2;3", 1.0, "a semicolon ends it"},
        // Blanks, tabs and line feeds are skipped wherever they stand; a carriage return is
        // none of them.
        LeadingCase{"1\t2", 12.0, "a tab is skipped"}, LeadingCase{"1\t2\t3", 123.0, "two tabs are skipped"},
        LeadingCase{"1\n2", 12.0, "a line feed is skipped"},
        LeadingCase{" 1 2 . 5", 12.5, "blanks anywhere are skipped"},
        LeadingCase{"- 1", -1.0, "a blank after the sign"},
        LeadingCase{"1 e 2", 100.0, "blanks around the exponent marker"},
        LeadingCase{"1\r2", 1.0, "a carriage return ends it"},
        // The exponent; a marker without digits ends the number before it.
        LeadingCase{"2.5e1", 25.0, "an exponent"}, LeadingCase{"1E-1", 0.1, "a negative exponent"},
        LeadingCase{"1e+2", 100.0, "an exponent with a plus"}, LeadingCase{"1e", 1.0, "a marker without digits"},
        LeadingCase{"1e+", 1.0, "a marker and sign without digits"}, LeadingCase{"1ex", 1.0, "a marker then a letter"},
        LeadingCase{"1e5.5", 1e5, "a point ends the exponent"}, LeadingCase{"1D5", 1.0, "no exponent marker but E"},
        // Beyond the double range: the largest double of the sign; too small: 0.
        LeadingCase{"1e999", DBL_MAX, "too large: the largest double"},
        LeadingCase{"-1e999", -DBL_MAX, "too large and negative"},
        LeadingCase{"1e99999999999999999999", DBL_MAX, "a huge exponent"},
        LeadingCase{"1e-999", 0.0, "too small: zero"}),
    test::ByWhy());

}  // namespace
}  // namespace zc
