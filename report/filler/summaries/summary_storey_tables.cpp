/*
 * Fills the per-storey summary tables: seismic forces, storey shear, wall quantities, balance,
 * eccentricity and drift. Apart from the seismic forces, the tables are driven by
 * EachDirectionStorey, which calls back once per direction and storey. Most of those callbacks
 * pass on to SenseRows, which writes a pair of rows and lets the table fill the cells from the
 * fourth on. TCells formats the numbers, and the rows end up in Gaiyou. Every table needs
 * calculation results and a building.
 */
#include "report/filler/summaries/summary_storey_tables.h"

#include <functional>
#include <string>

#include "calc/results/main/keisan_main.h"
#include "core/settings/project_settings.h"
#include "core/text/numeric_helpers.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "platform/sysutils.h"
#include "report/filler/rows/table_fill_context.h"
#include "report/pages/report_format.h"
#include "report/tables/report_table_kind_names.h"
#include "report/tables/report_work.h"

namespace {

constexpr uint8_t cN = 18, cKN = 29, cM = 3, cM2 = 6, cMm = 1, cPlain = 0;

// The cells of the results being printed, rounded by their mode.
struct TCells {
    const TKeisanMain& Results;
    std::string Num(uint8_t Source, double V, uint8_t Decimals) const {
        // Forces are held in N but printed in kN, so 12345 appears as 12.345 with the three
        // decimals of KN. Other quantities keep their own unit.
        const uint8_t unit = Source == cN ? cKN : Source;
        return FormatValue(Results, Source, V, TStaUnit{0, unit, Decimals}, false);
    }
    std::string KN(double V) const { return Num(cN, V, 3); }
    std::string M(double V) const { return Num(cM, V, 3); }
    std::string Plain(double V, uint8_t Decimals = 3) const { return Num(cPlain, V, Decimals); }
};

// Without work file data the first storey counts as timber like the others.
bool MixedFirstStorey(const TReportFillContext& C) { return C.DataWork && C.DataWork->Kouzou.FirstStoreyRC; }
double RcWeight(const TReportFillContext& C) {
    return C.DataWork ? static_cast<double>(C.DataWork->Kouzou.RCWeight) : 200000.0;
}
int Storeys(const TReportFillContext& C) { return C.Building->Info.FloorCount; }

// With a reinforced-concrete first storey the timber storeys get a prefix, which sets them apart
// from the "RC1" row. Their numbers still start at 1.
std::string StoreyLabel(const TReportFillContext& C, int S) {
    return MixedFirstStorey(C) ? "木造" + IntToStr(S) : IntToStr(S);
}

void Add(TStatement_Work& Work, const TRowTexts<9>& T, const TRowFlags<9>& F) { Work.Gaiyou.AddRow(T, 0, F); }

// Direction X then Y, storeys from the top down; Row adds the rows of one
// storey, told whether it is the direction's first.
void EachDirectionStorey(const TReportFillContext& C, const std::function<void(bool X, int S, bool First)>& Row) {
    for (const bool x : {true, false}) {
        // Reset for each direction, so the top storey is reported as first once for X and once for
        // Y. A floor count of 0 produces no calls.
        bool first = true;
        for (int s = Storeys(C); s >= 1; --s) {
            Row(x, s, first);
            first = false;
        }
    }
}

const TKeisanEccentData* Eccent(const TKeisanMain& M, bool X, int S) {
    return X ? M.Eccent.GetDataX(S) : M.Eccent.GetDataY(S);
}

// The two sense rows of one storey: Texts fills Text4.. of sense k.
void SenseRows(TStatement_Work& Work, const TReportFillContext& C, bool X, int S, bool First,
               const std::function<void(int K, TRowTexts<9>& T)>& Texts, int SameFlag = 0,
               const char* const Senses[2] = nullptr) {
    static const char* const cSigns[2] = {"＋", "－"};
    const char* const* signs = Senses ? Senses : cSigns;
    for (int k = 0; k <= 1; ++k) {
        // A fresh set of cells for each sense, so whatever Texts leaves out is blank and nothing
        // carries over from the row before.
        TRowTexts<9> t{};
        t[0] = X ? "X" : "Y";
        t[1] = StoreyLabel(C, S);
        t[2] = signs[k];
        Texts(k, t);
        TRowFlags<9> f{1, 1, 1, 1, 1, 1, 1, 1, 1};
        // The direction cell starts once per direction and the storey cell once per pair. For two
        // storeys in X the four rows get 1, 2, 2, 2 in the first flag and 1, 2, 1, 2 in the
        // second.
        f[0] = First && k == 0 ? 1 : 2;
        f[1] = k == 0 ? 1 : 2;
        // SameFlag is a column number counted from 1, with 0 for none. It gives that column the
        // storey cell's flags, for a value that belongs to the pair and not to one sense: 7
        // changes f[6].
        if (SameFlag > 0) f[static_cast<size_t>(SameFlag - 1)] = f[1];
        Add(Work, t, f);
    }
}

}  // namespace

