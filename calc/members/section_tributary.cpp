#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "calc/common/keisan_plan_geometry.h"
#include "calc/common/outline_directions.h"
#include "calc/common/section_loads.h"
#include "calc/common/section_roofs.h"
#include "calc/members/section_members.h"
#include "calc/results/records/keisan_load_infos.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_rooms.h"
#include "calc/results/records/keisan_section_checks.h"
#include "core/shapes/point_helpers.h"
#include "geometry/box_grid.h"
#include "geometry/point_lists.h"
#include "geometry/polygon_cutting.h"
#include "geometry/near_reaches.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "model/outlines/load_flows.h"

namespace {

constexpr double kEps = 1e-4;
constexpr double kToSquareMetres = 1e-10;  // (1/100 mm)² to m²
// Positions along a line (mm) this near are one place.
constexpr double cSamePlace = 1e-6;
// From this many bearing lines in a load area on, cells ask the index for
// the lines across them, and for the nearest when the estimates cannot tell.
constexpr size_t cIndexedBearingLines = 64;
// From this many, the nearest lines by estimate are looked up in a tree of
// their boxes.
constexpr size_t cTreedBearingLines = 12;

// A rectangle along the axes: its bounding-box cells are whole cells of it
// (a turned rectangle is cut like any other polygon).
bool IsRectangle(const TPlanRing& P) {
    if (P.size() != 4) return false;
    for (size_t i = 0; i < 4; ++i) {
        const TPoint2D &a = P[i], &b = P[(i + 1) % 4];
        if (!EqualEps(a.X, b.X, kEps) && !EqualEps(a.Y, b.Y, kEps)) return false;
    }
    for (size_t i = 0; i < 4; ++i) {
        const TPoint2D &a = P[i], &b = P[(i + 1) % 4], &c = P[(i + 2) % 4];
        const double t1 = std::atan2(b.Y - a.Y, b.X - a.X), t2 = std::atan2(c.Y - b.Y, c.X - b.X);
        if (!AngleEqualEps(t2 - t1, std::numbers::pi / 2, kEps)) return false;
    }
    return true;
}

double DistanceToBoundary(const TPlanRing& P, const TPoint2D& C) {
    double d = 1e300;
    for (size_t i = 0; i < P.size(); ++i) {
        const TPoint2D &a = P[i], &b = P[(i + 1) % P.size()];
        d = std::min(d, DistancePointSegment(a.X, a.Y, b.X, b.Y, C.X, C.Y));
    }
    return d;
}

// DistancePointSegment in doubles. The exact one takes the foot at 80
// bits; the two differ by far less than SegDistSlack of the points involved.
[[gnu::always_inline]] inline double SegDistEstimate(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P) {
    const double dx = B.X - A.X, dy = B.Y - A.Y;
    const double l2 = dx * dx + dy * dy;
    double fx = B.X, fy = B.Y;
    if (l2 != 0) {
        const double t = std::clamp((dx * (P.X - A.X) + dy * (P.Y - A.Y)) / l2, 0.0, 1.0);
        fx = A.X + t * dx, fy = A.Y + t * dy;
    }
    return std::sqrt((P.X - fx) * (P.X - fx) + (P.Y - fy) * (P.Y - fy));
}

// The bound of that difference for coordinates whose sizes sum to at most
// Size: both err by a few units in the last place of the sizes (a unit is
// 1.1e-16 of the size, the feet and distances differ by some 5e-15 of it at
// most). Looser, a house some kilometres from the origin had every cell
// equally far from two lines (a tie) too near the tolerance to tell.
double SegDistSlack(double Size) { return 1e-6 + 1e-13 * Size; }

double SizeOf(const TPoint2D& P) { return std::fabs(P.X) + std::fabs(P.Y); }

// DistanceToBoundary(P, C) <= Limit for many points C of one ring, with the
// exact distances only where the estimates lie too near the limit to tell;
// each edge's box and end sizes found once.
class TBoundaryNearness {
public:
    explicit TBoundaryNearness(const TPlanRing& P) : fRing(P) {
        for (size_t i = 0; i < P.size(); ++i) {
            const TPoint2D &a = P[i], &b = P[(i + 1) % P.size()];
            fEdges.push_back({a, b, std::min(a.X, b.X), std::max(a.X, b.X), std::min(a.Y, b.Y), std::max(a.Y, b.Y),
                              SizeOf(a), SizeOf(b)});
        }
    }
    bool Within(const TPoint2D& C, double Limit) const {
        const double sizeC = SizeOf(C);
        double size = sizeC;
        for (const TEdge& e : fEdges) size = std::max(size, sizeC + e.SizeA + e.SizeB);
        const double slack = SegDistSlack(size);
        const double far = Limit + 1 + 1e-9 * size;
        // An edge whose box lies beyond the limit by more than the estimate's
        // error cannot bring the least distance down to it; one clearly
        // within settles the answer.
        double d = 1e300;
        for (const TEdge& e : fEdges) {
            const double off = std::max({e.X0 - C.X, C.X - e.X1, e.Y0 - C.Y, C.Y - e.Y1});
            if (off > far) continue;
            d = std::min(d, SegDistEstimate(e.A, e.B, C));
            if (std::isfinite(d) && d < Limit - slack) return true;
        }
        if (std::isfinite(d) && d > Limit + slack) return false;
        if (std::isfinite(d) && d < Limit - slack) return true;
        return DistanceToBoundary(fRing, C) <= Limit;
    }

private:
    struct TEdge {
        TPoint2D A, B;
        double X0, X1, Y0, Y1, SizeA, SizeB;
    };
    const TPlanRing& fRing;
    std::vector<TEdge> fEdges;
};

// The boxes of a load area's bearing lines in a tree of boxes, so that a
// cell finds the lines whose box lies within a reach of it by plan distance
// reading only those and the few nodes on the way to them: a square about
// the cell would take in every line along a far eave.
class TLineBoxTree {
public:
    explicit TLineBoxTree(const std::vector<TBearingLine>& Bearing) {
        double size = 0, length = 0;
        for (const TBearingLine& b : Bearing) {
            size = std::max({size, SizeOf(b.SegS), SizeOf(b.SegE)});
            length += std::hypot(b.SegE.X - b.SegS.X, b.SegE.Y - b.SegS.Y);
            fLines.push_back({{std::min(b.SegS.X, b.SegE.X), std::min(b.SegS.Y, b.SegE.Y)},
                              {std::max(b.SegS.X, b.SegE.X), std::max(b.SegS.Y, b.SegE.Y)},
                              fLines.size()});
        }
        fUsable = !Bearing.empty() && std::isfinite(size) && std::isfinite(length) && size < 1e15;
        if (!fUsable) return;
        fPad = 1 + 1e-9 * size;
        fNodes.resize(1);
        Split(0, 0, fLines.size());
    }
    // In order, every line whose box lies within Reach of R, and others;
    // false when every line is to be asked.
    bool Near(const TPoint2D& R, double Reach, std::vector<size_t>& Out) const {
        Out.clear();
        // The distances to the boxes round by far less than the pad.
        const double r = Reach + fPad + 1e-9 * (std::fabs(Reach) + SizeOf(R));
        if (!fUsable || !std::isfinite(r) || !std::isfinite(SizeOf(R))) return false;
        const double r2 = r * r;
        fStack.assign(1, 0);
        while (!fStack.empty()) {
            const TNode& n = fNodes[fStack.back()];
            fStack.pop_back();
            if (Distance2(n.Lo, n.Hi, R) > r2) continue;
            if (n.Left == 0) {
                for (size_t i = n.Begin; i < n.End; ++i)
                    if (Distance2(fLines[i].Lo, fLines[i].Hi, R) <= r2) Out.push_back(fLines[i].Index);
                continue;
            }
            fStack.push_back(n.Left), fStack.push_back(n.Left + 1);
        }
        std::sort(Out.begin(), Out.end());
        return true;
    }

private:
    struct TLine {
        TPoint2D Lo, Hi;
        size_t Index;
    };
    // Lines Begin..End of fLines; Left the first of the two children, 0 for
    // a leaf.
    struct TNode {
        TPoint2D Lo, Hi;
        size_t Begin, End, Left;
    };
    static constexpr size_t cLeafLines = 4;

