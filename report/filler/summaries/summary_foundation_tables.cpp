/*
 * Fills the summary tables of allowable stresses for the foundations: one for concrete with the
 * bond stresses of its bars, one for the bars and bolts themselves. For concrete, bond stresses
 * are collected as unique texts, laid out by ConcreteRows as a group of one or more rows, and
 * groups that repeat are removed at the end by DropRepeatedGroups. Bars and bolts need no
 * grouping: BarRow and BoltRow write a single row for each named item. Both Fill functions do
 * nothing without calculation results.
 */
#include "report/filler/summaries/summary_foundation_tables.h"

#include <string>
#include <vector>

#include "calc/results/records/keisan_foundations.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_mat_foundation.h"
#include "calc/results/parts/keisan_rebar.h"
#include "calc/results/records/keisan_sill_results.h"
#include "core/keisan/keisan_env.h"
#include "core/text/numeric_helpers.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/object_lists.h"
#include "platform/sysutils.h"
#include "report/filler/rows/table_fill_context.h"
#include "report/pages/report_format.h"
#include "report/tables/report_work.h"

namespace {

constexpr double cEps = 1e-4;
constexpr int cCentre = 0, cEnd = 1;

// Source and unit are the same code, so a stress is printed in the unit it is held in and only the
// decimals vary.
std::string Stress(const TKeisanMain& M, double V, uint8_t Decimals) {
    return FormatValue(M, 22, V, TStaUnit{0, 22, Decimals}, false);
}

// Unique bond-stress texts in order of first appearance.
void AddUnique(std::vector<std::string>& List, const std::string& Text) {
    // The comparison is on the formatted text, so two stresses that differ only beyond the printed
    // decimals count as one.
    for (const std::string& t : List)
        if (t == Text) return;
    List.push_back(Text);
}

// Parses the texts back to numbers because text order would put "10.2" before "9.5". Differences
// within the tolerance cause no exchange.
void SortByValue(std::vector<std::string>& List) {
    for (size_t i = 0; i < List.size(); ++i)
        for (size_t j = i + 1; j < List.size(); ++j)
            if (LessEps(StrToFloatLoose(List[j]), StrToFloatLoose(List[i]), cEps)) std::swap(List[i], List[j]);
}

// Holds the three multiplier texts shared by all concrete rows. First is 1 until a row has been
// written and 2 from then on, so one object has to serve the whole table.
struct TConcreteTexts {
    std::string S1, S2, S3;
    uint8_t First = 1;
};

void ConcreteRows(TStatement_Work& Work, const TKeisanMain& M, TConcreteTexts& C, const std::string& Concrete, double Fc, double Fs,
                  const std::vector<std::string>& Top, const std::vector<std::string>& Bottom) {
    // At least one row is written, even for concrete without any bond stress. With two top
    // stresses and one bottom stress there are two rows, the second with a blank bottom cell.
    const size_t n = std::max<size_t>({1, Top.size(), Bottom.size()});
    for (size_t i = 0; i < n; ++i) {
        const uint8_t lead = i == 0 ? 1 : 2;
        auto entry = [&](const std::vector<std::string>& L) { return i < L.size() ? L[i] : std::string(); };
        // Gives 1 for a cell with its own stress, 0 for a blank cell in the group's first row and
        // 2 for a blank cell further down. In the example of two top and one bottom stress, the
        // second row gets 1 and 2.
        auto flag = [&](const std::vector<std::string>& L) -> uint8_t { return i < L.size() ? 1 : i == 0 ? 0 : 2; };
        Work.Gaiyou.AddRow({Concrete, Stress(M, Fc, 2), Stress(M, Fs, 2), entry(Top), entry(Bottom), C.S1, C.S2, C.S3, ""}, 0,
                           {lead, lead, lead, flag(Top), flag(Bottom), C.First, C.First, C.First, 1});
        C.First = 2;
    }
}

// Drops every later group (a row of Flag1 1 and the rows up to the next)
// equal row by row to an earlier one.
void DropRepeatedGroups(TList_Statement_Work_Gaiyou& Rows) {
    // A group runs until the next row whose first flag is 1, or to the end of the list. This
    // depends on ConcreteRows giving 1 to the first row of a group and 2 to the others.
    auto groupEnd = [&](int Start) {
        int e = Start + 1;
        while (e < Rows.Count() && Rows.GetItem(e)->Flag(1) != 1) ++e;
        return e;
    };
    for (int g = 0; g < Rows.Count(); g = groupEnd(g)) {
        const int size = groupEnd(g) - g;
        int h = groupEnd(g);
        while (h < Rows.Count()) {
            const int next = groupEnd(h);
            bool same = next - h == size;
            for (int k = 0; same && k < size; ++k) same = Rows.GetItem(g + k)->Text == Rows.GetItem(h + k)->Text;
            if (same) {
                // Each deletion moves the following rows up, so deleting at h repeatedly removes
                // the whole group, and h then already stands on the next one. With groups A (rows
                // 0-1), B (row 2) and A (rows 3-4), row 3 is deleted twice and rows 0-2 remain.
                // The earlier group stays, so the row that carries the first multiplier flag is
                // kept.
                for (int k = 0; k < size; ++k) Rows.Delete(h);
            } else {
                h = next;
            }
        }
    }
}

bool HasFooting(const BuildingModel& Building, int32_t FoundationAddress) {
    // The first foundation has the address base + 1 and so index 0. The division checks that the
    // address belongs to the foundation table; a failed check returns false before the list is
    // touched.
    const int32_t index = FoundationAddress - OfsBaseValue(kBaseKiso) - 1;
    const auto& list = Building.Lists.Kiso;
    if (FoundationAddress / kOfsBaseStep != kBaseKiso || index < 0 || index >= list.Count()) return false;
    const TKiso& k = list.GetItem(index);
    return !EqualEps(k.FootingThickness, 0, cEps) && !EqualEps(k.StemWidth, k.FootingWidth, cEps);
}

// Stresses of index 0 fill cells two to four and those of index 1 cells five to seven, each as
// compression, tension, shear. BoltRow keeps the same layout, so both can share one table.
void BarRow(TStatement_Work& Work, const TKeisanMain& M, const TTekinData& B) {
    if (B.Name.empty()) return;
    auto s = [&M](double V) { return Stress(M, V, 0); };
    Work.Gaiyou.AddRow({B.Name, s(B.AllowableCompression.Get(0)), s(B.AllowableTension.Get(0)),
                        s(B.AllowableShear.Get(0)), s(B.AllowableCompression.Get(1)), s(B.AllowableTension.Get(1)),
                        s(B.AllowableShear.Get(1)), s(B.BaseStrength), ""},
                       1, {1, 1, 1, 1, 1, 1, 1, 1, 1});
}

void BoltRow(TStatement_Work& Work, const TKeisanMain& M, const TKeisanBoltCommon& B) {
    if (B.Name.empty()) return;
    auto s = [&M](double V) { return Stress(M, V, 0); };
    Work.Gaiyou.AddRow({B.Name, s(B.GetAllowableCompression(0)), s(B.GetAllowableTension(0)),
                        s(B.GetAllowableShear(0)), s(B.GetAllowableCompression(1)), s(B.GetAllowableTension(1)),
                        s(B.GetAllowableShear(1)), s(B.BaseStrength), ""},
                       1, {1, 1, 1, 1, 1, 1, 1, 1, 1});
}

}  // namespace

