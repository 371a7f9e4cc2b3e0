#include "model/outlines/grid_crossings.h"

#include "model/access/grid_address_names.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <tuple>
#include <memory>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/box_grid.h"
#include "geometry/tolerance.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"

std::vector<TAxisSegRec> gAxisSegments;

namespace {

constexpr Double kEps = 1e-4;
constexpr Double kNoLimit = 2147483647.0;

bool Shown(Cardinal flags) { return (flags & kFlagDisplayed) != 0; }

Double SegDist(const TSegment2D& s, const TPoint2D& p) {
    return DistancePointSegment(s.P1.X, s.P1.Y, s.P2.X, s.P2.Y, p.X, p.Y);
}

std::string Trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    const size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}


// How far the point is from the box of each line, less the 0.01 a crossing
// on both may lie outside them (and a little more): never more than the
// distance to any crossing on that line.
std::vector<Double> BoxDistances(const std::vector<TSegment2D>& Segs, const TPoint2D& P) {
    std::vector<Double> away(Segs.size());
    for (size_t i = 0; i < Segs.size(); ++i) {
        const TSegment2D& s = Segs[i];
        const Double dx = std::max({std::min(s.P1.X, s.P2.X) - P.X, P.X - std::max(s.P1.X, s.P2.X), 0.0});
        const Double dy = std::max({std::min(s.P1.Y, s.P2.Y) - P.Y, P.Y - std::max(s.P1.Y, s.P2.Y), 0.0});
        away[i] = std::max(dx, dy) - 1;
    }
    return away;
}

// What the crossing test needs to find on both lines of a pair: lines it
// takes as parallel (upright within 1e-4, or slopes within 0.001) never
// cross, and a crossing on both lies within 0.01 of both boxes.
struct TLineFacts {
    std::vector<bool> Upright;
    std::vector<Double> Slope;
    std::vector<TPoint2D> Lo, Hi;
    size_t Slanted = 0;

    explicit TLineFacts(const std::vector<TSegment2D>& Segs)
        : Upright(Segs.size()), Slope(Segs.size()), Lo(Segs.size()), Hi(Segs.size()) {
        for (size_t i = 0; i < Segs.size(); ++i) {
            const TSegment2D& s = Segs[i];
            Upright[i] = EqualEps(s.P2.X, s.P1.X, 1e-4L);
            if (!Upright[i]) {
                Slope[i] = (s.P2.Y - s.P1.Y) / (s.P2.X - s.P1.X);
                ++Slanted;
            }
            Lo[i] = {std::min(s.P1.X, s.P2.X), std::min(s.P1.Y, s.P2.Y)};
            Hi[i] = {std::max(s.P1.X, s.P2.X), std::max(s.P1.Y, s.P2.Y)};
        }
    }
    // Sure only: anything not a number leaves it false.
    bool CannotCross(size_t I, size_t J) const {
        constexpr Double cMargin = 1;
        if (Lo[I].X > Hi[J].X + cMargin || Lo[J].X > Hi[I].X + cMargin || Lo[I].Y > Hi[J].Y + cMargin ||
            Lo[J].Y > Hi[I].Y + cMargin)
            return true;
        if (Upright[I] || Upright[J]) return Upright[I] && Upright[J];
        return std::fabs(Slope[I] - Slope[J]) < 0.001;
    }
};

// Every pair in order, each crossing on both taking the place of the best
// so far when nearer by more than the tolerance. A pair with a line whose
// box is not nearer than the best so far cannot, so it is passed over.
TPoint2D CrossingsInOrder(const std::vector<TSegment2D>& Segs, const std::vector<Double>& Away, const TPoint2D& P,
                          Double Dist, bool& Found, TPoint2D Cross) {
    Found = false;
    const TLineFacts facts(Segs);
    Double best = Dist;
    for (size_t i = 0; i < Segs.size(); ++i)
        for (size_t j = i + 1; j < Segs.size(); ++j) {
            if (Away[i] >= best) break;
            if (Away[j] >= best || facts.CannotCross(i, j)) continue;
            TPoint2D c;
            if (Seg_Cross(Segs[i].P1, Segs[i].P2, Segs[j].P1, Segs[j].P2, c) != 3) continue;
            const Double d = Pt_Dist(P.X, P.Y, c.X, c.Y);
            if (GreaterEps(best, d, kEps)) {
                best = d;
                Cross = c;
                Found = true;
            }
        }
    return Cross;
}

