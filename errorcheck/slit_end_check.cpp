/*
 * Reports bolts and hardware joints that lie within a set distance of a member end whose joint has
 * a slit. For each side-list member the check first decides which ends are slit, then makes three
 * passes: joints of touching members, bolts shared with other horizontal members, and bolts of
 * horizontal braces that meet its side faces. The passes share the lambdas for height and
 * nearness, and their findings go through AddSlitEndError. Lengths are in the model's unit, 100 to
 * the millimetre, and the side list must be filled beforehand.
 */
#include <array>
#include <cmath>
#include <memory>
#include <span>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/settings/nc_joint_env.h"
#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/owner_info.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "errorcheck/check_support.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/error_search.h"
#include "errorcheck/machining_checks.h"
#include "errorcheck/side_data.h"
#include "geometry/tolerance.h"
#include "model/access/joint_store.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "core/masters/master_columns.h"

namespace {

constexpr int cSlitKind = cErrorKindSlitEndBoltPipe;

// Missing is returned both when the master is not loaded and when it lacks the code, so each
// caller chooses what an unknown code means.
Integer BeamField(int Field, double Code, Integer Missing) {
    Integer v = 0;
    if (!gMastBeamMetal || !gMastBeamMetal->GetIntOfCode(Field, v, Code)) return Missing;
    return v;
}

// An unknown brace code gives 0, which fails the bolt test in the check and so drops the brace.
Integer BraceValue(int Index, Integer Code) {
    Integer v = 0;
    if (!gMastHiuchi || !gMastHiuchi->GetValueOfCode(Index, v, Code)) return 0;
    return v;
}

// Decides from one end's joint whether that end is slit; the hardware fields that matter depend on
// the placement type.
bool HasSlit(const BuildingModel& Building, Integer JointNo, int PlacementType) {
    TKanaRec k{};
    CopyKanaRec(Building, JointNo, k);
    const double hardware = k.Values.get(0);
    if (k.Code == 1 && hardware > -1) {
        if (PlacementType == 1) {
            // Values 12 to 15 mean no slit. A code the master lacks gives -1, which lies outside
            // that range and therefore counts as slit; the same holds for type 9 below.
            const Integer f12 = BeamField(12, hardware, -1);
            return f12 < 12 || f12 > 15;
        }
        if (PlacementType == 9) return BeamField(6, hardware, -1) != 3;
        return true;
    }
    // Also reached by a joint of code 1 whose hardware value is -1 or less; then Int2 alone
    // decides.
    return k.Code != 0 && k.Int2 > 0;
}

}  // namespace

void AddSlitEndError(Byte Floor, Integer Member, const TPoint2D& Point, double Value, TStringList& Errors) {
    ReportError(Errors, cSlitKind, Floor, Member, Value, Point);
}

