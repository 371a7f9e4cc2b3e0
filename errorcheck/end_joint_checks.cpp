/*
 * Judges how the ends of horizontal members and columns meet their neighbours.
 * CheckEndJointMissing relies on the flag bits that say an end meets something and reports those
 * without a joint code. CheckNearPartner works from geometry and reports ends that stop a short
 * way before a partner. Horizontal ends are tried against beams and then columns, while column
 * ends are tried against the outlines of the horizontal members. Findings leave through ReportEnd,
 * which needs the level height of the start floor.
 */
#include <array>
#include <cmath>
#include <span>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "errorcheck/check_support.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/error_search.h"
#include "errorcheck/joint_checks.h"
#include "geometry/tolerance.h"
#include "model/outlines/member_outlines.h"
#include "platform/string_list.h"

namespace {

// These are bits of Flags, so a member that meets something at both ends carries 16 + 32 = 48.
constexpr Cardinal cStartMeets = 16;
constexpr Cardinal cFinishMeets = 32;

Integer IdAt(const TStringList& L, int i) { return static_cast<Integer>(L.Objects(i)); }

// The value of an end: its height less the level height of the start floor.
bool EndValue(const BuildingModel& Building, const TBuzaiInfoRec& M, double Height, double& Value) {
    double level = 0;
    if (!LevelHeightOf(Building, M.FloorS, level)) return false;
    Value = Height - level;
    return true;
}

// Drops the finding when the start floor has no level height, as its value could not be stated.
// The far end is also reported on the start floor and measured from its level.
void ReportEnd(const TErrorCheckArgs& A, int Kind, const TBuzaiInfoRec& M, bool Start) {
    double v = 0;
    if (!EndValue(A.Building, M, Start ? M.ZTopS : M.ZTopE, v)) return;
    ReportError(A.Errors, Kind, M.FloorS, M.OfsID, v, Start ? M.P1 : M.P2);
}

// Four corners and the first one again, so that callers can walk the edges from k to k + 1 without
// wrapping the index.
std::array<TPoint2D, 5> Footprint(const TPoint2D& At, const TBuzaiInfoRec& C) {
    std::array<TPoint2D, 5> ring{};
    PointMemberOutline(At, std::span<TPoint2D>(ring), C.W, C.H, C.Angle);
    return ring;
}

// Whether a horizontal end at P with its range [B0, T] is decided by the
// horizontal members, and whether it was found within ① of one.
enum class TEndVerdict { Open, Partner, Near };

// The first beam with a clear answer decides, so the list order matters when several are close. An
// end exactly on a side face, within the tolerance, is neither Near nor Partner, and the search
// goes on.
TEndVerdict AgainstBeams(const TErrorCheckArgs& A, Integer Self, const TPoint2D& P, double T, double B0,
                         double Reach) {
    TBuzaiInfoRec B{};
    for (int j = 0; j < A.SideList.Count(); ++j) {
        if (IdAt(A.SideList, j) == Self || !ReadMember(A.Building, IdAt(A.SideList, j), B)) continue;
        double p = 0, before = 0, after = 0;
        if (!Pt_LineRelPos(B.P1.X, B.P1.Y, B.P2.X, B.P2.Y, P.X, P.Y, p, before, after)) continue;
        // before and after are negative between the ends. A foot 3000 along a 10000 long beam has
        // before -3000 and after -7000, giving t = 3000 and len = 3000 + 7000. The test below then
        // keeps feet strictly between the beam's ends.
        const double t = -before, len = t - after;
        if (!(0 < t && t < len)) continue;
        const double h = HalfWidthOf(B.W);
        const double ap = std::fabs(p);
        // p is measured from the axis, so the half width is added to the reach: with a half width
        // of 6000 and a reach of 5000, ends up to 11000 from the axis stay in play.
        if (!LessEqEps(ap, h + Reach, cCheckEps)) continue;
        const TPoint2D foot = Pt_ProjectOnLine(B.P1, B.P2, P);
        // A beam may slope, so its top and underside are taken at the foot of the end point and
        // not at the beam's own ends.
        const double top = InterpolateAlongSegment(B.P1.X, B.P1.Y, B.ZTopS, B.P2.X, B.P2.Y, B.ZTopE, foot.X, foot.Y);
        const double bot = InterpolateAlongSegment(B.P1.X, B.P1.Y, B.ZBotS, B.P2.X, B.P2.Y, B.ZBotE, foot.X, foot.Y);
        if (!TopDepthRangesOverlap(T, T - B0, top, top - bot)) continue;
        if (GreaterEps(ap, h, cCheckEps)) return TEndVerdict::Near;
        if (LessEps(ap, h, cCheckEps)) return TEndVerdict::Partner;
    }
    return TEndVerdict::Open;
}

// Works like AgainstBeams, but tests the four edges of each column's footprint instead of an axis.
TEndVerdict AgainstColumns(const TErrorCheckArgs& A, const TPoint2D& P, double T, double B0, double Reach) {
    TBuzaiInfoRec C{};
    for (int j = 0; j < A.ColumnSideList.Count(); ++j) {
        if (!ReadMember(A.Building, IdAt(A.ColumnSideList, j), C)) continue;
        const auto ring = Footprint(C.P1, C);
        for (int k = 0; k < 4; ++k) {
            const TPoint2D& a = ring[k];
            const TPoint2D& b = ring[k + 1];
            double p = 0, before = 0, after = 0;
            if (!Pt_LineRelPos(a.X, a.Y, b.X, b.Y, P.X, P.Y, p, before, after)) continue;
            const double t = -before, len = t - after;
            if (!(0 < t && t < len)) continue;
            if (!LessEqEps(std::fabs(p), Reach, cCheckEps)) continue;
            // For a column ZTopS is the foot and ZTopE the head, so its depth is its full height.
            if (!TopDepthRangesOverlap(T, T - B0, C.ZTopE, C.ZTopE - C.ZTopS)) continue;
            // The sign tells the sides of an edge apart: a negative p is taken as outside the
            // column, a positive one as inside.
            if (LessEps(p, 0, cCheckEps)) return TEndVerdict::Near;
            // Opposite edges are alike, so even edges are measured against half of H and odd ones
            // against half of W.
            const double across = HalfWidthOf(k % 2 == 0 ? C.H : C.W);
            if (LessEps(std::fabs(p), across, cCheckEps)) return TEndVerdict::Partner;
        }
    }
    return TEndVerdict::Open;
}

void NearHorizontalEnds(const TErrorCheckArgs& A) {
    const double reach = Mul100(A.Env.GetEnv(cErrorKindHorizontalEndNearPartner).Value1);
    TBuzaiInfoRec M{};
    for (int i = 0; i < A.SideList.Count(); ++i) {
        if (!ReadMember(A.Building, IdAt(A.SideList, i), M)) continue;
        for (bool start : {true, false}) {
            const TPoint2D P = start ? M.P1 : M.P2;
            const double T = start ? M.ZTopS : M.ZTopE;
            const double B0 = start ? M.ZBotS : M.ZBotE;
            TEndVerdict v = AgainstBeams(A, M.OfsID, P, T, B0, reach);
            // Columns are asked only while the beams leave the end open. An end already seated in
            // a beam is therefore not reported for a column beside it.
            if (v == TEndVerdict::Open) v = AgainstColumns(A, P, T, B0, reach);
            if (v == TEndVerdict::Near) ReportEnd(A, 3, M, start);
        }
    }
}

void NearColumnEnds(const TErrorCheckArgs& A) {
    TBuzaiInfoRec C{}, B{};
    for (int i = 0; i < A.ColumnSideList.Count(); ++i) {
        if (!ReadMember(A.Building, IdAt(A.ColumnSideList, i), C)) continue;
        for (bool foot : {true, false}) {
            const int kind = foot ? cErrorKindColumnFootNearPartner : cErrorKindColumnHeadNearPartner;
            // A head with another column standing on it needs no beam above it.
            if (!foot && IsColumnHeadCovered(A.Building, A.ColumnSideList, C)) continue;
            const TPoint2D P = foot ? C.P1 : C.P2;
            const double H = foot ? C.ZTopS : C.ZTopE;
            // Turns the gap positive for both ends when the column stops clear of the beam. A foot
            // at 30500 over a top at 30000 gives 500, and so does a head at 29500 under an
            // underside at 30000.
            const double sign = foot ? 1 : -1;
            const double reach = Mul100(A.Env.GetEnv(kind).Value1);
            for (int j = 0; j < A.SideList.Count(); ++j) {
                if (!ReadMember(A.Building, IdAt(A.SideList, j), B)) continue;
                std::array<TPoint2D, 5> ring{};
                MemberOutline(B.P1, B.P2, B.W, std::span<TPoint2D>(ring), 0, 0);
                if ((Poly_PointInside(P, ring.data(), 4) & 0xFF) == 0) continue;
                const TPoint2D F = Pt_ProjectOnLine(B.P1, B.P2, P);
                const double R = foot ? InterpolateAlongSegment(B.P1.X, B.P1.Y, B.ZTopS, B.P2.X, B.P2.Y, B.ZTopE, F.X, F.Y)
                                      : InterpolateAlongSegment(B.P1.X, B.P1.Y, B.ZBotS, B.P2.X, B.P2.Y, B.ZBotE, F.X, F.Y);
                const double g = (H - R) * sign;
                // A gap of 0 means contact and is no finding; a gap equal to the reach still is.
                if (GreaterEqEps(reach, g, cCheckEps) && GreaterEps(g, 0, cCheckEps)) {
                    // The caller enters when either the foot or the head kind is enabled, so the
                    // kind at hand is asked again here. The break applies in both cases, which
                    // limits each end to one report.
                    if (A.Env.GetEnv(kind).Enabled) ReportEnd(A, kind, C, foot);
                    break;
                }
            }
        }
    }
}

}  // namespace