    static double Distance2(const TPoint2D& Lo, const TPoint2D& Hi, const TPoint2D& P) {
        const double dx = std::max({Lo.X - P.X, P.X - Hi.X, 0.0}), dy = std::max({Lo.Y - P.Y, P.Y - Hi.Y, 0.0});
        return dx * dx + dy * dy;
    }
    // Node At over lines Begin..End, halved across the longer side of their
    // centres' box down to a few lines.
    void Split(size_t At, size_t Begin, size_t End) {
        TPoint2D lo = fLines[Begin].Lo, hi = fLines[Begin].Hi;
        double cx0 = 1e300, cx1 = -1e300, cy0 = 1e300, cy1 = -1e300;
        for (size_t i = Begin; i < End; ++i) {
            const TLine& l = fLines[i];
            lo = {std::min(lo.X, l.Lo.X), std::min(lo.Y, l.Lo.Y)}, hi = {std::max(hi.X, l.Hi.X), std::max(hi.Y, l.Hi.Y)};
            cx0 = std::min(cx0, l.Lo.X + l.Hi.X), cx1 = std::max(cx1, l.Lo.X + l.Hi.X);
            cy0 = std::min(cy0, l.Lo.Y + l.Hi.Y), cy1 = std::max(cy1, l.Lo.Y + l.Hi.Y);
        }
        fNodes[At] = {lo, hi, Begin, End, 0};
        if (End - Begin <= cLeafLines) return;
        const bool alongX = cx1 - cx0 >= cy1 - cy0;
        const size_t mid = Begin + (End - Begin) / 2;
        std::nth_element(fLines.begin() + static_cast<std::ptrdiff_t>(Begin),
                         fLines.begin() + static_cast<std::ptrdiff_t>(mid),
                         fLines.begin() + static_cast<std::ptrdiff_t>(End), [&](const TLine& A, const TLine& B) {
                             return alongX ? A.Lo.X + A.Hi.X < B.Lo.X + B.Hi.X : A.Lo.Y + A.Hi.Y < B.Lo.Y + B.Hi.Y;
                         });
        const size_t left = fNodes.size();
        fNodes.resize(left + 2);
        fNodes[At].Left = left;
        Split(left, Begin, mid);
        Split(left + 1, mid, End);
    }

