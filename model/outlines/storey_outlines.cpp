#include "model/outlines/storey_outlines.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/shapes/plan_segment_tests.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/box_grid.h"
#include "geometry/geometry_routines.h"
#include "geometry/near_reaches.h"
#include "model/access/element_address.h"
#include "model/access/member_type_codes.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/post_faces.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"

namespace {

constexpr Extended kEps = 1e-4;
constexpr double kMm = 100.0;

// A point the outline may pass through, with the square around it whose
// containing a shrunk corner makes the point a corner of the outline.
// Aligned for its doubles: the points themselves are packed.
struct alignas(8) TNode {
    TPoint2D P;
    std::array<TPoint2D, 5> Square;
    // The member the node stands for (a column, or the first beam of a
    // crossing); -1 for none.
    int32_t Member = -1;
    // A crossing of beam lines where a column stands that a beam ends on.
    bool AtColumn = false;

    // The farthest corner of its square from its place.
    Double Reach() const {
        Double reach = 0;
        for (const TPoint2D& q : Square) reach = std::max<Double>(reach, Pt_Dist(q.X, q.Y, P.X, P.Y));
        return reach;
    }
};

// A point within a member's width beyond a node's square is the node's:
// the one reach the walk's corners, the ring's checks and the open ends ask.
bool WithinNodeReach(const TNode& n, const TPoint2D& P, Double minWidth) {
    return LessEqEps(Pt_Dist(P.X, P.Y, n.P.X, n.P.Y), PastSquareReach(n.Reach(), minWidth), kEps);
}

bool SamePlace(const TPoint2D& a, const TPoint2D& b) {
    return EqualEps(a.X, b.X, kEps) && EqualEps(a.Y, b.Y, kEps);
}

// A closed five-point ring as a counter-clockwise face.
void AddRingFace(TList_Face3D& faces, const TPoint2D* ring, int32_t tag) {
    TList_Point3D f;
    f.AddPoints2D(ring, 5, 0);
    if (PolygonTurnSign(f.Items(), f.Count() - 1) == -1) f.Reverse();
    faces.AddPoints(f, tag);
}

void AddNodeOnce(std::vector<TNode>& nodes, const TPoint2D& p, Double side) {
    for (const TNode& n : nodes)
        if (SamePlace(n.P, p)) return;
    TNode n;
    n.P = p;
    PointMemberOutline(p, n.Square, side, side, 0);
    nodes.push_back(n);
}

// Points told apart by SamePlace, found by place through cells of one
// unit, wider than twice the sameness tolerance, so a point reads only the
// points in the nine cells around it. Points that are not finite or lie
// far beyond any plan are matched against every point.
class TPlaceSet {
public:
    bool Has(const TPoint2D& p) const {
        return FindAt(p, [](size_t) { return true; });
    }
    // Visit(k) for each point k (in the order added) in the same place as p;
    // a point may be visited twice.
    template <class F>
    void ForEachAt(const TPoint2D& p, F&& Visit) const {
        FindAt(p, [&](size_t k) {
            Visit(k);
            return false;
        });
    }
    void Add(const TPoint2D& p) {
        if (Regular(p))
            fCells[Key(static_cast<int64_t>(std::floor(p.X)), static_cast<int64_t>(std::floor(p.Y)))].push_back(
                fPoints.size());
        else
            fOdd.push_back(fPoints.size());
        fPoints.push_back(p);
    }

private:
    // Stop(k) for the points in p's place until it answers true; whether it did.
    template <class F>
    bool FindAt(const TPoint2D& p, F&& Stop) const {
        if (!Regular(p)) {
            for (size_t k = 0; k < fPoints.size(); ++k)
                if (SamePlace(fPoints[k], p) && Stop(k)) return true;
            return false;
        }
        const int64_t cx = static_cast<int64_t>(std::floor(p.X)), cy = static_cast<int64_t>(std::floor(p.Y));
        for (int64_t y = cy - 1; y <= cy + 1; ++y)
            for (int64_t x = cx - 1; x <= cx + 1; ++x) {
                const auto it = fCells.find(Key(x, y));
                if (it == fCells.end()) continue;
                for (const size_t k : it->second)
                    if (SamePlace(fPoints[k], p) && Stop(k)) return true;
            }
        for (const size_t k : fOdd)
            if (SamePlace(fPoints[k], p) && Stop(k)) return true;
        return false;
    }
    static bool Regular(const TPoint2D& p) {
        return std::isfinite(p.X) && std::isfinite(p.Y) && std::fabs(p.X) < 1e15 && std::fabs(p.Y) < 1e15;
    }
    // Cells that share a key only add candidates.
    static uint64_t Key(int64_t x, int64_t y) {
        return static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ULL ^ static_cast<uint64_t>(y);
    }

    std::vector<TPoint2D> fPoints;
    std::unordered_map<uint64_t, std::vector<size_t>> fCells;
    std::vector<size_t> fOdd;
};

// AddNodeOnce for many points, the nodes found by place.
class TNodeSet {
public:
    explicit TNodeSet(std::vector<TNode>& Nodes) : fNodes(Nodes) {
        for (const TNode& n : fNodes) fPlaces.Add(n.P);
    }
    void AddOnce(const TPoint2D& p, Double side, int32_t Member) {
        if (fPlaces.Has(p)) return;
        fPlaces.Add(p);
        TNode n;
        n.P = p;
        PointMemberOutline(p, n.Square, side, side, 0);
        n.Member = Member;
        fNodes.push_back(n);
    }

private:
    std::vector<TNode>& fNodes;
    TPlaceSet fPlaces;
};

// Drops the corners of a closed ring that stand less than Tol off the line
// of their neighbours, or tip a spike or crack narrower than Tol: a wall a
// millimetre off square crosses a post's edge at a hair's angle and leaves
// a spike whose sides, offset, meet far away.
void DropSlivers(TList_Point3D& f, double Tol) {
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (int32_t i = 0; i < f.Count() - 1 && f.Count() > 4;) {
            const int32_t n = f.Count() - 1;
            const TPoint3D a = f.Item((i + n - 1) % n), v = f.Item(i), b = f.Item((i + 1) % n);
            const double ux = b.X - a.X, uy = b.Y - a.Y, len = std::hypot(ux, uy);
            const double cross = std::fabs(ux * (v.Y - a.Y) - uy * (v.X - a.X));
            const double h = len > 0 ? cross / len : std::hypot(v.X - a.X, v.Y - a.Y);
            // A crack as thin: a wall end a hair off a post's face leaves a
            // gap between them whose sides run back nearly onto each other.
            const double side = std::max(std::hypot(v.X - a.X, v.Y - a.Y), std::hypot(v.X - b.X, v.Y - b.Y));
            const double spike = side > 0 ? cross / side : 0;
            if (!(h < Tol) && !(spike < Tol)) {
                ++i;
                continue;
            }
            f.Delete(i);
            if (i == 0) {
                const TPoint3D first = f.Item(0);
                f.Items()[f.Count() - 1] = first;
            }
            dropped = true;
        }
    }
}

void DeleteHoles(TList_Face3D& faces) {
    for (int32_t i = faces.Count() - 1; i >= 0; --i) {
        const TList_Point3D& f = faces.Face(i);
        if (PolygonTurnSign(f.Items(), f.Count() - 1) == -1) faces.Delete(i);
    }
}

// One corner of a shrunk face as the walk meets it: the node standing
// there (-1 for none), whether that node's square misses the members'
// meeting point and holds only the shrunk corner, and the meeting point.
struct TFaceCorner {
    int32_t Node = -1;
    bool Off = false;
    // Held by the nearest node, beside its square.
    bool Beside = false;
    TPoint2D Meet;
};

// Files a member's ring under its box; a ring not finite gets an inverted
// box, which the grid asks every time.
void AddRingBox(TBoxGrid& Grid, const std::array<TPoint2D, 5>& R) {
    TPoint2D lo = R[0], hi = lo;
    bool regular = true;
    for (const TPoint2D& q : R) {
        lo = {std::min(lo.X, q.X), std::min(lo.Y, q.Y)};
        hi = {std::max(hi.X, q.X), std::max(hi.Y, q.Y)};
        regular = regular && std::isfinite(q.X) && std::isfinite(q.Y);
    }
    regular ? Grid.Add(lo, hi) : Grid.Add({1, 1}, {0, 0});
}

// The outlines of the members along Lines (drawn Widths wide), found by
// their boxes.
class TMemberRings {
public:
    TMemberRings(const std::vector<std::array<TPoint2D, 2>>& Lines, const std::vector<Double>& Widths) {
        fBoxes.Reserve(static_cast<int32_t>(Lines.size()));
        for (size_t k = 0; k < Lines.size(); ++k) {
            std::array<TPoint2D, 5> r;
            MemberOutline(Lines[k][0], Lines[k][1], k < Widths.size() ? Widths[k] : 0, r, 0, 0);
            fRings.push_back(r);
            fEnds.push_back(Lines[k]);
            AddRingBox(fBoxes, r);
        }
        fBoxes.Build();
    }
    // Some member's outline holds every one of the points, edges included.
    template <size_t N>
    bool OneHolds(const TPoint2D& Near, const std::array<TPoint2D, N>& Points, size_t Count) const {
        fBoxes.QueryNear(Near, 0, fNear);
        return std::any_of(fNear.begin(), fNear.end(), [&](int32_t k) {
            const std::array<TPoint2D, 5>& r = fRings[static_cast<size_t>(k)];
            return std::all_of(Points.begin(), Points.begin() + static_cast<std::ptrdiff_t>(Count),
                               [&](const TPoint2D& q) { return Poly_PointInside(q, r.data(), 4) != 0; });
        });
    }

