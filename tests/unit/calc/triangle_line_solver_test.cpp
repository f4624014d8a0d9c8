// Where the line through points 4 and 5 meets the plane of the triangle 1-2-3: the point the
// turns give, and the step that stops a solution.
#include "calc/triangle_line_solver.h"

#include <gtest/gtest.h>

#include "case_name.h"
#include "numeric/math_helpers.h"

namespace zc {
namespace {

struct Xyz {
    double x, y, z;
};

// Points 1 to 5: the triangle, then the line.
struct Five {
    Xyz pts[5];
};

TriangleLineSolution Solve(const Five& five) {
    Point3 points[6];
    for (int k = 1; k <= 5; ++k) points[k] = {five.pts[k - 1].x, five.pts[k - 1].y, five.pts[k - 1].z};
    return IntersectTriangleLine(points, kEpsilon, MakePi());
}

// The triangle (0, 0, 0) (10, 0, 0) (0, 0, 10) in the plane y = 0 and a line.
constexpr Five InPlaneY0(Xyz p4, Xyz p5) { return {{{0, 0, 0}, {10, 0, 0}, {0, 0, 10}, p4, p5}}; }

// ---- The meeting point ----

// The exact meeting point of each case; the Epsilon offsets move the one found by about 1e-7.
struct MeetCase {
    const char* why;
    Five points;
    Xyz meets;
};

class MeetingPoint : public testing::TestWithParam<MeetCase> {};

TEST_P(MeetingPoint, IsWhereTheLineCrossesThePlane) {
    const MeetCase& c = GetParam();
    const TriangleLineSolution s = Solve(c.points);
    ASSERT_EQ(s.stoppedAt, TriangleLineStep::Done);
    EXPECT_NEAR(s.intersection.x.value(), c.meets.x, 1e-5);
    EXPECT_NEAR(s.intersection.y.value(), c.meets.y, 1e-5);
    EXPECT_NEAR(s.intersection.z.value(), c.meets.z, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MeetingPoint,
    testing::Values(
        MeetCase{"line across the plane y 0", InPlaneY0({3, -5, 4}, {3, 5, 4}), {3, 0, 4}},
        MeetCase{"meeting far outside the triangle", InPlaneY0({50, -5, 60}, {50, 5, 60}), {50, 0, 60}},
        MeetCase{"meeting beyond point 5", InPlaneY0({3, 5, 4}, {3, 10, 4}), {3, 0, 4}},
        MeetCase{"line of zero length gives the foot of point 4", InPlaneY0({3, 5, 4}, {3, 5, 4}), {3, 0, 4}},
        MeetCase{"slanted line", InPlaneY0({-1, -2, 0}, {3, 2, 8}), {1, 0, 4}},
        MeetCase{"tilted plane x + y + z = 6", {{{6, 0, 0}, {0, 6, 0}, {0, 0, 6}, {0, 0, 0}, {1, 1, 1}}}, {2, 2, 2}},
        MeetCase{"plane x minus 1, triangle off the origin",
                 {{{-1, -1, -1}, {-1, 3, -1}, {-1, -1, 4}, {-5, 0, 0}, {5, 2, 2}}},
                 {-1, 0.8, 0.8}},
        MeetCase{"triangle far from the origin",
                 {{{100, 200, 300}, {110, 200, 300}, {100, 200, 310}, {103, 150, 304}, {103, 250, 304}}},
                 {103, 200, 304}},
        // A coordinate difference of exactly -Epsilon leaves a turn's quotient without a divisor:
        // the quarter turn keeps the triangle's plane.
        MeetCase{"first turn a quarter turn",
                 {{{0, 0, 0}, {10, -0.0000001, 0}, {0, 0, 10}, {3, -5, 4}, {3, 5, 4}}},
                 {3, 0, 4}},
        MeetCase{"second turn a quarter turn",
                 {{{0, 0, 0}, {-0.0000001, -0.0000001, 10}, {10, 0, 0}, {3, -5, 4}, {3, 5, 4}}},
                 {3, 0, 4}},
        MeetCase{"third turn a quarter turn",
                 {{{0, 0, 0}, {10, 0, 0}, {-0.0000001, -0.0000001, 10}, {3, -5, 4}, {3, 5, 4}}},
                 {3, 0, 4}},
        MeetCase{
            "page example",
            {{{87.64, 56, 80}, {103.648, 51, 80}, {94.735, 50, 72.916}, {92.679, 45, 76.467}, {92.679, 50, 76.467}}},
            {92.679, 52.53895, 76.467}},
        MeetCase{"all inputs 0", {}, {0, 0, 0}}),
    test::ByWhy());

// ---- Where a solution stops ----

struct StopCase {
    const char* why;
    Five points;
    TriangleLineStep stoppedAt;
};

class TriangleLineStops : public testing::TestWithParam<StopCase> {};

TEST_P(TriangleLineStops, IsTheFirstThatFails) { EXPECT_EQ(Solve(GetParam().points).stoppedAt, GetParam().stoppedAt); }

INSTANTIATE_TEST_SUITE_P(
    Table, TriangleLineStops,
    testing::Values(
        // Parallel to the plane, the turned line meets it about 5e8 away.
        StopCase{"line parallel to the plane", InPlaneY0({0, 5, 0}, {10, 5, 0}), TriangleLineStep::RangeCheck},
        StopCase{"x minus 100000 kept inside", InPlaneY0({-100000, -5, 4}, {-100000, 5, 4}), TriangleLineStep::Done},
        // The offsets push x = 100000 beyond the range.
        StopCase{"x 100000 pushed out by the offsets", InPlaneY0({100000, -5, 4}, {100000, 5, 4}),
                 TriangleLineStep::RangeCheck},
        StopCase{"z 100000 pushed out by the offsets", InPlaneY0({3, -5, 100000}, {3, 5, 100000}),
                 TriangleLineStep::RangeCheck},
        StopCase{"a coordinate difference overflows",
                 {{{-1e308, 0, 0}, {1e308, 0, 0}, {0, 0, 10}, {3, -5, 4}, {3, 5, 4}}},
                 TriangleLineStep::Intersection},
        StopCase{"a turn overflows",
                 {{{0, 0, 0}, {1.5e308, 1.5e308, 0}, {0, 0, 10}, {3, -5, 4}, {3, 5, 4}}},
                 TriangleLineStep::Intersection}),
    test::ByWhy());

}  // namespace
}  // namespace zc
