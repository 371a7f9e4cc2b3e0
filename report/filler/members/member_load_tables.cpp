/*
 * Turns the section-check results into load rows of Work.Kajyuu. For a column or a section the
 * code gathers two lists of TLoadLine, the loads that act on it and the reactions its supports
 * pass on, and prints them side by side, so a row pairs one entry of each list by position only.
 * Loads are merged and then sorted; reactions are sorted without merging. The diagram table lists
 * one member's loads alone and keeps the merged lines in Work.DiagramLoads, so that the tables of
 * its other cases can reuse them. Without calculation results no rows are added.
 */
#include "report/filler/members/member_load_tables.h"

#include <algorithm>
#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_section_checks.h"
#include "calc/views/member_diagrams.h"
#include "geometry/tolerance.h"
#include "model/access/member_info.h"
#include "report/filler/rows/member_check_rules.h"
#include "report/filler/rows/member_sorts.h"
#include "report/filler/rows/row_helpers.h"
#include "report/filler/rows/table_fill_context.h"
#include "report/tables/report_table_kind_names.h"
#include "report/tables/report_work.h"

namespace {

using TValues = TRowValues<35>;
using TFlags = TRowFlags<14>;

// K is the column number counted from 1, so it must lie in 1 to 35; column 1 is stored at index 0.
void Put(TValues& V, int K, double X) { V[static_cast<size_t>(K - 1)] = X; }
// Flags count from 1 as well, up to 14. The tables here set 11 to 14, which tell what a row shows,
// and leave the rest at zero.
void Put(TFlags& F, int K, uint8_t X) { F[static_cast<size_t>(K - 1)] = X; }

// Returns the label as a value instead of through an out parameter. The string starts empty, and
// LoadLines takes an empty result as a load without a label.
std::string Label(const BuildingModel& Building, const TStatement_Work& Work, const TKeisanMain& Main, int32_t Address,
                  uint8_t Storey) {
    std::string s;
    LoadSourceLabel(Building, Work, Main, Address, Storey, s);
    return s;
}

// "(…)" of a label written "[…]", as the local wind table names its parts.
std::string SquareBracketed(const std::string& L) {
    // Only the first "(" and the first ")" count: "A(1)B" becomes "A[1]B". A label without both,
    // or with ")" ahead of "(", comes back unchanged.
    const size_t open = L.find('('), close = L.find(')');
    if (open == std::string::npos || close == std::string::npos || close < open) return L;
    return L.substr(0, open) + "[" + L.substr(open + 1, close - open - 1) + "]" + L.substr(close + 1);
}

// Decides which values a line carries and in what order, so the column numbers in the fill
// functions depend on it. Column and Vertical both start with dead, live and snow load; Vertical
// adds the area to its loads and treats a shared face support in its own way.
enum class TLoadKind { Column, Vertical, Wind };

// What the supports of the section hand over to the members resting on
// them; a face support over one support shares both sides at once.
void SupportLines(const BuildingModel& Building, const TStatement_Work& Work, const TKeisanMain& Main,
                  const TDSantei& D, const TDSanteiSection& S, uint8_t Storey, TLoadKind Kind,
                  std::vector<TLoadLine>& Lines) {
    // Side 0 is the minus support and side 1 the plus support. Wind gives two values, the other
    // kinds three, and the readers of the lines index them in this order.
    const auto values = [&](int Side) -> std::vector<double> {
        if (Kind == TLoadKind::Wind) return {S.GetDeadLoadAtSupport(Side), S.GetWindLoadAtSupport(Side)};
        return {S.GetDeadLoadAtSupport(Side), S.GetLiveLoadAtSupport(Side), S.GetSnowLoadAtSupport(Side)};
    };
    const auto add = [&](int32_t Support, std::vector<double> V) {
        // An index outside the list means there is no support to hand anything over, so that side
        // adds no line.
        if (Support < 0 || Support >= D.Supports.Count()) return;
        const TList_Longint& on = D.Supports.GetItem(Support)->ConnectIndexes;
        // The reaction is split evenly over the members connected to the support: 10 on a support
        // with two members gives each a line of 5. With no members the divisor is 1, which avoids
        // a division by zero, and the loop below adds nothing.
        for (double& x : V) x /= on.Count() > 0 ? on.Count() : 1;
        for (int k = 0; k < on.Count(); ++k) {
            const int32_t target = D.Connects.GetItem(on[k])->TargetOfsIndex;
            Lines.push_back(MakeLoadLine(0, -1, target, Label(Building, Work, Main, target, Storey), V));
        }
    };
    // Both sides rest on the same support here, so their values are summed before the split and
    // give one line per receiving member. Going on to the two calls below as well would count the
    // reaction twice.
    if (Kind == TLoadKind::Vertical && S.SupportForm == 3 && S.SupportMinus == S.SupportPlus) {
        std::vector<double> v = values(0);
        const std::vector<double> plus = values(1);
        for (size_t i = 0; i < v.size(); ++i) v[i] += plus[i];
        add(S.SupportMinus, v);
        return;
    }
    add(S.SupportMinus, values(0));
    add(S.SupportPlus, values(1));
}

// Appends one line per load of the section. Walk is the section's place in the caller's order,
// which for members walked backwards differs from its index in the list.
void LoadLines(const BuildingModel& Building, const TStatement_Work& Work, const TKeisanMain& Main,
               const TDSanteiSection& S, int Walk, uint8_t Storey, TLoadKind Kind, std::vector<TLoadLine>& Lines) {
    for (int e = 0; e < S.Loads.Count(); ++e) {
        const TDSanteiLoadInfo& l = *S.Loads.GetItem(e);
        std::string label = Label(Building, Work, Main, l.SourceId, Storey);
        std::vector<double> v;
        if (Kind == TLoadKind::Wind) {
            label = SquareBracketed(label);
            v = {l.TribArea, l.TribAreaEaves, l.TribAreaProjecting - l.TribAreaEaves - l.TribAreaMonoTop,
                 l.TribAreaEaves, l.DeadLoadG, l.LocalWindLoadW};
        } else {
            // Column and vertical loads without a label are left out, while wind loads are kept
            // even when the label is empty.
            if (label.empty()) continue;
            v = {l.DeadLoadG, l.BeamLiveLoadP, l.SnowLoadS};
            // The area becomes the fourth value, at index 3, where FillSectionLoads reads it for
            // its column 7 and its area flag.
            if (Kind == TLoadKind::Vertical) v.push_back(l.TribArea);
        }
        Lines.push_back(MakeLoadLine(Walk, l.Number, l.SourceId, std::move(label), std::move(v)));
    }
}

// Reads past the end of the shorter list, or past a line's last value, give 0, so the row loops
// can run to the longer list without testing each access.
double ValueAt(const std::vector<TLoadLine>& L, size_t R, size_t K) {
    return R < L.size() && K < L[R].Values.size() ? L[R].Values[K] : 0;
}

}  // namespace