// The same answer from the crossings near the point alone. When the nearest
// crossings lie at one distance (within 1e-6) and every other one at least
// a unit farther, and the limit is a unit beyond them too, the pass in
// order ends on the first of the nearest: the first near one replaces
// whatever came before, and nothing after it is nearer by the tolerance.
// Anything closer to a tie of the tolerance takes the pass in order.
TPoint2D NearestCrossing(const std::vector<TSegment2D>& Segs, const TPoint2D& P, Double Dist, bool& Found,
                         TPoint2D Cross) {
    constexpr Double cTied = 1e-6, cApart = 1;
    const std::vector<Double> away = BoxDistances(Segs, P);
    const bool finite = std::isfinite(P.X) && std::isfinite(P.Y) && std::isfinite(Dist) &&
                        std::all_of(away.begin(), away.end(), [](Double a) { return std::isfinite(a); });
    if (!finite) return CrossingsInOrder(Segs, away, P, Dist, Found, Cross);
    const TLineFacts facts(Segs);
    Found = false;
    if (facts.Slanted == 0) return Cross;  // every line upright: none crosses another
    std::vector<size_t> byAway(Segs.size());
    for (size_t i = 0; i < byAway.size(); ++i) byAway[i] = i;
    std::stable_sort(byAway.begin(), byAway.end(), [&](size_t a, size_t b) { return away[a] < away[b]; });
    struct TNear {
        size_t I, J;
        Double D;
        TPoint2D C;
    };
    // Every crossing within cApart of the nearest: a pair's crossing is no
    // nearer than either line's box.
    std::vector<TNear> near;
    Double least = std::numeric_limits<Double>::infinity();
    for (size_t t = 0; t < byAway.size() && away[byAway[t]] <= least + cApart; ++t)
        for (size_t u = 0; u < t; ++u) {
            const size_t i = std::min(byAway[t], byAway[u]), j = std::max(byAway[t], byAway[u]);
            if (facts.CannotCross(i, j)) continue;
            TPoint2D c;
            if (Seg_Cross(Segs[i].P1, Segs[i].P2, Segs[j].P1, Segs[j].P2, c) != 3) continue;
            const Double d = Pt_Dist(P.X, P.Y, c.X, c.Y);
            if (!std::isfinite(d)) return CrossingsInOrder(Segs, away, P, Dist, Found, Cross);
            near.push_back({i, j, d, c});
            least = std::min(least, d);
        }
    if (near.empty()) return Cross;
    if (!(Dist >= least + cApart)) return CrossingsInOrder(Segs, away, P, Dist, Found, Cross);
    const TNear* first = nullptr;
    for (const TNear& n : near) {
        if (n.D > least + cTied && n.D <= least + cApart) return CrossingsInOrder(Segs, away, P, Dist, Found, Cross);
        if (n.D <= least + cTied && (!first || n.I < first->I || (n.I == first->I && n.J < first->J))) first = &n;
    }
    Found = true;
    return first->C;
}

// Every crossing of one set of lines, in a box grid, so that the crossings
// near a point are read without the other lines: a whole-house command asks
// for thousands of points over the same axes. It gives the answer
// NearestCrossing gives, and hands over to it for anything else.
class TCrossingIndex {
public:
    explicit TCrossingIndex(std::vector<TSegment2D> Segs) : fSegs(std::move(Segs)) {
        const TLineFacts facts(fSegs);
        // Lines all upright cross nowhere: NearestCrossing says so at once.
        fPlain = facts.Slanted > 0;
        for (const TSegment2D& s : fSegs)
            fPlain = fPlain && std::isfinite(s.P1.X) && std::isfinite(s.P1.Y) && std::isfinite(s.P2.X) &&
                     std::isfinite(s.P2.Y);
        if (!fPlain) return;
        for (size_t i = 0; i < fSegs.size(); ++i)
            for (size_t j = i + 1; j < fSegs.size(); ++j) {
                if (facts.CannotCross(i, j)) continue;
                TPoint2D c;
                if (Seg_Cross(fSegs[i].P1, fSegs[i].P2, fSegs[j].P1, fSegs[j].P2, c) != 3) continue;
                if (!std::isfinite(c.X) || !std::isfinite(c.Y)) fPlain = false;
                fCrossings.push_back({i, j, c});
            }
        if (!fPlain || fCrossings.empty()) return;
        fLo = fHi = fCrossings[0].C;
        fGrid.Reserve(static_cast<int32_t>(fCrossings.size()));
        for (const TCrossing& c : fCrossings) {
            fLo = {std::min(fLo.X, c.C.X), std::min(fLo.Y, c.C.Y)};
            fHi = {std::max(fHi.X, c.C.X), std::max(fHi.Y, c.C.Y)};
            fGrid.Add(c.C, c.C);
        }
        fGrid.Build();
        // The first reach: about the spacing of the crossings.
        const Double side = std::max(fHi.X - fLo.X, fHi.Y - fLo.Y);
        fReach = std::max<Double>(side / std::sqrt(static_cast<double>(fCrossings.size())), 1);
    }

