// Booleans of two plan rings through Clipper. Clipper works on integers, so
// the rings are scaled by a power of two (exact for the integer coordinates
// the plan uses) onto a grid of at most 2^30, which keeps Clipper on its
// 64-bit path. Its result points are then mapped back: an input point to
// itself, any other point to the crossing of an edge of A with an edge of B
// computed in doubles, so areas and shared points match the inputs exactly.
#include "geometry/plan_ring_clip.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include <unordered_map>

#include "geometry/box_grid.h"
#include "geometry/geometry_routines.h"
#include "geometry/point_lists.h"
#include "geometry/tolerance.h"

namespace {

using ClipperLib::cInt;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

// Where a result segment starts along the outlines: face 0 is A, 1 is B (in
// the direction the face combine walks it), 2 a segment found on neither.
struct TKey {
    int Face;
    int32_t Edge;
    double T;
    bool operator<(const TKey& o) const { return std::tie(Face, Edge, T) < std::tie(o.Face, o.Edge, o.T); }
};

uint64_t PackPoint(const IntPoint& p) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(p.X)) << 32) | static_cast<uint32_t>(p.Y);
}

uint64_t PointBits(const TPoint2D& p) {
    const double px = p.X + 0.0, py = p.Y + 0.0;  // -0 and 0 hash alike
    uint64_t x = 0, y = 0;
    std::memcpy(&x, &px, sizeof x);
    std::memcpy(&y, &py, sizeof y);
    return x * 0x9E3779B97F4A7C15ull ^ y;
}

int RingSign(const TPoint2D* P, int32_t N) {
    std::vector<TPoint3D> r(static_cast<size_t>(N) + 1);
    for (int32_t i = 0; i <= N; ++i) r[static_cast<size_t>(i)] = {P[i].X, P[i].Y, 0};
    return PolygonTurnSign(r.data(), N);
}

// The edges of both rings by their boxes widened by the margin, so that a
// result point finds the two edges it is the crossing of. The widening has
// room for rounding: every edge within the margin of a point is asked.
class TEdgeGrid {
public:
    TEdgeGrid(const TPoint2D* A, int32_t NA, const TPoint2D* B, int32_t NB, double Margin)
        : fA(A), fB(B), fNA(NA), fMargin(Margin) {
        const double wide = Margin * (1 + 1e-6);
        fGrid.Reserve(NA + NB);
        for (int32_t e = 0; e < NA + NB; ++e) {
            const TPoint2D p = Start(e), q = End(e);
            const double slack = 1e-12 * (std::fabs(p.X) + std::fabs(p.Y) + std::fabs(q.X) + std::fabs(q.Y));
            fGrid.Add({std::min(p.X, q.X) - wide - slack, std::min(p.Y, q.Y) - wide - slack},
                      {std::max(p.X, q.X) + wide + slack, std::max(p.Y, q.Y) + wide + slack});
        }
        fGrid.Build();
    }

    // The crossing of an edge of A with an edge of B nearest to P, within
    // the margin; false when there is none.
    bool Crossing(const TPoint2D& P, TPoint2D& X) const {
        fGrid.Query(P, P, fNear);
        double best = fMargin * fMargin;
        bool found = false;
        for (int32_t ea : fNear) {
            if (ea >= fNA || DistancePointSegment(P, Start(ea), End(ea)) > fMargin) continue;
            for (int32_t eb : fNear) {
                if (eb < fNA || DistancePointSegment(P, Start(eb), End(eb)) > fMargin) continue;
                const TPoint2D a = Start(ea), b = End(ea), c = Start(eb), d = End(eb);
                double x = 0, y = 0;
                if (IntersectSegments2D({a.X, a.Y, 0}, {b.X, b.Y, 0}, {c.X, c.Y, 0}, {d.X, d.Y, 0}, x, y) != 3) continue;
                const double dist = (x - P.X) * (x - P.X) + (y - P.Y) * (y - P.Y);
                if (dist > best) continue;
                best = dist, found = true;
                X = {x, y};
            }
        }
        return found;
    }

    // The edge of ring Face (0 A, 1 B) that the segment V-W runs along
    // within Tol, in its direction (Reversed: against it), and where along
    // that edge V lies.
    bool Along(const TPoint2D& V, const TPoint2D& W, int Face, bool Reversed, double Tol, int32_t& Edge,
               double& T) const {
        const TPoint2D m{(V.X + W.X) / 2, (V.Y + W.Y) / 2};
        double best = Tol;
        bool found = false;
        fGrid.Query(m, m, fNear);
        for (int32_t e : fNear) {
            if ((e < fNA) != (Face == 0)) continue;
            const TPoint2D a = Start(e), b = End(e);
            const double run = (W.X - V.X) * (b.X - a.X) + (W.Y - V.Y) * (b.Y - a.Y);
            if ((Reversed ? -run : run) <= 0) continue;
            const double d = std::max(DistancePointSegment(m, a, b), DistancePointSegment(V, a, b));
            if (d > best) continue;
            best = d, found = true;
            Edge = e < fNA ? e : e - fNA;
            const double dx = b.X - a.X, dy = b.Y - a.Y, l2 = dx * dx + dy * dy;
            T = l2 > 0 ? ((V.X - a.X) * dx + (V.Y - a.Y) * dy) / l2 : 0;
        }
        return found;
    }

private:
    TPoint2D Start(int32_t e) const { return e < fNA ? fA[e] : fB[e - fNA]; }
    TPoint2D End(int32_t e) const { return e < fNA ? fA[e + 1] : fB[e - fNA + 1]; }

