/*
 * Works out the wall-quantity results of every storey: required quantities against earthquake and
 * wind, existing quantity in both directions, the ratios between them, and the eccentricity.
 * CheckWallQuantity46 drives the run. For each storey and direction CollectWallLines refills the
 * line list held by Root.WallComp, and the stiffness centre and second moment are then taken from
 * those same lines, so collecting must come first. Line positions and quantities are in metres,
 * while model coordinates are divided by 100 and multiplied by 0.001 to match. Ratios that fall
 * short add entries to Warnings and do not stop the run.
 */
#include "calc/wall_quantity/keisan_wall_quantity.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

#include "calc/common/keisan_plan_geometry.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_warnings.h"
#include "core/keisan/keisan_env.h"
#include "core/settings/project_settings.h"
#include "geometry/near_reaches.h"
#include "geometry/tolerance.h"
#include "model/access/grid_address_names.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"

namespace {

// One tolerance for all the comparisons below, whether they weigh ratios, metres or snow depth.
constexpr double kEps = 1e-4;

// Column 0..5 of the table, -1 for a building the table does not cover.
int TableColumn(int32_t Storeys, int32_t Storey) {
    // The columns run 1 of 1, then 1 and 2 of 2, then 1 to 3 of 3: storey 2 of a three-storey
    // building gives 2 + 2 = 4.
    if (Storeys == 1 && Storey == 1) return 0;
    if (Storeys == 2 && (Storey == 1 || Storey == 2)) return Storey;
    if (Storeys == 3 && Storey >= 1 && Storey <= 3) return Storey + 2;
    return -1;
}

const TWallRec* ModelWall(const BuildingModel& Building, int32_t Index) {
    const auto& walls = Building.Walls;
    // Wall indices start at 1. An index outside the table gives null, which CollectWallLines takes
    // as a wall to skip.
    if (Index < 1 || Index > walls.Count()) return nullptr;
    return &walls[Index];
}

}  // namespace

double FloorAreaCoefficient(const TKeisanEnv& Env, const TDataWorkFile& Work, int32_t Storeys, int32_t Storey) {
    const int col = TableColumn(Storeys, Storey);
    if (col < 0) return 0;
    const auto c = static_cast<size_t>(col);
    if (!Work.Kouzou.HeavySnow) {
        const Integer roof = Work.Kouzou.RoofSpec;
        // The roof value is used as a row index, so anything but 0 or 1 has to leave here with a
        // zero coefficient.
        if (roof < 0 || roof > 1) return 0;
        return Env.HekiRyo46Yuka[static_cast<size_t>(roof)][c];
    }
    // Up to 1.0 the first snow row holds; from there the value runs in a straight line to the
    // second row at 2.0. A SnowDepth of 150 gives d = 1.5, midway between c1 and c2. The same line
    // goes on past 2.0.
    const double d = Work.Kouzou.SnowDepth * 0.01;
    const double c1 = Env.HekiRyo46Tasetsu[0][c], c2 = Env.HekiRyo46Tasetsu[1][c];
    if (LessEps(d, 1.0, kEps)) return c1;
    return c1 + (c2 - c1) * (d - 1.0);
}

int32_t CountLinesWithWall(const TList_KeisanWallCompTori& Lines, int32_t WallIndex) {
    return Lines.CountContaining(WallIndex);
}

double CalcStiffnessCentre(const TList_KeisanWallCompTori& Lines, double Total) {
    // Taken from the first line: the line quantities are rounded and the
    // total is not, and that small mismatch times a position far from the
    // plan's origin moved the centre of the same house.
    if (Lines.Count() == 0 || EqualEps(Total, 0, kEps)) return 0;
    // Lines at 10 m and 14 m with 3 m and 1 m of wall give sum = 0 * 3 + 4 * 1 = 4, and 10 + 4 / 4
    // = 11 m.
    const double from = Lines.GetItem(0)->Position;
    double sum = 0;
    for (const auto& l : Lines) sum += (l->Position - from) * l->ExistWall;
    return from + sum / Total;
}