    const std::vector<TSegment2D>& Segs() const { return fSegs; }

    TPoint2D Nearest(const TPoint2D& P, Double Dist, bool& Found, TPoint2D Cross) const {
        constexpr Double cTied = 1e-6, cApart = 1;
        if (!fPlain || !std::isfinite(P.X) || !std::isfinite(P.Y) || !std::isfinite(Dist))
            return NearestCrossing(fSegs, P, Dist, Found, Cross);
        Found = false;
        if (fCrossings.empty()) return Cross;
        // Reaches twice as far each time until every crossing not found is
        // farther than the nearest one found and the margin.
        Double least = std::numeric_limits<Double>::infinity();
        for (Double reach = fReach;; reach *= 2) {
            fGrid.QueryNear(P, reach, fNear);
            fDist.clear();
            least = std::numeric_limits<Double>::infinity();
            for (const int32_t k : fNear) {
                const TPoint2D& c = fCrossings[static_cast<size_t>(k)].C;
                const Double d = Pt_Dist(P.X, P.Y, c.X, c.Y);
                if (!std::isfinite(d)) return NearestCrossing(fSegs, P, Dist, Found, Cross);
                fDist.push_back(d);
                least = std::min(least, d);
            }
            const bool all = P.X - reach <= fLo.X && P.X + reach >= fHi.X && P.Y - reach <= fLo.Y &&
                             P.Y + reach >= fHi.Y;
            // A unit for the rounding of the query box.
            constexpr Double cEdge = 1;
            if (all || reach - cEdge > least + cApart) break;
        }
        if (!(Dist >= least + cApart)) return NearestCrossing(fSegs, P, Dist, Found, Cross);
        const TCrossing* first = nullptr;
        for (size_t n = 0; n < fNear.size(); ++n) {
            const Double d = fDist[n];
            if (d > least + cTied && d <= least + cApart) return NearestCrossing(fSegs, P, Dist, Found, Cross);
            const TCrossing& c = fCrossings[static_cast<size_t>(fNear[n])];
            if (d <= least + cTied && (!first || c.I < first->I || (c.I == first->I && c.J < first->J))) first = &c;
        }
        Found = true;
        return first->C;
    }

private:
    struct TCrossing {
        size_t I, J;
        TPoint2D C;
    };

    std::vector<TSegment2D> fSegs;
    bool fPlain = false;  // the lines and their crossings finite, some slanted
    std::vector<TCrossing> fCrossings;
    TPoint2D fLo{}, fHi{};  // the crossings' box
    Double fReach = 1;
    TBoxGrid fGrid;
    mutable std::vector<int32_t> fNear;
    mutable std::vector<Double> fDist;
};

bool SameSegs(const std::vector<TSegment2D>& A, const std::vector<TSegment2D>& B) {
    return A.size() == B.size() && (A.empty() || std::memcmp(A.data(), B.data(), A.size() * sizeof(TSegment2D)) == 0);
}

