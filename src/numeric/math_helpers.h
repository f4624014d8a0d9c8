#pragma once
// The small helpers every page's calculation shares. Each step is one checked operation, in the
// order written, because results are compared and shown to the last of fifteen digits.
#include <cstdint>

#include "numeric/real.h"

namespace zc {

// 4 * atan(1): the double nearest to pi, used by every angle conversion.
Real MakePi();
// The small offset the intersection calculations add to coordinates.
inline constexpr double kEpsilon = 0.0000001;

// NumberIn rounded to NumberOfDigits decimals, halves upward.
Real Round(Real NumberIn, std::int16_t NumberOfDigits);
Real ArcSin(Real x);
Real ArcCos(Real x);
Real Degrees(Real RadiansIn, Real Pi);
Real Radians(Real DegreesIn, Real Pi);
// The largest / smallest of five; of equal values the earlier one stays.
Real Max5(Real v1, Real v2, Real v3, Real v4, Real v5);
Real Min5(Real v1, Real v2, Real v3, Real v4, Real v5);

}  // namespace zc
