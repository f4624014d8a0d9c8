// The "2 Line Intersection" page: the results and messages it shows, the plane boxes and the
// schematic fitted to Picture2.
#include "calc/two_line.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "controls/user_input.h"
#include "testing/memory_platform.h"
#include "window/form1.h"

namespace zc {
namespace {

// Drives a loaded Form1 on an in-memory platform through clicks and field texts, then compares the
// texts, caption, beeps and line coordinates it leaves behind. TwoLinePage opens the page; its
// Calculate fills in the points, picks the plane from the boxes and presses the button. Two
// parameter tables cover the solver's outcomes and the plane boxes, and the remaining tests cover
// opening and hiding the page and the drawing. Opening the page already solves and draws the
// example, so several tests use that first result as the state that must change or must survive.
// Each test builds its own form, so no state passes between them.
enum class Plane { XY, YZ, XZ };

// Coordinates are kept as text because they go into the fields as typed, so a case controls the
// exact spelling, such as "1E300" or "0.0000001".
struct Point {
    const char* x;
    const char* y;
    const char* z;
};

struct Points {
    // Counted from 0 while the page counts its points from 1: pts[0] is point 1. Points 1 and 2
    // span the first line, 3 and 4 the second.
    Point pts[4];
};

// The page's example points.
constexpr Points kExample{
    {{"87.64", "56", "80"}, {"103.648", "51", "80"}, {"94.735", "50", "72.916"}, {"92.679", "45", "76.467"}}};

// Four points in the plane x-y, z left at 0.
constexpr Points InXY(const char* p1, const char* q1, const char* p2, const char* q2, const char* p3, const char* q3,
                      const char* p4, const char* q4) {
    return {{{p1, q1, "0"}, {p2, q2, "0"}, {p3, q3, "0"}, {p4, q4, "0"}}};
}

// The window started, on the two-line page.
class TwoLinePage {
public:
    // Load has to come before the click, which then solves the start-up points. A new page
    // therefore already shows a crossing of 96.114, 53.353 and a finished drawing.
    TwoLinePage() {
        f.Load();
        PersonClick(f.Option2);
        // Beeps from opening the page are dropped, so a test's count covers just its own actions.
        platform.beeps = 0;
    }

    // Writes all three coordinates, including the one the chosen plane leaves out, so nothing of
    // the start-up points remains. Index 5 is the result row and is left alone.
    void SetPoints(const Points& points) {
        for (int i = 1; i <= 4; ++i) {
            f.LPointX(i).SetText(points.pts[i - 1].x);
            f.LPointY(i).SetText(points.pts[i - 1].y);
            f.LPointZ(i).SetText(points.pts[i - 1].z);
        }
    }
    // The boxes as a person sets them from the start-up plane x-y.
    void Choose(Plane plane) {
        // One click is enough because the page keeps two boxes checked: clearing x from x-y checks
        // z, and checking z clears y. Plane::XY clicks nothing, so this works just once per page
        // and does not lead back from another plane.
        if (plane == Plane::YZ) PersonClick(f.CheckX);
        if (plane == Plane::XZ) PersonClick(f.CheckZ);
    }
    // Setting the plane does not solve anything by itself; the button press does, after both
    // points and boxes are in place.
    void Calculate(const Points& points, Plane plane = Plane::XY) {
        SetPoints(points);
        Choose(plane);
        PersonClick(f.CalculateButton);
    }

