/*
 * Turns the calculated foundation beams into rows of Work.Kiso: shapes, bars, ground pressure,
 * eccentric footings, crossing beams and the values from support to support. The fillers share one
 * path: Beams sorts the results, pairs each with its building element and settles the direction of
 * walking, then the filler loops over sections and hands its values to AddRow. Sections of a beam
 * running north-south are taken from the last one, so row numbers follow the walk and not the
 * stored order. Heavy snow in the project settings switches several tables to another load case.
 */
#include "report/filler/foundations/foundation_beam_tables.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "calc/results/records/keisan_foundations.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_rebar.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/settings/project_settings.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/object_lists.h"
#include "report/filler/rows/member_check_rules.h"
#include "report/filler/rows/member_sorts.h"
#include "report/filler/rows/table_fill_context.h"
#include "report/tables/report_table_kind_names.h"
#include "report/tables/report_work.h"

namespace {

using TValues = TRowValues<30>;
using TFlags = TRowFlags<6>;

// K counts from 1, as the value numbers of the table do; the cast would turn 0 into a huge index,
// so K has to stay within the row's 30 values.
void Put(TValues& V, int K, double X) { V[static_cast<size_t>(K - 1)] = X; }
void Put(TFlags& F, int K, uint8_t X) { F[static_cast<size_t>(K - 1)] = X; }

const TPoint2D cOrigin{0, 0};

// The main bars the checks of an upward-loaded beam use: the top bars of
// group 1 and the bottom bars of group 0.
const TSyukinTopBtmData& TopBars(const TKisoInfo& F) { return *F.MainBars->GetTopBar(1); }
const TSyukinTopBtmData& BottomBars(const TKisoInfo& F) { return *F.MainBars->GetBottomBar(0); }

// Without project settings the answer is false, and the tables fall back to the cases without
// snow.
bool HeavySnow(const TReportFillContext& C) { return C.DataWork && C.DataWork->Kouzou.HeavySnow; }

// A foundation beam with the element it was made from.
struct TBeam {
    // Both references point into the results and the building's list, so a TBeam is valid only
    // while neither list changes.
    const TKisoInfo& Info;
    const TKiso& Element;
    TPoint2D Start, End;  // in the positive axis sense
    double Angle = 0;
    bool Reversed = false;  // the element runs north-south: walked from the last section
    // A footing needs a thickness above zero and a width greater than the stem's; a slab no wider
    // than the stem does not count.
    bool HasFooting() const {
        return GreaterEps(Element.FootingThickness, 0, cReportEps) &&
               GreaterEps(Element.FootingWidth, Element.StemWidth, cReportEps);
    }
    bool Eccentric() const { return HasFooting() && Element.CoreOffset != 0; }
    // PosMm is measured from Start as the walk defines it, after a possible swap of the ends, and
    // Mul100 brings it to the scale of the coordinates: 250 becomes 25000.
    TPoint2D At(double PosMm) const { return Pt_Polar(Start, Angle, Mul100(PosMm)); }
    // Df is subtracted because it lies below the zero level as a negative height. With Dg 30000,
    // Df -25000 and TopCover 7000 the depth is (30000 + 25000 - 7000) / 100 = 480.
    double EffectiveDepth() const { return (Element.Dg - Element.Df - Element.TopCover) / 100; }
};

// Ids count from 1 above the base, so base + 1 is list entry 0. An id outside the list yields
// null, and Beams then drops the result.
const TKiso* ElementOf(const BuildingModel& Building, const TKisoInfo& F) {
    const int32_t index = F.FoundationOfsIndex - OfsBaseValue(kBaseKiso) - 1;
    const auto& list = Building.Lists.Kiso;
    if (index < 0 || index >= list.Count()) return nullptr;
    return &list.GetItem(index);
}

// Beams come back in report order, and all fillers take them from here so that their rows agree in
// order and direction.
std::vector<TBeam> Beams(const BuildingModel& Building, const TKeisanMain& Main) {
    const TList_KisoInfo& list = Main.KisoInfos;
    std::vector<int> index(static_cast<size_t>(list.Count()));
    SortFoundations(Building, list, index);
    std::vector<TBeam> beams;
    for (const int i : index) {
        const TKisoInfo& f = *list.GetItem(i);
        const TKiso* k = ElementOf(Building, f);
        if (!k) continue;
        TBeam b{f, *k, {k->StartX, k->StartY}, {k->EndX, k->EndY}};
        // Equal X at both ends means a beam running north-south. The test is symmetric, so the
        // swap below does not affect it.
        b.Reversed = EqualEps(k->StartX, k->EndX, cReportEps);
        // The swap must come before the angle is taken, since At measures from Start along Angle;
        // the other order would place sections outside the beam.
        if (IsBackwardDirection(b.Start.X, b.Start.Y, b.End.X, b.End.Y)) std::swap(b.Start, b.End);
        b.Angle = Pt_Angle(b.Start.X, b.Start.Y, b.End.X, b.End.Y);
        beams.push_back(b);
    }
    return beams;
}

// The list entry at walk position W of Count.
int Walked(const TBeam& B, int W, int Count) { return B.Reversed ? Count - 1 - W : W; }

// The beam symbol is always the first text. Texts 2 to 4 are optional and the last three stay
// blank.
void AddRow(const BuildingModel& Building, TStatement_Work& Work, const TBeam& B, const TPoint2D& P1,
            const TPoint2D& P2, const TPoint2D& P3, const TPoint2D& P4, uint8_t Style, uint8_t Flag7, uint8_t Flag8,
            const TRowInts<4>& Ints, const TFlags& Flags, const TValues& Values, const std::string& Text2 = {},
            const std::string& Text3 = {}, const std::string& Text4 = {}) {
    Work.Kiso.AddRow(Building, {B.Element.Symbol, Text2, Text3, Text4, "", "", ""}, P1, P2, P3, P4, Style, Flag7, Flag8,
                     Ints, Flags, Values);
}

// The results store a judgement as a byte; any value other than zero counts as passed.
uint8_t Code(uint8_t StoredOk) { return JudgeCode(StoredOk != 0); }

}  // namespace

