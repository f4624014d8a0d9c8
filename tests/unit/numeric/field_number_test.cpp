// A pasted text read as the one number a number field takes, written back in the field's form.
#include "numeric/field_number.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "case_name.h"

namespace zc {
namespace {

// Passes a pasted text with a decimal and a grouping symbol to FieldNumberText and compares the
// text it returns, not a numeric value, so kept zeros and rewritten symbols show. A refused text
// comes back as an empty optional, which the table writes as "(none)". A separate test runs texts
// of thousands of characters through the same function.
struct ReadCase {
    const char* why;
    // The first two go into the braces of the call in this order; swapped, they would still
    // compile, but the comma would become the decimal symbol.
    std::string decimal, grouping, text;
    std::string written;  // "(none)": not one number
};

class FieldNumberTable : public ::testing::TestWithParam<ReadCase> {};

TEST_P(FieldNumberTable, ReadsOneNumberOrNone) {
    const ReadCase& c = GetParam();
    const std::optional<std::string> written = FieldNumberText(c.text, {c.decimal, c.grouping});
    // Turning a refusal into "(none)" lets one string comparison cover both outcomes.
    EXPECT_EQ(written.value_or("(none)"), c.written);
}

// This and kArabicDecimal must stay above kReadCases: objects in one file are initialized in order
// of definition, and the rows copy both strings.
const std::string kNone = "(none)";
// One character but more than one byte in UTF-8, so a decimal symbol has to be handled as a
// string.
const std::string kArabicDecimal = "\u066B";

// With a decimal comma and "." for grouping, a point can play either part. "1.5" has no group of
// three after it, so the point is decimal and "1,5" is written; "1.234.567" can only be grouped,
// giving "1234567". "1.234" could be 1234 or 1,234 and is refused, but with no grouping symbol
// only the second reading is left.
const std::vector<ReadCase> kReadCases = {
    {"a sign is part of the number", ".", ",", "-12.5", "-12.5"},
    {"a plus sign is dropped", ".", ",", "+7", "7"},
    {"blanks and line ends around it go", ".", ",", " \t12.5\r\n", "12.5"},
    {"the digits stay as given", ".", ",", "012.50", "012.50"},
    {"a lone fraction", ".", ",", ".5", ".5"},
    {"a trailing point", ".", ",", "5.", "5."},
    {"grouping between groups of three", ".", ",", "1,234.5", "1234.5"},
    {"several groups", ".", ",", "-1,234,567", "-1234567"},
    {"a group of two is no grouping", ".", ",", "12,5", kNone},
    {"a first group of four is no grouping", ".", ",", "1234,567", kNone},
    {"no grouping in the fraction", ".", ",", "1.234,567", kNone},
    {"no grouping at the front", ".", ",", ",123", kNone},
    {"two grouping symbols together", ".", ",", "1,,234", kNone},
    {"letters after the number", ".", ",", "12,5abc", kNone},
    {"a currency sign", ".", ",", "$-3", kNone},
    {"a blank inside", ".", ",", "1 2", kNone},
    {"two decimal points", ".", ",", "1.2.3", kNone},
    {"a sign in the middle", ".", ",", "1-2", kNone},
    {"two signs", ".", ",", "--1", kNone},
    {"nothing", ".", ",", "", kNone},
    {"blanks only", ".", ",", "  ", kNone},
    {"a sign alone", ".", ",", "-", kNone},
    {"a point alone", ".", ",", ".", kNone},
    {"an exponent", ".", ",", "1.5E-20", "1.5E-20"},
    {"a small exponent marker is written capital", ".", ",", "2e5", "2E5"},
    {"an exponent with a plus", ".", ",", "1E+300", "1E+300"},
    {"an exponent without digits", ".", ",", "1E", kNone},
    {"an exponent alone", ".", ",", "E5", kNone},
    {"beyond the double range", ".", ",", "1E+400", kNone},
    {"the largest double's own text", ".", ",", "1.79769313486232E+308", "1.79769313486232E+308"},
    {"too small to hold reads as zero", ".", ",", "1E-400", "1E-400"},
    {"infinity is no number", ".", ",", "inf", kNone},
    {"comma decimal: the comma", ",", ".", "-12,5", "-12,5"},
    {"comma decimal: a point alone is the decimal point", ",", ".", "1.5", "1,5"},
    {"comma decimal: grouping with points", ",", ".", "1.234,5", "1234,5"},
    {"comma decimal: point groups alone", ",", ".", "1.234.567", "1234567"},
    {"comma decimal: 1.234 is two numbers", ",", ".", "1.234", kNone},
    {"comma decimal, no grouping: the point is decimal", ",", "", "1.234", "1,234"},
    {"comma decimal: a point and a comma both decimal", ",", "'", "1.2,3", kNone},
    {"grouping the same as the decimal symbol is none", ".", ".", "1.234", "1.234"},
    {"a space as grouping symbol", ".", " ", "1 234.5", "1234.5"},
    {"Arabic decimal symbol", kArabicDecimal, ".", "92\u066B679", "92\u066B679"},
    {"Arabic decimal symbol: a point is one too", kArabicDecimal, ".", "2.5", "2\u066B5"},
    {"Arabic decimal symbol with its own grouping", kArabicDecimal, "\u066C", "1\u066C234\u066B5", "1234\u066B5"},
    {"a two-character decimal symbol", "ab", ",", "1ab5", "1ab5"},
    {"a decimal symbol that begins with a point", ".,", "", "1.,5", "1.,5"},
    {"empty decimal symbol: whole numbers only", "", ",", "1,234", "1234"},
    {"empty decimal symbol: no fraction can be written", "", ",", "1.5", kNone},
};

INSTANTIATE_TEST_SUITE_P(Paste, FieldNumberTable, ::testing::ValuesIn(kReadCases), test::ByWhy());

// A long text is read at once: a page of digits lies beyond any double, a long fraction is one.
TEST(FieldNumberText, LongTextsAreReadWhole) {
    // Every character is a digit, so the shape is fine; the value, near 7.8E+19999, is what gets
    // it refused.
    EXPECT_EQ(FieldNumberText(std::string(20000, '7'), {".", ","}), std::nullopt);
    EXPECT_EQ(FieldNumberText(std::string(20000, ','), {".", ","}), std::nullopt);
    std::string grouped = "1";
    // Each turn adds a proper group of three, so the text is a well-formed whole number of 15001
    // digits and is refused for its size, not its grouping.
    for (int i = 0; i < 5000; ++i) grouped += ".234";
    EXPECT_EQ(FieldNumberText(grouped, {",", "."}), std::nullopt);
    // The 20002 characters are "0." and all 20000 digits, so nothing is rounded or cut to a
    // double's precision. A refusal would give size 0 and fail the check.
    EXPECT_EQ(FieldNumberText("0." + std::string(20000, '1'), {".", ","}).value_or("").size(), 20002u);
}

}  // namespace
}  // namespace zc