    bool fUsable = false;
    double fPad = 1;
    std::vector<TLine> fLines;
    std::vector<TNode> fNodes;
    mutable std::vector<size_t> fStack;
};

// The nearest bearing segments of R as the loop over exact distances keeps
// them (in order, a line within the tolerance of the least so far joins, a
// line below it starts again), chosen from the estimates; false when a
// choice lies too near the tolerance for the estimates to tell.
// MaxStart and MaxEnd are the largest SizeOf of the lines' two ends.
// The lines are asked nearest box first: a line whose box lies farther
// than twice the tolerance and the margin beyond the first line's distance
// neither joins nor starts the kept set again, wherever it comes in the
// order, nor lies near the tolerance from the set's least. Off is scratch.
// With the boxes' tree, the first line is Hint and only the lines the tree
// finds within that reach are asked; Near is scratch.
bool NearestByEstimate(const std::vector<TBearingLine>& Bearing, double MaxStart, double MaxEnd,
                       bool Finite, const TPoint2D& R, std::vector<size_t>& Kept, std::vector<double>& Off,
                       const TLineBoxTree* Tree, size_t Hint, std::vector<size_t>& Near) {
    const double sizeR = SizeOf(R);
    // Rounding keeps the order of sums: no line's sizes sum with R's above
    // this, and a larger size only widens the slack and the margin.
    const double size = std::max(sizeR, sizeR + MaxStart + MaxEnd);
    const double slack = SegDistSlack(size);
    // A line whose box lies farther than the least so far plus the tolerance
    // and the slack neither joins, starts again nor lies near the tolerance;
    // the margin covers the estimate's error and the box offset's rounding.
    const double margin = kEps + 1 + 1e-9 * size;
    const bool prune = Finite && std::isfinite(SizeOf(R));
    auto boxOff = [&](const TBearingLine& b) {
        return std::max({std::min(b.SegS.X, b.SegE.X) - R.X, R.X - std::max(b.SegS.X, b.SegE.X),
                         std::min(b.SegS.Y, b.SegE.Y) - R.Y, R.Y - std::max(b.SegS.Y, b.SegE.Y)});
    };
    // Keeps the lines within kEps of the least distance; false when a gap
    // lies too near kEps to tell.
    double least = 2147483647;
    const auto offer = [&](size_t K, double D) {
        const double gap = std::fabs(D - least);
        if (!std::isfinite(D) || std::fabs(gap - kEps) <= 2 * slack) return false;
        if (gap < kEps) {
            Kept.push_back(K);
        } else if (D < least) {
            least = D;
            Kept.assign(1, K);
        }
        return true;
    };
    double bound = 0;
    if (prune && Tree && Hint < Bearing.size()) {
        const double d = SegDistEstimate(Bearing[Hint].SegS, Bearing[Hint].SegE, R);
        if (!std::isfinite(d)) return false;
        bound = d + 2 * kEps + 2 * margin;
        if (Tree->Near(R, bound, Near)) {
            for (size_t k : Near) {
                const TBearingLine& b = Bearing[k];
                const double off = boxOff(b);
                if (off > bound || off > least + margin) continue;
                if (!offer(k, k == Hint ? d : SegDistEstimate(b.SegS, b.SegE, R))) return false;
            }
            return true;
        }
    }
    // The first line's distance, asked again in the loop.
    size_t first = Bearing.size();
    double firstD = 0;
    if (prune && !Bearing.empty()) {
        Off.resize(Bearing.size());
        first = 0;
        for (size_t k = 0; k < Bearing.size(); ++k) {
            const TBearingLine& b = Bearing[k];
            Off[k] = boxOff(b);
            if (Off[k] < Off[first]) first = k;
        }
        firstD = SegDistEstimate(Bearing[first].SegS, Bearing[first].SegE, R);
        if (!std::isfinite(firstD)) return false;
        bound = firstD + 2 * kEps + 2 * margin;
    }
    for (size_t k = 0; k < Bearing.size(); ++k) {
        const TBearingLine& b = Bearing[k];
        if (prune && (Off[k] > bound || Off[k] > least + margin)) continue;
        if (!offer(k, k == first ? firstD : SegDistEstimate(b.SegS, b.SegE, R))) return false;
    }
    return true;
}

// The first space of each position of a line, the key the position's bits
// with the zeros as one: open addressing, as the cells ask it for every
// piece.
class TSpaceTable {
public:
    int32_t Find(double Pos) const {
        if (fAt.empty()) return -1;
        const uint64_t key = Key(Pos);
        for (size_t i = Slot(key);; i = (i + 1) & fMask) {
            if (fAt[i] < 0) return -1;
            if (fKeys[i] == key) return fAt[i];
        }
    }
    // Keeps the space already held for the position.
    void Emplace(double Pos, int32_t At) {
        if (2 * (fCount + 1) > fAt.size()) Grow();
        const uint64_t key = Key(Pos);
        for (size_t i = Slot(key);; i = (i + 1) & fMask) {
            if (fAt[i] < 0) {
                fKeys[i] = key, fAt[i] = At, ++fCount;
                return;
            }
            if (fKeys[i] == key) return;
        }
    }

private:
    static uint64_t Key(double Pos) { return std::bit_cast<uint64_t>(Pos == 0 ? 0.0 : Pos); }
    size_t Slot(uint64_t Key) const { return static_cast<size_t>((Key * 0x9E3779B97F4A7C15ull) >> fShift); }
    void Grow() {
        const std::vector<uint64_t> keys = std::move(fKeys);
        const std::vector<int32_t> at = std::move(fAt);
        const size_t size = at.empty() ? 16 : 2 * at.size();
        fKeys.assign(size, 0), fAt.assign(size, -1);
        fMask = size - 1, fShift = 64 - std::countr_zero(size), fCount = 0;
        for (size_t i = 0; i < at.size(); ++i)
            if (at[i] >= 0) Reinsert(keys[i], at[i]);
    }
    void Reinsert(uint64_t Key, int32_t At) {
        size_t i = Slot(Key);
        while (fAt[i] >= 0) i = (i + 1) & fMask;
        fKeys[i] = Key, fAt[i] = At, ++fCount;
    }
    std::vector<uint64_t> fKeys;
    std::vector<int32_t> fAt;
    size_t fCount = 0, fMask = 0;
    int fShift = 64;
};

TPoint2D LabelPoint(const TPlanRing& Ring) {
    // The closed ring in one step: adding point by point copies each twice.
    std::vector<TPoint3D> points;
    points.reserve(Ring.size() + 1);
    for (const TPoint2D& p : Ring) points.push_back({p.X, p.Y, 0});
    points.push_back({Ring.front().X, Ring.front().Y, 0});
    TList_Point3D list;
    list.SetCapacity(static_cast<int32_t>(points.size()));
    list.AddPoints(points.data(), static_cast<int32_t>(points.size()));
    TPoint2D c;
    PolygonLabelPoint(list, c);
    return c;
}

// The foot parameter of P on the segment, 0..1 when within it.
double SegmentParam(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P) {
    const double len = PlanDistance(A, B);
    return len > 0 ? AlongLine(A, B, P) / len : 0;
}

// AlongLine for a segment whose PlanDistance is Len.
double AlongKnown(const TPoint2D& A, const TPoint2D& B, double Len, const TPoint2D& P) {
    if (Len <= 0) return 0;
    return ((P.X - A.X) * (B.X - A.X) + (P.Y - A.Y) * (B.Y - A.Y)) / Len;
}

// The crossing of the segment's line with the line through C parallel to X
// (direction 0) or Y (direction 1).
bool AxisCrossing(const TBearingLine& B, int Direction, const TPoint2D& C, TPoint2D& Q) {
    const TPoint2D far = Direction == 0 ? TPoint2D{C.X + 1000, C.Y} : TPoint2D{C.X, C.Y + 1000};
    return LinesCross(B.SegS, B.SegE, C, far, Q);
}

// AxisCrossing for a segment whose PlanDistance is SegLen, with the
// length of the axis line through C (AxisLength) known: LinesCross's
// arithmetic, its lengths taken once per line and once per cell.
bool AxisCrossingKnown(const TBearingLine& B, int Direction, const TPoint2D& C, double SegLen, double AxisLen,
                       TPoint2D& Q) {
    const TPoint2D far = Direction == 0 ? TPoint2D{C.X + 1000, C.Y} : TPoint2D{C.X, C.Y + 1000};
    const double dx1 = B.SegE.X - B.SegS.X, dy1 = B.SegE.Y - B.SegS.Y, dx2 = far.X - C.X, dy2 = far.Y - C.Y;
    const double d = dx1 * dy2 - dy1 * dx2;
    if (SegLen <= 0 || AxisLen <= 0 || std::fabs(d) / (SegLen * AxisLen) < 1e-9) return false;
    const double t = ((C.X - B.SegS.X) * dy2 - (C.Y - B.SegS.Y) * dx2) / d;
    Q = {B.SegS.X + t * dx1, B.SegS.Y + t * dy1};
    return true;
}

double AxisLength(int Direction, const TPoint2D& C) {
    const TPoint2D far = Direction == 0 ? TPoint2D{C.X + 1000, C.Y} : TPoint2D{C.X, C.Y + 1000};
    return std::hypot(far.X - C.X, far.Y - C.Y);
}

// 0 eaves side, 1 mono-pitch top side, -1 neither.
int ClassifyProjectingCell(const TPlanRing& Outline, const TPlanRing& Polygon, const TPoint2D& R, double Angle) {
    int result = -1;
    double best = 2147483647;
    size_t edge = 0;
    for (size_t i = 0; i < Outline.size(); ++i) {
        const TPoint2D &a = Outline[i], &b = Outline[(i + 1) % Outline.size()];
        int kind = -1;
        if (OutlineEdgeRunsInDirection(a, b, Angle)) kind = 0;
        else if (OutlineEdgeRunsInDirection(a, b, Angle + std::numbers::pi)) kind = 1;
        if (kind < 0) continue;
        const double side = SideOfLine(a, b, R);
        if (side > kEps) continue;
        if (std::fabs(side) < best) best = std::fabs(side), result = kind, edge = i;
    }
    if (result < 0) return -1;
    const TPoint2D &oa = Outline[edge], &ob = Outline[(edge + 1) % Outline.size()];
    const double dir = std::atan2(ob.Y - oa.Y, ob.X - oa.X);
    best = 2147483647;
    int found = -1;
    for (size_t i = 0; i < Polygon.size(); ++i) {
        const TPoint2D &a = Polygon[i], &b = Polygon[(i + 1) % Polygon.size()];
        if (!OutlineEdgeRunsInDirection(a, b, dir)) continue;
        const double side = SideOfLine(oa, ob, a);
        if (side > kEps) continue;
        if (std::fabs(side) < best) best = std::fabs(side), found = static_cast<int>(i);
    }
    const double t1 = SegmentParam(oa, ob, R);
    bool within = t1 >= 0 && t1 <= 1;
    if (found >= 0) {
        const TPoint2D &a = Polygon[static_cast<size_t>(found)], &b = Polygon[(static_cast<size_t>(found) + 1) % Polygon.size()];
        const double t2 = SegmentParam(a, b, R);
        within = within || (t2 >= 0 && t2 <= 1);
    }
    return within ? result : -1;
}

// The nearest bearing segments of the cell among lines Ids (in order): by
// the distance along the span direction from the centre C to the lines R
// lies within (Direction 0 or 1), else by the distance of R from each
// segment.
// SegLens, when given, holds each line's PlanDistance.
void NearestExactlyAmong(const std::vector<TBearingLine>& Bearing, const std::vector<size_t>& Ids, int Direction,
                         const TPoint2D& C, const TPoint2D& R, std::vector<size_t>& Kept,
                         const std::vector<double>* SegLens = nullptr) {
    double least = 2147483647;
    const double axisLen = SegLens && (Direction == 0 || Direction == 1) ? AxisLength(Direction, C) : 0;
    for (size_t k : Ids) {
        const TBearingLine& b = Bearing[k];
        double dist;
        if (Direction == 0 || Direction == 1) {
            TPoint2D q;
            if (SegLens) {
                const double len = (*SegLens)[k];
                const double t = len > 0 ? AlongKnown(b.SegS, b.SegE, len, R) / len : 0;
                if (t < 0 || t > 1) continue;
                if (!AxisCrossingKnown(b, Direction, C, len, axisLen, q)) continue;
            } else {
                const double t = SegmentParam(b.SegS, b.SegE, R);
                if (t < 0 || t > 1) continue;
                if (!AxisCrossing(b, Direction, C, q)) continue;
            }
            dist = std::fabs(PlanDistance(C, q));
        } else {
            // The distance is at least the offset from the line's box; a line
            // surely farther than the least so far plus the tolerance changes
            // nothing. The slack covers the rounding of the exact distance.
            const double off = std::max({std::min(b.SegS.X, b.SegE.X) - R.X, R.X - std::max(b.SegS.X, b.SegE.X),
                                         std::min(b.SegS.Y, b.SegE.Y) - R.Y, R.Y - std::max(b.SegS.Y, b.SegE.Y)});
            if (off > least + kEps + 1 + 1e-9 * (std::fabs(R.X) + std::fabs(R.Y))) continue;
            dist = std::fabs(DistancePointSegment(b.SegS.X, b.SegS.Y, b.SegE.X, b.SegE.Y, R.X, R.Y));
        }
        if (LessEps(dist, least, kEps)) {
            least = dist;
            Kept.assign(1, k);
        } else if (EqualEps(dist, least, kEps)) {
            Kept.push_back(k);
        }
    }
}


// The bearing lines of one load area, indexed so that a cell asks only the
// lines near it: their boxes in a box grid for the nearest lines by exact
// distances, and the
// lines along an axis by their ranges on it, as their foot range is a strip
// across it.
class TBearingIndex {
public:
    explicit TBearingIndex(const std::vector<TBearingLine>& Bearing) : fBearing(Bearing) {
        double size = 0;
        for (const TBearingLine& b : Bearing) {
            fX0 = std::min({fX0, b.SegS.X, b.SegE.X}), fX1 = std::max({fX1, b.SegS.X, b.SegE.X});
            fY0 = std::min({fY0, b.SegS.Y, b.SegE.Y}), fY1 = std::max({fY1, b.SegS.Y, b.SegE.Y});
            size = std::max({size, SizeOf(b.SegS), SizeOf(b.SegE)});
        }
        fFinite = std::isfinite(size) && std::isfinite(fX1 - fX0) && std::isfinite(fY1 - fY0);
        if (!fFinite || Bearing.empty()) return;
        fMargin = 1 + 1e-9 * size;
        // The first reach: about the lines' spacing (the box area over their
        // length), so that a cell's nearest lines mostly lie within it.
        double length = 0;
        for (const TBearingLine& b : Bearing) length += PlanDistance(b.SegS, b.SegE);
        const double extent = std::max(fX1 - fX0, fY1 - fY0);
        const double spacing = length > 0 ? std::max(fX1 - fX0, 1.0) * std::max(fY1 - fY0, 1.0) / length : extent;
        fReach = std::max({spacing, extent / 512, 1.0});
        fBoxes.Reserve(static_cast<int32_t>(Bearing.size()));
        for (size_t k = 0; k < Bearing.size(); ++k) {
            const TBearingLine& b = Bearing[k];
            const double bx0 = std::min(b.SegS.X, b.SegE.X), bx1 = std::max(b.SegS.X, b.SegE.X);
            const double by0 = std::min(b.SegS.Y, b.SegE.Y), by1 = std::max(b.SegS.Y, b.SegE.Y);
            fBoxes.Add({bx0, by0}, {bx1, by1});
            // The feet of a line along Y fall within it for points in the
            // strip of its Y range; likewise along X. A line of no length
            // takes every point, a slanting one is always asked.
            const bool point = b.SegS.X == b.SegE.X && b.SegS.Y == b.SegE.Y;
            if (!point && b.SegS.X == b.SegE.X) {
                fAlongY.Add({0, by0 - fMargin}, {0, by1 + fMargin});
                fAlongYLines.push_back(k);
            } else if (!point && b.SegS.Y == b.SegE.Y) {
                fAlongX.Add({bx0 - fMargin, 0}, {bx1 + fMargin, 0});
                fAlongXLines.push_back(k);
            } else {
                fSlanting.push_back(k);
            }
        }
        fBoxes.Build(), fAlongY.Build(), fAlongX.Build();
    }

