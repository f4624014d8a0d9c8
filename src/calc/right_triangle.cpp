#include "calc/right_triangle.h"

#include "calc/calculation_driver.h"
#include "numeric/math_helpers.h"
#include "numeric/number_text.h"

namespace zc {

namespace {

// Quantity index k of both option groups; its result field is BTtrig(k + 2).
enum Quantity { kSideA = 0, kSideB = 1, kHypotenuse = 2, kAngleA = 3, kAngleB = 4 };

// One group's choice enables every quantity of the other group except itself and, for an
// angle, the other angle: the two groups then always name a pair the solver has a case for.
void EnableCompatible(ControlArray<OptionButton>& other, int Index) {
    for (int k = kSideA; k <= kAngleB; ++k) other(k).SetEnabled(k != Index);
    if (Index == kAngleA) other(kAngleB).SetEnabled(false);
    if (Index == kAngleB) other(kAngleA).SetEnabled(false);
}

// The first explicit check that holds, or nullptr.
const char* ExplicitCheck(Form1Model& f, Real p, Real q) {
    const auto one = [&f](int k) { return f.Find1(k).Value(); };
    const auto two = [&f](int k) { return f.Find2(k).Value(); };
    if (one(kHypotenuse) && two(kSideA) && q >= p) return "Error a >= c";
    if (one(kHypotenuse) && two(kSideB) && q >= p) return "Error b >= c";
    if (two(kHypotenuse) && one(kSideA) && p >= q) return "Error a >= c";
    if (two(kHypotenuse) && one(kSideB) && p >= q) return "Error b >= c";
    if ((one(kAngleA) && p == 0.0) || (two(kAngleA) && q == 0.0)) return "Error A = 0";
    if ((one(kAngleB) && p == 0.0) || (two(kAngleB) && q == 0.0)) return "Error B = 0";
    return nullptr;
}

// Angles cross into and out of the trigonometric functions multiplying first.
Real ToRadians(const Form1Model& f, Real degrees) { return degrees * f.Pi / 180.0; }
Real ToDegrees(const Form1Model& f, Real radians) { return radians * 180.0 / f.Pi; }
Real Square(Real x) { return Pow(x, 2.0); }

// Each result goes into its field as soon as it is known, so a later failing step leaves the
// results before it in place.
void Show(Form1Model& f, int k, Real value) { f.BTtrig(k + 2).SetText(f.RoundedText(value)); }

void SolveKnownPair(Form1Model& f, Real a, Real b, Real c, Real A, Real B) {
    const auto known = [](Real x, Real y) { return x != 0.0 && y != 0.0; };
    if (known(a, b)) {
        Show(f, kHypotenuse, Sqrt(Square(b) + Square(a)));
        Show(f, kAngleA, ToDegrees(f, Atan(a / b)));
        Show(f, kAngleB, ToDegrees(f, Atan(b / a)));
    } else if (known(a, c)) {
        Show(f, kSideB, Pow(Square(c) - Square(a), 0.5));
        Show(f, kAngleA, ToDegrees(f, ArcSin(a / c)));
        Show(f, kAngleB, ToDegrees(f, ArcCos(a / c)));
    } else if (known(a, A)) {
        Show(f, kSideB, a / Tan(ToRadians(f, A)));
        Show(f, kHypotenuse, a / Sin(ToRadians(f, A)));
        Show(f, kAngleB, Real(90.0) - A);
    } else if (known(a, B)) {
        Show(f, kSideB, a * Tan(ToRadians(f, B)));
        Show(f, kHypotenuse, a / Cos(ToRadians(f, B)));
        Show(f, kAngleA, Real(90.0) - B);
    } else if (known(b, c)) {
        Show(f, kSideA, Pow(Square(c) - Square(b), 0.5));
        Show(f, kAngleA, ToDegrees(f, ArcCos(b / c)));
        Show(f, kAngleB, ToDegrees(f, ArcSin(b / c)));
    } else if (known(b, A)) {
        Show(f, kSideA, b * Tan(ToRadians(f, A)));
        Show(f, kHypotenuse, b / Cos(ToRadians(f, A)));
        Show(f, kAngleB, Real(90.0) - A);
    } else if (known(b, B)) {
        Show(f, kSideA, b / Tan(ToRadians(f, B)));
        Show(f, kHypotenuse, b / Sin(ToRadians(f, B)));
        Show(f, kAngleA, Real(90.0) - B);
    } else if (known(c, A)) {
        Show(f, kSideA, c * Sin(ToRadians(f, A)));
        Show(f, kSideB, c * Cos(ToRadians(f, A)));
        Show(f, kAngleB, Real(90.0) - A);
    } else if (known(c, B)) {
        Show(f, kSideA, c * Cos(ToRadians(f, B)));
        Show(f, kSideB, c * Sin(ToRadians(f, B)));
        Show(f, kAngleA, Real(90.0) - B);
    }
    // Otherwise a given side is 0 or only one value is known: nothing to solve, no message.
}

}  // namespace

void SolveRightTriangle(Form1Model& f) {
    f.ErrorMessage = "Triangle Calculation Error";
    const Real p = f.num.TextToDouble(f.BTtrig(0).Text());
    const Real q = f.num.TextToDouble(f.BTtrig(1).Text());

    // The two given quantities stand unrounded in their result fields, the other three "0".
    for (f.Counter = kSideA; f.Counter <= kAngleB; ++f.Counter)
        f.BTtrig(f.Counter + 2).SetText(f.Find1(f.Counter).Value() ? f.num.DoubleToText(p.value()) : IntegerToText(0));
    for (f.Counter = kSideA; f.Counter <= kAngleB; ++f.Counter)
        if (f.Find2(f.Counter).Value()) f.BTtrig(f.Counter + 2).SetText(f.num.DoubleToText(q.value()));

    if (const char* message = ExplicitCheck(f, p, q)) {
        ExplicitFailure(f, message);
        return;
    }

    Real known[5];
    for (f.Counter = kSideA; f.Counter <= kAngleB; ++f.Counter)
        known[f.Counter] = f.num.TextToDouble(f.BTtrig(f.Counter + 2).Text());
    SolveKnownPair(f, known[kSideA], known[kSideB], known[kHypotenuse], known[kAngleA], known[kAngleB]);
}

void Find1_Click(Form1Model& f, int Index) { EnableCompatible(f.Find2, Index); }

void Find2_Click(Form1Model& f, int Index) { EnableCompatible(f.Find1, Index); }

}  // namespace zc
