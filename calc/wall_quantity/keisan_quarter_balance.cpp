/*
 * Checks how evenly the walls of a storey are spread, by comparing the outer quarters of its plan
 * in both directions. CheckQuarterBalance cuts the outline into two side zones per direction, then
 * sets each zone's floor area and required wall against the walls collected there. The helpers cut
 * polygons at the quarter lines, measure the pieces and choose the walls that belong to a zone.
 * Results go into the balance records of Root, and a failed direction may add a warning. Regions
 * and the storey figures in Root.Build are read as input, so they must be filled beforehand.
 */
#include "calc/wall_quantity/keisan_quarter_balance.h"

#include <algorithm>
#include <cmath>

#include "calc/common/keisan_calc_regions.h"
#include "calc/common/keisan_plan_geometry.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/common/keisan_storey_regions.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_warnings.h"
#include "calc/wall_quantity/keisan_wall_quantity.h"
#include "core/keisan/keisan_env.h"
#include "core/shapes/point_helpers.h"
#include "core/settings/project_settings.h"
#include "geometry/geometry_routines.h"
#include "geometry/polygon_cutting.h"
#include "geometry/near_reaches.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"

namespace {

constexpr double kEps = 1e-4;
// Plan coordinates are hundredths of a millimetre, so a square of 100,000 by 100,000 units is 1e10
// square units, or 1 m².
constexpr double kAreaToM2 = 1e-10;

double Coord(const TPoint2D& P, uint8_t Direction) { return Direction == 0 ? P.X : P.Y; }

// The infinite cut line at coordinate C across the direction.
void CutLine(uint8_t Direction, double C, TPoint3D& A, TPoint3D& B) {
    constexpr double far = 2147483647.0;
    if (Direction == 0)
        A = {C, -far, 0}, B = {C, far, 0};
    else
        A = {-far, C, 0}, B = {far, C, 0};
}

// Pieces of the polygon beyond the line on the side into Dst.
void SidePieces(uint8_t Direction, uint8_t Side, const TList_Point3D& Poly, double Line, TList_Face3D& Dst) {
    // Pieces are added to Dst without clearing it; SideFaceArea relies on this to gather several
    // polygons in one list.
    if (Poly.Count() < 3) return;
    TPoint3D a, b;
    CutLine(Direction, Line, a, b);
    TList_Face3D pieces;
    CutPolygonByLine(Poly, a, b, 0, 0, pieces);
    for (int32_t i = 0; i < pieces.Count(); ++i) {
        TPoint2D c;
        PolygonLabelPoint(pieces.Face(i), c);
        const double v = Coord(c, Direction);
        // A cut piece lies on one side of the line, so one point inside it tells which. The whole
        // piece is then kept or dropped.
        if (Side == 0 ? v < Line : v > Line) Dst.AddPoints(pieces.Face(i), 0);
    }
}

double FacesArea(const TList_Face3D& Faces) {
    double s = 0;
    for (int32_t i = 0; i < Faces.Count(); ++i) s += PolygonArea(Faces.Face(i).Count(), Faces.Face(i).Items());
    return s;
}

// False when there is no point at all, and Box is then left untouched. The first point seeds both
// corners; after that just X and Y are widened.
bool Extent(const TList_Face3D& Faces, TBox3D& Box) {
    bool any = false;
    for (int32_t i = 0; i < Faces.Count(); ++i) {
        const TList_Point3D& f = Faces.Face(i);
        for (int32_t k = 0; k < f.Count(); ++k) {
            const TPoint3D p = f.Items()[k];
            if (!any) Box.Min = Box.Max = p, any = true;
            Box.Min.X = std::min(Box.Min.X, p.X), Box.Min.Y = std::min(Box.Min.Y, p.Y);
            Box.Max.X = std::max(Box.Max.X, p.X), Box.Max.Y = std::max(Box.Max.Y, p.Y);
        }
    }
    return any;
}

// The outline of the storey above K + J that a zone is measured against.
const TList_Point3D& UpperOutline(int32_t Storey, const TKeisanEnv& Env, const TCalcStoreyRegions& Regions) {
    // CheckQuarterBalance picks the outline of the checked storey by the same setting, so both are
    // measured on the same kind of outline.
    return Env.BalanceFlpl ? Regions.WallDiaphragm(Storey + 1) : Regions.FloorOutline(Storey);
}

bool ZoneOverlaps(const TList_Face3D& Zone, const TList_Point3D& Outline) {
    if (Outline.Count() < 3) return false;
    for (int32_t i = 0; i < Zone.Count(); ++i)
        if (PolygonsOverlap(Zone.Face(i), Outline, false)) return true;
    return false;
}

}  // namespace