// The indexes of the sets of lines asked about last, newest first: the axes
// change seldom, and a command over the house asks about a few storeys.
const TCrossingIndex& CrossingIndexOf(std::vector<TSegment2D>&& Segs) {
    constexpr size_t cKept = 8;
    thread_local std::vector<std::unique_ptr<TCrossingIndex>> kept;
    auto it = std::find_if(kept.begin(), kept.end(), [&](const auto& x) { return SameSegs(x->Segs(), Segs); });
    if (it == kept.end()) {
        if (kept.size() == cKept) kept.pop_back();
        kept.insert(kept.begin(), std::make_unique<TCrossingIndex>(std::move(Segs)));
    } else if (it != kept.begin()) {
        std::rotate(kept.begin(), it, it + 1);
    }
    return *kept.front();
}

}  // namespace

bool FindNearest_GridAxis(const BuildingModel& Building, const TPoint2D& Point, Integer& Index, Byte& Kind, Double Dist,
                          const TAxisKindSet& Kinds, bool OnlyShown) {
    Index = 0;
    bool found = false;
    Double best = Dist;
    const bool all = Kinds.none();
    auto offer = [&](Double d, Integer index, Byte kind) {
        if (!LessEps(d, best, kEps)) return;
        best = d;
        Index = index;
        Kind = kind;
        found = true;
    };
    if (all || Kinds.test(1) || Kinds.test(4))
        for (int32_t i = 1; i <= Building.AxisPosX.Count(); ++i) {
            if (OnlyShown && !Shown(Building.AxisPosX[i].Flags)) continue;
            TSegment2D s;
            GridLineX(s, Building.AxisPosX[i].Coord);
            offer(SegDist(s, Point), i, 0);
        }
    if (all || Kinds.test(2) || Kinds.test(5))
        for (int32_t i = 1; i <= Building.AxisPosY.Count(); ++i) {
            if (OnlyShown && !Shown(Building.AxisPosY[i].Flags)) continue;
            TSegment2D s;
            GridLineY(s, Building.AxisPosY[i].Coord);
            offer(SegDist(s, Point), i, 1);
        }
    if (Kinds.test(4) || Kinds.test(5)) return found;
    for (const TAxisSegRec& a : gAxisSegments) {
        if (OnlyShown && !Shown(a.Flags)) continue;
        bool ok = all || Kinds.test(3);
        if (Kinds.test(1)) ok = EqualEps(a.Seg.P1.X, a.Seg.P2.X, kEps);
        if (Kinds.test(2)) ok = EqualEps(a.Seg.P1.Y, a.Seg.P2.Y, kEps);
        if (ok) offer(SegDist(a.Seg, Point), a.Source, 2);
    }
    return found;
}

namespace {

// The lines NearestGridIntersection reads: those of both axis tables, then
// with WithLines the axis lines of the storey (-1: gAxisSegments).
std::vector<TSegment2D> GridLinesOf(const BuildingModel& m, bool WithLines, Integer Storey, bool OnlyShown) {
    std::vector<TSegment2D> segs;
    for (int32_t i = 1; i <= m.AxisPosX.Count(); ++i) {
        if (OnlyShown && !Shown(m.AxisPosX[i].Flags)) continue;
        TSegment2D s;
        GridLineX(s, m.AxisPosX[i].Coord);
        segs.push_back(s);
    }
    for (int32_t i = 1; i <= m.AxisPosY.Count(); ++i) {
        if (OnlyShown && !Shown(m.AxisPosY[i].Flags)) continue;
        TSegment2D s;
        GridLineY(s, m.AxisPosY[i].Coord);
        segs.push_back(s);
    }
    if (WithLines) {
        if (Storey == -1) {
            for (const TAxisSegRec& a : gAxisSegments)
                if (!OnlyShown || Shown(a.Flags)) segs.push_back(a.Seg);
        } else {
            for (int32_t i = 1; i <= m.AxisLines.Count(); ++i) {
                const TAxisLineRec& a = m.AxisLines[i];
                if (a.Kind != Storey || (OnlyShown && !Shown(a.Flags))) continue;
                segs.push_back(TSegment2D{a.P1, a.P2});
            }
        }
    }
    return segs;
}

struct TGridCrossingsHold {
    const BuildingModel* Building = nullptr;
    struct TKey {
        bool WithLines;
        Integer Storey;
        bool OnlyShown;
        bool operator<(const TKey& o) const {
            return std::tie(WithLines, Storey, OnlyShown) < std::tie(o.WithLines, o.Storey, o.OnlyShown);
        }
    };
    std::map<TKey, std::unique_ptr<TCrossingIndex>> Indexes;
    std::unique_ptr<TAxisPositions> Axes[2];
};

TGridCrossingsHold* gGridCrossingsHold = nullptr;

}  // namespace

