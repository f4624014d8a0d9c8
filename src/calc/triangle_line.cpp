#include "calc/triangle_line.h"

#include "calc/triangle_line_view.h"
#include "numeric/number_failure.h"

namespace zc {

namespace {

struct Point3 {
    Real x;
    Real y;
    Real z;
};

// The rotations of the method, each in the form the method writes it; every product and sum is
// one checked step, in the order written.
Point3 TurnAboutZ(Point3 p, Real a) {
    return {p.x * Sin(a) - p.y * Cos(a), p.x * Cos(a) + p.y * Sin(a), p.z};
}

Point3 TurnAboutY(Point3 p, Real b) {
    return {p.x * Cos(b) + p.z * Sin(b), p.y, p.z * Cos(b) - p.x * Sin(b)};
}

Point3 TurnAboutX(Point3 p, Real c) {
    return {p.x, p.y * Cos(c) - p.z * Sin(c), p.y * Sin(c) + p.z * Cos(c)};
}

// The inverse of TurnAboutZ, written with the angle -a as the method writes it.
Point3 UnturnAboutZ(Point3 p, Real a) {
    return {p.y * Cos(-a) - p.x * Sin(-a), -p.x * Cos(-a) - p.y * Sin(-a), p.z};
}

// The angle atan(along / across) of a turn. Across exactly 0 would divide by zero: the turn is
// then the quarter turn the quotient tends to, so the point still lands where the turn puts it;
// with both 0 the point is on the axis already and needs no turn.
Real TurnAngle(Real along, Real across, Real Pi) {
    if (across != 0.0) return Atan(along / across);
    if (along == 0.0) return 0.0;
    return along > 0.0 ? Pi / 2.0 : -(Pi / 2.0);
}

// The slope of a quotient as the method forms it: the tangent of its own arctangent.
Real Slope(Real rise, Real run) { return Tan(Atan(rise / run)); }

// Strictly inside the range the page shows; a point beyond it fails like any other step.
void CheckInRange(Real v) {
    if (!(v > -100000.0 && v < 100000.0)) throw NumberFailure();
}

}  // namespace

void SolveTriangleLine(Form1Model& f) {
    f.ErrorMessage = "TLI Calculation Error";

    // Counter is the window's one loop index, shared by every loop of its procedures.
    Point3 P[6];
    for (f.Counter = 1; f.Counter <= 5; ++f.Counter) {
        const int k = f.Counter;
        P[k].x = f.num.TextToDouble(f.PointX(k).Text());
        P[k].y = f.num.TextToDouble(f.PointY(k).Text());
        P[k].z = f.num.TextToDouble(f.PointZ(k).Text());
    }
    const Real eps = f.Epsilon;

    // Point 1 to (eps, eps, eps): the offset keeps the divisions defined when points share a
    // coordinate, and picks the plane when triangle points coincide.
    Point3 D[6];
    for (f.Counter = 2; f.Counter <= 5; ++f.Counter) {
        const int k = f.Counter;
        D[k] = {(P[k].x - P[1].x) + eps, (P[k].y - P[1].y) + eps, (P[k].z - P[1].z) + eps};
    }

    // Point 2 onto the x axis, then point 3 into the plane z = 0.
    const Real a = -TurnAngle(D[2].x, D[2].y, f.Pi);
    Point3 E[6];
    for (f.Counter = 2; f.Counter <= 5; ++f.Counter) {
        const int k = f.Counter;
        E[k] = TurnAboutZ(D[k], a);
    }

    const Real b = TurnAngle(E[2].z, E[2].x, f.Pi);
    Point3 F[6];
    for (f.Counter = 3; f.Counter <= 5; ++f.Counter) {
        const int k = f.Counter;
        F[k] = TurnAboutY(E[k], b);
    }

    const Real c = -TurnAngle(F[3].z, F[3].y, f.Pi);
    const Point3 G4 = TurnAboutX(F[4], c);
    const Point3 G5 = TurnAboutX(F[5], c);

    // Where the turned line meets z = 0; a zero run keeps the point of the line as it is.
    Real yI = G4.y;
    if (G4.z - G5.z != 0.0) yI = G4.y - G4.z * Slope(G4.y - G5.y, G4.z - G5.z);
    Real xI = G5.x;
    if (G5.y - G4.y != 0.0) xI = G5.x - (G5.y - yI) * Slope(G5.x - G4.x, G5.y - G4.y);
    Point3 I{xI, yI, eps};

    I = TurnAboutX(I, -c);
    I = TurnAboutY(I, -b);
    I = UnturnAboutZ(I, a);
    I = {I.x + P[1].x, I.y + P[1].y, I.z + P[1].z};

    // The fields show "0" when the point is out of range.
    f.PointX(6).SetText("0");
    f.PointY(6).SetText("0");
    f.PointZ(6).SetText("0");
    CheckInRange(I.x);
    CheckInRange(I.y);
    CheckInRange(I.z);

    f.PointX(6).SetText(f.RoundedText(I.x));
    f.PointY(6).SetText(f.RoundedText(I.y));
    f.PointZ(6).SetText(f.RoundedText(I.z));
    f.PointX(0).SetText(f.PointX(6).Text() + " " + f.PointY(6).Text() + " " + f.PointZ(6).Text());

    DrawTriangleLine(f);
}

}  // namespace zc