void FillColumnLoads(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const TList_DSantei& list = main.SectionChecks;
    // Sized for all checks, but only the first n entries are filled by the selection. info runs
    // parallel to those entries, so index[q] and info[q] describe the same member.
    std::vector<int> index(static_cast<size_t>(list.Count()));
    const int n = SelectCheckedMembers(*Context.Building, list, 1, Context.TableParam2, index);
    const std::vector<TBuzaiInfoRec> info = SelectedMemberInfos(*Context.Building, list, index, n);
    // Members at the same point form a run from p to end and are printed as one position; p then
    // jumps to the end of the run.
    for (int p = 0; p < n;) {
        const int end = SamePointRunEnd(info, p);
        // Cleared after the first row added, not after the first member, so a member without loads
        // and reactions leaves the mark to the next one at this point.
        bool firstOfPosition = true;
        for (int q = p; q < end; ++q) {
            const TDSantei& d = *list.GetItem(index[static_cast<size_t>(q)]);
            const uint8_t storey = info[static_cast<size_t>(q)].FloorS;
            std::vector<TLoadLine> a, b;
            // The lists cover the whole column, so they are filled over all its sections before
            // they are merged and sorted.
            for (int s = 0; s < d.Sections.Count(); ++s) {
                const TDSanteiSection& sec = *d.Sections.GetItem(s);
                LoadLines(*Context.Building, Work, main, sec, s, storey, TLoadKind::Column, a);
                SupportLines(*Context.Building, Work, main, d, sec, storey, TLoadKind::Column, b);
            }
            MergeLoadLines(a);
            SortLoadLines(*Context.Building, a, {}, {}, false);
            SortLoadLines(*Context.Building, b, {}, {}, false);
            // Three loads beside one reaction give three rows; the last two have an empty reaction
            // label, zero reaction values and flag 14 off.
            const int rows = static_cast<int>(std::max(a.size(), b.size()));
            const std::string storeyText = ReportStoreyText(*Context.Building, storey),
                              self = Label(*Context.Building, Work, main, d.OfsIndex, storey);
            for (int r = 0; r < rows; ++r) {
                const size_t i = static_cast<size_t>(r);
                const bool hasA = i < a.size(), hasB = i < b.size();
                TValues v{};
                TFlags f{};
                Put(f, 11, firstOfPosition ? 1 : 0), Put(f, 12, r == 0 ? 1 : 0);
                Put(f, 13, hasA ? 1 : 0), Put(f, 14, hasB ? 1 : 0);
                for (size_t k = 0; k < 3; ++k)
                    Put(v, 1 + static_cast<int>(k), ValueAt(a, i, k)), Put(v, 4 + static_cast<int>(k), ValueAt(b, i, k));
                // The counters are three totals followed by the places within them, counted from
                // 1. For the second of three members at a point, on the first of its four rows,
                // end - p is 3, rows is 4, q - p + 1 is 2 and r + 1 is 1.
                Work.Kajyuu.AddRow(*Context.Building,
                                   {storeyText, self, hasA ? a[i].Label : "", hasB ? b[i].Label : "", ""},
                                   info[static_cast<size_t>(q)].RefPoint, {0, 0}, 1,
                                   {n, end - p, rows, q + 1, q - p + 1, r + 1}, f, v);
                firstOfPosition = false;
            }
        }
        p = end;
    }
}

