/*
 * Tests horizontal braces against the members they should rest on or must keep clear of, and tests
 * the height step where members of kinds 89 and 88 meet. ReadBraces turns the brace table into
 * plan points and a height range, and the checks compare these with member records: Pt_LineRelPos
 * places a point along and beside a member, TopDepthRangesOverlap compares heights, and contact
 * needs both to agree. Findings go through ReportError into A.Errors, and the last function hands
 * the checks to the search as steps. Lengths are in hundredths of a millimetre.
 */
#include <cmath>
#include <memory>
#include <vector>

#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "errorcheck/check_support.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/error_search.h"
#include "errorcheck/machining_checks.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/joint_records.h"
#include "platform/string_list.h"

namespace {

// A horizontal brace as these checks read it.
struct TBrace {
    Integer Id = 0;
    Byte Floor = 0;
    double Width = 0, Drop = 0, Top = 0, Height = 0;
    TPoint2D P1, P2;
};

std::vector<TBrace> ReadBraces(const BuildingModel& Building) {
    std::vector<TBrace> r;
    const auto& table = Building.Hiuchi;
    for (int32_t i = 1; i <= table.Count(); ++i) {
        const THiuchiRec h = table[i];
        double level = 0;
        // A brace whose floor level has no height cannot be compared with members, so both brace
        // checks pass over it.
        if (!LevelHeightOf(Building, h.Floor, level)) continue;
        TBrace b;
        b.Id = OfsAddress(kBaseHiuchi, h.ID);
        b.Floor = h.Floor;
        b.Width = h.Width;
        b.Drop = h.Drop;
        b.Height = h.Depth2;
        // Drop is measured from the floor level to the middle of the brace's depth, so half the
        // depth leads to the top: level 50000, Drop 1000 and Depth2 9000 give a top of 53500 and a
        // bottom of 44500.
        b.Top = level - h.Drop + h.Depth2 / 2;
        b.P1 = h.Line.P1;
        b.P2 = h.Line.P2;
        r.push_back(b);
    }
    return r;
}

// On one of M's long faces, strictly between its ends.
bool RestsOnSideFace(const TPoint2D& P, const TBuzaiInfoRec& M) {
    double side = 0, before = 0, after = 0;
    if (!Pt_LineRelPos(M.P1.X, M.P1.Y, M.P2.X, M.P2.Y, P.X, P.Y, side, before, after)) return false;
    // The sign of side only tells the two long faces apart, so fabs accepts either. With M.W 10500
    // the point must lie 5250 from the centre line.
    return EqualEps(std::fabs(side), M.W / 2, cCheckEps) && LessEps(before, 0, cCheckEps) &&
           LessEps(after, 0, cCheckEps);
}

}  // namespace

void CheckHiuchiPartner(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "火打ち相手材なし");
    const std::vector<TBuzaiInfoRec> members = ReadMembersOfKinds(A.Building, {2, 88});
    for (const TBrace& h : ReadBraces(A.Building))
        for (const TPoint2D& end : {h.P1, h.P2}) {
            // The two ends are judged separately, so one brace can give two findings.
            bool partner = false;
            for (const TBuzaiInfoRec& M : members)
                if (RestsOnSideFace(end, M) && TopDepthRangesOverlap(M.ZTopS, M.H, h.Top, h.Height)) {
                    partner = true;
                    break;
                }
            if (!partner) ReportError(A.Errors, cErrorKindHiuchiNoPartner, h.Floor, h.Id, -h.Drop, end);
        }
}

