// A right triangle from two given values: the nine cases, the six checks, and the step that stops
// a solution.
#include "calc/right_triangle_solver.h"

#include <cmath>
#include <gtest/gtest.h>

#include "case_name.h"
#include "numeric/math_helpers.h"

namespace zc {
namespace {

// One input group: which quantity it names, as a kSideA to kAngleB index or kNoQuantity, and its
// value, with angles in degrees.
struct Given {
    int quantity;
    double value;
};

// The order of the arguments matters: the first is input 1 and the second input 2, and some stop
// steps tell the two apart.
RightTriangleSolution Solve(Given one, Given two) {
    return CompleteRightTriangle({one.quantity, one.value}, {two.quantity, two.value}, MakePi());
}

// Within twelve digits of the expected value (or of 1, for an expected 0).
void ExpectClose(Real actual, double expected) {
    // The tolerance scales with the expected value, so 5e307 and 1e-300 are held to the same
    // relative accuracy. An expected 0 would make it zero, hence the 1, and fabs keeps it positive
    // for negative sides.
    EXPECT_NEAR(actual.value(), expected, 1e-12 * (expected == 0.0 ? 1.0 : std::fabs(expected)));
}

// The 30-60-90 triangle with hypotenuse 2.
constexpr double kRoot3 = 1.7320508075688772;

// ---- The nine cases ----

struct SolveCase {
    const char* why;
    Given one;
    Given two;
    // Read by quantity index, so the order must match the constants from kSideA to kAngleB. The
    // entries of the two given quantities are not compared; the test takes those from the inputs.
    double expected[5];  // a, b, c, A, B
};

class RightTriangleCases : public testing::TestWithParam<SolveCase> {};

TEST_P(RightTriangleCases, SolveTheOtherThreeInOrder) {
    const SolveCase& c = GetParam();
    const RightTriangleSolution s = Solve(c.one, c.two);
    // Fatal on purpose: a solution that stopped early does not hold all three results compared
    // below.
    ASSERT_EQ(s.stoppedAt, RightTriangleStep::Done);
    // Counts the computed quantities only, so solved must list the missing ones in index order.
    // With b and A given, solved holds a, c, B.
    int n = 0;
    for (int k = kSideA; k <= kAngleB; ++k) {
        if (k == c.one.quantity || k == c.two.quantity) {
            // The givens are compared exactly, because they must come back unchanged, whichever
            // input group they came from.
            EXPECT_EQ(s.values[k].value(), k == c.one.quantity ? c.one.value : c.two.value) << "given " << k;
        } else {
            EXPECT_EQ(s.solved[n++], k);
            ExpectClose(s.values[k], c.expected[k]);
        }
    }
}

// The first nine rows describe one triangle, so each pair of givens must lead to the same five
// values. In the negative row a = -1 and B = 30 give b = -tan(30) = -0.57735 and c = -1 / cos(30)
// = -1.1547, while A is still 90 - 30 = 60.
INSTANTIATE_TEST_SUITE_P(
    Table, RightTriangleCases,
    testing::Values(
        SolveCase{"case 1 a and b", {kSideA, 1}, {kSideB, kRoot3}, {1, kRoot3, 2, 30, 60}},
        SolveCase{"case 2 a and c", {kSideA, 1}, {kHypotenuse, 2}, {1, kRoot3, 2, 30, 60}},
        SolveCase{"case 3 a and A", {kSideA, 1}, {kAngleA, 30}, {1, kRoot3, 2, 30, 60}},
        SolveCase{"case 4 a and B", {kSideA, 1}, {kAngleB, 60}, {1, kRoot3, 2, 30, 60}},
        SolveCase{"case 5 b and c", {kSideB, kRoot3}, {kHypotenuse, 2}, {1, kRoot3, 2, 30, 60}},
        SolveCase{"case 6 b and A", {kSideB, kRoot3}, {kAngleA, 30}, {1, kRoot3, 2, 30, 60}},
        SolveCase{"case 7 b and B", {kSideB, kRoot3}, {kAngleB, 60}, {1, kRoot3, 2, 30, 60}},
        SolveCase{"case 8 c and A", {kHypotenuse, 2}, {kAngleA, 30}, {1, kRoot3, 2, 30, 60}},
        SolveCase{"case 9 c and B", {kHypotenuse, 2}, {kAngleB, 60}, {1, kRoot3, 2, 30, 60}},
        SolveCase{"input 1 B and input 2 a", {kAngleB, 60}, {kSideA, 1}, {1, kRoot3, 2, 30, 60}},
        SolveCase{
            "input 1 c and input 2 b", {kHypotenuse, 5}, {kSideB, 4}, {3, 4, 5, 36.86989764584402, 53.13010235415598}},
        SolveCase{"a 3 and b 4", {kSideA, 3}, {kSideB, 4}, {3, 4, 5, 36.86989764584402, 53.13010235415598}},
        SolveCase{"negative side solved by the same formulas",
                  {kSideA, -1},
                  {kAngleB, 30},
                  {-1, -0.5773502691896257, -1.1547005383792515, 60, 30}},
        // The tangent of 90 degrees in doubles is finite.
        SolveCase{"a 1 and A 90", {kSideA, 1}, {kAngleA, 90}, {1, 6.123233995736766e-17, 1, 90, 0}},
        SolveCase{
            "huge hypotenuse", {kHypotenuse, 1e308}, {kAngleA, 30}, {5e307, 8.660254037844386e307, 1e308, 30, 60}},
        SolveCase{"tiny side", {kSideA, 1e-300}, {kAngleB, 45}, {1e-300, 1e-300, 1.4142135623730951e-300, 45, 45}},
        SolveCase{"more decimals than any rounding",
                  {kSideA, 1.23456},
                  {kSideB, 1.23456},
                  {1.23456, 1.23456, 1.7459314955633283, 45, 45}}),
    test::ByWhy());

// ---- Where a solution stops ----

struct StopCase {
    const char* why;
    Given one;
    Given two;
    RightTriangleStep stoppedAt;
};

class RightTriangleStops : public testing::TestWithParam<StopCase> {};

TEST_P(RightTriangleStops, IsTheFirstCheckOrFailingResult) {
    // Only the step is compared, so rows that end in Done say nothing here about the values found.
    EXPECT_EQ(Solve(GetParam().one, GetParam().two).stoppedAt, GetParam().stoppedAt);
}

// The side checks compare without tolerance or absolute values: a = 3 is not below c = -5 and
// stops, while a = -5 passes against c = 3 and fails later at the root of 9 - 25. The overflow
// rows pass the largest double, about 1.8e308: 1e200 squared, 1e308 times pi, and 1 / 1e-310.
// Swapping the tiny side moves that last failure from the second result to the third.
INSTANTIATE_TEST_SUITE_P(
    Table, RightTriangleStops,
    testing::Values(
        StopCase{"input 1 c, input 2 a as long", {kHypotenuse, 5}, {kSideA, 5}, RightTriangleStep::AOfInput2NotBelowC},
        StopCase{"input 1 c, input 2 b longer", {kHypotenuse, 5}, {kSideB, 6}, RightTriangleStep::BOfInput2NotBelowC},
        StopCase{"input 2 c, input 1 a as long", {kSideA, 5}, {kHypotenuse, 5}, RightTriangleStep::AOfInput1NotBelowC},
        StopCase{
            "the checks compare signed values", {kSideA, 3}, {kHypotenuse, -5}, RightTriangleStep::AOfInput1NotBelowC},
        StopCase{"input 2 c, input 1 b longer", {kSideB, 7}, {kHypotenuse, 5}, RightTriangleStep::BOfInput1NotBelowC},
        StopCase{"input 1 A 0", {kAngleA, 0}, {kHypotenuse, 5}, RightTriangleStep::AngleAZero},
        StopCase{"input 2 A 0", {kSideB, 5}, {kAngleA, 0}, RightTriangleStep::AngleAZero},
        StopCase{"input 1 B 0", {kAngleB, 0}, {kSideA, 5}, RightTriangleStep::AngleBZero},
        StopCase{"input 2 B minus 0", {kHypotenuse, 5}, {kAngleB, -0.0}, RightTriangleStep::AngleBZero},
        StopCase{
            "a just below c passes the check", {kHypotenuse, 5}, {kSideA, 4.999999999999999}, RightTriangleStep::Done},
        StopCase{"a 0 leaves nothing to solve", {kSideA, 0}, {kAngleB, 30}, RightTriangleStep::NoCase},
        StopCase{"c 0 leaves nothing to solve", {kHypotenuse, 0}, {kSideA, -3}, RightTriangleStep::NoCase},
        StopCase{"no case for A and B", {kAngleA, 30}, {kAngleB, 60}, RightTriangleStep::NoCase},
        StopCase{"no option selected", {kNoQuantity, 3}, {kNoQuantity, 4}, RightTriangleStep::NoCase},
        StopCase{"both groups naming a", {kSideA, 3}, {kSideA, 4}, RightTriangleStep::NoCase},
        StopCase{
            "square root of a negative difference", {kSideA, -5}, {kHypotenuse, 3}, RightTriangleStep::FirstResult},
        StopCase{"squares that overflow", {kSideA, 1e200}, {kSideB, 1e200}, RightTriangleStep::FirstResult},
        StopCase{"an angle that overflows in radians", {kSideA, 1}, {kAngleA, 1e308}, RightTriangleStep::FirstResult},
        StopCase{"ArcSin of minus 1", {kSideA, -3}, {kHypotenuse, 3}, RightTriangleStep::SecondResult},
        StopCase{"ArcCos of minus 1", {kSideB, -3}, {kHypotenuse, 3}, RightTriangleStep::SecondResult},
        StopCase{"a over a tiny b overflows", {kSideA, 1}, {kSideB, 1e-310}, RightTriangleStep::SecondResult},
        StopCase{"b over a tiny a overflows", {kSideA, 1e-310}, {kSideB, 1}, RightTriangleStep::ThirdResult},
        StopCase{"a side underflowing is no failure", {kSideA, 1e-320}, {kAngleB, 45}, RightTriangleStep::Done}),
    test::ByWhy());

// ---- What a stopped solution holds ----

TEST(RightTriangleSolution, KeepsTheResultsBeforeTheFailingOne) {
    // b = (9 - 9)^0.5 is 0, then A = ArcSin(-1) fails.
    const RightTriangleSolution s = Solve({kSideA, -3}, {kHypotenuse, 3});
    // Fatal, since the entries below only have this meaning if the second result is the one that
    // failed.
    ASSERT_EQ(s.stoppedAt, RightTriangleStep::SecondResult);
    EXPECT_EQ(s.solved[0], kSideB);
    EXPECT_EQ(s.values[kSideB].value(), 0.0);
    // The failing quantity is not entered, so solved names only results that were completed.
    EXPECT_EQ(s.solved[1], kNoQuantity);
}

// Input 1 gives A = 0 and input 2 gives A = 30, so one slot has two candidates. If the zero check
// read the stored slot it would see 30 and not stop at AngleAZero.
TEST(RightTriangleSolution, AQuantityBothGroupsNameTakesInput2) {
    const RightTriangleSolution s = Solve({kAngleA, 0}, {kAngleA, 30});
    // The check still reads input 1's value.
    EXPECT_EQ(s.stoppedAt, RightTriangleStep::AngleAZero);
    // The slot is filled even though the check stopped the solution, so the givens can be read
    // from values after such a stop.
    EXPECT_EQ(s.values[kAngleA].value(), 30.0);
}

}  // namespace
}  // namespace zc