// Squared distance from the centre, weighted by wall quantity. With the centre at 11 m, lines at
// 10 m and 14 m holding 3 m and 1 m give 1 * 3 + 9 * 1 = 12.
double CalcStiff2ndMoment(const TList_KeisanWallCompTori& Lines, double Centre) {
    double sum = 0;
    for (const auto& l : Lines) sum += (Centre - l->Position) * (Centre - l->Position) * l->ExistWall;
    return sum;
}

double CollectWallLines(const BuildingModel& Building, uint8_t Kind, uint8_t Direction, int32_t Storey,
                        TList_KeisanWallCompTori& Lines, const TKeisanMain& Root, const TKeisanEnv& Env) {
    Lines.Clear();
    const double w = Env.WallLineDist * 0.001;
    const bool y = Direction == 0;
    // Walls along neither axis wait here until every line exists, because they join lines but
    // never make one.
    std::vector<const TKeisanWall*> oblique;
    // The lines by position, each with its place in the order made: a wall
    // joins the first line made within the distance.
    std::multimap<double, size_t> byPosition;
    for (const auto& cw : Root.Walls) {
        const TWallRec* r = ModelWall(Building, cw->WallIndex);
        // A wall belongs to the storey of its FloorLo only, so it is not counted again on a storey
        // above.
        if (!r || r->FloorLo != Storey) continue;
        const bool alongY = RunsAlongAxis(r->P1, r->P2, false, AlongAxisReach(r->Thickness));
        const bool alongX = RunsAlongAxis(r->P1, r->P2, true, AlongAxisReach(r->Thickness));
        if (!alongY && !alongX) {
            oblique.push_back(cw.get());
            continue;
        }
        if (y ? !alongY : !alongX) continue;
        // A wall along Y is placed by its X coordinate and the other way round; 91000 becomes 0.91
        // m.
        const double pos = (y ? r->P1.X : r->P1.Y) / 100.0 * 0.001;
        TKeisanWallCompTori* line = nullptr;
        size_t first = SIZE_MAX;
        // Widens the map search beyond kEps, so that no line the exact test would accept is left
        // out at the edge of the range.
        constexpr double cBeyond = 1e-3;  // past the tolerance of the test
        const auto last = byPosition.upper_bound(pos + w + cBeyond);
        // Among the lines in reach the one made first wins, not the nearest. With w = 0.5 and
        // lines made at 0.0 and then 0.8, a wall at 0.45 joins 0.0. The result therefore depends
        // on the order of Root.Walls.
        for (auto it = byPosition.lower_bound(pos - w - cBeyond); it != last; ++it)
            if (it->second < first && LessEqEps(std::fabs(it->first - pos), w, kEps)) first = it->second;
        if (first != SIZE_MAX) {
            line = Lines.GetItem(static_cast<int32_t>(first));
        } else {
            auto made = std::make_unique<TKeisanWallCompTori>(Root.RoundingMode);
            made->SetPosition(pos);
            line = made.get();
            // Keyed by the position the line reports after SetPosition, so the search sees the
            // line's own figure. Count is read before Add and so is the index the new line will
            // get.
            byPosition.emplace(made->Position, static_cast<size_t>(Lines.Count()));
            Lines.Add(std::move(made));
        }
        line->WallIndices.Add(cw->WallIndex);
    }
    for (const auto& l : Lines)
        for (const TKeisanWall* cw : oblique) {
            const double a = (y ? cw->StartX : cw->StartY) * 0.001, b = (y ? cw->EndX : cw->EndY) * 0.001;
            // One end within reach is enough, so an oblique wall may join several lines. One that
            // ends near no line adds nothing to the total.
            if (LessEqEps(std::fabs(a - l->Position), w, kEps) || LessEqEps(std::fabs(b - l->Position), w, kEps))
                l->WallIndices.Add(cw->WallIndex);
        }
    // How many lines hold each wall.
    std::unordered_map<int32_t, int32_t> holding;
    std::vector<int32_t> held;
    for (const auto& l : Lines) {
        // Sorted and made unique so that holding counts lines, not entries: an index listed twice
        // in one line still counts once.
        held.assign(l->WallIndices.Items(), l->WallIndices.Items() + l->WallIndices.Count());
        std::sort(held.begin(), held.end());
        held.erase(std::unique(held.begin(), held.end()), held.end());
        for (const int32_t index : held) ++holding[index];
    }
    const int dir = y ? 1 : 2;
    double total = 0;
    for (const auto& l : Lines) {
        double sum = 0;
        for (int32_t k = 0; k < l->WallIndices.Count(); ++k) {
            const int32_t index = l->WallIndices.Items()[k];
            const int32_t at = Root.Walls.IndexOfId(index);
            if (at < 0) continue;
            const TKeisanWall* cw = Root.Walls.GetItem(at);
            const double q = Kind == kWallQuantity46 ? cw->GetWallQty46(dir) : cw->GetWallQtyPerf(dir);
            // A wall held by several lines is shared equally, which keeps it from counting twice
            // in the total: 2000 held by two lines gives 1.0 m to each.
            sum += q / holding[index] * 0.001;
        }
        l->SetExistWall(sum);
        total += sum;
    }
    // Sorting has to wait until here, since byPosition stores indices in the order the lines were
    // made.
    Lines.Sort();
    return total;
}

