/*
 * Checks housings and splices: the wood left above and below a housing, the column under a splice,
 * and matching sections on both sides of a splice. CheckHousingRemainder gets its pairs of members
 * from ForEachSidePartner, while the two splice checks collect members by kind and read the joint
 * at each end. The joint code decides which ends are judged. Member tops are absolute heights, so
 * the floor level is subtracted when an error is reported.
 */
#include <cmath>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "errorcheck/check_support.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/error_search.h"
#include "errorcheck/joint_checks.h"
#include "geometry/tolerance.h"
#include "model/access/joint_store.h"
#include "model/tables/element_kinds.h"
#include "platform/string_list.h"

namespace {

constexpr Byte cChausu = 3;

// The collected lists carry each member's ID in the object slot of the entry.
Integer IdAt(const TStringList& L, int i) { return static_cast<Integer>(L.Objects(i)); }

// A housing's stored values: how far its top lies below the housed
// member's top, how far its bottom lies above that member's bottom, and
// which remainders count (0 below, 1 both, 2 above).
constexpr size_t cHousingUpper = 0;
constexpr size_t cHousingLower = 1;
constexpr size_t cHousingPosition = 3;

}  // namespace

void CheckHousingRemainder(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "大入れ加工残り幅");
    const double U = Mul100(A.Env.GetEnv(cErrorKindHousingRemainder).Value1);
    const double W = Mul100(A.Env.GetEnv(cErrorKindHousingRemainder).Value2);
    // finish tells which end of P is joined to M, and it selects the joint, the top and the error
    // point together.
    ForEachSidePartner(A, [&](const TBuzaiInfoRec& M, double level, const TBuzaiInfoRec& P, bool finish) {
        TKanaRec K{};
        CopyKanaRec(A.Building, finish ? P.JointNoE : P.JointNoS, K);
        if (!IsHousingCode(K.Code)) return;
        const double top = finish ? P.ZTopE : P.ZTopS;
        const double d = top - M.ZTopS;
        // Take M with top 30000 and height 24000, P with top 28000 and height 12000, and stored
        // values 1000 and 500. Then d is -2000, above is 2000 + 1000 = 3000, and below is -2000 -
        // 12000 + 500 + 24000 = 10500.
        const double above = -(d - K.Values.get(cHousingUpper));
        const double below = d - P.H + K.Values.get(cHousingLower) + M.H;
        const long c = std::lrint(K.Values.get(cHousingPosition));  // a half to the even number
        // A remainder equal to its limit passes. With above at 3000 and U at 4000, positions 1 and
        // 2 are reported, but position 0 looks only at below. Other positions give no error.
        if ((LessEps(above, U, cCheckEps) && (c == 1 || c == 2)) ||
            (LessEps(below, W, cCheckEps) && (c == 0 || c == 1)))
            ReportError(A.Errors, cErrorKindHousingRemainder, M.FloorS, P.OfsID, M.ZTopS - level, finish ? P.P2 : P.P1);
    });
}

