#pragma once
// The oblique view the triangle-line schematic draws its points in.
#include "numeric/real.h"

namespace zc {

struct Projected {
    Real u;
    Real v;
};

// The view at the angle in degrees: x along (cos A, sin A / 2), z along A + 45 degrees, y
// straight down.
Projected ProjectPoint(Real Pi, Real angle, Real x, Real y, Real z);

}  // namespace zc
