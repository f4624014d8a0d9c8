#include "numeric/math_helpers.h"

#include <initializer_list>
#include <string>

#include "numeric/number_text.h"

namespace zc {
namespace {

// 10 to the power n, the nearest double. Read from its decimal text because std::pow is not
// correctly rounded for every n (10^23 comes out one unit too high). Fails when it overflows;
// a power too small for a double is 0.
Real PowerOfTen(int n) { return NumberText().TextToDouble("1E" + std::to_string(n)); }

}  // namespace

Real MakePi() { return Atan(1.0) * 4.0; }

Real Round(Real NumberIn, std::int16_t NumberOfDigits) {
    const Real p = PowerOfTen(-NumberOfDigits);
    const Real h = p * 0.5 + NumberIn;
    const Real q = PowerOfTen(NumberOfDigits);
    const Real f = Floor(q * h);
    return f / q;
}

Real ArcSin(Real x) {
    const Real s = Sqrt(1.0 - x * x);
    return Atan(x / s);
}

Real ArcCos(Real x) {
    if (x == 1.0) return 0.0;
    const Real s = Sqrt(1.0 - x * x);
    return Atan(1.0) * 2.0 - Atan(x / s);
}

Real Degrees(Real RadiansIn, Real Pi) { return RadiansIn * 180.0 / Pi; }

Real Radians(Real DegreesIn, Real Pi) { return DegreesIn / 180.0 * Pi; }

Real Max5(Real v1, Real v2, Real v3, Real v4, Real v5) {
    Real largest = v1;
    for (Real next : {v2, v3, v4, v5}) {
        if (next > largest) largest = next;
    }
    return largest;
}

Real Min5(Real v1, Real v2, Real v3, Real v4, Real v5) {
    Real smallest = v1;
    for (Real next : {v2, v3, v4, v5}) {
        if (next < smallest) smallest = next;
    }
    return smallest;
}

}  // namespace zc