// The floor and level are looked up for both ends, because a finding near the end of the member
// can be entered on the end's floor.
void CheckSlitEndBoltPipe(const TErrorCheckArgs& A) {
    const double t = Mul100(A.Env.GetEnv(cSlitKind).Value1);
    BeginErrorCheck(A, StringReplace("スリット加工の材端部から①mm以内のボルト・パイプエラー", "①", Inner100ToStr(t),
                                     rfReplaceAll));
    const std::unique_ptr<TNCSet> set = NewCheckNCSet();
    // Without joint settings the bolt distance is taken as 11200, that is 112 mm.
    const double braceBolt = set->EnvIni ? set->EnvIni->HiuchiBoltDistance : 11200;
    const int placement = A.Maker.Kind;
    const auto& bolts = A.Building.Bolts;
    const auto& braces = A.Building.Hiuchi;
    TSideDataList items;
    TBuzaiInfoRec M{}, B{}, Other{};
    for (int i = 0; i < A.SideList.Count(); ++i) {
        if (!ReadMember(A.Building, static_cast<Integer>(A.SideList.Objects(i)), M)) continue;
        double levelS = 0, levelE = 0;
        if (!LevelHeightOf(A.Building, M.FloorS, levelS) || !LevelHeightOf(A.Building, M.FloorE, levelE)) continue;
        const bool slitS = HasSlit(A.Building, M.JointNoS, placement),
                   slitE = HasSlit(A.Building, M.JointNoE, placement);
        if (!slitS && !slitE) continue;
        const double len = Pt_Dist(M.P1.X, M.P1.Y, M.P2.X, M.P2.Y);
        auto heightAt = [&](const TPoint2D& P, bool Bottom) {
            return Bottom ? InterpolateAlongSegment(M.P1.X, M.P1.Y, M.ZBotS, M.P2.X, M.P2.Y, M.ZBotE, P.X, P.Y)
                          : InterpolateAlongSegment(M.P1.X, M.P1.Y, M.ZTopS, M.P2.X, M.P2.Y, M.ZTopE, P.X, P.Y);
        };
        // The limit is inclusive, and a position before the start is near as well. With t 5000 and
        // len 300000, a q of 296000 leaves 4000 to the end and is near it, provided that end is
        // slit.
        auto nearStart = [&](double q) { return slitS && LessEqEps(q, t, cCheckEps); };
        auto nearEnd = [&](double q) { return slitE && LessEqEps(len - q, t, cCheckEps); };

        // The joints of the members that touch it.
        SideDataListFromCommaText(A.SideList[i], items);
        for (const auto& it : items) {
            const double p = it->Pos;
            if (!nearStart(p) && !nearEnd(p)) continue;
            // Only picks the floor and level of the entry; whether the contact counts was settled
            // by the line above.
            const bool startSide = LessEqEps(p, t, cCheckEps);
            for (int side = 0; side < 4; ++side) {
                const Integer id = it->GetSideId(side);
                if (id == 0 || !ReadMember(A.Building, id, B)) continue;
                TKanaRec k{};
                // The joint read is the one at the end of the touching member that makes the
                // contact.
                CopyKanaRec(A.Building, it->GetSideEnd(side) == 1 ? B.JointNoE : B.JointNoS, k);
                if (k.Code != 1) continue;
                // Members on the long faces count only if field 9 of their hardware is positive;
                // columns and other members below or above are not asked.
                if (side < 2 && BeamField(9, k.Values.get(0), 0) <= 0) continue;
                const TPoint2D& P = it->Point();
                const double h = heightAt(P, side == cSideAbove);
                if (startSide) AddSlitEndError(M.FloorS, M.OfsID, P, h - levelS, A.Errors);
                else AddSlitEndError(M.FloorE, M.OfsID, P, h - levelE, A.Errors);
            }
        }

        // Bolts it shares with another horizontal member.
        for (int j = 0; j < A.SideList.Count(); ++j) {
            const Integer other = static_cast<Integer>(A.SideList.Objects(j));
            if (j == i || !ReadMember(A.Building, other, Other)) continue;
            for (int32_t u = 1; u <= bolts.Count(); ++u) {
                const TBoltRec bu = bolts[u];
                if (bu.Host != M.OfsID) continue;
                for (int32_t k = 1; k <= bolts.Count(); ++k) {
                    if (k == u) continue;
                    const TBoltRec bk = bolts[k];
                    // Two bolt records with the same number, one hosted by each member, stand for
                    // a shared bolt.
                    if (bk.Host != other || bk.BoltNo != bu.BoltNo) continue;
                    const TPoint2D P{bu.X, bu.Y};
                    const double d1 = Pt_Dist(M.P1.X, M.P1.Y, P.X, P.Y);
                    const double d2 = Pt_Dist(M.P2.X, M.P2.Y, P.X, P.Y);
                    const bool near = (slitS && LessEqEps(d1, t, cCheckEps)) || (slitE && LessEqEps(d2, t, cCheckEps));
                    if (near && bu.Code != 0)
                        AddSlitEndError(M.FloorS, M.OfsID, P, heightAt(P, bu.Side == 1) - levelS, A.Errors);
                    // The first partner settles it, so a bolt gives at most one entry for each
                    // other member.
                    break;
                }
            }
        }

        // Bolts of horizontal braces that meet its side faces.
        std::array<TPoint2D, 5> ring{};
        MemberOutline(M.P1, M.P2, M.W, std::span<TPoint2D>(ring), 0, 0);
        for (int32_t b = 1; b <= braces.Count(); ++b) {
            const THiuchiRec h = braces[b];
            if (BraceValue(THiuchiColumns::Bolt, h.MasterCode) != 1) continue;
            double level = 0;
            if (!LevelHeightOf(A.Building, h.Floor, level)) continue;
            // Braces at another height are dropped here, since the crossing below is found in plan
            // only.
            if (!TopDepthRangesOverlap(level - h.Drop, h.Depth2, M.ZTopS, M.H)) continue;
            const TPoint2D mid = Pt_Mid(h.Line.P1, h.Line.P2);
            const bool left = Pt_Side(M.P1.X, M.P1.Y, M.P2.X, M.P2.Y, mid.X, mid.Y) == 1;
            // The face on the side of the brace's midpoint is used. f1 has to be the corner at the
            // member's start, because q is measured from it and then tested by nearStart.
            const TPoint2D f1 = left ? ring[3] : ring[0], f2 = left ? ring[2] : ring[1];
            TPoint2D X{};
            const int32_t r = Seg_Cross(h.Line.P1, h.Line.P2, f1, f2, X);
            if (r < 0 || (r & 2) == 0) continue;
            // The crossing must lie on the brace's own line, with 100 units, or 1 mm, to spare.
            if (!LessEqEps(DistancePointSegment(h.Line.P1.X, h.Line.P1.Y, h.Line.P2.X, h.Line.P2.Y, X.X, X.Y), 100,
                           cCheckEps))
                continue;
            double q = Pt_Dist(X.X, X.Y, f1.X, f1.Y);
            const double a = NormAngle(NormAnglePi(Pt_Angle(mid.X, mid.Y, X.X, X.Y) - Deg10ToRad(M.Angle)));
            const int32_t n = RoundHalfUpInt(a * 180 / cPi);
            // The angle runs from the brace's midpoint to the crossing, relative to the member. At
            // 135 degrees the midpoint lies further along the member, so the shift is added; at 45
            // degrees it is subtracted.
            const int sign = (n >= 120 && n <= 150) || (n >= 210 && n <= 240) ? 1 : -1;
            // Moves q from the brace's centre line to its bolt. With braceBolt 11200 and Width
            // 9000 the shift is 11200 - 6364 = 4836, so at sign 1 a q of 2000 becomes 6836 and is
            // no longer within a t of 5000.
            if (BraceValue(THiuchiColumns::Kind, h.MasterCode) == 0)
                q += (braceBolt - RoundHalfUpInt(std::sqrt(2.0) * h.Width / 2)) * sign;
            // A brace near both ends of a short member is entered once, for the start.
            if (nearStart(q)) AddSlitEndError(M.FloorS, M.OfsID, X, heightAt(X, false) - levelS, A.Errors);
            else if (nearEnd(q)) AddSlitEndError(M.FloorE, M.OfsID, X, heightAt(X, false) - levelE, A.Errors);
        }
    }
}

// Registers the check under its step name with the one kind it reports.
void DeclareSlitEndSteps(TErrorSearchSteps& Steps) {
    Steps.push_back(ErrorCheckStep("CheckSlitEndBoltPipe", CheckSlitEndBoltPipe, {cErrorKindSlitEndBoltPipe}));
}