TGridCrossingsHeld::TGridCrossingsHeld(const BuildingModel& Building) : fSaved(gGridCrossingsHold) {
    fHold = new TGridCrossingsHold{&Building, {}, {}};
    gGridCrossingsHold = static_cast<TGridCrossingsHold*>(fHold);
}

TGridCrossingsHeld::~TGridCrossingsHeld() {
    gGridCrossingsHold = static_cast<TGridCrossingsHold*>(fSaved);
    delete static_cast<TGridCrossingsHold*>(fHold);
}

bool NearestGridIntersection(const BuildingModel& m, const TPoint2D& Point, TPoint2D& Cross, const TAxisKindSet& Kinds,
                             Double Dist, Integer Storey, bool OnlyShown) {
    const bool withLines = Kinds.none() || Kinds.test(1);
    bool found = false;
    if (gGridCrossingsHold && gGridCrossingsHold->Building == &m) {
        auto& index = gGridCrossingsHold->Indexes[{withLines, Storey, OnlyShown}];
        if (!index) index = std::make_unique<TCrossingIndex>(GridLinesOf(m, withLines, Storey, OnlyShown));
        Cross = index->Nearest(Point, Dist, found, Cross);
        return found;
    }
    Cross = CrossingIndexOf(GridLinesOf(m, withLines, Storey, OnlyShown)).Nearest(Point, Dist, found, Cross);
    return found;
}

namespace {

template <class TTable>
void GatherAxisPositions(const TTable& Axes, TAxisPositions& Out) {
    Out.At.clear();
    for (int32_t i = 1; i <= Axes.Count(); ++i) {
        const double at = Axes[i].Coord;  // a packed field: copied, never bound
        Out.At.push_back(at);
    }
    Out.NaN = std::any_of(Out.At.begin(), Out.At.end(), [](double A) { return std::isnan(A); });
    std::sort(Out.At.begin(), Out.At.end());
    Out.At.erase(std::unique(Out.At.begin(), Out.At.end(), [](double A, double B) { return std::fabs(A - B) < 1e-4; }),
                 Out.At.end());
}

}  // namespace

const TAxisPositions& DistinctAxisPositions(const BuildingModel& Building, bool Y, TAxisPositions& Own) {
    const bool held = gGridCrossingsHold && gGridCrossingsHold->Building == &Building;
    TAxisPositions* out = &Own;
    if (held) {
        std::unique_ptr<TAxisPositions>& kept = gGridCrossingsHold->Axes[Y ? 1 : 0];
        if (kept) return *kept;
        kept = std::make_unique<TAxisPositions>();
        out = kept.get();
    }
    if (Y) GatherAxisPositions(Building.AxisPosY, *out);
    else GatherAxisPositions(Building.AxisPosX, *out);
    return *out;
}

Double GridRecZ(const BuildingModel& Building, Integer Line) {
    const TGridRec& g = Building.Grids[Line];
    return Building.LevelHeight(g.Floor) + g.Z;
}

Double HeightAboveGridRec(const BuildingModel& Building, Integer Line, Byte Storey, Double Offset) {
    return Building.LevelHeight(Storey) + Offset - GridRecZ(Building, Line);
}

Integer NearestGridRecByHeight(const BuildingModel& Building, Byte Storey, Double& Difference, Integer Kind,
                               Double Offset) {
    const auto& t = Building.Grids;
    const Double r = Building.LevelHeight(Storey) + Offset;
    const Integer wanted = Kind == kAnyLevelKind ? kLevelKindStorey : Kind;
    Integer start = 0;
    for (int32_t i = 1; i <= t.Count() && start == 0; ++i)
        if (t[i].Kind == wanted) start = i;
    if (start == 0) start = 1;
    // An empty table has no line to answer with.
    if (t.Count() == 0) {
        Difference = 0;
        return 0;
    }
    Difference = r - GridRecZ(Building, start);
    Integer result = start;
    for (int32_t i = Kind == kAnyLevelKind ? 1 : start; i <= t.Count(); ++i) {
        if (Kind != kAnyLevelKind && t[i].Kind != Kind) continue;
        const Double d = r - GridRecZ(Building, i);
        if (GreaterEps(std::fabs(Difference), std::fabs(d), kEps)) {
            result = i;
            Difference = d;
        }
    }
    if (Kind != kAnyLevelKind || t[result].Kind == kLevelKindStorey) return result;
    for (int32_t i = result + 1; i <= t.Count(); ++i) {
        if (t[i].Kind != kLevelKindStorey) continue;
        const Double d = r - GridRecZ(Building, i);
        if (EqualEps(std::fabs(d), std::fabs(Difference), kEps)) {
            result = i;
            Difference = d;
        }
    }
    return result;
}