// Serves both the vertical and the wind table. The table kind picks the values gathered, the
// brackets around the member number and the columns filled.
void FillSectionLoads(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const TList_DSantei& list = main.SectionChecks;
    const bool wind = Context.TableKind == kTableMemberWindLoads;
    const TLoadKind kind = wind ? TLoadKind::Wind : TLoadKind::Vertical;
    std::vector<int> index(static_cast<size_t>(list.Count()));
    const int n = SelectCheckedMembersByCategory(*Context.Building, list, Context.TableParam1, Context.TableParam4,
                                                 main.Rooms, main.RoofFaces, index);
    for (int p = 0; p < n; ++p) {
        const TDSantei& d = *list.GetItem(index[static_cast<size_t>(p)]);
        const TCheckedLine line = CheckedLine(*Context.Building, d.OfsIndex, true);
        // A member whose ends share the same X runs along Y, and its sections are walked from last
        // to first.
        const bool alongY = EqualEps(line.Start.X, line.End.X, cReportEps);
        const std::string number = std::to_string(line.Number);
        const std::string text5 = wind ? "[" + number + "]" : "(" + number + ")";
        const int sections = d.Sections.Count();
        bool firstOfMember = true;
        for (int w = 0; w < sections; ++w) {
            // With three sections along Y, w = 0 takes section 2 and w = 2 takes section 0, while
            // the printed section number w + 1 still rises from 1.
            const TDSanteiSection& s = *d.Sections.GetItem(alongY ? sections - 1 - w : w);
            std::vector<TLoadLine> a, b;
            LoadLines(*Context.Building, Work, main, s, w, line.Storey, kind, a);
            MergeLoadLines(a);
            SupportLines(*Context.Building, Work, main, d, s, line.Storey, kind, b);
            SortLoadLines(*Context.Building, a, line.Start, line.End, true);
            SortLoadLines(*Context.Building, b, line.Start, line.End, true);
            // A section with neither loads nor reactions gives no row, yet it still counts in the
            // section total and keeps its number. A member's first printed row may therefore
            // belong to a later section.
            const int rows = static_cast<int>(std::max(a.size(), b.size()));
            for (int r = 0; r < rows; ++r) {
                const size_t i = static_cast<size_t>(r);
                const bool hasA = i < a.size(), hasB = i < b.size();
                TValues v{};
                TFlags f{};
                Put(f, 13, hasA ? 1 : 0), Put(f, 14, hasB ? 1 : 0);
                if (wind) {
                    // In the wind table flag 11 marks the member's first row and flag 12 the
                    // section's first. In the vertical table flag 11 marks the section's first
                    // row, because flag 12 is taken by the area.
                    Put(f, 11, firstOfMember ? 1 : 0), Put(f, 12, r == 0 ? 1 : 0);
                    for (size_t k = 0; k < 6; ++k) Put(v, 1 + static_cast<int>(k), ValueAt(a, i, k));
                    Put(v, 7, ValueAt(b, i, 0)), Put(v, 8, ValueAt(b, i, 1));
                } else {
                    Put(f, 11, r == 0 ? 1 : 0);
                    // The area prints where the flag is set: for a load that has one.
                    Put(f, 12, hasA && !EqualEps(ValueAt(a, i, 3), 0, cReportEps) ? 1 : 0);
                    for (size_t k = 0; k < 3; ++k)
                        Put(v, 1 + static_cast<int>(k), ValueAt(a, i, k)), Put(v, 4 + static_cast<int>(k), ValueAt(b, i, k));
                    Put(v, 7, ValueAt(a, i, 3));
                }
                Work.Kajyuu.AddRow(*Context.Building, {"", "", hasA ? a[i].Label : "", hasB ? b[i].Label : "", text5},
                                   PointAlong(line, s.PosMinus), PointAlong(line, s.PosPlus), 2,
                                   {n, sections, rows, p + 1, w + 1, r + 1}, f, v);
                firstOfMember = false;
            }
        }
    }
}