    // The node stands in a member's span: one member's outline holds its
    // whole square, and no member ends in the square.
    bool InSpan(const TNode& N) const {
        if (!OneHolds(N.P, N.Square, 4)) return false;
        fBoxes.QueryNear(N.P, N.Reach(), fNear);
        return std::none_of(fNear.begin(), fNear.end(), [&](int32_t k) {
            const std::array<TPoint2D, 2>& l = fEnds[static_cast<size_t>(k)];
            return Poly_PointInside(l[0], N.Square.data(), 4) != 0 || Poly_PointInside(l[1], N.Square.data(), 4) != 0;
        });
    }

private:
    std::vector<std::array<TPoint2D, 5>> fRings;
    std::vector<std::array<TPoint2D, 2>> fEnds;
    TBoxGrid fBoxes;
    mutable std::vector<int32_t> fNear;
};

// Union, then shrink by two thirds of the smallest width: the faces whose
// corners the walk reads.
void ShrinkUnion(TList_Face3D& faces, Double minWidth) {
    faces.Combine(false);
    DeleteHoles(faces);
    faces.Combine(false);
    for (int32_t i = 0; i < faces.Count(); ++i) {
        DropSlivers(faces.Face(i), minWidth / 100);
        faces.Face(i).InflateAry2D3(-2.0 / 3.0 * minWidth);
    }
    faces.SplitCrossings(true);
    DeleteHoles(faces);
}

// The nodes the corners of the shrunk faces are asked of. A post standing
// inside a wall's span, its square within that one wall's outline and no
// wall ending at it, makes no corner of the walls' union: a corner near it
// is a corner of the posts the walls end at (a second post added beside a
// post the walls end at, the wall running on through it), and it is
// neither held by it nor named as standing off it.
class TCornerNodes {
public:
    TCornerNodes(const TList_Face3D& faces, const std::vector<TNode>& Nodes, Double MinWidth,
                 const std::vector<std::array<TPoint2D, 2>>* Lines, const std::vector<Double>* Widths, bool PostsHold)
        : fNodes(Nodes), fMinWidth(MinWidth) {
        // A point inside a square lies in the square's box: when the faces
        // have many edges, each corner reads only the squares whose boxes
        // hold it, in node order; a few edges read every square.
        int32_t edges = 0;
        for (int32_t fi = 0; fi < faces.Count(); ++fi) edges += std::max(0, faces.Face(fi).Count() - 1);
        fByBoxes = edges > 64;
        if (fByBoxes) {
            fSquares.Reserve(static_cast<int32_t>(fNodes.size()));
            for (const TNode& n : fNodes) {
                TPoint2D lo = n.Square[0], hi = lo;
                for (const TPoint2D& p : n.Square) {
                    lo = {std::min(lo.X, p.X), std::min(lo.Y, p.Y)};
                    hi = {std::max(hi.X, p.X), std::max(hi.Y, p.Y)};
                }
                // Not a number in a corner: the grid asks an inverted box every time.
                for (const TPoint2D& p : n.Square)
                    if (std::isnan(p.X) || std::isnan(p.Y)) lo = {1, 1}, hi = {0, 0};
                fSquares.Add(lo, hi);
            }
            fSquares.Build();
        } else {
            for (size_t k = 0; k < fNodes.size(); ++k) fEvery.push_back(static_cast<int32_t>(k));
        }
        if (PostsHold && Lines && Widths) fMembers.emplace(*Lines, *Widths);
        fInSpan.assign(fNodes.size(), 0);
        for (size_t k = 0; fMembers && k < fNodes.size(); ++k) fInSpan[k] = fMembers->InSpan(fNodes[k]);
    }

    // The first node whose square holds P (strictly inside, or edges included).
    int32_t Holder(const TPoint2D& P, bool strictly) const {
        if (fByBoxes) fSquares.QueryNear(P, 0, fNear);
        for (const int32_t at : fByBoxes ? fNear : fEvery) {
            if (fInSpan[static_cast<size_t>(at)]) continue;
            const int r = Poly_PointInside(P, fNodes[static_cast<size_t>(at)].Square.data(), 4);
            if (strictly ? r == 3 : r != 0) return at;
        }
        return int32_t{-1};
    }

    // The node nearest P within a member's width beyond its square (or
    // anywhere, not Within), else -1.
    int32_t Nearest(const TPoint2D& P, bool Within = true) const {
        int32_t best = -1;
        double bestDist = 0;
        for (size_t k = 0; k < fNodes.size(); ++k) {
            const TNode& n = fNodes[k];
            if (fInSpan[k]) continue;
            const double d = Pt_Dist(P.X, P.Y, n.P.X, n.P.Y);
            if ((!Within || WithinNodeReach(n, P, fMinWidth)) && (best < 0 || d < bestDist))
                best = static_cast<int32_t>(k), bestDist = d;
        }
        return best;
    }

    // A member's outline holds P; never without the members.
    bool OnAMember(const TPoint2D& P) const {
        return fMembers && fMembers->OneHolds(P, std::array<TPoint2D, 1>{P}, 1);
    }

private:
    const std::vector<TNode>& fNodes;
    Double fMinWidth;
    bool fByBoxes = false;
    TBoxGrid fSquares;
    std::vector<int32_t> fEvery;
    mutable std::vector<int32_t> fNear;
    std::optional<TMemberRings> fMembers;
    std::vector<char> fInSpan;
};

// The corners of a shrunk face in turn, each with the node holding it.
std::vector<TFaceCorner> WalkFace(const TList_Point3D& f, Double minWidth, const TCornerNodes& held, bool PostsHold) {
    const int32_t n = f.Count() - 1;
    TList_Point3D meets;
    meets.Assign(f);
    meets.InflateAry2D3(2.0 / 3.0 * minWidth - minWidth / 2);
    std::vector<TFaceCorner> walk;
    for (int32_t i = 0; i < n; ++i) {
        TFaceCorner c;
        c.Meet = {meets.Item(i).X, meets.Item(i).Y};
        // Where two sides nearly in line meet, the taken-out corner runs
        // far off: that is no corner of the members, and the shrunk
        // point stands for it.
        const TPoint2D fp{f.Item(i).X, f.Item(i).Y};
        if (!(Pt_Dist(c.Meet.X, c.Meet.Y, fp.X, fp.Y) <= minWidth / 2)) c.Meet = fp;
        c.Node = held.Holder(c.Meet, false);
        // A shrunk corner inside a post's square whose meeting point
        // lies on a wall is a step of that wall's faces (a narrower
        // post between two of its pieces, beside the square), not a
        // corner the post stands off.
        if (c.Node < 0 && !held.OnAMember(c.Meet)) {
            c.Node = held.Holder(fp, true);
            c.Off = c.Node >= 0;
        }
        // A post moved within its square off the walls' meeting point
        // leaves a step between its faces and theirs, and the step's
        // corners lie beside the square: they are the nearest post's,
        // within a member's width beyond its square. Whether the
        // walls still meet inside the square is asked of the ring.
        if (c.Node < 0 && PostsHold) c.Node = held.Nearest(c.Meet), c.Beside = c.Node >= 0;
        walk.push_back(c);
    }
    return walk;
}

// The nodes in walk order, each once in a row, and the walk index each
// was met at.
void NodesInWalkOrder(const std::vector<TFaceCorner>& walk, std::vector<int32_t>& nodesOf, std::vector<size_t>& heldAt) {
    for (size_t i = 0; i < walk.size(); ++i) {
        const int32_t k = walk[i].Node;
        if (k < 0 || (!nodesOf.empty() && nodesOf.back() == k)) continue;
        nodesOf.push_back(k);
        heldAt.push_back(i);
    }
    while (nodesOf.size() > 1 && nodesOf.front() == nodesOf.back()) nodesOf.pop_back(), heldAt.pop_back();
}

// A face that closes no ring blames the node at its first corner held by
// none, else its first node (-1 for none).
int32_t ShortFaceBlame(const std::vector<TFaceCorner>& walk, const std::vector<int32_t>& nodesOf,
                       const TCornerNodes& held) {
    int32_t blame = -1;
    for (size_t i = 0; i < walk.size() && blame < 0; ++i)
        if (walk[i].Node < 0) blame = held.Nearest(walk[i].Meet);
    if (blame < 0 && !nodesOf.empty()) blame = nodesOf.front();
    return blame;
}

// The face's ring checked against the face: whether it is refused, and
// the node to blame.
bool RefusedByFace(const std::vector<TFaceCorner>& walk, const std::vector<int32_t>& nodesOf,
                   const std::vector<size_t>& heldAt, const std::vector<TNode>& nodes, Double minWidth,
                   const TCornerNodes& held, int32_t& blame) {
    blame = -1;
    for (size_t i = 0; i < walk.size(); ++i) {
        const TFaceCorner& c = walk[i];
        if (c.Off) {
            blame = c.Node;
            return true;
        }
        if (c.Node >= 0) continue;
        // The held corners either side of it in the walk.
        size_t after = 0;
        while (after < heldAt.size() && heldAt[after] < i) ++after;
        const size_t before = (after + heldAt.size() - 1) % heldAt.size();
        const TNode& na = nodes[static_cast<size_t>(nodesOf[before])];
        const TNode& nb = nodes[static_cast<size_t>(nodesOf[after % heldAt.size()])];
        double fx = 0, fy = 0;
        // Within a width, the width's own distance included.
        if (LessEqEps(Pt_SegDistFoot(na.P.X, na.P.Y, nb.P.X, nb.P.Y, c.Meet.X, c.Meet.Y, fx, fy), minWidth, kEps))
            continue;
        // A member's end poking out of the square of the node it ends
        // at (a wall cut at a turned post's face pokes out of the post's
        // compass square) makes a corner of that node's, whichever way
        // the line to the next node runs: within a member's width beyond
        // its square, as far as a corner is blamed on a node.
        const auto ownCorner = [&](const TNode& n) { return WithinNodeReach(n, c.Meet, minWidth); };
        if (ownCorner(na) || ownCorner(nb)) continue;
        blame = held.Nearest(c.Meet);
        // Else the node nearest the corner, held or not: a post moved
        // farther off it is still the one nearest the place, where the
        // held nodes either side may stand a wall's length away.
        if (blame < 0) blame = held.Nearest(c.Meet, false);
        return true;
    }
    return false;
}