    const TPoint2D* fA;
    const TPoint2D* fB;
    int32_t fNA;
    double fMargin;
    TBoxGrid fGrid;
    mutable std::vector<int32_t> fNear;
};

// The open ring cut into loops at every point it passes twice.
void SplitAtRepeats(const std::vector<TPoint2D>& Ring, std::vector<std::vector<TPoint2D>>& Loops) {
    std::vector<TPoint2D> cur;
    std::unordered_map<uint64_t, size_t> at;
    for (const TPoint2D& p : Ring) {
        auto hit = at.find(PointBits(p));
        if (hit != at.end() && cur[hit->second].X == p.X && cur[hit->second].Y == p.Y) {
            const size_t i = hit->second;
            Loops.emplace_back(cur.begin() + static_cast<std::ptrdiff_t>(i), cur.end());
            for (size_t k = i + 1; k < cur.size(); ++k) at.erase(PointBits(cur[k]));
            cur.resize(i + 1);
            continue;
        }
        at[PointBits(p)] = cur.size();
        cur.push_back(p);
    }
    Loops.push_back(std::move(cur));
}

double TwiceArea(const std::vector<TPoint2D>& Ring) {
    double s = 0;
    for (size_t i = 0; i < Ring.size(); ++i) {
        const TPoint2D& a = Ring[i];
        const TPoint2D& b = Ring[(i + 1) % Ring.size()];
        s += a.X * b.Y - b.X * a.Y;
    }
    return s;
}

