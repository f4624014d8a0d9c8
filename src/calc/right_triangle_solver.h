#pragma once
// A right triangle from two given values, over plain numbers: the checks on the pair, then the
// first case whose two quantities are both non-zero, each result unrounded.
#include "numeric/real.h"

namespace zc {

// Quantity index k of both option groups; the result field of k is BTtrig(k + 2).
enum TriangleQuantity { kSideA = 0, kSideB = 1, kHypotenuse = 2, kAngleA = 3, kAngleB = 4 };
// The quantity of a group with no option selected.
inline constexpr int kNoQuantity = -1;

// One input as read, and the quantity its option group names.
struct GivenValue {
    int quantity;
    Real value;
};

// The steps of a solution in order; a solution stops at the first one that fails. The checks
// stop a solution by their finding, the results by a checked operation that fails.
enum class RightTriangleStep {
    AOfInput2NotBelowC,  // input 1 is c, input 2 is a, and q >= p
    BOfInput2NotBelowC,  // input 1 is c, input 2 is b, and q >= p
    AOfInput1NotBelowC,  // input 2 is c, input 1 is a, and p >= q
    BOfInput1NotBelowC,  // input 2 is c, input 1 is b, and p >= q
    AngleAZero,          // input 1 is A and p = 0, or input 2 is A and q = 0
    AngleBZero,          // the same for B
    NoCase,              // no case has both its quantities non-zero: nothing is solved, no message
    FirstResult,
    SecondResult,
    ThirdResult,
    Done,
};

// The step of result n (0 to 2) of the case; ResultStep(3) is Done.
constexpr RightTriangleStep ResultStep(int n) {
    return static_cast<RightTriangleStep>(static_cast<int>(RightTriangleStep::FirstResult) + n);
}

struct RightTriangleSolution {
    RightTriangleStep stoppedAt = RightTriangleStep::Done;
    // The quantity of result n, set once its step is passed.
    int solved[3] = {kNoQuantity, kNoQuantity, kNoQuantity};
    // Every quantity by its index, unrounded: the given ones as given, the others 0 until their
    // result step is passed.
    Real values[5];

    bool Passed(RightTriangleStep step) const { return step < stoppedAt; }
};

// input1 is p with the quantity Find1 names, input2 q with Find2's. Where both name the same
// quantity, q is its value. The cases take the values as given: the page shows them in their
// result fields first, and an input in normal form reads back from its text as the same double.
RightTriangleSolution CompleteRightTriangle(GivenValue input1, GivenValue input2, Real Pi);

}  // namespace zc