// A node whose square the line between its neighbours passes through
// stands on a straight run, not at a corner: it is dropped.
void DropStraightRunNodes(std::vector<int32_t>& nodesOf, const std::vector<TNode>& nodes) {
    for (bool dropped = true; dropped && nodesOf.size() > 3;) {
        dropped = false;
        for (size_t j = 0; j < nodesOf.size() && nodesOf.size() > 3; ++j) {
            const size_t m = nodesOf.size();
            const TNode& prev = nodes[static_cast<size_t>(nodesOf[(j + m - 1) % m])];
            const TNode& next = nodes[static_cast<size_t>(nodesOf[(j + 1) % m])];
            if (!SegmentMeetsSquare(prev.P, next.P, nodes[static_cast<size_t>(nodesOf[j])].Square.data())) continue;
            nodesOf.erase(nodesOf.begin() + static_cast<std::ptrdiff_t>(j));
            dropped = true;
            break;
        }
    }
}

double RingArea(const std::vector<int32_t>& nodesOf, const std::vector<TNode>& nodes) {
    std::vector<TPoint2D> pts;
    for (const int32_t k : nodesOf) pts.push_back(nodes[static_cast<size_t>(k)].P);
    pts.push_back(pts.front());
    return std::fabs(PolygonArea(static_cast<int>(pts.size()), pts.data()));
}

// The ring's nodes that hold corners of the walk only beside their squares.
std::vector<int32_t> BesideOnly(const std::vector<int32_t>& nodesOf, const std::vector<TFaceCorner>& walk) {
    std::vector<int32_t> beside;
    for (const int32_t k : nodesOf)
        if (std::none_of(walk.begin(), walk.end(), [k](const TFaceCorner& c) { return c.Node == k && !c.Beside; }))
            beside.push_back(k);
    return beside;
}

// Line l, drawn on by a member's width at both ends, passes through the square.
bool LineComesIn(const std::array<TPoint2D, 2>& l, const TNode& n, Double minWidth) {
    const double vx = l[1].X - l[0].X, vy = l[1].Y - l[0].Y, vl = std::hypot(vx, vy);
    if (!(vl > 0)) return false;
    const TPoint2D e0{l[0].X - vx / vl * minWidth, l[0].Y - vy / vl * minWidth};
    const TPoint2D e1{l[1].X + vx / vl * minWidth, l[1].Y + vy / vl * minWidth};
    return SegmentMeetsSquare(e0, e1, n.Square.data());
}

// A member's line l (drawn Width wide, NaN for not known) as the corner at
// node n reads it. A member drawn flush with a thicker post's face (its
// face on the post's, its centre line off the post's by half their widths'
// difference) was only aligned with that face: across it the corner stays
// on the post's centre, as the post stands on its axis.
std::array<TPoint2D, 2> LineAsRead(std::array<TPoint2D, 2> l, const std::optional<double>& Width, const TNode& n,
                                   const std::vector<TNode>& nodes) {
    if (!Width) return l;
    const double half = std::fabs(*Width) / 2;
    // A member a hair off square, its ends within half its width
    // across, runs along its axis: through the post's centre
    // when that lies within its reach, else through its end
    // nearer the post.
    for (const bool alongX : {true, false}) {
        const double across = alongX ? l[1].Y - l[0].Y : l[1].X - l[0].X;
        const double run = alongX ? l[1].X - l[0].X : l[1].Y - l[0].Y;
        if (!(std::fabs(across) > kEps) || !(std::fabs(across) <= half) || !(std::fabs(run) > std::fabs(across)))
            continue;
        const double ux = run / std::hypot(run, across), uy = across / std::hypot(run, across);
        const double off = std::fabs(alongX ? (n.P.Y - l[0].Y) * ux - (n.P.X - l[0].X) * uy
                                            : (n.P.X - l[0].X) * ux - (n.P.Y - l[0].Y) * uy);
        const bool firstNearer = Pt_Dist(l[0].X, l[0].Y, n.P.X, n.P.Y) <= Pt_Dist(l[1].X, l[1].Y, n.P.X, n.P.Y);
        const double at = off <= half ? (alongX ? n.P.Y : n.P.X)
                                      : (alongX ? (firstNearer ? l[0] : l[1]).Y : (firstNearer ? l[0] : l[1]).X);
        for (TPoint2D& e : l) (alongX ? e.Y : e.X) = at;
        break;
    }
    const double vx = l[1].X - l[0].X, vy = l[1].Y - l[0].Y, vl = std::hypot(vx, vy);
    if (!(vl > 0)) return l;
    const double nx = -vy / vl, ny = vx / vl;
    const double d = (n.P.X - l[0].X) * nx + (n.P.Y - l[0].Y) * ny;
    // The post's half width across the line: the thickest of the
    // nodes standing there (a crossing of beam lines may stand
    // where a post does).
    double h = 0;
    for (const TNode& o : nodes) {
        if (!SamePlace(o.P, n.P)) continue;
        for (const TPoint2D& q : o.Square) h = std::max(h, std::fabs((q.X - n.P.X) * nx + (q.Y - n.P.Y) * ny));
    }
    // Flush within a hundredth of a millimetre: the wall and beam
    // commands set the face there.
    constexpr double cFlush = 1;
    if (!(h > half + kEps) || !(std::fabs(d) > kEps) || !(std::fabs(std::fabs(d) + half - h) <= cFlush)) return l;
    for (TPoint2D& e : l) e = {e.X + d * nx, e.Y + d * ny};
    return l;
}

// Where the centre lines along each corner's sides cross, within its
// square, into at; false with the node to blame when the ring is not the
// members': a ring node no line comes into, a corner no two lines pass
// through, or lines crossing beside the node's square.
bool CornersOnCentreLines(const std::vector<int32_t>& ring, const std::vector<int32_t>& besideOnly,
                          const std::vector<TNode>& nodes, const std::vector<std::array<TPoint2D, 2>>& Lines,
                          const std::vector<Double>* Widths, Double minWidth, bool PostsHold, std::vector<TPoint2D>& at,
                          int32_t& blame) {
    TBoxGrid lineBoxes;
    lineBoxes.Reserve(static_cast<int32_t>(Lines.size()));
    for (const auto& l : Lines) {
        const TPoint2D lo{std::min(l[0].X, l[1].X), std::min(l[0].Y, l[1].Y)};
        const TPoint2D hi{std::max(l[0].X, l[1].X), std::max(l[0].Y, l[1].Y)};
        const bool regular = std::isfinite(lo.X) && std::isfinite(lo.Y) && std::isfinite(hi.X) && std::isfinite(hi.Y);
        regular ? lineBoxes.Add(lo, hi) : lineBoxes.Add({1, 1}, {0, 0});
    }
    lineBoxes.Build();
    std::vector<int32_t> touching;
    const size_t m = ring.size();
    for (size_t j = 0; j < m; ++j) {
        const TNode& n = nodes[static_cast<size_t>(ring[j])];
        const TPoint2D prev = nodes[static_cast<size_t>(ring[(j + m - 1) % m])].P;
        const TPoint2D next = nodes[static_cast<size_t>(ring[(j + 1) % m])].P;
        TPoint2D lo = n.Square[0], hi = lo;
        for (const TPoint2D& q : n.Square) {
            lo = {std::min(lo.X, q.X), std::min(lo.Y, q.Y)};
            hi = {std::max(hi.X, q.X), std::max(hi.Y, q.Y)};
        }
        // A member cut at the post's face may stop a little short of it.
        lineBoxes.Query({lo.X - minWidth, lo.Y - minWidth}, {hi.X + minWidth, hi.Y + minWidth}, touching);
        const auto comesIn = [&](int32_t k) { return LineComesIn(Lines[static_cast<size_t>(k)], n, minWidth); };
        // No member's centre line comes into the square: the post stands
        // off the corner its members make (moved beyond its square into
        // an inner corner, its square pokes out of the walls there and
        // keeps a corner), and the ring through it is not theirs.
        if (std::none_of(touching.begin(), touching.end(), comesIn)) {
            blame = ring[j];
            return false;
        }
        const auto asRead = [&](int32_t k) {
            const size_t i = static_cast<size_t>(k);
            return LineAsRead(Lines[i], Widths && i < Widths->size() ? std::optional<double>((*Widths)[i]) : std::nullopt,
                              n, nodes);
        };
        // The line most nearly along each side that passes through the
        // square; of lines equally along, the one nearest the post's
        // centre, not whichever was drawn first.
        const auto along = [&](const TPoint2D& a, const TPoint2D& b) {
            int32_t best = -1;
            double least = 0, nearest = 0;
            const double ux = b.X - a.X, uy = b.Y - a.Y, ul = std::hypot(ux, uy);
            if (!(ul > 0)) return best;
            for (const int32_t k : touching) {
                if (!comesIn(k)) continue;
                const auto l = asRead(k);
                const double vx = l[1].X - l[0].X, vy = l[1].Y - l[0].Y, vl = std::hypot(vx, vy);
                const double sine = std::fabs(ux * vy - uy * vx) / (ul * vl);
                const double off = std::fabs((n.P.X - l[0].X) * vy - (n.P.Y - l[0].Y) * vx) / vl;
                if (best < 0 || sine < least - 1e-9 || (!(sine > least + 1e-9) && off < nearest - kEps))
                    best = k, least = sine, nearest = off;
            }
            return best;
        };
        const int32_t a = along(prev, n.P), b = along(n.P, next);
        // A corner of the walls' ring is where two walls' lines meet:
        // a post whose square no two of them pass through stands off
        // the corner, as does one holding its corners only beside its
        // square whose walls' lines meet outside it; it is named.
        const bool beside = std::find(besideOnly.begin(), besideOnly.end(), ring[j]) != besideOnly.end();
        if (a < 0 || b < 0 || a == b) {
            if (beside || PostsHold) {
                blame = ring[j];
                return false;
            }
            continue;
        }
        const auto la = asRead(a);
        const auto lb = asRead(b);
        const double ax = la[1].X - la[0].X, ay = la[1].Y - la[0].Y;
        const double bx = lb[1].X - lb[0].X, by = lb[1].Y - lb[0].Y;
        const double d = ax * by - ay * bx;
        if (d == 0) continue;
        const double t = ((lb[0].X - la[0].X) * by - (lb[0].Y - la[0].Y) * bx) / d;
        const TPoint2D x{la[0].X + t * ax, la[0].Y + t * ay};
        // Members whose lines cross beside a post, outside its square or
        // on its edge, meet at a corner the post was moved off beyond
        // its square: the ring is not the members' and the post is
        // named. (Lines nearly in line cross far off: a straight run.)
        if (PostsHold && std::isfinite(x.X) && std::isfinite(x.Y) &&
            WithinNodeReach(n, x, minWidth) &&
            Poly_PointInside(x, n.Square.data(), 4) != 3) {
            blame = ring[j];
            return false;
        }
        if (!std::isfinite(x.X) || !std::isfinite(x.Y) || Poly_PointInside(x, n.Square.data(), 4) == 0) {
            if (beside) {
                blame = ring[j];
                return false;
            }
            continue;
        }
        if (!SamePlace(x, n.P)) at[j] = x;
    }
    return true;
}