// One row per beam, with the foundation type chosen from the cross-section.
void FillFoundationShapes(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    for (const TBeam& b : Beams(*Context.Building, *Context.KeisanMain)) {
        const TKiso& k = b.Element;
        std::string type;
        // Eccentric implies a footing, so it has to be tested first or such a beam would be named
        // an ordinary strip footing. Thickness 15000 and width 45000 on a stem of 15000 give 布基礎
        // without a core offset and 偏心基礎 with one; thickness 0 gives 基礎ばり.
        if (b.Eccentric()) type = "偏心基礎";
        else if (b.HasFooting()) type = "布基礎";
        else if (EqualEps(k.FootingThickness, 0, cReportEps) || !GreaterEps(k.FootingWidth, k.StemWidth, cReportEps))
            type = "基礎ばり";
        else continue;  // a negative footing thickness under a wider footing
        const TKisoInfo& f = b.Info;
        TValues v{};
        Put(v, 1, f.DesignStrengthF), Put(v, 2, f.UnitWeight);
        // Element dimensions are stored in hundredths and divided here. Df loses its sign because
        // the table shows a depth.
        Put(v, 3, Div100(k.Dg)), Put(v, 4, Div100(std::fabs(k.Df))), Put(v, 5, Div100(k.FootingThickness));
        Put(v, 6, Div100(k.StemWidth)), Put(v, 7, Div100(k.FootingWidth));
        Put(v, 8, Div100(k.TopCover)), Put(v, 9, Div100(k.BottomCover));
        Put(v, 10, f.UpperArea), Put(v, 11, f.LowerArea), Put(v, 12, f.UpperWeight), Put(v, 13, f.LowerWeight);
        // This table takes the ends as the element stores them, not the swapped Start and End of
        // the beam.
        AddRow(*Context.Building, Work, b, {k.StartX, k.StartY}, {k.EndX, k.EndY}, cOrigin, cOrigin, 5, 1, 1,
               {0, 0, 1, 0}, {}, v, type, f.ConcreteName);
    }
}

