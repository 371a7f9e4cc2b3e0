/*
 * Writes the floor-diaphragm results as rows of Work.Yuka, or of Work.Gaisyuu for the perimeter
 * joint checks. TWalker goes from the top storey down, X before Y, through the areas and the
 * intervals between neighbouring wall lines. The table kind then decides whether an interval gives
 * rows for its two lines or rows for its divisions. Faces and braces are held there by number, so
 * their symbols and depths are searched for in the other results. The walk needs an area to hold
 * one wall line more than it has intervals.
 */
#include "report/filler/walls/floor_diaphragm_tables.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "report/filler/rows/table_fill_context.h"
#include "report/tables/report_table_kind_names.h"
#include "report/tables/report_work.h"

namespace {

constexpr double cEps = 1e-4;
constexpr const char* cLineGradeNames[3] = {"×", "○", "◎"};
// Face identifiers by element kind.
constexpr int32_t cRoofFaceBase = 18000000, cRoomBase = 30000000, cPerimeterBase = 45000000, cKindStep = 1000000;
// Perimeter regions of horizontal braces.
constexpr uint8_t cBraceRegionKind = 5;

int StoreyCount(const TReportFillContext& C) { return C.Building->Info.FloorCount; }

// Pass is 1 and fail is 2, which leaves 0 for verdict cells that a Yuka row does not fill.
uint8_t OkFlag(uint8_t Ok) { return Ok ? 1 : 2; }

std::string LineGradeName(uint8_t Grade) { return Grade < std::size(cLineGradeNames) ? cLineGradeNames[Grade] : ""; }

// Record numbers start at 1, so the base itself is excluded and the upper limit included. For
// rooms, 30000001 to 31000000 match and 30000000 does not.
bool InKind(int32_t Id, int32_t Base) { return Id > Base && Id <= Base + cKindStep; }

// Subtracting the base gives the record number, so 18000007 means roof face 7, which is then
// searched for in the results. A number without a matching result gives an empty label.
std::string FaceLabel(const BuildingModel& Building, const TKeisanMain& Main, int32_t Id) {
    if (InKind(Id, cRoofFaceBase)) {
        for (int i = 0; i < Main.RoofFaces.Count(); ++i)
            if (Main.RoofFaces.GetItem(i)->FaceIndex == Id - cRoofFaceBase)
                return Main.RoofFaces.GetItem(i)->DiaphragmSymbol;
    } else if (InKind(Id, cRoomBase)) {
        for (int i = 0; i < Main.Rooms.Count(); ++i)
            if (Main.Rooms.GetItem(i)->RoomIndex == Id - cRoomBase) return Main.Rooms.GetItem(i)->DiaphragmSymbol;
    } else if (InKind(Id, cPerimeterBase)) {
        const int32_t record = Id - cPerimeterBase;
        const auto& perimeters = Building.Perimeters;
        // The count is tested first because the record is used as a 1-based index straight after
        // it. InKind has already ruled out numbers below 1.
        if (record > perimeters.Count() || perimeters[record].RegionKind != cBraceRegionKind) return {};
        for (int i = 0; i < Main.BraceRegions.Count(); ++i)
            if (Main.BraceRegions.GetItem(i)->RegionNo == record) return Main.BraceRegions.GetItem(i)->RegionSymbol;
    }
    return {};
}

struct TBraceCell {
    uint8_t Flag = 0;
    double Depth = 0, Ratio = 0;
};

TBraceCell BraceCell(const TKeisanMain& Main, const TKeisanEnv* Env, const TKeisanFlplPowerDiviHiuc& B) {
    for (int i = 0; i < Main.Braces.Count(); ++i) {
        const TKeisanHiuc& h = *Main.Braces.GetItem(i);
        if (h.BraceIndex != B.BraceId) continue;
        // The average depth is taken when the environment asks for it, otherwise the smaller of
        // the two ends. A brace with 105 at the start and 150 at the end gives 105.
        double depth = h.EndDepth;
        if (Env && Env->HiucKMenAve)
            depth = h.AvgDepth;
        else if (LessEps(h.StartDepth, h.EndDepth, cEps))
            depth = h.StartDepth;
        // The leading 1 marks a brace that was found; an unmatched one returns a zeroed cell with
        // flag 0.
        return {1, depth, B.Ratio};
    }
    return {};
}

class TWalker {
public:
    // Dereferences KeisanMain at once, so the caller must have checked it. Only references are
    // kept, so the work and the context must outlive the walker.
    TWalker(TStatement_Work& Work, const TReportFillContext& C) : fWork(Work), fC(C), fMain(*C.KeisanMain) {}