void CheckEndJointMissing(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "端部に親部材ありで仕口なし");
    TBuzaiInfoRec M{};
    if (A.Env.GetEnv(cErrorKindHorizontalEndNoJoint).Enabled)
        for (int i = 0; i < A.SideList.Count(); ++i) {
            if (!ReadMember(A.Building, IdAt(A.SideList, i), M)) continue;
            if ((M.Flags & cStartMeets) && JointCodeOf(A.Building, M.JointNoS) == 0) ReportEnd(A, 0, M, true);
            if ((M.Flags & cFinishMeets) && JointCodeOf(A.Building, M.JointNoE) == 0) ReportEnd(A, 0, M, false);
        }
    // Foot and head are switched separately, but one pass over the columns serves both.
    const bool foot = A.Env.GetEnv(cErrorKindColumnFootNoJoint).Enabled,
               head = A.Env.GetEnv(cErrorKindColumnHeadNoJoint).Enabled;
    if (foot || head)
        for (int i = 0; i < A.ColumnSideList.Count(); ++i) {
            if (!ReadMember(A.Building, IdAt(A.ColumnSideList, i), M)) continue;
            if (foot && (M.Flags & cStartMeets) && JointCodeOf(A.Building, M.JointNoS) == 0) ReportEnd(A, 1, M, true);
            if (head && (M.Flags & cFinishMeets) && JointCodeOf(A.Building, M.JointNoE) == 0) ReportEnd(A, 2, M, false);
        }
}

