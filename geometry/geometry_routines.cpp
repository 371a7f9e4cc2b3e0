/*
 * Answers plan and space questions about points, segments, planes and polygon outlines, keeping no
 * state between calls. The winding codes and PolygonTurnSignAbout add up signed angles from
 * SignedAngleAroundExt, while CrossingTestOnPlane projects an outline from space and passes it to
 * CrossingTest2D. MergeCollinearSegments joins two segments only after ParallelSegmentsMeet
 * accepts them, and two planes are reduced to one segment cut by SegmentPlaneIntersect. Results
 * leave through return codes and reference parameters, so a caller checks the code before using
 * the point.
 */
#include "geometry/geometry_routines.h"

#include <cmath>

namespace {

constexpr Extended cRadToDeg = 180.0L / cPi;
constexpr double cBoxLimit = 2147483647.0;

double Coord(const TPoint3D& P, int k) { return k == 0 ? P.X : (k == 1 ? P.Y : P.Z); }

TPoint3D Sub(const TPoint3D& A, const TPoint3D& B) { return {A.X - B.X, A.Y - B.Y, A.Z - B.Z}; }

// The winding sum of WindingCode3D for the plan case, Z taken as 0.
int AngleSumCode(Extended sum) {
    // Rounding to whole degrees absorbs the error of many added angles, so 359.9999 still counts
    // as 360 and gives 3. The sign is dropped, so the outline may run either way round; a sum such
    // as 90 or 720 gives 1.
    int64_t r = RoundHalfUp(sum);
    if (r < 0) r = -r;
    return r == 0 ? 0 : r == 180 ? 2 : r == 360 ? 3 : 1;
}

}  // namespace

double Line2DDirection(const TSegment2D& S) { return std::atan2(S.P2.Y - S.P1.Y, S.P2.X - S.P1.X); }
double Line3DDirection(const TLine3D& L) { return std::atan2(L.P2.Y - L.P1.Y, L.P2.X - L.P1.X); }
double PointDirection(const TPoint3D& A, const TPoint3D& B) { return std::atan2(B.Y - A.Y, B.X - A.X); }
double PointDirection(const TPoint2D& A, const TPoint2D& B) { return std::atan2(B.Y - A.Y, B.X - A.X); }
double Line3DPlanLength(const TLine3D& L) { return Distance2D(L.P1.X, L.P1.Y, L.P2.X, L.P2.Y); }
double PointPlanDistance(const TPoint3D& A, const TPoint3D& B) { return Distance2D(A.X, A.Y, B.X, B.Y); }
// The signed length from P to the foot of Q along D, a true distance only when D has unit length.
double ProjectOnDirection(const TPoint3D& P, const TPoint3D& D, const TPoint3D& Q) { return Vec3Dot(Sub(Q, P), D); }

bool PointInBoxInclusive(double X, double Y, double X1, double Y1, double X2, double Y2) {
    // The two offsets differ in sign when X lies between the sides, so the corners may come in
    // either order: for sides 0 and 10, X = 4 gives -4 * 6 = -24 and X = 12 gives -12 * -2 = 24.
    // The tolerance applies to this product, not to a distance.
    return LessEqEps((static_cast<Extended>(X1) - X) * (static_cast<Extended>(X2) - X), 0, GeomEps) &&
           LessEqEps((static_cast<Extended>(Y1) - Y) * (static_cast<Extended>(Y2) - Y), 0, GeomEps);
}

double SignedAngleAround(const TPoint3D& N, const TPoint3D& V, const TPoint3D& A, const TPoint3D& B) {
    return static_cast<double>(SignedAngleAroundExt(N, V, A, B));
}

Extended SignedAngleAroundExt(const TPoint3D& N, const TPoint3D& V, const TPoint3D& A, const TPoint3D& B) {
    TPoint3D a, b, c;
    Vec3UnitBetween(V, A, a);
    Vec3UnitBetween(V, B, b);
    Vec3Cross(a, b, c);
    Extended d = Vec3Dot(a, b);
    // Rounding can push the dot product of two unit vectors just past 1 or -1, where acos gives
    // NaN.
    if (d > 1) d = 1;
    if (d < -1) d = -1;
    Extended angle = std::acos(d);
    // acos gives 0 to pi without a sense of turning. A cross product pointing against N means the
    // turn from A to B is clockwise seen from the tip of N, hence negative.
    if (!(c.X == 0 && c.Y == 0 && c.Z == 0) && Vec3Dot(N, c) < 0) angle = -angle;
    return NormalizeAngle(angle);
}

