/*
 * Turns stored section-check results into rows of Work.Kajyuu for two tables: wind beams and
 * bearing on supports. Both fillers let a selection routine write the chosen list positions into
 * index, then walk the first n of them in runs of equal storey or equal member group. Within a run
 * they write one row per wind section or bearing entry, with counters that place the row in the
 * table, in its run and, for bearing, in its member. Without calculation results they return
 * before adding a row.
 */
#include "report/filler/members/wind_beam_tables.h"

#include <string>
#include <vector>

#include "calc/results/records/keisan_load_infos.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_section_checks.h"
#include "core/settings/project_settings.h"
#include "report/filler/rows/member_check_rules.h"
#include "report/filler/rows/member_sorts.h"
#include "report/filler/rows/row_helpers.h"
#include "report/filler/rows/table_fill_context.h"
#include "report/tables/report_table_kind_names.h"
#include "report/tables/report_work.h"

namespace {

using TValues = TRowValues<35>;
using TFlags = TRowFlags<14>;

// K is the 1-based column number of the row class, so column 1 lands in element 0. K must stay
// within 1 and the array length, as nothing here checks it.
void Put(TValues& V, int K, double X) { V[static_cast<size_t>(K - 1)] = X; }
void Put(TFlags& F, int K, uint8_t X) { F[static_cast<size_t>(K - 1)] = X; }

uint8_t Mark(uint8_t StoredOk) { return JudgeCode(StoredOk != 0); }

// Group labels of the bearing table. The joists are named as joists, not
// as the rafters the group beside them holds.
const char* GroupLabel(int Group) {
    // Slot 0 is an empty filler so that the group number indexes the array directly: 1 gives 土台,
    // 10 gives 根太. Numbers outside 1 to 10 give an empty label.
    static const char* const cLabels[] = {"", "土台", "大引き", "梁", "棟木", "母屋", "隅木", "谷木", "登り梁", "垂木", "根太"};
    return Group >= 1 && Group <= 10 ? cLabels[Group] : "";
}

// Consecutive positions with the same key form one run: [first, end).
template <class TKey>
int RunEnd(int From, int Count, TKey Key) {
    // From must be below Count. The result is at least From + 1, which is what lets the callers'
    // outer loops advance. Only neighbours are compared: keys 1, 1, 2, 1 form three runs, so the
    // order left by the selection decides the grouping.
    int end = From + 1;
    while (end < Count && Key(end) == Key(From)) ++end;
    return end;
}

}  // namespace

void FillWindBeamRows(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const TList_DSantei& list = main.SectionChecks;
    // Sized for the whole list because the number chosen is not known beforehand; only the first n
    // entries are read afterwards.
    std::vector<int> index(static_cast<size_t>(list.Count()));
    const int n = SelectCheckedMembersByKind(*Context.Building, list, main.Rooms, main.RoofFaces, index);
    // Kept parallel to index: lines[p] belongs to the member at index[p]. The run search and the
    // rows both read it.
    std::vector<TCheckedLine> lines;
    for (int p = 0; p < n; ++p)
        lines.push_back(CheckedLine(*Context.Building, list.GetItem(index[static_cast<size_t>(p)])->OfsIndex, true));
    for (int p = 0; p < n;) {
        const int end = RunEnd(p, n, [&](int I) { return lines[static_cast<size_t>(I)].Storey; });
        bool firstRow = true;
        for (int q = p; q < end; ++q) {
            const TDSantei& d = *list.GetItem(index[static_cast<size_t>(q)]);
            const TCheckedLine& line = lines[static_cast<size_t>(q)];
            const std::string storey = ReportStoreyText(*Context.Building, line.Storey),
                              number = MemberTexts(*Context.Building, Work, main, d.OfsIndex).Number;
            // A member without wind sections adds no row, and firstRow then stays set, so the
            // run's opening flag goes to the next member that does have one.
            for (int w = 0; w < d.WindSections.Count(); ++w) {
                const TDSanteiWindSection& s = *d.WindSections.GetItem(w);
                TValues v{};
                TFlags f{};
                Put(f, 1, Mark(s.JudgeOk)), Put(f, 11, firstRow ? 1 : 0);
                for (int k = 12; k <= 14; ++k) Put(f, k, 1);
                Put(v, 1, d.Width), Put(v, 2, d.Height), Put(v, 3, d.Zx), Put(v, 4, s.LossRatio);
                Put(v, 5, d.GetAllowableBendingFbx(1)), Put(v, 6, s.WindForceCoefCf), Put(v, 7, s.MeanStoreyHeight);
                Put(v, 8, s.SpanL), Put(v, 9, s.MomentM), Put(v, 10, s.BendStress), Put(v, 11, s.StressRatio);
                // The six counters are members in the table, members in the run, a fixed 1, then
                // the 1-based place in the table and in the run, and again 1. With n = 5, a run
                // from p = 2 to end = 4 and q = 3, they are 5, 2, 1, 4, 2, 1.
                Work.Kajyuu.AddRow(*Context.Building, {storey, number, "", "", ""}, PointAlong(line, s.PosMinus),
                                   PointAlong(line, s.PosPlus), 2, {n, end - p, 1, q + 1, q - p + 1, 1}, f, v);
                firstRow = false;
            }
        }
        p = end;
    }
}

