#include "report/filler/materials/material_tables.h"

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "core/text/numeric_helpers.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "report/filler/rows/member_section_label.h"
#include "report/filler/rows/table_fill_context.h"
#include "report/tables/report_work.h"

namespace {

constexpr double cEps = 1e-4;
constexpr uint8_t cBraceFrameKind = 7;
// The allowable-stress report turns a multiplier into its allowable unit
// shear (N/m).
constexpr double cShearPerMultiplier = 1960;

}  // namespace

void FillWallBraceMaterials(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const BuildingModel& m = *Context.Building;
    for (int i = 0; i < main.Walls.Count(); ++i) {
        const TKeisanWall& w = *main.Walls.GetItem(i);
        if (w.BraceMultName.empty() || w.WallIndex < 1 || w.WallIndex > m.Walls.Count()) continue;
        const int32_t wallId = m.Walls[w.WallIndex].ID;
        const THagaraRec* first = nullptr;
        int hits = 0;
        for (int k = 1; k <= m.Hagara.Count() && hits < 2; ++k) {
            const THagaraRec& h = m.Hagara[k];
            if (h.FrameKind != cBraceFrameKind || h.WallID != wallId) continue;
            if (++hits == 1) first = &h;
        }
        if (!first) continue;
        // The record is packed: copies. Width holds the thickness, Depth
        // the width of the brace.
        const double thickness = first->Width, width = first->Depth;
        const int32_t grade = first->MatCode1;
        TRowValues<24> v{};
        v[0] = w.BraceMult;
        if (Context.ReportMode == 2) v[21] = w.BraceMultComp, v[22] = w.BraceMultTens;
        Work.Zairyou.AddRow({ReportGradeName(grade), w.BraceMultName, hits > 1 ? "両筋かい" : "片筋かい",
                             Inner100ToStr(width) + "×" + Inner100ToStr(thickness)},
                            1, 1, v);
    }
}

void FillBraceRegionMaterials(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const bool average = Context.Env && Context.Env->HiucKMenAve;
    for (int i = 0; i < main.BraceRegions.Count(); ++i) {
        const TKeisanHiucKouM& r = *main.BraceRegions.GetItem(i);
        if (r.RegionSymbol.empty()) continue;
        bool first = true;
        for (int b = 0; b < r.BraceIds.Count(); ++b) {
            const TKeisanHiuc* brace = nullptr;
            for (int k = 0; k < main.Braces.Count() && !brace; ++k)
                if (main.Braces.GetItem(k)->BraceIndex == r.BraceIds.GetItem(b)) brace = main.Braces.GetItem(k);
            if (!brace) continue;
            double depth = brace->EndDepth;
            if (average)
                depth = brace->AvgDepth;
            else if (LessEps(brace->StartDepth, brace->EndDepth, cEps))
                depth = brace->StartDepth;
            TRowValues<24> v{};
            v[0] = b < r.BraceMultipliers.Count() ? r.BraceMultipliers.GetItem(b) : 0;
            v[3] = r.Area;
            v[4] = r.TributaryArea;
            v[5] = depth;
            v[6] = r.RegionMultiplier;
            if (Context.ReportMode == 2) {
                v[10] = r.RegionMultiplier * cShearPerMultiplier;
                v[14] = v[0] * cShearPerMultiplier;
            }
            Work.Zairyou.AddRow({r.RegionSymbol, "", "", ""}, 1, first ? r.BraceCount : 0, v);
            first = false;
        }
    }
}
