/*
 * Turns finished wall calculation results into report rows: one pass gives the check figures per
 * storey and direction, the other gives one row per bearing wall line. Both add nothing without
 * calculation results, and both walk from the top storey down with X before Y, so the order of
 * adding rows is part of the result. The line pass goes through a helper that turns grades into
 * marks and works out how a merged line points to its target.
 */
#include "report/filler/walls/storey_wall_tables.h"

#include <iterator>
#include <string>

#include "calc/results/main/keisan_main.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "report/filler/rows/table_fill_context.h"
#include "report/tables/report_work.h"

namespace {

constexpr const char* cGradeNames[3] = {"××", "○", "◎"};

int StoreyCount(const TReportFillContext& C) { return C.Building->Info.FloorCount; }

// Grades 0, 1 and 2 pick a mark; a larger value gives empty text instead of reading past the
// table.
std::string GradeName(uint8_t Grade) { return Grade < std::size(cGradeNames) ? cGradeNames[Grade] : ""; }

// 2: the line the walls go to is printed above this row, 3: below it; X
// lines are printed from the last index up, Y lines from the first.
uint8_t MergeMark(const TKeisanWallLineData& L, int Index, bool X) {
    if (L.MergedInto != -1) {
        const bool before = L.MergedInto < Index;
        return X ? (before ? 3 : 2) : (before ? 2 : 3);
    }
    return L.LineClass != L.CorrectedClass ? 1 : 0;
}

void AddLine(const BuildingModel& Building, TStatement_Work& Work, int Storey, const TKeisanWallLineData& L, int Index,
             bool X) {
    Work.Tairyoku.AddRow(Building, static_cast<uint8_t>(Storey), X ? "X" : "Y", GradeName(L.LineClass),
                         GradeName(L.CorrectedClass), MergeMark(L, Index, X), L.Pos,
                         {L.FloorLength, L.FloorLength60, L.WallQuantity, L.CorrectedWallQuantity});
}

}  // namespace

void FillStoreyWallSummary(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    for (int s = StoreyCount(Context); s >= 1; --s) {
        const TKeisanWallCompEfficData& d = *Context.KeisanMain->WallCompEffic.GetStoreyData(s);
        for (const bool x : {true, false}) {
            const TKeisanWallCompEfficXY& p = x ? d.DirX : d.DirY;
            TRowValues<28> v{};
            v[23] = p.Existing;
            // The seismic requirement belongs to the storey, so the X and Y rows repeat it, while
            // the wind requirement is per direction.
            v[24] = d.SeismicRequired;
            v[25] = p.SeismicRatio;
            v[26] = p.WindRequired;
            v[27] = p.WindRatio;
            const uint8_t seismic = p.SeismicOk ? 1 : 2, wind = p.WindOk ? 1 : 2;
            Work.Seinou.AddRow(*Context.Building, static_cast<uint8_t>(s), "", x ? "X" : "Y", {}, {seismic, wind}, 0, 0,
                               0, v);
        }
    }
}

void FillBearingWallLines(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanWallLine& lines = Context.KeisanMain->WallLine;
    for (int s = StoreyCount(Context); s >= 1; --s) {
        const TList_KeisanWallLineData& x = *lines.GetListX(s);
        for (int j = x.Count() - 1; j >= 0; --j) AddLine(*Context.Building, Work, s, *x.GetItem(j), j, true);
        const TList_KeisanWallLineData& y = *lines.GetListY(s);
        for (int j = 0; j < y.Count(); ++j) AddLine(*Context.Building, Work, s, *y.GetItem(j), j, false);
    }
}