// One row per main bar, the top bars first and then the bottom bars. A beam with neither gives no
// row.
void FillFoundationBars(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    for (const TBeam& b : Beams(*Context.Building, *Context.KeisanMain)) {
        const TKiso& k = b.Element;
        const TKisoInfo& f = b.Info;
        const TTekinData& stirrup = *f.Stirrups->Rebar;
        const TTekinData& footing = *f.Footing->Rebar;
        const std::string stirrupText = stirrup.Name + (k.StirrupHook ? "(有)" : "(無)");
        const TSyukinTopBtmData& top = TopBars(f);
        const TSyukinTopBtmData& bottom = BottomBars(f);
        const int nTop = top.Bars.Count(), nBottom = bottom.Bars.Count();
        // Exactly one of the last two integers is filled, which tells the side and the bar number
        // from 1. With 2 top and 3 bottom bars, the second bottom bar carries 2, 3, 0, 2.
        const auto row = [&](const TSyukinTopBtmData& G, int R, bool Top) {
            const TTekinData& bar = *G.Bars.GetItem(R)->Rebar;
            TValues v{};
            Put(v, 1, f.GetBeamLeverJ(Top ? 0 : 1)), Put(v, 2, f.Footing->LeverJ);
            Put(v, 4, bar.Area), Put(v, 5, footing.Area), Put(v, 6, stirrup.Area);
            // The allowable moments belong to the whole bar group, so they repeat in each row of
            // that group.
            Put(v, 10, G.AllowableMomentMa.Get(0)), Put(v, 11, G.AllowableMomentMa.Get(1));
            Put(v, 14, Div100(k.CrossBarPitch)), Put(v, 15, Div100(k.StirrupPitch));
            Put(v, 18, f.Footing->AllowableMomentMa.Get(0)), Put(v, 19, f.Footing->AllowableMomentMa.Get(1));
            Put(v, 26, f.Stirrups->StirrupRatioPw), Put(v, 27, f.AllowableTorsion);
            AddRow(*Context.Building, Work, b, {k.StartX, k.StartY}, {k.EndX, k.EndY}, cOrigin, cOrigin, 5,
                   b.HasFooting() ? 1 : 0, b.Eccentric() ? 1 : 0, {nTop, nBottom, Top ? R + 1 : 0, Top ? 0 : R + 1}, {},
                   v, bar.Name, footing.Name, stirrupText);
        };
        for (int r = 0; r < nTop; ++r) row(top, r, true);
        for (int r = 0; r < nBottom; ++r) row(bottom, r, false);
    }
}

// One row per section of each beam that has a footing, with up to three load cases side by side.
void FillFoundationGroundPressure(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const bool snow = HeavySnow(Context);
    // The position in this list decides the column, not the case number: case 3 fills values 10,
    // 13 and 16 with flags 2 and 5. Case 2 stands last, so without heavy snow only the third
    // column of each group stays zero.
    const int cases[] = {0, 3, 2};
    for (const TBeam& b : Beams(*Context.Building, *Context.KeisanMain)) {
        if (!b.HasFooting()) continue;
        const TKiso& k = b.Element;
        const TKisoInfo& f = b.Info;
        const int n = f.Sections.Count();
        for (int w = 0; w < n; ++w) {
            // Walked mirrors the index of a reversed beam: with 5 sections, w 0 reads entry 4 and
            // w 4 reads entry 0. The row still carries w + 1.
            const TKisoSectionData& s = *f.Sections.GetItem(Walked(b, w, n));
            TValues v{};
            TFlags fl{};
            Put(v, 1, Div100(k.StemWidth)), Put(v, 2, Div100(k.FootingWidth)), Put(v, 3, Div100(std::fabs(k.Df)));
            Put(v, 4, f.EffectiveBearingFe.Get(0)), Put(v, 5, s.Length);
            Put(v, 6, s.DeadLoadG), Put(v, 7, s.LiveLoadBeamP), Put(v, 8, s.SnowLoadS);
            for (int i = 0; i < 3; ++i) {
                const int c = cases[i];
                if (c == 2 && !snow) continue;
                Put(v, 9 + i, s.Load.Get(c)), Put(v, 12 + i, s.GroundPressure.Get(c));
                Put(v, 15 + i, s.FootingRootMoment.Get(c));
                Put(fl, 1 + i, Code(s.GroundPressureOk.Get(c))), Put(fl, 4 + i, Code(s.FootingBarOk.Get(c)));
            }
            Put(v, 18, f.Footing->AllowableMomentMa.Get(0)), Put(v, 19, f.Footing->AllowableMomentMa.Get(1));
            // The snow column is compared with the same allowable moment, index 0, as the first
            // column.
            if (snow) Put(v, 20, f.Footing->AllowableMomentMa.Get(0));
            Put(v, 21, f.EffectiveBearingFe.Get(1));
            AddRow(*Context.Building, Work, b, b.At(s.MinusPos), b.At(s.PlusPos), cOrigin, cOrigin, 3, snow ? 1 : 0, 1,
                   {n, 0, w + 1, 0}, fl, v);
        }
    }
}

