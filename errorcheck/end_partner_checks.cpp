/*
 * Checks whether member ends have the partner or support they depend on. CheckEndJointPartner
 * reports ends whose joint needs a partner while the recorded one does not resolve to a member.
 * CheckCantilever looks for members held at one end only, gathering the columns that
 * SupportMeetsMember accepts and measuring the overhang from the free end. The depth rank check
 * has a step of its own but does no work.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "core/text/numeric_helpers.h"
#include "core/paths/owner_info.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "errorcheck/check_support.h"
#include "errorcheck/error_data.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/error_search.h"
#include "errorcheck/joint_checks.h"
#include "joints/hardware/end_partner_rule.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/access/grid_address_names.h"
#include "model/access/joint_store.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/element_kinds.h"
#include "model/tables/level_heights.h"
#include "platform/string_list.h"

namespace {

constexpr double cBeyondEnd = 10500;  // a support up to 105 mm past an end still holds it
constexpr Cardinal cStartMeets = 16;
constexpr Cardinal cFinishMeets = 32;

Integer IdAt(const TStringList& L, int i) { return static_cast<Integer>(L.Objects(i)); }

// Decides which of the two partner error kinds an end is reported under.
bool IsColumnKind(int Kind) { return Kind == kKindColumn || Kind == kKindTuka; }

}  // namespace

void CheckEndJointPartner(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "端部仕口の相手材が無い");
    // Only the enabled groups enter the set, so the loop over the members need not look at the
    // settings again.
    TElementKindSet kinds;
    if (A.Env.GetEnv(cErrorKindColumnEndNoPartner).Enabled)
        for (int k : {kKindColumn, kKindTuka}) kinds.Include(k);
    if (A.Env.GetEnv(cErrorKindHorizontalEndNoPartner).Enabled)
        for (int k : {kKindBeam, kKindMunagi, kKindMoya, kKindSill, kKindSleeper}) kinds.Include(k);
    TStringList members;
    CollectMembersOfKinds(A.Building, kinds, members);
    TBuzaiInfoRec M{};
    for (int i = 0; i < members.Count(); ++i) {
        if (!ReadMember(A.Building, IdAt(members, i), M)) continue;
        const Byte kind = GetMemberKind(A.Building, M.OfsID);
        for (int e = 0; e < 2; ++e) {
            TKanaRec K{};
            CopyKanaRec(A.Building, e == 0 ? M.JointNoS : M.JointNoE, K);
            // The last argument tells the rule that this is the start end of a member on floor 1.
            // An end passes when its partner resolves or when the rule asks for none.
            if (ResolveMemberId(A.Building, K.Partner) != 0 || !EndNeedsPartner(kind, K, A.Maker, e == 0 && M.FloorS == 1))
                continue;
            // Each end is reported on its own floor, with a value of 0 because there is no height
            // to state.
            ReportError(A.Errors, IsColumnKind(kind) ? cErrorKindColumnEndNoPartner : cErrorKindHorizontalEndNoPartner,
                        e == 0 ? M.FloorS : M.FloorE, M.OfsID, 0, e == 0 ? M.P1 : M.P2);
        }
    }
}

// The four rank kinds are not checked: nothing is shown or added.
void CheckBeamDepthRank(const TErrorCheckArgs&) {}

// True when the support's top lies between the member's underside and top at one corner of the
// support or more. With a top at 30000 and d of 12000, support tops from 18000 to 30000 count,
// both limits included. Corners are used because a sloping member changes height across the
// support.
bool SupportMeetsMember(const TBuzaiInfoRec& M, const TBuzaiInfoRec& S) {
    std::array<TPoint2D, 5> ring{};
    PointMemberOutline(S.P1, std::span<TPoint2D>(ring), S.W, S.H, S.Angle);
    const double d = SlopeLength(M.P1, M.P2, M.H, M.ZTopS, M.ZTopE);
    for (int k = 0; k < 4; ++k) {
        const double t = InterpolateAlongSegment(M.P1.X, M.P1.Y, M.ZTopS, M.P2.X, M.P2.Y, M.ZTopE, ring[k].X, ring[k].Y);
        if (LessEqEps(t - d, S.ZTopE, cCheckEps) && LessEqEps(S.ZTopE, t, cCheckEps)) return true;
    }
    return false;
}

void CheckCantilever(const TErrorCheckArgs& A) {
    const double T75 = Mul100(A.Env.GetEnv(cErrorKindCantileverLength).Value1),
                 T76 = Mul100(A.Env.GetEnv(cErrorKindCantileverSupport).Value1);
    const bool on75 = A.Env.GetEnv(cErrorKindCantileverLength).Enabled,
               on76 = A.Env.GetEnv(cErrorKindCantileverSupport).Enabled,
               on77 = A.Env.GetEnv(cErrorKindCantileverSupportOrder).Enabled;
    BeginErrorCheck(A, "横架材持出しエラー");
    TStringList members, supports;
    CollectMembersOfKinds(A.Building, TElementKindSet{kKindBeam, kKindMunagi, kKindMoya, kKindSumigi, kKindTanigi},
                          members);
    CollectMembersOfKinds(A.Building, TElementKindSet{kKindColumn, kKindTuka}, supports);
    const double module = GridModule(A.Building);
    TBuzaiInfoRec M{}, S{};
    for (int i = 0; i < members.Count(); ++i) {
        if (!ReadMember(A.Building, IdAt(members, i), M)) continue;
        double level = 0;
        if (!LevelHeightOf(A.Building, M.FloorS, level)) continue;
        const double L = Pt_Dist(M.P1.X, M.P1.Y, M.P2.X, M.P2.Y);
        const double rise = std::fabs(M.ZTopS - M.ZTopE);
        // The slope as rise per 10 of plan length: a rise of 4000 over 10000 gives 4. The test on
        // L keeps a member without plan length from dividing by zero.
        const double s = rise >= 1e-7 && L > 0 ? rise / (L / 10) : 0;
        // Turns a plan distance into one along the slope: with s = 4 the factor is the root of 116
        // over 10, about 1.077, and a level member keeps its distance unchanged.
        auto alongSlope = [&](double c) { return c * std::sqrt(s * s + 100) / 10; };
        bool heldStart = false, heldEnd = false, inner = false;
        double nearStart = 0, nearEnd = 0;
        for (int j = 0; j < supports.Count(); ++j) {
            if (!ReadMember(A.Building, IdAt(supports, j), S) || !SupportMeetsMember(M, S)) continue;
            double p = 0, n = 0, m = 0;
            if (!Pt_LineRelPos(M.P1.X, M.P1.Y, M.P2.X, M.P2.Y, S.P1.X, S.P1.Y, p, n, m)) continue;
            // n and m are positive beyond the start and the end and negative between them, so this
            // drops supports off the axis or too far past either end.
            if (!LessEps(std::fabs(p), M.W / 2, cCheckEps) || !LessEps(n, cBeyondEnd, cCheckEps) ||
                !LessEps(m, cBeyondEnd, cCheckEps))
                continue;
            // A support within 10500 of an end, on either side, holds that end. The start is asked
            // first, so on a very short member one support counts for the start alone.
            if (LessEps(std::fabs(n), cBeyondEnd, cCheckEps)) {
                heldStart = true;
            } else if (LessEps(std::fabs(m), cBeyondEnd, cCheckEps)) {
                heldEnd = true;
            } else {
                const double a = alongSlope(-n), b = alongSlope(-m);
                // The first inner support sets both distances and later ones can only lower them;
                // without the inner flag the initial 0 would win each time.
                nearStart = inner ? std::min(nearStart, a) : a;
                nearEnd = inner ? std::min(nearEnd, b) : b;
                inner = true;
            }
        }
        // An end that meets another member is held as well, even with no column near it.
        heldStart = heldStart || (M.Flags & cStartMeets) != 0;
        heldEnd = heldEnd || (M.Flags & cFinishMeets) != 0;
        // Held at both ends or at neither, the member is not treated as a cantilever.
        if (heldStart == heldEnd) continue;
        const double value = M.ZTopS - level;
        if (inner) {
            // a runs from the free end to the nearest inner support, and b is what is left of L. A
            // level member 40000 long with a support 15000 from its free end has a = 15000 and b =
            // 25000.
            const double a = heldStart ? nearEnd : nearStart;
            const double b = L - a;
            if (on76 && LessEqEps(T76, a, cCheckEps))
                ReportLineError(A.Building, M.OfsID, cErrorKindCantileverSupport, M.P1, M.P2, value, M.FloorS,
                                A.Errors);
            // Reported when the overhang is longer than the part behind it, unless that part is no
            // longer than one grid module. With a = 25000, b = 20000 and a module of 9000 it is
            // reported.
            if (on77 && LessEps(module, b, cCheckEps) && LessEps(b, a, cCheckEps))
                ReportLineError(A.Building, M.OfsID, cErrorKindCantileverSupportOrder, M.P1, M.P2, value, M.FloorS,
                                A.Errors);
        } else if (on75 && LessEqEps(T75, L, cCheckEps)) {
            // Without an inner support the whole length overhangs from the held end.
            ReportLineError(A.Building, M.OfsID, cErrorKindCantileverLength, M.P1, M.P2, value, M.FloorS, A.Errors);
        }
    }
}

void DeclareEndPartnerSteps(TErrorSearchSteps& Steps) {
    Steps.push_back(ErrorCheckStep("CheckEndJointPartner", CheckEndJointPartner,
                                   {cErrorKindColumnEndNoPartner, cErrorKindHorizontalEndNoPartner}));
    Steps.push_back(SilentErrorCheckStep("CheckBeamDepthRank", CheckBeamDepthRank,
                                         {cErrorKindBeamDepthRankShort, cErrorKindBeamDepthRankOver,
                                          cErrorKindBeamHangerRankShort, cErrorKindBeamHangerRankOver}));
    Steps.push_back(
        ErrorCheckStep("CheckCantilever", CheckCantilever,
                       {cErrorKindCantileverLength, cErrorKindCantileverSupport, cErrorKindCantileverSupportOrder}));
}