Integer FindGridRecOfLevel(const BuildingModel& Building, Byte Storey) {
    const auto& t = Building.Grids;
    for (int32_t i = 1; i <= t.Count(); ++i)
        if (t[i].Kind == kLevelKindStorey && t[i].Floor == Storey) return i;
    return 0;
}

Integer NearestFloorLineOfGridRec(const BuildingModel& Building, Integer Line, Double& Difference) {
    const TGridRec& g = Building.Grids[Line];
    const Byte storey = g.Floor;
    Difference = GridRecZ(Building, Line) - Building.LevelHeight(storey);
    const Double offset = Difference;
    return NearestGridRecByHeight(Building, storey, Difference, 1, offset);
}

Integer LevelOfHeight(const BuildingModel& Building, Double Height) {
    const Integer n = Building.Info.FloorCount;
    for (Integer i = 1; i <= n; ++i)
        if (LessEps(Height, Building.LevelHeight(i + 1), kEps)) return i;
    return n + 1;
}

// By place on the plan: of two axes as near, the one of the lower
// coordinate, whatever order the records stand in.
void NearestGridAxes(const BuildingModel& Building, const TPoint2D& Point, TNearestGridAxes& Result) {
    const BuildingModel& m = Building;
    Result = TNearestGridAxes{0, 0, Point.X, Point.Y, Point};
    for (int dir = 0; dir < 2; ++dir) {
        const auto& axes = dir == 0 ? m.AxisPosX : m.AxisPosY;
        const Double at = dir == 0 ? Point.X : Point.Y;
        Integer& index = dir == 0 ? Result.XIndex : Result.YIndex;
        Double& offset = dir == 0 ? Result.XOffset : Result.YOffset;
        Double best = kNoLimit;
        for (const int32_t i : AxisRecordsByPlace(m, dir)) {
            if (axes[i].NoNaming != 0) continue;
            const Double b = at - axes[i].Coord;
            if (LessEps(std::fabs(b), best, kEps)) {
                best = std::fabs(b);
                index = i;
                offset = b;
            }
        }
    }
}

std::string FormatAxisOffset(const BuildingModel& Building, Double Offset) {
    if (LessEps(std::fabs(Offset), Building.ModuleLength / 4, kEps)) return {};
    if (LessEps(Offset, 0, kEps)) return " " + Inner100ToStr(Offset);
    return " +" + Inner100ToStr(Offset);
}

void GridAxisTexts(const BuildingModel& Building, const TPoint2D& Point, bool SignedOffsets, std::string& XLabel,
                   std::string& YOffset, std::string& YLabel, std::string& XOffset) {
    TNearestGridAxes g;
    NearestGridAxes(Building, Point, g);
    if (g.XIndex != 0) {
        XLabel = Trimmed(Building.AxisPosX[g.XIndex].Label.str());
        XOffset = SignedOffsets ? FormatAxisOffset(Building, g.XOffset) : Inner100ToStr(g.XOffset);
    } else {
        XLabel = Inner100ToStr(Point.X);
        XOffset.clear();
    }
    if (g.YIndex != 0) {
        YLabel = Trimmed(Building.AxisPosY[g.YIndex].Label.str());
        YOffset = SignedOffsets ? FormatAxisOffset(Building, g.YOffset) : Inner100ToStr(g.YOffset);
    } else {
        YLabel = Inner100ToStr(Point.Y);
        YOffset.clear();
    }
}

void FormatPointTexts(const BuildingModel& Building, const TPoint2D& Point, std::string& XText, std::string& YText) {
    std::string xl, yo, yl, xo;
    GridAxisTexts(Building, Point, true, xl, yo, yl, xo);
    XText = xl + xo;
    YText = yl + yo;
}
