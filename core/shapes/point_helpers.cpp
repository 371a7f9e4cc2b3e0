/*
 * Computes plan geometry on points, segments and boxes: distances, directions, offsets,
 * projections, clipping, merging and pixel scaling. The functions keep no changing state, so they
 * can be called in any order, and results come back as return values or through reference
 * parameters. Plan distances go through Hyp and directions through Pt_Angle, so their handling of
 * rounding and coincident points carries into the rest. Seg_Relation builds on signed line
 * distances and projections to judge how two nearly parallel segments lie, and Seg_MergeCollinear
 * asks it before it widens a segment.
 */
#include "core/shapes/point_helpers.h"

#include <algorithm>
#include <cmath>

#include "core/shapes/plan_segment_tests.h"
#include "core/text/numeric_helpers.h"
#include "geometry/tolerance.h"
#include "platform/exceptions.h"

namespace {

// Works in Extended and narrows to double once, on return, so the limits below are compared with a
// value rounded a single time.
double Hyp(double a, double b) { return static_cast<double>(std::hypot(static_cast<Extended>(a), static_cast<Extended>(b))); }

// Passes a divisor through and throws on zero, so a box without extent or a surface without pixels
// raises EZeroDivide instead of sending an infinity or NaN into the integer rounding.
double Checked(double den) {
    if (den == 0) throw EZeroDivide("Floating point division by zero");
    return den;
}

}  // namespace

bool Pt_Near(const TPoint2D& A, const TPoint2D& B) { return Hyp(B.X - A.X, B.Y - A.Y) < NearDist; }
bool Pt_IsNear(const TPoint2D& A, const TPoint2D& B) { return Hyp(B.X - A.X, B.Y - A.Y) <= NearDist; }
bool Pt_Within1(const TPoint2D& A, const TPoint2D& B) { return Hyp(B.X - A.X, B.Y - A.Y) < 1; }

// A and B may be any two opposite corners. With a = 0 and b = 500 the first alternative accepts
// -100 to 600 and the second nothing; with the ends swapped the roles change. When a and b lie
// closer than the margin, the wrong order accepts only a part of what the right one does.
bool Pt_InBoxNear(const TPoint2D& P, const TPoint2D& A, const TPoint2D& B) {
    auto in = [](double p, double a, double b) {
        return (p >= a - NearDist && p <= b + NearDist) || (p >= b - NearDist && p <= a + NearDist);
    };
    return in(P.X, A.X, B.X) && in(P.Y, A.Y, B.Y);
}

// Tests the bounding box alone, without tolerance. For a diagonal from (0,0) to (10,10) the point
// (10,0) passes, so the caller must already know that P lies on the line.
bool Pt_InSegmentBox(const TPoint2D& P, const TPoint2D& A, const TPoint2D& B) {
    const TPoint2D a = A, b = B;  // copies: std::min binds references, and points may sit in packed records
    return P.X >= std::min(a.X, b.X) && P.X <= std::max(a.X, b.X) && P.Y >= std::min(a.Y, b.Y) &&
           P.Y <= std::max(a.Y, b.Y);
}

void Poly_Extent(const TPoint2D* Points, int32_t N, TPoint2D& Min, TPoint2D& Max) {
    // An empty list leaves Min and Max untouched, so a caller that may pass one has to preset
    // them.
    if (N <= 0) return;
    Min = Max = Points[0];
    // Copies, not references: points inside packed records may be misaligned.
    for (int32_t i = 1; i < N; ++i) {
        const double x = Points[i].X, y = Points[i].Y;
        if (x < Min.X) Min.X = x;
        if (y < Min.Y) Min.Y = y;
        if (x > Max.X) Max.X = x;
        if (y > Max.Y) Max.Y = y;
    }
}

