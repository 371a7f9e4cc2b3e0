/*
 * Computes plan and space geometry: angles, distances, feet of perpendiculars, line and circle
 * crossings, clipping, hit tests, vectors and 4x4 matrices. The functions keep no changing state;
 * they return a value or fill reference parameters, and tell of degenerate input by a return code,
 * a zero result or, in two places, an exception. Larger tests are built from smaller ones: the
 * circle crossing serves the arc test, which serves the arc against rectangle test, and the 2-D
 * line worker serves the 3-D one. Many widen to Extended before subtracting and round to double at
 * the end, so narrowing an intermediate can shift results. Angles are in radians, positive from X
 * towards Y.
 */
#include "geometry/vector_math.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/exceptions.h"

namespace {

Extended Abs(Extended x) { return x < 0 ? -x : x; }
constexpr Extended cRadToDeg = 180.0L / cPi;

}  // namespace

void SetPoint2D(TPoint2D& P, double X, double Y) { P = {X, Y}; }
void SetPoint3D(TPoint3D& P, double X, double Y, double Z) { P = {X, Y, Z}; }
void Point3DFrom2D(const TPoint2D& P2, TPoint3D& P3, double Z) { P3 = {P2.X, P2.Y, Z}; }

// Takes coordinate Axis and the one after it in the cycle X, Y, Z: 0 gives (X, Y), 1 gives (Y, Z),
// 2 gives (Z, X) rather than (X, Z). Q is untouched when the index is refused.
void Point3DAxisPair(const TPoint3D& P, int Axis, TPoint2D& Q) {
    const double c[3] = {P.X, P.Y, P.Z};
    if (Axis < 0 || Axis > 2) throw ERangeError("Range check error");
    Q = {c[Axis], c[(Axis + 1) % 3]};
}

void SetRect2D(TRect2D& R, double X1, double Y1, double X2, double Y2) { R = {X1, Y1, X2, Y2}; }
void MakeSegment2D(const TPoint2D& P1, const TPoint2D& P2, TSegment2D& S) { S = {P1, P2}; }
void SetLine3D(TLine3D& L, double X1, double Y1, double Z1, double X2, double Y2, double Z2) {
    L = {{X1, Y1, Z1}, {X2, Y2, Z2}};
}

// Compares each axis on its own, so two points that differ by nearly Eps in both X and Y still
// count as equal although their distance is larger than Eps.
bool Point2DEqualEps(const TPoint2D& P, const TPoint2D& Q, Extended Eps) {
    return EqualEps(P.X, Q.X, Eps) && EqualEps(P.Y, Q.Y, Eps);
}
bool Point3DEqualEps(const TPoint3D& P, const TPoint3D& Q, Extended Eps) {
    return EqualEps(P.X, Q.X, Eps) && EqualEps(P.Y, Q.Y, Eps) && EqualEps(P.Z, Q.Z, Eps);
}

double AngleOf(double X1, double Y1, double X2, double Y2) {
    const Extended dy = static_cast<Extended>(Y2) - Y1, dx = static_cast<Extended>(X2) - X1;
    // Along the axes the long atan2 is known; the call is dear.
    static const double up = static_cast<double>(std::atan2(1.0L, 0.0L)),
                        left = static_cast<double>(std::atan2(0.0L, -1.0L)),
                        down = static_cast<double>(std::atan2(-1.0L, 0.0L));
    // A negative zero must not take this shortcut: atan2 gives -pi, not pi, for a leftward
    // direction with dy of -0, so that case goes on to the full call. Two equal points give 0
    // here.
    if (dy == 0 && !std::signbit(dy)) {
        if (dx > 0 || (dx == 0 && !std::signbit(dx))) return 0;
        if (dx < 0) return left;
    } else if (dx == 0 && (dy > 0 || dy < 0)) {
        return dy > 0 ? up : down;
    }
    return static_cast<double>(std::atan2(dy, dx));
}

// Turn at V from the ray towards A to the ray towards B, before normalising: V (0, 0), A (1, 0), B
// (0, 1) gives pi/2 - 0. Swapping A and B turns the sign.
Extended AngleBetweenExt(Extended VX, Extended VY, Extended AX, Extended AY, Extended BX, Extended BY) {
    return NormalizeAngle(std::atan2(BY - VY, BX - VX) - std::atan2(AY - VY, AX - VX));
}

double AngleBetween(double VX, double VY, double AX, double AY, double BX, double BY) {
    return static_cast<double>(AngleBetweenExt(VX, VY, AX, AY, BX, BY));
}

