#include "calc/right_triangle_solver.h"

#include <initializer_list>

#include "numeric/math_helpers.h"
#include "numeric/number_failure.h"

namespace zc {

namespace {

// Angles enter the trigonometric functions multiplying first, where Radians divides first; they
// come out through Degrees, which multiplies first too.
Real ToRadians(Real degrees, Real Pi) { return degrees * Pi / 180.0; }
Real Square(Real x) { return Pow(x, 2.0); }

// One result of the case, recorded as its step is passed; the value is worked out before the call,
// so a failing operation leaves stoppedAt at the result's own step.
void Record(RightTriangleSolution& s, int k, Real value) {
    const int n = static_cast<int>(s.stoppedAt) - static_cast<int>(RightTriangleStep::FirstResult);
    s.solved[n] = k;
    s.values[k] = value;
    s.stoppedAt = ResultStep(n + 1);
}

// The first case whose two quantities are both non-zero; false when there is none (a given side
// is 0, only one value is non-zero, or the pair is A and B).
bool SolveFirstCase(Real Pi, RightTriangleSolution& s) {
    const Real a = s.values[kSideA];
    const Real b = s.values[kSideB];
    const Real c = s.values[kHypotenuse];
    const Real A = s.values[kAngleA];
    const Real B = s.values[kAngleB];
    const auto known = [](Real x, Real y) { return x != 0.0 && y != 0.0; };
    if (known(a, b)) {
        Record(s, kHypotenuse, Sqrt(Square(b) + Square(a)));
        Record(s, kAngleA, Degrees(Atan(a / b), Pi));
        Record(s, kAngleB, Degrees(Atan(b / a), Pi));
    } else if (known(a, c)) {
        Record(s, kSideB, Pow(Square(c) - Square(a), 0.5));
        Record(s, kAngleA, Degrees(ArcSin(a / c), Pi));
        Record(s, kAngleB, Degrees(ArcCos(a / c), Pi));
    } else if (known(a, A)) {
        Record(s, kSideB, a / Tan(ToRadians(A, Pi)));
        Record(s, kHypotenuse, a / Sin(ToRadians(A, Pi)));
        Record(s, kAngleB, Real(90.0) - A);
    } else if (known(a, B)) {
        Record(s, kSideB, a * Tan(ToRadians(B, Pi)));
        Record(s, kHypotenuse, a / Cos(ToRadians(B, Pi)));
        Record(s, kAngleA, Real(90.0) - B);
    } else if (known(b, c)) {
        Record(s, kSideA, Pow(Square(c) - Square(b), 0.5));
        Record(s, kAngleA, Degrees(ArcCos(b / c), Pi));
        Record(s, kAngleB, Degrees(ArcSin(b / c), Pi));
    } else if (known(b, A)) {
        Record(s, kSideA, b * Tan(ToRadians(A, Pi)));
        Record(s, kHypotenuse, b / Cos(ToRadians(A, Pi)));
        Record(s, kAngleB, Real(90.0) - A);
    } else if (known(b, B)) {
        Record(s, kSideA, b / Tan(ToRadians(B, Pi)));
        Record(s, kHypotenuse, b / Sin(ToRadians(B, Pi)));
        Record(s, kAngleA, Real(90.0) - B);
    } else if (known(c, A)) {
        Record(s, kSideA, c * Sin(ToRadians(A, Pi)));
        Record(s, kSideB, c * Cos(ToRadians(A, Pi)));
        Record(s, kAngleB, Real(90.0) - A);
    } else if (known(c, B)) {
        Record(s, kSideA, c * Cos(ToRadians(B, Pi)));
        Record(s, kSideB, c * Sin(ToRadians(B, Pi)));
        Record(s, kAngleA, Real(90.0) - B);
    } else {
        return false;
    }
    return true;
}

// Each check first names itself in stoppedAt, so the solution stands where a check stops it or an
// operation fails.
void Solve(GivenValue input1, GivenValue input2, Real Pi, RightTriangleSolution& s) {
    const Real p = input1.value;
    const Real q = input2.value;
    const auto one = [&input1](int k) { return input1.quantity == k; };
    const auto two = [&input2](int k) { return input2.quantity == k; };

    s.stoppedAt = RightTriangleStep::AOfInput2NotBelowC;
    if (one(kHypotenuse) && two(kSideA) && q >= p) return;
    s.stoppedAt = RightTriangleStep::BOfInput2NotBelowC;
    if (one(kHypotenuse) && two(kSideB) && q >= p) return;
    s.stoppedAt = RightTriangleStep::AOfInput1NotBelowC;
    if (two(kHypotenuse) && one(kSideA) && p >= q) return;
    s.stoppedAt = RightTriangleStep::BOfInput1NotBelowC;
    if (two(kHypotenuse) && one(kSideB) && p >= q) return;
    s.stoppedAt = RightTriangleStep::AngleAZero;
    if ((one(kAngleA) && p == 0.0) || (two(kAngleA) && q == 0.0)) return;
    s.stoppedAt = RightTriangleStep::AngleBZero;
    if ((one(kAngleB) && p == 0.0) || (two(kAngleB) && q == 0.0)) return;

    s.stoppedAt = RightTriangleStep::FirstResult;
    if (!SolveFirstCase(Pi, s)) s.stoppedAt = RightTriangleStep::NoCase;
}

}  // namespace

RightTriangleSolution CompleteRightTriangle(GivenValue input1, GivenValue input2, Real Pi) {
    RightTriangleSolution s;
    // Input 2 written last, as the page writes the given values into their fields.
    for (const GivenValue& given : {input1, input2})
        if (given.quantity != kNoQuantity) s.values[given.quantity] = given.value;
    try {
        Solve(input1, input2, Pi, s);
    } catch (const NumberFailure&) {
        // stoppedAt names the result that failed.
    }
    return s;
}

}  // namespace zc