double Pt_Dist(double X1, double Y1, double X2, double Y2) { return Hyp(X2 - X1, Y2 - Y1); }
double Pt_Dist2(double X1, double Y1, double X2, double Y2) { return Hyp(X2 - X1, Y2 - Y1); }
double Pt_DistRound(double DX, double DY) { return RoundHalfUpInt(Hyp(DX, DY)); }
// Both points are scaled from hundredths to whole millimetres before measuring: (0,0) to
// (30000,40000) gives 500.
int32_t Pt_Dist100Round(double X1, double Y1, double X2, double Y2) {
    return RoundHalfUpInt(Pt_Dist(X1 / 100, Y1 / 100, X2 / 100, Y2 / 100));
}
double Pt3_Dist(double X1, double Y1, double Z1, double X2, double Y2, double Z2) {
    return Distance3D(X1, Y1, Z1, X2, Y2, Z2);
}
double Pt3_DistRound(double X1, double Y1, double Z1, double X2, double Y2, double Z2) {
    return RoundHalfUpInt(Distance3D(X1, Y1, Z1, X2, Y2, Z2));
}

double Pt_SegDistFoot(double AX, double AY, double BX, double BY, double PX, double PY, double& FX, double& FY) {
    return DistancePointSegment(AX, AY, BX, BY, PX, PY, FX, FY);
}

// The cross product of A-B and A-P over the length of A-B is the distance to the endless line, not
// to the segment. A point 0.4 off the line gives 0, which Poly_PointInside uses to find edges in
// line with its point. If A and B coincide, the distance to A comes back unrounded.
double Pt_LineDistRound(double AX, double AY, double BX, double BY, double PX, double PY) {
    Extended dx = static_cast<Extended>(BX) - AX, dy = static_cast<Extended>(BY) - AY;
    Extended l = std::hypot(dx, dy);
    if (l == 0) return Pt_Dist(AX, AY, PX, PY);
    Extended c = dx * (PY - static_cast<Extended>(AY)) - dy * (PX - static_cast<Extended>(AX));
    return RoundHalfUpInt((c < 0 ? -c : c) / l);
}

// Positive when P lies left of the direction A to B, with Y up, and negative on the right. The
// result is whole: 2.5 becomes 2 and -2.5 becomes -3. A line shorter than 1e-8 has no sides, so
// the plain unrounded distance to A is returned.
double Pt_SignedLineDist(double AX, double AY, double BX, double BY, double PX, double PY) {
    Extended dx = static_cast<Extended>(BX) - AX, dy = static_cast<Extended>(BY) - AY;
    Extended l = std::hypot(dx, dy);
    if (l < 1e-8L) return Pt_Dist(AX, AY, PX, PY);
    Extended d = (dx * (PY - static_cast<Extended>(AY)) - dy * (PX - static_cast<Extended>(AX))) / l;
    // halves toward minus infinity
    return static_cast<double>(std::ceil(d - 0.5L));
}

// Foot is written before the distance is taken, so it must not be the same object as P, or the
// result would be 0.
double Pt_LineFootDist(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P, TPoint2D& Foot) {
    Foot = Pt_ProjectOnLine(A, B, P);
    return Pt_Dist(P.X, P.Y, Foot.X, Foot.Y);
}

// Takes the nearest of the four sides, so a point inside gets its distance to the border and not
// 0: in the box (0,0)-(100,60) the point (50,20) gives 20.
double Pt_RectBorderDist(const TPoint2D& C1, const TPoint2D& C2, const TPoint2D& P) {
    const double xs[2] = {C1.X, C2.X}, ys[2] = {C1.Y, C2.Y};
    double d = DistancePointSegment(xs[0], ys[0], xs[1], ys[0], P.X, P.Y);
    d = std::min(d, DistancePointSegment(xs[1], ys[0], xs[1], ys[1], P.X, P.Y));
    d = std::min(d, DistancePointSegment(xs[1], ys[1], xs[0], ys[1], P.X, P.Y));
    d = std::min(d, DistancePointSegment(xs[0], ys[1], xs[0], ys[0], P.X, P.Y));
    return d;
}

bool Pt_LineRelPos(double AX, double AY, double BX, double BY, double PX, double PY, double& Side, double& Before,
                   double& After) {
    return PointSegmentOffsets(AX, AY, BX, BY, PX, PY, Side, Before, After);
}

