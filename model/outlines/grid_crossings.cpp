#include "model/outlines/grid_crossings.h"

#include <algorithm>
#include <cmath>

#include "core/numeric_helpers.h"
#include "core/point_helpers.h"
#include "core/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"

std::vector<TAxisSegRec> gAxisSegments;

namespace {

constexpr Double kEps = 1e-4;
constexpr Double kNoLimit = 2147483647.0;

bool Shown(Cardinal flags) { return (flags & kFlagDisplayed) != 0; }

Double SegDist(const TSegment2D& s, const TPoint2D& p) { return Pt_SegDist(s.P1.X, s.P1.Y, s.P2.X, s.P2.Y, p.X, p.Y); }

std::string Trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    const size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

}  // namespace

bool FindNearest_GridAxis(const TPoint2D& Point, Integer& Index, Byte& Kind, Double Dist, const TAxisKindSet& Kinds,
                          bool OnlyShown) {
    const BuildingModel& m = Model();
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
        for (int32_t i = 1; i <= m.AxisPosX.Count(); ++i) {
            if (OnlyShown && !Shown(m.AxisPosX[i].Flags)) continue;
            TSegment2D s;
            GridLineX(s, m.AxisPosX[i].Coord);
            offer(SegDist(s, Point), i, 0);
        }
    if (all || Kinds.test(2) || Kinds.test(5))
        for (int32_t i = 1; i <= m.AxisPosY.Count(); ++i) {
            if (OnlyShown && !Shown(m.AxisPosY[i].Flags)) continue;
            TSegment2D s;
            GridLineY(s, m.AxisPosY[i].Coord);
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

bool NearestGridIntersection(const TPoint2D& Point, TPoint2D& Cross, const TAxisKindSet& Kinds, Double Dist,
                             Integer Storey, bool OnlyShown) {
    const BuildingModel& m = Model();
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
    if (Kinds.none() || Kinds.test(1)) {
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
    // A crossing on both lies within 0.01 of both boxes, so a pair with a
    // line whose box is not nearer the point than the best so far cannot
    // take its place. The pairs are still tried in order.
    std::vector<Double> away(segs.size());
    for (size_t i = 0; i < segs.size(); ++i) {
        const TSegment2D& s = segs[i];
        const Double dx = std::max({std::min(s.P1.X, s.P2.X) - Point.X, Point.X - std::max(s.P1.X, s.P2.X), 0.0});
        const Double dy = std::max({std::min(s.P1.Y, s.P2.Y) - Point.Y, Point.Y - std::max(s.P1.Y, s.P2.Y), 0.0});
        away[i] = std::max(dx, dy) - 1;
    }
    bool found = false;
    Double best = Dist;
    for (size_t i = 0; i < segs.size(); ++i)
        for (size_t j = i + 1; j < segs.size(); ++j) {
            if (away[i] >= best) break;
            if (away[j] >= best) continue;
            TPoint2D c;
            if (Seg_Cross(segs[i].P1, segs[i].P2, segs[j].P1, segs[j].P2, c) != 3) continue;
            const Double d = Pt_Dist(Point.X, Point.Y, c.X, c.Y);
            if (GreaterEps(best, d, kEps)) {
                best = d;
                Cross = c;
                found = true;
            }
        }
    return found;
}

Double GridRecZ(Integer Line) {
    const TGridRec& g = Model().Grids[Line];
    return Model().LevelHeight(g.Floor) + g.Z;
}

Double HeightAboveGridRec(Integer Line, Byte Storey, Double Offset) {
    return Model().LevelHeight(Storey) + Offset - GridRecZ(Line);
}

Integer NearestGridRecByHeight(Byte Storey, Double& Difference, Integer Kind, Double Offset) {
    const BuildingModel& m = Model();
    const auto& t = m.Grids;
    const Double r = m.LevelHeight(Storey) + Offset;
    const Integer wanted = Kind == -1 ? 1 : Kind;
    Integer start = 0;
    for (int32_t i = 1; i <= t.Count() && start == 0; ++i)
        if (t[i].Kind == wanted) start = i;
    if (start == 0) start = 1;
    // An empty table has no line to answer with.
    if (t.Count() == 0) {
        Difference = 0;
        return 0;
    }
    Difference = r - GridRecZ(start);
    Integer result = start;
    for (int32_t i = Kind == -1 ? 1 : start; i <= t.Count(); ++i) {
        if (Kind != -1 && t[i].Kind != Kind) continue;
        const Double d = r - GridRecZ(i);
        if (GreaterEps(std::fabs(Difference), std::fabs(d), kEps)) {
            result = i;
            Difference = d;
        }
    }
    if (Kind != -1 || t[result].Kind == kLevelKindStorey) return result;
    for (int32_t i = result + 1; i <= t.Count(); ++i) {
        if (t[i].Kind != kLevelKindStorey) continue;
        const Double d = r - GridRecZ(i);
        if (EqualEps(std::fabs(d), std::fabs(Difference), kEps)) {
            result = i;
            Difference = d;
        }
    }
    return result;
}

Integer FindGridRecOfLevel(Byte Storey) {
    const auto& t = Model().Grids;
    for (int32_t i = 1; i <= t.Count(); ++i)
        if (t[i].Kind == kLevelKindStorey && t[i].Floor == Storey) return i;
    return 0;
}

Integer NearestFloorLineOfGridRec(Integer Line, Double& Difference) {
    const TGridRec& g = Model().Grids[Line];
    const Byte storey = g.Floor;
    Difference = GridRecZ(Line) - Model().LevelHeight(storey);
    const Double offset = Difference;
    return NearestGridRecByHeight(storey, Difference, 1, offset);
}

Integer LevelOfHeight(Double Height) {
    const Integer n = gBuildInfo.FloorCount;
    for (Integer i = 1; i <= n; ++i)
        if (LessEps(Height, Model().LevelHeight(i + 1), kEps)) return i;
    return n + 1;
}

void NearestGridAxes(const TPoint2D& Point, TNearestGridAxes& Result) {
    const BuildingModel& m = Model();
    Result = TNearestGridAxes{0, 0, Point.X, Point.Y, Point};
    Double best = kNoLimit;
    for (int32_t i = 1; i <= m.AxisPosX.Count(); ++i) {
        if (m.AxisPosX[i].NoNaming != 0) continue;
        const Double b = Point.X - m.AxisPosX[i].Coord;
        if (LessEps(std::fabs(b), best, kEps)) {
            best = std::fabs(b);
            Result.XIndex = i;
            Result.XOffset = b;
        }
    }
    best = kNoLimit;
    for (int32_t i = 1; i <= m.AxisPosY.Count(); ++i) {
        if (m.AxisPosY[i].NoNaming != 0) continue;
        const Double b = Point.Y - m.AxisPosY[i].Coord;
        if (LessEps(std::fabs(b), best, kEps)) {
            best = std::fabs(b);
            Result.YIndex = i;
            Result.YOffset = b;
        }
    }
}

std::string FormatAxisOffset(Double Offset) {
    if (LessEps(std::fabs(Offset), Model().ModuleLength / 4, kEps)) return {};
    if (LessEps(Offset, 0, kEps)) return " " + Inner100ToStr(Offset);
    return " +" + Inner100ToStr(Offset);
}

void GridAxisTexts(const TPoint2D& Point, bool SignedOffsets, std::string& XLabel, std::string& YOffset,
                   std::string& YLabel, std::string& XOffset) {
    const BuildingModel& m = Model();
    TNearestGridAxes g;
    NearestGridAxes(Point, g);
    if (g.XIndex != 0) {
        XLabel = Trimmed(m.AxisPosX[g.XIndex].Label.str());
        XOffset = SignedOffsets ? FormatAxisOffset(g.XOffset) : Inner100ToStr(g.XOffset);
    } else {
        XLabel = Inner100ToStr(Point.X);
        XOffset.clear();
    }
    if (g.YIndex != 0) {
        YLabel = Trimmed(m.AxisPosY[g.YIndex].Label.str());
        YOffset = SignedOffsets ? FormatAxisOffset(g.YOffset) : Inner100ToStr(g.YOffset);
    } else {
        YLabel = Inner100ToStr(Point.Y);
        YOffset.clear();
    }
}

void FormatPointTexts(const TPoint2D& Point, std::string& XText, std::string& YText) {
    std::string xl, yo, yl, xo;
    GridAxisTexts(Point, true, xl, yo, yl, xo);
    XText = xl + xo;
    YText = yl + yo;
}
