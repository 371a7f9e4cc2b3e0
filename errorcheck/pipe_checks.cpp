/*
 * Checks that the hardware pipes entering a member from its two ends or faces leave the set gap
 * between them. For horizontal members the pipes from the columns below and above are added up and
 * compared with the depth, and the member's own pipe bolts are then compared in pairs at the same
 * place. For columns the foot and head pipes are compared with the column's length. Lengths are in
 * hundredths of a millimetre, and the hardware lookup that the passes share also tells which
 * hardware has no pipe.
 */
#include <cmath>
#include <string>
#include <vector>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/owner_info.h"
#include "core/shapes/point_helpers.h"
#include "errorcheck/check_support.h"
#include "errorcheck/error_kinds.h"
#include "model/access/crossing_records.h"
#include "errorcheck/error_search.h"
#include "errorcheck/machining_checks.h"
#include "errorcheck/side_data.h"
#include "geometry/tolerance.h"
#include "model/access/joint_store.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

namespace {

// A missing master or an unknown code gives 0, which then reads as a pipe of no length and not as
// hardware without pipe.
Integer ColumnField(int Field, Integer Code) {
    Integer v = 0;
    if (!gMastColmMetal || !gMastColmMetal->GetIntOfCode(Field, v, Code)) return 0;
    return v;
}

// A pipe length of the master (tenths of a millimetre) in hundredths.
double PipeLength(Integer Field) { return Mul100(Field / 10.0); }

std::string Replace(const std::string& Text, const std::string& What, const std::string& By) {
    return StringReplace(Text, What, By, 0);
}

// The pipe a column joint or a pipe bolt puts into a horizontal member.
struct TPipeSum {
    double Total = 0;
    bool Stop = false;  // a hardware without pipe ends the contact with nothing
};

// A positive offset drives a pipe from below deeper and draws one from above back: 10000 with
// offset 500 counts 10500 below and 9500 above. A joint of another code adds nothing but lets the
// sum go on.
void AddJointPipe(TPipeSum& S, const TKanaRec& J, bool Below, int PlacementType, double Depth) {
    if (J.Code != 1) return;
    const TPipeHardware hw = ColumnPipeHardware(static_cast<Integer>(std::nearbyint(J.Values.get(0))), PlacementType, Depth);
    if (hw.NoPipe) {
        S = {0, true};
        return;
    }
    S.Total += hw.Pipe2 + (Below ? J.Real161 : -J.Real161);
}

// The pipe length of a pipe bolt of one side (0 below, 1 above).
double PipeBoltLength(const TBoltRec& B, const TPipeHardware& Hw) {
    const double flag = B.Params.get(4);
    const bool first = (B.Side == 0 && flag == 1.0) || (B.Side == 1 && flag == 0);
    // A crossing fitting, where the bolt has one, supplies the extra length in place of the bolt's
    // own parameter.
    TCrossingFitting f;
    const double extra = CrossingFittingOf(B, f) ? f.Extra : B.Params.get(3);
    return (first ? Hw.Pipe1 : Hw.Pipe2) + (B.Side == 1 ? extra : -extra);
}

// The side test also guards the two-element Length array, which is indexed by Side.
bool IsPipeBolt(const TBoltRec& B) { return (B.Side == 0 || B.Side == 1) && B.Code == 1; }

Integer BoltHardware(const TBoltRec& B) {
    TCrossingFitting f;
    return CrossingFittingOf(B, f) ? f.Code : static_cast<Integer>(std::nearbyint(B.Params.get(0)));
}

}  // namespace