double DistancePointSegment3D(const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& Q, bool Infinite) {
    TPoint3D u;
    Vec3UnitBetween(P1, P2, u);
    TPoint3D w = Sub(Q, P1);
    Extended c = Vec3Dot(w, u);
    double L = Distance3D(P1.X, P1.Y, P1.Z, P2.X, P2.Y, P2.Z);
    // c is the position of the foot measured from P1. Before 0 or beyond L the nearer end gives
    // the distance, unless the line is Infinite.
    if (!Infinite && LessEps(c, 0, GeomEps)) return Distance3D(Q.X, Q.Y, Q.Z, P1.X, P1.Y, P1.Z);
    if (!Infinite && LessEps(L, c, GeomEps)) return Distance3D(Q.X, Q.Y, Q.Z, P2.X, P2.Y, P2.Z);
    // Pythagoras gives the squared distance: for w = (3, 4, 0) and u = (1, 0, 0), c is 3, s is 25
    // - 9 = 16 and the result 4.
    Extended s = static_cast<Extended>(w.X) * w.X + static_cast<Extended>(w.Y) * w.Y +
                 static_cast<Extended>(w.Z) * w.Z - c * c;
    // Rounding can leave s slightly negative for a point on the line, and sqrt would then give
    // NaN.
    if (LessEqEps(s, 0, GeomEps)) return 0;
    return static_cast<double>(std::sqrt(s));
}

double SignedDistancePointLine3D(const TPoint3D& N, const TPoint3D& A, const TPoint3D& B, const TPoint3D& Q) {
    TPoint3D u, c;
    Vec3UnitBetween(A, B, u);
    TPoint3D w = Sub(Q, A);
    Vec3Cross(u, w, c);
    // u has unit length, so the length of the cross product is the distance itself. Seen from the
    // tip of N, points left of A to B come out positive.
    double d = std::sqrt(c.X * c.X + c.Y * c.Y + c.Z * c.Z);
    return Vec3Dot(N, c) >= 0 ? d : -d;
}

void Box2DInit(TRect2D& R) { R = {cBoxLimit, cBoxLimit, -cBoxLimit, -cBoxLimit}; }

// The box starts inside out, so the first point added replaces both limits, provided its
// coordinates lie within cBoxLimit. A box that gets no point keeps Min above Max.
void Box3DInit(TBox3D& B) {
    B.Min = {cBoxLimit, cBoxLimit, cBoxLimit};
    B.Max = {-cBoxLimit, -cBoxLimit, -cBoxLimit};
}

void Box3DExtend(TBox3D& B, const TPoint3D* Points, int N) {
    for (int i = 0; i < N; ++i) {
        const TPoint3D p = Points[i];
        KeepMin(B.Min.X, p.X), KeepMin(B.Min.Y, p.Y), KeepMin(B.Min.Z, p.Z);
        KeepMax(B.Max.X, p.X), KeepMax(B.Max.Y, p.Y), KeepMax(B.Max.Z, p.Z);
    }
}

int WindingCode3D(const TPoint3D& P, const TPoint3D& N, const TPoint3D* Points, int EdgeCount) {
    Extended sum = 0;
    for (int k = 0; k < EdgeCount; ++k) {
        Extended a = SignedAngleAroundExt(N, P, Points[k], Points[k + 1]) * cRadToDeg;
        // An edge passing through P turns by 180 with no defined sense, so it is left out. The
        // other edges of a simple outline then add up to 180 either way, which AngleSumCode
        // reports as the boundary.
        if ((a < 0 ? -a : a) < 180) sum += a;
    }
    return AngleSumCode(sum);
}

int PointInPolygonXY(const TPoint3D* Points, int High, double X, double Y) {
    // With Z forced to 0 and the normal straight up, the heights of the outline have no effect.
    const TPoint3D n{0, 0, 1}, p{X, Y, 0};
    Extended sum = 0;
    for (int k = 0; k < High; ++k) {
        TPoint3D a{Points[k].X, Points[k].Y, 0}, b{Points[k + 1].X, Points[k + 1].Y, 0};
        Extended d = SignedAngleAroundExt(n, p, a, b) * cRadToDeg;
        if ((d < 0 ? -d : d) < 180) sum += d;
    }
    return AngleSumCode(sum);
}

