// The oblique view of the triangle-line schematic: where ProjectPoint puts a model point.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "calc/triangle_line_view.h"
#include "case_name.h"
#include "testing/memory_platform.h"
#include "numeric/math_helpers.h"
#include "form1_model/form1_model.h"

namespace zc {
namespace {

const double kHalfRoot2 = std::sqrt(0.5);

struct ProjectCase {
    const char* why;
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
        ProjectCase{"at 0, x to the right", 0, 1, 0, 0, 1, 0},
        ProjectCase{"at 0, z down and right", 0, 0, 0, 1, kHalfRoot2, kHalfRoot2},
        // y runs straight down the screen at every angle
        ProjectCase{"at 0, y straight down", 0, 0, 1, 0, 0, 1},
        ProjectCase{"at 135, y straight down", 135, 0, 1, 0, 0, 1},
        // angle 90: x straight down at half length, z down and left
        ProjectCase{"at 90, x down at half length", 90, 1, 0, 0, 0, 0.5},
        ProjectCase{"at 90, z down and left", 90, 0, 0, 1, -kHalfRoot2, kHalfRoot2},
        ProjectCase{"at 180, x to the left", 180, 1, 0, 0, -1, 0},
        ProjectCase{"at minus 45, z to the right", -45, 0, 0, 1, 1, 0},
        ProjectCase{"at minus 90, x up at half length", -90, 1, 0, 0, 0, -0.5},
        // the parts add up: v = y + z sin(A + 45) + x sin(A) / 2
        ProjectCase{"at 45, the parts add up", 45, 2, 3, 4, 2 * kHalfRoot2, 3 + 4 + kHalfRoot2}),
    test::ByWhy());

}  // namespace
}  // namespace zc