// One row per eccentric section, for the snow case when heavy snow is set and for case 0
// otherwise. The allowable stresses are read at index 0 in both.
void FillEccentricFootings(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const int c = HeavySnow(Context) ? 2 : 0;
    for (const TBeam& b : Beams(*Context.Building, *Context.KeisanMain)) {
        const TKiso& k = b.Element;
        // Only the core offset is tested, not the footing's size as in Eccentric.
        if (k.CoreOffset == 0) continue;
        const TKisoInfo& f = b.Info;
        const int n = f.EccentSections.Count();
        for (int w = 0; w < n; ++w) {
            const TKisoEccentSectionData& e = *f.EccentSections.GetItem(Walked(b, w, n));
            TValues v{};
            TFlags fl{};
            Put(fl, 1, Code(e.EccentBeamOk.Get(c)));
            Put(v, 1, Div100(k.StemWidth)), Put(v, 2, Div100(k.Dg - k.Df)), Put(v, 3, f.AllowableShearFs.Get(0));
            Put(v, 4, f.AllowableTorsion);
            // SectionIndex refers to the stored order of Sections, so it is used without Walked.
            // An index out of range leaves the ground pressure at zero.
            if (e.SectionIndex >= 0 && e.SectionIndex < f.Sections.Count())
                Put(v, 5, f.Sections.GetItem(e.SectionIndex)->GroundPressure.Get(c));
            Put(v, 6, Div100(k.FootingWidth)), Put(v, 7, f.EccentE), Put(v, 8, e.Length);
            Put(v, 9, e.TorsionMe.Get(c)), Put(v, 10, e.MaxLongShearRatio.Get(c)), Put(v, 11, e.TorsionRatio.Get(c));
            Put(v, 12, e.EccentBeamRatio.Get(c));
            AddRow(*Context.Building, Work, b, b.At(e.MinusPos), b.At(e.PlusPos), cOrigin, cOrigin, 7, 1, 1,
                   {n, 1, w + 1, 1}, fl, v);
        }
    }
}

// One row for each eccentric foundation that crosses a section, showing the moment it brings and
// the check of the beam that receives it.
void FillCrossingFoundationBeams(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const int c = HeavySnow(Context) ? 2 : 0;
    // The list is built once and kept, because each crossing foundation is looked up in it again
    // and other points into it.
    const std::vector<TBeam> beams = Beams(*Context.Building, main);
    for (const TBeam& b : beams) {
        const TKisoInfo& f = b.Info;
        const int n = f.Sections.Count();
        for (int w = 0; w < n; ++w) {
            const TKisoSectionData& s = *f.Sections.GetItem(Walked(b, w, n));
            const int crossings = s.CrossEccentFoundations.Count();
            for (int k = 0; k < crossings; ++k) {
                // Crossing foundations are stored as numbers from 0, while ids count from 1 above
                // the base: number 4 becomes base + 5.
                const int32_t id = OfsBaseValue(kBaseKiso) + 1 + s.CrossEccentFoundations[k];
                const TBeam* other = nullptr;
                for (const TBeam& o : beams)
                    if (o.Info.FoundationOfsIndex == id) other = &o;
                if (!other || main.KisoInfos.IndexOfId(id) < 0) continue;
                // The section list runs parallel to the foundation list. If it is shorter, at is
                // -1 and the row is still written, with p3 and p4 at the origin and a moment of
                // zero.
                const int32_t at = k < s.CrossEccentSections.Count() ? s.CrossEccentSections[k] : -1;
                TPoint2D p3 = cOrigin, p4 = cOrigin;
                double me = 0;
                if (at >= 0 && at < other->Info.EccentSections.Count()) {
                    const TKisoEccentSectionData& e = *other->Info.EccentSections.GetItem(at);
                    // These positions are measured along the crossing beam, so its own At has to
                    // convert them; b.At would put them on the wrong axis.
                    p3 = other->At(e.MinusPos), p4 = other->At(e.PlusPos);
                    me = e.TorsionMe.Get(c);
                }
                TValues v{};
                TFlags fl{};
                Put(fl, 1, Code(s.CrossEccentBeamOk.Get(c)));
                Put(v, 1, TopBars(f).AllowableMomentMa.Get(0)), Put(v, 2, me);
                Put(v, 3, s.CrossEccentBeamMe.Get(c)), Put(v, 4, s.CrossEccentBeamRatio.Get(c));
                // The last integer keeps the crossing's stored position, so a crossing skipped
                // above leaves a gap in the numbers.
                AddRow(*Context.Building, Work, b, b.At(s.MinusPos), b.At(s.PlusPos), p3, p4, 8, 1, 1,
                       {n, crossings, w + 1, k + 1}, fl, v);
            }
        }
    }
}

