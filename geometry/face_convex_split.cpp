// Convex decomposition for label placement: holes are first bridged to their
// outer face, then faces are cut at reflex corners into overlapping pieces.
#include <vector>

#include "geometry/face_list.h"
#include "geometry/geometry_routines.h"
#include "platform/process.h"

namespace {

constexpr uint32_t cPhaseBudgetMs = 5000;

// Unsigned difference, so a wrap-around of the counter neither ends nor
// disturbs the budget.
// The platform's tick counter: tests replace it to make the budget deterministic.
bool WithinBudget(uint32_t start) { return static_cast<uint32_t>(GetTickCount() - start) < cPhaseBudgetMs; }

bool StrictlyReflex(double a) { return AngleLessEps(-cPi, a, AngleEps) && AngleLessEps(a, 0, AngleEps); }

double CornerAngle(const TPoint3D* P, int p, int a, int b) {
    return AngleBetween(P[p].X, P[p].Y, P[a].X, P[a].Y, P[b].X, P[b].Y);
}

struct TRayHit {
    bool Found = false;
    double D = 0;
    TPoint3D X{};
    int32_t Face = -1;
    int32_t Edge = -1;
};

struct TEdgeRef {
    int32_t Face;
    int32_t Edge;
};

// The nearest crossing ahead of the ray From->To (beyond To) with the edges.
TRayHit CastRay(const TList_Face3D& faces, const TPoint3D& From, const TPoint3D& To, const std::vector<TEdgeRef>& edges) {
    TRayHit hit;
    const TLine3D ray{From, To};
    const double dir = Line3DDirection(ray);
    for (const TEdgeRef& r : edges) {
        const TPoint3D* Q = faces.Face(r.Face).Items();
        double x = 0, y = 0;
        uint8_t kind = IntersectSegments2D(From, To, Q[r.Edge], Q[r.Edge + 1], x, y);
        if (kind != 2 && kind != 3) continue;
        const TPoint3D c{x, y, 0};
        double d = Distance2D(To.X, To.Y, x, y);
        if (!IsZeroEps(d) && !AngleEqualEps(PointDirection(To, c), dir, 1.0L)) continue;
        if (!hit.Found || d < hit.D) {
            hit.Found = true, hit.D = d, hit.X = c, hit.Face = r.Face, hit.Edge = r.Edge;
        }
    }
    return hit;
}

void AppendPoint(TList_Point3D& ring, const TPoint3D& p, int32_t tag) { ring.AddPoint(p.X, p.Y, p.Z, tag); }

// Points of a ring from the one after `from`, cyclically over 0..n-2, up to
// and including `to`.
void AppendRun(TList_Point3D& out, const TList_Point3D& ring, int32_t from, int32_t to) {
    const int32_t high = ring.Count() - 2;
    int32_t i = from;
    for (int32_t guard = 0; guard <= high; ++guard) {
        i = NextIndexCyclic(i, 0, high);
        AppendPoint(out, ring.Items()[i], ring.Tags()[i]);
        if (i == to) break;
    }
}

int Orientation(const TList_Point3D& f) { return PolygonTurnSign(f.Items(), f.Count() - 1); }

// One bridging of a hole of outer face w; true when a cut was made.
bool BridgeOneHole(TList_Face3D& faces, int32_t w, int32_t holeEnd) {
    for (int32_t t = w + 1; t < holeEnd; ++t) {
        const TList_Point3D& hole = faces.Face(t);
        const int32_t n = hole.Count();
        if (n <= 2) continue;
        const int32_t high = n - 2;
        const TPoint3D* P = hole.Items();
        for (int32_t g = 0; g <= high; ++g) {
            int32_t f = NextIndexCyclic(g, 0, high), e = NextIndexCyclic(f, 0, high), h = NextIndexCyclic(e, 0, high);
            if (!StrictlyReflex(CornerAngle(P, f, e, g)) || !StrictlyReflex(CornerAngle(P, e, h, f))) continue;
            bool refused = false;
            for (int32_t o = w + 1; o < holeEnd && !refused; ++o) {
                if (o == t) continue;
                const TList_Point3D& other = faces.Face(o);
                for (int32_t q = 0; q < other.Count(); ++q) {
                    const TPoint3D Q = other.Items()[q];
                    if (TurnSign(P[f].X, P[f].Y, P[e].X, P[e].Y, Q.X, Q.Y) == 1) {
                        refused = true;
                        break;
                    }
                }
            }
            if (refused) continue;
            std::vector<TEdgeRef> edges;
            for (int32_t o = w; o < holeEnd; ++o) {
                const int32_t c = faces.Face(o).Count();
                for (int32_t k = 0; k + 1 < c; ++k) {
                    if (o == t && (k == g || k == f || k == e)) continue;
                    edges.push_back({o, k});
                }
            }
            const TRayHit H[4] = {CastRay(faces, P[g], P[f], edges), CastRay(faces, P[f], P[e], edges),
                                  CastRay(faces, P[e], P[f], edges), CastRay(faces, P[h], P[e], edges)};
            bool ok = true;
            for (const TRayHit& r : H)
                if (!r.Found || r.Face != w) ok = false;
            if (!ok) continue;

            const TList_Point3D& outer = faces.Face(w);
            TList_Point3D a;
            AppendPoint(a, H[2].X, 0);
            AppendPoint(a, P[f], hole.Tags()[f]);
            AppendPoint(a, P[e], hole.Tags()[e]);
            AppendPoint(a, H[1].X, 0);
            AppendRun(a, outer, H[1].Edge, H[2].Edge);
            AppendPoint(a, H[2].X, 0);
            a.RemoveDuplicates();

            bool crossing = false;
            if (H[0].Edge != H[3].Edge) {
                double x = 0, y = 0;
                crossing = IntersectSegments2D(P[f], H[0].X, P[e], H[3].X, x, y) == 3;
            }
            TList_Point3D ring;
            AppendPoint(ring, H[3].X, 0);
            AppendRun(ring, hole, f, f);
            AppendPoint(ring, H[0].X, 0);
            const int32_t wHigh = outer.Count() - 2;
            int32_t idx = H[0].Edge;
            for (int32_t guard = 0; guard <= 2 * (wHigh + 1); ++guard) {
                if (idx == H[3].Edge) crossing = false;
                idx = NextIndexCyclic(idx, 0, wHigh);
                AppendPoint(ring, outer.Items()[idx], outer.Tags()[idx]);
                if (idx == H[3].Edge && !crossing) break;
            }
            AppendPoint(ring, H[3].X, 0);
            ring.RemoveDuplicates();

            faces.AddPoints(a, 0);
            faces.Face(w).Assign(ring);
            faces.Delete(t);
            return true;
        }
    }
    return false;
}

// The turn from A to B seen from V is counter-clockwise by an angle whose
// sine lies far above the rounding of CornerAngle's arctangents: the angle
// lies within (0, pi), which is never strictly reflex.
bool ClearlyCounterClockwise(const TPoint3D& V, const TPoint3D& A, const TPoint3D& B) {
    const Extended ux = static_cast<Extended>(A.X) - V.X, uy = static_cast<Extended>(A.Y) - V.Y;
    const Extended vx = static_cast<Extended>(B.X) - V.X, vy = static_cast<Extended>(B.Y) - V.Y;
    const Extended cross = ux * vy - uy * vx;
    return cross > 0 && cross * cross > 1e-18L * ((ux * ux + uy * uy) * (vx * vx + vy * vy));
}

bool IsStrictlyReflexAt(const TPoint3D* P, int32_t high, int32_t g) {
    const int32_t f = NextIndexCyclic(g, 0, high), e = NextIndexCyclic(f, 0, high);
    if (ClearlyCounterClockwise(P[f], P[e], P[g])) return false;
    return StrictlyReflex(CornerAngle(P, f, e, g));
}

// One cut at a reflex corner; `met` tells whether any reflex corner exists.
bool CutOneReflexCorner(TList_Face3D& faces, bool& met) {
    met = false;
    for (int32_t t = 0; t < faces.Count(); ++t) {
        const TList_Point3D& face = faces.Face(t);
        const int32_t n = face.Count();
        if (n <= 2) continue;
        const int32_t high = n - 2;
        const TPoint3D* P = face.Items();
        for (int32_t g = 0; g <= high; ++g) {
            if (!IsStrictlyReflexAt(P, high, g)) continue;
            const int32_t f = NextIndexCyclic(g, 0, high), e = NextIndexCyclic(f, 0, high);
            met = true;
            std::vector<TEdgeRef> edges;
            for (int32_t k = 0; k + 1 < n; ++k)
                if (k != g && k != f) edges.push_back({t, k});
            TRayHit h0 = CastRay(faces, P[g], P[f], edges), h1 = CastRay(faces, P[e], P[f], edges);
            if (!h0.Found || !h1.Found) continue;
            TList_Point3D piece;
            AppendPoint(piece, h1.X, 0);
            AppendPoint(piece, P[f], face.Tags()[f]);
            AppendPoint(piece, P[e], face.Tags()[e]);
            AppendRun(piece, face, e, h1.Edge);
            AppendPoint(piece, h1.X, 0);
            piece.RemoveDuplicates();
            TList_Point3D rest;
            AppendPoint(rest, h0.X, 0);
            AppendRun(rest, face, h0.Edge, f);
            AppendPoint(rest, h0.X, 0);
            rest.RemoveDuplicates();
            faces.AddPoints(piece, 0);
            faces.Face(t).Assign(rest);
            return true;
        }
    }
    return false;
}

}  // namespace

