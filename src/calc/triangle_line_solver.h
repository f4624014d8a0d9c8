#pragma once
// Where the line through points 4 and 5 meets the plane of the triangle 1-2-3, over plain numbers:
// the turns that bring the triangle into the plane z = 0, the crossing there, and the turns back.
#include "numeric/real.h"

namespace zc {

struct Point3 {
    Real x;
    Real y;
    Real z;
};

// The steps of a solution in order; a solution stops at the first one that fails.
enum class TriangleLineStep {
    Intersection,  // a checked operation of the turns or the crossing failed
    RangeCheck,    // the point lies outside the open range -100000 to 100000
    Done,
};

struct TriangleLineSolution {
    TriangleLineStep stoppedAt = TriangleLineStep::Done;
    // Unrounded; set from RangeCheck on.
    Point3 intersection;
};

// points[1..5] as typed (points[0] unused).
TriangleLineSolution IntersectTriangleLine(const Point3 (&points)[6], Real Epsilon, Real Pi);

}  // namespace zc