namespace {

// One step of the walk along a section from support to support.
struct TStep {
    // K counts steps in walking order, while Column and Span are already mirrored for a reversed
    // beam and index the stored lists directly. They stay -1 when the step has no such item.
    int K = 0;
    bool HasColumn = false, HasSpan = false;
    int Column = -1, Span = -1;  // list indexes
    bool First = false, Last = false;
};

// There is one step per span entry, pairing a support with the span that follows it. With 2
// columns and 3 spans whose end spans are not of form 1, the steps hold nothing, then column 0
// with span 1, then column 1. If both ends are of form 1, spans 0 and 2 join the first and last
// step.
std::vector<TStep> SupportWalk(const TBeam& B, const TKisoSectionData& S) {
    const int nC = S.Columns.Count(), nS = S.Spans.Count();
    std::vector<TStep> steps;
    int c = 0, s = 0;
    for (int k = 0; k < nS; ++k) {
        TStep t;
        t.K = k;
        t.First = k == 0, t.Last = k == nS - 1;
        if (t.First || t.Last) {
            t.HasSpan = s < nS && S.Spans.GetItem(Walked(B, s, nS))->SpanForm == 1;
            // The first step lies before the first support and so never has a column.
            t.HasColumn = k != 0 && c < nC;
        } else {
            t.HasSpan = s < nS;
            t.HasColumn = c < nC;
        }
        // The indexes must be taken before the counters move on, or each step would point at the
        // next column and span.
        if (t.HasColumn) t.Column = Walked(B, c, nC);
        if (t.HasSpan) t.Span = Walked(B, s, nS);
        if (t.HasColumn) ++c;
        if (t.HasSpan) ++s;
        // An end span that is not shown still uses up its entry; without this the second step
        // would take span 0 again instead of span 1.
        if (!t.HasColumn && !t.HasSpan && (t.First || t.Last)) ++s;
        steps.push_back(t);
    }
    return steps;
}

// Load picks the load case of forces and ratios, Term the allowable value to go with it; the two
// index different arrays and are not interchangeable.
struct TSpanCases {
    int Load = 0, Term = 0;
};

// Fills values 2 to 7, 14 and 15 and leaves the rest to the caller. Vertical decides which bar
// group comes first: bottom then top for the span check, top then bottom otherwise.
void PutBeamValues(TValues& V, const TBeam& B, int Term, bool Vertical) {
    const TKisoInfo& f = B.Info;
    Put(V, 2, Div100(B.Element.StemWidth)), Put(V, 3, f.GetBeamLeverJ(0)), Put(V, 4, f.AllowableShearFs.Get(Term));
    Put(V, 5, f.Stirrups->Rebar->AllowableTension.Get(Term)), Put(V, 6, f.Stirrups->StirrupRatioPw);
    Put(V, 7, B.EffectiveDepth());
    const double top = TopBars(f).AllowableMomentMa.Get(Term), bottom = BottomBars(f).AllowableMomentMa.Get(Term);
    Put(V, 14, Vertical ? bottom : top), Put(V, 15, Vertical ? top : bottom);
}

}  // namespace

