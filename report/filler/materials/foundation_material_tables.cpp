#include "report/filler/materials/foundation_material_tables.h"

#include <algorithm>

#include "calc/results/records/keisan_foundations.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_mat_foundation.h"
#include "calc/results/parts/keisan_rebar.h"
#include "calc/results/records/keisan_sill_results.h"
#include "report/filler/rows/material_rows.h"
#include "report/filler/rows/member_section_label.h"
#include "report/filler/rows/table_fill_context.h"

namespace {

constexpr int cLongTerm = 0, cShortTerm = 1;
// Main bar positions of a foundation beam.
constexpr int cEnd = 0, cCentre = 1;
constexpr const char* cBarKindNames[] = {"丸鋼", "異形鉄筋"};

const char* BarKindName(uint8_t Kind) { return Kind < std::size(cBarKindNames) ? cBarKindNames[Kind] : ""; }

double BondFa(const TSyukinTopBtmData& Group, int Bar, int Case) {
    return Bar < Group.Bars.Count() ? Group.Bars.GetItem(Bar)->BondFa.Get(Case) : 0;
}

TMaterialRow ConcreteRow(const std::string& Name, double Fc, double Fs, double DesignStrength, double Fa1,
                         double Fa2) {
    TMaterialRow r;
    r.Texts[1] = Name;
    r.V(8) = Fc, r.V(11) = Fs, r.V(16) = DesignStrength, r.V(17) = Fa1, r.V(18) = Fa2;
    return r;
}

// The bar rows of a bar record: its long-term and its short-term row. The
// long-term row opens the pair, the short-term row continues it (Kind 0),
// so the table's tidying merges and folds whole pairs.
// The record keeps the bar's sectional area and perimeter in that order:
// they are its first and second values.
void AddBarPair(TMaterialSorter& Rows, const TTekinData& Bar) {
    if (Bar.Name.empty()) return;
    TMaterialRow r;
    r.Texts[1] = Bar.Name;
    r.Texts[2] = BarKindName(Bar.BarKind);
    r.V(4) = Bar.Area, r.V(14) = Bar.Perimeter;
    TMaterialRow shortTerm = r;
    shortTerm.Kind = 0;
    r.V(9) = Bar.AllowableTension.Get(cLongTerm);
    shortTerm.V(9) = Bar.AllowableTension.Get(cShortTerm);
    Rows.AddPair(r, shortTerm);
}

// The sill's grade and the bolt's shear capacity stand on the long-term
// row only.
void AddBoltPair(TMaterialSorter& Rows, const TKeisanBoltCommon& Bolt, const std::string& SillGrade) {
    TMaterialRow r;
    r.Texts = {"", Bolt.Name, "アンカーボルト", ""};
    r.V(4) = Bolt.Area, r.V(14) = Bolt.Perimeter;
    TMaterialRow shortTerm = r;
    shortTerm.Kind = 0;
    r.Texts[0] = SillGrade;
    r.V(15) = Bolt.AllowableShearQa;
    r.V(9) = Bolt.GetAllowableTension(cLongTerm);
    shortTerm.V(9) = Bolt.GetAllowableTension(cShortTerm);
    Rows.AddPair(r, shortTerm);
}

}  // namespace

void FillFoundationConcreteMaterials(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    TMaterialSorter rows;
    for (int i = 0; i < main.KisoInfos.Count(); ++i) {
        const TKisoInfo& f = *main.KisoInfos.GetItem(i);
        if (f.ConcreteName.empty()) continue;
        const TSyukinTopBtmData& top = *f.MainBars->GetTopBar(cEnd);
        const TSyukinTopBtmData& bottom = *f.MainBars->GetBottomBar(cCentre);
        const int n = std::max({1, top.Bars.Count(), bottom.Bars.Count()});
        for (int j = 0; j < n; ++j) {
            auto row = [&](int Case) {
                return ConcreteRow(f.ConcreteName, f.AllowableCompressionFc.Get(Case), f.AllowableShearFs.Get(Case),
                                   f.DesignStrengthF, BondFa(top, j, Case), BondFa(bottom, j, Case));
            };
            rows.AddPair(row(cLongTerm), row(cShortTerm));
        }
    }
    for (int i = 0; i < main.FunbInfos.Count(); ++i) {
        const TFunbInfo& m = *main.FunbInfos.GetItem(i);
        if (m.ConcreteName.empty()) continue;
        for (const TFunbSyukinXY* bars : {m.MainBarsX.get(), m.MainBarsY.get()}) {
            auto row = [&](int Case) {
                return ConcreteRow(m.ConcreteName, m.GetAllowableCompressionFc(Case), m.GetAllowableShearFs(Case),
                                   m.DesignStrengthF, bars->EndBars->GetBondFa(Case),
                                   bars->CentreBars->GetBondFa(Case));
            };
            rows.AddPair(row(cLongTerm), row(cShortTerm));
        }
    }
    // The wall-quantity report lists the concretes by design strength.
    if (Context.ReportMode == 1)
        rows.Sort([](const TMaterialRow& First, const TMaterialRow*) { return First.V(16); }, false);
    rows.CopyTo(Work);
}

void FillFoundationBarMaterials(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    TMaterialSorter rows;
    for (int i = 0; i < main.KisoInfos.Count(); ++i) {
        const TKisoInfo& f = *main.KisoInfos.GetItem(i);
        for (const int position : {cCentre, cEnd})
            for (const TSyukinTopBtmData* g : {f.MainBars->GetTopBar(position), f.MainBars->GetBottomBar(position)})
                for (int b = 0; b < g->Bars.Count(); ++b) AddBarPair(rows, *g->Bars.GetItem(b)->Rebar);
        AddBarPair(rows, *f.Stirrups->Rebar);
        AddBarPair(rows, *f.Footing->Rebar);
    }
    for (int i = 0; i < main.FunbInfos.Count(); ++i) {
        const TFunbInfo& m = *main.FunbInfos.GetItem(i);
        for (const TFunbSyukinXY* bars : {m.MainBarsX.get(), m.MainBarsY.get()}) {
            AddBarPair(rows, *bars->EndBars->Rebar);
            AddBarPair(rows, *bars->CentreBars->Rebar);
        }
    }
    for (int i = 0; i < main.BaseInfos.Count(); ++i) {
        const TBaseInfo& s = *main.BaseInfos.GetItem(i);
        const std::string grade = ReportGradeName(s.Species);
        for (int b = 0; b < s.AnchorBolts.Count(); ++b)
            if (const TAnkBoltInfo& bolt = *s.AnchorBolts.GetItem(b); !bolt.Name.empty())
                AddBoltPair(rows, bolt, grade);
        for (int h = 0; h < s.HoldDowns.Count(); ++h)
            if (const THdwnInfo& hold = *s.HoldDowns.GetItem(h); !hold.Name.empty()) AddBoltPair(rows, hold, grade);
    }
    rows.Sort([](const TMaterialRow& First,
                 const TMaterialRow* Second) { return Second ? std::max(First.V(9), Second->V(9)) : First.V(9); },
              true);
    rows.CopyTo(Work);
}
