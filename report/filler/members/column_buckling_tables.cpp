/*
 * Walks the checked columns chosen for the table and writes Kajyuu rows from their buckling
 * entries, in the layout that the table kind asks for. FillColumnBucklingRows selects the members,
 * takes them in runs that share a plan point and wraps each entry in a TBucklingRow, which picks
 * the X or the Y record. The values go into two zeroed arrays of 14 flags and 35 values, for the
 * longer layouts through WallValues and CheckValues; a slot that is not put stays 0 in the row.
 */
#include "report/filler/members/column_buckling_tables.h"

#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_section_checks.h"
#include "calc/results/parts/keisan_walls.h"
#include "core/keisan/keisan_env.h"
#include "core/settings/project_settings.h"
#include "geometry/tolerance.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "report/filler/rows/member_check_rules.h"
#include "report/filler/rows/member_sorts.h"
#include "report/filler/rows/table_fill_context.h"
#include "report/tables/report_table_kind_names.h"
#include "report/tables/report_work.h"

namespace {

using TValues = TRowValues<35>;
using TFlags = TRowFlags<14>;

// K is one-based and not checked: 1 to 35 for the values, 1 to 14 for the flags below.
void Put(TValues& V, int K, double X) { V[static_cast<size_t>(K - 1)] = X; }
void Put(TFlags& F, int K, uint8_t X) { F[static_cast<size_t>(K - 1)] = X; }

uint8_t Mark(uint8_t StoredOk) { return JudgeCode(StoredOk != 0); }

// A view on one entry, made of references into the results, so it must not outlive them. X decides
// which record Data() returns.
struct TBucklingRow {
    const TReportFillContext& C;
    const TKeisanMain& Main;
    const TDSantei& Member;
    const TDSanteiZakutu& Entry;
    bool X;  // the X-direction record chosen
    const TDSanteiZakutuData& Data() const { return X ? *Entry.DataX : *Entry.DataY; }
};

bool WallFound(const TKeisanMain& Main, int32_t Id, double& Length) {
    const int32_t at = Main.Walls.IndexOfId(Id);
    Length = at > -1 ? Main.Walls.GetItem(at)->Length : 0;
    return at > -1;
}

void WallValues(const BuildingModel& Building, const TBucklingRow& R, uint8_t LowerStorey, TFlags& F, TValues& V) {
    const TDSanteiZakutuData& d = R.Data();
    // Storey 1 reads FL[2]; when the level list is too short for that, slot 1 stays 0.
    const size_t level = static_cast<size_t>(LowerStorey) + 1;
    if (level < Building.Info.FL.size()) Put(V, 1, Building.Info.FL[level] / 100);
    double minusLength = 0, plusLength = 0;
    const bool minus = WallFound(R.Main, d.WallMinus, minusLength), plus = WallFound(R.Main, d.WallPlus, plusLength);
    Put(V, 2, minusLength), Put(V, 3, plusLength);
    // The Y record keeps its capacities whether or not its walls are found.
    const bool showMinus = !R.X || minus, showPlus = !R.X || plus;
    Put(F, 12, showMinus ? 1 : 0), Put(F, 13, showPlus ? 1 : 0), Put(F, 14, 1);
    if (showMinus) Put(V, 4, d.WallMinusQaPlus), Put(V, 5, d.WallMinusQaMinus);
    if (showPlus) Put(V, 6, d.WallPlusQaPlus), Put(V, 7, d.WallPlusQaMinus);
    Put(V, 8, d.GetStoreyN6(0)), Put(V, 9, d.GetStoreyN6(1));
    // The upper storey's value stands before the GetN6 value, first for index 0 (slots 10 and 11),
    // then for index 1 (12 and 13).
    Put(V, 10, d.GetUpperStoreyN6(0)), Put(V, 11, d.GetN6(0));
    Put(V, 12, d.GetUpperStoreyN6(1)), Put(V, 13, d.GetN6(1));
}

void CheckValues(const TBucklingRow& R, bool Snow, bool Seismic, TFlags& F, TValues& V) {
    const TDSanteiZakutuData& d = R.Data();
    const TDSanteiZakutuWindData* w = R.X ? d.WindX.get() : d.WindY.get();
    const bool wind = d.HasWindPressure != 0;
    // The stored case behind each of the five places in the row: the second place reads case 3,
    // the third case 2. The array shown runs parallel to this one and must keep the same order.
    const int cases[] = {0, 3, 2, 4, 5};
    const bool shown[] = {true, true, Snow, Seismic, wind};
    if (w) Put(F, 1, Mark(w->GetJudgeOk(0))), Put(F, 2, Mark(w->GetJudgeOk(3)));
    for (int i = 2; i < 5; ++i)
        if (shown[i] && w) Put(F, 1 + i, Mark(w->GetJudgeOk(cases[i])));
    // These flags run snow, wind, seismic, unlike cases and shown, where seismic comes before
    // wind.
    Put(F, 12, Snow ? 1 : 0), Put(F, 13, wind ? 1 : 0), Put(F, 14, Seismic ? 1 : 0);
    Put(V, 1, R.Entry.BucklingLength);
    // Bending in the X direction turns about the y axis, so the X record goes with the y radius,
    // slenderness and strengths, and the Y record with the x ones.
    if (R.X) {
        Put(V, 2, R.Member.RadiusIy), Put(V, 3, R.Entry.LambdaY), Put(V, 4, R.Entry.BaseFky), Put(V, 5, R.Member.BaseFby);
    } else {
        Put(V, 2, R.Member.RadiusIx), Put(V, 3, R.Entry.LambdaX), Put(V, 4, R.Entry.BaseFkx), Put(V, 5, R.Member.BaseFbx);
    }
    for (int i = 0; i < 5; ++i) {
        if (!shown[i]) continue;
        const int c = cases[i];
        // Each group has five places, one per case: snow (i = 2) fills slots 8, 13, 18 and 33,
        // wind (i = 4) fills 10, 15, 20 and 35.
        Put(V, 6 + i, d.GetAxialForce(c)), Put(V, 11 + i, d.GetBucklingStress(c));
        if (w) Put(V, 16 + i, w->GetBucklingStressRatio(c)), Put(V, 31 + i, w->GetJudgeValue(c));
    }
    // Bending is put for the wind case alone, in the fifth place of the groups 21 to 25 and 26 to
    // 30; their other places stay 0.
    if (wind && w) Put(V, 25, w->BendStress), Put(V, 30, w->GetBendingStressRatio(5));
}

}  // namespace

