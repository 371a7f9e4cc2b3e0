/*
 * Checks hardware and dovetail joints at member ends. CheckEndHardwareProtrusion takes each end by
 * itself and compares the hardware length with the member's depth there. CheckKabutoEaveOverlap
 * works from the main member instead: it scans the joint table for dovetails that name it as
 * partner, notes where and from which side each one enters, and then compares the notes in pairs.
 * Both give heights relative to the level of the member's start floor and skip a member whose
 * level cannot be found.
 */
#include <cmath>
#include <vector>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/shapes/point_helpers.h"
#include "errorcheck/check_support.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/error_search.h"
#include "errorcheck/joint_checks.h"
#include "geometry/tolerance.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "platform/string_list.h"

namespace {

constexpr Byte cHardwareJoint = 1;
constexpr Byte cKabutoAri = 4;
constexpr int cHardwareLengthField = 15;

Integer IdAt(const TStringList& L, int i) { return static_cast<Integer>(L.Objects(i)); }

// One kabuto dovetail entering the main member: where along it, from which
// face (0 left, 1 right), how deep, and how wide the entering member is.
struct TDovetailItem {
    // Measured from the main member's P1 along its axis.
    double Position = 0;
    Byte Side = 0;
    double Reach = 0;
    double Width = 0;
};

}  // namespace

void CheckEndHardwareProtrusion(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "端部金物はみ出し");
    TBuzaiInfoRec M{};
    for (int i = 0; i < A.SideList.Count(); ++i) {
        if (!ReadMember(A.Building, IdAt(A.SideList, i), M)) continue;
        double level = 0;
        if (!LevelHeightOf(A.Building, M.FloorS, level)) continue;
        for (int e = 0; e < 2; ++e) {
            // A fresh record for each end, so nothing from the other end's joint can linger.
            TKanaRec K{};
            CopyKanaRec(A.Building, e == 0 ? M.JointNoS : M.JointNoE, K);
            const double D = e == 0 ? M.ZTopS - M.ZBotS : M.ZTopE - M.ZBotE;
            // The master table may be absent; without it no length is known and the end is not
            // judged.
            if (K.Code != cHardwareJoint || !gMastBeamMetal) continue;
            const int row = gMastBeamMetal->IndexOfCode(K.Values.get(0));
            if (row < 0) continue;
            const double L = gMastBeamMetal->Get(row)->GetInt(cHardwareLengthField);
            const double O = K.Real161;
            // The end passes while O is not negative and L + O stays within the depth. With a
            // depth of 240, L of 220 and O of 30, the 250 needed exceeds 240 and the end is
            // reported.
            if (LessEps(O, 0, cCheckEps) || LessEps(D, L + O, cCheckEps))
                ReportError(A.Errors, cErrorKindHardwareOutOfFemale, M.FloorS, M.OfsID,
                            (e == 0 ? M.ZTopS : M.ZTopE) - level, e == 0 ? M.P1 : M.P2);
        }
    }
}

void CheckKabutoEaveOverlap(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "兜蟻庇が重なる");
    TStringList members;
    CollectMembersOfKinds(A.Building, TElementKindSet{kKindBeam, kKindMunagi, kKindMoya, kKindSill, kKindSleeper},
                          members);
    const auto& joints = A.Building.Kana;
    // A growing list: a main member may carry any number of dovetails.
    std::vector<TDovetailItem> items;
    // Room for the whole joint table is reserved once, and clear() keeps it for the next main
    // member. The max keeps a negative count from becoming a huge size_t.
    items.reserve(size_t(std::max(joints.Count(), 0)));
    TBuzaiInfoRec M{}, P{};
    for (int i = 0; i < members.Count(); ++i) {
        if (!ReadMember(A.Building, IdAt(members, i), M)) continue;
        double level = 0;
        if (!LevelHeightOf(A.Building, M.FloorS, level)) continue;
        items.clear();
        for (int32_t k = 1; k <= joints.Count(); ++k) {
            const TKanaRec K = joints[k];
            if (K.Partner != M.OfsID || K.Byte1 > 1 || K.Code != cKabutoAri) continue;
            Integer entering = 0;
            Byte isEnd = 0;
            // The joint record names its main member but not its owner, so the entering member and
            // which of its ends carries the joint are looked up by joint number.
            if (!FindMemberByJointNo(A.Building, K.JointNo, entering, isEnd) || entering <= 0 ||
                !ReadMember(A.Building, entering, P))
                continue;
            const TPoint2D Q = isEnd ? P.P2 : P.P1;
            double p = 0, before = 0, after = 0;
            if (!Pt_LineRelPos(M.P1.X, M.P1.Y, M.P2.X, M.P2.Y, Q.X, Q.Y, p, before, after)) continue;
            // before is negative for a point past P1 in the member's direction, hence the sign
            // change. A point on the axis within the tolerance counts as side 0.
            items.push_back({-before, static_cast<Byte>(LessEps(p, 0, cCheckEps) ? 1 : 0), K.Values.get(0), P.W});
        }
        for (size_t a = 0; a < items.size(); ++a)
            for (size_t b = a + 1; b < items.size(); ++b) {
                const TDovetailItem &x = items[a], &y = items[b];
                // The widths overlap along the axis when the centres are closer than half their
                // sum: two members 10500 wide and 9000 apart overlap.
                if (!LessEps(std::fabs(x.Position - y.Position), (x.Width + y.Width) / 2, cCheckEps)) continue;
                if (x.Side != 1 - y.Side) continue;
                // Dovetails from opposite faces collide when their reaches add up to more than the
                // width: 6500 + 6500 in a member 12000 wide does, 6000 + 6000 does not.
                if (!LessEps(M.W, x.Reach + y.Reach, cCheckEps)) continue;
                // Marked halfway between the two: positions 3000 and 5000 put the error 4000 from
                // P1.
                const TPoint2D at = Pt_Polar(M.P1, Deg10ToRadians(M.Angle), (x.Position + y.Position) / 2);
                ReportError(A.Errors, cErrorKindKabutoEaveOverlap, M.FloorS, M.OfsID, M.ZTopS - level, at);
            }
    }
}

void DeclareEndHardwareSteps(TErrorSearchSteps& Steps) {
    Steps.push_back(
        ErrorCheckStep("CheckEndHardwareProtrusion", CheckEndHardwareProtrusion, {cErrorKindHardwareOutOfFemale}));
    Steps.push_back(ErrorCheckStep("CheckKabutoEaveOverlap", CheckKabutoEaveOverlap, {cErrorKindKabutoEaveOverlap}));
}