void SplitQuarterZones(uint8_t Direction, const TList_Point3D& Outline, TList_Face3D& Minus, TList_Face3D& Plus,
                       double& MinusLine, double& PlusLine) {
    Minus.Clear(), Plus.Clear();
    MinusLine = PlusLine = 0;
    if (Outline.Count() < 3) return;
    TList_Face3D all;
    all.AddPoints(Outline, 0);
    TBox3D box{};
    Extent(all, box);
    const double lo = Direction == 0 ? box.Min.X : box.Min.Y, hi = Direction == 0 ? box.Max.X : box.Max.Y;
    // The quarter is taken from the extent, not the area. An outline from 0 to 800,000 gives q =
    // 200,000 and lines at 200,000 and 600,000; an L-shaped plan may have zones of very different
    // area.
    const double q = (hi - lo) / 4;
    MinusLine = lo + q, PlusLine = hi - q;
    SidePieces(Direction, 0, Outline, MinusLine, Minus);
    SidePieces(Direction, 1, Outline, PlusLine, Plus);
}

// The line comes from the storey outline but the faces are other shapes, such as verandas or
// attics. Their parts outside that outline count as well.
double SideFaceArea(uint8_t Direction, uint8_t Side, const TList_Face3D& Faces, double Line) {
    TList_Face3D pieces;
    for (int32_t i = 0; i < Faces.Count(); ++i) SidePieces(Direction, Side, Faces.Face(i), Line, pieces);
    return FacesArea(pieces);
}

double ZoneUnitReqWall(const BuildingModel& Building, int32_t Storey, const TList_Face3D& Zone,
                       const TDataWorkFile& Work, const TKeisanEnv& Env, const TCalcStoreyRegions& Regions) {
    const int32_t n = Building.Info.FloorCount;
    // The storeys standing over the zone, counted up to the first that does
    // not overlap it: a zone under two storeys takes the three-storey column.
    int32_t a = Storey;
    for (int32_t above = Storey + 1; above <= n; ++above) {
        // With storey 1 of 3, a zone under storey 2 but not under 3 gives a = 2. For the top
        // storey the loop does not run and a stays at Storey.
        if (!ZoneOverlaps(Zone, UpperOutline(above, Env, Regions))) break;
        a = above;
    }
    return FloorAreaCoefficient(Env, Work, a, Storey);
}