    bool Usable(const TPoint2D& R) const { return fFinite && !fBearing.empty() && std::isfinite(SizeOf(R)); }

    // In order, every line whose foot of R may lie within it, and others:
    // the callers test each as they would over all lines.
    void Across(const TPoint2D& R, std::vector<size_t>& Out) const {
        Out = fSlanting;
        fAlongY.Query({0, R.Y}, {0, R.Y}, fFound);
        for (const int32_t k : fFound) Out.push_back(fAlongYLines[static_cast<size_t>(k)]);
        fAlongX.Query({R.X, 0}, {R.X, 0}, fFound);
        for (const int32_t k : fFound) Out.push_back(fAlongXLines[static_cast<size_t>(k)]);
        std::sort(Out.begin(), Out.end());
    }

    // The nearest lines of R as NearestExactly keeps them over all lines.
    // The lines are asked within a reach of R, twice as far each time,
    // until the distances found split at a gap of twice the tolerance below
    // the reach: the lines past the gap (and those not reached) are farther
    // than any line before it by more than the tolerance, so the first line
    // before it starts the kept set again over anything they left, and
    // after that they neither join nor start it again.
    void Nearest(const TPoint2D& C, const TPoint2D& R, std::vector<size_t>& Kept) {
        const double slack = 2 * kEps + fMargin + 1e-9 * SizeOf(R);
        for (double r = fReach;; r *= 2) {
            const bool all = R.X - r <= fX0 && R.X + r >= fX1 && R.Y - r <= fY0 && R.Y + r >= fY1;
            // Every line not found has a box farther from R than this.
            const double reach = all ? 1e300 : r - fMargin;
            fBoxes.QueryNear(R, r, fFound);
            fDist.clear();
            for (const int32_t k : fFound) {
                const TBearingLine& b = fBearing[static_cast<size_t>(k)];
                fDist.push_back(std::fabs(DistancePointSegment(b.SegS.X, b.SegS.Y, b.SegE.X, b.SegE.Y, R.X, R.Y)));
            }
            fSorted = fDist;
            std::sort(fSorted.begin(), fSorted.end());
            double below = -1;
            for (size_t n = 0; n < fSorted.size(); ++n) {
                const double next = n + 1 < fSorted.size() ? fSorted[n + 1] : reach;
                if (fSorted[n] + slack > reach && !all) break;
                if (next - fSorted[n] >= 2 * kEps) {
                    below = fSorted[n];
                    break;
                }
            }
            if (below < 0 && !all) continue;
            fNear.clear();
            for (size_t n = 0; n < fFound.size(); ++n)
                if (all || fDist[n] <= below) fNear.push_back(static_cast<size_t>(fFound[n]));
            NearestExactlyAmong(fBearing, fNear, -1, C, R, Kept);
            return;
        }
    }

private:
    const std::vector<TBearingLine>& fBearing;
    bool fFinite = false;
    double fX0 = 1e300, fY0 = 1e300, fX1 = -1e300, fY1 = -1e300, fReach = 1, fMargin = 1;
    TBoxGrid fBoxes, fAlongY, fAlongX;
    std::vector<size_t> fAlongYLines, fAlongXLines, fSlanting;
    mutable std::vector<int32_t> fFound;
    std::vector<size_t> fNear;
    std::vector<double> fDist, fSorted;
};
}  // namespace