void CheckNearPartner(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "端部に近接する相手材あり");
    if (A.Env.GetEnv(cErrorKindHorizontalEndNearPartner).Enabled) NearHorizontalEnds(A);
    if (A.Env.GetEnv(cErrorKindColumnFootNearPartner).Enabled || A.Env.GetEnv(cErrorKindColumnHeadNearPartner).Enabled)
        NearColumnEnds(A);
}

// Covered means that a column in the list has its foot at the height of this head and inside the
// head's footprint. A point result of 1 is not enough here, although NearColumnEnds accepts it for
// beams.
bool IsColumnHeadCovered(const BuildingModel& Building, const TStringList& ColumnSideList, const TBuzaiInfoRec& C) {
    const auto ring = Footprint(C.P2, C);
    TBuzaiInfoRec D{};
    for (int i = 0; i < ColumnSideList.Count(); ++i) {
        if (!ReadMember(Building, IdAt(ColumnSideList, i), D)) continue;
        if (EqualEps(D.ZTopS, C.ZTopE, cCheckEps) && (Poly_PointInside(D.P1, ring.data(), 4) & 0xFF) >= 2)
            return true;
    }
    return false;
}

void DeclareEndJointSteps(TErrorSearchSteps& Steps) {
    Steps.push_back(
        ErrorCheckStep("CheckEndJointMissing", CheckEndJointMissing,
                       {cErrorKindHorizontalEndNoJoint, cErrorKindColumnFootNoJoint, cErrorKindColumnHeadNoJoint}));
    Steps.push_back(ErrorCheckStep(
        "CheckNearPartner", CheckNearPartner,
        {cErrorKindHorizontalEndNearPartner, cErrorKindColumnFootNearPartner, cErrorKindColumnHeadNearPartner}));
}
