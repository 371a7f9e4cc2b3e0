/*
 * Finds the plane of a sloping polygon, measures rises along a direction, and works out where two
 * planar polygons in space cut each other. Poly_CrossPoints3D drives the crossing work: it sends
 * the edges of one polygon through Seg_CrossPlane against the other's plane, keeps a hit that
 * Poly_PointInside3D places in or on that polygon, then swaps the roles. Outlines given with a
 * count N are read up to index N, so the first point must be repeated there. Functions share no
 * state and hand results back through reference parameters.
 */
#include "core/shapes/polygon_planes.h"

#include <cmath>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "platform/exceptions.h"

// A vector shorter than PolyEps stays as it is, which avoids a division by zero; the result is
// then not of unit length.
void Vec3A_Normalize(double V[3]) {
    double l = std::sqrt(V[0] * V[0] + V[1] * V[1] + V[2] * V[2]);
    if (l < PolyEps) return;
    V[0] /= l, V[1] /= l, V[2] /= l;
}

double Vec3A_Dot(const double V[3], const double W[3]) { return V[0] * W[0] + V[1] * W[1] + V[2] * W[2]; }

void Vec3A_Cross(const double V[3], const double W[3], double R[3]) {
    // The product is built in a local array first, so R may be the same array as V or W.
    const double r[3] = {V[1] * W[2] - V[2] * W[1], V[2] * W[0] - V[0] * W[2], V[0] * W[1] - V[1] * W[0]};
    R[0] = r[0], R[1] = r[1], R[2] = r[2];
}

// The normal follows the right-hand rule for the turn P0, P1, P2. Collinear points leave N close
// to zero, because Vec3A_Normalize does not stretch it.
void Vec3A_NormalOf3(const double P0[3], const double P1[3], const double P2[3], double N[3]) {
    const double u[3] = {P1[0] - P0[0], P1[1] - P0[1], P1[2] - P0[2]};
    const double v[3] = {P2[0] - P0[0], P2[1] - P0[1], P2[2] - P0[2]};
    Vec3A_Cross(u, v, N);
    Vec3A_Normalize(N);
}

void Poly_PlaneCoef(int32_t Last, const double* X, const double* Y, const double* Z, double& A, double& B, double& C,
                    double& D) {
    A = B = C = D = 0;
    if (Last < 2) return;
    auto p = [&](int32_t i) { return TPoint3D{Div100(X[i]), Div100(Y[i]), Div100(Z[i])}; };
    const TPoint3D p0 = p(0), p1 = p(1);
    // Directions from p0 to q as seen in the XY, XZ and YZ projections.
    auto angles = [&](const TPoint3D& q, double out[3]) {
        out[0] = Pt_Angle(p0.X, p0.Y, q.X, q.Y);
        out[1] = Pt_Angle(p0.X, p0.Z, q.X, q.Z);
        out[2] = Pt_Angle(p0.Y, p0.Z, q.Y, q.Z);
    };
    double a0[3];
    angles(p1, a0);
    for (int32_t i = 2; i <= Last; ++i) {
        const TPoint3D pi = p(i);
        double ai[3];
        angles(pi, ai);
        bool spread = false;
        // The point is off the line p0-p1 if some projection shows a direction that neither equals
        // that of p1 nor differs from it by half a turn.
        for (int k = 0; k < 3; ++k)
            if (ai[k] != a0[k] && std::fabs(std::fabs(a0[k] - ai[k]) - static_cast<double>(cPi)) > PolyEps) spread = true;
        if (!spread || Pt3_DistRound(p0.X, p0.Y, p0.Z, pi.X, pi.Y, pi.Z) < 1) continue;
        const double u[3] = {p1.X - p0.X, p1.Y - p0.Y, p1.Z - p0.Z}, v[3] = {pi.X - p0.X, pi.Y - p0.Y, pi.Z - p0.Z};
        double n[3];
        Vec3A_Cross(u, v, n);
        double s = n[0] * n[0] + n[1] * n[1] + n[2] * n[2];
        // The floor on L keeps the division finite when the cross product nearly vanishes; A, B, C
        // are then shorter than a unit vector.
        double L = s > PolyEps ? std::sqrt(s) : std::sqrt(PolyEps);
        A = n[0] / L, B = n[1] / L, C = n[2] / L;
        // p0 lies on the plane, which fixes D: a level plane at z = 3 with C = 1 gives D = -3.
        D = -(A * p0.X + B * p0.Y + C * p0.Z);
        return;
    }
}