namespace {

// ForEachGridPiece for a visitor known here, so the cells of a load area
// call it directly.
template <class TVisit>
void VisitGridPieces(const TPlanRing& Polygon, double CellSize, TVisit&& Visit) {
    if (Polygon.size() < 3 || CellSize <= 0) return;
    const bool rect = IsRectangle(Polygon);
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const TPoint2D& p : Polygon) x0 = std::min(x0, p.X), y0 = std::min(y0, p.Y), x1 = std::max(x1, p.X), y1 = std::max(y1, p.Y);
    const int nx = static_cast<int>(std::ceil((x1 - x0) / CellSize - 1e-9));
    const int ny = static_cast<int>(std::ceil((y1 - y0) / CellSize - 1e-9));
    if (nx <= 0 || ny <= 0) return;
    const double w = (x1 - x0) / nx, h = (y1 - y0) / ny;
    const double diag = std::hypot(w, h);
    const std::optional<TRingPointTest> inside = rect ? std::nullopt : std::optional<TRingPointTest>(Polygon);
    const std::optional<TBoundaryNearness> near = rect ? std::nullopt : std::optional<TBoundaryNearness>(Polygon);
    // Two centres a row apart that both lie farther than the diagonal from
    // the outline have no edge between them: the second is on the side of
    // the first. The outline's box must be finite for the distances to hold.
    const bool sameSide = std::isfinite(x1 - x0) && std::isfinite(y1 - y0) && std::isfinite(diag) && h <= diag;
    TPlanRing cell(4), piece, work;
    for (int i = 0; i < nx; ++i) {
        int side = -1;  // of the cell below, when it was not near the outline
        for (int j = 0; j < ny; ++j) {
            const double cx0 = x0 + i * w, cy0 = y0 + j * h;
            cell[0] = {cx0, cy0}, cell[1] = {cx0 + w, cy0}, cell[2] = {cx0 + w, cy0 + h}, cell[3] = {cx0, cy0 + h};
            const TPoint2D c{cx0 + w / 2, cy0 + h / 2};
            if (!rect && near->Within(c, diag)) {
                // Only cells near the outline are clipped.
                ClipRingByConvex(Polygon, cell, piece, work);
                if (!piece.empty()) Visit(piece, c, LabelPoint(piece));
                side = -1;
                continue;
            }
            if (!rect && (side < 0 || !sameSide)) side = inside->Contains(c) ? 1 : 0;
            if (rect || side == 1) Visit(cell, c, c);
        }
    }
}

}  // namespace

