#include "calc/two_line.h"

#include <algorithm>
#include <initializer_list>

#include "calc/calculation_driver.h"
#include "calc/two_line_view.h"

namespace zc {

namespace {

// The columns that hold the first (p) and the second (q) coordinate of the chosen plane.
struct PlaneColumns {
    ControlArray<TextBox>& p;
    ControlArray<TextBox>& q;
};

// The pairs are examined x-y, y-z, x-z; the plane rule keeps exactly two boxes checked.
PlaneColumns ChosenPlane(Form1Model& f) {
    if (f.CheckX.Value() == 1 && f.CheckY.Value() == 1) return {f.LPointX, f.LPointY};
    if (f.CheckY.Value() == 1 && f.CheckZ.Value() == 1) return {f.LPointY, f.LPointZ};
    return {f.LPointX, f.LPointZ};
}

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
// it is parallel to nothing and the crossing is computed as for any line. Each direction is scaled by its largest component first, so no product
// leaves the range the coordinates themselves are in.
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

// One click of a plane box: cleared, it brings in both others; checked, it drops the one the
// plane no longer uses. The writes raise the other boxes' clicks, which CheckBusy turns away.
void ApplyPlaneRule(Form1Model& f, const CheckBox& clicked, CheckBox& other1, CheckBox& other2,
                    CheckBox& droppedWhenChecked) {
    if (f.CheckBusy == 1) return;
    f.CheckBusy = 1;
    if (clicked.Value() == 0) {
        other1.SetValue(1);
        other2.SetValue(1);
    } else {
        droppedWhenChecked.SetValue(0);
    }
    f.CheckBusy = 0;
}

}  // namespace

void SolveTwoLine(Form1Model& f) {
    if (!f.Frame2.Visible()) return;

    // As typed (P, Q) and as worked with (w): points 1 and 3 carry the Epsilon offset.
    const PlaneColumns plane = ChosenPlane(f);
    Real P[5];
    Real Q[5];
    TwoLinePoints w;
    for (int k = 1; k <= 4; ++k) {
        P[k] = f.num.TextToDouble(plane.p(k).Text());
        Q[k] = f.num.TextToDouble(plane.q(k).Text());
        const bool offset = k == 1 || k == 3;
        w.p[k] = offset ? P[k] + f.Epsilon : P[k];
        w.q[k] = offset ? Q[k] + f.Epsilon : Q[k];
    }
    Real(&p)[6] = w.p;
    Real(&q)[6] = w.q;

    f.LPointX(5).SetText("0");
    f.LPointY(5).SetText("0");
    f.Slope1.SetText("0");
    f.Slope2.SetText("0");

    // Both lines keep their first, or both their second, coordinate as typed.
    if (P[1] == P[2] && P[3] == P[4]) return ExplicitFailure(f, "Error - parallel lines, X plane");
    if (Q[1] == Q[2] && Q[3] == Q[4]) return ExplicitFailure(f, "Error - parallel lines, Y plane");
    // A divisor of the slopes or of the crossing would be zero.
    if (p[1] == p[2] || q[3] == q[4] || q[1] == q[2]) return ExplicitFailure(f, "Error - parallel lines");

    // s1: q per unit of p along line 1-2; s2: p per unit of q along line 3-4.
    f.Slope1.SetText(f.num.DoubleToText(((q[2] - q[1]) / (p[2] - p[1])).value()));
    f.Slope2.SetText(f.num.DoubleToText(((p[4] - p[3]) / (q[4] - q[3])).value()));

    if (ParallelAsTyped(P, Q)) return ExplicitFailure(f, "Error - parallel lines");

    // The slopes enter at the precision of their texts.
    const Real s1 = f.num.TextToDouble(f.Slope1.Text());
    const Real s2 = f.num.TextToDouble(f.Slope2.Text());
    const Real A = s1 * p[3] + q[1];
    const Real B = A - (s2 * s1) * q[3];
    const Real C = B - s1 * p[1];
    q[5] = C / (1.0 - s2 * s1);

    f.Slope1.SetText(f.RoundedText(f.num.TextToDouble(f.Slope1.Text())));
    f.Slope2.SetText(f.RoundedText(f.num.TextToDouble(f.Slope2.Text())));

    p[5] = ((q[5] - q[1]) * (p[2] - p[1])) / (q[2] - q[1]) + p[1];
    f.LPointX(5).SetText(f.RoundedText(p[5]));
    f.LPointY(5).SetText(f.RoundedText(q[5]));

    DrawTwoLine(f, w);
}

void CheckX_Click(Form1Model& f) { ApplyPlaneRule(f, f.CheckX, f.CheckY, f.CheckZ, f.CheckZ); }
void CheckY_Click(Form1Model& f) { ApplyPlaneRule(f, f.CheckY, f.CheckX, f.CheckZ, f.CheckX); }
void CheckZ_Click(Form1Model& f) { ApplyPlaneRule(f, f.CheckZ, f.CheckX, f.CheckY, f.CheckY); }

}  // namespace zc