// The rise is the distance from the point to line A-B, measured along Angle, divided by 100 and
// multiplied by Mul / Div. A distance of 300 with a slope of 4 / 10 gives 3 * 4 / 10 = 1.2.
void Pts_RiseAlongDirection(const TPoint2D& A, const TPoint2D& B, double Angle, double Mul, double Div, int32_t Last,
                            const std::vector<TPoint2D>& Pts, std::vector<double>& Out) {
    if (Last < 0) return;
    // Both sizes are checked before the loop, so the exception leaves Out unchanged.
    if (Last >= static_cast<int32_t>(Pts.size()) || Last >= static_cast<int32_t>(Out.size()))
        throw ERangeError("Range check error");
    for (int32_t i = 0; i <= Last; ++i) {
        const TPoint2D q = Pt_Polar(Pts[i], Angle, 10);
        TPoint2D x;
        // Without a crossing Out[i] keeps the value the caller put there.
        if (Seg_Cross(Pts[i], q, A, B, x) == -1) continue;
        double d = Div100(Pt_Dist(x.X, x.Y, Pts[i].X, Pts[i].Y)) * Mul / Div;
        double u = Pt_Angle(x.X, x.Y, Pts[i].X, Pts[i].Y);
        // u points from the crossing back to the point. If A-B lies ahead in direction Angle, u is
        // opposite to Angle and the rise is positive; if it lies behind, the two agree and the
        // rise is negative.
        Out[i] = NormAngle(Angle - u) > PolyEps ? d : -d;
    }
}

namespace {

double Coord(const TPoint3D& p, int k) { return k == 0 ? p.X : k == 1 ? p.Y : p.Z; }

}  // namespace

// Returns 255 for a crossing and 0 for none. X and T may stay unset or hold a rejected candidate
// after 0, so read them only after 255.
uint8_t Seg_CrossPlane(const TPoint3D& P0, const TPoint3D& P1, int32_t N, const TPoint3D* Poly, const TPoint3D& Normal,
                       double A, double B, double C, double D, bool InPlane, TPoint3D& X, double& T) {
    (void)D;
    const TPoint3D Q0 = Poly[0];
    const double w[3] = {P0.X - Q0.X, P0.Y - Q0.Y, P0.Z - Q0.Z}, d[3] = {P1.X - P0.X, P1.Y - P0.Y, P1.Z - P0.Z};
    const double nv[3] = {Normal.X, Normal.Y, Normal.Z};
    double h = Vec3A_Dot(nv, d);
    // From z = 2 to z = -2 through the plane z = 0 with normal (0, 0, 1), h is -4 and T is -2 / -4
    // = 0.5. A value of h near zero means the segment runs parallel to the plane.
    if (std::fabs(h) >= PolyEps) {
        T = -Vec3A_Dot(nv, w) / h;
        if (T < -PolyEps || T > 1 + PolyEps) return 0;
        X = {P0.X + T * d[0], P0.Y + T * d[1], P0.Z + T * d[2]};
        return 255;
    }
    if (!InPlane) return 0;
    // The parallel case is solved in two dimensions. The axes h0 and h1 are chosen so that the
    // outline keeps some extent in the projection; rest is the dropped axis, checked at the end.
    bool xChanges = false, yChanges = false;
    for (int32_t i = 0; i < N; ++i) {
        if (std::fabs(Poly[i + 1].X - Poly[i].X) > PolyEps) xChanges = true;
        if (std::fabs(Poly[i + 1].Y - Poly[i].Y) > PolyEps) yChanges = true;
    }
    int h0, h1, rest;
    if (!xChanges) h0 = 1, h1 = 2, rest = 0;
    else if (yChanges) h0 = 0, h1 = 1, rest = 2;
    else h0 = 0, h1 = 2, rest = 1;
    auto proj = [&](const TPoint3D& p) { return TPoint2D{Mul100(Coord(p, h0)), Mul100(Coord(p, h1))}; };
    const TPoint2D s0 = proj(P0), s1 = proj(P1);
    bool found = false;
    TPoint2D best{};
    double bestDist = 0;
    // Of several outline edges hit, the crossing nearest to P0 wins.
    for (int32_t i = 0; i < N; ++i) {
        TPoint2D x;
        if (Seg_Cross(s0, s1, proj(Poly[i]), proj(Poly[i + 1]), x) != 3) continue;
        double dist = Pt_Dist(x.X, x.Y, s0.X, s0.Y);
        if (!found || dist < bestDist) found = true, best = x, bestDist = dist;
    }
    if (!found) return 0;
    T = 0;
    const double bx = Div100(best.X), by = Div100(best.Y);
    // T comes from the first axis unless the crossing shares that coordinate with P0; then the
    // second axis decides. If neither axis moves, T stays 0 and X is P0.
    if (std::fabs(bx - Coord(P0, h0)) >= PolyEps) {
        if (std::fabs(d[h0]) > PolyEps) T = (bx - Coord(P0, h0)) / d[h0];
    } else if (std::fabs(d[h1]) > PolyEps) {
        T = (by - Coord(P0, h1)) / d[h1];
    }
    X = {P0.X + T * d[0], P0.Y + T * d[1], P0.Z + T * d[2]};
    const double coef[3] = {A, B, C};
    // With no share of the dropped axis in the normal, the plane equation cannot be solved for it.
    if (std::fabs(coef[rest]) <= PolyEps) return 0;
    // On the plane through Q0 with normal (A, B, C), solved for the tested axis.
    double off = 0;
    for (int k = 0; k < 3; ++k)
        if (k != rest) off += coef[k] * (Coord(X, k) - Coord(Q0, k));
    // With normal (0.6, 0, 0.8), Q0 at the origin and X.X = 4, off is 2.4 and want is -2.4 / 0.8 =
    // -3.
    double want = Coord(Q0, rest) - off / coef[rest];
    return std::fabs(Coord(X, rest) - want) <= PolyEps ? 255 : 0;
}