void ForEachGridPiece(const TPlanRing& Polygon, double CellSize,
                      const std::function<void(const TPlanRing&, const TPoint2D&, const TPoint2D&)>& Visit) {
    VisitGridPieces(Polygon, CellSize, Visit);
}

void DistributeTributaryArea(int Direction, const TPlanRing* StoreyOutline, const TPlanRing& Polygon,
                             TList_LoadLineInfo& Lines, const std::vector<TBearingLine>& Bearing,
                             double ReferenceAngle, double CellSize) {
    if (Bearing.empty()) return;
    std::vector<size_t> kept;
    std::vector<double> segLens, lineLens;
    for (const TBearingLine& b : Bearing)
        segLens.push_back(PlanDistance(b.SegS, b.SegE)), lineLens.push_back(PlanDistance(b.LineS, b.LineE));
    // IndexOfPos of a line's spaces by a table: the first space of each
    // position, exact, the zeros as one; the lists only grow here.
    std::vector<TSpaceTable> spaces(Bearing.size());
    std::vector<char> tabled(Bearing.size(), 0);
    auto spaceAt = [&](const TLoadLineInfo& Line, size_t K, double Pos) -> int32_t {
        if (std::isnan(Pos)) return -1;
        if (!tabled[K]) {
            for (int32_t i = 0; i < Line.Spaces.Count(); ++i) {
                const double p = Line.Spaces.GetItem(i)->Pos;
                if (!std::isnan(p)) spaces[K].Emplace(p, i);
            }
            tabled[K] = 1;
        }
        return spaces[K].Find(Pos);
    };
    const bool finite = std::all_of(Bearing.begin(), Bearing.end(), [](const TBearingLine& b) {
        return std::isfinite(SizeOf(b.SegS)) && std::isfinite(SizeOf(b.SegE));
    });
    double maxStart = 0, maxEnd = 0;
    for (const TBearingLine& b : Bearing)
        maxStart = std::max(maxStart, SizeOf(b.SegS)), maxEnd = std::max(maxEnd, SizeOf(b.SegE));
    // The space each line found last, asked again by the cells beside it.
    std::vector<double> lastPos(Bearing.size(), std::nan(""));
    std::vector<int32_t> lastAt(Bearing.size(), -1);
    std::vector<size_t> every(Bearing.size()), across;
    std::vector<double> offsets;
    std::vector<size_t> near;
    std::optional<TLineBoxTree> tree;
    if (finite && Bearing.size() >= cTreedBearingLines) tree.emplace(Bearing);
    // The cells come column by column: the first of a column takes the line
    // of the first one beside it, not that of the last, a column away.
    size_t hint = 0, columnHint = 0;
    double column = std::nan("");
    bool columnHinted = false;
    for (size_t k = 0; k < every.size(); ++k) every[k] = k;
    // A few lines are asked faster one by one than through the index.
    std::optional<TBearingIndex> index;
    if (Bearing.size() >= cIndexedBearingLines) index.emplace(Bearing);
    std::optional<TRingPointTest> inOutline;
    if (StoreyOutline && !StoreyOutline->empty()) inOutline.emplace(*StoreyOutline);
    VisitGridPieces(Polygon, CellSize, [&](const TPlanRing& piece, const TPoint2D& c, const TPoint2D& r) {
        const double a = RingArea(piece) * kToSquareMetres;
        if (a <= 0) return;
        if (!(c.X == column)) column = c.X, hint = columnHint, columnHinted = false;

        // Lines the index leaves out change nothing below; with a position
        // it cannot place, every line is asked.
        const bool indexed = index && index->Usable(r);
        const std::vector<size_t>& asked = indexed ? across : every;
        bool byAxis = false;
        if (Direction == 0 || Direction == 1) {
            if (indexed) index->Across(r, across);
            int within = 0;
            for (size_t k : asked) {
                // The foot parameter (along / len) within 0..1; an along distance from 0 to a
                // finite length needs no second division to tell.
                const double len = segLens[k];
                if (!(len > 0)) {
                    ++within;
                    continue;
                }
                const double along = AlongKnown(Bearing[k].SegS, Bearing[k].SegE, len, r);
                if (along >= 0 && along <= len && std::isfinite(len)) {
                    ++within;
                    continue;
                }
                const double t = along / len;
                within += t >= 0 && t <= 1;
            }
            byAxis = within >= 2;
        }
        kept.clear();
        if (byAxis) {
            NearestExactlyAmong(Bearing, asked, Direction, c, r, kept, &segLens);
        } else if (!NearestByEstimate(Bearing, maxStart, maxEnd, finite, r, kept, offsets, tree ? &*tree : nullptr, hint,
                                      near)) {
            // Too near the tolerance to tell: measured exactly.
            kept.clear();
            if (indexed) index->Nearest(c, r, kept);
            else NearestExactlyAmong(Bearing, every, -1, c, r, kept);
        }
        if (kept.empty()) return;
        hint = kept.front();
        if (!columnHinted) columnHint = hint, columnHinted = true;
        const double share = a / static_cast<double>(kept.size());
        const bool outside = inOutline && !inOutline->Contains(r);
        const int side = outside ? ClassifyProjectingCell(*StoreyOutline, Polygon, r, ReferenceAngle) : -1;
        const double axisLen = Direction == 0 || Direction == 1 ? AxisLength(Direction, c) : 0;
        for (size_t k : kept) {
            const TBearingLine& b = Bearing[k];
            const double segLen = segLens[k];
            TPoint2D q = c;
            if (Direction == 0 || Direction == 1) AxisCrossingKnown(b, Direction, c, segLen, axisLen, q);
            const double t = std::clamp(AlongKnown(b.SegS, b.SegE, segLen, q), 0.0, segLen);
            const TPoint2D onSeg = segLen > 0 ? TPoint2D{b.SegS.X + (b.SegE.X - b.SegS.X) * t / segLen,
                                                         b.SegS.Y + (b.SegE.Y - b.SegS.Y) * t / segLen}
                                              : b.SegS;
            const double lineLen = lineLens[k];
            const double along = AlongKnown(b.LineS, b.LineE, lineLen, onSeg);
            const double pos = along < 0 ? 0 : along > lineLen ? segLen / 100 : along / 100;
            TLoadLineInfo& line = *Lines.GetItem(static_cast<int32_t>(k));
            // The table gives a position's first space, which stays; a NaN is never equal.
            int32_t at = pos == lastPos[k] ? lastAt[k] : spaceAt(line, k, pos);
            if (at < 0) {
                auto sp = std::make_unique<TLoadLineSpaceInfo>();
                sp->SetPos(pos);
                at = line.Spaces.Add(std::move(sp));
                if (!std::isnan(pos)) spaces[k].Emplace(pos, at);
            }
            lastPos[k] = pos, lastAt[k] = at;
            TLoadLineSpaceInfo& sp = *line.Spaces.GetItem(at);
            sp.SetWidthAll(sp.WidthAll + share);
            if (outside) {
                sp.SetWidthOutside(sp.WidthOutside + share);
                if (side == 0) sp.SetWidthSide0(sp.WidthSide0 + share);
                else if (side == 1) sp.SetWidthSide1(sp.WidthSide1 + share);
            }
        }
    });
    // The cells of one column project onto one place of a line; their
    // positions differ in the last bits, otherwise near the plan's origin
    // than far from it, and each space becomes a load rounded on its own.
    for (int32_t l = 0; l < Lines.Count(); ++l) {
        Lines.GetItem(l)->Spaces.Sort();
        Lines.GetItem(l)->Spaces.MergeNear(cSamePlace);
    }
}

