// The oblique view of the triangle-line schematic: where ProjectPoint puts a model point.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "calc/triangle_line_view.h"
#include "testing/memory_platform.h"
#include "numeric/math_helpers.h"
#include "form1_model/form1_model.h"

namespace zc {
namespace {

const double kHalfRoot2 = std::sqrt(0.5);

struct ProjectCase {
    double angle, x, y, z;
    double u, v;
    friend std::ostream& operator<<(std::ostream& out, const ProjectCase& c) {
        return out << "A " << c.angle << ": (" << c.x << ", " << c.y << ", " << c.z << ")";
    }
};

class ProjectPointTable : public testing::TestWithParam<ProjectCase> {};

TEST_P(ProjectPointTable, DrawsXAtTheAngleZAt45MoreAndYDown) {
    const ProjectCase& row = GetParam();
    MemoryPlatform platform;
    Form1Model f(platform);
    f.Pi = MakePi();
    const Projected p = ProjectPoint(f, row.angle, row.x, row.y, row.z);
    EXPECT_NEAR(p.u.value(), row.u, 1e-14);
    EXPECT_NEAR(p.v.value(), row.v, 1e-14);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProjectPointTable,
    testing::Values(
        // angle 0: x to the right, z down and right at 45 degrees
        ProjectCase{0, 1, 0, 0, 1, 0}, ProjectCase{0, 0, 0, 1, kHalfRoot2, kHalfRoot2},
        // y runs straight down the screen at every angle
        ProjectCase{0, 0, 1, 0, 0, 1}, ProjectCase{135, 0, 1, 0, 0, 1},
        // angle 90: x straight down at half length, z down and left
        ProjectCase{90, 1, 0, 0, 0, 0.5}, ProjectCase{90, 0, 0, 1, -kHalfRoot2, kHalfRoot2},
        ProjectCase{180, 1, 0, 0, -1, 0}, ProjectCase{-45, 0, 0, 1, 1, 0},
        ProjectCase{-90, 1, 0, 0, 0, -0.5},
        // the parts add up: v = y + z sin(A + 45) + x sin(A) / 2
        ProjectCase{45, 2, 3, 4, 2 * kHalfRoot2, 3 + 4 + kHalfRoot2}));

}  // namespace
}  // namespace zc
