/*
 * Examines the places where joists meet the side faces of the members in the side list. Both
 * checks pair a member with the joists that overlap it in height and have an end on one of its
 * faces. The bolt check then works in the member's own coordinates, distance from its start and
 * height relative to its top there: it gathers housings, next the bolts from joint hardware, end
 * bolts and braces, and finally compares the two lists. The remainder check instead reads the
 * machining values of the joist's joint and measures the wood left above and below.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/settings/nc_joint_env.h"
#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "errorcheck/check_support.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/error_search.h"
#include "errorcheck/machining_checks.h"
#include "errorcheck/side_data.h"
#include "geometry/tolerance.h"
#include "machining/kako_build.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "platform/string_list.h"
#include "core/masters/master_columns.h"

namespace {

// Where a point lands on one of M's side faces strictly between its ends:
// the distance along M, or false.
bool Lands(const TPoint2D& P, const TBuzaiInfoRec& M, double& Along) {
    double side = 0, before = 0, after = 0;
    if (!Pt_LineRelPos(M.P1.X, M.P1.Y, M.P2.X, M.P2.Y, P.X, P.Y, side, before, after)) return false;
    // The sideways distance must equal half the width on either side, and both end distances must
    // be negative beyond the tolerance. For W = 10500, a point with side = -5250, before = -2000
    // and after = -1000 lands with Along = 2000; a point level with an end does not.
    if (!EqualEps(std::fabs(side), M.W / 2, cCheckEps) || !LessEps(before, 0, cCheckEps) ||
        !LessEps(after, 0, cCheckEps))
        return false;
    Along = -before;
    return true;
}

// AtFinish tells the caller which of the joist's two joint numbers belongs to the end that landed.
struct TJoistEnd {
    TPoint2D Point;
    double Along = 0;
    bool AtFinish = false;
};

// The end of a joist that lands on M; its start tried first.
bool LandingEnd(const TJoistRec& J, const TBuzaiInfoRec& M, TJoistEnd& E) {
    if (Lands(J.Line.P1, M, E.Along)) {
        // Lands has already stored the distance in E.Along. The braces build a temporary from it
        // before E is overwritten, so the value survives the assignment.
        E = {J.Line.P1, E.Along, false};
        return true;
    }
    if (Lands(J.Line.P2, M, E.Along)) {
        E = {J.Line.P2, E.Along, true};
        return true;
    }
    return false;
}

// A joist's contact in member coordinates: Pos runs from the member's start and RelTop is negative
// when the joist's top lies below the member's. Point keeps the plan position for the report.
struct THousing {
    double Pos = 0, RelTop = 0, Width = 0, Depth = 0;
    TPoint2D Point;
};

// Here X is the distance along the member and Y the height relative to its top, not a plan point.
// A bolt near one already in the list is dropped, so a position reached from several sources is
// compared once.
void AddBoltPoint(std::vector<TPoint2D>& Points, const TPoint2D& P) {
    for (const TPoint2D& q : Points)
        if (Pt_IsNear(q, P)) return;
    Points.push_back(P);
}

}  // namespace

void CheckJoistBolt(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "根太－ボルト干渉");
    const std::unique_ptr<TNCSet> set = NewCheckNCSet();
    // The distance falls back to 11200 when the settings object has no EnvIni.
    const double braceBolt = set->EnvIni ? set->EnvIni->HiuchiBoltDistance : 11200;
    const auto& joists = A.Building.Joists;
    const auto& braces = A.Building.Hiuchi;
    TSideDataList items;
    TBuzaiInfoRec M{}, S{};
    for (int i = 0; i < A.SideList.Count(); ++i) {
        if (!ReadMember(A.Building, static_cast<Integer>(A.SideList.Objects(i)), M)) continue;
        double level = 0;
        if (!LevelHeightOf(A.Building, M.FloorS, level)) continue;
        std::vector<THousing> housings;
        for (int32_t j = 1; j <= joists.Count(); ++j) {
            const TJoistRec J = joists[j];
            double jLevel = 0;
            if (J.JoistType != 0 || !LevelHeightOf(A.Building, J.Floor, jLevel)) continue;
            const double top = jLevel + J.Z;
            if (!TopDepthRangesOverlap(top, J.Depth, M.ZTopS, M.H)) continue;
            TJoistEnd e;
            if (!LandingEnd(J, M, e)) continue;
            housings.push_back({e.Along, top - M.ZTopS, J.Width, J.Depth, e.Point});
        }
        if (housings.empty()) continue;
        std::vector<TPoint2D> bolts;
        // The text of entry i describes what joins the member whose id is stored in Objects(i), so
        // both must be read with the same index.
        SideDataListFromCommaText(A.SideList[i], items);
        const double dir = Pt_Angle(M.P1.X, M.P1.Y, M.P2.X, M.P2.Y);
        for (const auto& it : items)
            for (int n = 0; n < 2; ++n) {
                const Integer id = it->GetSideId(n);
                if (id == 0 || !ReadMember(A.Building, id, S)) continue;
                const Byte end = static_cast<Byte>(it->GetSideEnd(n) == 1 ? 1 : 0);
                // The starting value -1 keeps the joint lookup below from running unless a joint
                // number is delivered.
                Integer jointNo = -1;
                GetMemberEndJointNo(A.Building, id, end, jointNo);
                if (jointNo >= 0) {
                    TKanaRec k{};
                    CopyKanaRec(A.Building, jointNo, k);
                    TMetalData d;
                    if (k.Code == 1 && gMastBeamMetal && gMastBeamMetal->CopyOfCode(d, k.Values.get(0))) {
                        const TPoint2D p0 = Pt_Polar(M.P1, dir, it->Pos);
                        // Height of the side member's top, at its joined end, above the carrying
                        // member's top at the same place. Tops of 300000 and 299000 give 1000; the
                        // bolt heights below are taken down from this.
                        const double jump = (end == 1 ? S.ZTopE : S.ZTopS) -
                                            InterpolateAlongSegment(M.P1.X, M.P1.Y, M.ZTopS, M.P2.X, M.P2.Y, M.ZTopE,
                                                                    p0.X, p0.Y);
                        // The hole count comes from master data, so it is limited to the number of
                        // positions the record can hold before it drives the loop.
                        const int count = std::clamp<int>(d.GetInt(TBeamHardwareColumns::Holes), 0, TMetalData::cPos);
                        double y = Div100(k.Real161);
                        for (int b = 0; b < count; ++b) {
                            const TPoint3D q = d.GetPosA(b);
                            // Each hole's Y is a step from the previous hole, so y must keep
                            // accumulating. With Real161 = 3000 the sum starts at 30; steps of 40
                            // and 60 give 70 and 130, that is heights of jump - 7000 and jump -
                            // 13000.
                            y += q.Y;
                            AddBoltPoint(bolts, {it->Pos + Mul100(q.X) * (n == 1 ? -1 : 1), jump - Mul100(y)});
                        }
                    }
                }
                const Integer at = FindShikuEnd(A.Building, id, end);
                if (at <= 0) continue;
                const TShikuEndRec r = A.Building.ShikuEnds[at];
                // Slots 2 and 3 are placed on one side of the joint position and slots 4 and 5 on
                // the other. Slots not in use, or holding a bolt kind other than the two hagoita
                // kinds, add no point.
                for (size_t slot = 2; slot <= 5; ++slot) {
                    const Byte kind = r.BoltKind.get(slot);
                    if (r.InUse.get(slot) == 0 || (kind != kEndBoltHagoita && kind != kEndBoltHagoitaThrough)) continue;
                    std::array<Double, 6> sec{};
                    GetBoltMasterDims(kind, EndBoltMasterCode(r, slot), sec);
                    // Angles are in tenths of a degree, so a side member turned by 90 or 270
                    // degrees swaps the two sides.
                    const double g = S.Angle == 900 || S.Angle == 2700 ? -1 : 1;
                    const double s = slot <= 3 ? -1 : 1;
                    const double x = it->Pos + s * g * (HalfWidthOf(M.W) + sec[2] + DivTol(sec[5], 2, 1e-11));
                    AddBoltPoint(bolts, {x, S.ZTopS - M.ZTopS - r.Height.get(slot)});
                }
            }
        for (int32_t b = 1; b <= braces.Count(); ++b) {
            const THiuchiRec h = braces[b];
            Integer bolted = 0, field3 = 0;
            if (!gMastHiuchi || !gMastHiuchi->GetValueOfCode(THiuchiColumns::Bolt, bolted, h.MasterCode) || bolted != 1) continue;
            gMastHiuchi->GetValueOfCode(THiuchiColumns::Kind, field3, h.MasterCode);
            double hLevel = 0;
            if (!LevelHeightOf(A.Building, h.Floor, hLevel)) continue;
            const double z = hLevel - h.Drop;
            // The brace's height must lie between the bottom and top of the member at its start,
            // with the tolerance excluding both limits.
            if (!LessEps(M.ZBotS, z, cCheckEps) || !LessEps(z, M.ZTopS, cCheckEps)) continue;
            double along = 0;
            // The pointer refers into the local copy h, so it may not be kept beyond this pass of
            // the loop.
            const TPoint2D* end = Lands(h.Line.P1, M, along) ? &h.Line.P1 : Lands(h.Line.P2, M, along) ? &h.Line.P2 : nullptr;
            if (!end) continue;
            double x = along;
            if (field3 == 0) {
                const TPoint2D mid = Pt_Mid(h.Line.P1, h.Line.P2);
                const double t = std::atan2(mid.X - end->X, mid.Y - end->Y) - Deg10ToRad(M.Angle);
                // atan2 takes X first here, so t is measured from the Y axis, and subtracting it
                // from a right angle turns it back to the X axis. With M.Angle = 0 and the brace's
                // middle at (-1000, 1000) from its end, t is -45 degrees and u is 135.
                const int u = RoundHalfUpInt(NormAngle(cPi / 2 - t) * 180 / cPi);
                const double v = (u >= 120 && u <= 150) || (u >= 210 && u <= 240) ? 1 : -1;
                // Directions of 120 to 150 and 210 to 240 degrees add the shift, others subtract
                // it. With a bolt distance of 11200 and a brace width of 9000, the shift is 11200
                // - 6364 = 4836.
                x += (braceBolt - RoundHalfUpInt(h.Width * std::sqrt(2.0) / 2)) * v;
            }
            AddBoltPoint(bolts, {x, z - M.ZTopS});
        }
        if (bolts.empty()) continue;
        for (const THousing& h : housings)
            for (const TPoint2D& b : bolts) {
                // Along the member the bolt must be nearer than 1200 plus half the joist's width,
                // so 3450 for a width of 4500. In height a band of 600 above and below the bolt
                // must overlap the joist.
                if (!LessEps(std::fabs(b.X - h.Pos), 1200 + h.Width / 2, cCheckEps) ||
                    !TopDepthRangesOverlap(b.Y + 600, 1200, h.RelTop, h.Depth))
                    continue;
                ReportError(A.Errors, cErrorKindJoistBolt, M.FloorS, M.OfsID, M.ZTopS - level, h.Point);
                // One bolt is enough: leaving the loop limits each housing to a single finding,
                // however many bolts are close to it.
                break;
            }
    }
}

void CheckJoistHousingRemainder(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "根太加工残り幅");
    // The limits are scaled by 100 to match the model's lengths. Value1 applies to the wood above
    // the housing, Value2 to the wood below it.
    const double upper = Mul100(A.Env.GetEnv(cErrorKindJoistHousingRemainder).Value1),
                 lower = Mul100(A.Env.GetEnv(cErrorKindJoistHousingRemainder).Value2);
    const auto& joists = A.Building.Joists;
    TBuzaiInfoRec M{};
    for (int i = 0; i < A.SideList.Count(); ++i) {
        if (!ReadMember(A.Building, static_cast<Integer>(A.SideList.Objects(i)), M)) continue;
        double level = 0;
        if (!LevelHeightOf(A.Building, M.FloorS, level)) continue;
        for (int32_t j = 1; j <= joists.Count(); ++j) {
            const TJoistRec J = joists[j];
            double jLevel = 0;
            if (!LevelHeightOf(A.Building, J.Floor, jLevel)) continue;
            const double top = jLevel + J.Z;
            if (!TopDepthRangesOverlap(top, J.Depth, M.ZTopS, M.H)) continue;
            TJoistEnd e;
            if (!LandingEnd(J, M, e)) continue;
            TKanaRec k{};
            // The joint has to be that of the end which landed; the other end may carry a
            // different one or none.
            CopyKanaRec(A.Building, e.AtFinish ? J.JointNo2 : J.JointNo1, k);
            if (!IsHousingCode(k.Code)) continue;
            // Both heights are relative to the member's top, a for the joist's top and b for its
            // bottom, so they are negative for a joist lying lower.
            const double a = top - M.ZTopS, b = top - J.Depth - M.ZTopS;
            const long place = std::lround(k.Values.get(3));
            // Place 1 tests both remainders, 2 only the upper and 0 only the lower. With a = -1000
            // and value 0 = 500, the upper remainder is 1500, which is short against a limit of
            // 2000.
            const bool upperShort = LessEps(-(a - k.Values.get(0)), upper, cCheckEps) && (place == 1 || place == 2);
            const bool lowerShort =
                !upperShort && LessEps(b + k.Values.get(1) + M.H, lower, cCheckEps) && (place == 0 || place == 1);
            if (upperShort || lowerShort)
                ReportError(A.Errors, cErrorKindJoistHousingRemainder, M.FloorS, OfsAddress(kBaseJoist, J.ID),
                            M.ZTopS - level, e.Point);
        }
    }
}

void DeclareJoistHousingSteps(TErrorSearchSteps& Steps) {
    Steps.push_back(ErrorCheckStep("CheckJoistBolt", CheckJoistBolt, {cErrorKindJoistBolt}));
    Steps.push_back(
        ErrorCheckStep("CheckJoistHousingRemainder", CheckJoistHousingRemainder, {cErrorKindJoistHousingRemainder}));
}