// The ring's corners into out, from the lowest x, then y, closed.
void WriteRing(std::vector<int32_t> ring, std::vector<TPoint2D> at, TList_Point3D& out) {
    size_t first = 0;
    for (size_t i = 1; i < ring.size(); ++i) {
        const TPoint2D p = at[i], q = at[first];
        if (LessEps(p.X, q.X, kEps) || (EqualEps(p.X, q.X, kEps) && LessEps(p.Y, q.Y, kEps))) first = i;
    }
    std::rotate(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(first), ring.end());
    std::rotate(at.begin(), at.begin() + static_cast<std::ptrdiff_t>(first), at.end());
    ring.push_back(ring.front());
    at.push_back(at.front());
    for (size_t i = 0; i < ring.size(); ++i) out.AddPoint(at[i].X, at[i].Y, 0, ring[i]);
    out.RemoveCollinear();
}

// Union, shrink by two thirds of the smallest width, then walk each face's
// corners in turn: a corner whose members' meeting point (the shrunk corner
// taken back out onto the centre lines of the thinnest members) lies in a
// node's square is that node's, wherever in the square the node stands, so
// a post a little off its walls keeps its corner. The ring is checked
// against the face it comes from: a corner held by no node must lie on the
// ring, or beyond the square of a node either side of it, within a
// member's width, and a node whose square holds the shrunk
// corner but not the meeting point stands off it, as does a ring node no
// line of Lines comes into. Either leaves no outline, and with Breaker
// names the node (-1 for none).
void OutlineFromFaces(TList_Face3D& faces, const std::vector<TNode>& nodes, Double minWidth, TList_Point3D& out,
                      int32_t* Breaker = nullptr, const std::vector<std::array<TPoint2D, 2>>* Lines = nullptr,
                      const std::vector<Double>* Widths = nullptr, bool PostsHold = false) {
    if (Breaker) *Breaker = -1;
    ShrinkUnion(faces, minWidth);
    const TCornerNodes held(faces, nodes, minWidth, Lines, Widths, PostsHold);
    std::vector<int32_t> ring;        // the chosen face's nodes in order
    std::vector<int32_t> besideOnly;  // its nodes holding corners only beside their squares
    double ringArea = 0;
    int32_t shortBlame = -1;  // for a face that closes no ring
    for (int32_t fi = 0; fi < faces.Count(); ++fi) {
        const TList_Point3D& f = faces.Face(fi);
        if (f.Count() - 1 < 3) continue;
        const std::vector<TFaceCorner> walk = WalkFace(f, minWidth, held, PostsHold);
        std::vector<int32_t> nodesOf;
        std::vector<size_t> heldAt;  // walk index of each of nodesOf
        NodesInWalkOrder(walk, nodesOf, heldAt);
        if (nodesOf.size() < 3) {
            if (shortBlame < 0) shortBlame = ShortFaceBlame(walk, nodesOf, held);
            continue;
        }
        int32_t blame = -1;
        if (RefusedByFace(walk, nodesOf, heldAt, nodes, minWidth, held, blame)) {
            out.Clear();
            if (Breaker) *Breaker = blame;
            return;
        }
        DropStraightRunNodes(nodesOf, nodes);
        const double area = RingArea(nodesOf, nodes);
        if (ring.empty() || area > ringArea) ring = nodesOf, ringArea = area, besideOnly = BesideOnly(nodesOf, walk);
    }
    if (ring.size() < 3) {
        if (Breaker) *Breaker = shortBlame;
        return;
    }
    std::vector<TPoint2D> at;
    for (size_t j = 0; j < ring.size(); ++j) at.push_back(nodes[static_cast<size_t>(ring[j])].P);
    int32_t blame = -1;
    if (Lines && !Lines->empty() && !CornersOnCentreLines(ring, besideOnly, nodes, *Lines, Widths, minWidth, PostsHold, at, blame)) {
        out.Clear();
        if (Breaker) *Breaker = blame;
        return;
    }
    WriteRing(ring, at, out);
}

bool IsBearingColumn(const TColmRec& c) { return c.ColmType == 0 || c.ColmType == 1; }

// A post a beam of the level may end on: a 管柱 whose head stands at the
// level, or a 通し柱 that passes it.
bool PostAtLevel(const TColmRec& c, int level) {
    return (c.ColmType == 1 && c.FloorHi == level) || (c.ColmType == 0 && c.FloorLo < level && level <= c.FloorHi);
}

// A post stands in storey s from its foot at or below s's floor to its
// head above it: a 管柱 whose head carries s's floor is the storey below's.
bool StandsInStorey(const TColmRec& c, int s) {
    if (c.FloorLo == c.FloorHi) return s == c.FloorLo;
    return c.FloorLo <= s && s < c.FloorHi;
}

// A post's angle changes no outline: its square lies along the plan's axes
// (a square post's at any angle; an oblong one's as its quarter turns lay
// it). Squares turned off the axes poke their corners out of the walls'
// faces, and the shrunk union then leaves them along no wall.
void ColumnSquare(const TColmRec& c, std::array<TPoint2D, 5>& sq) {
    PostCompassOutline(c.Pos, c.Width, c.Depth, c.Angle, sq);
}

// Every pair of beams i < j in turn adds the crossing of their lines. That
// point depends on the two line forms alone, and a point once added or
// matched adds nothing again; so of the pairs of the same two forms only
// the first is taken, in the same order as all pairs would be.
void AddBeamLineCrossings(const BuildingModel& m, std::vector<TNode>& nodes) {
    TNodeSet once(nodes);
    const int32_t n = m.Beams.Count();
    const auto addCrossing = [&](int32_t i, int32_t j) {
        const TBeamRec& a = m.Beams[i];
        const TBeamRec& b = m.Beams[j];
        TPoint2D x;
        if (Seg_Cross(a.Line.P1, a.Line.P2, b.Line.P1, b.Line.P2, x) < 0) return;
        once.AddOnce(x, a.Width, OfsBaseValue(kBaseBeam) + i);
    };
    std::map<std::array<uint64_t, 3>, size_t> formIndex;
    std::vector<std::vector<int32_t>> beamsOfForm;  // ascending
    // Forms this small keep the crossing finite and not a NaN, which would
    // be added again every time.
    bool moderate = true;
    for (int32_t i = 1; i <= n; ++i) {
        const TBeamRec& a = m.Beams[i];
        double f = 0, mm = 0, l = 0;
        Seg_LineForm(a.Line.P1, a.Line.P2, f, mm, l);
        moderate = moderate && std::fabs(mm) < 1e150 && std::fabs(l) < 1e150;
        const std::array<uint64_t, 3> key{std::bit_cast<uint64_t>(f), std::bit_cast<uint64_t>(mm),
                                          std::bit_cast<uint64_t>(l)};
        const auto [it, made] = formIndex.emplace(key, beamsOfForm.size());
        if (made) beamsOfForm.emplace_back();
        beamsOfForm[it->second].push_back(i);
    }
    const size_t forms = beamsOfForm.size();
    if (!moderate || forms * forms >= static_cast<size_t>(n) * static_cast<size_t>(n - 1) / 2) {
        for (int32_t i = 1; i <= n; ++i)
            for (int32_t j = i + 1; j <= n; ++j) addCrossing(i, j);
        return;
    }
    // The first pair of forms A, B: A's first beam and the first B after it.
    std::vector<std::pair<int32_t, int32_t>> firsts;
    for (const std::vector<int32_t>& a : beamsOfForm)
        for (const std::vector<int32_t>& b : beamsOfForm) {
            const auto j = std::upper_bound(b.begin(), b.end(), a.front());
            if (j != b.end()) firsts.emplace_back(a.front(), *j);
        }
    std::sort(firsts.begin(), firsts.end());
    for (const auto& [i, j] : firsts) addCrossing(i, j);
}