double Pt_Angle(double X1, double Y1, double X2, double Y2) {
    const Extended dy = static_cast<Extended>(Y2) - Y1, dx = static_cast<Extended>(X2) - X1;
    // Along the axes, as most members lie, the angle the long atan2 gives
    // is known: that call costs more than the rest of many a command.
    static const double right = 0, up = static_cast<double>(std::atan2(1.0L, 0.0L)),
                        left = static_cast<double>(std::atan2(0.0L, -1.0L)),
                        down = static_cast<double>(std::atan2(-1.0L, 0.0L) + c2Pi);
    // Only a positive zero takes the shortcut. atan2 tells signed zeros apart, so a negative zero
    // goes on to the full call and gets its answer there. Coincident points normally subtract to
    // positive zero and give 0.
    if (dy == 0 && !std::signbit(dy)) {
        if (dx > 0 || (dx == 0 && !std::signbit(dx))) return right;
        if (dx < 0) return left;
    } else if (dx == 0 && (dy > 0 || dy < 0)) {
        return dy > 0 ? up : down;
    }
    Extended a = std::atan2(dy, dx);
    // Rounding noise just below zero has to be cleared before the wrap; otherwise -1e-15 would
    // come out as nearly a full turn instead of 0.
    if ((a < 0 ? -a : a) < 1e-14L) a = 0;
    if (a < 0) a += c2Pi;
    return static_cast<double>(a);
}

// The elevation is the direction of the point (plan length, rise), so it follows the range of
// Pt_Angle: a fall of 100 over a run of 100 gives 315 degrees, not -45.
void Pt3_Angles(double X1, double Y1, double Z1, double X2, double Y2, double Z2, double& Plan, double& Elevation) {
    Plan = Pt_Angle(X1, Y1, X2, Y2);
    Elevation = Pt_Angle(0, Z1, Pt_Dist(X1, Y1, X2, Y2), Z2);
}

double Pt_AngleBetween(double VX, double VY, double AX, double AY, double BX, double BY) {
    return static_cast<double>(NormalizeAngle(static_cast<Extended>(Pt_Angle(VX, VY, BX, BY)) - Pt_Angle(VX, VY, AX, AY)));
}

// The difference of the two directions is brought into one positive turn: with A at 90 degrees and
// B at 0 the raw -90 becomes 270. Swapping A and B therefore gives the rest of the turn, not the
// same angle.
double Pt_AngleBetween2Pi(double VX, double VY, double AX, double AY, double BX, double BY) {
    Extended a = ReduceTurns(static_cast<Extended>(Pt_Angle(VX, VY, BX, BY)) - Pt_Angle(VX, VY, AX, AY), c2Pi);
    while (a < 0) a += c2Pi;
    while (a >= c2Pi) a -= c2Pi;
    return static_cast<double>(a);
}

// Uses the sign of the cross product: positive for P left of A to B, negative on the right.
// Coincident A and B give a product of 0.
int8_t Pt_Side(double AX, double AY, double BX, double BY, double PX, double PY) {
    return SignOf((BX - AX) * (PY - AY) - (BY - AY) * (PX - AX));
}

// Mode 1 lengthens the run by the root of two, as for a line running diagonally over a square
// plan. A rise of 100 on a run of 100 gives 45 degrees otherwise, and about 35.3 in mode 1.
double PitchAngle(uint8_t Mode, double Rise, double Run) {
    Checked(Run);
    return Mode == 1 ? std::atan(Rise / (Run * std::sqrt(2.0))) : std::atan(Rise / Run);
}

// Going through sine and cosine removes whole turns however many there are, and leaves an angle
// between -pi and pi.
double NormAnglePi(double A) { return std::atan2(std::sin(A), std::cos(A)); }

// Treats opposite directions as one and returns the one from -45 up to, but not including, 135
// degrees: 180 becomes 0 and -90 becomes 90.
double FoldAngle45(double A) {
    double a = NormAnglePi(A);
    if (a < -cPi / 4 || a >= 3 * cPi / 4) a = NormAnglePi(a + static_cast<double>(cPi));
    return a;
}

// Also merges opposite directions, but into the half turn around 0: -90 degrees turns over to 90,
// while 90 itself stays. The 1e-4 tolerance keeps noise at the limit from flipping the result.
double FoldAngle90(double A) {
    double a = NormAnglePi(A);
    if (AngleLessEqEps(a, -cPi / 2, 1e-4L) || AngleLessEps(cPi / 2, a, 1e-4L)) a = NormAnglePi(a + static_cast<double>(cPi));
    return a;
}

