/*
 * Writes the roofing wind check per roof face into Fuki and the governing shear check per
 * direction and storey into Suihei82. Both functions return without calculation results, need
 * Context.Building for the storey count, and list from the top down. The verdicts and ratios come
 * ready from the results; what is decided here is which face or sense gets a row and how its cells
 * are flagged.
 */
#include "report/filler/summaries/summary_shear_tables.h"

#include <string>

#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_roof_faces.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "platform/sysutils.h"
#include "report/filler/rows/member_check_rules.h"
#include "report/filler/rows/table_fill_context.h"
#include "report/tables/report_table_kind_names.h"
#include "report/tables/report_work.h"

void FillRoofingWindRows(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const auto& records = Context.Building->RoofFaces;
    const TKeisanWindCa& wind = main.Wind;
    // Runs from one above the storey count down to 2, so a two-storey building is searched for
    // faces of floor 3 and then 2. A face with a lower floor number gets no row.
    for (int level = ReportStoreyCount(*Context.Building) + 1; level >= 2; --level)
        for (int i = 0; i < main.RoofFaces.Count(); ++i) {
            const TKeisanRosu& f = *main.RoofFaces.GetItem(i);
            // FaceIndex is 1-based into the model's roof faces. The range test must stay ahead of
            // the lookup in the same condition.
            if (f.FaceIndex < 1 || f.FaceIndex > records.Count() || records[f.FaceIndex].Floor != level) continue;
            const int row = Work.Fuki.AddRow(static_cast<uint8_t>(level), f.RoofingSymbol,
                                             JudgeCode(f.RoofingVerdict != 0),
                                             {wind.PeakCpe, wind.PeakCpi, wind.PeakCf, wind.RoofingWindPressure,
                                              f.RoofingUpliftAllow, f.RoofingRatio});
            // A face whose roofing the master lacks has no allowance to check
            // against; its row says so, as the calculation's warning does.
            if (f.RoofingSymbol.empty() && f.RoofingName.empty()) Work.Fuki.GetItem(row)->MissingRow = cRoofingRowMissing;
        }
}

void FillStoreyShearSummary(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const bool seismic = Context.TableKind == kTableSeismicShearSummary;
    const int storeys = ReportStoreyCount(*Context.Building);
    for (const bool x : {true, false})
        for (int k = storeys; k >= 1; --k) {
            const TKeisanEccentData& d = x ? *main.Eccent.GetDataX(k) : *main.Eccent.GetDataY(k);
            // The table kind selects seismic or wind figures for the ratio, the verdict, the shear
            // and the sufficiency alike.
            const auto ratio = [&](int S) { return seismic ? d.GetSeismicCheckRatio(S) : d.GetWindCheckRatio(S); };
            // The sense with the larger ratio governs; sense 0 on equal ratios.
            const int s = LessEps(ratio(0), ratio(1), cReportEps) ? 1 : 0;
            // All figures of the row are taken from the chosen sense, so they belong together.
            // Ratios of 0.82 and 0.91 select sense 1 throughout.
            const uint8_t ok = seismic ? d.GetSeismicJudgeOk(s) : d.GetWindJudgeOk(s);
            TRowFlags<12> flags{};
            flags[0] = JudgeCode(ok != 0);
            // Only the top storey, which is the first row of each direction, gets 1 here.
            flags[6] = k == storeys ? 1 : 0;
            for (size_t f = 7; f < 12; ++f) flags[f] = 1;
            TRowValues<22> v{};
            v[0] = seismic ? d.GetLineV(s) : d.GetWindLineV(s);
            v[1] = d.GetAllowShearCap(s);
            v[2] = ratio(s);
            v[3] = seismic ? d.GetSeismicSufficiency(s) : d.GetWindSufficiency(s);
            Work.Suihei82.AddRow(*Context.Building, {x ? "X" : "Y", IntToStr(k), "", ""}, {0, 0}, {0, 0}, {0, 0},
                                 {0, 0}, 0, 1, 1, {1, 1, 1, 1, 1, 1, 1, 1}, flags, v);
        }
}
