#include "calc/two_line_solver.h"

#include <algorithm>
#include <initializer_list>

#include "numeric/number_failure.h"
#include "numeric/number_text.h"

namespace zc {

namespace {

Real Abs(Real v) { return v < 0.0 ? -v : v; }

Real Largest(std::initializer_list<Real> values) { return std::max(values); }

// The sine of the angle below which two typed lines count as parallel.
constexpr double kParallelSine = 1e-12;
// A generous bound on how far the doubles' rounding of typed coordinates turns a line, per unit
// of the ratio between the points' distance from the origin and the line's extent: a short line
// far from the origin keeps fewer correct digits in its direction.
constexpr double kCoordinateRounding = 1e-14;

// Whether the lines run in the same direction as typed (P, Q without the Epsilon offsets, which
// turn the two lines by different amounts). A line whose two points coincide has no direction, so
// it is parallel to nothing and the crossing is computed as for any line. Each direction is scaled
// by its largest component first, so no product leaves the range the coordinates themselves are in.
bool ParallelAsTyped(const Real (&P)[5], const Real (&Q)[5]) {
    const Real d1p = P[2] - P[1];
    const Real d1q = Q[2] - Q[1];
    const Real d2p = P[4] - P[3];
    const Real d2q = Q[4] - Q[3];
    const Real m1 = Largest({Abs(d1p), Abs(d1q)});
    const Real m2 = Largest({Abs(d2p), Abs(d2q)});
    if (m1 == 0.0 || m2 == 0.0) return false;
    const Real cross = (d1p / m1) * (d2q / m2) - (d1q / m1) * (d2p / m2);
    const Real r1 = Largest({Abs(P[1]), Abs(Q[1]), Abs(P[2]), Abs(Q[2])}) / m1;
    const Real r2 = Largest({Abs(P[3]), Abs(Q[3]), Abs(P[4]), Abs(Q[4])}) / m2;
    return Abs(cross) <= Real(kParallelSine) + Real(kCoordinateRounding) * (r1 + r2);
}

// The slopes enter the crossing at the fifteen digits the page shows them with; the decimal
// separator of the text changes none of them.
Real AtTextPrecision(Real v) {
    const NumberText text;
    return text.TextToDouble(text.DoubleToText(v.value()));
}

// Each step first names itself in stoppedAt, so the solution stands where a check stops it or an
// operation fails.
void Solve(const Real (&P)[5], const Real (&Q)[5], Real eps, TwoLineSolution& s) {
    // As typed (P, Q) and as worked with (p, q): points 1 and 3 carry the Epsilon offset.
    Real(&p)[6] = s.points.p;
    Real(&q)[6] = s.points.q;
    s.stoppedAt = TwoLineStep::Offsets;
    for (int k = 1; k <= 4; ++k) {
        const bool offset = k == 1 || k == 3;
        p[k] = offset ? P[k] + eps : P[k];
        q[k] = offset ? Q[k] + eps : Q[k];
    }

    s.stoppedAt = TwoLineStep::SameP;
    if (P[1] == P[2] && P[3] == P[4]) return;
    s.stoppedAt = TwoLineStep::SameQ;
    if (Q[1] == Q[2] && Q[3] == Q[4]) return;
    s.stoppedAt = TwoLineStep::ZeroDivisor;
    if (p[1] == p[2] || q[3] == q[4] || q[1] == q[2]) return;

    s.stoppedAt = TwoLineStep::Slope1;
    s.slope1 = (q[2] - q[1]) / (p[2] - p[1]);
    s.stoppedAt = TwoLineStep::Slope2;
    s.slope2 = (p[4] - p[3]) / (q[4] - q[3]);

    s.stoppedAt = TwoLineStep::ParallelCheck;
    if (ParallelAsTyped(P, Q)) return;

    s.stoppedAt = TwoLineStep::CrossingQ;
    const Real s1 = AtTextPrecision(s.slope1);
    const Real s2 = AtTextPrecision(s.slope2);
    const Real A = s1 * p[3] + q[1];
    const Real B = A - (s2 * s1) * q[3];
    const Real C = B - s1 * p[1];
    q[5] = C / (1.0 - s2 * s1);

    s.stoppedAt = TwoLineStep::CrossingP;
    p[5] = ((q[5] - q[1]) * (p[2] - p[1])) / (q[2] - q[1]) + p[1];
    s.stoppedAt = TwoLineStep::Done;
}

}  // namespace

TwoLineSolution CrossTwoLines(const Real (&P)[5], const Real (&Q)[5], Real Epsilon) {
    TwoLineSolution s;
    try {
        Solve(P, Q, Epsilon, s);
    } catch (const NumberFailure&) {
        s.failed = true;
    }
    return s;
}

}  // namespace zc
