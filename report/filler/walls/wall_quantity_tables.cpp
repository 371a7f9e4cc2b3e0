/*
 * Fills the rows for areas and wall quantities and those for side-zone balance and eccentricity
 * from the stored calculation. Each entry point tests for results, walks the storeys from the top
 * down and lets the table kind choose which figures are set. A row's values start as zeros and
 * each kind sets just some indices, so an index keeps its meaning across the kinds of one table.
 * Sums and most verdicts come ready from the calculation; the eccentricity limit and the shift of
 * the centres to the grid origin are worked out here.
 */
#include "report/filler/walls/wall_quantity_tables.h"

#include <array>
#include <iterator>
#include <string>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "core/keisan/keisan_labels.h"
#include "geometry/tolerance.h"
#include "model/access/grid_address_names.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "report/filler/rows/table_fill_context.h"
#include "report/tables/report_table_kind_names.h"
#include "report/tables/report_work.h"

namespace {

// Added to the eccentricity limit so that rounding does not fail a ratio of 0.3: 0.30005 still
// passes, 0.3002 does not.
constexpr double cEps = 1e-4;

int StoreyCount(const TReportFillContext& C) { return C.Building->Info.FloorCount; }

// A non-zero check byte becomes 1 and zero becomes 2, so a failed check differs from the 0 of a
// row without a verdict.
uint8_t OkFlag(uint8_t Ok) { return Ok ? 1 : 2; }

void AddAtticRow(const BuildingModel& Building, TStatement_Work& Work, const TKeisanBuild& B, int Storey) {
    TRowValues<30> v{};
    v[2] = B.GetAtticArea(Storey);
    v[3] = B.GetAtticClearHeight(Storey);
    v[4] = B.GetAtticAreaAdded(Storey);
    Work.Hekiryou.AddRow(Building, static_cast<uint8_t>(Storey), {"-"}, "", "", 0, 0, 0, {}, 0, {}, v);
}

// One row per floor region, but only v[0] is the region's own; atrium, attic and total floor area
// are storey figures repeated on each row. A storey without regions gives no row, so its totals do
// not appear either.
void AddFloorAreaRows(const BuildingModel& Building, TStatement_Work& Work, const TKeisanBuild& B, int Storey) {
    const TList_FlplWHData& regions = *B.GetFloorAreaRegions(Storey);
    for (int i = 0; i < regions.Count(); ++i) {
        TRowValues<30> v{};
        v[0] = regions.GetItem(i)->Area;
        v[1] = B.GetAtriumArea(Storey);
        // The ground storey has no attic below a floor of its own.
        if (Storey > 1) {
            v[2] = B.GetAtticArea(Storey);
            v[3] = B.GetAtticClearHeight(Storey);
            v[4] = B.GetAtticAreaAdded(Storey);
        }
        v[5] = B.GetFloorArea(Storey);
        Work.Hekiryou.AddRow(Building, static_cast<uint8_t>(Storey), {std::to_string(i + 1)}, "", "", 0, 0, 0, {}, 0,
                             {}, v);
    }
}

void AddElevationRows(const BuildingModel& Building, TStatement_Work& Work, const TKeisanBuild& B, int Storey,
                      bool XRegions) {
    const TList_FlplWHData& regions = XRegions ? *B.GetElevRegionsX(Storey) : *B.GetElevRegionsY(Storey);
    for (int i = 0; i < regions.Count(); ++i) {
        const TFlplWHData& r = *regions.GetItem(i);
        TRowValues<30> v{};
        v[6] = r.WidthW;
        v[7] = r.HeightH;
        v[8] = r.Area;
        // The totals of the regions' own elevation: the storey's band and
        // everything above its FL + 1.35 m.
        v[9] = XRegions ? B.GetStoreyElevAreaX(Storey) : B.GetStoreyElevAreaY(Storey);
        v[10] = XRegions ? B.GetElevAreaX(Storey) : B.GetElevAreaY(Storey);
        Work.Hekiryou.AddRow(Building, static_cast<uint8_t>(Storey), {std::to_string(i)}, "",
                             r.Shape < std::size(FaceShapeMarks) ? FaceShapeMarks[r.Shape] : "", 0, 0, 0, {}, 0, {}, v);
    }
}

void AddWallQuantityStorey(const BuildingModel& Building, TStatement_Work& Work, const TKeisanMain& Main, int Kind,
                           int Storey) {
    const TKeisanBuild& b = Main.Build;
    const TKeisanWallComp& w = Main.WallComp;
    const auto floor = static_cast<uint8_t>(Storey);
    switch (Kind) {
        case kTableSeismicWallQuantity: {
            TRowValues<30> v{};
            // Floor area and seismic requirement do not depend on direction, so this kind has one
            // row per storey with an empty direction; the verdict kind repeats the same
            // requirement for X and Y.
            v[11] = b.GetFloorArea(Storey);
            v[12] = w.GetSeismicUnitReqWall(Storey);
            v[13] = w.GetSeismicReqWall(Storey);
            Work.Hekiryou.AddRow(Building, floor, {}, "", "", 0, 0, 0, {}, 0, {}, v);
            break;
        }
        case kTableWindWallQuantity:
            for (const bool x : {true, false}) {
                TRowValues<30> v{};
                // The areas cross over: the X row takes the Y elevation area and the Y row the X
                // one, while the required quantity keeps the row's own direction. Swapping only
                // one of them would pair a requirement with the wrong area.
                v[14] = x ? b.GetElevAreaY(Storey) : b.GetElevAreaX(Storey);
                v[15] = w.WindUnitReqWall;
                v[16] = x ? w.GetWindReqWallX(Storey) : w.GetWindReqWallY(Storey);
                Work.Hekiryou.AddRow(Building, floor, {}, x ? "X" : "Y", "", 0, 0, 0, {}, 0, {}, v);
            }
            break;
        case kTableWallQuantityVerdicts:
            for (const bool x : {true, false}) {
                TRowValues<30> v{};
                v[25] = x ? w.GetExistWallX(Storey) : w.GetExistWallY(Storey);
                v[26] = w.GetSeismicReqWall(Storey);
                v[27] = x ? w.GetSeismicRatioX(Storey) : w.GetSeismicRatioY(Storey);
                v[28] = x ? w.GetWindReqWallX(Storey) : w.GetWindReqWallY(Storey);
                v[29] = x ? w.GetWindRatioX(Storey) : w.GetWindRatioY(Storey);
                const uint8_t seismic = OkFlag(x ? w.GetSeismicOkX(Storey) : w.GetSeismicOkY(Storey));
                const uint8_t wind = OkFlag(x ? w.GetWindOkX(Storey) : w.GetWindOkY(Storey));
                Work.Hekiryou.AddRow(Building, floor, {}, x ? "X" : "Y", "", 0, 0, 0, {seismic, wind}, 0, {}, v);
            }
            break;
        case kTableElevationAreasX: AddElevationRows(Building, Work, b, Storey, true); break;
        case kTableElevationAreasY: AddElevationRows(Building, Work, b, Storey, false); break;
        default: break;
    }
}

// Side zones in the order of the tables: X first side, X second side,
// Y second side, Y first side.
struct TSideRef {
    const char* Direction;
    // Shared by the two sides of a direction: the wall-rate ratio, its check and the verdict are
    // read from here, while areas and quantities are per side.
    const TKeisanBalanceXY* Record;
    const TKeisanBalancePlusMnus* Side;
};

// The entries borrow pointers from the balance results, so they are valid only as long as B keeps
// them. Both direction records must exist for the storey, as their sides are read at once.
std::array<TSideRef, 4> Sides(const TKeisanBalance& B, int Storey) {
    const TKeisanBalanceXY* x = B.GetBalanceX(Storey);
    const TKeisanBalanceXY* y = B.GetBalanceY(Storey);
    return {TSideRef{"X", x, x->PlusSide.get()}, TSideRef{"X", x, x->MinusSide.get()},
            TSideRef{"Y", y, y->MinusSide.get()}, TSideRef{"Y", y, y->PlusSide.get()}};
}

// The balance record keeps the building-standard and the performance
// figures side by side: the "first" check byte and value are those of the
// building standard (BothSidesOk46, WallRateRatio46), the "third" check byte
// WallRateOk46, the "second" value WallRateRatioPerf. In a side zone V1 .. V10
// are Area, BalconyArea, AtticAreaAdded, FloorAreaForWalls, UnitReqWall,
// ReqWall, ExistWall46, ExistWallPerf, SufficiencyRatio46, SufficiencyRatioPerf.
void AddBalanceStorey(TStatement_Work& Work, const TReportFillContext& C, int Storey) {
    const TKeisanMain& main = *C.KeisanMain;
    const auto floor = static_cast<uint8_t>(Storey);
    const int kind = C.TableKind;
    // Mode 2 adds the performance figures in v[9] to v[11] beside the building-standard ones, and
    // the flag is passed on with the balance rows.
    const bool perf = C.ReportMode == 2;
    if (kind == kTableEccentricity) {
        // Chooses between two result sets for the columns v[13] to v[18]; without an environment
        // the WallComp figures are used.
        const bool useEffic = C.Env && C.Env->EccentWallCompEffic;
        const TKeisanWallComp& w = main.WallComp;
        // The centres as places of the plan, from the grid's origin (m).
        const TPoint2D origin = GridOrigin(*C.Building);
        for (const bool x : {true, false}) {
            TRowValues<19> v{};
            // The origin is held in hundredths of a millimetre and the centres in metres: 91000
            // becomes 910 mm and then 0.91 m. X rows use the Y coordinate because their centres
            // are measured across the direction.
            const double from = (x ? origin.Y : origin.X) / 100 * 0.001;
            v[12] = x ? main.Build.GetCumCentroidY(Storey) : main.Build.GetCumCentroidX(Storey);
            if (useEffic) {
                const TKeisanWallCompEfficData& d = *main.WallCompEffic.GetStoreyData(Storey);
                const TKeisanWallCompEfficXY& e = x ? d.DirX : d.DirY;
                v[13] = e.StiffnessCentre;
                v[14] = e.StiffnessMoment;
                v[15] = e.TorsionKt;
                v[16] = e.ElasticRadius;
                v[17] = e.EccentricDistance;
                v[18] = e.EccentricRatio;
            } else {
                v[13] = x ? w.GetStiffCentreX(Storey) : w.GetStiffCentreY(Storey);
                v[14] = x ? w.GetStiff2ndMomentX(Storey) : w.GetStiff2ndMomentY(Storey);
                v[15] = x ? w.GetTorsionStiffX(Storey) : w.GetTorsionStiffY(Storey);
                v[16] = x ? w.GetElasticRadiusX(Storey) : w.GetElasticRadiusY(Storey);
                v[17] = x ? w.GetEccentDistX(Storey) : w.GetEccentDistY(Storey);
                v[18] = x ? w.GetEccentRatioX(Storey) : w.GetEccentRatioY(Storey);
            }
            // Only the two centres are places and get shifted. The distance in v[17] is a
            // difference of places and the ratio follows from it, so both stay the same whatever
            // the origin.
            v[12] -= from;
            v[13] -= from;
            const bool ok = v[18] < 0.3 + cEps;
            Work.Balance.AddRow(*C.Building, main, floor, x ? "X" : "Y", -1, true, true, ok, false, 0, v);
        }
        return;
    }
    for (const TSideRef& s : Sides(main.Balance, Storey)) {
        const TKeisanBalancePlusMnus& z = *s.Side;
        TRowValues<19> v{};
        switch (kind) {
            case kTableBalanceSides:
            case kTableStressBalanceSides:
                v[0] = z.Area;
                if (C.Env && C.Env->BalanceFlpl) v[1] = z.BalconyArea;
                v[2] = z.AtticAreaAdded;
                v[3] = z.FloorAreaForWalls;
                v[4] = z.UnitReqWall;
                v[5] = z.ReqWall;
                Work.Balance.AddRow(*C.Building, main, floor, s.Direction, -1, true, true, false, perf, z.Position, v);
                break;
            case kTableBalanceWalls:
            case kTableStressBalanceWalls:
                // The zone's existing quantities are set once before the loop, so each wall row
                // repeats them and is told apart by its wall index. The other kinds pass -1 there,
                // as their rows stand for no single wall.
                v[6] = z.ExistWall46;
                if (perf) v[9] = z.ExistWallPerf;
                // A wall the calculation no longer has gives no row
                // (the add operation refuses a wall without quantity).
                for (int i = 0; i < z.WallIndices.Count(); ++i)
                    Work.Balance.AddRow(*C.Building, main, floor, s.Direction, z.WallIndices.GetItem(i), true, true,
                                        false, perf, z.Position, v);
                break;
            case kTableBalanceVerdicts:
            case kTableStressBalanceVerdicts:
                v[5] = z.ReqWall;
                v[6] = z.ExistWall46;
                v[7] = z.SufficiencyRatio46;
                // This ratio comes from the direction's record, so the two side rows of one
                // direction carry the same value, unlike the sufficiency ratio above.
                v[8] = s.Record->WallRateRatio46;
                if (perf) {
                    v[9] = z.ExistWallPerf;
                    v[10] = z.SufficiencyRatioPerf;
                    v[11] = s.Record->WallRateRatioPerf;
                }
                // The row's wall-ratio mark is the ratio's own check and its verdict the
                // balance's (both sides sufficient or the ratio at least 0.5), so a
                // passing building never prints NG under a sufficient pair.
                Work.Balance.AddRow(*C.Building, main, floor, s.Direction, -1, z.SufficiencyOk46 != 0,
                                    s.Record->WallRateOk46 != 0, s.Record->Verdict != 0, perf, z.Position, v);
                break;
            // An unknown kind ends the storey at once, since it would be just as unknown for the
            // remaining sides.
            default: return;
        }
    }
}

}  // namespace

void FillWallQuantityRows(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const int count = StoreyCount(Context);
    // Without this test the attic row for storey count + 1 would be added even for a building with
    // no storeys.
    if (count < 1) return;
    if (Context.TableKind == kTableFloorAreas) {
        // The attic over the top storey is counted as a storey of its own.
        AddAtticRow(*Context.Building, Work, main.Build, count + 1);
        // With two storeys the rows run 3, 2, 1: the attic first, then the floors from the top.
        for (int s = count; s >= 1; --s) AddFloorAreaRows(*Context.Building, Work, main.Build, s);
        return;
    }
    for (int s = count; s >= 1; --s) AddWallQuantityStorey(*Context.Building, Work, main, Context.TableKind, s);
}

void FillBalanceRows(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    for (int s = StoreyCount(Context); s >= 1; --s) AddBalanceStorey(Work, Context, s);
}
