#pragma once
// Two lines crossed in a plane, over plain numbers: line 1 through points 1 and 2, line 2 through
// points 3 and 4, each point given by its first (p) and second (q) coordinate in the plane.
#include "numeric/real.h"

namespace zc {

// The working coordinates of one two-line run, unrounded, with the offsets on points 1 and 3.
struct TwoLinePoints {
    Real p[6];
    Real q[6];  // index 1..4 the points, 5 the crossing
};

// The steps of a solution in order; a solution stops at the first one that fails. The checks
// stop a solution by their finding, the other steps by a checked operation that fails.
enum class TwoLineStep {
    Offsets,
    SameP,        // both lines keep their p as typed
    SameQ,        // both lines keep their q as typed
    ZeroDivisor,  // a divisor of the slopes or of the crossing is zero once offset
    Slope1,
    Slope2,
    ParallelCheck,  // stopped by the finding when `failed` is false
    CrossingQ,
    CrossingP,
    Done,
};

struct TwoLineSolution {
    TwoLineStep stoppedAt = TwoLineStep::Done;
    // Whether a checked operation failed at stoppedAt (always so for the steps that are no check).
    bool failed = false;
    // q per unit of p along line 1-2, p per unit of q along line 3-4, unrounded; each set once
    // its step is passed.
    Real slope1;
    Real slope2;
    // Points 1..4 from the first check on; the crossing (index 5) once its steps are passed.
    TwoLinePoints points;

    bool Passed(TwoLineStep step) const { return step < stoppedAt; }
};

// P[1..4] and Q[1..4] as typed (index 0 unused).
TwoLineSolution CrossTwoLines(const Real (&P)[5], const Real (&Q)[5], Real Epsilon);

}  // namespace zc