void FillSummarySeismicForces(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& m = *Context.KeisanMain;
    const TCells c{m};
    const bool mixed = MixedFirstStorey(Context);
    auto row = [&](int S, const std::string& Label, double Weight, double Cum) {
        Add(Work,
            {Label, c.KN(Weight), c.KN(Cum), c.Plain(m.Ai.GetAlphaI(S)), c.Plain(m.Ai.GetAi(S)), c.Plain(m.Ai.GetCi(S)),
             c.KN(m.Ai.GetQi(S))},
            {1, 1, 1, 1, 1, 1, 1, 1, 1});
    };
    for (int s = Storeys(Context); s >= 1; --s) {
        // The weights are read from the X data alone, as this table has no direction column.
        const TKeisanEccentData& d = *m.Eccent.GetDataX(s);
        row(s, StoreyLabel(Context, s), d.SeismicWeight, d.CumSeismicWeight);
    }
    if (mixed && Storeys(Context) >= 1) {
        const double rc = RcWeight(Context);
        // The concrete storey comes last, under index 0 for the coefficients. Its cumulative
        // weight is that of timber storey 1 plus its own: 150000 and the default 200000 give
        // 350.000 kN.
        row(0, "RC1", rc, m.Eccent.GetDataX(1)->CumSeismicWeight + rc);
    }
}

void FillSummaryStoreyShear(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& m = *Context.KeisanMain;
    const TCells c{m};
    EachDirectionStorey(Context, [&](bool x, int s, bool first) {
        const TKeisanEccentData& d = *Eccent(m, x, s);
        // Every figure is read for sense k, so the two rows of a storey can differ in all five
        // cells.
        SenseRows(Work, Context, x, s, first, [&](int k, TRowTexts<9>& t) {
            t[3] = c.KN(d.GetLineV(k));
            t[4] = c.KN(d.GetWindLineV(k));
            t[5] = c.KN(d.GetAllowShearCap(k));
            t[6] = c.Plain(d.GetSeismicCheckRatio(k));
            t[7] = c.Plain(d.GetWindCheckRatio(k));
        });
    });
}