    void Run() {
        for (int s = StoreyCount(fC); s >= 1; --s) {
            const TKeisanFlplPowerData& d = *fMain.FlplPower.GetStoreyData(s);
            for (const bool x : {true, false}) {
                const TKeisanFlplPowerXY& part = x ? d.DirX : d.DirY;
                for (int a = 0; a < part.Areas.Count(); ++a) {
                    const TKeisanFlplPowerXYArea& area = *part.Areas.GetItem(a);
                    const int n = area.Intervals.Count();
                    // X intervals are visited backwards and Y intervals forwards. With three
                    // intervals the X part goes 2, 1, 0 and the Y part 0, 1, 2.
                    for (int j = 0; j < n; ++j) Interval(s, d, x, area, x ? n - 1 - j : j);
                }
            }
        }
    }

private:
    void Interval(int S, const TKeisanFlplPowerData& D, bool X, const TKeisanFlplPowerXYArea& Area, int K) {
        const TKeisanFlplPowerWallInter& inter = *Area.Intervals.GetItem(K);
        // An X part lists its lines from the top: line k + 1 first.
        const TKeisanFlplPowerWallLine& first = *Area.WallLines.GetItem(X ? K + 1 : K);
        const TKeisanFlplPowerWallLine& second = *Area.WallLines.GetItem(X ? K : K + 1);
        const std::string dir = X ? "X" : "Y";
        // Rows made from divisions are filed one floor above the storey they were calculated for;
        // the required multipliers stay on the storey itself.
        const auto floor = static_cast<uint8_t>(S), upper = static_cast<uint8_t>(S + 1);
        if (fC.TableKind == kTableRequiredFloorMultipliers) {
            // Both rows repeat the interval's values. They differ in the line's grade and position
            // and in the flag that marks the first of the pair.
            for (const TKeisanFlplPowerWallLine* l : {&first, &second}) {
                TRowValues<22> v{};
                v[0] = inter.Distance;
                v[1] = inter.Alpha;
                v[2] = inter.DirDistance;
                v[3] = D.SeismicUnitRequired;
                v[4] = inter.SeismicRequiredRatio;
                v[5] = D.WindFactor;
                v[6] = inter.WindRequiredRatio;
                fWork.Yuka.AddRow(*fC.Building, floor, dir, "", LineGradeName(l->LineClass), 0,
                                  {OkFlag(inter.DistanceOk), 0, 0, static_cast<uint8_t>(l == &first), 0}, 1, 0, l->Pos,
                                  v);
            }
            // This table works on whole intervals, so the divisions are not visited.
            return;
        }
        for (int i = 0; i < inter.Divisions.Count(); ++i) {
            const TKeisanFlplPowerDivi& dv = *inter.Divisions.GetItem(i);
            switch (fC.TableKind) {
                case kTableBraceFloorMultipliers:
                case kTableFloorMultipliers: Division(upper, dir, first, second, dv); break;
                case kTableFloorMultiplierVerdicts:
                    for (const TKeisanFlplPowerWallLine* l : {&first, &second}) {
                        // Indexes 17 to 21 belong to this table; the required multipliers use 0 to
                        // 6 and Division uses 7 to 16. The two required ratios come from the
                        // interval and so repeat for each of its divisions.
                        TRowValues<22> v{};
                        v[17] = dv.MeanExistingRatio;
                        v[18] = inter.SeismicRequiredRatio;
                        v[19] = dv.SeismicRatio;
                        v[20] = inter.WindRequiredRatio;
                        v[21] = dv.WindRatio;
                        fWork.Yuka.AddRow(
                            *fC.Building, upper, dir, "", "", 0,
                            {0, OkFlag(dv.SeismicOk), OkFlag(dv.WindOk), static_cast<uint8_t>(l == &first), 0}, 1, 0,
                            l->Pos, v);
                    }
                    break;
                case kTablePerimeterJointChecks:
                    // The check mark (PerimeterJointMark) is the symbol the
                    // table prints.
                    fWork.Gaisyuu.AddRow(*fC.Building, upper, {dv.PartName, dv.PerimeterJointMark, ""}, dir,
                                         {OkFlag(dv.JudgeOk), 1, 1}, TPoint2D{0, 0}, first.Pos, second.Pos,
                                         {dv.WallLineDistance, dv.MeanExistingRatio, dv.PerimeterJointRequired,
                                          dv.PerimeterJointExisting, dv.JudgeValue});
                    break;
                default: break;
            }
        }
    }

