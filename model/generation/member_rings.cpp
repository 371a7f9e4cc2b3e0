/*
 * Finds the closed rings formed by the sills or the beams of a storey and leaves them in the
 * global gPolyWork. Members are first stretched to nearby columns, then crossed with one another
 * to build a graph of nodes and edges. Pruning strips loose ends, the walk traces rings through
 * what is left, and rings lying inside others are dropped. Each step relies on the one before: the
 * walk, for instance, reads node numbers that pruning has renumbered. Rings are closed, with the
 * first point repeated at the end.
 */
#include "model/generation/member_rings.h"

#include <cmath>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/shapes/polygon_measures.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"

namespace {

constexpr Extended kEps = 1e-4L;
constexpr Double kLineSlack = 100;    // 1 mm

// A member reduced to its axis and width; half of W counts on each side of the axis.
struct TItem {
    Double W;
    TPoint2D P1, P2;
};

struct TNode {
    TPoint2D P;
    int Degree;
};

// N1 and N2 are indices into the node list. Walk swaps them where needed so that an edge on the
// walk leads from N1 to N2.
struct TEdge {
    Byte State;  // 0 free, 1 on the walk, 2 retired
    int32_t N1, N2;
};

Double Dir10(const TPoint2D& a, const TPoint2D& b) { return RadToDeg10(Pt_Angle(a.X, a.Y, b.X, b.Y)); }

// Brings an angle in tenths of a degree into 0 up to, but not including, 3600: -900 becomes 2700
// and 3600 becomes 0. Walk compares such angles, so they must share one range.
Double Norm3600(Double a) {
    a = static_cast<Double>(ReduceTurns(a, 3600));
    while (a < 0) a += 3600;
    while (a >= 3600) a -= 3600;
    return a;
}

// Up to storey 1 the column's lower floor counts and its upper one does not; above that it is the
// reverse. A column from 1 to 2 is on storeys 1 and 2, one from 2 to 3 on storey 3 only.
bool IsColumnOnStorey(const TColmRec& c, Byte storey) {
    if (storey <= 1) return c.FloorLo <= storey && storey < c.FloorHi;
    return c.FloorLo < storey && storey <= c.FloorHi;
}

void StretchToColumns(BuildingModel& Building, std::vector<TItem>& items, Byte storey) {
    for (TItem& it : items) {
        for (int32_t i = 1; i <= Building.Columns.Count(); ++i) {
            TColmRec c = Building.Columns[i];
            if (!IsColumnOnStorey(c, storey)) continue;
            // Half the rounded diagonal stands for the column in every direction, so its rotation
            // does not matter: 10500 by 10500 gives 14849 / 2 = 7424.5.
            Double r = static_cast<Double>(RoundHalfUp(std::hypot(static_cast<Double>(c.Width), static_cast<Double>(c.Depth)))) / 2;
            TPoint2D foot{};
            Double d = Pt_LineFootDist(it.P1, it.P2, c.Pos, foot);
            Double s = DistancePointSegment(foot, it.P1, it.P2);
            // The column must touch the member's strip, and the foot of its centre must lie beyond
            // the member's end by no more than r. A foot within the member needs no stretching.
            if (!(LessEqEps(d, it.W / 2 + r, kEps) && GreaterEps(s, 0, kEps) && LessEqEps(s, r, kEps))) continue;
            Double d1 = Pt_Dist(foot.X, foot.Y, it.P1.X, it.P1.Y), d2 = Pt_Dist(foot.X, foot.Y, it.P2.X, it.P2.Y);
            // The nearer end moves onto the foot, so the member keeps its direction. Later columns
            // are tested against the stretched member.
            if (LessEps(d1, d2, kEps)) it.P1 = foot;
            else it.P2 = foot;
        }
    }
}

// Crossing point of A with B, if they meet (see the slack rules).
bool MeetPoint(const TItem& a, const TItem& b, TPoint2D& x) {
    Double ax = a.P2.X - a.P1.X, ay = a.P2.Y - a.P1.Y, bx = b.P2.X - b.P1.X, by = b.P2.Y - b.P1.Y;
    Double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    if (la == 0 || lb == 0) return false;
    Double den = ax * by - ay * bx;
    // Dividing den by both lengths gives the sine of the angle between the members, so this
    // parallel test does not depend on how long they are.
    if (std::fabs(den) > 1e-9 * la * lb) {
        Double t = ((b.P1.X - a.P1.X) * by - (b.P1.Y - a.P1.Y) * bx) / den;
        x = {a.P1.X + t * ax, a.P1.Y + t * ay};
        // The crossing may lie outside a member by half the other's width plus 2 mm. With a width
        // of 10500 for B, A may stop 5450 short of it and still meet.
        return LessEqEps(DistancePointSegment(x, a.P1, a.P2), b.W / 2 + 200, kEps) &&
               LessEqEps(DistancePointSegment(x, b.P1, b.P2), a.W / 2 + 200, kEps);
    }
    // Parallel: collinear within 1 mm and meeting end to end within 2 mm.
    auto off = [&](const TPoint2D& p) { return std::fabs(Pt_SignedLineDist(a.P1.X, a.P1.Y, a.P2.X, a.P2.Y, p.X, p.Y)); };
    if (off(b.P1) > kLineSlack || off(b.P2) > kLineSlack) return false;
    auto along = [&](const TPoint2D& p) { return ((p.X - a.P1.X) * ax + (p.Y - a.P1.Y) * ay) / la; };
    Double b1 = along(b.P1), b2 = along(b.P2);
    Double lo = std::min(b1, b2), hi = std::max(b1, b2);
    // B must begin where A ends or end where A begins; collinear members that overlap further do
    // not meet. With A from 0 to 10000 and B from 10100 to 20000, lo - la is 100 and the meeting
    // point is 10050.
    if (!(std::fabs(lo - la) <= 200 || std::fabs(hi) <= 200)) return false;
    auto nearer = [](const TPoint2D& p, const TPoint2D& q1, const TPoint2D& q2) {
        return Pt_Dist(p.X, p.Y, q1.X, q1.Y) <= Pt_Dist(p.X, p.Y, q2.X, q2.Y) ? q1 : q2;
    };
    x = Pt_Mid(nearer(b.P1, a.P1, a.P2), nearer(a.P1, b.P1, b.P2));
    return true;
}

// Returns the index of a node near p and adds one only when there is none. The same crossing is
// computed once from each member, and this joins the two results so that their edges connect.
int32_t NodeAt(std::vector<TNode>& nodes, const TPoint2D& p) {
    for (int32_t i = static_cast<int32_t>(nodes.size()) - 1; i >= 0; --i)
        if (Pt_Near(nodes[static_cast<size_t>(i)].P, p)) return i;
    nodes.push_back({p, 0});
    return static_cast<int32_t>(nodes.size()) - 1;
}

void BuildGraph(const std::vector<TItem>& items, std::vector<TNode>& nodes, std::vector<TEdge>& edges) {
    for (size_t ia = 0; ia < items.size(); ++ia) {
        const TItem& a = items[ia];
        std::vector<TPoint2D> pts;
        for (size_t ib = 0; ib < items.size(); ++ib) {
            TPoint2D x{};
            if (ib != ia && MeetPoint(a, items[ib], x)) pts.push_back(x);
        }
        // An edge needs two crossings, so a member meeting fewer than two others adds nothing.
        if (pts.size() < 2) continue;
        Double ux = a.P2.X - a.P1.X, uy = a.P2.Y - a.P1.Y;
        size_t first = 0;
        // Projection on the member's direction finds its first crossing. The others all lie on the
        // same side of it, so sorting by distance puts them in order along the member.
        for (size_t i = 1; i < pts.size(); ++i)
            if (pts[i].X * ux + pts[i].Y * uy < pts[first].X * ux + pts[first].Y * uy) first = i;
        TPoint2D f = pts[first];
        pts.erase(pts.begin() + static_cast<long>(first));
        auto dist = [&](const TPoint2D& p) { return Pt_Dist(f.X, f.Y, p.X, p.Y); };
        std::stable_sort(pts.begin(), pts.end(), [&](const TPoint2D& p, const TPoint2D& q) { return dist(p) < dist(q); });
        std::vector<TPoint2D> line{f};
        Double last = 0;
        for (const TPoint2D& p : pts) {
            // last starts at 0, so points coinciding with the first crossing are dropped along
            // with repeats: distances 0, 4550, 4550 and 9100 leave three points and two edges.
            if (EqualEps(dist(p), last, kEps)) continue;
            line.push_back(p);
            last = dist(p);
        }
        std::vector<int32_t> ids;
        for (const TPoint2D& p : line) ids.push_back(NodeAt(nodes, p));
        for (size_t i = 0; i + 1 < ids.size(); ++i) {
            edges.push_back({0, ids[i], ids[i + 1]});
            // A node's degree counts the edges that use it.
            ++nodes[static_cast<size_t>(ids[i])].Degree;
            ++nodes[static_cast<size_t>(ids[i + 1])].Degree;
        }
    }
}

// Removes edges with a loose end until none is left. Taking one away lowers the degree at its
// other end, so a chain of three edges hanging from a ring disappears edge by edge.
void Prune(std::vector<TNode>& nodes, std::vector<TEdge>& edges) {
    bool removed = true;
    while (removed) {
        removed = false;
        size_t i = 0;
        while (i < edges.size()) {
            TEdge e = edges[i];
            if (nodes[static_cast<size_t>(e.N1)].Degree == 1 || nodes[static_cast<size_t>(e.N2)].Degree == 1) {
                --nodes[static_cast<size_t>(e.N1)].Degree;
                --nodes[static_cast<size_t>(e.N2)].Degree;
                // The last edge fills the hole and i stays where it is, so the moved edge is
                // examined next.
                edges[i] = edges.back();
                edges.pop_back();
                removed = true;
            } else {
                ++i;
            }
        }
    }
    std::vector<int32_t> renum(nodes.size(), -1);
    std::vector<TNode> kept;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].Degree >= 2) {
            renum[i] = static_cast<int32_t>(kept.size());
            kept.push_back(nodes[i]);
        }
    // Surviving edges have a degree of at least 2 at both ends, so the -1 entries are never looked
    // up.
    for (TEdge& e : edges) {
        e.N1 = renum[static_cast<size_t>(e.N1)];
        e.N2 = renum[static_cast<size_t>(e.N2)];
    }
    nodes.swap(kept);
}