std::vector<TGableStrip> GableWallStrips(const TPlanRing& Outline, double CellSize) {
    std::vector<TGableStrip> strips;
    if (Outline.size() < 3) return strips;
    const TPoint2D a = Outline[0], b = Outline[1];
    ForEachGridPiece(Outline, CellSize, [&](const TPlanRing& piece, const TPoint2D&, const TPoint2D&) {
        double x0 = 1e300, x1 = -1e300;
        for (const TPoint2D& p : piece) {
            const double t = AlongLine(a, b, p);
            x0 = std::min(x0, t), x1 = std::max(x1, t);
        }
        const double area = RingArea(piece) * kToSquareMetres;
        TGableStrip* into = nullptr;
        for (TGableStrip& s : strips)
            if (LessEps(s.From, x1, kEps) && LessEps(x0, s.To, kEps)) into = &s;
        if (!into) {
            strips.push_back({x0, x1, area, (x0 + x1) / 2 / 100});
            return;
        }
        into->Area += area;
        into->From = std::min(into->From, x0), into->To = std::max(into->To, x1);
    });
    std::sort(strips.begin(), strips.end(), [](const TGableStrip& l, const TGableStrip& r) { return l.From < r.From; });
    return strips;
}

namespace {

// Direction of a room's floor span (-1 any). Joists under the room carry
// its floor, so the boards span across the first of them; a room without
// any that checks joists of its own spans along the joists its page gives,
// onto the members across them.
int RoomSpanDirection(const BuildingModel& Building, int32_t RoomIndex, const TList_KeisanRoom& Rooms,
                      const std::vector<int32_t>& FloorBearers) {
    const int32_t k = Rooms.IndexOfId(RoomIndex);
    if (k < 0) return -1;
    const TKeisanRoom& r = *Rooms.GetItem(k);
    if (r.JoistEndKind == 0) return -1;
    for (const int32_t id : FloorBearers) {
        const TOrientedMember joist = OrientMember(Building, id);
        if (joist.Info.Kind != kKindJoist) continue;
        return EqualEps(joist.Info.P1.Y, joist.Info.P2.Y, kEps) ? 1 : 0;
    }
    if (r.JoistCheck) return Building.Rooms[RoomIndex].JoistDir;
    return -1;
}

bool FindBearingMembers(const TList_DSantei& Members, int32_t Element, uint8_t OwnFace, std::vector<int32_t>& Ids,
                        const TBearingMembersByFace* Bearing) {
    Ids.clear();
    if (Bearing) {
        const auto it = Bearing->find({Element, OwnFace});
        if (it != Bearing->end()) Ids = it->second;
        return !Ids.empty();
    }
    for (int32_t i = 0; i < Members.Count(); ++i) {
        const TDSantei& d = *Members.GetItem(i);
        for (int32_t c = 0; c < d.Connects.Count(); ++c) {
            const TDSanteiConnect& k = *d.Connects.GetItem(c);
            if (k.TargetOfsIndex == Element && k.OwnFace == OwnFace) {
                Ids.push_back(d.OfsIndex);
                break;
            }
        }
    }
    return !Ids.empty();
}

void BuildLoadFaceLines(const BuildingModel& Building, int32_t Element, int Direction, TList_LoadFaceInfo& Faces,
                        const std::vector<int32_t>& Ids, const TPlanRing& Polygon, const TPlanRing* Outline,
                        double Angle, const TList_DSantei& Members, uint8_t OwnFace, double Interval) {
    TLoadFaceInfo* face = nullptr;
    std::vector<TBearingLine> bearing;
    for (int32_t id : Ids) {
        const TOrientedMember m = OrientMember(Building, id);
        const TBuzaiInfoRec& d = m.Info;
        // A member a hair off square, within half its width, runs along its axis.
        const bool accept = Direction == -1 || (Direction == 0 && !RunsAlongAxis(d.P1, d.P2, true, AlongAxisReach(d.W))) ||
                            (Direction == 1 && !RunsAlongAxis(d.P1, d.P2, false, AlongAxisReach(d.W)));
        if (!accept) continue;
        if (!face) {
            auto f = std::make_unique<TLoadFaceInfo>();
            f->SourceId = Element;
            face = Faces.GetItem(Faces.Add(std::move(f)));
        }
        const int32_t i = Members.IndexOfId(id);
        if (i < 0) continue;
        const TDSantei& dm = *Members.GetItem(i);
        const TDSanteiConnect* conn = nullptr;
        for (int32_t c = 0; c < dm.Connects.Count() && !conn; ++c) {
            const TDSanteiConnect& k = *dm.Connects.GetItem(c);
            if (k.TargetOfsIndex == Element && k.OwnFace == OwnFace) conn = &k;
        }
        if (!conn) continue;
        const double len = PlanDistance(m.S, m.E);
        const double ux = len > 0 ? (m.E.X - m.S.X) / len : 0, uy = len > 0 ? (m.E.Y - m.S.Y) / len : 0;
        TBearingLine b;
        b.LineS = m.S, b.LineE = m.E;
        b.SegS = {m.S.X + ux * conn->PosMinus * 100, m.S.Y + uy * conn->PosMinus * 100};
        b.SegE = {m.S.X + ux * conn->PosPlus * 100, m.S.Y + uy * conn->PosPlus * 100};
        bearing.push_back(b);
        auto line = std::make_unique<TLoadLineInfo>();
        line->MemberOfsIndex = id;
        face->Lines.Add(std::move(line));
    }
    if (face) DistributeTributaryArea(Direction, Outline, Polygon, face->Lines, bearing, Angle, 100 * Interval);
}

}  // namespace

