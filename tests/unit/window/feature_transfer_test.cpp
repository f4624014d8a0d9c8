// The two option groups that carry the two-line crossing into points 4 and 5 of the
// triangle-line page, and the copy on the switch to that page.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "case_name.h"
#include "controls/user_input.h"
#include "form1_session.h"

namespace zc {
namespace {

using testing_support::Form1Session;

// The state of both groups in one text: per option, "*" selected, "-" disabled, "." neither.
// Order: Xoff, Transfer(0..2) | Yoff, Transfer(3..5).
std::string Groups(Form1& f) {
    auto mark = [](const OptionButton& o) { return o.Value() ? '*' : (o.Enabled() ? '.' : '-'); };
    std::string s;
    s += mark(f.Xoff);
    for (int k = 0; k <= 2; ++k) s += mark(f.Transfer(k));
    s += '|';
    s += mark(f.Yoff);
    for (int k = 3; k <= 5; ++k) s += mark(f.Transfer(k));
    return s;
}

// Clicks on the two-line page, as a person makes them: -1 is Xoff, -2 Yoff, 0..5 Transfer(k).
void ClickOption(Form1& f, int which) {
    if (which == -1)
        PersonClick(f.Xoff);
    else if (which == -2)
        PersonClick(f.Yoff);
    else
        PersonClick(f.Transfer(which));
}

struct GroupCase {
    const char* why;
    std::vector<int> clicks;
    std::string groups;
};

class GroupTable : public ::testing::TestWithParam<GroupCase> {};

TEST_P(GroupTable, AfterTheClicks) {
    const GroupCase& c = GetParam();
    Form1Session s;
    Form1& f = s.Start();
    PersonClick(f.Option2);
    ASSERT_EQ(Groups(f), "*...|*...");
    for (int which : c.clicks) ClickOption(f, which);
    EXPECT_EQ(Groups(f), c.groups);
}

const std::vector<GroupCase> kGroupCases = {
    // Both off: the other group is pulled to a partner axis.
    {"first x pulls second y", {0}, ".*-.|.-*."},
    {"first y pulls second x", {1}, ".-*.|.*-."},
    {"first z pulls second x", {2}, ".-.*|.*.-"},
    {"second x pulls first y", {3}, ".-*.|.*-."},
    {"second y pulls first x", {4}, ".*-.|.-*."},
    {"second z pulls first x", {5}, ".*.-|.-.*"},
    // Both on: a click only moves the disabled option of the other group.
    {"from x/y, first z frees second x and locks second z", {0, 2}, "..-*|..*-"},
    {"from x/y, second z frees first y and locks first z", {0, 5}, ".*.-|.-.*"},
    {"a disabled option cannot be clicked", {0, 3}, ".*-.|.-*."},
    // Either off turns both off.
    {"second off from x/y", {0, -2}, "*...|*..."},
    {"first off from x/y", {0, -1}, "*...|*..."},
    {"off when already off", {-1, -2}, "*...|*..."},
    {"on again after off", {2, -2, 4}, ".*-.|.-*."},
};

INSTANTIATE_TEST_SUITE_P(Clicks, GroupTable, ::testing::ValuesIn(kGroupCases), test::ByWhy());

struct CopyCase {
    const char* why;
    std::vector<int> clicks;
    std::string crossingX, crossingY;
    // PointX(4), PointY(4), PointZ(4), PointX(5), PointY(5), PointZ(5)
    std::vector<std::string> points;
};

class CopyTable : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopyTable, OnTheSwitchToTheTriangleLinePage) {
    const CopyCase& c = GetParam();
    Form1Session s;
    Form1& f = s.Start();
    PersonClick(f.Option2);
    for (int which : c.clicks) ClickOption(f, which);
    f.LPointX(5).SetText(c.crossingX);
    f.LPointY(5).SetText(c.crossingY);
    PersonClick(f.Option1);
    const std::vector<std::string> points = {f.PointX(4).Text(), f.PointY(4).Text(), f.PointZ(4).Text(),
                                             f.PointX(5).Text(), f.PointY(5).Text(), f.PointZ(5).Text()};
    EXPECT_EQ(points, c.points);
}

const std::vector<CopyCase> kCopyCases = {
    {"x and y: a line along z", {0}, "96.114", "53.353", {"96.114", "53.353", "0", "96.114", "53.353", "10"}},
    {"y and z: a line along x", {1, 5}, "5", "6", {"0", "5", "6", "10", "5", "6"}},
    {"second x, first z: a line along y", {3, 2}, "7", "8", {"8", "0", "7", "8", "10", "7"}},
    {"texts go over as shown", {0}, "0", "-1.5", {"0", "-1.5", "0", "0", "-1.5", "10"}},
    {"feature off: the example points stay", {}, "1", "2", {"92.679", "45", "76.467", "92.679", "50", "76.467"}},
    {"turned off again: nothing copied", {0, -1}, "1", "2", {"92.679", "45", "76.467", "92.679", "50", "76.467"}},
};

INSTANTIATE_TEST_SUITE_P(Copies, CopyTable, ::testing::ValuesIn(kCopyCases), test::ByWhy());

TEST(Copy, RunsOnEverySwitchAndOverwritesEdits) {
    Form1Session s;
    Form1& f = s.Start();
    PersonClick(f.Option2);
    PersonClick(f.Transfer(0));
    f.LPointX(5).SetText("1");
    f.LPointY(5).SetText("2");
    PersonClick(f.Option1);
    f.PointX(4).SetText("99");
    f.PointZ(5).SetText("99");
    PersonClick(f.Option0);
    PersonClick(f.Option1);
    EXPECT_EQ(f.PointX(4).Text(), "1");
    EXPECT_EQ(f.PointZ(5).Text(), "10");
}

}  // namespace
}  // namespace zc