void FillBearingRows(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const TList_DSantei& list = main.SectionChecks;
    const bool sills = Context.TableKind == kTableSillBearing;
    const bool snow = Context.DataWork && Context.DataWork->Kouzou.HeavySnow;
    std::vector<int> index(static_cast<size_t>(list.Count()));
    const int n = SelectCheckedMembersByStorey(*Context.Building, list, sills ? 2 : 1, Context.TableParam1, main.Rooms,
                                               main.RoofFaces, index);
    std::vector<int> groups;
    // One group number per chosen member, parallel to index, so that runs can be found without
    // classifying a member again.
    for (int p = 0; p < n; ++p)
        groups.push_back(MemberCategory(*Context.Building, list.GetItem(index[static_cast<size_t>(p)])->OfsIndex,
                                        main.Rooms, main.RoofFaces));
    for (int p = 0; p < n;) {
        const int end = RunEnd(p, n, [&](int I) { return groups[static_cast<size_t>(I)]; });
        bool firstRow = true;
        for (int q = p; q < end; ++q) {
            const TDSantei& d = *list.GetItem(index[static_cast<size_t>(q)]);
            const TCheckedLine line = CheckedLine(*Context.Building, d.OfsIndex, true);
            const std::string label = sills ? "" : GroupLabel(groups[static_cast<size_t>(q)]);
            const std::string number = MemberTexts(*Context.Building, Work, main, d.OfsIndex).Number;
            const int count = d.Bearings.Count();
            for (int w = 0; w < count; ++w) {
                // Members running along Y have their bearings read from last to first. With count
                // = 3, w = 0 takes entry 2. The counters and the first-of-member flag follow w,
                // the display order, and not the stored order.
                const TDSanteiInto& e = *d.Bearings.GetItem(line.AlongY ? count - 1 - w : w);
                std::string where;
                // TargetIndex points into the member's own Connects. Outside that range the place
                // text stays empty and the row is still written.
                if (e.TargetIndex >= 0 && e.TargetIndex < d.Connects.Count()) {
                    const TDSanteiConnect& c = *d.Connects.GetItem(e.TargetIndex);
                    ConnectionLabel(*Context.Building, line.Start, line.End, c.TargetOfsIndex, line.Storey, c.OwnFace,
                                    where);
                }
                TValues v{};
                TFlags f{};
                Put(f, 1, Mark(e.GetJudgeOk(0))), Put(f, 11, firstRow ? 1 : 0), Put(f, 12, w == 0 ? 1 : 0);
                Put(f, 13, snow ? 1 : 0), Put(f, 14, 1);
                Put(v, 1, d.GetAllowableBearingFm(0)), Put(v, 3, e.GetLoad(0)), Put(v, 5, e.ContactArea);
                Put(v, 6, e.GetBearingStress(0)), Put(v, 8, e.GetJudgeValue(0));
                // Index 0 results go into columns 1, 3, 6 and 8, and index 2 results into their
                // partners 2, 4, 7 and 9. Without the snow setting the partners and flag 2 keep
                // their zero start value, and flag 13 tells the two cases apart.
                if (snow) {
                    Put(f, 2, Mark(e.GetJudgeOk(2)));
                    Put(v, 2, d.GetAllowableBearingFm(2)), Put(v, 4, e.GetLoad(2)), Put(v, 7, e.GetBearingStress(2));
                    Put(v, 9, e.GetJudgeValue(2));
                }
                Work.Kajyuu.AddRow(*Context.Building, {label, number, where, "", ""}, line.Start, line.End, 2,
                                   {n, end - p, count, q + 1, q - p + 1, w + 1}, f, v);
                firstRow = false;
            }
        }
        p = end;
    }
}
