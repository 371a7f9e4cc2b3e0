/*
 * Adds one Work.Kiso row for each mat footing of the calculation results that has a matching
 * building record. The exported filler sorts an index of the footings, finds each one's record and
 * passes both to MatRow, where the table kind decides which slots of the row are filled. The kinds
 * share one row shape of 30 values, 6 flags and 7 texts, and a slot the kind does not fill keeps
 * its zero or empty text.
 */
#include "report/filler/foundations/mat_foundation_tables.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_mat_foundation.h"
#include "calc/results/parts/keisan_rebar.h"
#include "core/text/numeric_helpers.h"
#include "core/settings/project_settings.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "report/filler/rows/member_check_rules.h"
#include "report/filler/rows/member_sorts.h"
#include "report/filler/rows/table_fill_context.h"
#include "report/tables/report_table_kind_names.h"
#include "report/tables/report_work.h"

namespace {

using TValues = TRowValues<30>;
using TFlags = TRowFlags<6>;

// Slot numbers count from 1, so Put(v, 1, x) writes element 0. A slot of 0 would wrap to a huge
// index; values take 1 to 30 and flags 1 to 6.
void Put(TValues& V, int K, double X) { V[static_cast<size_t>(K - 1)] = X; }
void Put(TFlags& F, int K, uint8_t X) { F[static_cast<size_t>(K - 1)] = X; }

uint8_t Code(uint8_t StoredOk) { return JudgeCode(StoredOk != 0); }

// Bar codes of the mat record, each with its pitch.
enum { cXCentreTop, cYCentreTop, cXEndBottom, cYEndBottom };

void MatRow(const BuildingModel& Building, TStatement_Work& Work, int32_t Kind, const TFunbInfo& F,
            const TBetaKisoRec& R, bool Snow) {
    const TPoint2D a = R.P1, b = R.P2;
    // The corner with the larger X and Y first.
    const TPoint2D p1{std::max(a.X, b.X), std::max(a.Y, b.Y)}, p2{std::min(a.X, b.X), std::min(a.Y, b.Y)};
    const std::string name = R.Name.str();
    TValues v{};
    TFlags fl{};
    TRowTexts<7> texts{name, "", "", "", "", "", ""};
    // Shapes and slab bars keep this 1; the ground pressure and slab bending kinds replace it with
    // the heavy-snow setting.
    uint8_t flag8 = 1;
    TRowInts<4> ints{0, 0, 1, 0};
    // Load case numbers in column order: the loop index picks the column and the entry picks the
    // results, so case 3 fills the second column and case 2 the third. Case 2 is skipped outside
    // heavy-snow regions, which leaves its slots and flag at zero.
    const int cases[] = {0, 3, 2};
    const auto pitch = [&](int Code) { return Div100(R.Codes[static_cast<size_t>(Code)].Value); };
    switch (Kind) {
        case kTableMatShapes:
            texts[2] = F.ConcreteName;
            Put(v, 1, F.DesignStrengthF), Put(v, 2, F.UnitWeight);
            // The thickness is held as the downward extent below the top.
            Put(v, 3, Div100(R.ZTop)), Put(v, 4, Div100(-R.ZBottomAdd));
            Put(v, 8, Div100(R.Attr50)), Put(v, 9, Div100(R.Attr58));
            Put(v, 12, F.UpperWeight), Put(v, 13, F.LowerWeight), Put(v, 14, F.Area), Put(v, 15, F.LiveLoadFloorP);
            break;
        case kTableSlabBars: {
            const TFunbSyukin* groups[] = {F.MainBarsX->CentreBars.get(), F.MainBarsY->CentreBars.get(),
                                           F.MainBarsX->EndBars.get(), F.MainBarsY->EndBars.get()};
            // Runs parallel to groups, so both must keep the same order. For g = 2, the X end
            // bars, the name goes to text 3, the area to slot 6, the pitch to slot 16 and the two
            // allowable moments to slots 20 and 24.
            const int codes[] = {cXCentreTop, cYCentreTop, cXEndBottom, cYEndBottom};
            for (int g = 0; g < 4; ++g) {
                texts[static_cast<size_t>(1 + g)] = groups[g]->Rebar->Name;
                Put(v, 4 + g, groups[g]->Rebar->Area);
                Put(v, 14 + g, pitch(codes[g]));
                Put(v, 18 + g, groups[g]->GetAllowableMomentMa(0)), Put(v, 22 + g, groups[g]->GetAllowableMomentMa(1));
            }
            Put(v, 1, F.GetLeverJ(0)), Put(v, 2, F.GetLeverJ(1));
            break;
        }
        case kTableMatGroundPressure:
            flag8 = Snow ? 1 : 0;
            ints = {1, 1, 1, 1};
            Put(v, 1, F.ShortSideL), Put(v, 2, F.LongSideL), Put(v, 3, F.Area);
            for (int i = 0; i < 3; ++i) {
                const int c = cases[i];
                if (c == 2 && !Snow) continue;
                Put(v, 4 + i, F.GetVerticalLoad(c)), Put(v, 7 + i, F.GetGroundPressure(c));
                Put(v, 11 + i, F.GetGroundPressureDash(c)), Put(fl, 1 + i, Code(F.GetGroundPressureOk(c)));
            }
            // Slots 10 and 14 lie just past the loop's blocks 7 to 9 and 11 to 13, so the loop
            // never overwrites them.
            Put(v, 10, F.GetEffectiveBearingFe(0)), Put(v, 14, F.GetEffectiveBearingFe(1));
            break;
        default: {  // 168
            flag8 = Snow ? 1 : 0;
            ints = {1, 1, 1, 1};
            // A square mat counts X as the short direction, because sides equal within the
            // tolerance also pass.
            const bool xShort = LessEqEps(std::fabs(a.X - b.X), std::fabs(a.Y - b.Y), cReportEps);
            const TFunbSyukinXY& shortSet = xShort ? *F.MainBarsX : *F.MainBarsY;
            const TFunbSyukinXY& longSet = xShort ? *F.MainBarsY : *F.MainBarsX;
            Put(v, 1, F.ShortSideL), Put(v, 2, F.LongSideL), Put(v, 3, F.FixedEdgeCount);
            for (int i = 0; i < 3; ++i) {
                const int c = cases[i];
                if (c == 2 && !Snow) continue;
                Put(v, 4 + i, F.GetGroundPressureEx(c)), Put(fl, 1 + i, Code(F.GetJudgeOk(c)));
                // Case 3 is checked against the allowable moments of term 1, the others against
                // term 0. Each case takes eight slots: 7 to 14, 15 to 22 and 23 to 30, which uses
                // up the row's 30 values.
                const int term = c == 3 ? 1 : 0, at = 7 + 8 * i;
                const double block[8] = {F.GetShortSideEndMoment(c),    shortSet.EndBars->GetAllowableMomentMa(term),
                                         F.GetShortSideCentreMoment(c), shortSet.CentreBars->GetAllowableMomentMa(term),
                                         F.GetLongSideEndMoment(c),     longSet.EndBars->GetAllowableMomentMa(term),
                                         F.GetLongSideCentreMoment(c),  longSet.CentreBars->GetAllowableMomentMa(term)};
                for (int k = 0; k < 8; ++k) Put(v, at + k, block[k]);
            }
            break;
        }
    }
    Work.Kiso.AddRow(Building, texts, p1, p2, {0, 0}, {0, 0}, 2, 1, flag8, ints, fl, v);
}

}  // namespace

void FillMatFoundationRows(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TList_FunbInfo& list = Context.KeisanMain->FunbInfos;
    const bool snow = Context.DataWork && Context.DataWork->Kouzou.HeavySnow;
    std::vector<int> index(static_cast<size_t>(list.Count()));
    SortFootings(*Context.Building, list, index);
    const auto& records = Context.Building->BetaKiso;
    for (const int i : index) {
        const TFunbInfo& f = *list.GetItem(i);
        // Taking off the base leaves a record number that counts from 1; a footing whose number
        // falls outside the mat records gets no row.
        const int32_t rec = f.MatOfsIndex - OfsBaseValue(kBaseBetaKiso);
        if (rec < 1 || rec > records.Count()) continue;
        MatRow(*Context.Building, Work, Context.TableKind, f, records[rec], snow);
    }
}