void FillColumnBucklingRows(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const TList_DSantei& list = main.SectionChecks;
    const int kind = Context.TableKind;
    const bool x = Context.TableParam2 == 0;
    const bool snow = Context.DataWork && Context.DataWork->Kouzou.HeavySnow;
    const bool seismic = Context.Env && Context.Env->ForceKyoZakutu;
    std::vector<int> index(static_cast<size_t>(list.Count()));
    const int n = SelectCheckedMembers(*Context.Building, list, kind == kTableColumnWindBending ? 3 : 2, Context.TableParam2, index);
    const std::vector<TBuzaiInfoRec> info = SelectedMemberInfos(*Context.Building, list, index, n);
    for (int p = 0; p < n;) {
        const int end = SamePointRunEnd(info, p);
        // Reset per plan point, so flag 11 marks the first row written there, across members,
        // sections and entries.
        bool firstRow = true;
        for (int q = p; q < end; ++q) {
            const TDSantei& d = *list.GetItem(index[static_cast<size_t>(q)]);
            const uint8_t lower = info[static_cast<size_t>(q)].FloorS;
            const TPoint2D ref = info[static_cast<size_t>(q)].RefPoint;
            const std::string storey = ReportStoreyText(*Context.Building, lower);
            const std::string number =
                kind == kTableColumnBuckling ? MemberTexts(*Context.Building, Work, main, d.OfsIndex).Number : std::string();
            for (int s = d.Sections.Count() - 1; s >= 0; --s) {
                const TList_DSanteiZakutu& entries = d.Sections.GetItem(s)->Bucklings;
                for (int e = entries.Count() - 1; e >= 0; --e) {
                    const TBucklingRow row{Context, main, d, *entries.GetItem(e), x};
                    TValues v{};
                    TFlags f{};
                    switch (kind) {
                        case kTableColumnVerticalLoads:
                            Put(f, 12, 1), Put(f, 13, 1), Put(f, 14, 1);
                            Put(v, 1, row.Entry.DeadLoadG), Put(v, 2, row.Entry.BeamLiveLoadP);
                            Put(v, 3, row.Entry.SnowLoadS);
                            break;
                        case kTableColumnAxialForces: WallValues(*Context.Building, row, lower, f, v); break;
                        case kTableColumnWindBending: {
                            const TDSanteiZakutuData& w = row.Data();
                            // This continue leaves the switch and goes on to the next entry: no
                            // row is written, and firstRow stays set for the first entry that does
                            // have wind pressure.
                            if (!w.HasWindPressure) continue;
                            Put(f, 12, 1), Put(f, 13, 1), Put(f, 14, 1);
                            Put(v, 1, w.HeightZ), Put(v, 2, w.Kz), Put(v, 3, w.TribWidth);
                            Put(v, 4, w.WindLoadWindward), Put(v, 5, w.WindLoadLeeward);
                            // N･㎜ to N･m.
                            Put(v, 6, w.WindMomentWindward / 1000), Put(v, 7, w.WindMomentLeeward / 1000);
                            break;
                        }
                        default: CheckValues(row, snow, seismic, f, v); break;
                    }
                    Put(f, 11, firstRow ? 1 : 0);
                    firstRow = false;
                    Work.Kajyuu.AddRow(*Context.Building, {storey, number, "", "", ""}, ref, {0, 0}, 5,
                                       {n, 1, 1, q + 1, 1, 1}, f, v);
                }
            }
        }
        p = end;
    }
}