void FillSummaryWallQuantities(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& m = *Context.KeisanMain;
    const TCells c{m};
    const TKeisanWallComp& w = m.WallComp;
    EachDirectionStorey(Context, [&](bool x, int s, bool first) {
        const double seismic = x ? w.GetSeismicRatioX(s) : w.GetSeismicRatioY(s);
        const double wind = x ? w.GetWindRatioX(s) : w.GetWindRatioY(s);
        // The governing ratio: the smaller of the two.
        const double ratio = LessEps(seismic, wind, 1e-4) ? wind : seismic;
        // One row per storey, without a pair of senses, so only the direction cell needs the first
        // flag. The elevation area is taken crosswise, the Y area in an X row and the reverse,
        // while the required and existing walls follow the row's own direction. The seismic
        // requirement is the same in both directions.
        Add(Work,
            {x ? "X" : "Y", StoreyLabel(Context, s), c.Num(cM2, m.Build.GetFloorArea(s), 4),
             c.Num(cM2, x ? m.Build.GetElevAreaY(s) : m.Build.GetElevAreaX(s), 4), c.M(w.GetSeismicReqWall(s)),
             c.M(x ? w.GetWindReqWallX(s) : w.GetWindReqWallY(s)), c.M(x ? w.GetExistWallX(s) : w.GetExistWallY(s)),
             c.Plain(ratio)},
            {static_cast<uint8_t>(first ? 1 : 2), 1, 1, 1, 1, 1, 1, 1, 1});
    });
}

void FillSummaryBalance(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& m = *Context.KeisanMain;
    const TCells c{m};
    static const char* const cSides[2] = {"＋側", "－側"};
    EachDirectionStorey(Context, [&](bool x, int s, bool first) {
        const TKeisanBalanceXY& b = *(x ? m.Balance.GetBalanceX(s) : m.Balance.GetBalanceY(s));
        SenseRows(
            Work, Context, x, s, first,
            [&](int k, TRowTexts<9>& t) {
                const TKeisanBalancePlusMnus& p = k == 0 ? *b.PlusSide : *b.MinusSide;
                t[3] = c.M(p.ExistWall46);
                t[4] = c.M(p.ReqWall);
                t[5] = c.Plain(p.SufficiencyRatio46);
                // The ratio between the sides is one value per storey, so it is printed in the
                // first row only. The 7 passed below flags this same cell, t[6], and the two have
                // to change together.
                t[6] = k == 0 ? c.Plain(b.WallRateRatio46) : "";
            },
            7, cSides);
    });
}

void FillSummaryEccentricity(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& m = *Context.KeisanMain;
    const TCells c{m};
    // Only this table kind fills the ninth cell; for the other it stays blank.
    const bool withFe = Context.TableKind == kTableSummaryEccentricityAgain;
    EachDirectionStorey(Context, [&](bool x, int s, bool first) {
        const TKeisanEccentData& d = *Eccent(m, x, s);
        SenseRows(
            Work, Context, x, s, first,
            [&](int k, TRowTexts<9>& t) {
                // The weight centroid does not depend on the sense, so it appears once, in the
                // cell flagged by the 4 below.
                t[3] = k == 0 ? c.M(d.SeismicWeightCentroid) : "";
                t[4] = c.M(d.GetStiffnessCentre(k));
                t[5] = c.M(d.GetElasticRadius(k));
                t[6] = c.M(d.GetSeismicEccentDistance(k));
                t[7] = c.Plain(d.GetSeismicEccentRatio(k));
                if (withFe) t[8] = c.Plain(d.GetSeismicFe(k));
            },
            4);
    });
}

void FillSummaryDrift(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& m = *Context.KeisanMain;
    const TCells c{m};
    EachDirectionStorey(Context, [&](bool x, int s, bool first) {
        const TKeisanEccentData& d = *Eccent(m, x, s);
        // The level array is read one past the storey number, so storey 1 uses entry 2. Div100
        // brings the stored value to the millimetres that are printed: 280000 becomes 2800.
        const double height = Div100(Context.Building->Info.BL[static_cast<size_t>(s) + 1]);
        SenseRows(
            Work, Context, x, s, first,
            [&](int k, TRowTexts<9>& t) {
                // The height is written in both rows of the pair, and the 4 below marks the second
                // as belonging to the first.
                t[3] = c.Num(cMm, height, 0);
                t[4] = c.Plain(d.GetDriftAngle(k), 5);
                t[5] = c.Plain(d.GetDriftForStiffness(k), 5);
                t[6] = c.Plain(d.GetStiffRatioRs(k));
                t[7] = c.Plain(d.GetFs(k));
            },
            4);
    });
}