// How far a node's square reaches from its point along X or Y.
Double Reach(const TNode& n, bool alongY) {
    Double r = 0;
    for (const TPoint2D& p : n.Square) r = std::max<Double>(r, std::fabs(alongY ? p.Y - n.P.Y : p.X - n.P.X));
    return r;
}

// The nodes whose squares may hold a wall's end or be met within a reach
// beyond it, by the squares' boxes: every wall asks them. A closed square
// holds no point farther than 1,000 units beyond its box, and a crossing
// with its edges lies within a hundredth of it; so the squares whose boxes
// miss the reach answer no. Squares not closed or not finite are asked
// every time, as is every square for an end or a reach that is not finite
// or lies far beyond any plan.
class TNodeBoxes {
public:
    explicit TNodeBoxes(const std::vector<TNode>& Nodes) {
        fGrid.Reserve(static_cast<int32_t>(Nodes.size()));
        for (const TNode& n : Nodes) {
            const std::array<TPoint2D, 5>& sq = n.Square;
            TPoint2D lo = sq[0], hi = lo;
            for (const TPoint2D& p : sq) {
                lo = {std::min(lo.X, p.X), std::min(lo.Y, p.Y)};
                hi = {std::max(hi.X, p.X), std::max(hi.Y, p.Y)};
            }
            // The grid asks an inverted box every time.
            if (sq[4].X != sq[0].X || sq[4].Y != sq[0].Y) lo = {1, 1}, hi = {0, 0};
            fGrid.Add(lo, hi);
        }
        fGrid.Build();
    }
    // In order, the nodes whose squares may hold P or be met within Reach
    // of it; false when every node is to be asked.
    bool Near(const TPoint2D& P, Double Reach, std::vector<size_t>& Out) const {
        Out.clear();
        if (!Regular(P.X) || !Regular(P.Y) || !Regular(Reach)) return false;
        const double r =
            std::max<double>(1000, std::fabs(Reach)) * (1 + 1e-9) + 1 + 1e-9 * (std::fabs(P.X) + std::fabs(P.Y));
        fGrid.QueryNear(P, r, fNear);
        Out.assign(fNear.begin(), fNear.end());
        return true;
    }

private:
    static bool Regular(double v) { return std::isfinite(v) && std::fabs(v) < 1e15; }

    TBoxGrid fGrid;
    mutable std::vector<int32_t> fNear;
};

// Beams entered through the beam command stop at the face of a column that
// runs through their level and, at an L corner, at each other's side face:
// their lines then cross nowhere on them, or only inside a column wider
// than the beams, and the ring stays open. The column such a beam ends on
// is a node too, its square bridging the gap.
// The columns whose heads stand at the level, or that pass it: those a
// beam of the level may end on.
std::vector<TNode> ColumnsAtLevel(const BuildingModel& m, Byte storey) {
    std::vector<TNode> columns;
    for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
        const TColmRec c = m.Columns[i];
        if (!PostAtLevel(c, storey)) continue;
        TNode n;
        n.P = c.Pos;
        ColumnSquare(c, n.Square);
        n.Member = OfsBaseValue(kBaseColumn) + i;
        columns.push_back(n);
    }
    return columns;
}

// A member's end meets a post's square when the square holds it (Held),
// or lies within Reach beyond it along the member, Gap away: the one
// contact the ring's posts and the ends drawn on to them ask.
struct TEndMeet {
    bool Met = false, Held = false;
    Double Gap = 0;
};
TEndMeet EndMeetsSquare(const TPoint2D& From, const TPoint2D& End, const std::array<TPoint2D, 5>& Square,
                        Double Reach) {
    TEndMeet m;
    m.Held = Poly_PointInside(End, Square.data(), 4) != 0;
    m.Met = m.Held || RingWithinReachBeyondEnd(From, End, Square, Reach, m.Gap);
    return m;
}

// A beam's end meets a post as the section model rests it on the post: held
// by its square, or short of a side by less than that side's distance from
// the post's centre.
TEndMeet EndMeetsPost(const TPoint2D& From, const TPoint2D& End, const TNode& Post) {
    TEndMeet m;
    m.Held = Poly_PointInside(End, Post.Square.data(), 4) != 0;
    m.Met = m.Held || EndShortOfPostSide(From, End, Post.Square, Post.P, m.Gap);
    return m;
}

void AddColumnsBeamsEndOn(const BuildingModel& m, Byte storey, std::vector<TNode>& nodes) {
    struct TEnds {
        std::array<TPoint2D, 2> P;
    };
    std::vector<TEnds> ends;
    for (int32_t i = 1; i <= m.Beams.Count(); ++i) {
        TBuzaiInfoRec d;
        FillMemberInfo(m, OfsBaseValue(kBaseBeam) + i, d);
        if (d.FloorS == storey) ends.push_back({{d.P1, d.P2}});
    }
    const std::vector<TNode> columns = ColumnsAtLevel(m, storey);
    Double reach = 0;  // the farthest a post's side may lie from a beam end meeting it
    for (const TNode& n : columns) reach = std::max(reach, n.Reach());
    // Each end asks the squares that may hold it, not every column every end.
    std::vector<char> met(columns.size(), 0);
    {
        const TNodeBoxes boxes(columns);
        std::vector<size_t> near;
        // A beam cut at a post's face still meets the post moved a hair
        // away from its end, as ReachColumnFaces draws it on.
        for (const auto& e : ends)
            for (int at = 0; at < 2; ++at) {
                const TPoint2D& p = e.P[static_cast<size_t>(at)];
                const TPoint2D& from = e.P[static_cast<size_t>(1 - at)];
                if (!boxes.Near(p, reach, near))
                    for (size_t k = 0; k < columns.size(); ++k) near.push_back(k);
                for (const size_t k : near)
                    if (!met[k] && EndMeetsPost(from, p, columns[k]).Met) met[k] = 1;
            }
    }
    TPlaceSet places;
    for (const TNode& k : nodes) places.Add(k.P);
    for (size_t c = 0; c < columns.size(); ++c) {
        if (!met[c]) continue;
        const TNode& n = columns[c];
        // A crossing there takes the column's square: the beam width's
        // square falls short of the faces of a thicker column.
        bool known = false;
        places.ForEachAt(n.P, [&](size_t at) {
            TNode& k = nodes[at];
            known = true;
            k.AtColumn = true;
            if (Reach(n, false) > Reach(k, false) + kEps || Reach(n, true) > Reach(k, true) + kEps)
                k.Square = n.Square;
        });
        if (!known) nodes.push_back(n), places.Add(n.P);
    }
}

// A wall that stops at a thicker crossing wall's face ends short of the
// column at the corner; it is taken on to that column's face so that the
// two meet and the outline closes there. With PostSides, the ends are a
// beam's cut at a post's face: they reach the post as the section model
// rests them on it (EndShortOfPostSide), reach only bounding the posts
// asked.
void ReachColumnFaces(const std::vector<TNode>& columns, const TNodeBoxes& boxes, Double reach, TPoint2D& a,
                      TPoint2D& b, bool PostSides = false) {
    const TPoint2D a0 = a, b0 = b;
    std::vector<size_t> near;
    auto extend = [&](const TPoint2D& from, const TPoint2D& end, TPoint2D& moved) {
        Double best = 0;
        bool found = false;
        if (!boxes.Near(end, reach, near))
            for (size_t k = 0; k < columns.size(); ++k) near.push_back(k);
        for (const size_t k : near) {
            const TEndMeet e = PostSides ? EndMeetsPost(from, end, columns[k])
                                         : EndMeetsSquare(from, end, columns[k].Square, reach);
            // Held by a square: it reaches no farther.
            if (e.Held) return;
            if (e.Met && (!found || e.Gap < best)) best = e.Gap, found = true;
        }
        if (!found) return;
        const double len = Pt_Dist(from.X, from.Y, end.X, end.Y);
        moved = {end.X + (end.X - from.X) / len * best, end.Y + (end.Y - from.Y) / len * best};
    };
    extend(b0, a0, a);
    extend(a0, b0, b);
}

