// The point-list reader: numbers separated by spaces only, each read with "." as its decimal
// point, three per point; what is left after each number is trimmed of spaces.
#include "dialogs/point_list.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"

namespace zc {
namespace {

struct ListCase {
    const char* why;
    std::string list;
    // Every number read while the list is not empty, in order.
    std::vector<double> numbers;
    friend std::ostream& operator<<(std::ostream& out, const ListCase& c) { return out << c.why; }
};

const ListCase kLists[] = {
    {"three numbers", "1 2 3", {1, 2, 3}},
    {"spaces anywhere, a leading point", "   -1.5    2   .5  ", {-1.5, 2, 0.5}},
    {"a comma ends each number", "1,5 2,5 3,5", {1, 2, 3}},
    {"semicolons separate nothing", "1;2;3", {1}},
    {"an unreadable number reads 0", "x 7", {0, 7}},
    {"a lone sign", "-", {0}},
    {"a lone point", ".", {0}},
    {"a plus sign", "+4 -0", {4, 0}},
    {"exponents", "2.5e1 1E-1 3e+2", {25, 0.1, 300}},
    {"tabs run the digits together", "1\t2\t3", {123}},
    {"a line break joins them too", "1\n2 3", {12, 3}},
    {"a pasted list after two spaces", "1 2 3  4 5 6", {1, 2, 3, 4, 5, 6}},
    {"a number ends with its shape", "1.2.3 4-5 6e 7e-", {1.2, 4, 6, 7}},
    {"too large: the largest double", "1e999 -1e999", {DBL_MAX, -DBL_MAX}},
    {"an empty paste after a list", "10 11 12  ", {10, 11, 12}},
    {"a list of spaces reads one 0", "   ", {0}},
    {"an empty list reads nothing", "", {}},
};

class GetNumberTable : public testing::TestWithParam<ListCase> {};

TEST_P(GetNumberTable, ReadsEachNumberAndLeavesTheTrimmedRest) {
    std::string list = GetParam().list;
    std::vector<double> read;
    while (!list.empty() && read.size() < 20) {
        read.push_back(GetNumber(list));
        if (!list.empty()) {
            EXPECT_NE(list.front(), ' ') << "rest \"" << list << "\"";
            EXPECT_NE(list.back(), ' ') << "rest \"" << list << "\"";
        }
    }
    EXPECT_EQ(read, GetParam().numbers);
}

INSTANTIATE_TEST_SUITE_P(Lists, GetNumberTable, testing::ValuesIn(kLists), test::ByWhy());

TEST(GetNumber, ReadingPastTheEndKeepsGivingZero) {
    for (std::string list : {"", " ", "     "}) {
        EXPECT_EQ(GetNumber(list), 0.0);
        EXPECT_EQ(list, "");
        EXPECT_EQ(GetNumber(list), 0.0);
        EXPECT_EQ(list, "");
    }
}

TEST(GetNumber, LeavesTheRestOfTheListAsItWas) {
    std::string list = "  1   2\t3  x ";
    EXPECT_EQ(GetNumber(list), 1.0);
    EXPECT_EQ(list, "2\t3  x");
    EXPECT_EQ(GetNumber(list), 23.0);
    EXPECT_EQ(list, "x");
}

TEST(IsBlank, OnlySpacesAreBlank) {
    const struct {
        std::string list;
        bool blank;
    } cases[] = {{"", true}, {"  ", true}, {" 0 ", false}, {"\t", false}, {"x", false}};
    for (const auto& c : cases) EXPECT_EQ(IsBlank(c.list), c.blank) << '"' << c.list << '"';
}

}  // namespace
}  // namespace zc