double CollectZoneWalls(const BuildingModel& Building, int32_t Storey, uint8_t Side, uint8_t Direction,
                        const TList_Face3D& Zone, const TKeisanMain& Root, double& Perf, TList_Longint& Indices) {
    double sum = 0;
    Perf = 0;
    Indices.Clear();
    TBox3D box{};
    if (!Extent(Zone, box)) return 0;
    const auto& walls = Building.Walls;
    const int dir = Direction == 0 ? 1 : 2;
    for (const auto& cw : Root.Walls) {
        // Wall numbers start at 1. The range is tested first because the last condition indexes
        // the building's walls with the number.
        if (cw->WallIndex < 1 || cw->WallIndex > walls.Count() || walls[cw->WallIndex].FloorLo != Storey) continue;
        // The calculated walls are scaled by 100 to match the units of the zone polygons.
        const double x1 = cw->StartX * 100, y1 = cw->StartY * 100, x2 = cw->EndX * 100, y2 = cw->EndY * 100;
        // A wall a hair off square is along its axis, at its ends' mean.
        const double reach = AlongAxisReach(walls[cw->WallIndex].Thickness);
        const bool alongY = RunsAlongAxis({x1, y1}, {x2, y2}, false, reach);
        const bool alongX = RunsAlongAxis({x1, y1}, {x2, y2}, true, reach);
        const double x = (x1 + x2) / 2, y = (y1 + y2) / 2;
        bool counted = false;
        // Strips divided along X count walls running along Y, and the reverse for the other
        // direction. Just the zone's inner edge is tested, so a wall on the quarter line counts,
        // and so does one lying outside the outline.
        if (Direction == 0 && alongY)
            counted = Side == 1 ? LessEqEps(box.Min.X, x, kEps) : LessEqEps(x, box.Max.X, kEps);
        else if (Direction == 1 && alongX)
            counted = Side == 1 ? LessEqEps(box.Min.Y, y, kEps) : LessEqEps(y, box.Max.Y, kEps);
        else if (!alongX && !alongY && !EqualEps(cw->GetApportionRatio(dir), 0, kEps)) {
            double inside = 0;
            for (int32_t i = 0; i < Zone.Count(); ++i) {
                TList_Line3D parts;
                if (!ClipLineToPolygon({x1, y1, 0}, {x2, y2, 0}, Zone.Face(i), true, true, parts)) continue;
                for (int32_t k = 0; k < parts.Count(); ++k) {
                    const TLine3D l = parts.Items()[k];
                    inside += Pt_Dist(l.P1.X, l.P1.Y, l.P2.X, l.P2.Y);
                }
            }
            // An oblique wall belongs to the zone when at least 70 % of its length lies inside:
            // 2,100 of 3,000 counts, 2,000 does not. Its quantity for the direction is then added
            // in full, not by the length inside.
            counted = LessEqEps(0.7, SafeDivide(inside, Pt_Dist(x1, y1, x2, y2)), kEps);
        }
        if (!counted) continue;
        sum += cw->GetWallQty46(dir) * 0.001;
        Perf += cw->GetWallQtyPerf(dir) * 0.001;
        Indices.Add(cw->WallIndex);
    }
    return sum;
}