bool CrossingTest2D(const TPoint2D* Points, int N, double X, double Y) {
    bool parity = false;
    int endCount = 0;
    for (int k = 0; k < N; ++k) {
        const TPoint2D A = Points[k], B = Points[k + 1];
        // A level edge has no single crossing with the level ray, and the division below would be
        // by zero.
        if (A.Y == B.Y) continue;
        // The ray runs towards +X, so an edge with both ends at or left of X cannot be crossed.
        if (X >= A.X && X >= B.X) continue;
        if ((Y >= A.Y && Y <= B.Y) || (Y >= B.Y && Y <= A.Y)) {
            if ((Y != A.Y || X > A.X) && (Y != B.Y || X > B.X)) {
                // This is the edge's X at height Y: from (0, 0) to (4, 8) with Y = 2 it is 0 + 2 *
                // 4 / 8 = 1, so only an X below 1 flips the parity.
                Extended xc = A.X + (static_cast<Extended>(Y) - A.Y) * (static_cast<Extended>(B.X) - A.X) /
                                        (static_cast<Extended>(B.Y) - A.Y);
                if (X < xc) parity = !parity;
            } else if (B.Y <= A.Y) {
                --endCount;
            } else {
                ++endCount;
            }
        }
    }
    return endCount != 0 ? !parity : parity;
}

int PointInPolygon2D(const TPoint2D* Points, int N, double X, double Y) {
    // Vertices go first, because a vertex also lies at distance zero from its edges and would
    // otherwise come out as 2.
    for (int i = 0; i < N; ++i)
        if (EqualEps(Points[i].X, X, GeomEps) && EqualEps(Points[i].Y, Y, GeomEps)) return 1;
    for (int i = 0; i < N; ++i)
        if (DistancePointSegment(Points[i].X, Points[i].Y, Points[i + 1].X, Points[i + 1].Y, X, Y) < GeomEps)
            return 2;
    return CrossingTest2D(Points, N, X, Y) ? 3 : 0;
}

bool CrossingTestOnPlane(const TPoint3D& Q, const TPoint3D& Normal, const TPoint3D* Points, int N) {
    int h, v;
    // Dropping an axis along which the normal has a component keeps the projected outline from
    // collapsing to a line. The pairs kept are X-Y, Y-Z or Z-X, and a zero normal gives false.
    if (std::fabs(Normal.Z) > GeomEps) h = 0, v = 1;
    else if (std::fabs(Normal.X) > GeomEps) h = 1, v = 2;
    else if (std::fabs(Normal.Y) > GeomEps) h = 2, v = 0;
    else return false;
    TPoint2D* pts = new TPoint2D[N + 1];
    for (int i = 0; i <= N; ++i) pts[i] = {Coord(Points[i], h), Coord(Points[i], v)};
    bool r = CrossingTest2D(pts, N, Coord(Q, h), Coord(Q, v));
    delete[] pts;
    return r;
}

uint8_t PointSideOfLine(const TPoint3D& A, const TPoint3D& B, const TPoint3D& C) {
    // A = (0, 0), B = (1, 0), C = (0, 1) gives h = 0 and l = 1, so the result is 1. The products
    // are areas, so the tolerance works on an area rather than a distance.
    Extended h = (static_cast<Extended>(B.Y) - A.Y) * (static_cast<Extended>(C.X) - A.X);
    Extended l = (static_cast<Extended>(B.X) - A.X) * (static_cast<Extended>(C.Y) - A.Y);
    if (EqualEps(h, l, GeomEps)) return 0;
    return h <= l ? 1 : 255;
}