TPoint2D Pt_Polar(const TPoint2D& P, double Angle, double Len) {
    return {static_cast<double>(P.X + Len * CosSnap(Angle)), static_cast<double>(P.Y + Len * SinSnap(Angle))};
}

// The length is first shortened to its plan part by the cosine of the elevation, and only that
// part is spread over X and Y.
TPoint3D Pt3_Polar(const TPoint3D& P, double Azimuth, double Elevation, double Len) {
    Extended h = Len * CosSnap(Elevation);
    return {static_cast<double>(P.X + h * CosSnap(Azimuth)), static_cast<double>(P.Y + h * SinSnap(Azimuth)),
            static_cast<double>(P.Z + Len * SinSnap(Elevation))};
}

// Turns counter-clockwise about the origin, with Y up: (1,0) by 90 degrees becomes (0,1).
TPoint2D Pt_Rotate(const TPoint2D& P, double Angle) {
    Extended c = CosSnap(Angle), s = SinSnap(Angle);
    return {static_cast<double>(P.X * c - P.Y * s), static_cast<double>(P.X * s + P.Y * c)};
}

TPoint2D Pt_RotateAbout(const TPoint2D& P, const TPoint2D& Centre, double Angle) {
    TPoint2D r = Pt_Rotate({P.X - Centre.X, P.Y - Centre.Y}, Angle);
    return {r.X + Centre.X, r.Y + Centre.Y};
}

TSegment2D Seg_OffsetByAngle(const TSegment2D& S, double Angle, double Len) {
    return {Pt_Polar(S.P1, Angle, Len), Pt_Polar(S.P2, Angle, Len)};
}

// The shift is rounded once and added to both ends, so the segment keeps its length and direction
// and whole coordinates stay whole. A Len of 100 at 45 degrees moves 71 in X and 71 in Y.
TSegment2D Seg_OffsetByAngleRound(const TSegment2D& S, int32_t Len, double Angle) {
    double dx = RoundHalfUpInt(Len * std::cos(static_cast<Extended>(Angle)));
    double dy = RoundHalfUpInt(Len * std::sin(static_cast<Extended>(Angle)));
    return {{S.P1.X + dx, S.P1.Y + dy}, {S.P2.X + dx, S.P2.Y + dy}};
}

// The plan part is rounded before it is split into X and Y, so those two are rounded twice. With
// Len 100, elevation 60 and azimuth 45 degrees, h is 50, dx and dy are 35, and dz is 87.
TLine3D Seg3_OffsetByAnglesRound(const TLine3D& L, int32_t Len, double Azimuth, double Elevation) {
    int32_t h = RoundHalfUpInt(Len * std::cos(static_cast<Extended>(Elevation)));
    double dx = RoundHalfUpInt(h * std::cos(static_cast<Extended>(Azimuth)));
    double dy = RoundHalfUpInt(h * std::sin(static_cast<Extended>(Azimuth)));
    double dz = RoundHalfUpInt(Len * std::sin(static_cast<Extended>(Elevation)));
    return {{L.P1.X + dx, L.P1.Y + dy, L.P1.Z + dz}, {L.P2.X + dx, L.P2.Y + dy, L.P2.Z + dz}};
}

// RelAngle counts from the direction of A to B, so a quarter turn shifts the segment to its left.
// Coincident ends count as pointing along +X.
TSegment2D Seg_OffsetRel(const TPoint2D& A, const TPoint2D& B, double RelAngle, double Len) {
    double a = Pt_Angle(A.X, A.Y, B.X, B.Y) + RelAngle;
    return {Pt_Polar(A, a, Len), Pt_Polar(B, a, Len)};
}

TPoint2D Pt_ProjectOnLine(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P) {
    TPoint2D r;
    PerpendicularFoot2D(P.X, P.Y, A.X, A.Y, B.X, B.Y, r.X, r.Y);
    return r;
}

