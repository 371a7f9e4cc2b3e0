/*
 * Four independent fillers turn the model, the calculation results and the settings of the fill
 * context into rows of the Work lists. The adjustment and wind fillers append to Work.Katei and
 * need KeisanMain; the deflection and section-loss fillers append to Work.Keisan and need
 * Env->Tawami and DataWork respectively. When that source is null, the filler returns before
 * adding a row. Rows are appended in loop order, from the top level down where levels apply, and
 * nothing here sorts them.
 */
#include "report/filler/loads/adjustment_wind_tables.h"

#include <array>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_code_tables.h"
#include "core/keisan/keisan_env.h"
#include "core/keisan/keisan_labels.h"
#include "core/settings/project_settings.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "report/filler/rows/table_fill_context.h"
#include "report/tables/report_table_kind_names.h"
#include "report/tables/report_work.h"

namespace {

int StoreyCount(const TReportFillContext& C) { return C.Building->Info.FloorCount; }

// Line and point adjustments are tied to a member, so the end floor of that member decides the
// level they are listed under.
uint8_t EndFloor(const BuildingModel& Building, int32_t Member) {
    TBuzaiInfoRec info{};
    GetMemberInfo(Building, Member, info);
    return info.FloorE;
}

// Category (1 to 3) and RowKind (0 to 2) advance together for face, line and point. Of the four
// indices only the second is used, for the adjustment's place in its own list.
void AddAdjustment(TStatement_Work& W, int Level, int Index, const char* Text, uint8_t Category, uint8_t RowKind,
                   double V1, double V2) {
    W.Katei.AddRow(static_cast<uint8_t>(Level), {-1, Index, -1, -1}, {Text, "", ""}, {Category, 1, RowKind}, 1,
                   {V1, V2});
}

}  // namespace

void FillLoadAdjustmentRows(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& m = *Context.KeisanMain;
    const auto& lists = Context.Building->Lists;
    // Starts one above the top storey: with 2 storeys the levels run 3, 2, 1. An adjustment whose
    // storey lies outside that range gets no row.
    for (int s = StoreyCount(Context) + 1; s >= 1; --s) {
        for (int i = 0; i < lists.AdjstFace.Count(); ++i) {
            const TAdjstFace& a = lists.AdjstFace.GetItem(i);
            if (a.Storey != s) continue;
            // The area is a calculation result, found by comparing AdjIndex with the list index i.
            // The first match wins, and an adjustment without a result is still listed, with area
            // 0.
            double area = 0;
            for (int k = 0; k < m.FaceLoadAdjs.Count(); ++k)
                if (m.FaceLoadAdjs.GetItem(k)->AdjIndex == i) {
                    area = m.FaceLoadAdjs.GetItem(k)->AdjArea;
                    break;
                }
            AddAdjustment(Work, s, i, "面荷重", 1, 0, a.Value, area);
        }
        for (int i = 0; i < lists.AdjstLine.Count(); ++i) {
            const TAdjstLine& a = lists.AdjstLine.GetItem(i);
            if (EndFloor(*Context.Building, a.Element) != s) continue;
            double length = 0;
            for (int k = 0; k < m.LineLoadAdjs.Count(); ++k)
                if (m.LineLoadAdjs.GetItem(k)->AdjIndex == i) {
                    length = m.LineLoadAdjs.GetItem(k)->AdjLength;
                    break;
                }
            AddAdjustment(Work, s, i, "線荷重", 2, 1, a.Value, length);
        }
        for (int i = 0; i < lists.AdjstPos.Count(); ++i) {
            const TAdjstPos& a = lists.AdjstPos.GetItem(i);
            // A point load has no area or length to look up, so its second value is fixed at 0.
            if (EndFloor(*Context.Building, a.Element) == s) AddAdjustment(Work, s, i, "点荷重", 3, 2, a.Value, 0);
        }
    }
}