bool AngleInArc(double Angle, double Start, double End) {
    Extended a = NormalizeAngle(Angle), s = NormalizeAngle(Start), e = NormalizeAngle(End);
    // Angle and end are lifted into the turn that follows the start, so an arc running through the
    // zero direction needs no case of its own. An end equal to the start becomes a whole turn, the
    // full circle.
    if (a <= s) a += c2Pi;
    if (e <= s) e += c2Pi;
    return AngleLessEqEps(s, a, AngleEps) && AngleLessEqEps(a, e, AngleEps);
}

int8_t TurnSign(double AX, double AY, double BX, double BY, double CX, double CY) {
    // Cross product of A-B and A-C: positive when C lies left of the way from A to B. A (0, 0), B
    // (1, 0), C (0, 1) gives 1. There is no tolerance, so nearly straight triples still get a
    // side.
    Extended v = (static_cast<Extended>(BX) - AX) * (static_cast<Extended>(CY) - AY) -
                 (static_cast<Extended>(BY) - AY) * (static_cast<Extended>(CX) - AX);
    return Sign(v);
}

double Distance2D(double X1, double Y1, double X2, double Y2) {
    return static_cast<double>(std::hypot(static_cast<Extended>(X2) - X1, static_cast<Extended>(Y2) - Y1));
}

