/*
 * Turns the calculated joint results into report rows: one table for the girths that meet columns,
 * one for the two ends of each perimeter beam. Both fillers sort the whole result list once, then
 * walk the storeys from the top down and pick the current storey's records in that order, so rows
 * are grouped by storey first. Shared helpers word the joint and split its auxiliary hardware; a
 * joint gives one row per hardware kind, or a single row without hardware. Without main results
 * neither filler writes.
 */
#include "report/filler/walls/girth_joint_tables.h"

#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "geometry/vector_math.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_services.h"
#include "report/filler/rows/index_sorts.h"
#include "report/filler/rows/member_sorts.h"
#include "report/filler/rows/table_fill_context.h"
#include "report/tables/report_work.h"
#include "model/tables/joint_records.h"

namespace {

constexpr double cEps = 1e-4;
constexpr int cOrderMode = 2;
// A member id is its kind's base plus a 1-based table index: 2000005 is beam 5, 19000012 is wall
// 12.
constexpr int32_t cBeamBase = 2000000, cWallBase = 19000000, cKindStep = 1000000;
constexpr const char* cHardwareTexts[cAuxHardwareGroups] = {"羽子板×", "短冊金物×", "片引き×", "両引き×"};

int StoreyCount(const TReportFillContext& C) { return C.Building->Info.FloorCount; }

uint8_t OkFlag(uint8_t Ok) { return Ok ? 1 : 2; }

// One text per kind of auxiliary hardware present; one empty text without.
std::vector<std::string> HardwareRows(const TKeisanAuxHardware& H) {
    std::vector<std::string> rows;
    for (int g = 0; g < cAuxHardwareGroups; ++g)
        if (const int n = H.Items[static_cast<size_t>(g)].Count(); n > 0)
            rows.push_back(cHardwareTexts[g] + std::to_string(n));
    // Callers write one row per text, so an empty list would drop the joint from the report.
    // Counts 2, 0, 1, 0 give "羽子板×2" and "片引き×1".
    if (rows.empty()) rows.emplace_back();
    return rows;
}

// The end of the girth member away from the column; the column point
// itself for a member that is neither a beam nor a wall.
TPoint2D FarPoint(const BuildingModel& Building, int32_t MemberId, const TPoint2D& Column) {
    const BuildingModel& m = Building;
    // Both ends start at the column, so an id outside both ranges gives two zero distances and
    // returns the column.
    TPoint2D a = Column, b = Column;
    if (MemberId > cBeamBase && MemberId <= cBeamBase + cKindStep && MemberId - cBeamBase <= m.Beams.Count()) {
        const TBeamRec& r = m.Beams[MemberId - cBeamBase];
        a = r.Line.P1, b = r.Line.P2;
    } else if (MemberId > cWallBase && MemberId <= cWallBase + cKindStep && MemberId - cWallBase <= m.Walls.Count()) {
        const TWallRec& r = m.Walls[MemberId - cWallBase];
        a = r.P1, b = r.P2;
    }
    const double da = Distance2D(Column.X, Column.Y, a.X, a.Y), db = Distance2D(Column.X, Column.Y, b.X, b.Y);
    // With the column at (0, 0) and ends (0, 0) and (0, 300), db is 300 and P2 is returned; equal
    // distances give P1.
    return db > da ? b : a;
}

const TKeisanFlplPowerDivi* FindDivision(const TKeisanFlplPowerXY& Part, const TKeisanOutBeamEdgePlusMnus& E) {
    // The three ids are 0-based, and each is checked against the list reached through the one
    // before it, so a negative or too large id gives null.
    if (E.AreaId < 0 || E.IntervalId < 0 || E.DivisionId < 0) return nullptr;
    if (E.AreaId >= Part.Areas.Count()) return nullptr;
    const TKeisanFlplPowerXYArea& area = *Part.Areas.GetItem(E.AreaId);
    if (E.IntervalId >= area.Intervals.Count()) return nullptr;
    const TKeisanFlplPowerWallInter& inter = *area.Intervals.GetItem(E.IntervalId);
    if (E.DivisionId >= inter.Divisions.Count()) return nullptr;
    return inter.Divisions.GetItem(E.DivisionId);
}

void AddPerimeterEnd(const BuildingModel& Building, TStatement_Work& Work, int Storey, const TKeisanFlplPowerXY& Part,
                     const TKeisanOutBeamEdgePlusMnus& E, const TPoint2D& P) {
    const TKeisanFlplPowerDivi* d = FindDivision(Part, E);
    // An end without a matching division still gets its rows, with spacing and mean multiplier 0.
    const double spacing = d ? d->WallLineDistance : 0, mean = d ? d->MeanExistingRatio : 0;
    const std::string joint = HorizontalJointText(Building, E.JointKind, E.HardwareMark);
    const std::vector<std::string> rows = HardwareRows(E.AuxHardware);
    // Further hardware rows repeat the joint and its values; the third text changes, and the last
    // flag is 1 on the first row alone.
    for (size_t i = 0; i < rows.size(); ++i)
        Work.Gaisyuu.AddRow(Building, static_cast<uint8_t>(Storey + 1), {E.PartName, joint, rows[i]}, "",
                            {OkFlag(E.JudgeOk), OkFlag(E.EndGrainJoint), static_cast<uint8_t>(i == 0)}, P, 0, 0,
                            {spacing, mean, E.RequiredRatio, E.JointRatio, E.JudgeValue});
}

}  // namespace