// t is the position of the foot of P along the plan segment and is not clamped. Heights 0 to 100
// over X 0 to 10 give 150 at X 15. A segment without plan length returns Z1, which avoids dividing
// by zero.
double InterpolateAlongSegment(double X1, double Y1, double Z1, double X2, double Y2, double Z2, double PX, double PY) {
    Extended dx = static_cast<Extended>(X2) - X1, dy = static_cast<Extended>(Y2) - Y1;
    if ((dx == 0 && dy == 0) || Z1 == Z2) return Z1;
    Extended t = (dx * (PX - static_cast<Extended>(X1)) + dy * (PY - static_cast<Extended>(Y1))) / (dx * dx + dy * dy);
    return static_cast<double>(Z1 + (static_cast<Extended>(Z2) - Z1) * t);
}

// The second comparison turns B by half a turn, so segments drawn in opposite directions also
// count as parallel.
bool Seg_IsParallel(const TPoint2D& A1, const TPoint2D& A2, const TPoint2D& B1, const TPoint2D& B2, double Tol) {
    Extended tol = Tol == 0 ? AngleEps : Tol;
    double ta = std::atan2(A2.Y - A1.Y, A2.X - A1.X), tb = std::atan2(B2.Y - B1.Y, B2.X - B1.X);
    return AngleEqualEps(ta, tb, tol) || AngleEqualEps(ta, tb + cPi, tol);
}

// Compares bounding boxes, not the segments: the midpoints must be closer on both axes than the
// two half extents together. The test is strict, so boxes that only touch fail, and so do two
// horizontal segments on one line, having no height to share.
bool Seg_Overlap(const TPoint2D& A1, const TPoint2D& A2, const TPoint2D& B1, const TPoint2D& B2) {
    TPoint2D m = Pt_Mid(A1, A2), n = Pt_Mid(B1, B2);
    return std::fabs(m.X - n.X) < std::fabs(A1.X - m.X) + std::fabs(B1.X - n.X) &&
           std::fabs(m.Y - n.Y) < std::fabs(A1.Y - m.Y) + std::fabs(B1.Y - n.Y);
}

bool Rect_Overlap(const TPoint2D& A1, const TPoint2D& A2, const TPoint2D& B1, const TPoint2D& B2) {
    auto order = [](double a, double b, double& lo, double& hi) {
        lo = a, hi = b;
        // Swaps only when the values are clearly reversed, by the 1e-4 comparison.
        if (LessEps(b, a, 1e-4L)) std::swap(lo, hi);
    };
    double ax0, ax1, ay0, ay1, bx0, bx1, by0, by1;
    order(A1.X, A2.X, ax0, ax1), order(A1.Y, A2.Y, ay0, ay1);
    order(B1.X, B2.X, bx0, bx1), order(B1.Y, B2.Y, by0, by1);
    auto in = [](double v, double lo, double hi) { return v >= lo && v <= hi; };
    // An end of A's X range lies within B's, so the X ranges meet and Y alone decides. The
    // comparisons are closed, so touching edges count.
    if (in(ax0, bx0, bx1) || in(ax1, bx0, bx1)) return by0 <= ay1 && ay0 <= by1;
    if (bx0 > ax1 || ax0 > bx1) return false;
    return in(ay0, by0, by1) || in(ay1, by0, by1);
}

bool Seg_Clip(const TPoint2D& C1, const TPoint2D& C2, const TPoint2D& P1, const TPoint2D& P2, TPoint2D& Q1,
              TPoint2D& Q2) {
    const TPoint2D c1 = C1, c2 = C2;  // copies, as above
    double minX = std::min(c1.X, c2.X), maxX = std::max(c1.X, c2.X), minY = std::min(c1.Y, c2.Y),
           maxY = std::max(c1.Y, c2.Y);
    TPoint2D a = P1, b = P2;
    // Each pass moves one outside end onto one side of the box. From (-50,50) to (150,50) in a box
    // of 0 to 100, the first pass moves a to X 0, the second b to X 100, and the third accepts.
    // The bound ends the loop should rounding keep an end outside.
    for (int guard = 0; guard < 16; ++guard) {
        int ca = ClipOutcode(a.X, a.Y, minX, minY, maxX, maxY), cb = ClipOutcode(b.X, b.Y, minX, minY, maxX, maxY);
        if (ca == 0 && cb == 0) {
            Q1 = a, Q2 = b;
            return true;
        }
        // Both ends lie beyond the same side, so nothing of the segment can reach the box.
        if (ca & cb) return false;
        bool first = ca != 0;
        int c = first ? ca : cb;
        TPoint2D& m = first ? a : b;
        const bool vertical = a.X == b.X, horizontal = a.Y == b.Y;
        if (c & 3) {
            double x = (c & 1) ? minX : maxX;
            // The computed coordinate of a cut is truncated toward zero, while the other takes the
            // box side exactly.
            m.Y = std::trunc(LerpY(a.X, a.Y, b.X, b.Y, x));
            m.X = x;
        } else {
            double y = (c & 4) ? minY : maxY;
            m.X = std::trunc(LerpY(a.Y, a.X, b.Y, b.X, y));
            m.Y = y;
        }
        if (vertical) m.Y = std::clamp(m.Y, minY, maxY);
        if (horizontal) m.X = std::clamp(m.X, minX, maxX);
    }
    return false;
}