double Distance3D(double X1, double Y1, double Z1, double X2, double Y2, double Z2) {
    Extended dx = static_cast<Extended>(X2) - X1, dy = static_cast<Extended>(Y2) - Y1,
             dz = static_cast<Extended>(Z2) - Z1;
    return static_cast<double>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

double DistancePointSegment(double X1, double Y1, double X2, double Y2, double PX, double PY, double& FX,
                            double& FY) {
    const Extended dx = static_cast<Extended>(X2) - X1, dy = static_cast<Extended>(Y2) - Y1;
    const Extended l2 = dx * dx + dy * dy;
    // End 2 stands as the foot of a segment without length, where both ends are the same point and
    // t would divide by zero.
    FX = X2, FY = Y2;
    if (l2 != 0) {
        Extended t = (dx * (PX - static_cast<Extended>(X1)) + dy * (PY - static_cast<Extended>(Y1))) / l2;
        // Without the clamp the foot could leave the segment: from (0, 0) to (10, 0) with P (13,
        // 4), t is 1.3 and becomes 1, so the foot is (10, 0) and the distance 5.
        t = std::clamp<Extended>(t, 0, 1);
        // The foot is a plan point: rounded to double before the distance.
        FX = static_cast<double>(X1 + t * dx);
        FY = static_cast<double>(Y1 + t * dy);
    }
    return static_cast<double>(std::hypot(static_cast<Extended>(FX - PX), static_cast<Extended>(FY - PY)));
}

double DistancePointSegment(double X1, double Y1, double X2, double Y2, double PX, double PY) {
    double fx, fy;
    return DistancePointSegment(X1, Y1, X2, Y2, PX, PY, fx, fy);
}

double DistancePointSegment(const TPoint2D& P, const TPoint2D& A, const TPoint2D& B) {
    return DistancePointSegment(A.X, A.Y, B.X, B.Y, P.X, P.Y);
}

// The line is unbounded and the sign tells the side: positive left of the direction from point 1
// to point 2. For (0, 0) to (10, 0), P (3, 4) gives 4 and (3, -4) gives -4.
double SignedDistancePointLine(double X1, double Y1, double X2, double Y2, double PX, double PY) {
    Extended dx = static_cast<Extended>(X2) - X1, dy = static_cast<Extended>(Y2) - Y1;
    Extended l = std::hypot(dx, dy);
    // No direction, hence no side: the result is the plain distance and is not negative.
    if (l == 0) return Distance2D(X1, Y1, PX, PY);
    return static_cast<double>((dx * (PY - static_cast<Extended>(Y1)) - dy * (PX - static_cast<Extended>(X1))) / l);
}

bool PointSegmentOffsets(double X1, double Y1, double X2, double Y2, double PX, double PY, double& Side,
                         double& Before, double& After) {
    double dx = X2 - X1, dy = Y2 - Y1;
    // Nothing is written to the three outputs in this case, so the caller must look at the result
    // before using them.
    if (dx == 0 && dy == 0) return false;
    Extended ex = static_cast<Extended>(PX) - X1, ey = static_cast<Extended>(PY) - Y1;
    Extended l = std::sqrt(static_cast<Extended>(dx) * dx + static_cast<Extended>(dy) * dy);
    // Before is how far P lies ahead of point 1 and After how far past point 2, both measured
    // along the segment; neither is positive when P is level with the segment. For (0, 0) to (10,
    // 0) and P (13, 4): Side 4, Before -13, After 3.
    Extended before = -(dx * ex + dy * ey) / l;
    Side = static_cast<double>((dx * ey - ex * dy) / l);
    Before = static_cast<double>(before);
    After = static_cast<double>(-before - l);
    return true;
}

void PolarOffset(double Angle, double Dist, double& X, double& Y) {
    X = static_cast<double>(Dist * std::cos(static_cast<Extended>(Angle)));
    Y = static_cast<double>(Dist * std::sin(static_cast<Extended>(Angle)));
}

// Adds the centre while still in Extended, so the result is rounded once; PolarOffset followed by
// an addition in double could differ in the last bit.
void PolarPoint(double X0, double Y0, double Angle, double Dist, double& X, double& Y) {
    X = static_cast<double>(X0 + Dist * std::cos(static_cast<Extended>(Angle)));
    Y = static_cast<double>(Y0 + Dist * std::sin(static_cast<Extended>(Angle)));
}

// Unlike DistancePointSegment this does not clamp t, so the foot may lie on the line beyond either
// end. With no direction to project on, point 1 is the answer.
void PerpendicularFoot2D(double PX, double PY, double X1, double Y1, double X2, double Y2, double& X, double& Y) {
    Extended dx = static_cast<Extended>(X2) - X1, dy = static_cast<Extended>(Y2) - Y1;
    Extended l2 = dx * dx + dy * dy;
    if (l2 == 0) {
        X = X1;
        Y = Y1;
        return;
    }
    Extended t = (dx * (PX - static_cast<Extended>(X1)) + dy * (PY - static_cast<Extended>(Y1))) / l2;
    X = static_cast<double>(X1 + t * dx);
    Y = static_cast<double>(Y1 + t * dy);
}

void OffsetSegment2D(double X1, double Y1, double X2, double Y2, double Dist, double& OX1, double& OY1, double& OX2,
                     double& OY2) {
    // Returning the inputs as they are keeps them bit for bit and spares the trigonometry.
    if (Dist == 0) {
        OX1 = X1, OY1 = Y1, OX2 = X2, OY2 = Y2;
        return;
    }
    Extended a = std::atan2(static_cast<Extended>(Y2) - Y1, static_cast<Extended>(X2) - X1);
    // The shift is the direction turned a quarter to the left, so a positive Dist moves to the
    // left: (0, 0) to (10, 0) with Dist 2 becomes (0, 2) to (10, 2). A segment without length has
    // angle 0 and moves along Y.
    Extended mx = -Dist * std::sin(a), my = Dist * std::cos(a);
    OX1 = static_cast<double>(X1 + mx);
    OY1 = static_cast<double>(Y1 + my);
    OX2 = static_cast<double>(X2 + mx);
    OY2 = static_cast<double>(Y2 + my);
}

// Turns counterclockwise for a positive angle. X and Y come by value, so the caller may pass the
// same variables for the result.
void RotateVector2D(double X, double Y, double Angle, double& OX, double& OY) {
    if (Angle == 0) {
        OX = X, OY = Y;
        return;
    }
    Extended c = std::cos(static_cast<Extended>(Angle)), s = std::sin(static_cast<Extended>(Angle));
    OX = static_cast<double>(X * c - Y * s);
    OY = static_cast<double>(X * s + Y * c);
}

// X outside the two ends extrapolates along the line. ClipSegmentToRect also calls this with the
// axes exchanged to find an X for a given Y.
double InterpolateY(double X1, double Y1, double X2, double Y2, double X) {
    Extended den = static_cast<Extended>(X2) - X1;
    if (den == 0) throw EZeroDivide("Floating point division by zero");
    return static_cast<double>(Y1 + (X - static_cast<Extended>(X1)) * (static_cast<Extended>(Y2) - Y1) / den);
}

double SegmentZAt(double X1, double Y1, double Z1, double X2, double Y2, double Z2, double QX, double QY) {
    Extended dx = static_cast<Extended>(X2) - X1, dy = static_cast<Extended>(Y2) - Y1;
    // An upright segment has no length in plan and so no single height; its first end is taken,
    // which also avoids dividing by almost nothing.
    if (Abs(dx) <= GeomEps && Abs(dy) <= GeomEps) return Z1;
    // The share is not clamped, so a point beyond an end gets the height of the extended line. A
    // point off the line gets the height at its perpendicular foot.
    Extended t = (dx * (QX - static_cast<Extended>(X1)) + dy * (QY - static_cast<Extended>(Y1))) / (dx * dx + dy * dy);
    return static_cast<double>(Z1 + t * (static_cast<Extended>(Z2) - Z1));
}

uint8_t IntersectLines2DExt(Extended& X, Extended& Y, Extended X1, Extended Y1, Extended X2, Extended Y2,
                            Extended X3, Extended Y3, Extended X4, Extended Y4) {
    Extended o, m, r, u, t, v;
    // Each line is written as o * y = m * x + r (the second as u * y = t * x + v). With o = 0 and
    // m = 1 that reads x = X1, so upright lines need no infinite slope.
    if (EqualEps(X1, X2, GeomEps)) {
        o = 0, m = 1, r = -X1;
    } else {
        o = 1, m = (Y2 - Y1) / (X2 - X1), r = Y1 - X1 * m;
    }
    if (EqualEps(X3, X4, GeomEps)) {
        u = 0, t = 1, v = -X3;
    } else {
        u = 1, t = (Y4 - Y3) / (X4 - X3), v = Y3 - X3 * t;
    }
    // This is the determinant of the two forms; near zero the lines are parallel or the same, and
    // the divisions below would fail. Two upright lines give 0 on both sides and end here too.
    if (EqualEps(o * t, m * u, GeomEps)) {
        X = 0, Y = 0;
        return 255;
    }
    // For (0, 0) to (10, 10) and (4, 0) to (4, 10): o, m, r are 1, 1, 0 and u, t, v are 0, 1, -4,
    // so X = -4 / -1 = 4 and Y = 4 / 1 = 4, with kind 3.
    X = (o * v - r * u) / (m * u - o * t);
    Y = (r * t - m * v) / (o * t - m * u);
    // Seen from a crossing between the ends, the ends lie in opposite directions and the dot
    // product is negative. At an end it is about zero with either sign, so the tolerance test is
    // needed there.
    auto on = [&](Extended ax, Extended ay, Extended bx, Extended by) {
        if ((ax - X) * (bx - X) + (ay - Y) * (by - Y) < 0) return true;
        return (EqualEps(ax, X, GeomEps) && EqualEps(ay, Y, GeomEps)) ||
               (EqualEps(bx, X, GeomEps) && EqualEps(by, Y, GeomEps));
    };
    uint8_t kind = 0;
    if (on(X1, Y1, X2, Y2)) kind += 1;
    if (on(X3, Y3, X4, Y4)) kind += 2;
    return kind;
}

namespace {

// Must stay the same test that IntersectLines2DExt uses to choose its upright form, or the
// shortcuts would disagree with it.
bool Upright(double X1, double X2) { return EqualEps(X1, X2, GeomEps); }
// Y must match exactly, since only then is the slope exactly 0. A segment without length counts as
// upright, not as level.
bool Level(double X1, double Y1, double X2, double Y2) {
    return !Upright(X1, X2) && Y1 == Y2 && std::isfinite(X1) && std::isfinite(X2) && std::isfinite(Y1);
}
bool StrictlyBetween(double V, double A, double B) { return (A < V && V < B) || (B < V && V < A); }

// IntersectLines2DExt for an upright segment U1-U2 and a level one L1-L2 at
// height LY, all finite. Its line forms give the upright's first X and LY
// exactly, the other terms being signed zeros and ones, unless one of them
// is 0 (whose sign the forms decide: false). An end test then holds when the
// crossing lies strictly between the segment's ends or within GeomEps of one.
bool UprightLevelCrossing(double U1X, double U1Y, double U2Y, double L1X, double L2X, double LY, bool UprightFirst,
                          double& X, double& Y, uint8_t& Kind) {
    if (U1X == 0 || LY == 0 || !std::isfinite(U1X) || !std::isfinite(U1Y) || !std::isfinite(U2Y)) return false;
    const bool onUpright = StrictlyBetween(LY, U1Y, U2Y) || EqualEps(U1Y, LY, GeomEps) || EqualEps(U2Y, LY, GeomEps);
    const bool onLevel = StrictlyBetween(U1X, L1X, L2X) || EqualEps(L1X, U1X, GeomEps) || EqualEps(L2X, U1X, GeomEps);
    X = U1X, Y = LY;
    // The caller's first segment owns bit 1 and its second bit 2, whichever of them is the upright
    // one.
    Kind = static_cast<uint8_t>((UprightFirst ? onUpright : onLevel) + 2 * (UprightFirst ? onLevel : onUpright));
    return true;
}

}  // namespace

uint8_t IntersectLines2D(double& X, double& Y, double X1, double Y1, double X2, double Y2, double X3, double Y3,
                         double X4, double Y4) {
    // Most members lie along the axes: their crossings need no slopes, and
    // two along the same axis are parallel (the forms' slopes both 0, or both
    // taken as upright).
    const bool upright1 = Upright(X1, X2), upright2 = Upright(X3, X4);
    const bool level1 = Level(X1, Y1, X2, Y2), level2 = Level(X3, Y3, X4, Y4);
    // X and Y keep the caller's values on 255, whereas the Extended worker sets its own to 0.
    if ((upright1 && upright2) || (level1 && level2)) return 255;
    uint8_t axes = 0;
    // A false result means the shortcut declined, not that the lines miss each other; control then
    // falls through to the general forms.
    if (upright1 && level2 && UprightLevelCrossing(X1, Y1, Y2, X3, X4, Y3, true, X, Y, axes)) return axes;
    if (level1 && upright2 && UprightLevelCrossing(X3, Y3, Y4, X1, X2, Y1, false, X, Y, axes)) return axes;
    Extended x, y;
    uint8_t k = IntersectLines2DExt(x, y, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
    if (k != 255) {
        X = static_cast<double>(x);
        Y = static_cast<double>(y);
    }
    return k;
}

// Crosses the segments in plan on the XY, YZ and ZX planes in turn and accepts the first where
// both have the same third coordinate at the crossing. Parallel and skew lines fail on each plane
// and give 255 with X, Y and Z untouched.
uint8_t IntersectLines3D(double& X, double& Y, double& Z, double X1, double Y1, double Z1, double X2, double Y2,
                         double Z2, double X3, double Y3, double Z3, double X4, double Y4, double Z4,
                         Extended LenEps, Extended AngEps) {
    const double a1[3] = {X1, Y1, Z1}, a2[3] = {X2, Y2, Z2}, b1[3] = {X3, Y3, Z3}, b2[3] = {X4, Y4, Z4};
    for (int axis = 0; axis < 3; ++axis) {
        // h and w span the plane and r is the coordinate left out: axis 1 projects on Y and Z and
        // leaves X.
        int h = axis, w = (axis + 1) % 3, r = (axis + 2) % 3;
        // A segment seen end-on shrinks to a point in this plane and has no direction there;
        // another plane may still show it.
        if (EqualEps(Distance2D(a1[h], a1[w], a2[h], a2[w]), 0, LenEps) ||
            EqualEps(Distance2D(b1[h], b1[w], b2[h], b2[w]), 0, LenEps))
            continue;
        if (AngleEqualEps(AngleOf(a1[h], a1[w], a2[h], a2[w]), AngleOf(b1[h], b1[w], b2[h], b2[w]), AngEps)) continue;
        Extended px, py;
        uint8_t kind = IntersectLines2DExt(px, py, a1[h], a1[w], a2[h], a2[w], b1[h], b1[w], b2[h], b2[w]);
        if (kind == 255) continue;
        double qx = static_cast<double>(px), qy = static_cast<double>(py);
        double za = SegmentZAt(a1[h], a1[w], a1[r], a2[h], a2[w], a2[r], qx, qy);
        double zb = SegmentZAt(b1[h], b1[w], b1[r], b2[h], b2[w], b2[r], qx, qy);
        // The projections cross but the segments pass each other at different depths here.
        if (!EqualEps(za, zb, LenEps)) continue;
        double out[3];
        out[h] = qx;
        out[w] = qy;
        // The two depths may differ by up to LenEps, so their mean is taken and neither segment is
        // favoured.
        out[r] = static_cast<double>((static_cast<Extended>(za) + zb) / 2);
        X = out[0], Y = out[1], Z = out[2];
        return kind;
    }
    return 255;
}

// Returns 0 for no meeting, 1 for a meeting on the line outside the segment and 2 for one on it.
// Dir 1 picks the crossing further along from point 1 to point 2, Dir -1 the nearer: (0, 0) to
// (10, 0) with centre (5, 0) and R 3 gives x = 8 and x = 2.
uint8_t IntersectLineCircle(int8_t Dir, double& X, double& Y, double X1, double Y1, double X2, double Y2, double CX,
                            double CY, double R) {
    Extended dx = static_cast<Extended>(X2) - X1, dy = static_cast<Extended>(Y2) - Y1;
    Extended cx = static_cast<Extended>(CX) - X1, cy = static_cast<Extended>(CY) - Y1;
    bool swapped = false;
    // With point 1 as origin the line is y = k * x, which an upright line cannot be; exchanging
    // the axes makes its slope 0. If dx is still 0 the segment has no length.
    if (dx == 0) {
        std::swap(dx, dy);
        std::swap(cx, cy);
        swapped = true;
    }
    if (dx == 0) return 0;
    Extended k = dy / dx;
    Extended a = 1 + k * k;
    Extended B = -2 * (k * cy + cx);
    Extended disc = B * B - 4 * a * (cx * cx + cy * cy - static_cast<Extended>(R) * R);
    if (disc < 0) return 0;
    // Sign(dx) ties the choice of root to the direction of the segment, not to growing x.
    Extended x = (std::sqrt(disc) * Sign(Dir) * Sign(dx) - B) / (2 * a);
    Extended y = k * x;
    if (swapped) std::swap(x, y);
    X = static_cast<double>(X1 + x);
    Y = static_cast<double>(Y1 + y);
    // The comparison is exact and includes the ends. On axis-parallel lines k is 0, so the fixed
    // coordinate comes back unchanged and passes.
    if (X < std::min(X1, X2) || X > std::max(X1, X2) || Y < std::min(Y1, Y2) || Y > std::max(Y1, Y2)) return 1;
    return 2;
}

uint8_t LineMeetsArc(int8_t Dir, double& X, double& Y, double X1, double Y1, double X2, double Y2, double CX,
                     double CY, double R, double Start, double End) {
    double x = X, y = Y;
    uint8_t k = IntersectLineCircle(Dir, x, y, X1, Y1, X2, Y2, CX, CY, R);
    if (k == 0) return 0;
    // The point is handed out before the arc is checked: a result of 0 leaves X and Y alone when
    // the circle is missed, but changes them when the crossing is merely off the arc.
    X = x, Y = y;
    if (!AngleInArc(AngleOf(CX, CY, x, y), Start, End)) return 0;
    return k;
}

// An arc either starts inside the rectangle or has to cross an edge to get in, hence the start
// point first and then the four edges. A rectangle lying wholly within the circle, clear of the
// curve, does not count.
bool ArcMeetsRect(double CX, double CY, double R, double Start, double End, double MinX, double MinY, double MaxX,
                  double MaxY) {
    // Cheap rejection by the box of the full circle, whatever part of it the arc covers.
    if (!(MinX <= CX + R && MaxX >= CX - R && MinY <= CY + R && MaxY >= CY - R)) return false;
    double sx, sy;
    PolarPoint(CX, CY, Start, R, sx, sy);
    if (sx >= MinX && sx <= MaxX && sy >= MinY && sy <= MaxY) return true;
    const double e[4][4] = {
        {MinX, MinY, MaxX, MinY}, {MaxX, MinY, MaxX, MaxY}, {MaxX, MaxY, MinX, MaxY}, {MinX, MaxY, MinX, MinY}};
    for (const auto& s : e) {
        // An edge can cut the circle twice with just one cut on the arc, so both are tried.
        for (int8_t dir : {int8_t(-1), int8_t(1)}) {
            double x = 0, y = 0;
            if (LineMeetsArc(dir, x, y, s[0], s[1], s[2], s[3], CX, CY, R, Start, End) == 2) return true;
        }
    }
    return false;
}

bool RectsOverlap(double MinX1, double MinY1, double MaxX1, double MaxY1, double MinX2, double MinY2, double MaxX2,
                  double MaxY2) {
    return MinX2 <= MaxX1 && MinY2 <= MaxY1 && MaxX2 >= MinX1 && MaxY2 >= MinY1;
}

// Adds up the angles under which P sees the edges. Points must hold EdgeCount + 1 entries with the
// first repeated at the end, as each edge reads the next point.
int WindingCode2D(const TPoint2D* Points, int EdgeCount, double PX, double PY) {
    Extended sum = 0;
    for (int i = 0; i < EdgeCount; ++i) {
        Extended a = AngleBetweenExt(PX, PY, Points[i].X, Points[i].Y, Points[i + 1].X, Points[i + 1].Y) * cRadToDeg;
        // An edge that P lies on is seen under 180 degrees and left out, so the rest add up to 180
        // and give code 2. From the centre of a square four edges of 90 make 360, code 3.
        if (Abs(a) >= 180) continue;
        sum += a;
    }
    int64_t r = RoundHalfUp(sum);
    // The sign shows just the direction in which the outline runs, so both directions are treated
    // alike.
    if (r < 0) r = -r;
    return r == 0 ? 0 : r == 180 ? 2 : r == 360 ? 3 : 1;
}

// Bits: 1 left, 2 right, 4 below, 8 above. A point on the border has code 0 and counts as inside.
int ClipOutcode(double X, double Y, double MinX, double MinY, double MaxX, double MaxY) {
    int c = 0;
    if (X < MinX) c = 1;
    else if (X > MaxX) c = 2;
    if (Y < MinY) c |= 4;
    else if (Y > MaxY) c |= 8;
    return c;
}

// Each pass moves one outer end onto a side of the rectangle, until both are in or share an outer
// side. For 0 to 10 on both axes, (-5, 0) to (15, 20) goes to start (0, 5), then end (10, 15),
// then end (5, 10). The outputs are written only on success.
bool ClipSegmentToRect(double X1, double Y1, double X2, double Y2, double RX1, double RY1, double RX2, double RY2,
                       double& OX1, double& OY1, double& OX2, double& OY2) {
    double minX = std::min(RX1, RX2), maxX = std::max(RX1, RX2), minY = std::min(RY1, RY2), maxY = std::max(RY1, RY2);
    double x1 = X1, y1 = Y1, x2 = X2, y2 = Y2;
    for (int guard = 0; guard < 16; ++guard) {
        int c1 = ClipOutcode(x1, y1, minX, minY, maxX, maxY), c2 = ClipOutcode(x2, y2, minX, minY, maxX, maxY);
        if (c1 == 0 && c2 == 0) {
            OX1 = x1, OY1 = y1, OX2 = x2, OY2 = y2;
            return true;
        }
        // A common bit puts both ends beyond the same side, so nothing between them can be inside.
        if (c1 & c2) return false;
        bool first = c1 != 0;
        int c = first ? c1 : c2;
        double& mx = first ? x1 : x2;
        double& my = first ? y1 : y2;
        double nx, ny;
        // The other end is not beyond this side, or the shared bit would have ended the loop; so
        // x1 and x2 differ and InterpolateY has no zero divisor. The same holds for Y in the other
        // branch.
        if (c & 3) {
            nx = (c & 1) ? minX : maxX;
            ny = (y1 == y2) ? my : InterpolateY(x1, y1, x2, y2, nx);
        } else {
            ny = (c & 4) ? minY : maxY;
            if (x1 == x2) nx = mx;
            else nx = InterpolateY(y1, x1, y2, x2, ny);
        }
        if (y1 == y2) nx = std::clamp(nx, minX, maxX);
        if (x1 == x2) ny = std::clamp(ny, minY, maxY);
        mx = nx, my = ny;
    }
    return false;
}

bool ParallelSegmentsMeet2D(const TPoint2D& A1, const TPoint2D& A2, const TPoint2D& B1, const TPoint2D& B2,
                            double MaxDist, double Gap, int Rule) {
    double c = SignedDistancePointLine(A1.X, A1.Y, A2.X, A2.Y, B1.X, B1.Y);
    double e = SignedDistancePointLine(A1.X, A1.Y, A2.X, A2.Y, B2.X, B2.Y);
    // Equal signed distances of both ends of B mean that B runs parallel to A; the distance itself
    // must also be within MaxDist.
    if (!EqualEps(c, e, GeomEps) || std::fabs(c) > MaxDist) return false;
    double f1x, f1y, f2x, f2y;
    PerpendicularFoot2D(B1.X, B1.Y, A1.X, A1.Y, A2.X, A2.Y, f1x, f1y);
    PerpendicularFoot2D(B2.X, B2.Y, A1.X, A1.Y, A2.X, A2.Y, f2x, f2y);
    // Everything is now measured along A: f between the midpoints, g the length of A, h that of B
    // projected, m half their sum. The overlap is m - f: A from 0 to 10 and B from 8 to 14 give f
    // = 6, m = 8 and an overlap of 2.
    double f = Distance2D((A1.X + A2.X) / 2, (A1.Y + A2.Y) / 2, (f1x + f2x) / 2, (f1y + f2y) / 2);
    double g = Distance2D(A1.X, A1.Y, A2.X, A2.Y);
    double h = Distance2D(f1x, f1y, f2x, f2y);
    double m = (g + h) / 2;
    switch (Rule) {
        // Rule 0 wants overlap or a space of at most Gap, 1 wants B within A give or take Gap, 2
        // equal lengths with near midpoints, 3 ends that meet within Gap, 4 an overlap of more
        // than Gap, 5 the middle of B within A widened by Gap.
        case 0: return f <= Gap + m;
        case 1: return f <= Gap + (g - h) / 2;
        case 2: return f < MaxDist && g == h;
        case 3: return std::fabs(f - m) <= Gap;
        case 4: return f < m - Gap;
        case 5: return f <= Gap + g / 2;
        default: return false;
    }
}

// Returns the length found, so one call gives both size and direction. A vector too short to have
// a direction yields a zero vector and 0 instead of a division.
double Vec3Normalize(double X, double Y, double Z, double& UX, double& UY, double& UZ) {
    Extended l = std::sqrt(static_cast<Extended>(X) * X + static_cast<Extended>(Y) * Y + static_cast<Extended>(Z) * Z);
    if (IsZeroEps(l)) {
        UX = UY = UZ = 0;
        return 0;
    }
    UX = static_cast<double>(X / l);
    UY = static_cast<double>(Y / l);
    UZ = static_cast<double>(Z / l);
    return static_cast<double>(l);
}

void Vec3Unit(const TPoint3D& V, TPoint3D& U) {
    TPoint3D r;
    Vec3Normalize(V.X, V.Y, V.Z, r.X, r.Y, r.Z);
    U = r;
}

void Vec3UnitBetween(const TPoint3D& A, const TPoint3D& B, TPoint3D& U) {
    TPoint3D r;
    Vec3Normalize(B.X - A.X, B.Y - A.Y, B.Z - A.Z, r.X, r.Y, r.Z);
    U = r;
}

void Vec3Negate(const TPoint3D& V, TPoint3D& W) { W = {-V.X, -V.Y, -V.Z}; }

double Vec3Dot(const TPoint3D& A, const TPoint3D& B) {
    return static_cast<double>(static_cast<Extended>(A.X) * B.X + static_cast<Extended>(A.Y) * B.Y +
                               static_cast<Extended>(A.Z) * B.Z);
}

void Vec3Cross(const TPoint3D& A, const TPoint3D& B, TPoint3D& C) {
    // Built apart from C, so C may be the same object as A or B.
    TPoint3D r{A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X};
    C = r;
}

void PlaneFromPoints(TPlane3D& P, double AX, double AY, double AZ, double BX, double BY, double BZ, double CX,
                     double CY, double CZ) {
    Extended ux = static_cast<Extended>(BX) - AX, uy = static_cast<Extended>(BY) - AY, uz = static_cast<Extended>(BZ) - AZ;
    Extended vx = static_cast<Extended>(CX) - AX, vy = static_cast<Extended>(CY) - AY, vz = static_cast<Extended>(CZ) - AZ;
    // The normal is AB x AC, so it points to the side from which A, B, C run counterclockwise. A
    // (0, 0, 2), B (1, 0, 2), C (0, 1, 2) gives normal (0, 0, 1) and D = -2.
    Extended nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    Extended l = std::sqrt(nx * nx + ny * ny + nz * nz);
    // Points on one line span no plane; the all-zero record tells the caller so.
    if (l == 0) {
        P = {0, 0, 0, 0};
        return;
    }
    nx /= l, ny /= l, nz /= l;
    P.X = static_cast<double>(nx);
    P.Y = static_cast<double>(ny);
    P.Z = static_cast<double>(nz);
    P.D = static_cast<double>(-(nx * AX + ny * AY + nz * AZ));
}

void Mat4Identity(TMatrix4& M) {
    M = TMatrix4{};
    M.M[0] = M.M[5] = M.M[10] = M.M[15] = 1;
}

void Mat4Translation(TMatrix4& M, double TX, double TY, double TZ) {
    Mat4Identity(M);
    M.M[12] = TX, M.M[13] = TY, M.M[14] = TZ;
}

void Mat4Scaling(TMatrix4& M, double SX, double SY, double SZ) {
    M = TMatrix4{};
    M.M[0] = SX, M.M[5] = SY, M.M[10] = SZ, M.M[15] = 1;
}

void Mat4RotationZ(TMatrix4& M, double Angle) {
    Mat4Identity(M);
    double c = std::cos(Angle), s = std::sin(Angle);
    // With row vectors the sine sits in the first row, so (1, 0) goes to (c, s), counterclockwise.
    // Exchanging the two sines would reverse the turn.
    M.M[0] = c, M.M[1] = s, M.M[4] = -s, M.M[5] = c;
}

// With row vectors the product applies A first and then B: a shift by 5 times a scaling by 2 takes
// x = 1 to 12, the other order to 7. The sum goes into a temporary, so C may be A or B.
void Mat4Multiply(const TMatrix4& A, const TMatrix4& B, TMatrix4& C) {
    TMatrix4 t;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            Extended s = 0;
            for (int k = 0; k < 4; ++k) s += static_cast<Extended>(A.M[i * 4 + k]) * B.M[k * 4 + j];
            t.M[i * 4 + j] = static_cast<double>(s);
        }
    C = t;
}

// The fourth component of 1 brings in the shift from the last row. The fourth column is neither
// read nor divided by, so this suits affine matrices, not perspective ones. Q may be P.
void Mat4TransformPoint(const TPoint3D& P, const TMatrix4& M, TPoint3D& Q) {
    const double v[4] = {P.X, P.Y, P.Z, 1};
    double out[3];
    for (int j = 0; j < 3; ++j) {
        Extended s = 0;
        for (int k = 0; k < 4; ++k) s += static_cast<Extended>(v[k]) * M.M[k * 4 + j];
        out[j] = static_cast<double>(s);
    }
    Q = {out[0], out[1], out[2]};
}

void Mat4Copy(const TMatrix4& Src, TMatrix4& Dst) { Dst = Src; }