// Closed rings in result order: a later ring that shares a point with an
// earlier one is spliced into it at the earliest such point of the earlier.
void MergeTouchingRings(std::vector<std::pair<TKey, std::vector<TPoint2D>>>& Rings, TList_Point3D& Work) {
    auto same = [](const TPoint2D& a, const TPoint2D& b) { return a.X == b.X && a.Y == b.Y; };
    for (size_t i = 0; i < Rings.size(); ++i) {
        bool merged = true;
        while (merged) {
            merged = false;
            std::vector<TPoint2D>& r = Rings[i].second;
            for (size_t j = i + 1; j < Rings.size() && !merged; ++j) {
                const std::vector<TPoint2D>& o = Rings[j].second;
                const size_t m = o.size() - 1;
                std::unordered_map<uint64_t, size_t> at;
                for (size_t q = 0; q < m; ++q) at.try_emplace(PointBits(o[q]), q);
                for (size_t p = 0; p + 1 < r.size() && !merged; ++p) {
                    auto hit = at.find(PointBits(r[p]));
                    if (hit == at.end() || !same(o[hit->second], r[p])) continue;
                    const size_t q = hit->second;
                    std::vector<TPoint2D> out(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(p) + 1);
                    for (size_t k = 1; k <= m; ++k) out.push_back(o[(q + k) % m]);
                    out.insert(out.end(), r.begin() + static_cast<std::ptrdiff_t>(p) + 1, r.end());
                    Work.Clear();
                    for (const TPoint2D& pt : out) Work.AddPoint(pt.X, pt.Y, 0, 0);
                    Work.RemoveCollinear();
                    r.assign(static_cast<size_t>(Work.Count()), TPoint2D{});
                    for (int32_t k = 0; k < Work.Count(); ++k) r[static_cast<size_t>(k)] = {Work.Items()[k].X, Work.Items()[k].Y};
                    Rings.erase(Rings.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
            }
        }
    }
}

}  // namespace

bool ClipPlanRings(const TPoint2D* A, int32_t NA, const TPoint2D* B, int32_t NB, uint8_t Op,
                   std::vector<std::vector<TPoint2D>>& Rings) {
    Rings.clear();
    if ((Op != 1 && Op != 2 && Op != 3) || NA < 3 || NB < 3) return false;
    double maxAbs = 0;
    for (const auto& [P, N] : {std::pair{A, NA}, std::pair{B, NB}})
        for (int32_t i = 0; i <= N; ++i) {
            if (!std::isfinite(P[i].X) || !std::isfinite(P[i].Y)) return false;
            maxAbs = std::max({maxAbs, std::fabs(P[i].X), std::fabs(P[i].Y)});
        }
    if (maxAbs == 0 || maxAbs > 1073741824.0) return false;
    // Both counter-clockwise: the general path's results for other turns
    // follow its own winding counts, which Clipper does not reproduce.
    if (RingSign(A, NA) != 1 || RingSign(B, NB) != 1) return false;

    int e = 0;
    std::frexp(maxAbs, &e);
    const double scale = std::ldexp(1.0, 30 - e), unit = 1 / scale;
    auto toGrid = [&](const TPoint2D& p) {
        return IntPoint(static_cast<cInt>(std::llround(p.X * scale)), static_cast<cInt>(std::llround(p.Y * scale)));
    };

    std::unordered_map<uint64_t, TPoint2D> inputs;
    inputs.reserve(static_cast<size_t>(NA + NB) * 2);
    Path pa, pb;
    pa.reserve(static_cast<size_t>(NA));
    pb.reserve(static_cast<size_t>(NB));
    for (int32_t i = 0; i < NA; ++i) {
        pa.push_back(toGrid(A[i]));
        inputs.try_emplace(PackPoint(pa.back()), A[i]);
    }
    for (int32_t i = 0; i < NB; ++i) {
        pb.push_back(toGrid(B[i]));
        inputs.try_emplace(PackPoint(pb.back()), B[i]);
    }

    Paths solution;
    try {
        ClipperLib::Clipper c;
        if (!c.AddPath(pa, ClipperLib::ptSubject, true) || !c.AddPath(pb, ClipperLib::ptClip, true)) return false;
        const ClipperLib::ClipType type = Op == 1   ? ClipperLib::ctIntersection
                                          : Op == 2 ? ClipperLib::ctDifference
                                                    : ClipperLib::ctUnion;
        if (!c.Execute(type, solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero)) return false;
    } catch (const ClipperLib::clipperException&) {
        return false;
    }

    const TEdgeGrid grid(A, NA, B, NB, 8 * unit);
    // The face combine keeps the first piece of A's outline (then of B's,
    // walked reversed for the difference) that a ring uses as its start.
    auto keyOf = [&](const TPoint2D& v, const TPoint2D& w) {
        TKey k{2, 0, 0};
        if (grid.Along(v, w, 0, false, unit, k.Edge, k.T)) {
            k.Face = 0;
        } else if (grid.Along(v, w, 1, Op == 2, unit, k.Edge, k.T)) {
            k.Face = 1;
            if (Op == 2) k.Edge = NB - 1 - k.Edge, k.T = 1 - k.T;
        }
        return k;
    };
    std::vector<std::pair<TKey, std::vector<TPoint2D>>> found;
    std::vector<TPoint2D> ring;
    TList_Point3D work;
    auto emit = [&](const std::vector<TPoint2D>& loop) {
        const size_t n = loop.size();
        size_t first = 0;
        TKey firstKey = keyOf(loop[0], loop[1 % n]);
        for (size_t k = 1; k < n; ++k) {
            const TKey key = keyOf(loop[k], loop[(k + 1) % n]);
            if (key < firstKey) first = k, firstKey = key;
        }
        work.Clear();
        for (size_t k = 0; k <= n; ++k) {
            const TPoint2D& p = loop[(first + k) % n];
            work.AddPoint(p.X, p.Y, 0, 0);
        }
        work.RemoveCollinear();
        if (work.Count() <= 3) return;
        std::vector<TPoint2D> out(static_cast<size_t>(work.Count()));
        for (int32_t k = 0; k < work.Count(); ++k) out[static_cast<size_t>(k)] = {work.Items()[k].X, work.Items()[k].Y};
        found.push_back({firstKey, std::move(out)});
    };
    std::vector<std::vector<TPoint2D>> loops;
    for (const Path& path : solution) {
        if (ClipperLib::Area(path) <= 0) continue;  // a hole: left out, as holes are
        ring.clear();
        for (const IntPoint& q : path) {
            auto it = inputs.find(PackPoint(q));
            if (it != inputs.end()) {
                ring.push_back(it->second);
                continue;
            }
            const TPoint2D p{static_cast<double>(q.X) * unit, static_cast<double>(q.Y) * unit};
            TPoint2D x = p;
            grid.Crossing(p, x);
            ring.push_back(x);
        }
        if (Op != 1) {
            emit(ring);
            continue;
        }
        // The common part turns left where it meets itself, so a ring that
        // passes a point twice is two rings; a clockwise loop is a hole.
        loops.clear();
        SplitAtRepeats(ring, loops);
        for (const std::vector<TPoint2D>& loop : loops)
            if (loop.size() >= 3 && TwiceArea(loop) > 0) emit(loop);
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Union and difference chain through a point where two result rings
    // touch (the sharpest right turn there leads into the other ring), so
    // such rings are one ring passing that point twice.
    if (Op != 1) MergeTouchingRings(found, work);
    for (auto& f : found) Rings.push_back(std::move(f.second));
    return true;
}
