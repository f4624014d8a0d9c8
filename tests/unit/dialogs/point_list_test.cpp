// The point-list reader: numbers separated by runs of spaces, tabs and line breaks, each read with
// "." as its decimal point and, with "," as DecimalSymbol, with "," too; what is left after each
// number is trimmed of separators.
#include "dialogs/point_list.h"

#include <cfloat>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"

namespace zc {
namespace {

// Takes numbers off the front of a list string by calling GetNumber again and again, with each
// call shortening the string in place until nothing is left. The table gives a list, a decimal
// symbol and the numbers expected in order, and the loop also checks the rest after each call.
// Separate tests read past the end, compare the exact rest after each number, and tell blank lists
// from others.
struct ListCase {
    const char* why;
    std::string list;
    // Every number read while the list is not empty, in order.
    std::vector<double> numbers;
    // Being last and having a default, this may be left out of a row; rows with a decimal comma
    // add "," after the numbers.
    std::string decimalSymbol = ".";
    friend std::ostream& operator<<(std::ostream& out, const ListCase& c) { return out << c.why; }
};

// With "." as the symbol, "1,5 2,5 3,5" gives 1, 2, 3: the comma ends the number, and ",5" is
// dropped up to the next separator.
const ListCase kLists[] = {
    {"three numbers", "1 2 3", {1, 2, 3}},
    {"spaces anywhere, a leading point", "   -1.5    2   .5  ", {-1.5, 2, 0.5}},
    {"a comma ends each number", "1,5 2,5 3,5", {1, 2, 3}},
    {"a decimal comma reads as a point", "1,5 -2,5 ,5 3,25E-07", {1.5, -2.5, 0.5, 3.25e-7}, ","},
    {"the point stays one too", "1.5 -2E+15 1,5.3", {1.5, -2e15, 1.5}, ","},
    {"semicolons with a decimal comma", "1,5;2", {1.5}, ","},
    {"semicolons separate nothing", "1;2;3", {1}},
    {"an unreadable number reads 0", "x 7", {0, 7}},
    {"a lone sign", "-", {0}},
    {"a lone point", ".", {0}},
    {"a plus sign", "+4 -0", {4, 0}},
    {"exponents", "2.5e1 1E-1 3e+2", {25, 0.1, 300}},
    {"tabs separate numbers", "1\t2\t3", {1, 2, 3}},
    {"line breaks separate numbers", "1\n2\r3\r\n4", {1, 2, 3, 4}},
    {"a run of separators is one", " \t1 \t\r\n 2\t\t3\r\n", {1, 2, 3}},
    {"rows of a spreadsheet", "1\t2\t3\r\n-4,5\t5\t6\r\n", {1, 2, 3, -4.5, 5, 6}, ","},
    {"a pasted list after two spaces", "1 2 3  4 5 6", {1, 2, 3, 4, 5, 6}},
    {"a number ends with its shape", "1.2.3 4-5 6e 7e-", {1.2, 4, 6, 7}},
    {"too large: the largest double", "1e999 -1e999", {DBL_MAX, -DBL_MAX}},
    {"an empty paste after a list", "10 11 12  ", {10, 11, 12}},
    {"a list of spaces reads one 0", "   ", {0}},
    {"line breaks only read one 0", "\r\n\t", {0}},
    {"an empty list reads nothing", "", {}},
};

class GetNumberTable : public testing::TestWithParam<ListCase> {};

TEST_P(GetNumberTable, ReadsEachNumberAndLeavesTheTrimmedRest) {
    std::string list = GetParam().list;
    std::vector<double> read;
    // The limit of 20, well above the longest row's six numbers, ends the loop if a call takes
    // nothing off the list. An empty list never enters it, while one of spaces enters once and
    // reads 0.
    while (!list.empty() && read.size() < 20) {
        read.push_back(GetNumber(list, GetParam().decimalSymbol));
        if (!list.empty()) {
            EXPECT_EQ(std::string(" \t\r\n").find(list.front()), std::string::npos) << "rest \"" << list << "\"";
            EXPECT_EQ(std::string(" \t\r\n").find(list.back()), std::string::npos) << "rest \"" << list << "\"";
        }
    }
    EXPECT_EQ(read, GetParam().numbers);
}

// GoogleTest needs unique names within the suite, so two texts in `why` must not differ only in
// punctuation, which CaseName turns into "_".
INSTANTIATE_TEST_SUITE_P(Lists, GetNumberTable, testing::ValuesIn(kLists), test::ByWhy());

// The first call already empties a blank list, and a call on the empty string is still allowed.
TEST(GetNumber, ReadingPastTheEndKeepsGivingZero) {
    for (std::string list : {"", " ", "     "}) {
        EXPECT_EQ(GetNumber(list, "."), 0.0);
        EXPECT_EQ(list, "");
        EXPECT_EQ(GetNumber(list, "."), 0.0);
        EXPECT_EQ(list, "");
    }
}

TEST(GetNumber, LeavesTheRestOfTheListAsItWas) {
    std::string list = "  1   2\t3 \r\n x ";
    EXPECT_EQ(GetNumber(list, "."), 1.0);
    // The spaces around the number just read and the one at the far end are gone, but the tab and
    // line break further in stay until their turn.
    EXPECT_EQ(list, "2\t3 \r\n x");
    EXPECT_EQ(GetNumber(list, "."), 2.0);
    EXPECT_EQ(list, "3 \r\n x");
    EXPECT_EQ(GetNumber(list, "."), 3.0);
    EXPECT_EQ(list, "x");
}

TEST(IsBlank, OnlySeparatorsAreBlank) {
    const struct {
        std::string list;
        bool blank;
    } cases[] = {{"", true},        {"  ", true},   {" 0 ", false}, {"\t", true},
                 {" \r\n\t", true}, {"\n0", false}, {"x", false}};
    for (const auto& c : cases) EXPECT_EQ(IsBlank(c.list), c.blank) << '"' << c.list << '"';
}

}  // namespace
}  // namespace zc