bool ParallelSegmentsMeet(const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& Q1, const TPoint3D& Q2, int Rule,
                          bool AllowOpposite, double Gap, double MaxDist) {
    TPoint3D u, v;
    double L1 = Vec3Normalize(P2.X - P1.X, P2.Y - P1.Y, P2.Z - P1.Z, u.X, u.Y, u.Z);
    double L2 = Vec3Normalize(Q2.X - Q1.X, Q2.Y - Q1.Y, Q2.Z - Q1.Z, v.X, v.Y, v.Z);
    auto same = [](const TPoint3D& a, const TPoint3D& b) {
        return EqualEps(a.X, b.X, GeomEps) && EqualEps(a.Y, b.Y, GeomEps) && EqualEps(a.Z, b.Z, GeomEps);
    };
    if (!same(u, v)) {
        if (!AllowOpposite) return false;
        if (!same(u, TPoint3D{-v.X, -v.Y, -v.Z})) return false;
    }
    // m joins the two midpoints; d is its extent along the first segment and off its extent across
    // it.
    TPoint3D m{(Q1.X + Q2.X) / 2 - (P1.X + P2.X) / 2, (Q1.Y + Q2.Y) / 2 - (P1.Y + P2.Y) / 2,
               (Q1.Z + Q2.Z) / 2 - (P1.Z + P2.Z) / 2};
    Extended d = std::fabs(Vec3Dot(m, u));
    Extended s = static_cast<Extended>(m.X) * m.X + static_cast<Extended>(m.Y) * m.Y +
                 static_cast<Extended>(m.Z) * m.Z - d * d;
    // A tiny or negative s, as rounding leaves for segments on one line, counts as no offset.
    Extended off = (!EqualEps(s, 0, GeomEps) && s >= 0) ? std::sqrt(s) : 0;
    if (off > MaxDist) return false;
    Extended half = (static_cast<Extended>(L1) + L2) / 2;
    // half is the d at which the segments touch end to end. With lengths 10 and 4 it is 7; with
    // Gap 0, rule 0 accepts d up to 7, rule 1 up to 3 (the second lies within the first), rule 3
    // only 7, rule 4 anything below 7 (a real overlap) and rule 5 up to 5 (the second's midpoint
    // lies on the first).
    switch (Rule) {
        case 0: return d <= Gap + half;
        case 1: return d <= Gap + (static_cast<Extended>(L1) - L2) / 2;
        case 2: return d < Gap && L1 == L2;
        case 3: return std::fabs(d - half) <= Gap;
        case 4: return d < half - Gap;
        case 5: return d <= Gap + static_cast<Extended>(L1) / 2;
        default: return false;
    }
}

bool ParallelSegmentsMeet2DPts(const TPoint2D& A1, const TPoint2D& A2, const TPoint2D& B1, const TPoint2D& B2,
                               int Rule, double Gap, double MaxDist) {
    return ParallelSegmentsMeet2D(A1, A2, B1, B2, MaxDist, Gap, Rule);
}

bool MergeCollinearSegments(const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& Q1, const TPoint3D& Q2,
                            TPoint3D& R1, TPoint3D& R2, bool AllowOpposite, double Gap, double MaxDist) {
    if (!ParallelSegmentsMeet(P1, P2, Q1, Q2, 0, AllowOpposite, Gap, MaxDist)) return false;
    TPoint3D r1 = P1, r2 = P2;
    const TPoint3D q[2] = {Q1, Q2};
    // The axis where the first segment is longest is used, so that one coordinate is enough to
    // order the points along the line, even a vertical one.
    double dx = P1.X - P2.X, dy = P1.Y - P2.Y, dz = P1.Z - P2.Z;
    int k = 0;
    if (std::fabs(dx) < std::fabs(dy)) k = 1;
    if (std::fabs(k == 0 ? dx : dy) < std::fabs(dz)) k = 2;
    int8_t s = Sign(Coord(P1, k) - Coord(P2, k));
    if (s == 0) {
        r1 = Q1, r2 = Q2;
    } else if (s < 0) {
        // P1 is the low end here, so r1 can only move down and r2 up, which keeps the first
        // segment's direction. P from 0 to 10 and Q from 8 to 15 give 0 to 15; the last branch
        // mirrors this.
        for (const TPoint3D& p : q) {
            double c = Coord(p, k);
            if (c >= Coord(r1, k)) {
                if (c > Coord(r2, k)) r2 = p;
            } else {
                r1 = p;
            }
        }
    } else {
        for (const TPoint3D& p : q) {
            double c = Coord(p, k);
            if (c >= Coord(r2, k)) {
                if (c > Coord(r1, k)) r1 = p;
            } else {
                r2 = p;
            }
        }
    }
    // Written last, so R1 and R2 may refer to the input points themselves.
    R1 = r1, R2 = r2;
    return true;
}

uint8_t IntersectSegments2D(const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& P3, const TPoint3D& P4, double& X,
                            double& Y) {
    return IntersectLines2D(X, Y, P1.X, P1.Y, P2.X, P2.Y, P3.X, P3.Y, P4.X, P4.Y);
}