// Places TrimBeamEnds asks about across the whole plan: the beam ends
// within a unit of a point, wider than twice the sameness tolerance, and
// the columns by their places. What the grid cannot place (not finite, far
// beyond any plan) is asked every time, as are beams whose level is out of
// range, which raise their error when read.
class TTrimIndex {
public:
    explicit TTrimIndex(const BuildingModel& m) {
        // Item 2 (i - 1) is beam i's first end, the next its second.
        fEnds.Reserve(2 * m.Beams.Count());
        for (int32_t i = 1; i <= m.Beams.Count(); ++i) {
            const TBeamRec& b = m.Beams[i];
            // The grid asks an inverted box every time.
            const bool always = b.Floor > 6 || !Regular(b.Line.P1) || !Regular(b.Line.P2);
            for (const TPoint2D& p : {b.Line.P1, b.Line.P2})
                always ? fEnds.Add({1, 1}, {0, 0}) : fEnds.Add(p, p);
        }
        fEnds.Build();
        fColumns.Reserve(m.Columns.Count());
        for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
            const TColmRec c = m.Columns[i];
            fColumnWidth = std::fmax(fColumnWidth, std::fabs(c.Width));
            fColumns.Add(c.Pos, c.Pos);
        }
        fColumns.Build();
    }

    // In order, the beams other than Beam that may have an end within Reach
    // of S or E; false when every beam is to be asked.
    bool BeamsMeeting(int32_t Beam, const TPoint2D& S, const TPoint2D& E, double Reach,
                      std::vector<int32_t>& Out) const {
        Out.clear();
        if (!Regular(S) || !Regular(E) || !std::isfinite(Reach) || std::fabs(Reach) > 1e15) return false;
        for (const TPoint2D& p : {S, E}) {
            fEnds.QueryNear(p, std::fabs(Reach) + 1, fNear);
            for (const int32_t k : fNear) Out.push_back(k / 2 + 1);
        }
        std::sort(Out.begin(), Out.end());
        Out.erase(std::unique(Out.begin(), Out.end()), Out.end());
        Out.erase(std::remove(Out.begin(), Out.end(), Beam), Out.end());
        return true;
    }

    // In order, the columns that may stand within Reach of the segment's
    // box (Reach not counting the widest column); false when every column
    // is to be asked.
    bool ColumnsNear(const TPoint2D& S, const TPoint2D& E, double Reach, std::vector<int32_t>& Out) const {
        Out.clear();
        const double size = std::fabs(S.X) + std::fabs(S.Y) + std::fabs(E.X) + std::fabs(E.Y);
        const double r = Reach + fColumnWidth + 1 + 1e-9 * size;
        if (!Regular(S) || !Regular(E) || !std::isfinite(r)) return false;
        fColumns.Query({std::min(S.X, E.X) - r, std::min(S.Y, E.Y) - r}, {std::max(S.X, E.X) + r, std::max(S.Y, E.Y) + r},
                       fNear);
        for (const int32_t k : fNear) Out.push_back(k + 1);
        return true;
    }

private:
    static bool Regular(const TPoint2D& p) {
        return std::isfinite(p.X) && std::isfinite(p.Y) && std::fabs(p.X) < 1e15 && std::fabs(p.Y) < 1e15;
    }

    TBoxGrid fEnds, fColumns;
    mutable std::vector<int32_t> fNear;
    double fColumnWidth = 0;
};

void TrimBeamEnds(const BuildingModel& Building, Byte Mode, int32_t Beam, TPoint2D& Start, TPoint2D& End,
                  const TTrimIndex* Index);

// The floor-area outlines kept inside a TStoreyOutlinesHeld.
struct TKeptOutlines {
    int Depth = 0;
    std::map<std::pair<const BuildingModel*, Byte>, TList_Point3D> Floors;
};
thread_local TKeptOutlines gKept;

// The two posts either side of the open span of a storey's outer walls.
struct TOutlineGap {
    int32_t A = -1, B = -1;
};

void StoreyOutlineMade(const BuildingModel& m, Byte mode, Byte storey, TList_Point3D& out,
                       int32_t* Breaker = nullptr, TOutlineGap* Gap = nullptr, int32_t* OpenMember = nullptr);

// The node nearest a member end that lies in no node's square and on no
// other member, within a member's width beyond the node's square; -1 for
// none. Such an end leaves the ring open, and the post that should have
// closed it is the one to name, not a corner the walk meets later. With
// Widths, an end within half its member's width of another member's side,
// facing it, meets it, as a wall drawn a hair short of another's face does.
// With Stray, a node that no member's outline meets (a post moved clear of
// every member of its level) is the one to name at any distance, when no
// node stands within reach. With OpenLine, the line whose end that node is
// nearest (-1 for a stray node).
int32_t PostAtAnOpenEnd(const std::vector<TNode>& nodes, const std::vector<std::array<TPoint2D, 2>>& lines,
                        const std::vector<std::array<TPoint2D, 5>>& rings, Double minWidth,
                        const std::vector<Double>* Widths = nullptr, bool Stray = false, int32_t* OpenLine = nullptr) {
    const TNodeBoxes squares(nodes);
    TBoxGrid members;
    members.Reserve(static_cast<int32_t>(rings.size()));
    for (const auto& r : rings) AddRingBox(members, r);
    members.Build();
    Double far = 0;  // the farthest a node's reach goes
    for (const TNode& n : nodes)
        for (const TPoint2D& q : n.Square) far = std::max<Double>(far, PastSquareReach(Pt_Dist(q.X, q.Y, n.P.X, n.P.Y), minWidth));
    int32_t best = -1, strayBest = -1, bestLine = -1;
    double bestDist = 0, strayDist = 0;
    std::vector<size_t> near;
    std::vector<int32_t> onMembers;
    const auto meetsNoMember = [&](const TNode& n) {
        members.QueryNear(n.P, n.Reach(), onMembers);
        return std::none_of(onMembers.begin(), onMembers.end(), [&](int32_t j) {
            const auto& r = rings[static_cast<size_t>(j)];
            if (Poly_PointInside(n.P, r.data(), 4) != 0) return true;
            for (int q = 0; q < 4; ++q)
                if (SegmentMeetsSquare(r[q], r[q + 1], n.Square.data())) return true;
            return false;
        });
    };
    for (size_t k = 0; k < lines.size(); ++k)
        for (const TPoint2D& e : lines[k]) {
            if (!squares.Near(e, 0, near))
                for (size_t j = 0; j < nodes.size(); ++j) near.push_back(j);
            if (std::any_of(near.begin(), near.end(), [&](size_t j) {
                    return Poly_PointInside(e, nodes[j].Square.data(), 4) != 0;
                }))
                continue;
            const double reach = Widths && k < Widths->size() ? HalfWidthReach((*Widths)[k]) : 0;
            members.QueryNear(e, reach, onMembers);
            if (std::any_of(onMembers.begin(), onMembers.end(), [&](int32_t j) {
                    if (static_cast<size_t>(j) == k) return false;
                    const auto& r = rings[static_cast<size_t>(j)];
                    if (Poly_PointInside(e, r.data(), 4) != 0) return true;
                    // Facing one of its sides: the foot inside the side, not
                    // at a corner past which the end only lies.
                    for (int q = 0; q < 4 && reach > 0; ++q) {
                        double fx = 0, fy = 0;
                        const double d = Pt_SegDistFoot(r[q].X, r[q].Y, r[q + 1].X, r[q + 1].Y, e.X, e.Y, fx, fy);
                        const bool inside = !SamePlace({fx, fy}, r[q]) && !SamePlace({fx, fy}, r[q + 1]);
                        if (inside && LessEqEps(d, reach, kEps)) return true;
                    }
                    return false;
                }))
                continue;
            if (!squares.Near(e, far, near))
                for (size_t j = 0; j < nodes.size(); ++j) near.push_back(j);
            for (const size_t j : near) {
                const TNode& n = nodes[j];
                const double d = Pt_Dist(e.X, e.Y, n.P.X, n.P.Y);
                if (WithinNodeReach(n, e, minWidth) && (best < 0 || d < bestDist))
                    best = static_cast<int32_t>(j), bestDist = d, bestLine = static_cast<int32_t>(k);
            }
            for (size_t j = 0; Stray && j < nodes.size(); ++j) {
                const TNode& n = nodes[j];
                const double d = Pt_Dist(e.X, e.Y, n.P.X, n.P.Y);
                if ((strayBest < 0 || d < strayDist) && meetsNoMember(n)) strayBest = static_cast<int32_t>(j), strayDist = d;
            }
        }
    if (OpenLine) *OpenLine = best >= 0 ? bestLine : -1;
    return best >= 0 ? best : strayBest;
}

// The posts either side of an open span of the outer walls: a post that
// holds the end of one wall only, where a wall run turns or goes on at
// every other. Two such posts, or of more the two a 垂れ壁 spans, are the
// gap; its posts are the nodes' members.
TOutlineGap OpenSpanOfWalls(const BuildingModel& m, Byte storey, const std::vector<TNode>& nodes,
                            const std::vector<std::array<TPoint2D, 2>>& lines, Double minWidth) {
    TOutlineGap gap;
    const TNodeBoxes squares(nodes);
    std::vector<size_t> near;
    // The node whose square holds P, else the nearest within a member's
    // width beyond its square; -1 for none.
    const auto holder = [&](const TPoint2D& P, bool OrNear) {
        if (!squares.Near(P, minWidth, near))
            for (size_t k = 0; k < nodes.size(); ++k) near.push_back(k);
        int32_t best = -1;
        double bestDist = 0;
        for (const size_t k : near) {
            const TNode& n = nodes[k];
            if (Poly_PointInside(P, n.Square.data(), 4) != 0) return static_cast<int32_t>(k);
            const double d = Pt_Dist(P.X, P.Y, n.P.X, n.P.Y);
            if (OrNear && WithinNodeReach(n, P, minWidth) && (best < 0 || d < bestDist))
                best = static_cast<int32_t>(k), bestDist = d;
        }
        return best;
    };
    std::vector<int32_t> ends(nodes.size(), 0);
    for (const auto& l : lines)
        for (const TPoint2D& e : l)
            if (const int32_t k = holder(e, false); k >= 0) ++ends[static_cast<size_t>(k)];
    const auto open = [&](int32_t k) { return k >= 0 && ends[static_cast<size_t>(k)] == 1 && nodes[static_cast<size_t>(k)].Member >= 0; };
    std::vector<int32_t> opens;
    for (size_t k = 0; k < nodes.size(); ++k)
        if (open(static_cast<int32_t>(k))) opens.push_back(static_cast<int32_t>(k));
    int32_t a = -1, b = -1;
    for (int32_t i = 1; i <= m.Walls.Count() && a < 0; ++i) {
        TBuzaiInfoRec d;
        FillMemberInfo(m, OfsBaseValue(kBaseWall) + i, d);
        if (d.FloorS != storey || d.SubType != kWallHanging) continue;
        const int32_t p = holder(d.P1, true), q = holder(d.P2, true);
        if (p != q && open(p) && open(q)) a = p, b = q;
    }
    if (a < 0 && opens.size() == 2) a = opens[0], b = opens[1];
    if (a < 0) return gap;
    gap.A = nodes[static_cast<size_t>(a)].Member, gap.B = nodes[static_cast<size_t>(b)].Member;
    if (gap.A > gap.B) std::swap(gap.A, gap.B);
    return gap;
}