void CheckQuarterBalance(const BuildingModel& Building, int32_t Storey, TKeisanMain& Root,
                         TList_KeisanWarning& Warnings, const TDataWorkFile& Work, const TKeisanEnv& Env,
                         const TCalcStoreyRegions& Regions) {
    const int32_t k = Storey, n = Building.Info.FloorCount;
    const TKeisanBuild& b = Root.Build;
    const TList_Point3D& outline = Env.BalanceFlpl ? Regions.WallDiaphragm(k + 1) : Regions.FloorOutline(k);
    TList_Face3D verandas;
    CollectVerandaFaces(Building, static_cast<uint8_t>(k + 1), Regions.WallDiaphragm(k + 1), verandas);
    for (uint8_t direction = 0; direction < 2; ++direction) {
        // Direction 0 splits the plan along X and weighs walls along Y, so its results go to the Y
        // record.
        TKeisanBalanceXY* r = direction == 0 ? Root.Balance.GetBalanceY(k) : Root.Balance.GetBalanceX(k);
        TList_Face3D zones[2];
        double lines[2];
        SplitQuarterZones(direction, outline, zones[0], zones[1], lines[0], lines[1]);
        for (uint8_t side = 0; side < 2; ++side) {
            TKeisanBalancePlusMnus& z = side == 0 ? *r->MinusSide : *r->PlusSide;
            const TList_Face3D& zone = zones[side];
            // Hundredths of a millimetre to metres: 200,000 becomes 2.0.
            z.SetPosition(lines[side] / 100.0 * 0.001);
            z.SetArea(FacesArea(zone) * kAreaToM2);
            z.SetBalconyArea(SideFaceArea(direction, side, verandas, lines[side]) * kAreaToM2);
            for (int32_t j = k + 1; j <= n + 1; ++j)
                z.SetAtticArea(j, SideFaceArea(direction, side, Regions.Attic(j), lines[side]) * kAreaToM2);
            double added = 0;
            for (int32_t j = k + 1; j <= n + 1; ++j) {
                // The level directly above is considered in either case; higher ones need the
                // KoyaUraFlr setting.
                if (j > k + 1 && !Env.KoyaUraFlr) break;
                // Unless KoyaUra1_8 is set, an attic of up to one eighth of the floor is left out:
                // over 80 m² of floor, 10 m² is ignored and 11 m² counts. The test takes the whole
                // storey's attic, not the zone's part.
                if (!Env.KoyaUra1_8 && LessEqEps(b.GetAtticArea(j), 0.125 * b.GetFloorRegionArea(k), kEps)) continue;
                // The attic area is weighted by its clear height: 6 m² at a height of 1400 adds 6
                // * 1400 / 2100 = 4 m².
                added += z.GetAtticArea(j) * b.GetAtticClearHeight(j) / 2100;
            }
            z.SetAtticAreaAdded(added);
            // Reads back the areas stored above, so it must follow them, and the required wall
            // below builds on it in turn. With BalanceFlpl a balcony of 5 m² adds 2 m².
            z.SetFloorAreaForWalls(z.Area + z.AtticAreaAdded + (Env.BalanceFlpl ? 0.4 * z.BalconyArea : 0));
            z.SetUnitReqWall(ZoneUnitReqWall(Building, k, zone, Work, Env, Regions) * b.FloorFactorIncrease);
            z.SetReqWall(z.FloorAreaForWalls * z.UnitReqWall);
            double perf = 0;
            z.SetExistWall46(CollectZoneWalls(Building, k, side, direction, zone, Root, perf, z.WallIndices));
            z.SetExistWallPerf(perf);
            z.SetSufficiencyRatio46(SafeDivide(z.ExistWall46, z.ReqWall));
            z.SetSufficiencyRatioPerf(SafeDivide(z.ExistWallPerf, z.ReqWall));
            // Sufficiency must exceed 1.0, so a ratio of exactly 1.0 does not pass. The wall rate
            // ratio further down passes at exactly 0.5.
            z.SetSufficiencyOk46(LessEps(1.0, z.SufficiencyRatio46, kEps) ? 255 : 0);
            z.SetSufficiencyOkPerf(LessEps(1.0, z.SufficiencyRatioPerf, kEps) ? 255 : 0);
        }
        const TKeisanBalancePlusMnus &m = *r->MinusSide, &p = *r->PlusSide;
        r->SetBothSidesOk46(m.SufficiencyOk46 && p.SufficiencyOk46 ? 255 : 0);
        r->SetBothSidesOkPerf(m.SufficiencyOkPerf && p.SufficiencyOkPerf ? 255 : 0);
        // Smaller over larger, so the order of the sides does not matter: 0.6 and 1.2 give 0.5.
        auto rate = [](double minus, double plus) {
            return LessEps(minus, plus, kEps) ? SafeDivide(minus, plus) : SafeDivide(plus, minus);
        };
        r->SetWallRateRatio46(rate(m.SufficiencyRatio46, p.SufficiencyRatio46));
        r->SetWallRateRatioPerf(rate(m.SufficiencyRatioPerf, p.SufficiencyRatioPerf));
        r->SetWallRateOk46(LessEqEps(0.5, r->WallRateRatio46, kEps) ? 255 : 0);
        r->SetWallRateOkPerf(LessEqEps(0.5, r->WallRateRatioPerf, kEps) ? 255 : 0);
        // Either test is enough, and just the 46 figures decide; the Perf results are recorded
        // beside them.
        r->SetVerdict(r->BothSidesOk46 || r->WallRateOk46 ? 255 : 0);
        const bool byEccentricity = Work.Kouzou.KeisanRoute == 1 && Env.WallPostWay == 1;
        // With route 1 and WallPostWay 1 the failed verdict is still stored, but no warning is
        // raised.
        if (!r->Verdict && !byEccentricity)
            Warnings.AddWarning(direction == 0 ? TCalcWarning::QuarterBalanceY : TCalcWarning::QuarterBalanceX, -1,
                                static_cast<uint8_t>(k), {}, {}, 0, -1);
    }
}
