#include "calc/triangle_line_solver.h"

#include "numeric/number_failure.h"

namespace zc {

namespace {

// The rotations of the method, each in the form the method writes it; every product and sum is
// one checked step, in the order written.
Point3 TurnAboutZ(Point3 p, Real a) { return {p.x * Sin(a) - p.y * Cos(a), p.x * Cos(a) + p.y * Sin(a), p.z}; }

Point3 TurnAboutY(Point3 p, Real b) { return {p.x * Cos(b) + p.z * Sin(b), p.y, p.z * Cos(b) - p.x * Sin(b)}; }

Point3 TurnAboutX(Point3 p, Real c) { return {p.x, p.y * Cos(c) - p.z * Sin(c), p.y * Sin(c) + p.z * Cos(c)}; }

// The inverse of TurnAboutZ, written with the angle -a as the method writes it.
Point3 UnturnAboutZ(Point3 p, Real a) { return {p.y * Cos(-a) - p.x * Sin(-a), -p.x * Cos(-a) - p.y * Sin(-a), p.z}; }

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

// Strictly inside the range the page shows.
bool InRange(Real v) { return v > -100000.0 && v < 100000.0; }

Point3 Intersection(const Point3 (&P)[6], Real eps, Real Pi) {
    // Point 1 to (eps, eps, eps): the offset keeps the divisions defined when points share a
    // coordinate, and picks the plane when triangle points coincide.
    Point3 D[6];
    for (int k = 2; k <= 5; ++k) {
        D[k] = {(P[k].x - P[1].x) + eps, (P[k].y - P[1].y) + eps, (P[k].z - P[1].z) + eps};
    }

    // Point 2 onto the x axis, then point 3 into the plane z = 0.
    const Real a = -TurnAngle(D[2].x, D[2].y, Pi);
    Point3 E[6];
    for (int k = 2; k <= 5; ++k) E[k] = TurnAboutZ(D[k], a);

    const Real b = TurnAngle(E[2].z, E[2].x, Pi);
    Point3 F[6];
    for (int k = 3; k <= 5; ++k) F[k] = TurnAboutY(E[k], b);

    const Real c = -TurnAngle(F[3].z, F[3].y, Pi);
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
    return {I.x + P[1].x, I.y + P[1].y, I.z + P[1].z};
}

}  // namespace

TriangleLineSolution IntersectTriangleLine(const Point3 (&points)[6], Real Epsilon, Real Pi) {
    TriangleLineSolution s;
    try {
        s.intersection = Intersection(points, Epsilon, Pi);
    } catch (const NumberFailure&) {
        s.stoppedAt = TriangleLineStep::Intersection;
        return s;
    }
    const Point3& I = s.intersection;
    if (!InRange(I.x) || !InRange(I.y) || !InRange(I.z)) s.stoppedAt = TriangleLineStep::RangeCheck;
    return s;
}

}  // namespace zc
