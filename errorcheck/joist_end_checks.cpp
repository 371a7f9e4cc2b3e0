/*
 * Compares two facts about both ends of a joist: whether a member from the side list meets the
 * end, and whether the end carries a joint code. A member without a joint and a joint without a
 * member are separate error kinds, each with its own switch. The partner search fills one flag per
 * end across all candidates first, and only then are the two ends judged.
 */
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "errorcheck/check_support.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/error_search.h"
#include "errorcheck/joint_checks.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "platform/string_list.h"

void CheckJoistEndPartner(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "根太端部に親部材ありで仕口なし");
    const bool on150 = A.Env.GetEnv(cErrorKindJoistEndNoJoint).Enabled,
               on151 = A.Env.GetEnv(cErrorKindJoistEndNoPartner).Enabled;
    const TStringList partners(A.SideList);
    const auto& joists = A.Building.Joists;
    TBuzaiInfoRec M{};
    for (int32_t i = 1; i <= joists.Count(); ++i) {
        const TJoistRec J = joists[i];
        double level = 0;
        if (!LevelHeightOf(A.Building, J.Floor, level)) continue;
        const double top = level + J.Z;
        const Byte codeS = JointCodeOf(A.Building, J.JointNo1), codeE = JointCodeOf(A.Building, J.JointNo2);
        bool found[2] = {false, false};
        for (int j = 0; j < partners.Count(); ++j) {
            if (!ReadMember(A.Building, static_cast<Integer>(partners.Objects(j)), M)) continue;
            TPoint2D X;
            if (Seg_Cross(J.Line.P1, J.Line.P2, M.P1, M.P2, X) < 0) continue;
            if (!TopDepthRangesOverlap(top, J.Depth, M.ZTopS, M.H)) continue;
            // The crossing point must lie within half the member's width of a joist end. With a
            // width of 10500 the limit is 5250, so a crossing 4000 from P1 belongs to the start.
            // P2 is measured only when P1 is too far away, so one member marks at most one end.
            const double half = M.W / 2;
            double dist = Pt_Dist(J.Line.P1.X, J.Line.P1.Y, X.X, X.Y);
            int end = 0;
            if (!LessEqEps(dist, half, cCheckEps)) {
                end = 1;
                dist = Pt_Dist(J.Line.P2.X, J.Line.P2.Y, X.X, X.Y);
            }
            if (!LessEqEps(dist, half, cCheckEps)) continue;
            double side = 0, before = 0, after = 0;
            if (!Pt_LineRelPos(M.P1.X, M.P1.Y, M.P2.X, M.P2.Y, X.X, X.Y, side, before, after)) continue;
            // Distances before P1 and after P2 are negative while the point is between them. With
            // before = -3000 and after = -1000, a is 3000 and len is 4000, so the crossing is
            // accepted; the member's own ends count too, within the tolerance.
            const double a = -before, len = a - after;
            if (LessEqEps(0, a, cCheckEps) && LessEqEps(a, len, cCheckEps)) found[end] = true;
        }
        const Integer id = OfsAddress(kBaseJoist, J.ID);
        for (int e = 0; e < 2; ++e) {
            const Byte code = e == 0 ? codeS : codeE;
            int kind = 0;
            // The two conditions exclude each other, since one needs a partner and the other its
            // absence. A partner with a joint, or neither of them, leaves kind at 0 and reports
            // nothing.
            if (on150 && found[e] && code == 0) kind = cErrorKindJoistEndNoJoint;
            if (on151 && !found[e] && code != 0) kind = cErrorKindJoistEndNoPartner;
            if (kind != 0) ReportError(A.Errors, kind, J.Floor, id, J.Z, e == 0 ? J.Line.P1 : J.Line.P2);
        }
    }
}

void DeclareJoistEndSteps(TErrorSearchSteps& Steps) {
    Steps.push_back(ErrorCheckStep("CheckJoistEndPartner", CheckJoistEndPartner,
                                   {cErrorKindJoistEndNoJoint, cErrorKindJoistEndNoPartner}));
}