    void Division(uint8_t Floor, const std::string& Dir, const TKeisanFlplPowerWallLine& First,
                  const TKeisanFlplPowerWallLine& Second, const TKeisanFlplPowerDivi& Dv) {
        const bool withBraces = fC.TableKind == kTableBraceFloorMultipliers;
        const int faces = Dv.Faces.Count(), braces = Dv.Braces.Count();
        // Two rows are the minimum because each wall line needs one, and the brace table always
        // has at least three. One face and four braces give 4 rows in the brace table but 2 in the
        // other.
        const int rows = std::max({withBraces ? 3 : 2, withBraces ? braces : 0, faces});
        for (int r = 0; r < rows; ++r) {
            // Only the first two rows stand for a wall line. Later rows pass position 0 with
            // hasAxis 0, so that the 0 is not read as a real position.
            const double linePos = r == 0 ? First.Pos : r == 1 ? Second.Pos : 0;
            const uint8_t hasAxis = r < 2 ? 1 : 0;
            std::string label;
            TRowValues<22> v{};
            if (r < faces) {
                const TKeisanFlplPowerDiviKouMen& f = *Dv.Faces.GetItem(r);
                label = FaceLabel(*fC.Building, fMain, f.FaceOfsIndex);
                v[7] = f.FaceRatio;
                v[8] = f.FaceLength;
            }
            TBraceCell brace;
            // In the table without braces, or past the last brace, the cell stays zeroed and its
            // flag 0 goes into the row.
            if (withBraces && r < braces) brace = BraceCell(fMain, fC.Env, *Dv.Braces.GetItem(r));
            // Apart from the two brace cells, the values from here on describe the whole division
            // and repeat on each of its rows.
            v[9] = Dv.FaceMeanRatio;
            v[10] = Dv.Area;
            v[11] = Dv.BraceTribArea;
            v[12] = brace.Depth;
            v[13] = brace.Ratio;
            v[14] = Dv.BraceRatio;
            v[15] = Dv.MeanExistingRatio;
            v[16] = Dv.WallLineDirDistance;
            fWork.Yuka.AddRow(*fC.Building, Floor, Dir, label, "", braces,
                              {0, 0, 0, static_cast<uint8_t>(r == 0), static_cast<uint8_t>(r < faces)}, hasAxis,
                              brace.Flag, linePos, v);
        }
    }

    TStatement_Work& fWork;
    const TReportFillContext& fC;
    const TKeisanMain& fMain;
};

}  // namespace

void FillFloorDiaphragmRows(TStatement_Work& Work, const TReportFillContext& Context) {
    // The walker's constructor needs the results, so this test has to come before it.
    if (!Context.KeisanMain) return;
    TWalker(Work, Context).Run();
}