bool RunsAlongAxis(const TPoint2D& A, const TPoint2D& B, bool AlongX, double Reach) {
    const double along = std::fabs(AlongX ? B.X - A.X : B.Y - A.Y);
    const double across = std::fabs(AlongX ? B.Y - A.Y : B.X - A.X);
    // The last alternative lets a segment pass that has practically no extent across the axis,
    // even a single point, which would fail along > across.
    return LessEqEps(across, std::fabs(Reach), 1e-4) && (along > across || across <= 1e-4);
}

// Being within 100 of the segment is not enough, since a point just past an end is that close too;
// the midpoint test refuses it. For (0,0)-(1000,0) the point (1050,0) is 50 away but 550 from the
// middle, more than the half length of 500.
bool Pt_OnSegment(const TPoint2D& P, const TPoint2D& A, const TPoint2D& B) {
    TPoint2D m = Pt_Mid(A, B);
    return DistancePointSegment(A.X, A.Y, B.X, B.Y, P.X, P.Y) < 100 &&
           Pt_Dist(P.X, P.Y, m.X, m.Y) < DivTol(Pt_Dist(A.X, A.Y, B.X, B.Y), 2, 1e-11L);
}

bool Seg_Relation(const TPoint2D& A, const TPoint2D& B, const TPoint2D& C, const TPoint2D& D, double MaxDist,
                  double Gap, int Rule) {
    double dC = Pt_SignedLineDist(A.X, A.Y, B.X, B.Y, C.X, C.Y), dD = Pt_SignedLineDist(A.X, A.Y, B.X, B.Y, D.X, D.Y);
    if (std::fabs(dC) > MaxDist) return false;
    // Parallel within 0.1 mm, or drawn a hair off: both ends within the
    // reach of AB's line and CD running more along it than across. The far
    // end is asked before the projections, which most segments never need.
    const bool parallel = Val_Differ10(dD, dC);
    if (!parallel && std::fabs(dD) > MaxDist) return false;
    TPoint2D c = Pt_ProjectOnLine(A, B, C), d = Pt_ProjectOnLine(A, B, D);
    // A slanting CD must gain less distance from AB than it covers along it, which holds it below
    // 45 degrees.
    if (!parallel && !(std::fabs(dD - dC) < Pt_Dist(c.X, c.Y, d.X, d.Y))) return false;
    TPoint2D mc = Pt_Mid(c, d), mab = Pt_Mid(A, B);
    // e is the distance between the midpoints, f the length of AB, g the projected length of CD
    // and l half their sum. For AB from 0 to 100 and CD from 100 to 160 on one line, e and l are
    // both 80, so the segments just touch.
    double e = Pt_Dist(mc.X, mc.Y, mab.X, mab.Y), f = Pt_Dist(A.X, A.Y, B.X, B.Y), g = Pt_Dist(c.X, c.Y, d.X, d.Y);
    double l = (f + g) / 2;
    switch (Rule) {
        case 0: return e <= Gap + l;
        case 1: return e <= Gap + (f - g) / 2;
        case 2: return e < MaxDist && f == g;
        case 3: return std::fabs(e - l) <= Gap;
        case 4: return e < l - Gap;
        case 5: return e <= Gap + f / 2;
        default: return false;
    }
}