// Adds up the signed angles under which P sees the edges. A sum near zero means outside and gives
// 0, a full turn gives 3, half a turn (P on an edge) 2, and other sums 1, such as a quarter turn
// at the corner of a square.
int Poly_PointInside3D(const TPoint3D& P, int32_t N, const TPoint3D* Poly, const TPoint3D& Normal) {
    Extended sum = 0;
    const double nv[3] = {Normal.X, Normal.Y, Normal.Z};
    for (int32_t i = 0; i < N; ++i) {
        double U[3] = {Poly[i + 1].X - P.X, Poly[i + 1].Y - P.Y, Poly[i + 1].Z - P.Z};
        double V[3] = {Poly[i].X - P.X, Poly[i].Y - P.Y, Poly[i].Z - P.Z};
        auto nonZero = [](const double* v) { return !IsZeroEps(v[0]) || !IsZeroEps(v[1]) || !IsZeroEps(v[2]); };
        // P coincides with a vertex here, so this edge has no angle to add.
        if (!nonZero(U) || !nonZero(V)) continue;
        Vec3A_Normalize(U);
        Vec3A_Normalize(V);
        double k = Vec3A_Dot(U, V);
        // Rounding can push the cosine just past 1, where acos would return NaN and spoil the sum.
        if (std::fabs(k) > 1) continue;
        double alpha = std::acos(k);
        double c[3];
        Vec3A_Cross(U, V, c);
        if (Vec3A_Dot(nv, c) < 0) alpha = -alpha;
        // Opposite directions mean that P lies on this edge, where the sign of the angle is
        // arbitrary; leaving it out makes the other edges sum to half a turn.
        if (NormAngle(std::fabs(alpha) - static_cast<double>(cPi)) < PolyEps) continue;
        sum += alpha;
    }
    double s = std::fabs(static_cast<double>(sum));
    if (s < PolyEps) return 0;
    if (NormAngle(s - static_cast<double>(c2Pi)) < PolyEps) return 3;
    if (NormAngle(s - static_cast<double>(cPi)) < PolyEps) return 2;
    return 1;
}

int32_t Poly_CrossPoints3D(int32_t NA, const TPoint3D* PolyA, const TPoint3D& NormalA, double A1, double B1, double C1,
                           double D1, bool InPlaneA, int32_t NB, const TPoint3D* PolyB, const TPoint3D& NormalB,
                           double A2, double B2, double C2, double D2, bool InPlaneB, std::vector<TPoint3D>& Points) {
    std::vector<TPoint3D> pts;  // no fixed limit of 100 points
    for (int32_t i = 0; i < NA; ++i) {
        TPoint3D x;
        double t;
        if (Seg_CrossPlane(PolyA[i], PolyA[i + 1], NB, PolyB, NormalB, A2, B2, C2, D2, InPlaneA, x, t) == 255 &&
            Poly_PointInside3D(x, NB, PolyB, NormalB) != 0)
            pts.push_back(x);
    }
    for (int32_t j = 0; j < NB; ++j) {
        TPoint3D x;
        double t;
        if (Seg_CrossPlane(PolyB[j], PolyB[j + 1], NA, PolyA, NormalA, A1, B1, C1, D1, InPlaneB, x, t) == 255 &&
            Poly_PointInside3D(x, NA, PolyA, NormalA) != 0)
            pts.push_back(x);
    }
    // Keeps the first of points that coincide, such as one found from both polygons. After an
    // erase j stays put, because the next point has moved into its place.
    for (size_t i = 0; i < pts.size(); ++i)
        for (size_t j = i + 1; j < pts.size();) {
            if (Pt3_DistRound(pts[i].X, pts[i].Y, pts[i].Z, pts[j].X, pts[j].Y, pts[j].Z) <= PolyEps) pts.erase(pts.begin() + j);
            else ++j;
        }
    // Two points are ordered by walking A's edges in plan, comparing X and Y alone; the walk stops
    // at the first edge that touches one of them.
    if (pts.size() == 2) {
        for (int32_t i = 0; i < NA; ++i) {
            const TPoint3D a = PolyA[i], b = PolyA[i + 1];
            if (DistancePointSegment(a.X, a.Y, b.X, b.Y, pts[1].X, pts[1].Y) <= PolyEps) {
                std::swap(pts[0], pts[1]);
                break;
            }
            if (DistancePointSegment(a.X, a.Y, b.X, b.Y, pts[0].X, pts[0].Y) <= PolyEps) break;
        }
    }
    // Earlier contents of Points are replaced, not extended.
    Points = pts;
    return static_cast<int32_t>(pts.size());
}