void StoreyOutlineWork(const BuildingModel& m, Byte mode, Byte storey, TList_Point3D& out) {
    if (mode != 0 || gKept.Depth == 0) {
        StoreyOutlineMade(m, mode, storey, out);
        return;
    }
    const auto key = std::make_pair(&m, storey);
    const auto it = gKept.Floors.find(key);
    if (it != gKept.Floors.end()) {
        out.Assign(it->second);
        return;
    }
    StoreyOutlineMade(m, mode, storey, out);
    gKept.Floors[key].Assign(out);
}

// The ring of the storey's members through its posts (modes 0 and 1):
// the posts standing in the working storey, or with Heads also those whose
// heads stand at its floor. With Breaker, an outline of two points or
// fewer sets it to the member that breaks its own ring (-1 for none); with
// OpenMember, to the member whose end lies open beside that post, when one
// does (-1 else).
void StoreyRing(const BuildingModel& m, Byte mode, Byte storey, bool Heads, TList_Point3D& out, int32_t* Breaker,
                TOutlineGap* Gap, int32_t* OpenMember = nullptr) {
    if (Breaker) *Breaker = -1;
    if (OpenMember) *OpenMember = -1;
    out.Clear();
    int s = -1;
    if (mode == 0 || mode == 2) s = storey;
    else if (mode == 1) s = storey - 1;
    if (s <= 0) return;

    std::vector<TNode> nodes;
    TList_Face3D faces;
    if (mode == 0 || mode == 1) {
        for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
            const TColmRec c = m.Columns[i];
            const bool at = StandsInStorey(c, s) || (Heads && c.FloorLo <= s && s <= c.FloorHi);
            if (!IsBearingColumn(c) || !at) continue;
            TNode n;
            n.P = c.Pos;
            ColumnSquare(c, n.Square);
            n.Member = OfsBaseValue(kBaseColumn) + i;
            nodes.push_back(n);
        }
    } else {
        AddBeamLineCrossings(m, nodes);
        AddColumnsBeamsEndOn(m, storey, nodes);
    }
    for (const TNode& n : nodes) AddRingFace(faces, n.Square.data(), 0);

    Double w = 105 * kMm;
    std::vector<std::array<TPoint2D, 2>> lines;
    std::vector<Double> widths;                  // each line's member width
    std::vector<std::array<TPoint2D, 5>> rings;  // each line's member outline
    std::vector<Integer> members;                // each line's member, its element address
    auto addMember = [&](const TPoint2D& p1, const TPoint2D& p2, Double width, Integer ofsId, Integer address) {
        lines.push_back({p1, p2});
        members.push_back(address);
        widths.push_back(width);
        std::array<TPoint2D, 5> r;
        MemberOutline(p1, p2, width, r, 0, 0);
        rings.push_back(r);
        AddRingFace(faces, r.data(), ofsId);
        if (LessEps(width, w, kEps)) w = width;
    };
    auto addWalls = [&](int floor) {
        const TNodeBoxes boxes(nodes);
        for (int32_t i = 1; i <= m.Walls.Count(); ++i) {
            TBuzaiInfoRec d;
            FillMemberInfo(m, OfsBaseValue(kBaseWall) + i, d);
            if (d.FloorS != floor || (d.SubType != 0 && d.SubType != 6)) continue;
            TPoint2D a = d.P1, b = d.P2;
            ReachColumnFaces(nodes, boxes, d.W / 2, a, b);
            addMember(a, b, d.W, d.OfsID, OfsBaseValue(kBaseWall) + i);
        }
    };
    auto addBeams = [&](int floor) {
        const TTrimIndex index(m);
        // Only posts, and the crossings where one stands: beams that stop
        // short of a crossing without one stay open.
        std::vector<TNode> posts;
        for (const TNode& n : nodes)
            if (n.AtColumn ||
                (n.Member >= OfsBaseValue(kBaseColumn) && n.Member <= OfsBaseValue(kBaseColumn) + m.Columns.Count()))
                posts.push_back(n);
        const TNodeBoxes boxes(posts);
        Double postReach = 0;
        for (const TNode& n : posts) postReach = std::max(postReach, n.Reach());
        for (int32_t i = 1; i <= m.Beams.Count(); ++i) {
            TBuzaiInfoRec d;
            FillMemberInfo(m, OfsBaseValue(kBaseBeam) + i, d);
            if (d.FloorS != floor) continue;
            TPoint2D a, b;
            TrimBeamEnds(m, mode, i, a, b, &index);
            // A beam cut at a post's face reaches the post moved a little off.
            ReachColumnFaces(posts, boxes, postReach, a, b, true);
            addMember(a, b, d.W, d.OfsID, OfsBaseValue(kBaseBeam) + i);
        }
    };
    const bool walls = mode == 0 || (mode == 1 && m.Beams.Count() == 0);
    if (mode == 0) addWalls(storey);
    else if (mode == 1) {
        if (m.Beams.Count() > 0) addBeams(storey);
        else addWalls(storey - 1);
    } else addBeams(storey);

    int32_t breaking = -1;
    OutlineFromFaces(faces, nodes, w, out, &breaking, &lines, &widths, walls);
    if (Breaker && breaking >= 0) *Breaker = nodes[static_cast<size_t>(breaking)].Member;
    // A wall end that no post holds and no other member meets, with a post
    // beside it: the post was moved beyond its square off its walls, and
    // the walls' ring is not the house's posts'. The post is named.
    const auto openMember = [&](int32_t Line) {
        if (OpenMember) *OpenMember = Line >= 0 ? members[static_cast<size_t>(Line)] : -1;
    };
    if (walls && out.Count() > 2) {
        int32_t line = -1;
        const int32_t post = PostAtAnOpenEnd(nodes, lines, rings, w, &widths, false, &line);
        if (post >= 0) {
            out.Clear();
            if (Breaker) *Breaker = nodes[static_cast<size_t>(post)].Member;
            openMember(line);
        }
    }
    // Posts and walls (or beams) only: a post moved off the corner its
    // members meet at leaves their ends apart, and the ring opens there.
    if (Breaker && out.Count() <= 2 && mode != 2) {
        int32_t line = -1;
        const int32_t post = PostAtAnOpenEnd(nodes, lines, rings, w, nullptr, false, &line);
        if (post >= 0) *Breaker = nodes[static_cast<size_t>(post)].Member, openMember(line);
    }
    // The beams' ring: a post moved off the ends of the beams cut at its
    // faces is no node of theirs, but it is the one to name.
    if (Breaker && out.Count() <= 2 && mode == 2) {
        const std::vector<TNode> posts = ColumnsAtLevel(m, storey);
        const int32_t post = PostAtAnOpenEnd(posts, lines, rings, w, nullptr, true);
        if (post >= 0) *Breaker = posts[static_cast<size_t>(post)].Member;
    }

    if (Gap && mode == 0 && out.Count() <= 2) *Gap = OpenSpanOfWalls(m, storey, nodes, lines, w);
}

// The storey's own posts make its ring. Where they leave it open, the
// heads of the storey below's posts in its corners close it, as for a ring
// of beams meeting end to end over them; a ring that neither closes names
// the storey's own post, the one its designer placed or moved, not a post
// of the storey below standing in the same place.
void StoreyOutlineMade(const BuildingModel& m, Byte mode, Byte storey, TList_Point3D& out, int32_t* Breaker,
                       TOutlineGap* Gap, int32_t* OpenMember) {
    StoreyRing(m, mode, storey, false, out, Breaker, Gap, OpenMember);
    // No working storey: nothing to fall back on either.
    if ((mode == 1 && storey <= 1) || mode > 2 || storey == 0) return;
    if (out.Count() <= 2 && mode != 2) {
        TList_Point3D withHeads;
        StoreyRing(m, mode, storey, true, withHeads, nullptr, nullptr);
        if (withHeads.Count() > 2) {
            out.Assign(withHeads);
            if (Breaker) *Breaker = -1;
            if (OpenMember) *OpenMember = -1;
            if (Gap) *Gap = {};
        }
    }

    if (mode == 1) {
        if (out.Count() <= 2) StoreyOutlineWork(m, 0, static_cast<Byte>(storey - 1), out);
        if (m.Info.FloorCount >= storey) {
            TList_Point3D own;
            StoreyOutlineWork(m, 0, storey, own);
            TList_Face3D both;
            if (out.Count() > 2) both.AddPoints(out, 0);
            if (own.Count() > 2) both.AddPoints(own, 0);
            both.Combine(false);
            out.Clear();
            if (both.Count() > 0) out.Assign(both.Face(0));
        }
    }
}

}  // namespace

