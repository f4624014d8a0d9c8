// Two lines crossed in a plane: the crossing and slopes, the parallel rule, and the step that
// stops a solution.
#include "calc/two_line_solver.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "case_name.h"
#include "numeric/math_helpers.h"

namespace zc {
namespace {

// The four points as typed, (p, q) each: line 1 through the first two, line 2 through the others.
struct Lines {
    double p1, q1, p2, q2, p3, q3, p4, q4;
};

TwoLineSolution Solve(const Lines& l) {
    const Real P[5] = {0, l.p1, l.p2, l.p3, l.p4};
    const Real Q[5] = {0, l.q1, l.q2, l.q3, l.q4};
    return CrossTwoLines(P, Q, kEpsilon);
}

void ExpectNearRelative(Real actual, double expected, double relative) {
    EXPECT_NEAR(actual.value(), expected, relative * std::max(1.0, std::fabs(expected)));
}

// The example of the page in the plane x-y.
constexpr Lines kExample{87.64, 56, 103.648, 51, 94.735, 50, 92.679, 45};

// ---- The crossing and the slopes ----

struct CrossCase {
    const char* why;
    Lines lines;
    double slope1, slope2;  // as the offsets leave them
    double p5, q5;
};

class Crossing : public testing::TestWithParam<CrossCase> {};

TEST_P(Crossing, GivesTheSlopesAndTheCrossing) {
    const CrossCase& c = GetParam();
    const TwoLineSolution s = Solve(c.lines);
    ASSERT_EQ(s.stoppedAt, TwoLineStep::Done);
    EXPECT_FALSE(s.failed);
    ExpectNearRelative(s.slope1, c.slope1, 1e-6);
    ExpectNearRelative(s.slope2, c.slope2, 1e-6);
    ExpectNearRelative(s.points.p[5], c.p5, 1e-5);
    ExpectNearRelative(s.points.q[5], c.q5, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Crossing,
    testing::Values(CrossCase{"page example", kExample, -0.31234383, 0.4112, 96.11385, 53.35324},
                    // The offsets make both slopes steep: 1e-7 against 10 and against 5.
                    CrossCase{"vertical and horizontal", {5, 0, 5, 10, 0, 5, 10, 5}, -99999999, -99999999, 5, 5},
                    // q = p / 2 and q = 1 + p / 2.001 meet at (4002, 2001).
                    CrossCase{"shallow crossing", {0, 0, 2, 1, 0, 1, 2.001, 2}, 0.5, 2.001, 4002, 2001},
                    // q = p and p = 10 + q / 2 meet beyond both segments.
                    CrossCase{"far beyond both segments", {0, 0, 1, 1, 10, 0, 11, 2}, 1, 0.5, 20, 20}),
    test::ByWhy());

// ---- The parallel rule ----

// Lines parallel as typed stop at the check whatever their slope, length and place; the same lines
// turned by a hair give their crossing, close to the exact one (the offsets move it a little).
struct ParallelCase {
    const char* why;
    Lines lines;
    bool parallel;
    double p5;
    double q5;
};

class ParallelRule : public testing::TestWithParam<ParallelCase> {};

TEST_P(ParallelRule, StopsOnlyForParallelLines) {
    const ParallelCase& c = GetParam();
    const TwoLineSolution s = Solve(c.lines);
    EXPECT_FALSE(s.failed);
    if (c.parallel) {
        EXPECT_EQ(s.stoppedAt, TwoLineStep::ParallelCheck);
    } else {
        ASSERT_EQ(s.stoppedAt, TwoLineStep::Done);
        ExpectNearRelative(s.points.p[5], c.p5, 1e-3);
        ExpectNearRelative(s.points.q[5], c.q5, 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParallelRule,
    testing::Values(
        ParallelCase{"slope 2", {0, 0, 10, 20, 0, 5, 10, 25}, true, 0, 0},
        ParallelCase{"slope 2, crossing", {0, 0, 10, 20, 0, 5, 10, 25.001}, false, -50000, -100000},
        ParallelCase{"slope 1/3", {0, 0, 3, 1, 0, 2, 6, 4}, true, 0, 0},
        ParallelCase{"slope 1/3, crossing", {0, 0, 3, 1, 0, 2, 6, 4.001}, false, -12000, -4000},
        // At 45 degrees the offsets keep both slopes at 1.
        ParallelCase{"slope 1", {0, 0, 1, 1, 0, 1, 1, 2}, true, 0, 0},
        ParallelCase{"slope 1, crossing at 1e-11", {0, 0, 1, 1, 0, 1, 1, 2.00000000001}, false, -1e11, -1e11},
        ParallelCase{"slope 1, turned by 1e-13", {0, 0, 1, 1, 0, 1, 1, 2.0000000000001}, true, 0, 0},
        ParallelCase{"short lines", {0, 0, 0.003, 0.001, 1, 1, 1.006, 1.002}, true, 0, 0},
        ParallelCase{"short lines, crossing", {0, 0, 0.003, 0.001, 1, 1, 1.006, 1.0021}, false, -39, -13},
        ParallelCase{"long lines", {0, 0, 3000000, 7000000, 1, 0, -2999999, -7000000}, true, 0, 0},
        ParallelCase{"long lines, crossing",
                     {0, 0, 3000000, 7000000, 1, 0, -2999999, -7000001},
                     false,
                     7000001,
                     16333335.666666666},
        ParallelCase{"steep, far from the origin",
                     {12345.678, -9876.5, 12345.679, -9866.5, -4321.001, 100, -4321, 110},
                     true,
                     0,
                     0},
        ParallelCase{"steep, far from the origin, crossing",
                     {12345.678, -9876.5, 12345.679, -9866.5, -4321.001, 100, -4321, 110.01},
                     false,
                     -16671997.651,
                     -166843443166.5},
        // The typed coordinates' own rounding turns a short line far out by much more than 1e-12.
        ParallelCase{"short line far from the origin", {1234.567, 0, 1234.568, 0.001, 0, 0, 0.001, 0.001}, true, 0, 0},
        ParallelCase{"short line far from the origin, crossing",
                     {1234.567, 0, 1234.568, 0.001, 0, 0, 0.001, 0.0011},
                     false,
                     -12345.67,
                     -13580.237},
        ParallelCase{"negative slope, points in reverse", {1, 2, -2, -7, 10, 10, 11, 13}, true, 0, 0},
        ParallelCase{"negative slope, crossing", {1, 2, -2, -7, 10, 10, 11, 13.01}, false, 1910, 5729},
        // A line whose two points coincide has no direction: parallel to nothing.
        ParallelCase{"one line a single point", {3, 4, 3, 4, 0, 0, 1, 5}, false, 0.25, 1.25}),
    test::ByWhy());

// ---- Where a solution stops ----

struct StopCase {
    const char* why;
    Lines lines;
    TwoLineStep stoppedAt;
    bool failed;
};

class TwoLineStops : public testing::TestWithParam<StopCase> {};

TEST_P(TwoLineStops, IsTheFirstCheckOrFailingStep) {
    const StopCase& c = GetParam();
    const TwoLineSolution s = Solve(c.lines);
    EXPECT_EQ(s.stoppedAt, c.stoppedAt);
    EXPECT_EQ(s.failed, c.failed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TwoLineStops,
    testing::Values(
        StopCase{"both lines keep p", {5, 0, 5, 10, 7, 1, 7, 3}, TwoLineStep::SameP, false},
        StopCase{"both lines keep q", {0, 5, 10, 5, 2, 7, 3, 7}, TwoLineStep::SameQ, false},
        StopCase{"both lines single points, p first", {1, 1, 1, 1, 2, 2, 2, 2}, TwoLineStep::SameP, false},
        // Points one Epsilon apart: the offset makes the working values equal.
        StopCase{"p1 = p2 once offset", {0, 0, 0.0000001, 10, 0, 5, 10, 5}, TwoLineStep::ZeroDivisor, false},
        StopCase{"q1 = q2 once offset", {0, 0, 10, 0.0000001, 0, 5, 10, 6}, TwoLineStep::ZeroDivisor, false},
        StopCase{"q3 = q4 once offset", {0, 0, 10, 10, 0, 5, 10, 5.0000001}, TwoLineStep::ZeroDivisor, false},
        StopCase{"parallel lines", {0, 0, 10, 20, 0, 5, 10, 25}, TwoLineStep::ParallelCheck, false},
        StopCase{"slope 1 overflows", {0, -1e308, 1, 1e308, 0, 0, 1, 1}, TwoLineStep::Slope1, true},
        StopCase{"slope 2 overflows", {0, 0, 1, 2, -1e308, 0, 1e308, 1}, TwoLineStep::Slope2, true},
        // Line 2 runs 1e-300 across 1e300 from the origin.
        StopCase{
            "the parallel check overflows", {0, 0, 1, 2, 1e300, 0, 1e300, 1e-300}, TwoLineStep::ParallelCheck, true},
        StopCase{"the product of the slopes overflows", {0, 0, 1, 1e300, 0, 0, 1e300, 1}, TwoLineStep::CrossingQ, true},
        // The crossing (-1e9, -1e9) is fine, but line 1 spans 1e300.
        StopCase{"the crossing's p overflows on the way",
                 {0, 0, 1e300, 1e300, 0, 1e9, 1, 1e9 + 2},
                 TwoLineStep::CrossingP,
                 true},
        StopCase{"page example", kExample, TwoLineStep::Done, false}),
    test::ByWhy());

}  // namespace
}  // namespace zc