bool HasStrictlyReflexCorner(const TList_Point3D& Face) {
    const int32_t n = Face.Count();
    if (n <= 2) return false;
    for (int32_t g = 0; g <= n - 2; ++g)
        if (IsStrictlyReflexAt(Face.Items(), n - 2, g)) return true;
    return false;
}

void TList_Face3D::SplitConvex() {
    TList_Face3D copy;
    copy.Assign(*this);
    for (int32_t i = 0; i < copy.Count(); ++i) {
        TList_Point3D& f = copy.Face(i);
        f.RemoveDuplicates();
        for (int32_t k = 0; k < f.Count(); ++k) f.Items()[k].Z = 0;
    }

    // Phase 1: open holes towards their outer face. A pass that makes no cut
    // would repeat unchanged, so the phase ends there or at its budget.
    uint32_t start = GetTickCount();
    bool foundHoles = true;
    while (foundHoles && WithinBudget(start)) {
        foundHoles = false;
        bool cut = false;
        int32_t w = 0;
        while (w < copy.Count() && Orientation(copy.Face(w)) != 1) ++w;
        while (w < copy.Count() && !cut) {
            int32_t end = w + 1;
            while (end < copy.Count() && Orientation(copy.Face(end)) != 1) ++end;
            if (end > w + 1) foundHoles = true;
            cut = BridgeOneHole(copy, w, end);
            w = end;
        }
        if (!cut) break;
    }

    // Phase 2: cut at reflex corners.
    start = GetTickCount();
    bool met = true;
    while (met && WithinBudget(start)) {
        if (!CutOneReflexCorner(copy, met)) break;
    }
    // Every piece carries face tag 0, the kept face as well.
    for (int32_t i = 0; i < copy.Count(); ++i) copy.SetTag(i, 0);
    Assign(copy);
}