using TRing = std::vector<TPoint2D>;

// Traces one ring per round. At a node it takes the free edge reached by the smallest turn from
// the way back. Edges used in a round are retired whether or not a ring closes, so each round uses
// up at least one edge, the loop ends, and no edge serves two rings.
void Walk(const std::vector<TNode>& nodes, std::vector<TEdge>& edges, bool straightOut, std::vector<TRing>& rings) {
    auto pos = [&](int32_t n) { return nodes[static_cast<size_t>(n)].P; };
    auto retire = [&] {
        for (TEdge& e : edges)
            if (e.State == 1) e.State = 2;
    };
    for (;;) {
        // Start at the lowest of the leftmost nodes of the free edges.
        bool any = false;
        TPoint2D s{};
        for (const TEdge& e : edges) {
            if (e.State != 0) continue;
            for (int32_t n : {e.N1, e.N2}) {
                TPoint2D p = pos(n);
                if (!any || LessEps(p.X, s.X, kEps) || (EqualEps(p.X, s.X, kEps) && LessEps(p.Y, s.Y, kEps))) s = p;
                any = true;
            }
        }
        if (!any) return;
        // Serves only as a direction: the first edge is the one at the smallest angle from
        // straight down.
        const TPoint2D down{s.X, s.Y - 10000};
        int32_t cur = -1;
        // Above any value Norm3600 returns, so the first candidate is accepted.
        Double best = 3600;
        for (size_t i = 0; i < edges.size(); ++i) {
            TEdge& e = edges[i];
            if (e.State != 0) continue;
            if (!Pt_Near(pos(e.N1), s) && !Pt_Near(pos(e.N2), s)) continue;
            if (!Pt_Near(pos(e.N1), s)) std::swap(e.N1, e.N2);
            Double t = Norm3600(Dir10(s, pos(e.N2)) - Dir10(s, down));
            if (t < best) best = t, cur = static_cast<int32_t>(i);
        }
        if (cur < 0) return;
        TRing ring{s};
        for (;;) {
            TEdge& c = edges[static_cast<size_t>(cur)];
            c.State = 1;
            TPoint2D n = pos(c.N2);
            // Back at the start. The size check guarantees that ring[1] exists for the direction
            // test below.
            if (Pt_Near(n, ring.front()) && ring.size() > 1) {
                TPoint2D last = ring.back();
                Double diff = static_cast<Double>(ReduceTurns(Dir10(last, ring[0]) - Dir10(last, ring[1]), 3600));
                while (diff <= -1800) diff += 3600;
                while (diff > 1800) diff -= 3600;
                // When the start lies on the straight line from the last corner to the second
                // point, the last corner takes its place; otherwise the start is appended. Either
                // way the first and last points are equal.
                if (straightOut && std::nearbyint(diff) == 0) ring[0] = last;
                else ring.push_back(n);
                // The repeated closing point is left out of the test, and only the points between
                // the two equal ends are reversed, so the ring stays closed.
                if (Poly_Orientation(ring.data(), static_cast<int32_t>(ring.size()) - 1) == -1)
                    std::reverse(ring.begin() + 1, ring.end() - 1);
                rings.push_back(ring);
                retire();
                break;
            }
            int32_t win = -1;
            Double bestTurn = 3600;
            const TPoint2D back = pos(c.N1);
            for (size_t i = 0; i < edges.size(); ++i) {
                TEdge& e = edges[i];
                if (e.State != 0) continue;
                TPoint2D other;
                if (Pt_Near(pos(e.N1), n)) other = pos(e.N2);
                else if (Pt_Near(pos(e.N2), n)) other = pos(e.N1);
                else continue;
                Double t = Norm3600(Dir10(n, other) - Dir10(n, back));
                if (t < bestTurn) bestTurn = t, win = static_cast<int32_t>(i);
            }
            if (win < 0) {
                retire();  // dead end: the ring in progress is dropped
                break;
            }
            TEdge& w = edges[static_cast<size_t>(win)];
            if (!Pt_Near(pos(w.N1), n)) std::swap(w.N1, w.N2);
            Double d = std::fabs(Dir10(pos(w.N1), pos(w.N2)) - Dir10(pos(c.N1), pos(c.N2)));
            // With straightOut, a node where the direction changes by less than a tenth of a
            // degree is no corner and is left out.
            if (!(straightOut && d < 1)) ring.push_back(pos(w.N1));
            cur = win;
        }
    }
}

