/*
 * Writes the local wind results of the calculation as rows of Work.Kajyuu, for horizontal members,
 * rafter joints and strut joints. Each filler leaves the table empty when there is no KeisanMain,
 * lets a selection routine put list positions into an index vector, and then walks the first n of
 * them. A row carries texts, two points, the totals and 1-based positions of its group, and the
 * numbered flag and value slots. The load table alone pairs two lists, the loads on a section and
 * the shares its supports pass on, so its row count depends on the longer one.
 */
#include "report/filler/members/local_wind_tables.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_member_joints.h"
#include "calc/results/records/keisan_section_checks.h"
#include "model/access/member_info.h"
#include "report/filler/rows/member_check_rules.h"
#include "report/filler/rows/member_sorts.h"
#include "report/filler/rows/row_helpers.h"
#include "report/filler/rows/table_fill_context.h"
#include "report/tables/report_work.h"

namespace {

using TValues = TRowValues<35>;
using TFlags = TRowFlags<14>;

// K is the 1-based slot number of the table, so Put(v, 1, x) writes element 0. K must lie within
// the array, as nothing checks it here.
void Put(TValues& V, int K, double X) { V[static_cast<size_t>(K - 1)] = X; }
void Put(TFlags& F, int K, uint8_t X) { F[static_cast<size_t>(K - 1)] = X; }

// The whole list is the upper bound for a selection. A negative count is raised to 0 first,
// because the cast to size_t would turn it into a huge size.
std::vector<int> Room(int Count) { return std::vector<int>(static_cast<size_t>(std::max(Count, 0))); }

// Returns the label by value so that it can be built inside an argument list.
std::string Label(const BuildingModel& Building, const TStatement_Work& Work, const TKeisanMain& Main, int32_t Address,
                  uint8_t Storey) {
    std::string s;
    LoadSourceLabel(Building, Work, Main, Address, Storey, s);
    return s;
}

// What the supports on both sides of the section hand over, shared out
// among the members resting on each.
std::vector<TLoadLine> SupportLines(const BuildingModel& Building, const TStatement_Work& Work, const TKeisanMain& Main,
                                    const TDSantei& D, const TDSanteiSection& S, uint8_t Storey) {
    std::vector<TLoadLine> lines;
    // The array order matters: side 0 is minus and side 1 is plus, and the same number goes to the
    // load getters below.
    const int32_t supports[2] = {S.SupportMinus, S.SupportPlus};
    for (int side = 0; side < 2; ++side) {
        const int32_t at = supports[side];
        // A support index outside the list, such as a negative one, means that this side hands
        // over nothing.
        if (at < 0 || at >= D.Supports.Count()) continue;
        const TList_Longint& on = D.Supports.GetItem(at)->ConnectIndexes;
        // With three members on a support that carries 900, each gets a line of 300. An empty
        // support never reaches the division, since the loop below does not run.
        const double count = on.Count();
        for (int k = 0; k < on.Count(); ++k) {
            // The support holds positions in the member's own Connects list, so the target has to
            // be looked up there before it can be labelled.
            const int32_t target = D.Connects.GetItem(on[k])->TargetOfsIndex;
            lines.push_back(MakeLoadLine(0, -1, target, Label(Building, Work, Main, target, Storey),
                                         {S.GetDeadLoadAtSupport(side) / count, S.GetWindLoadAtSupport(side) / count}));
        }
    }
    return lines;
}

}  // namespace