// One routine serves the span check, the reactions and the shear table, since they share the walk
// and differ only in the values of each step. A section with columns gives one row per step.
void FillFoundationSpans(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const int kind = Context.TableKind;
    const bool snow = HeavySnow(Context);
    TSpanCases cases;
    // For the span check parameter 4 chooses the pair: 1 gives load 3 with term 1, 2 gives load 2
    // with term 0, and anything else gives 0 and 0. The other tables use term 1 throughout.
    if (kind == kTableSpanCheck) cases = Context.TableParam4 == 1 ? TSpanCases{3, 1} : Context.TableParam4 == 2 ? TSpanCases{2, 0}
                                                                                                  : TSpanCases{0, 0};
    else cases = {snow ? 2 : 0, 1};
    const bool firstSense = kind == kTableSpanCheck || Context.TableParam3 == 0;
    // Section and span records both have the two sides, so one generic lambda serves both. The
    // trailing return type makes it hand back a reference rather than a copy.
    const auto sense = [&](const auto& R) -> const auto& { return firstSense ? *R.PlusSide : *R.MinusSide; };
    for (const TBeam& b : Beams(*Context.Building, *Context.KeisanMain)) {
        const TKisoInfo& f = b.Info;
        const int n = f.Sections.Count();
        for (int w = 0; w < n; ++w) {
            const TKisoSectionData& s = *f.Sections.GetItem(Walked(b, w, n));
            const TPoint2D p1 = b.At(s.MinusPos), p2 = b.At(s.PlusPos);
            const int nS = s.Spans.Count();
            // Without columns there is nothing to walk, so the section gets a single row numbered
            // 1 of 1. In the reactions table its values are all zero.
            if (s.Columns.Count() == 0) {
                TValues v{};
                if (kind == kTableSpanCheck) {
                    PutBeamValues(v, b, cases.Term, true);
                    Put(v, 1, s.DistributedLoad.Get(cases.Load)), Put(v, 19, s.Length);
                } else if (kind == kTableFoundationShear) {
                    PutBeamValues(v, b, cases.Term, false);
                }
                AddRow(*Context.Building, Work, b, p1, p2, cOrigin, cOrigin, 4, 0, 0, {1, n, 1, w + 1}, {}, v);
                continue;
            }
            const TKisoSectionDataPlusMnus& rec = sense(s);
            bool firstReaction = false, lastReaction = false;
            // m runs over the spans that supply the moment at each column. With 3 spans it goes 0,
            // 1, or 1, 0 on a reversed beam, so it stays in step with the mirrored columns.
            int m = b.Reversed ? nS - 2 : 0;
            // On a reversed beam the support met first is number 1, so the two reactions change
            // places as well.
            const int nearSide = b.Reversed ? 1 : 0, farSide = 1 - nearSide;
            for (const TStep& t : SupportWalk(b, s)) {
                TValues v{};
                TFlags fl{};
                const TKisoSpanData* span = t.HasSpan ? s.Spans.GetItem(t.Span) : nullptr;
                TPoint2D p3 = cOrigin;
                // Pos is relative to the section, so the point is measured from p1 and not from
                // the beam's start; the factor 1000 brings it to millimetres.
                if (t.HasColumn)
                    p3 = Pt_Polar(p1, b.Angle, Mul100(s.Columns.GetItem(t.Column)->Pos * 1000));
                if (kind == kTableSpanCheck) {
                    PutBeamValues(v, b, cases.Term, true);
                    Put(v, 1, s.DistributedLoad.Get(cases.Load)), Put(v, 19, s.Length);
                    Put(fl, 1, Code(s.PlusSide->JudgeOk.Get(cases.Term)));
                    if (span) {
                        const double a1 = span->PlusSide->IncreaseAlpha.Get(cases.Term);
                        const double a2 = span->MinusSide->IncreaseAlpha.Get(cases.Term);
                        Put(v, 8, span->Length), Put(v, 9, span->LongShearQ.Get(cases.Load));
                        Put(v, 10, span->PlusSide->AllowableShearQa.Get(cases.Term));
                        // The span has one column for the increase factor, so the smaller of the
                        // two sides is shown: 1.4 and 1.2 give 1.2.
                        Put(v, 11, LessEps(a2, a1, cReportEps) ? a2 : a1);
                        Put(v, 12, span->LongCentreMoment.Get(cases.Load)), Put(v, 13, span->LongEndMoment.Get(cases.Load));
                        Put(v, 16, span->LongShearRatio.Get(cases.Load));
                        Put(v, 17, span->LongBendRatioCentre.Get(cases.Load));
                        Put(v, 18, span->LongBendRatioEnd.Get(cases.Load));
                    }
                } else if (kind == kTableFoundationReactions) {
                    const auto reaction = [&](int Side) { return rec.GetSupportReactionNo(Side); };
                    // The near reaction is written once, on the first step that can show it. An
                    // end span takes it as value 4 with flag 2; otherwise it waits for a step at a
                    // column and becomes value 3 with flag 1.
                    if (t.First && t.HasSpan) {
                        Put(fl, 2, 1), Put(v, 4, reaction(nearSide));
                        firstReaction = true;
                    } else if ((t.First || t.Last) && !firstReaction && t.K != 0 && t.HasColumn) {
                        Put(fl, 1, 1), Put(v, 3, reaction(nearSide));
                        firstReaction = true;
                    }
                    if (t.Last && !lastReaction) {
                        lastReaction = true;
                        // The far reaction goes by the same split: value 4 when the walk ends in
                        // an end span, value 3 when it ends at a column.
                        if (t.HasSpan) Put(fl, 2, 1), Put(v, 4, reaction(farSide));
                        else Put(fl, 1, 1), Put(v, 3, reaction(farSide));
                    }
                    if (!t.First && !t.Last && t.HasSpan && !firstReaction) {
                        Put(fl, 1, 1), Put(v, 3, reaction(nearSide));
                        firstReaction = true;
                    }
                    if (t.HasColumn) {
                        if (t.Column < rec.FootAxialForces.Count()) Put(v, 2, rec.FootAxialForces[t.Column]);
                        // m moves only on steps that have a column. The bound keeps it from
                        // reading past the spans if there are more columns than nS - 1.
                        if (m >= 0 && m <= nS - 2) {
                            Put(fl, 3, 1), Put(v, 6, sense(*s.Spans.GetItem(m)).ShortMoment);
                            m += b.Reversed ? -1 : 1;
                        }
                    }
                    if (span) Put(v, 1, span->Length), Put(v, 5, sense(*span).ShortShearQ);
                } else {
                    Put(fl, 1, Code(rec.JudgeOk.Get(1)));
                    // The beam's section values appear beside a column only; a step without one
                    // carries just the stirrup ratio.
                    if (t.HasColumn) PutBeamValues(v, b, 1, false);
                    else Put(v, 6, f.Stirrups->StirrupRatioPw);
                    if (span) {
                        const TKisoSectionSpanDataPlusMnus& r = sense(*span);
                        Put(v, 8, span->LongShearQ.Get(cases.Load)), Put(v, 9, r.ShortShearQ);
                        Put(v, 10, r.AllowableShearQa.Get(1)), Put(v, 11, r.IncreaseAlpha.Get(1));
                        Put(v, 12, span->LongEndMoment.Get(cases.Load)), Put(v, 13, r.ShortMoment);
                        Put(v, 16, r.ShortShearRatio.Get(cases.Load)), Put(v, 17, r.ShortBendRatioCentre);
                        Put(v, 18, r.ShortBendRatioEnd.Get(cases.Load));
                    }
                }
                // The two flags tell the reader of the row whether its column and span values are
                // meaningful, as zero alone cannot. Step and section numbers both follow the walk.
                AddRow(*Context.Building, Work, b, p1, p2, p3, cOrigin, 4, t.HasColumn ? 1 : 0, t.HasSpan ? 1 : 0,
                       {nS, n, t.K + 1, w + 1}, fl, v);
            }
        }
    }
}