TBearingMembersByFace IndexBearingMembers(const TList_DSantei& Members) {
    TBearingMembersByFace index;
    std::vector<std::pair<int32_t, uint8_t>> own;
    for (int32_t i = 0; i < Members.Count(); ++i) {
        const TDSantei& d = *Members.GetItem(i);
        // A member with two connections to the same element and face counts once.
        own.clear();
        for (int32_t c = 0; c < d.Connects.Count(); ++c) {
            const TDSanteiConnect& k = *d.Connects.GetItem(c);
            const std::pair<int32_t, uint8_t> key{k.TargetOfsIndex, k.OwnFace};
            if (std::find(own.begin(), own.end(), key) != own.end()) continue;
            own.push_back(key);
            index[key].push_back(d.OfsIndex);
        }
    }
    return index;
}

void BuildLoadFaces(const BuildingModel& Building, const std::vector<TPlanRing>& StoreyOutlines, int32_t Element,
                    TList_LoadFaceInfo& Faces, const TList_DSantei& Members, const TList_KeisanRoom& Rooms,
                    double Interval, const TBearingMembersByFace* Bearing) {
    const BuildingModel& m = Building;
    const int base = OfsBaseOf(Element);
    const int32_t local = Element - OfsBaseValue(base);
    std::vector<int32_t> ids;
    if (base == kBaseRoom) {
        if (local < 1 || local > m.Rooms.Count()) return;
        const TRoomRec& r = m.Rooms[local];
        const std::vector<TPoint2D> pts = RecordPoints(r.Outline, std::clamp<int>(r.PointCount, 0, 39));
        const TPlanRing ring = OpenRing(pts.data(), static_cast<int>(pts.size()));
        if (FindBearingMembers(Members, Element, 1, ids, Bearing))
            BuildLoadFaceLines(m, Element, RoomSpanDirection(m, local, Rooms, ids), Faces, ids, ring, nullptr, 0,
                               Members, 1, Interval);
        if (FindBearingMembers(Members, Element, 2, ids, Bearing))
            BuildLoadFaceLines(m, Element, -1, Faces, ids, ring, nullptr, 0, Members, 2, Interval);
    } else if (base == kBaseRoofFace) {
        if (local < 1 || local > m.RoofFaces.Count()) return;
        const TRoofFaceRec f = m.RoofFaces[local];
        if (!FindBearingMembers(Members, Element, 1, ids, Bearing)) return;
        // The reference line is the girder line the face rises from.
        double angle = 0;
        const int32_t k = FindKeta(m, f.KetaID);
        if (k > 0) {
            const TKetaRec g = m.Keta[k];
            angle = std::atan2(g.P2.Y - g.P1.Y, g.P2.X - g.P1.X);
            if (angle < 0) angle += 2 * std::numbers::pi;
        }
        const TPlanRing* outline = nullptr;
        if (f.Floor >= 1 && f.Floor <= StoreyOutlines.size() && StoreyOutlines[f.Floor - 1u].size() >= 3)
            outline = &StoreyOutlines[f.Floor - 1u];
        BuildLoadFaceLines(m, Element, RoofFaceSpanDirection(m, f), Faces, ids, RoofFaceRing(f), outline, angle, Members,
                           1, Interval);
    } else if (base == kBaseNktn) {
        if (local < 1 || local > m.Lists.Nktn.Count()) return;
        const TNktn& s = m.Lists.Nktn.GetItem(local - 1);
        const int32_t fi = SoffitRoofFace(m, s);
        const int dir = fi > 0 ? RoofFaceSpanDirection(m, m.RoofFaces[fi]) : -1;
        if (FindBearingMembers(Members, Element, 1, ids, Bearing))
            BuildLoadFaceLines(m, Element, dir, Faces, ids, SoffitBoardRing(s, 0), nullptr, 0, Members, 1, Interval);
    } else if (base == kBaseAdjstFace) {
        if (local < 1 || local > m.Lists.AdjstFace.Count()) return;
        const TAdjstFace& a = m.Lists.AdjstFace.GetItem(local - 1);
        const TPlanRing ring = OpenRing(a.Vertices.data(), std::clamp<int>(a.VertexCount, 0, 40));
        if (FindBearingMembers(Members, Element, 1, ids, Bearing))
            BuildLoadFaceLines(m, Element, -1, Faces, ids, ring, nullptr, 0, Members, 1, Interval);
    } else if (base == kBaseFlplBeamLoad) {
        if (local < 1 || local > m.Lists.FlplBeamLoad.Count()) return;
        const TFlplBeamLoad& f = m.Lists.FlplBeamLoad.GetItem(local - 1);
        const std::vector<TPoint2D> corners = FloorBeamLoadCorners(f);
        const TPlanRing ring = OpenRing(corners.data(), static_cast<int>(corners.size()));
        if (FindBearingMembers(Members, Element, 1, ids, Bearing))
            BuildLoadFaceLines(m, Element, -1, Faces, ids, ring, nullptr, 0, Members, 1, Interval);
    }
}