namespace {

// The load lines of a diagram member for all three cases (長期, 積雪時長期,
// 積雪時短期): merging sums each value by itself, so one set of lines serves
// the table of every case.
constexpr int cDiagramCases[3] = {0, 2, 3};

// Collects the loads of all sections, sorts them into classes and merges them. Each line holds the
// position, the area and then two values per entry of cDiagramCases, eight in all.
void DiagramLoadLines(const BuildingModel& Building, const TStatement_Work& Work, const TKeisanMain& Main,
                      const TDSantei& D, uint8_t Storey, std::vector<TStatement_Work_DiagramLoads::TLine>& Out) {
    std::vector<TLoadLine> lines;
    for (int s = 0; s < D.Sections.Count(); ++s) {
        const TDSanteiSection& sec = *D.Sections.GetItem(s);
        for (int e = 0; e < sec.Loads.Count(); ++e) {
            const TDSanteiLoadInfo& l = *sec.Loads.GetItem(e);
            if (!IsJointDrawable(Building, D.Connects, l.SourceId)) continue;
            // Class 1 has a position only, 2 and 3 an area only, 4 both. An unknown load type
            // stays at 0 and gets no row in FillDiagramMemberLoads.
            int cls = 0;
            switch (l.LoadType) {
                case 1: cls = l.Number == -1 ? 1 : 2; break;
                case 2: cls = 2; break;
                case 3: cls = 3; break;
                case 4: cls = 4; break;
                default: break;
            }
            const bool hasPosition = cls == 1 || cls == 4, hasArea = cls >= 2;
            std::string reference;
            if (hasArea) {
                const std::string label = Label(Building, Work, Main, l.SourceId, Storey);
                const size_t open = label.find('[');
                // Takes the text between "[" and the label's last character: for "ab[cd]" open is
                // 2, and four characters less the two brackets leave "cd". A label that ends at
                // "[" gives no reference.
                if (open != std::string::npos && label.size() > open + 1)
                    reference = label.substr(open + 1, label.size() - open - 2);
            }
            // The load's position is relative to its section, so the section's start is added to
            // measure it along the member.
            std::vector<double> v = {hasPosition ? l.PosMinus + sec.PosMinus : 0, hasArea ? l.TribArea : 0};
            for (const int c : cDiagramCases) v.push_back(l.GetCaseLoad(c)), v.push_back(l.GetCaseLoad2(c));
            TLoadLine t = MakeLoadLine(s, l.Number, l.SourceId, "", std::move(v));
            // The class and reference ride along as the label's category.
            t.Category = cls;
            t.Label = reference;
            lines.push_back(std::move(t));
        }
    }
    MergeLoadLines(lines);
    Out.clear();
    for (TLoadLine& t : lines) Out.push_back({t.Category, std::move(t.Label), std::move(t.Values)});
}

}  // namespace