// Rows are nested as member, section and line. Within a section, line r of the loads stands beside
// line r of the support shares; the pairing is by position only, not by any relation between the
// two.
void FillLocalWindLoads(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const TList_DSantei& list = main.SectionChecks;
    std::vector<int> index = Room(list.Count());
    const int n = SelectCheckedMembersByCategory(*Context.Building, list, Context.TableParam1, Context.TableParam4,
                                                 main.Rooms, main.RoofFaces, index);
    for (int p = 0; p < n; ++p) {
        const TDSantei& d = *list.GetItem(index[static_cast<size_t>(p)]);
        const TCheckedLine line = CheckedLine(*Context.Building, d.OfsIndex, true);
        const std::string number = "(" + std::to_string(line.Number) + ")";
        const int sections = d.Sections.Count();
        // Lowered only after a row has been added, so a first section without any lines does not
        // use up the mark.
        bool firstOfMember = true;
        for (int w = 0; w < sections; ++w) {
            // Members along Y are walked from the last section to the first: of three sections, w
            // = 0 reads item 2. The w + 1 in the row is therefore the printed position, not the
            // stored one.
            const TDSanteiSection& s = *d.Sections.GetItem(line.AlongY ? sections - 1 - w : w);
            std::vector<TLoadLine> a;
            for (int e = 0; e < s.Loads.Count(); ++e) {
                const TDSanteiLoadInfo& l = *s.Loads.GetItem(e);
                // The order of the four values fixes their slots 1 to 4 below. The second is what
                // remains of the projecting area without eaves and mono top, for example 5 - 1 -
                // 0.5 = 3.5.
                a.push_back(MakeLoadLine(w, l.Number, l.SourceId,
                                         Label(*Context.Building, Work, main, l.SourceId, line.Storey),
                                         {l.TribArea, l.TribAreaProjecting - l.TribAreaEaves - l.TribAreaMonoTop,
                                          l.DeadLoadG, l.LocalWindLoadW}));
            }
            // Merging comes before the row count is taken, since it can change the number of lines
            // in a.
            MergeLoadLines(a);
            std::vector<TLoadLine> b = SupportLines(*Context.Building, Work, main, d, s, line.Storey);
            SortLoadLines(*Context.Building, a, line.Start, line.End, true);
            SortLoadLines(*Context.Building, b, line.Start, line.End, true);
            // Three loads beside two support shares give three rows, the last with an empty right
            // half. If both lists are empty the section adds no row, though it still counts in
            // sections.
            const int rows = static_cast<int>(std::max(a.size(), b.size()));
            for (int r = 0; r < rows; ++r) {
                const bool hasA = r < static_cast<int>(a.size()), hasB = r < static_cast<int>(b.size());
                TValues v{};
                TFlags f{};
                // Flag 11 marks the first row of a member and flag 12 the first row of a section.
                // Flags 13 and 14 tell which half is filled, because an unfilled half holds zeros
                // that look like real values.
                Put(f, 11, firstOfMember ? 1 : 0), Put(f, 12, r == 0 ? 1 : 0);
                Put(f, 13, hasA ? 1 : 0), Put(f, 14, hasB ? 1 : 0);
                if (hasA)
                    for (int k = 0; k < 4; ++k) Put(v, 1 + k, a[static_cast<size_t>(r)].Values[static_cast<size_t>(k)]);
                if (hasB)
                    for (int k = 0; k < 2; ++k) Put(v, 5 + k, b[static_cast<size_t>(r)].Values[static_cast<size_t>(k)]);
                // The six numbers are the three totals followed by the three positions in the same
                // order: member, section, line.
                Work.Kajyuu.AddRow(*Context.Building,
                                   {"", "", hasA ? a[static_cast<size_t>(r)].Label : "",
                                    hasB ? b[static_cast<size_t>(r)].Label : "", number},
                                   PointAlong(line, s.PosMinus), PointAlong(line, s.PosPlus), 2,
                                   {n, sections, rows, p + 1, w + 1, r + 1}, f, v);
                firstOfMember = false;
            }
        }
    }
}

// Gives one row per member. Shear and bending each take their own governing section under case 6,
// so the two halves of a row can come from different sections.
void FillLocalWindStressChecks(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const TList_DSantei& list = main.SectionChecks;
    std::vector<int> index = Room(list.Count());
    const int n = SelectCheckedMembersByCategory(*Context.Building, list, Context.TableParam1, Context.TableParam4,
                                                 main.Rooms, main.RoofFaces, index);
    for (int p = 0; p < n; ++p) {
        const TDSantei& d = *list.GetItem(index[static_cast<size_t>(p)]);
        // Without sections there is no governing one to fetch. The member is passed over, while n
        // and the later positions stay as they are.
        if (d.Sections.Count() == 0) continue;
        const TCheckedLine line = CheckedLine(*Context.Building, d.OfsIndex, true);
        const TMemberTexts t = MemberTexts(*Context.Building, Work, main, d.OfsIndex);
        const TGoverningSpan span = GoverningSpan(d);
        const TDSanteiStress& q = *d.Sections.GetItem(GoverningSection(d, TStressKind::Q, 6))->GetStressInfoQ(6);
        const TDSanteiStress& m = *d.Sections.GetItem(GoverningSection(d, TStressKind::M, 6))->GetStressInfoM(6);
        TValues v{};
        TFlags f{};
        for (int k = 11; k <= 14; ++k) Put(f, k, 1);
        Put(f, 2, JudgeCode(q.JudgeOk != 0)), Put(f, 3, JudgeCode(m.JudgeOk != 0));
        Put(v, 1, d.Width), Put(v, 2, d.Height), Put(v, 3, span.Length), Put(v, 4, span.Ratio);
        Put(v, 5, q.MaxValue), Put(v, 6, m.MaxValue), Put(v, 7, q.Stress), Put(v, 8, m.Stress);
        // The allowable stresses are read under index 1, although the stresses beside them come
        // from case 6.
        Put(v, 9, d.GetAllowableShearFs(1)), Put(v, 10, d.GetAllowableBendingFby(1));
        Put(v, 11, q.StressRatio), Put(v, 12, m.StressRatio);
        Work.Kajyuu.AddRow(*Context.Building, {t.Number, t.First, "", "", ""}, line.Start, line.End, 2,
                           {n, 1, 1, p + 1, 1, 1}, f, v);
    }
}

