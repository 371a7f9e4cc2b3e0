/*
 * Gathers the names of the concrete, bars and bolts used in the foundations into the Gaiyou rows
 * of the work object. FillFoundationMaterials walks the foundation beams, then the mats, then the
 * sills, and the small Add helpers turn a name into a nine-cell row whose last six cells stay
 * blank. Empty names are dropped on the way. Nothing here looks for repeats, so a name goes to
 * AddRow as often as it occurs in the results.
 */
#include "report/filler/summaries/foundation_materials.h"

#include <cmath>
#include <string>

#include "calc/results/records/keisan_foundations.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_mat_foundation.h"
#include "calc/results/parts/keisan_rebar.h"
#include "calc/results/records/keisan_sill_results.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/object_lists.h"
#include "report/filler/rows/table_fill_context.h"
#include "report/tables/report_work.h"

namespace {

constexpr double cEps = 1e-4;
constexpr int cEndPosition = 0, cCentrePosition = 1;

void AddMaterial(TStatement_Work& Work, const std::string& Kind, const std::string& Name, const std::string& Use) {
    Work.Gaiyou.AddRow({Kind, Name, Use, "", "", "", "", "", ""}, 1, {1, 1, 1, 1, 1, 1, 1, 1, 1});
}

// BarKind 0 gets the round-bar label; any other value gets the deformed-bar label.
void AddBar(TStatement_Work& Work, const TTekinData& Bar) {
    if (Bar.Name.empty()) return;
    AddMaterial(Work, Bar.BarKind == 0 ? "丸鋼" : "異形鉄筋", Bar.Name, "基礎");
}

void AddConcrete(TStatement_Work& Work, const std::string& Name) {
    if (!Name.empty()) AddMaterial(Work, "コンクリート", Name, "基礎");
}

void AddBars(TStatement_Work& Work, const TSyukinTopBtmData& Group) {
    for (int i = 0; i < Group.Bars.Count(); ++i) AddBar(Work, *Group.Bars.GetItem(i)->Rebar);
}

// A footing: a footing thickness and a footing wider or narrower than the
// stem.
bool HasFooting(const BuildingModel& Building, int32_t FoundationAddress) {
    // Addresses start one past the table's base value, so base + 3 gives list index 2. The list is
    // read only after the table number and the index range have both been checked; an address of
    // another table yields false.
    const int32_t index = FoundationAddress - OfsBaseValue(kBaseKiso) - 1;
    const auto& list = Building.Lists.Kiso;
    if (FoundationAddress / kOfsBaseStep != kBaseKiso || index < 0 || index >= list.Count()) return false;
    const TKiso& k = list.GetItem(index);
    return !EqualEps(k.FootingThickness, 0, cEps) && !EqualEps(k.StemWidth, k.FootingWidth, cEps);
}

}  // namespace

void FillFoundationMaterials(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    for (int i = 0; i < main.KisoInfos.Count(); ++i) {
        const TKisoInfo& f = *main.KisoInfos.GetItem(i);
        AddConcrete(Work, f.ConcreteName);
        for (int position : {cCentrePosition, cEndPosition}) {
            AddBars(Work, *f.MainBars->GetTopBar(position));
            AddBars(Work, *f.MainBars->GetBottomBar(position));
        }
        AddBar(Work, *f.Stirrups->Rebar);
        // Whether the footing bar is listed depends on the model's section, not on the results: a
        // footing of 150 on a stem of 150 counts as none, even with a thickness. Context.Building
        // must therefore be set once there are foundation beams.
        if (HasFooting(*Context.Building, f.FoundationOfsIndex)) AddBar(Work, *f.Footing->Rebar);
    }
    for (int i = 0; i < main.FunbInfos.Count(); ++i) {
        const TFunbInfo& m = *main.FunbInfos.GetItem(i);
        AddConcrete(Work, m.ConcreteName);
        for (const TFunbSyukinXY* g : {m.MainBarsX.get(), m.MainBarsY.get()}) {
            AddBar(Work, *g->EndBars->Rebar);
            AddBar(Work, *g->CentreBars->Rebar);
        }
    }
    for (int i = 0; i < main.BaseInfos.Count(); ++i) {
        const TBaseInfo& s = *main.BaseInfos.GetItem(i);
        for (int b = 0; b < s.AnchorBolts.Count(); ++b)
            if (!s.AnchorBolts.GetItem(b)->Name.empty())
                AddMaterial(Work, "アンカーボルト", s.AnchorBolts.GetItem(b)->Name, "アンカーボルト");
        for (int h = 0; h < s.HoldDowns.Count(); ++h)
            if (!s.HoldDowns.GetItem(h)->Name.empty())
                AddMaterial(Work, "アンカーボルト", s.HoldDowns.GetItem(h)->Name, "ホールダウン");
    }
}