void FillDiagramMemberLoads(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    // A template index past the list gives no table; the report goes on.
    if (Context.TableParam2 < 0 || Context.TableParam2 >= main.SectionChecks.Count()) return;
    const TDSantei& d = *main.SectionChecks.GetItem(Context.TableParam2);
    // Gives an index into cDiagramCases, not a case number: parameter 1 selects entry 2 (case 3),
    // parameter 2 entry 1 (case 2), and other values entry 0 (case 0).
    const int c = Context.TableParam3 == 1 ? 2 : Context.TableParam3 == 2 ? 1 : 0;  // in cDiagramCases
    const TCheckedLine line = CheckedLine(*Context.Building, d.OfsIndex, false);
    const std::string storey = ReportStoreyText(*Context.Building, line.Storey, "階");
    TStatement_Work_DiagramLoads& kept = Work.DiagramLoads;
    // The lines hold the values of all three cases, so they are rebuilt only when the results
    // object or the member differs from the kept one. Both are compared by address.
    if (kept.Results != &main || kept.Member != &d) {
        DiagramLoadLines(*Context.Building, Work, main, d, line.Storey, kept.Lines);
        kept.Results = &main, kept.Member = &d;
    }
    // Point loads come first as P1, P2 and so on, then the others as W1, W2; the number restarts
    // with each pass. Class 0 is skipped in both.
    for (const bool point : {true, false}) {
        int number = 0;
        for (const TStatement_Work_DiagramLoads::TLine& t : kept.Lines) {
            if (point != (t.Category == 1) || t.Category == 0) continue;
            const bool hasPosition = t.Category == 1 || t.Category == 4, hasArea = t.Category >= 2;
            TValues v{};
            TFlags f{};
            Put(f, 11, hasPosition ? 1 : 0), Put(f, 12, hasArea ? 1 : 0), Put(f, 13, 1), Put(f, 14, 1);
            Put(v, 1, t.Values[0]), Put(v, 2, t.Values[1]);
            // The pairs start at index 2, after position and area: c = 1 reads indexes 4 and 5.
            Put(v, 3, t.Values[size_t(2 + 2 * c)]), Put(v, 4, t.Values[size_t(3 + 2 * c)]);
            Work.Kajyuu.AddRow(*Context.Building,
                               {(point ? "P" : "W") + std::to_string(++number), t.Label, "", "", storey}, line.Start,
                               line.End, 6, {1, 1, 1, 1, 1, 1}, f, v);
        }
    }
}