uint8_t IntersectSegment2DRecs(const TSegment2D& S1, const TSegment2D& S2, TPoint2D& X) {
    // Seeded from X, so X keeps its value if IntersectLines2D leaves x and y alone.
    double x = X.X, y = X.Y;
    uint8_t k = IntersectLines2D(x, y, S1.P1.X, S1.P1.Y, S1.P2.X, S1.P2.Y, S2.P1.X, S2.P1.Y, S2.P2.X, S2.P2.Y);
    X = {x, y};
    return k;
}

uint8_t IntersectLineRecs2D(const TLine3D& L1, const TLine3D& L2, double& X, double& Y) {
    return IntersectLines2D(X, Y, L1.P1.X, L1.P1.Y, L1.P2.X, L1.P2.Y, L2.P1.X, L2.P1.Y, L2.P2.X, L2.P2.Y);
}

uint8_t IntersectSegments3D(const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& P3, const TPoint3D& P4,
                            Extended LenEps, Extended AngEps, TPoint3D& X) {
    double x = X.X, y = X.Y, z = X.Z;
    uint8_t k = IntersectLines3D(x, y, z, P1.X, P1.Y, P1.Z, P2.X, P2.Y, P2.Z, P3.X, P3.Y, P3.Z, P4.X, P4.Y, P4.Z,
                                 LenEps, AngEps);
    X = {x, y, z};
    return k;
}

uint8_t SegmentPlaneIntersect(const TPoint3D& P, const TPoint3D& Q, const TPoint3D& O, const TPoint3D& N,
                              TPoint3D& X) {
    TPoint3D d = Sub(Q, P);
    Extended den = Vec3Dot(d, N);
    // A segment parallel to the plane gives 0 even when it lies in the plane, and X stays
    // unchanged.
    if (IsZeroEps(den)) return 0;
    // t is the fraction of the way from P to Q: going from Z = 0 to Z = 4, the plane Z = 1 gives t
    // = 1/4. X is set for a t outside 0 to 1 too, which code 1 reports.
    Extended t = Vec3Dot(Sub(O, P), N) / den;
    X = {static_cast<double>(P.X + t * d.X), static_cast<double>(P.Y + t * d.Y), static_cast<double>(P.Z + t * d.Z)};
    return (t < 0 || t > 1) ? 1 : 2;
}

bool PlanePlaneIntersect(const TPoint3D& P1, const TPoint3D& N1, const TPoint3D& P2, TPoint3D& Dir, TPoint3D& X,
                         const TPoint3D& N2) {
    TPoint3D c;
    Vec3Cross(N1, N2, c);
    Vec3Unit(c, Dir);
    if (Dir.X == 0 && Dir.Y == 0 && Dir.Z == 0) return false;
    TPoint3D a;
    // a lies in the first plane at right angles to the common line, so the line from P1 along it
    // meets the second plane at the point of the common line nearest P1. The factor 65536 also
    // enlarges den, which keeps slightly tilted planes clear of the zero test.
    Vec3Cross(Dir, N1, a);
    TPoint3D e{P1.X + 65536.0 * a.X, P1.Y + 65536.0 * a.Y, P1.Z + 65536.0 * a.Z};
    return SegmentPlaneIntersect(P1, e, P2, N2, X) != 0;
}

bool PlanesIntersection(const TPlane3D& Plane1, const TPlane3D& Plane2, TPoint3D& X, TPoint3D& Dir) {
    TPoint3D n1{Plane1.X, Plane1.Y, Plane1.Z}, n2{Plane2.X, Plane2.Y, Plane2.Z};
    // -D times the normal is a point of the plane only when the normal has unit length: (0, 0, 1)
    // with D = -5 gives (0, 0, 5).
    TPoint3D p1{-Plane1.D * n1.X, -Plane1.D * n1.Y, -Plane1.D * n1.Z};
    TPoint3D p2{-Plane2.D * n2.X, -Plane2.D * n2.Y, -Plane2.D * n2.Z};
    return PlanePlaneIntersect(p1, n1, p2, Dir, X, n2);
}

