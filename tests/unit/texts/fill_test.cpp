// The filling of a translated text's placeholders: each %N takes its argument wherever the
// translation put it, and nothing else in the text changes.
#include <gtest/gtest.h>
#include <ostream>
#include <string_view>
#include <vector>

#include "case_name.h"
#include "texts/text.h"

namespace zc {
namespace {

// Runs Fill over a table of patterns, arguments and expected results. Each FillCase becomes one
// test of FillTable, named after its "why", which must therefore be unique in the table.
struct FillCase {
    const char* why;
    const char* pattern;
    // Argument 0 of this vector belongs to marker %1. The views point at string literals, which
    // live as long as the program.
    std::vector<std::string_view> args;
    const char* expected;
    friend std::ostream& operator<<(std::ostream& out, const FillCase& c) { return out << c.why; }
};

class FillTable : public testing::TestWithParam<FillCase> {};

TEST_P(FillTable, PutsEachArgumentInItsPlace) {
    const FillCase& c = GetParam();
    EXPECT_EQ(Fill(c.pattern, c.args), c.expected);
}

// The pattern must be walked once, with the arguments copied in unread: "%1 %2" with "%2" and "b"
// gives "%2 b", whereas replacing marker after marker would give "b b". A percent sign that starts
// no usable marker is kept as text, so "%0%1" with "a" gives "%0a" and "%3" stays when there are
// two arguments.
INSTANTIATE_TEST_SUITE_P(
    Fill, FillTable,
    testing::Values(FillCase{"no placeholder", "Unknown Error!", {}, "Unknown Error!"},
                    FillCase{"one at the end", "Error in Side or Angle %1", {"2"}, "Error in Side or Angle 2"},
                    FillCase{"two in written order", "Point %1 %2", {"1", "X"}, "Point 1 X"},
                    FillCase{"two moved round by a translation", "%2 of point %1", {"1", "X"}, "X of point 1"},
                    FillCase{"one used twice", "%1 and %1", {"x"}, "x and x"},
                    FillCase{"joined with no space", "Point %1%2", {"X", "1"}, "Point X1"},
                    FillCase{"an argument holding a marker is not filled again", "%1 %2", {"%2", "b"}, "%2 b"},
                    FillCase{"a marker beyond the arguments stays", "%1 %3", {"a", "b"}, "a %3"},
                    FillCase{"a percent sign before no digit stays", "100% of %1", {"it"}, "100% of it"},
                    FillCase{"%0 is no marker", "%0%1", {"a"}, "%0a"},
                    FillCase{"a percent sign at the very end stays", "%1 %", {"a"}, "a %"},
                    FillCase{"an empty argument", "[%1]", {""}, "[]"},
                    FillCase{
                        "three, with their neighbours kept", "Version %1.%2.%3", {"0", "1", "0"}, "Version 0.1.0"}),
    [](const testing::TestParamInfo<FillCase>& row) { return test::CaseName(row.param.why); });

}  // namespace
}  // namespace zc