    // Must stay declared above the form, which is constructed from it and is destroyed before it.
    MemoryPlatform platform;
    Form1 f{platform};
};

// ---- Results and messages ----

struct SolveCase {
    const char* why;
    Points points;
    Plane plane;
    // Text for RoundTo, the number of decimals in rounded results.
    const char* digits;
    // Rise of the first line, q per p, where p and q are the plane's first and second axis. In the
    // example, (51 - 56) / (103.648 - 87.64) = -0.312.
    const char* slope1;
    // The second line is measured the other way round, p per q: (92.679 - 94.735) / (45 - 50) =
    // 0.411. Parallel lines therefore have slopes whose product is about 1, not equal slopes.
    const char* slope2;
    // The crossing's p, whatever the plane: in y-z this field shows a y value, 40.025, and the
    // next one a z value, 80.
    const char* x5;
    const char* y5;
    const char* message;
    // Lets GoogleTest print the case by its description instead of as raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const SolveCase& c) { return out << c.why; }
};

class SolveTable : public testing::TestWithParam<SolveCase> {};

TEST_P(SolveTable, ShowsResultsOrMessage) {
    const SolveCase& c = GetParam();
    TwoLinePage page;
    // Set before the calculation, since the digits are applied while the results are written.
    page.f.RoundTo.SetText(c.digits);
    page.Calculate(c.points, c.plane);
    // The page opens with the example's results, so a "0" expected here also shows that the
    // calculation cleared the old text before it stopped.
    EXPECT_EQ(page.f.Slope1.Text(), c.slope1);
    EXPECT_EQ(page.f.Slope2.Text(), c.slope2);
    EXPECT_EQ(page.f.LPointX(5).Text(), c.x5);
    EXPECT_EQ(page.f.LPointY(5).Text(), c.y5);
    EXPECT_EQ(page.f.LabelMessage.Caption(), c.message);
    // An outcome with a message beeps exactly once, a solved one not at all.
    EXPECT_EQ(page.platform.beeps, std::string(c.message).empty() ? 0 : 1);
}

// The long decimals come from an offset of 0.0000001 added to points 1 and 3. For "same
// direction", slope 1 is (20 - 0.0000001) / (10 - 0.0000001) = 2.00000001 and slope 2 is (10 -
// 0.0000001) / (20 - 0.0000001) = 0.4999999975; their product is 1 to within rounding, so the
// lines count as parallel. In "shallow crossing" the product is 0.5 * 2.001 = 1.0005, which is far
// enough from 1 to give a crossing.
INSTANTIATE_TEST_SUITE_P(
    Table, SolveTable,
    testing::Values(SolveCase{"example in x-y", kExample, Plane::XY, "3", "-0.312", "0.411", "96.114", "53.353", ""},
                    SolveCase{"example in y-z", kExample, Plane::YZ, "3", "0", "-1.408", "40.025", "80", ""},
                    SolveCase{"example in x-z", kExample, Plane::XZ, "3", "0", "-0.579", "90.633", "80", ""},
                    SolveCase{"example with 0 digits", kExample, Plane::XY, "0", "0", "0", "96", "53", ""},
                    SolveCase{"example with 5 digits", kExample, Plane::XY, "5", "-0.31234", "0.4112", "96.11385",
                              "53.35324", ""},
                    // One vertical and one horizontal line cross; the offsets make both slopes steep.
                    SolveCase{"vertical and horizontal", InXY("5", "0", "5", "10", "0", "5", "10", "5"), Plane::XY, "3",
                              "-99999998.72", "-99999998.72", "5", "5", ""},
                    // A shallow angle still crosses: q = p / 2 and q = 1 + p / 2.001 meet at (4002, 2001).
                    SolveCase{"shallow crossing", InXY("0", "0", "2", "1", "0", "1", "2.001", "2"), Plane::XY, "3",
                              "0.5", "2.001", "4002", "2001", ""},
                    // Points one Epsilon apart in the divisors: the offset makes the working values equal.
                    SolveCase{"zero divisor p1 = p2", InXY("0", "0", "0.0000001", "10", "0", "5", "10", "5"), Plane::XY,
                              "3", "0", "0", "0", "0", "Error - parallel lines"},
                    SolveCase{"zero divisor q1 = q2", InXY("0", "0", "10", "0.0000001", "0", "5", "10", "6"), Plane::XY,
                              "3", "0", "0", "0", "0", "Error - parallel lines"},
                    SolveCase{"zero divisor q3 = q4", InXY("0", "0", "10", "10", "0", "5", "10", "5.0000001"),
                              Plane::XY, "3", "0", "0", "0", "0", "Error - parallel lines"},
                    // Parallel lines stop with their slopes unrounded and the crossing at 0.
                    SolveCase{"same direction", InXY("0", "0", "10", "20", "0", "5", "10", "25"), Plane::XY, "3",
                              "2.00000001", "0.4999999975", "0", "0", "Error - parallel lines"},
                    SolveCase{"parallel at slope 1/3", InXY("0", "0", "3", "1", "0", "2", "6", "4"), Plane::XY, "3",
                              "0.33333331111111", "3.0000001", "0", "0", "Error - parallel lines"},
                    SolveCase{"parallel in y-z",
                              {{{"9", "0", "0"}, {"9", "3", "1"}, {"9", "0", "2"}, {"9", "6", "4"}}},
                              Plane::YZ,
                              "3",
                              "0.33333331111111",
                              "3.0000001",
                              "0",
                              "0",
                              "Error - parallel lines"},
                    // Both lines keep one coordinate as typed.
                    SolveCase{"both vertical", InXY("5", "0", "5", "10", "7", "1", "7", "3"), Plane::XY, "3", "0", "0",
                              "0", "0", "Error - parallel lines, X plane"},
                    SolveCase{"both horizontal", InXY("0", "5", "10", "5", "2", "7", "3", "7"), Plane::XY, "3", "0",
                              "0", "0", "0", "Error - parallel lines, Y plane"},
                    SolveCase{"both constant in x, plane x-z",
                              {{{"4", "1", "0"}, {"4", "2", "9"}, {"6", "3", "1"}, {"6", "4", "2"}}},
                              Plane::XZ,
                              "3",
                              "0",
                              "0",
                              "0",
                              "0",
                              "Error - parallel lines, X plane"},
                    // Both at once: the X plane comes first.
                    SolveCase{"both lines single points", InXY("1", "1", "1", "1", "2", "2", "2", "2"), Plane::XY, "3",
                              "0", "0", "0", "0", "Error - parallel lines, X plane"},
                    // The product of the slopes overflows: the slopes written before stay, unrounded.
                    SolveCase{"overflow", InXY("0", "0", "1", "1E300", "0", "0", "1E300", "1"), Plane::XY, "3",
                              "1.00000010000001E+300", "1.00000010000001E+300", "0", "0", "Unknown Error"}),
    test::ByWhy());

// ---- The plane boxes ----

CheckBox& Box(Form1Model& f, char axis) { return axis == 'x' ? f.CheckX : axis == 'y' ? f.CheckY : f.CheckZ; }

struct PlaneClick {
    const char* why;
    Plane from;
    // 'x' or 'y'; Box takes any other character as z.
    char clicked;
    // Expected box values after the click: 1 checked, 0 clear.
    int x, y, z;
    friend std::ostream& operator<<(std::ostream& out, const PlaneClick& c) { return out << c.why; }
};

class PlaneRule : public testing::TestWithParam<PlaneClick> {};

TEST_P(PlaneRule, KeepsTwoBoxesCheckedAndCalculatesNothing) {
    const PlaneClick& c = GetParam();
    TwoLinePage page;
    page.Choose(c.from);
    PersonClick(Box(page.f, c.clicked));
    EXPECT_EQ(page.f.CheckX.Value(), c.x);
    EXPECT_EQ(page.f.CheckY.Value(), c.y);
    EXPECT_EQ(page.f.CheckZ.Value(), c.z);
    // The flag has to be back at 0 once the click is handled, because a click made while it is 1
    // leaves the other boxes as they are.
    EXPECT_EQ(page.f.CheckBusy, 0);
    // The results of the start-up plane x-y stay until the next calculation.
    EXPECT_EQ(page.f.LPointX(5).Text(), "96.114");
    EXPECT_EQ(page.f.Slope2.Text(), "0.411");
}

// Clearing a box checks the one that was clear. Checking the third box clears a fixed partner: x
// clears z, y clears x, z clears y.
INSTANTIATE_TEST_SUITE_P(Table, PlaneRule,
                         testing::Values(PlaneClick{"x cleared from x-y gives y-z", Plane::XY, 'x', 0, 1, 1},
                                         PlaneClick{"x checked from y-z gives x-y", Plane::YZ, 'x', 1, 1, 0},
                                         PlaneClick{"y cleared from x-y gives x-z", Plane::XY, 'y', 1, 0, 1},
                                         PlaneClick{"y checked from x-z gives y-z", Plane::XZ, 'y', 0, 1, 1},
                                         PlaneClick{"z cleared from y-z gives x-y", Plane::YZ, 'z', 1, 1, 0},
                                         PlaneClick{"z checked from x-y gives x-z", Plane::XY, 'z', 1, 0, 1},
                                         PlaneClick{"z cleared from x-z gives x-y", Plane::XZ, 'z', 1, 1, 0}),
                         test::ByWhy());

// The clicked box still toggles, from 1 to 0, but no second box is checked to make up for it, and
// the flag stays with whoever set it.
TEST(PlaneRule, ReturnsAtOnceWhileBusy) {
    TwoLinePage page;
    page.f.CheckBusy = 1;
    PersonClick(page.f.CheckX);
    EXPECT_EQ(page.f.CheckX.Value(), 0);
    EXPECT_EQ(page.f.CheckY.Value(), 1);
    EXPECT_EQ(page.f.CheckZ.Value(), 0);
    EXPECT_EQ(page.f.CheckBusy, 1);
}

// Uses a bare form because TwoLinePage would already have opened the page. The "0" before the
// click shows that loading alone does not solve this page.
TEST(TwoLineSection, SwitchingToThePageCalculates) {
    MemoryPlatform platform;
    Form1 f{platform};
    f.Load();
    EXPECT_EQ(f.LPointX(5).Text(), "0");
    PersonClick(f.Option2);
    EXPECT_EQ(f.LPointX(5).Text(), "96.114");
    EXPECT_EQ(f.LPointY(5).Text(), "53.353");
    EXPECT_EQ(f.LabelMessage.Caption(), "");
}

TEST(TwoLineSection, HiddenPageIsNeitherReadNorWritten) {
    TwoLinePage page;
    // These lines are parallel, both at slope 1, so reading them would give a message and a beep
    // instead of leaving 96.114 in place.
    page.SetPoints(InXY("0", "0", "1", "1", "0", "1", "1", "2"));
    PersonClick(page.f.Option0);
    // Called directly, since the page is no longer the selected one and the solver itself has to
    // notice that.
    SolveTwoLine(page.f);
    EXPECT_EQ(page.f.LPointX(5).Text(), "96.114");
    EXPECT_EQ(page.f.LabelMessage.Caption(), "");
    EXPECT_EQ(page.platform.beeps, 0);
}

// ---- The schematic ----

struct ShapeAt {
    std::string shape;
    float actual;
    double expected;
    // In twips, set per coordinate: some expected values, such as 1182.2, are written to a tenth
    // only.
    double tolerance;
};

// Uses EXPECT, so one run reports every misplaced coordinate. Failures point at this helper, which
// is why the shape's name is added.
void ExpectPlaces(const std::vector<ShapeAt>& places) {
    for (const ShapeAt& s : places) EXPECT_NEAR(s.actual, s.expected, s.tolerance) << s.shape;
}

// Every coordinate of the six lines and the four labels, to compare two drawings.
std::vector<float> Drawing(const Form1Model& f) {
    // Ends up with 32 numbers in a fixed order: four for each of six lines, then left and top of
    // four labels.
    std::vector<float> all;
    for (const Line* line : {&f.Line7, &f.Line8, &f.Line9, &f.Line10, &f.Line13, &f.Line14}) {
        all.insert(all.end(), {line->X1(), line->Y1(), line->X2(), line->Y2()});
    }
    for (int k = 1; k <= 4; ++k) all.insert(all.end(), {f.Label2P(k).Left(), f.Label2P(k).Top()});
    return all;
}

TEST(TwoLineSchematic, FitsTheExampleToThePicture) {
    TwoLinePage page;
    const Form1Model& f = page.f;
    // The largest q (point 1, 56) at the bottom, the smallest (point 4, 45) at the top.
    ExpectPlaces({{"Line7.X1", f.Line7.X1(), 150, 0.01},
                  {"Line7.Y1", f.Line7.Y1(), 2625, 0.01},
                  {"Line7.X2", f.Line7.X2(), 2100, 0.01},
                  {"Line7.Y2", f.Line7.Y2(), 1500, 0.01},
                  {"Line8.X1", f.Line8.X1(), 1014.3, 0.1},
                  {"Line8.Y1", f.Line8.Y1(), 1275, 0.1},
                  {"Line8.X2", f.Line8.X2(), 763.8, 0.1},
                  {"Line8.Y2", f.Line8.Y2(), 150, 0.01},
                  {"Line9.X1", f.Line9.X1(), 1032.2, 0.1},
                  {"Line9.Y1", f.Line9.Y1(), 2029.5, 0.1},
                  {"Line9.X2", f.Line9.X2(), 1332.2, 0.1},
                  {"Line9.Y2", f.Line9.Y2(), 2029.5, 0.1},
                  {"Line10.X1", f.Line10.X1(), 1182.2, 0.1},
                  {"Line10.Y1", f.Line10.Y1(), 1879.5, 0.1},
                  {"Line10.X2", f.Line10.X2(), 1182.2, 0.1},
                  {"Line10.Y2", f.Line10.Y2(), 2179.5, 0.1},
                  {"Line13.X1", f.Line13.X1(), 150, 0.01},
                  {"Line13.Y1", f.Line13.Y1(), 2625, 0.01},
                  {"Line13.X2", f.Line13.X2(), 1182.2, 0.1},
                  {"Line13.Y2", f.Line13.Y2(), 2029.5, 0.1},
                  {"Line14.X1", f.Line14.X1(), 1014.3, 0.1},
                  {"Line14.Y1", f.Line14.Y1(), 1275, 0.1},
                  {"Line14.X2", f.Line14.X2(), 1182.2, 0.1},
                  {"Line14.Y2", f.Line14.Y2(), 2029.5, 0.1},
                  {"Label2P1.Left", f.Label2P(1).Left(), 22.5, 0.01},
                  {"Label2P1.Top", f.Label2P(1).Top(), 2497.5, 0.01},
                  {"Label2P2.Left", f.Label2P(2).Left(), 1972.5, 0.01},
                  {"Label2P2.Top", f.Label2P(2).Top(), 1372.5, 0.01},
                  {"Label2P3.Left", f.Label2P(3).Left(), 886.8, 0.1},
                  {"Label2P3.Top", f.Label2P(3).Top(), 1147.5, 0.1},
                  {"Label2P4.Left", f.Label2P(4).Left(), 636.3, 0.1},
                  {"Label2P4.Top", f.Label2P(4).Top(), 22.5, 0.01}});
    // Usable width, 2100 - 150, over the range of p; the smallest p is point 1 with its offset
    // added.
    EXPECT_NEAR(f.ScaleU, 1950 / (103.648 - 87.6400001), 1e-3);
    // Usable height, 2625 - 150, over the range of q, about 225 twips per unit. The two axes are
    // scaled separately, so angles are not kept.
    EXPECT_NEAR(f.ScaleV, 2475 / (56.0000001 - 45), 1e-3);
}

// Both ranges run from 0 to 10, giving 195 and 247.5 twips per unit, so the crossing at (5, 5)
// falls on 150 + 975 = 1125 and 150 + 1237.5 = 1387.5. The offset moves a line by far less than
// the tolerance.
TEST(TwoLineSchematic, DrawsTheVerticalAndTheHorizontalLine) {
    TwoLinePage page;
    page.Calculate(InXY("5", "0", "5", "10", "0", "5", "10", "5"));
    const Form1Model& f = page.f;
    ExpectPlaces({{"Line7.X1", f.Line7.X1(), 1125, 0.01},
                  {"Line7.Y1", f.Line7.Y1(), 150, 0.01},
                  {"Line7.X2", f.Line7.X2(), 1125, 0.01},
                  {"Line7.Y2", f.Line7.Y2(), 2625, 0.01},
                  {"Line8.X1", f.Line8.X1(), 150, 0.01},
                  {"Line8.Y1", f.Line8.Y1(), 1387.5, 0.01},
                  {"Line8.X2", f.Line8.X2(), 2100, 0.01},
                  {"Line8.Y2", f.Line8.Y2(), 1387.5, 0.01},
                  {"Line9.X1", f.Line9.X1(), 975, 0.01},
                  {"Line9.Y1", f.Line9.Y1(), 1387.5, 0.01},
                  {"Line9.X2", f.Line9.X2(), 1275, 0.01},
                  {"Line10.X1", f.Line10.X1(), 1125, 0.01},
                  {"Line10.Y1", f.Line10.Y1(), 1237.5, 0.01},
                  {"Line10.Y2", f.Line10.Y2(), 1537.5, 0.01}});
}

// The crossing counts in the fitted range, so p and q both run from 0 to 20 although the segments
// end at 11 and 2. It lands in the lower right corner, (2100, 2625), and the cross starts 150
// before it, at 1950 and 2475.
TEST(TwoLineSchematic, FarCrossingPullsTheFitTowardsIt) {
    TwoLinePage page;
    // q = p and p = 10 + q / 2 meet at (20, 20), far beyond both segments.
    page.Calculate(InXY("0", "0", "1", "1", "10", "0", "11", "2"));
    const Form1Model& f = page.f;
    EXPECT_EQ(f.LPointX(5).Text(), "20");
    EXPECT_EQ(f.LPointY(5).Text(), "20");
    // One unit of p is 97.5 twips, of q 123.75.
    ExpectPlaces({{"Line7.X1", f.Line7.X1(), 150, 0.01},
                  {"Line7.Y1", f.Line7.Y1(), 150, 0.01},
                  {"Line7.X2", f.Line7.X2(), 247.5, 0.01},
                  {"Line7.Y2", f.Line7.Y2(), 273.75, 0.01},
                  {"Line8.X1", f.Line8.X1(), 1125, 0.01},
                  {"Line8.X2", f.Line8.X2(), 1222.5, 0.01},
                  {"Line9.X1", f.Line9.X1(), 1950, 0.01},
                  {"Line9.Y1", f.Line9.Y1(), 2625, 0.01},
                  {"Line10.X1", f.Line10.X1(), 2100, 0.01},
                  {"Line10.Y1", f.Line10.Y1(), 2475, 0.01}});
}

// Covers three ways to stop: a slope product of about 1, a zero divisor, and two lines that both
// keep p constant. The drawing that must survive is the example's, made when the page opened.
TEST(TwoLineSchematic, MessagesLeaveThePictureUnchanged) {
    for (const Points& stopping :
         {InXY("0", "0", "10", "20", "0", "5", "10", "25"), InXY("0", "0", "0.0000001", "10", "0", "5", "10", "5"),
          InXY("5", "0", "5", "10", "7", "1", "7", "3")}) {
        TwoLinePage page;
        const std::vector<float> before = Drawing(page.f);
        const float scaleU = page.f.ScaleU;
        page.Calculate(stopping);
        // Shows that the calculation really stopped; without a message, an unchanged drawing would
        // prove little.
        EXPECT_NE(page.f.LabelMessage.Caption(), "");
        // Exact float comparison is right here, because untouched coordinates keep identical
        // values.
        EXPECT_EQ(Drawing(page.f), before);
        EXPECT_EQ(page.f.ScaleU, scaleU);
    }
}

}  // namespace
}  // namespace zc