// Gives one row per support of a rafter, so a rafter without supports adds none.
void FillRafterJointUplift(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const TList_TaruJoint& list = main.TaruJoints;
    std::vector<int> index = Room(list.Count());
    const int n =
        SelectRafterJoints(*Context.Building, list, Context.TableParam1, Context.TableParam4, main.RoofFaces, index);
    for (int p = 0; p < n; ++p) {
        const TTaruJoint& j = *list.GetItem(index[static_cast<size_t>(p)]);
        const TCheckedLine line = CheckedLine(*Context.Building, j.OfsIndex, true);
        const std::string number = MemberTexts(*Context.Building, Work, main, j.OfsIndex).Number;
        const int count = j.Supports.Count();
        for (int k = 0; k < count; ++k) {
            const TTaruJointData& s = *j.Supports.GetItem(k);
            // Any kind other than eave or purlin falls through to "なし".
            const char* support = s.ConnectionKind == kRoofJointEave ? "軒桁" : s.ConnectionKind == kRoofJointPurlin ? "母屋" : "なし";
            TValues v{};
            TFlags f{};
            Put(f, 1, JudgeCode(s.JudgeOk != 0)), Put(f, 11, k == 0 ? 1 : 0);
            for (int q = 12; q <= 14; ++q) Put(f, q, 1);
            Put(v, 1, s.ShortTermCapacity), Put(v, 2, s.PullOut), Put(v, 3, s.DeadLoadG), Put(v, 4, s.WindLoadW);
            // A rafter has no section level, so the middle total and position are fixed at 1 and
            // the supports count on the third level.
            Work.Kajyuu.AddRow(*Context.Building, {number, support, s.MetalSymbol, "", ""}, line.Start, line.End, 2,
                               {n, 1, count, p + 1, 1, k + 1}, f, v);
        }
    }
}

// Gives one row per strut with both ends side by side, end 1 always before end 0.
void FillStrutJointUplift(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const TList_TukaJoint& list = main.TukaJoints;
    std::vector<int> index = Room(list.Count());
    const int n = SelectStrutJoints(*Context.Building, list, Context.TableParam1, index);
    // Codes -1, 0 and 1 have fixed meanings: a through member, no text, and the metal symbol of
    // that end. Every other code is looked up as a joint shape.
    const auto endText = [&Context](const TTukaJoint& J, int End) {
        const int32_t code = J.GetThrough(End);
        std::string s;
        switch (code) {
            case -1: s = "通し"; break;
            case 0: break;
            case 1: J.GetMetalSymbol(End, s); break;
            default: s = JointShapeName(*Context.Building, code); break;
        }
        return s;
    };
    for (int p = 0; p < n; ++p) {
        const TTukaJoint& j = *list.GetItem(index[static_cast<size_t>(p)]);
        TBuzaiInfoRec m{};
        FillMemberInfo(*Context.Building, j.OfsIndex, m);
        const std::string number = MemberTexts(*Context.Building, Work, main, j.OfsIndex).Number;
        TValues v{};
        TFlags f{};
        // End 1 takes the first slot and end 0 the second in the marks, in the allowable tensions
        // and in the texts; the three must stay in step.
        Put(f, 1, JudgeCode(j.GetJudgeOk(1) != 0)), Put(f, 2, JudgeCode(j.GetJudgeOk(0) != 0));
        for (int q = 11; q <= 14; ++q) Put(f, q, 1);
        Put(v, 1, j.GetAllowableTensionTa(1)), Put(v, 2, j.GetAllowableTensionTa(0));
        // These forces are stored once per strut and apply to the row as a whole, not to one end.
        Put(v, 3, j.TensionForce), Put(v, 4, j.DeadLoadG), Put(v, 5, j.WindLoadW);
        const TPoint2D ref = m.RefPoint;
        // A strut is placed by its single reference point, so the second point is passed as zeros.
        Work.Kajyuu.AddRow(*Context.Building, {number, endText(j, 1), endText(j, 0), "", ""}, ref, {0, 0}, 1,
                           {n, 1, 1, p + 1, 1, 1}, f, v);
    }
}