void CheckSpliceHiuchi(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "継ぎ手／火打ち干渉");
    const std::unique_ptr<TNCSet> set = NewCheckNCSet();
    const auto kako = std::make_unique<TKakoData>();
    const std::vector<TBrace> braces = ReadBraces(A.Building);
    for (const TBuzaiInfoRec& B : ReadMembersOfKinds(A.Building, {2, 88})) {
        // kako is one buffer refilled for each member; going on after a failed build could use
        // extensions that are not this member's.
        if (!BuildCheckKakoData(A.Building, KakoMode({1}), *set, B.OfsID, *kako)) continue;
        for (int end = 0; end < 2; ++end) {
            // The line runs from the end under test into the member, so one formula serves both
            // ends: t is 0 at that end and negative beyond it.
            const TPoint2D nearPt = end == 0 ? B.P1 : B.P2;
            const TPoint2D farPt = end == 0 ? B.P2 : B.P1;
            const double projection = end == 0 ? kako->StartExtension : kako->EndExtension;
            if (!IsMaleSpliceCode(JointCodeOf(A.Building, end == 0 ? B.JointNoS : B.JointNoE))) continue;
            for (const TBrace& h : braces) {
                if (!TopDepthRangesOverlap(B.ZTopS, B.H, h.Top, h.Height)) continue;
                // A brace at 45 degrees covers its width times the square root of 2 along the
                // face, half of it on each side of its end point: Width 9000 gives about 6364.
                const double r = std::sqrt(2.0) * h.Width / 2;
                auto interferes = [&](const TPoint2D& P) {
                    double p = 0, before = 0, after = 0;
                    if (!Pt_LineRelPos(nearPt.X, nearPt.Y, farPt.X, farPt.Y, P.X, P.Y, p, before, after))
                        return false;
                    const double t = -before;
                    // after is minus the distance left to the far end, so this is the member's
                    // whole length. The point interferes for t between -(projection + r) and r, so
                    // a projection of 5000 and r of 6364 give -11364 to 6364; the test against len
                    // keeps a short member from claiming points past its far end.
                    const double len = t - after;
                    return EqualEps(std::fabs(p), B.W / 2, cCheckEps) && LessEps(t, len, cCheckEps) &&
                           LessEps(t, r, cCheckEps) && LessEps(-t, projection + r, cCheckEps);
                };
                const TPoint2D* hit = interferes(h.P1) ? &h.P1 : interferes(h.P2) ? &h.P2 : nullptr;
                if (hit) ReportError(A.Errors, cErrorKindSpliceHiuchi, h.Floor, h.Id, -h.Drop, *hit);
            }
        }
    }
}

void CheckFloorHeight(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "床高さ");
    const double v = Mul100(A.Env.GetEnv(cErrorKindFloorHeight).Value1);
    const std::vector<TBuzaiInfoRec> sills = ReadMembersOfKinds(A.Building, {88});
    for (const TBuzaiInfoRec& S : ReadMembersOfKinds(A.Building, {89})) {
        double level = 0;
        if (!LevelHeightOf(A.Building, S.FloorS, level)) continue;
        for (const TBuzaiInfoRec& T : sills) {
            double p = 0, b = 0, a = 0;
            if (!Pt_LineRelPos(T.P1.X, T.P1.Y, T.P2.X, T.P2.Y, S.P1.X, S.P1.Y, p, b, a) ||
                !Pt_LineRelPos(T.P1.X, T.P1.Y, T.P2.X, T.P2.Y, S.P2.X, S.P2.Y, p, b, a))
                continue;
            const TPoint2D* meet = RestsOnSideFace(S.P1, T) ? &S.P1 : RestsOnSideFace(S.P2, T) ? &S.P2 : nullptr;
            if (!meet) continue;
            // Equal tops need their own test, because with a threshold of 0 the inclusive
            // comparison below would accept them. With v 300, tops of 50000 and 50300 are
            // reported.
            if (TopDepthRangesOverlap(T.ZTopS, T.H, S.ZTopS, S.H) && !EqualEps(S.ZTopS, T.ZTopS, cCheckEps) &&
                LessEqEps(v, std::fabs(S.ZTopS - T.ZTopS), cCheckEps))
                ReportError(A.Errors, cErrorKindFloorHeight, S.FloorS, S.OfsID, S.ZTopS - level, *meet);
        }
    }
}

void DeclareBraceSleeperContactSteps(TErrorSearchSteps& Steps) {
    // The kinds listed with a step are those its check passes to ReportError, so a kind added to a
    // check belongs here too.
    Steps.push_back(ErrorCheckStep("CheckHiuchiPartner", CheckHiuchiPartner, {cErrorKindHiuchiNoPartner}));
    Steps.push_back(ErrorCheckStep("CheckSpliceHiuchi", CheckSpliceHiuchi, {cErrorKindSpliceHiuchi}));
    Steps.push_back(ErrorCheckStep("CheckFloorHeight", CheckFloorHeight, {cErrorKindFloorHeight}));
}