bool Seg_RelationNoGap(const TPoint2D& A, const TPoint2D& B, const TPoint2D& C, const TPoint2D& D, double MaxDist,
                       int Rule) {
    return Seg_Relation(A, B, C, D, MaxDist, 0, Rule);
}

// Replaces A by the span of both segments when they lie within 10 units of one line and overlap or
// leave at most Gap; otherwise A stays as it was. A moved end takes B's point whole, including its
// coordinate across the line.
bool Seg_MergeCollinear(TPoint2D& A1, TPoint2D& A2, const TPoint2D& B1, const TPoint2D& B2, double Gap) {
    if (!Seg_Relation(A1, A2, B1, B2, 10, Gap, 0)) return false;
    const TPoint2D bs[2] = {B1, B2};
    // Moves the ends of A out to B's along one axis; sign is that of A1 - A2.
    auto widen = [&](int8_t sign, double TPoint2D::*axis) {
        for (const TPoint2D& b : bs) {
            if (sign == -1) {
                if (LessEps(b.*axis, A1.*axis, 1e-4L)) A1 = b;
                else if (LessEps(A2.*axis, b.*axis, 1e-4L)) A2 = b;
            } else {
                if (LessEps(b.*axis, A2.*axis, 1e-4L)) A2 = b;
                else if (LessEps(A1.*axis, b.*axis, 1e-4L)) A1 = b;
            }
        }
    };
    // X orders the ends unless A stands upright, where X cannot tell them apart and Y is used.
    if (int8_t s = SignOf(A1.X - A2.X); s != 0) {
        widen(s, &TPoint2D::X);
        return true;
    }
    int8_t t = SignOf(A1.Y - A2.Y);
    // A has no length in either axis, so it simply becomes B.
    if (t == 0) {
        A1 = B1, A2 = B2;
        return true;
    }
    widen(t, &TPoint2D::Y);
    return true;
}

bool Seg_MergeCollinearRec(TSegment2D& A, const TSegment2D& B) { return Seg_MergeCollinear(A.P1, A.P2, B.P1, B.P2, 0); }

int32_t ScaleToRangeX(const TRect2D& Box, const TPixelSize& Size, double X) {
    return RoundHalfUpInt((X - Box.X1) * Size.Width / Checked(Box.X2 - Box.X1));
}
// Y runs opposite to the pixels: Box.Y2 maps to 0 and Box.Y1 to Height. With Y1 = 0, Y2 = 1000 and
// Height 200, a Y of 250 lands on 150.
int32_t ScaleToRangeY(const TRect2D& Box, const TPixelSize& Size, double Y) {
    return RoundHalfUpInt((Y - Box.Y2) * Size.Height / Checked(Box.Y1 - Box.Y2));
}
int32_t ScaleLenToRange(const TRect2D& Box, const TPixelSize& Size, double L) {
    return RoundHalfUpInt(Size.Width * L / Checked(Box.X2 - Box.X1));
}
double ScaleFromRangeX(int32_t Pixel, const TRect2D& Box, const TPixelSize& Size) {
    return RoundHalfUpInt(Box.X1 + (Box.X2 - Box.X1) * Pixel / Checked(Size.Width));
}
double ScaleFromRangeY(int32_t Pixel, const TRect2D& Box, const TPixelSize& Size) {
    return RoundHalfUpInt(Box.Y2 + (Box.Y1 - Box.Y2) * Pixel / Checked(Size.Height));
}
double ScaleLenFromRange(int32_t Pixel, const TRect2D& Box, const TPixelSize& Size) {
    return RoundHalfUpInt((Box.X2 - Box.X1) * Pixel / Checked(Size.Width));
}

bool IsBackwardDirection(double X1, double Y1, double X2, double Y2) {
    constexpr Extended cAngleEps = 1e-7L;
    const Extended pi = 3.1415926535897932385L;
    const Extended a = Pt_Angle(X1, Y1, X2, Y2);
    return AngleLessEps(pi * 3 / 4, a, cAngleEps) && AngleLessEps(a, pi * 7 / 4, cAngleEps);
}
