// The oblique view of the triangle-line schematic: where ProjectPoint puts a model point.
#include "calc/oblique_projection.h"

#include <cmath>
#include <gtest/gtest.h>

#include "case_name.h"
#include "numeric/math_helpers.h"

namespace zc {
namespace {

// Both the sine and the cosine of 45 degrees, so at angle 0 a unit of z moves the drawn point by
// this much on each axis.
const double kHalfRoot2 = std::sqrt(0.5);

// The angle is in degrees. v grows downwards, which is why a positive y gives a positive v.
struct ProjectCase {
    const char* why;
    double angle, x, y, z;
    double u, v;
};

class ProjectPointTable : public testing::TestWithParam<ProjectCase> {};

TEST_P(ProjectPointTable, XAtTheAngleZAt45MoreYDown) {
    const ProjectCase& row = GetParam();
    const Projected p = ProjectPoint(MakePi(), row.angle, row.x, row.y, row.z);
    // A tolerance is needed because the cosine of 90 degrees in doubles is about 6e-17, not 0.
    EXPECT_NEAR(p.u.value(), row.u, 1e-14);
    EXPECT_NEAR(p.v.value(), row.v, 1e-14);
}

// Most rows set one coordinate to 1, so a failure names the axis at fault. The horizontal part
// follows u = x cos(A) + z cos(A + 45): in the last row 2 cos(45) + 4 cos(90) = 1.41421, so there
// z adds nothing to u.
INSTANTIATE_TEST_SUITE_P(Table, ProjectPointTable,
                         testing::Values(ProjectCase{"angle 0, x to the right", 0, 1, 0, 0, 1, 0},
                                         ProjectCase{"angle 0, z down and right", 0, 0, 0, 1, kHalfRoot2, kHalfRoot2},
                                         ProjectCase{"angle 0, y straight down", 0, 0, 1, 0, 0, 1},
                                         ProjectCase{"angle 135, y still down", 135, 0, 1, 0, 0, 1},
                                         ProjectCase{"angle 90, x down at half length", 90, 1, 0, 0, 0, 0.5},
                                         ProjectCase{"angle 90, z down and left", 90, 0, 0, 1, -kHalfRoot2, kHalfRoot2},
                                         ProjectCase{"angle 180, x to the left", 180, 1, 0, 0, -1, 0},
                                         ProjectCase{"angle -45, z to the right", -45, 0, 0, 1, 1, 0},
                                         ProjectCase{"angle -90, x up at half length", -90, 1, 0, 0, 0, -0.5},
                                         // v = y + z sin(A + 45) + x sin(A) / 2
                                         ProjectCase{"angle 45, the parts add up", 45, 2, 3, 4, 2 * kHalfRoot2,
                                                     3 + 4 + kHalfRoot2}),
                         test::ByWhy());

}  // namespace
}  // namespace zc
