#pragma once
// Real: a double whose every arithmetic step is checked where it happens. A step whose result is
// not finite (a division by zero, an overflow, an invalid operation) throws NumberFailure at once,
// so no infinity or NaN ever travels on to a later step or into a field. Underflow is no failure.
#include <cmath>

#include "numeric/number_failure.h"

namespace zc {

class Real {
public:
    constexpr Real() = default;
    constexpr Real(double value) : value_(value) {}  // NOLINT: implicit on purpose, for literals

    constexpr double value() const { return value_; }

    friend Real operator+(Real a, Real b) { return Checked(a.value_ + b.value_); }
    friend Real operator-(Real a, Real b) { return Checked(a.value_ - b.value_); }
    friend Real operator*(Real a, Real b) { return Checked(a.value_ * b.value_); }
    friend Real operator/(Real a, Real b) {
        if (b.value_ == 0.0) throw NumberFailure();
        return Checked(a.value_ / b.value_);
    }
    friend Real operator-(Real a) { return Real(-a.value_); }

    friend bool operator==(Real a, Real b) { return a.value_ == b.value_; }
    friend auto operator<=>(Real a, Real b) { return a.value_ <=> b.value_; }

    static Real Checked(double result) {
        if (!std::isfinite(result)) throw NumberFailure();
        return Real(result);
    }

private:
    double value_ = 0.0;
};

// The standard functions, each checked like the operators.
inline Real Pow(Real base, Real exponent) { return Real::Checked(std::pow(base.value(), exponent.value())); }
inline Real Sqrt(Real x) { return Real::Checked(std::sqrt(x.value())); }
inline Real Atan(Real x) { return Real::Checked(std::atan(x.value())); }
inline Real Sin(Real x) { return Real::Checked(std::sin(x.value())); }
inline Real Cos(Real x) { return Real::Checked(std::cos(x.value())); }
inline Real Tan(Real x) { return Real::Checked(std::tan(x.value())); }
inline Real Floor(Real x) { return Real::Checked(std::floor(x.value())); }

// The nearest single; throws NumberFailure beyond the single range (underflow to 0 is fine).
float ToSingle(Real x);

}  // namespace zc