// Judges each pair of rings by the midpoint of a ring's first side and tests both ways round, so
// the order of the list does not decide which one goes. Flags are set first and the list rebuilt
// afterwards, which keeps the indices valid during the comparison.
void DropNested(std::vector<TRing>& rings) {
    std::vector<bool> gone(rings.size(), false);
    auto firstMid = [](const TRing& r) { return Pt_Mid(r[0], r[1]); };
    auto inside = [](const TPoint2D& p, const TRing& r) {
        // The count leaves out the repeated closing point.
        return Poly_PointInside(p, r.data(), static_cast<int32_t>(r.size()) - 1) == 3;
    };
    for (size_t i = 0; i < rings.size(); ++i) {
        for (size_t j = i + 1; j < rings.size() && !gone[i]; ++j) {
            if (gone[j]) continue;
            if (inside(firstMid(rings[i]), rings[j])) gone[i] = true;
            else if (inside(firstMid(rings[j]), rings[i])) gone[j] = true;
        }
    }
    std::vector<TRing> kept;
    for (size_t i = 0; i < rings.size(); ++i)
        if (!gone[i]) kept.push_back(std::move(rings[i]));
    rings.swap(kept);
}

}  // namespace

ShortInt BuildMemberRings(BuildingModel& Building, Byte Storey, Byte Mode, Integer StraightOut) {
    // Runs before every return and before gPolyWork is given a new array.
    Poly_FreeWork();
    if (Mode != 2) return 0;  // columns alone are nodes without edges
    std::vector<TItem> items;
    // Below storey 2 all sills are taken without looking at their floor; from 2 up, only beams
    // whose floor equals Storey.
    if (Storey < 2) {
        for (int32_t i = 1; i <= Building.Sills.Count(); ++i) {
            TSillRec r = Building.Sills[i];
            items.push_back({r.Width, r.Line.P1, r.Line.P2});
        }
    } else {
        for (int32_t i = 1; i <= Building.Beams.Count(); ++i) {
            TBeamRec r = Building.Beams[i];
            if (r.Floor == Storey) items.push_back({r.Width, r.Line.P1, r.Line.P2});
        }
    }
    // Has to precede BuildGraph, because members that stop at a column's face may meet only once
    // they reach its centre.
    StretchToColumns(Building, items, Storey);
    std::vector<TNode> nodes;
    std::vector<TEdge> edges;
    BuildGraph(items, nodes, edges);
    Prune(nodes, edges);
    std::vector<TRing> rings;
    Walk(nodes, edges, StraightOut != 0, rings);
    DropNested(rings);
    if (rings.empty()) return 0;
    // These arrays outlive the call: each ring owns its Pts array, and the ring array belongs to
    // the global.
    gPolyWork = new TPolyWorkRing[rings.size()];
    gPolyWorkCount = static_cast<int32_t>(rings.size());
    for (size_t i = 0; i < rings.size(); ++i) {
        // N includes the repeated closing point, so a rectangle has 5.
        gPolyWork[i].N = static_cast<int32_t>(rings[i].size());
        gPolyWork[i].Pts = new TPoint2D[rings[i].size()];
        std::copy(rings[i].begin(), rings[i].end(), gPolyWork[i].Pts);
    }
    return static_cast<ShortInt>(rings.size());
}