void FillSummaryConcrete(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& m = *Context.KeisanMain;
    // Without an environment the texts fall back to 1.5 for shear and 2 for bond. The factor for
    // compression is fixed in its text.
    const double shear = Context.Env ? Context.Env->ConkQLongBai : 1.5;
    const double bond = Context.Env ? Context.Env->ConkFLongBai : 2.0;
    TConcreteTexts c{"長期の2倍", "長期の" + FloatToStrTrim(shear) + "倍", "長期の" + FloatToStrTrim(bond) + "倍"};
    auto bonds = [&m](const TSyukinTopBtmData& G, std::vector<std::string>& L) {
        for (int i = 0; i < G.Bars.Count(); ++i) AddUnique(L, Stress(m, G.Bars.GetItem(i)->BondFa.Get(0), 1));
    };
    for (int i = 0; i < m.KisoInfos.Count(); ++i) {
        const TKisoInfo& f = *m.KisoInfos.GetItem(i);
        if (f.ConcreteName.empty()) continue;
        std::vector<std::string> top, bottom;
        bonds(*f.MainBars->GetTopBar(cEnd), top);
        bonds(*f.MainBars->GetBottomBar(cCentre), bottom);
        SortByValue(top);
        SortByValue(bottom);
        ConcreteRows(Work, m, c, f.ConcreteName, f.AllowableCompressionFc.Get(0), f.AllowableShearFs.Get(0), top, bottom);
    }
    // A mat adds at most two stresses to each list, one per direction, and they stay in X, Y order
    // because no sort follows.
    for (int i = 0; i < m.FunbInfos.Count(); ++i) {
        const TFunbInfo& f = *m.FunbInfos.GetItem(i);
        if (f.ConcreteName.empty()) continue;
        std::vector<std::string> top, bottom;
        // Each direction's centre record holds the top bars, its end record the bottom bars.
        for (const TFunbSyukinXY* g : {f.MainBarsX.get(), f.MainBarsY.get()}) {
            AddUnique(top, Stress(m, g->CentreBars->GetBondFa(0), 1));
            AddUnique(bottom, Stress(m, g->EndBars->GetBondFa(0), 1));
        }
        ConcreteRows(Work, m, c, f.ConcreteName, f.GetAllowableCompressionFc(0), f.GetAllowableShearFs(0), top, bottom);
    }
    // Has to come last, since a repeat can lie between any two foundations, beam or mat. It scans
    // from row 0, so Gaiyou must hold only this table's rows.
    DropRepeatedGroups(Work.Gaiyou);
}