std::string HorizontalJointText(const BuildingModel& Building, int32_t JointKind, const std::string& HardwareMark) {
    // The full code is compared here, before the switch cuts it down to its low byte.
    if (JointKind == kJointThrough) return "通し";
    switch (JointKind & 0xFF) {
        case kJointNone: return {};
        case kJointHardware: return HardwareMark;
        default: break;
    }
    const IModelJointNames* names = Building.JointNames;
    // The low seven bits select the name: 0x85 asks for code 5.
    return names ? names->JointCodeName(JointKind & 127) : std::string();
}

void FillGirthJointRows(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TList_KeisanColmSide& list = Context.KeisanMain->ColmSides;
    // The sort needs one slot per record and leaves list positions in them.
    std::vector<int> order(static_cast<size_t>(list.Count()));
    SortColumnSideJoints(*Context.Building, list, cOrderMode, order);
    for (int s = StoreyCount(Context); s >= 1; --s)
        for (const int k : order) {
            const TKeisanColmSide& c = *list.GetItem(k);
            // A column that cannot be located is placed at the origin, and FarPoint then measures
            // from there.
            const TPoint2D column = ColumnPosition(*Context.Building, c.ColumnIndex).value_or(TPoint2D{0, 0});
            for (int d = 0; d < c.Storeys.Count(); ++d) {
                const TKeisanColmSideData& data = *c.Storeys.GetItem(d);
                // Stored by floor level: level s + 1 is the top of storey s.
                if (data.Storey != s + 1) continue;
                for (int b = 0; b < data.Beams.Count(); ++b) {
                    const TKeisanColmSideBeam& g = *data.Beams.GetItem(b);
                    const TPoint2D far = FarPoint(*Context.Building, g.BeamOfsIndex, column);
                    const std::string joint = HorizontalJointText(*Context.Building, g.JointKind, g.HardwareMark);
                    const std::vector<std::string> rows = HardwareRows(g.AuxHardware);
                    for (size_t i = 0; i < rows.size(); ++i)
                        Work.Dousashi.AddRow(*Context.Building, static_cast<uint8_t>(s), {g.Condition, joint, rows[i]},
                                             OkFlag(g.JudgeOk), static_cast<uint8_t>(i == 0), column, far,
                                             {g.RequiredRatio, g.JointRatio, g.JudgeValue});
                }
            }
        }
}

void FillPerimeterJointRows(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const TList_KeisanOutBeamEdge& list = main.OutBeamEdges;
    std::vector<int> order(static_cast<size_t>(list.Count()));
    const BuildingModel& m = *Context.Building;
    SortPerimeterJoints(m, list, cOrderMode, order);
    for (int s = StoreyCount(Context); s >= 1; --s) {
        const TKeisanFlplPowerData& power = *main.FlplPower.GetStoreyData(s);
        for (const int k : order) {
            const TKeisanOutBeamEdge& e = *list.GetItem(k);
            // The beam table is 1-based; the index is checked before the record is read.
            if (e.BeamIndex < 1 || e.BeamIndex > m.Beams.Count()) continue;
            const TBeamRec& beam = m.Beams[e.BeamIndex];
            // Beam floors count levels too: storey 1 takes the beams with floor 2.
            if (beam.Floor != s + 1) continue;
            TPoint2D p1 = beam.Line.P1, p2 = beam.Line.P2;
            // MinusEnd is written at p1 and PlusEnd at p2, so the points must be in forward order
            // first.
            if (IsBackwardDirection(p1.X, p1.Y, p2.X, p2.Y)) std::swap(p1, p2);
            // Equal X means that the beam runs along Y; such a beam finds its division in the DirX
            // results, the others in DirY.
            const TKeisanFlplPowerXY& part = EqualEps(p1.X, p2.X, cEps) ? power.DirX : power.DirY;
            AddPerimeterEnd(m, Work, s, part, *e.MinusEnd, p1);
            AddPerimeterEnd(m, Work, s, part, *e.PlusEnd, p2);
        }
    }
}