void CheckWallQuantity46(const BuildingModel& Building, TKeisanMain& Root, TList_KeisanWarning& Warnings,
                         const TDataWorkFile& Work, const TKeisanEnv& Env) {
    TKeisanWallComp& c = Root.WallComp;
    const TKeisanBuild& b = Root.Build;
    c.SetWindUnitReqWall(Env.HekiRyoMi);
    const int32_t n = Building.Info.FloorCount;
    const TPoint2D grid = GridOrigin(Building);
    const TPoint2D origin{grid.X / 100.0 * 0.001, grid.Y / 100.0 * 0.001};  // m
    // A first storey of RC raises both the storey count and the storey looked up. Two storeys
    // above it are read as storeys 2 and 3 of 3; with n = 3 the table no longer covers the
    // building and the coefficient is 0.
    const int e = Work.Kouzou.FirstStoreyRC ? 1 : 0;
    auto ok = [](double ratio) -> uint8_t { return LessEqEps(1.0, ratio, kEps) ? 255 : 0; };
    auto warn = [&](TCalcWarning W, int32_t storey) {
        Warnings.AddWarning(W, -1, static_cast<uint8_t>(storey), {}, {}, 0, -1);
    };
    for (int32_t i = 1; i <= n; ++i) {
        c.SetSeismicUnitReqWall(i, FloorAreaCoefficient(Env, Work, n + e, i + e) * b.FloorFactorIncrease);
        c.SetSeismicReqWall(i, c.GetSeismicUnitReqWall(i) * b.GetFloorArea(i));
        // The axes cross here: the Y requirement takes the X elevation area, and the X requirement
        // the Y one.
        c.SetWindReqWallY(i, b.GetElevAreaX(i) * c.WindUnitReqWall);
        c.SetWindReqWallX(i, b.GetElevAreaY(i) * c.WindUnitReqWall);
        c.SetExistWallY(i, CollectWallLines(Building, kWallQuantity46, 0, i, *c.GetWallLinesY(i), Root, Env));
        c.SetExistWallX(i, CollectWallLines(Building, kWallQuantity46, 1, i, *c.GetWallLinesX(i), Root, Env));
        // The centres are kept to the millimetre from the grid's origin, and
        // the moments and the eccentricity taken from that figure: kept to
        // the millimetre from the plan's origin, the same house drawn 0.4 mm
        // further along would have another eccentricity.
        const auto centre = [&c](double Unrounded, double From, void (TKeisanWallComp::*Set)(int64_t, double),
                                 double (TKeisanWallComp::*Get)(int64_t) const, int32_t Storey) {
            (c.*Set)(Storey, Unrounded - From);
            // The first Set rounds the distance from the grid origin, and this reads it back. With
            // From = 1.0004 and a centre at 5.1236, the distance 4.1232 is kept as 4.123 and the
            // centre becomes 5.1234.
            const double kept = From + (c.*Get)(Storey);
            (c.*Set)(Storey, kept);
            // Callers get this figure and not the stored one, which has been through the setter a
            // second time.
            return kept;
        };
        const double centreY = centre(CalcStiffnessCentre(*c.GetWallLinesY(i), c.GetExistWallY(i)), origin.X,
                                      &TKeisanWallComp::SetStiffCentreY, &TKeisanWallComp::GetStiffCentreY, i);
        const double centreX = centre(CalcStiffnessCentre(*c.GetWallLinesX(i), c.GetExistWallX(i)), origin.Y,
                                      &TKeisanWallComp::SetStiffCentreX, &TKeisanWallComp::GetStiffCentreX, i);
        c.SetSeismicRatioY(i, SafeDivide(c.GetExistWallY(i), c.GetSeismicReqWall(i)));
        c.SetSeismicRatioX(i, SafeDivide(c.GetExistWallX(i), c.GetSeismicReqWall(i)));
        c.SetSeismicOkY(i, ok(c.GetSeismicRatioY(i)));
        c.SetSeismicOkX(i, ok(c.GetSeismicRatioX(i)));
        c.SetWindRatioY(i, SafeDivide(c.GetExistWallY(i), c.GetWindReqWallY(i)));
        c.SetWindRatioX(i, SafeDivide(c.GetExistWallX(i), c.GetWindReqWallX(i)));
        c.SetWindOkY(i, ok(c.GetWindRatioY(i)));
        c.SetWindOkX(i, ok(c.GetWindRatioX(i)));
        if (!c.GetSeismicOkY(i)) warn(TCalcWarning::WallQuantitySeismicY, i);
        if (!c.GetSeismicOkX(i)) warn(TCalcWarning::WallQuantitySeismicX, i);
        if (!c.GetWindOkY(i)) warn(TCalcWarning::WallQuantityWindY, i);
        if (!c.GetWindOkX(i)) warn(TCalcWarning::WallQuantityWindX, i);
        c.SetStiff2ndMomentY(i, CalcStiff2ndMoment(*c.GetWallLinesY(i), centreY));
        c.SetStiff2ndMomentX(i, CalcStiff2ndMoment(*c.GetWallLinesX(i), centreX));
        // Torsion resistance comes from the lines of both directions together, so Y and X share
        // one value and differ only in the wall quantity that divides it.
        const double kt = c.GetStiff2ndMomentY(i) + c.GetStiff2ndMomentX(i);
        c.SetTorsionStiffY(i, kt);
        c.SetTorsionStiffX(i, kt);
        c.SetElasticRadiusY(i, SqrtRatio(c.GetTorsionStiffY(i), c.GetExistWallY(i)));
        c.SetElasticRadiusX(i, SqrtRatio(c.GetTorsionStiffX(i), c.GetExistWallX(i)));
        // Lines along Y have their centre on the X axis, so it is set against the X centroid, and
        // the X lines against the Y centroid.
        c.SetEccentDistY(i, std::fabs((centreY - origin.X) - (b.GetCumCentroidX(i) - origin.X)));
        c.SetEccentDistX(i, std::fabs((centreX - origin.Y) - (b.GetCumCentroidY(i) - origin.Y)));
        c.SetEccentRatioY(i, SafeDivide(c.GetEccentDistY(i), c.GetElasticRadiusY(i)));
        c.SetEccentRatioX(i, SafeDivide(c.GetEccentDistX(i), c.GetElasticRadiusX(i)));
        // The ratios are stored in any case; these two settings decide only whether one above 0.3
        // raises a warning.
        if (Env.BalanceNGEccent && !Env.EccentWallCompEffic) {
            if (LessEps(0.3, c.GetEccentRatioY(i), kEps)) warn(TCalcWarning::WallQuantityEccentricityY, i);
            if (LessEps(0.3, c.GetEccentRatioX(i), kEps)) warn(TCalcWarning::WallQuantityEccentricityX, i);
        }
    }
}