int PolygonTurnSign(const TPoint3D* Points, int High) {
    if (High < 3) return 0;
    int b = 0;
    // The lowest point, leftmost on ties, is a corner of the convex hull, so in a simple outline
    // its turn has the sense of the whole, even when other corners are reflex.
    for (int i = 1; i < High; ++i)
        if (Points[i].Y < Points[b].Y || (Points[i].Y == Points[b].Y && Points[i].X < Points[b].X)) b = i;
    int prev = PrevIndexCyclic(b, 0, High - 1), next = NextIndexCyclic(b, 0, High - 1);
    return TurnSign(Points[b].X, Points[b].Y, Points[next].X, Points[next].Y, Points[prev].X, Points[prev].Y);
}

int PolygonTurnSignAbout(const TPoint3D& N, const TPoint3D* Points, int Count) {
    Extended sum = 0;
    bool allStraight = true;
    for (int i = 0; i < Count; ++i) {
        int next = i + 1, prev = i == 0 ? Count - 1 : i - 1;
        Extended a = SignedAngleAroundExt(N, Points[i], Points[next], Points[prev]);
        // This is the outer angle: at a corner of a counter-clockwise square a is pi/2, which
        // leaves pi/2, and four of them make 2 pi. A reflex corner has a negative a and adds a
        // negative share.
        sum += Sign(a) * cPi - a;
        if (!AngleEqualEps(a, 0, AngleEps) && !AngleEqualEps(a, cPi, AngleEps)) allStraight = false;
    }
    if (allStraight) return 0;
    // A simple outline totals one full turn in either sense; another total, such as the 0 of a
    // figure of eight, gives 0.
    if (EqualEps(sum < 0 ? -sum : sum, c2Pi, AngleEps)) return Sign(sum);
    return 0;
}

void PolygonPlaneNormal(const TPoint3D* Points, int Count, TPlane3D& Plane) {
    for (int i = 1; i < Count; ++i) {
        const TPoint3D p0 = Points[0], pi = Points[i];
        // Points within 1.0 of the first point, or of the line through the chosen pair, are passed
        // over, since nearly coincident or collinear points give an unreliable normal.
        if (Distance3D(p0.X, p0.Y, p0.Z, pi.X, pi.Y, pi.Z) <= 1.0) continue;
        for (int j = 1; j < Count; ++j) {
            if (j == i) continue;
            if (DistancePointSegment3D(p0, pi, Points[j], true) <= 1.0) continue;
            const TPoint3D pj = Points[j];
            PlaneFromPoints(Plane, p0.X, p0.Y, p0.Z, pi.X, pi.Y, pi.Z, pj.X, pj.Y, pj.Z);
            if (PolygonTurnSignAbout(TPoint3D{Plane.X, Plane.Y, Plane.Z}, Points, Count) == -1) {
                // D changes sign together with the normal, so the equation still describes the
                // same plane.
                Plane.X = -Plane.X, Plane.Y = -Plane.Y, Plane.Z = -Plane.Z, Plane.D = -Plane.D;
            }
            return;
        }
        break;  // the first far point decides; no third point leaves the plane zero
    }
    Plane = {0, 0, 0, 0};
}

template <class P>
static double ShoelaceAbs(int Count, const P* Points) {
    if (Count < 1) return 0;
    Extended s = 0;
    for (int i = 0; i < Count; ++i) {
        // Index 0 is paired with the last point, so no closing point is needed. The rectangle (0,
        // 0), (4, 0), (4, 3), (0, 3) sums to -24, halved to -12 and returned as 12.
        int j = i == 0 ? Count - 1 : i - 1;
        s += static_cast<Extended>(Points[i].X) * Points[j].Y - static_cast<Extended>(Points[j].X) * Points[i].Y;
    }
    s /= 2;
    return static_cast<double>(s < 0 ? -s : s);
}

double PolygonArea(int Count, const TPoint3D* Points) { return ShoelaceAbs(Count, Points); }
double PolygonArea(int Count, const TPoint2D* Points) { return ShoelaceAbs(Count, Points); }

double FanArea3D(const TPoint3D& N, int Count, const TPoint3D* Points) {
    if (Count < 3) return 0;
    Extended s = 0;
    for (int k = 2; k < Count; ++k) {
        const TPoint3D a = Points[k - 1], b = Points[k];
        // Each triangle is half its edge times the signed height of Points[0] over it, so
        // triangles that turn the other way in a concave outline subtract.
        s += static_cast<Extended>(Distance3D(a.X, a.Y, a.Z, b.X, b.Y, b.Z)) *
             SignedDistancePointLine3D(N, a, b, Points[0]) / 2;
    }
    return static_cast<double>(s < 0 ? -s : s);
}