void CheckSpliceColumnBelow(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "継ぎ手♀下柱なし");
    const bool on50 = A.Env.GetEnv(cErrorKindSpliceNoColumnBelow).Enabled,
               on161 = A.Env.GetEnv(cErrorKindChausuNoColumnBelow).Enabled;
    TStringList beams, columns;
    CollectMembersOfKinds(A.Building, TElementKindSet{kKindBeam}, beams);
    CollectMembersOfKinds(A.Building, TElementKindSet{kKindColumn, kKindTuka}, columns);
    TBuzaiInfoRec B{}, C{};
    for (int i = 0; i < beams.Count(); ++i) {
        if (!ReadMember(A.Building, IdAt(beams, i), B)) continue;
        // One pass over the beams serves two error kinds, each with its own switch and limit. A
        // kind of 0 marks an end that is not judged.
        int kind[2] = {0, 0};
        for (int e = 0; e < 2; ++e) {
            const Byte code = JointCodeOf(A.Building, e == 0 ? B.JointNoS : B.JointNoE);
            if (on50 && IsFemaleSpliceCode(code)) kind[e] = cErrorKindSpliceNoColumnBelow;
            if (on161 && code == cChausu) kind[e] = cErrorKindChausuNoColumnBelow;
        }
        if (kind[0] == 0 && kind[1] == 0) continue;
        double level = 0;
        if (!LevelHeightOf(A.Building, B.FloorS, level)) continue;
        bool found[2] = {false, false};
        double nearest[2] = {0, 0};
        for (int j = 0; j < columns.Count(); ++j) {
            if (!ReadMember(A.Building, IdAt(columns, j), C)) continue;
            double p = 0, before = 0, after = 0;
            if (!Pt_LineRelPos(B.P1.X, B.P1.Y, B.P2.X, B.P2.Y, C.P1.X, C.P1.Y, p, before, after)) continue;
            // before is minus the distance from P1, and after is minus the distance left to P2.
            // Values of -2000 and -8000 give t = 2000 and len = 10000.
            const double t = -before, len = t - after;
            // The column must stand strictly between the beam's ends and with its centre within
            // half the beam's width of the axis.
            if (!LessEps(0, t, cCheckEps) || !LessEps(t, len, cCheckEps) || !LessEps(std::fabs(p), B.W / 2, cCheckEps))
                continue;
            const double bottom = InterpolateAlongSegment(B.P1.X, B.P1.Y, B.ZBotS, B.P2.X, B.P2.Y, B.ZBotE, C.P1.X, C.P1.Y);
            // Only a column whose head meets the beam's underside at that point counts as support.
            if (!EqualEps(C.ZTopE, bottom, cCheckEps)) continue;
            for (int e = 0; e < 2; ++e) {
                const TPoint2D& end = e == 0 ? B.P1 : B.P2;
                // Divided by 100 because the limit it is compared with below is used as set,
                // without Mul100: 15000 becomes 150.
                const double dist = Pt_Dist(C.P1.X, C.P1.Y, end.X, end.Y) / 100;
                // The first column has to set nearest unconditionally, since the starting 0 would
                // beat every real distance. Each column is measured to both ends, so one column
                // can serve both.
                if (!found[e] || LessEps(dist, nearest[e], cCheckEps)) nearest[e] = dist;
                found[e] = true;
            }
        }
        for (int e = 0; e < 2; ++e) {
            if (kind[e] == 0) continue;
            // A nearest column exactly at the limit still passes, while an end with no column
            // found is reported whatever the limit.
            if (found[e] && LessEqEps(nearest[e], A.Env.GetEnv(kind[e]).Value1, cCheckEps)) continue;
            ReportError(A.Errors, kind[e], B.FloorS, B.OfsID, (e == 0 ? B.ZTopS : B.ZTopE) - level, e == 0 ? B.P1 : B.P2);
        }
    }
}

void CheckSpliceSection(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "継ぎ手材成・段差");
    TStringList members;
    CollectMembersOfKinds(A.Building, TElementKindSet{kKindBeam, kKindMunagi, kKindMoya, kKindSill}, members);
    TBuzaiInfoRec M{}, P{};
    for (int i = 0; i < members.Count(); ++i) {
        if (!ReadMember(A.Building, IdAt(members, i), M)) continue;
        double level = 0;
        if (!LevelHeightOf(A.Building, M.FloorS, level)) continue;
        for (int e = 0; e < 2; ++e) {
            TKanaRec K{};
            // Only ends with a male code are judged, and the section is compared with that joint's
            // partner.
            CopyKanaRec(A.Building, e == 0 ? M.JointNoS : M.JointNoE, K);
            // A partner that is gone is the missing-partner check's finding.
            if (!IsMaleSpliceCode(K.Code) || !ReadMember(A.Building, K.Partner, P)) continue;
            // Width, height and start top must all agree; a difference in one of them is enough
            // for an error.
            if (EqualEps(M.W, P.W, cCheckEps) && EqualEps(M.H, P.H, cCheckEps) && EqualEps(M.ZTopS, P.ZTopS, cCheckEps))
                continue;
            ReportError(A.Errors, cErrorKindSpliceSection, M.FloorS, M.OfsID, M.ZTopS - level, e == 0 ? M.P1 : M.P2);
        }
    }
}

void DeclareHousingSpliceSteps(TErrorSearchSteps& Steps) {
    Steps.push_back(ErrorCheckStep("CheckHousingRemainder", CheckHousingRemainder, {cErrorKindHousingRemainder}));
    // This step lists two kinds because its check can report either of them.
    Steps.push_back(ErrorCheckStep("CheckSpliceColumnBelow", CheckSpliceColumnBelow,
                                   {cErrorKindSpliceNoColumnBelow, cErrorKindChausuNoColumnBelow}));
    Steps.push_back(ErrorCheckStep("CheckSpliceSection", CheckSpliceSection, {cErrorKindSpliceSection}));
}