void StoreyOutline(const BuildingModel& Building, Byte Mode, Byte Storey, TList_Point3D* Outline) {
    if (!Outline) return;
    StoreyOutlineWork(Building, Mode, Storey, *Outline);
}

int32_t StoreyOutlineBreaker(const BuildingModel& Building, Byte Mode, Byte Storey, int32_t* OpenMember) {
    TList_Point3D out;
    int32_t member = -1;
    StoreyOutlineMade(Building, Mode, Storey, out, &member, nullptr, OpenMember);
    if (out.Count() > 2) {
        if (OpenMember) *OpenMember = -1;
        return -1;
    }
    // A wall-quantity diaphragm falls back on the floor areas around it.
    if (member < 0 && Mode == 1) member = StoreyOutlineBreaker(Building, 0, static_cast<Byte>(Storey - 1), OpenMember);
    if (member < 0 && Mode == 1 && Building.Info.FloorCount >= Storey)
        member = StoreyOutlineBreaker(Building, 0, Storey, OpenMember);
    return member;
}

bool StoreyOutlineGap(const BuildingModel& Building, Byte Storey, int32_t& PostA, int32_t& PostB) {
    TList_Point3D out;
    TOutlineGap gap;
    StoreyOutlineMade(Building, 0, Storey, out, nullptr, &gap);
    if (out.Count() > 2 || gap.A < 0) return false;
    PostA = gap.A, PostB = gap.B;
    return true;
}

TStoreyOutlinesHeld::TStoreyOutlinesHeld() { ++gKept.Depth; }

TStoreyOutlinesHeld::~TStoreyOutlinesHeld() {
    if (--gKept.Depth == 0) gKept.Floors.clear();
}

void TrimBeamEndsToColumns(const BuildingModel& Building, Byte Mode, int32_t Beam, TPoint2D& Start, TPoint2D& End) {
    TrimBeamEnds(Building, Mode, Beam, Start, End, nullptr);
}

namespace {

// TrimBeamEndsToColumns, asking only the beams and columns Index finds
// near the beam: the others change nothing.
void TrimBeamEnds(const BuildingModel& Building, Byte Mode, int32_t Beam, TPoint2D& Start, TPoint2D& End,
                  const TTrimIndex* Index) {
    const BuildingModel& m = Building;
    const TBeamRec b = m.Beams[Beam];
    Start = b.Line.P1;
    End = b.Line.P2;
    const Double z = m.LevelHeight(b.Floor) + b.Z;
    bool startOk = false, endOk = false;
    // Two beams meet end to end with the ends less than a quarter of the
    // narrower width apart, as the section model and the joint relations
    // read them: one drawn a millimetre short of or past its partner still
    // meets it.
    // No partner's reach goes beyond a quarter of this beam's own width.
    const double reach = NarrowerQuarterReach(b.Width, b.Width);
    const auto meets = [&](const TPoint2D& p, const TPoint2D& q, double Width) {
        return SamePlace(p, q) || LessEps(Pt_Dist(p.X, p.Y, q.X, q.Y), NarrowerQuarterReach(b.Width, Width), kEps);
    };
    std::vector<int32_t> near;
    const bool beamsNear = Index && Index->BeamsMeeting(Beam, Start, End, reach, near);
    const int32_t beams = beamsNear ? static_cast<int32_t>(near.size()) : m.Beams.Count();
    for (int32_t n = beamsNear ? 0 : 1; n <= beams - (beamsNear ? 1 : 0) && !(startOk && endOk); ++n) {
        const int32_t i = beamsNear ? near[static_cast<size_t>(n)] : n;
        if (i == Beam) continue;
        // The ends first: they rule out nearly every beam before its level is
        // read. A level out of range still raises its error, as it did.
        const TBeamRec& o = m.Beams[i];
        const TSegment2D l = o.Line;
        const double w = o.Width;
        const bool atStart = meets(l.P1, Start, w) || meets(l.P2, Start, w);
        const bool atEnd = meets(l.P1, End, w) || meets(l.P2, End, w);
        if (!atStart && !atEnd && o.Floor <= 6) continue;
        if (!EqualEps(m.LevelHeight(o.Floor) + o.Z, z, kEps)) continue;
        if (atStart) startOk = true;
        if (atEnd) endOk = true;
    }
    if ((startOk && endOk) || Mode == 2) return;

    std::vector<int32_t> middle;
    const bool columnsNear = Index && Index->ColumnsNear(Start, End, std::fabs(b.Width) / 2, near);
    const int32_t columns = columnsNear ? static_cast<int32_t>(near.size()) : m.Columns.Count();
    for (int32_t n = columnsNear ? 0 : 1; n <= columns - (columnsNear ? 1 : 0); ++n) {
        const int32_t i = columnsNear ? near[static_cast<size_t>(n)] : n;
        const TColmRec c = m.Columns[i];
        if (!PostAtLevel(c, b.Floor)) continue;
        double d = 0, t = 0, u = 0;
        if (!Pt_LineRelPos(Start.X, Start.Y, End.X, End.Y, c.Pos.X, c.Pos.Y, d, t, u)) continue;
        // A post moved within its square off the beam's line still holds
        // the end its square holds: the beam is not drawn back past it.
        std::array<TPoint2D, 5> sq;
        ColumnSquare(c, sq);
        const double len = Pt_Dist(Start.X, Start.Y, End.X, End.Y);
        double across = 0;
        if (len > 0)
            for (const TPoint2D& q : sq)
                across = std::max(across, std::fabs(((q.X - c.Pos.X) * (End.Y - Start.Y) -
                                                     (q.Y - c.Pos.Y) * (End.X - Start.X)) / len));
        if (!PostOnMemberLine(d, b.Width, across, kEps)) continue;
        if (!LessEqEps(t, c.Width, kEps) || !LessEqEps(u, c.Width, kEps)) continue;
        if (LessEqEps(std::fabs(t), c.Width, kEps)) startOk = true;
        else if (LessEqEps(std::fabs(u), c.Width, kEps)) endOk = true;
        else middle.push_back(i);
    }
    if (middle.size() < 2) return;

    // The column face crossing farthest from the other end.
    auto farthestCrossing = [&](const TPoint2D& from, TPoint2D& result) {
        double best = -1;
        for (int32_t ci : middle) {
            const TColmRec c = m.Columns[ci];
            std::array<TPoint2D, 5> sq;
            ColumnSquare(c, sq);
            for (int k = 0; k < 4; ++k) {
                TPoint2D x;
                if (Seg_Cross(b.Line.P1, b.Line.P2, sq[k], sq[k + 1], x) != 3) continue;
                const double dist = Pt_Dist(from.X, from.Y, x.X, x.Y);
                if (dist > best) best = dist, result = x;
            }
        }
    };
    const TPoint2D s0 = b.Line.P1, e0 = b.Line.P2;
    if (!startOk) farthestCrossing(e0, Start);
    if (!endOk) farthestCrossing(s0, End);
}

}  // namespace

void FoundationOutline(const BuildingModel& Building, TList_Point3D* Outline) {
    if (!Outline) return;
    Outline->Clear();
    const TList_Kiso& kiso = Building.Lists.Kiso;
    std::vector<TNode> nodes;
    TList_Face3D faces;
    Double w = 120 * kMm;
    for (int32_t i = 0; i < kiso.Count(); ++i) {
        const TKiso& k = kiso.GetItem(i);
        AddNodeOnce(nodes, {k.StartX, k.StartY}, k.StemWidth);
        AddNodeOnce(nodes, {k.EndX, k.EndY}, k.StemWidth);
    }
    for (const TNode& n : nodes) AddRingFace(faces, n.Square.data(), 0);
    for (int32_t i = 0; i < kiso.Count(); ++i) {
        const TKiso& k = kiso.GetItem(i);
        const TPoint2D a{k.StartX, k.StartY}, b{k.EndX, k.EndY};
        const double dir = Pt_Angle(a.X, a.Y, b.X, b.Y);
        const TPoint2D a2 = Pt_Polar(a, dir + cPi, k.StemWidth / 2);
        const TPoint2D b2 = Pt_Polar(b, dir, k.StemWidth / 2);
        std::array<TPoint2D, 5> r;
        MemberOutline(a2, b2, k.StemWidth, r, 0, 0);
        AddRingFace(faces, r.data(), 0);
        if (LessEps(k.StemWidth, w, kEps)) w = k.StemWidth;
    }
    OutlineFromFaces(faces, nodes, w, *Outline);
}

void FoundationSlabRegion(const BuildingModel& Building, const TList_Point3D& FloorOutline, TList_Point3D* Region) {
    if (!Region) return;
    Region->Clear();
    TList_Face3D faces;
    TList_Point3D strip;
    FoundationOutline(Building, &strip);
    if (strip.Count() > 2) faces.AddPoints(strip, 0);
    if (FloorOutline.Count() > 2) faces.AddPoints(FloorOutline, 0);
    const BuildingModel& m = Building;
    for (int32_t i = 1; i <= m.BetaKiso.Count(); ++i) {
        const TBetaKisoRec b = m.BetaKiso[i];
        std::array<TPoint2D, 5> r;
        RectOutline(b.P1, b.P2, r, false);
        AddRingFace(faces, r.data(), 0);
    }
    faces.Combine(false);
    int32_t best = -1;
    double bestArea = 0;
    for (int32_t i = 0; i < faces.Count(); ++i) {
        const TList_Point3D& f = faces.Face(i);
        const double a = PolygonArea(f.Count(), f.Items());
        if (best < 0 || LessEps(bestArea, a, kEps)) best = i, bestArea = a;
    }
    if (best >= 0) Region->Assign(faces.Face(best));
}