// Both lengths are filled even when NoPipe is set, so a caller has to test the flag itself. Depth
// matters only for placement 7 with MakerRule on: a field 10 of 2 has no pipe at Depth 10500 but
// keeps it at 12000.
TPipeHardware ColumnPipeHardware(Integer Code, int PlacementType, double Depth, bool MakerRule) {
    TPipeHardware r;
    const Integer f3 = ColumnField(3, Code), f10 = ColumnField(10, Code);
    r.Pipe1 = PipeLength(ColumnField(1, Code));
    r.Pipe2 = PipeLength(ColumnField(2, Code));
    r.NoPipe = f3 == 1 || f3 == 2 || f3 == 4;
    if (MakerRule && PlacementType == 0) r.NoPipe = r.NoPipe || f10 == 5 || f10 == 50;
    if (MakerRule && PlacementType == 7)
        r.NoPipe = r.NoPipe || f10 == 50 || ((f10 == 2 || f10 == 102) && LessEqEps(Depth, 10500, cCheckEps));
    return r;
}

void CheckPipePipeInterference(const TErrorCheckArgs& A) {
    const TErrorEnv& e15 = A.Env.GetEnv(cErrorKindPipePipeClash);
    const TErrorEnv& e28 = A.Env.GetEnv(cErrorKindColumnPipePipeClash);
    std::string text = "パイプとパイプが干渉する(縦材①mm 横材①mm)";
    // The mark ① stands twice in the text, so the word before it is part of the search and each
    // value lands in its own place.
    text = Replace(text, "横材①", "横材" + Inner100ToStr(Mul100(e15.Value1)));
    text = Replace(text, "縦材①", "縦材" + Inner100ToStr(Mul100(e28.Value1)));
    BeginErrorCheck(A, text);
    const int placement = A.Maker.Kind;
    const auto& bolts = A.Building.Bolts;
    TSideDataList items;
    TBuzaiInfoRec B{}, C{};
    if (e15.Enabled) {
        const double t = Mul100(e15.Value1);
        for (int i = 0; i < A.SideList.Count(); ++i) {
            if (!ReadMember(A.Building, static_cast<Integer>(A.SideList.Objects(i)), B)) continue;
            double level = 0;
            if (!LevelHeightOf(A.Building, B.FloorS, level)) continue;
            auto report = [&](const TPoint2D& P) {
                const double top = InterpolateAlongSegment(B.P1.X, B.P1.Y, B.ZTopS, B.P2.X, B.P2.Y, B.ZTopE, P.X, P.Y);
                ReportError(A.Errors, cErrorKindPipePipeClash, B.FloorS, B.OfsID, top - level, P);
            };
            const double dir = Pt_Angle(B.P1.X, B.P1.Y, B.P2.X, B.P2.Y);
            SideDataListFromCommaText(A.SideList[i], items);
            for (const auto& it : items) {
                // Without a column on either side there is no pipe to add, and a shallow member
                // could fall under the limit by itself.
                if (it->GetSideId(cSideBelow) == 0 && it->GetSideId(cSideAbove) == 0) continue;
                TPipeSum sum;
                const TPoint2D onAxis = Pt_Polar(B.P1, dir, it->Pos);
                for (int side : {cSideBelow, cSideAbove}) {
                    const bool below = side == cSideBelow;
                    if (it->GetSideId(side) == 0 || !ReadMember(A.Building, it->GetSideId(side), C)) continue;
                    TKanaRec j{};
                    // A column below meets the member with its head, one above with its foot.
                    CopyKanaRec(A.Building, below ? C.JointNoE : C.JointNoS, j);
                    AddJointPipe(sum, j, below, placement, B.H);
                    if (sum.Stop) break;
                    // A pipe bolt at the same point adds to the column's own pipe.
                    const Integer at = FindBoltAtPoint(A.Building, B.OfsID, onAxis, below ? 0 : 1);
                    if (at <= 0) continue;
                    const TBoltRec bolt = bolts[at];
                    if (bolt.Code != 1) continue;
                    const TPipeHardware hw = ColumnPipeHardware(BoltHardware(bolt), placement, B.H);
                    if (hw.NoPipe) {
                        sum = {0, true};
                        break;
                    }
                    sum.Total += PipeBoltLength(bolt, hw);
                }
                // In a member 24000 deep, pipes of 12000 and 11500 leave 500, which is reported
                // when t is 1000.
                if (LessEps(B.H - sum.Total, t, cCheckEps)) report(it->Point());
            }
            // The member's own pipe bolts, grouped by their distance from its start.
            struct TGroup {
                double Dist = 0;
                TPoint2D Point;
                double Length[2] = {0, 0};
            };
            std::vector<TGroup> groups;
            for (int32_t b = 1; b <= bolts.Count(); ++b) {
                const TBoltRec bolt = bolts[b];
                if (bolt.Host != B.OfsID || !IsPipeBolt(bolt)) continue;
                const double d = Pt_Dist(B.P1.X, B.P1.Y, bolt.X, bolt.Y);
                TGroup* g = nullptr;
                for (TGroup& x : groups)
                    if (EqualEps(x.Dist, d, cCheckEps)) g = &x;
                // The pointer is taken again after push_back, which may move the groups.
                if (!g) {
                    groups.push_back({d, {bolt.X, bolt.Y}, {0, 0}});
                    g = &groups.back();
                }
                const TPipeHardware hw = ColumnPipeHardware(BoltHardware(bolt), placement, B.H, false);
                // Sets the length and does not add to it, so a later bolt of the same side and
                // distance replaces the earlier one.
                g->Length[bolt.Side] = hw.NoPipe ? 0 : PipeBoltLength(bolt, hw);
            }
            // A group with a bolt on one side only is tested too, with 0 for the other.
            for (const TGroup& g : groups)
                if (LessEps(B.H - (g.Length[0] + g.Length[1]), t, cCheckEps)) report(g.Point);
        }
    }
    if (e28.Enabled) {
        const double t = Mul100(e28.Value1);
        TBuzaiInfoRec partner{};
        for (int i = 0; i < A.ColumnSideList.Count(); ++i) {
            if (!ReadMember(A.Building, static_cast<Integer>(A.ColumnSideList.Objects(i)), C)) continue;
            double level = 0;
            if (!LevelHeightOf(A.Building, C.FloorS, level)) continue;
            double total = 0;
            // The foot has to come first, because a through pipe at the head builds on the total
            // so far.
            for (const bool head : {false, true}) {
                TKanaRec j{};
                CopyKanaRec(A.Building, head ? C.JointNoE : C.JointNoS, j);
                if (j.Code != 1) continue;
                const Integer code = static_cast<Integer>(std::nearbyint(j.Values.get(0)));
                // The maker rule is off, so the depth of 0 has no effect; NoPipe is not consulted
                // for columns.
                const TPipeHardware hw = ColumnPipeHardware(code, placement, 0, false);
                if (head && j.Values.get(1) == 1.0) {
                    // A through pipe runs on into the member above.
                    if (!gMastColmMetal || gMastColmMetal->IndexOfCode(code) < 0) continue;
                    // Stays 0 when the pipe runs into another column or Tuka; a member of another
                    // kind takes up its own depth of the pipe.
                    double depth = 0;
                    if (j.Partner != 0 && ReadMember(A.Building, j.Partner, partner) && partner.Kind != kKindColumn &&
                        partner.Kind != kKindTuka)
                        depth = partner.H;
                    // With 20000 from the foot, a through pipe of 30000, a partner 24000 deep and
                    // no offsets, the total is 26000.
                    total = hw.Pipe2 + total - j.Real161 - depth;
                } else {
                    total += hw.Pipe1 + (head ? -j.Real161 : j.Real161);
                }
            }
            // A column 27000 long would keep 1000 in that case and be reported for t 1500. The
            // error is placed at the foot.
            if (LessEps(std::fabs(C.ZTopE - C.ZTopS) - total, t, cCheckEps))
                ReportError(A.Errors, cErrorKindColumnPipePipeClash, C.FloorS, C.OfsID, C.ZTopS - level, C.P1);
        }
    }
}

void DeclarePipeSteps(TErrorSearchSteps& Steps) {
    // Names the two kinds that the check can report, one for each of its halves.
    Steps.push_back(ErrorCheckStep("CheckPipePipeInterference", CheckPipePipeInterference,
                                   {cErrorKindPipePipeClash, cErrorKindColumnPipePipeClash}));
}