void FillSummaryBars(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& m = *Context.KeisanMain;
    for (int i = 0; i < m.KisoInfos.Count(); ++i) {
        const TKisoInfo& f = *m.KisoInfos.GetItem(i);
        for (const int position : {cCentre, cEnd})
            for (const TSyukinTopBtmData* g : {f.MainBars->GetTopBar(position), f.MainBars->GetBottomBar(position)})
                for (int b = 0; b < g->Bars.Count(); ++b) BarRow(Work, m, *g->Bars.GetItem(b)->Rebar);
        BarRow(Work, m, *f.Stirrups->Rebar);
        // The footing bar record is read only if the model's section has a footing, which makes
        // Context.Building necessary here.
        if (HasFooting(*Context.Building, f.FoundationOfsIndex)) BarRow(Work, m, *f.Footing->Rebar);
    }
    for (int i = 0; i < m.FunbInfos.Count(); ++i) {
        const TFunbInfo& f = *m.FunbInfos.GetItem(i);
        for (const TFunbSyukinXY* g : {f.MainBarsX.get(), f.MainBarsY.get()}) {
            BarRow(Work, m, *g->EndBars->Rebar);
            BarRow(Work, m, *g->CentreBars->Rebar);
        }
    }
    for (int i = 0; i < m.BaseInfos.Count(); ++i) {
        const TBaseInfo& s = *m.BaseInfos.GetItem(i);
        for (int b = 0; b < s.AnchorBolts.Count(); ++b) BoltRow(Work, m, *s.AnchorBolts.GetItem(b));
        for (int h = 0; h < s.HoldDowns.Count(); ++h) BoltRow(Work, m, *s.HoldDowns.GetItem(h));
    }
}
