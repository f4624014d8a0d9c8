/*
 * Flattens a space point to u and v by summing each axis's share.
 */
#include "calc/oblique_projection.h"

#include "numeric/math_helpers.h"

namespace zc {

Projected ProjectPoint(Real Pi, Real angle, Real x, Real y, Real z) {
    const Real u = x * Cos(Pi * angle / 180.0) + z * Cos(Radians(angle + 45.0, Pi));
    // At 90 degrees, x = 2 adds 2 - 1 = 1.
    const Real v =
        (z * Sin(Radians(angle + 45.0, Pi)) + x * Sin(Pi * angle / 180.0) + y) - x * Sin(Pi * angle / 180.0) / 2.0;
    return {u, v};
}

}  // namespace zc