void FillWindCoefficientRows(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanWindCa& w = Context.KeisanMain->Wind;
    const int n = StoreyCount(Context);
    // The roof takes the level above the top storey: 2 storeys give two roof rows at level 3, then
    // four wall rows each at levels 2 and 1, ten rows in all.
    const auto roof = static_cast<uint8_t>(n + 1);
    // One force serves both roof rows, whose values differ only in the windward coefficient, first
    // positive, then negative. Their two leading zeros stand where wall rows carry height and Kz.
    const double roofForce = w.VelocityPressure * w.RoofCf;
    Work.Katei.AddRow(roof, {-1, -1, -1, -1}, {"-", "-", ""}, {1, 1, 0}, 1,
                      {0, 0, w.RoofCpeWindwardPos, w.RoofCpeLeeward, w.Cpi, w.RoofCf, roofForce});
    Work.Katei.AddRow(roof, {-1, -1, -1, -1}, {"-", "-", ""}, {1, 0, 1}, 1,
                      {0, 0, w.RoofCpeWindwardNeg, w.RoofCpeLeeward, w.Cpi, w.RoofCf, roofForce});
    // The order has to agree with the index of GetFaceData, because entry f labels the data of
    // face f.
    constexpr std::array<std::array<const char*, 2>, 4> faces{{{"X", "＋"}, {"X", "－"}, {"Y", "＋"}, {"Y", "－"}}};
    for (int s = n; s >= 1; --s)
        for (int f = 0; f < 4; ++f) {
            const TKeisanWindMenData& d = *w.GetFaceData(f);
            const double cf = d.GetVerticalCf(s);
            // Set on a single wall row, the X ＋ face of the top storey, just as only the first
            // roof row carries it.
            const uint8_t first = s == n && f == 0 ? 1 : 0;
            Work.Katei.AddRow(static_cast<uint8_t>(s), {-1, -1, -1, -1},
                              {faces[static_cast<size_t>(f)][0], faces[static_cast<size_t>(f)][1], ""}, {2, first, 2},
                              1,
                              {d.GetHeightZ(s), d.GetKz(s), w.WallCpeWindward, w.WallCpeLeeward, w.Cpi, cf,
                               cf * w.VelocityPressure});
        }
}

void FillDeflectionLimitRows(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.Env || !Context.Env->Tawami) return;
    // Also passed with each row as the size of its block, while the flag for j == 0 marks where a
    // member kind begins.
    const int rows = Context.TableKind == kTableDeflectionLimits ? 3 : 2;
    for (int k = 0; k < cTawamiKinds; ++k) {
        TTawamiRow r{};
        Context.Env->Tawami->GetRow(k, r);
        for (int j = 0; j < rows; ++j)
            Work.Keisan.AddRow(TawamiMemberNames[k], j == 0 ? 1 : 0, r.MmLimitOn[j] ? 1 : 0, rows,
                               {static_cast<double>(r.SpanRatio[j]), static_cast<double>(r.MmLimit[j]),
                                static_cast<double>(r.CreepFactor[j]), r.BearingFactor[j]});
    }
}

void FillSectionLossRows(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.DataWork) return;
    const TDataWorkKouzou& k = Context.DataWork->Kouzou;
    const std::array<std::pair<const char*, const TDataWorkMargin*>, 3> kinds{
        {{"せん断用", &k.Shear}, {"曲げ用", &k.Bending}, {"たわみ用", &k.Deflection}}};
    for (const auto& [text, g] : kinds) {
        // A uniform margin repeats Max in all four columns, so Max 20 gives 20, 20, 20, 20.
        // Otherwise top, bottom and side come from their own fields and Max stays last.
        const double max = g->Max;
        if (g->Uniform)
            Work.Keisan.AddRow(text, 1, 1, 1, {max, max, max, max});
        else
            Work.Keisan.AddRow(text, 1, 1, 1,
                               {static_cast<double>(g->Top), static_cast<double>(g->Bottom),
                                static_cast<double>(g->Side), max});
    }
}
