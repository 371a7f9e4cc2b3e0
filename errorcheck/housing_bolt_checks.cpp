/*
 * Checks machining at joints: rafter housings that are too deep, column tenons that nearly meet
 * inside a member, bolts on two levels too close together, joint bolts that miss the partner, and
 * lowered beams that cross rafters without a notch. Two of the checks build machining data for a
 * member with BuildCheckKakoData; the others read the joint and end tables directly. Plan
 * coordinates and sizes are in hundredths of a millimetre, so limits from the settings are scaled
 * up before they are compared. DeclareHousingBoltSteps hands the five checks to the error search.
 */
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/paths/program_paths.h"
#include "errorcheck/check_support.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/error_search.h"
#include "errorcheck/machining_checks.h"
#include "geometry/tolerance.h"
#include "machining/kako_build.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/tables/roof_records.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"

namespace {

// A column tenon entering the examined member.
struct TTenonItem {
    Byte Code = 0;
    // Taken off the member's height in the gap test, so it has to be in the same unit as that
    // height.
    double Length = 0;
    // Plan position of the tenon: the column's start point plus the offset stored in the joint.
    TPoint2D Point;
};

// This is the distance between tenons offset by 30 mm in both x and y, about 4243. Tenons this far
// apart or farther are not compared.
constexpr double cTenonReach = 3000 * 1.4142135623730951;  // 30√2 mm

}  // namespace

void CheckRafterHousingDepth(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "垂木彫り最大値オーバー");
    const double t = Mul100(A.Env.GetEnv(cErrorKindRafterNotchOver).Value1);
    const std::unique_ptr<TNCSet> set = NewCheckNCSet();
    // One buffer serves the whole loop, so nothing read from it may be kept past the current
    // member.
    const auto kako = std::make_unique<TKakoData>();
    for (const TBuzaiInfoRec& M : ReadMembersOfKinds(A.Building, {2, 17, 18})) {
        if (!BuildCheckKakoData(A.Building, KakoMode({2}), *set, M.OfsID, *kako)) continue;
        double level = 0;
        if (!LevelHeightOf(A.Building, kako->Floor, level)) continue;
        const TPoint2D s = kako->StartPt, e = kako->EndPt;
        const double a = Pt_Angle(s.X, s.Y, e.X, e.Y);
        for (int side = 0; side < 2; ++side) {
            const TList_BeamTaru& list = kako->TaruList[size_t(side)];
            for (int i = 0; i < list.Count(); ++i) {
                const TBeamTaru& h = *list.GetItem(i);
                // A drop equal to the limit is already too deep: with a setting of 15, t is 1500
                // and a drop of 1500 is reported.
                if (!LessEqEps(t, h.Drop, cCheckEps)) continue;
                // Centre is measured along the axis from the member's start. The error point then
                // moves half the width sideways onto the face, at a + 90° for side 1 and a - 90°
                // for side 0.
                const TPoint2D onAxis = Pt_Polar(s, a, h.Centre);
                const TPoint2D P = Pt_Polar(onAxis, side == 1 ? a + cPi / 2 : a - cPi / 2, kako->Width / 2);
                const double top = InterpolateAlongSegment(s.X, s.Y, kako->StartTop, e.X, e.Y, kako->EndTop, P.X, P.Y);
                ReportError(A.Errors, cErrorKindRafterNotchOver, kako->Floor, M.OfsID, top - level, P);
            }
        }
    }
}

void CheckColumnTenonGap(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "柱ホゾ干渉");
    const double t = Mul100(A.Env.GetEnv(cErrorKindColumnTenonGap).Value1);
    const auto& joints = A.Building.Kana;
    TBuzaiInfoRec column{};
    for (const TBuzaiInfoRec& M : ReadMembersOfKinds(A.Building, {2, 18, 88})) {
        double level = 0;
        if (!LevelHeightOf(A.Building, M.FloorS, level)) continue;
        std::vector<TTenonItem> feet, heads;
        for (int32_t i = 1; i <= joints.Count(); ++i) {
            const TKanaRec k = joints[i];
            // Tenons entering this member are the joints that name it as partner and have a code
            // from 20 to 26, both included.
            if (k.Partner != M.OfsID || k.Code < 20 || k.Code > 26) continue;
            Integer owner = 0;
            Byte atEnd = 0;
            if (!FindMemberByJointNo(A.Building, k.JointNo, owner, atEnd) || !ReadMember(A.Building, owner, column))
                continue;
            // A joint at a column's end goes to heads, since that column reaches the member from
            // below. A joint at its start goes to feet, the column standing on the member.
            const TTenonItem item{k.Code, k.Real161, {column.P1.X + k.Real145, column.P1.Y + k.Real153}};
            (atEnd ? heads : feet).push_back(item);
        }
        for (const TTenonItem& f : feet)
            for (const TTenonItem& h : heads) {
                const double d = Pt_Dist(f.Point.X, f.Point.Y, h.Point.X, h.Point.Y);
                // The height left between the two tenons must reach t. A height of 12000 with
                // tenons of 6000 and 5000 leaves 1000, which is reported when t is 1500.
                // Overlapping tenons leave a negative rest and are reported too.
                if (!LessEps(d, cTenonReach, cCheckEps) || !LessEps(M.H - (f.Length + h.Length), t, cCheckEps)) continue;
                // The foot is moved onto the member's axis so that the top can be interpolated at
                // that point.
                const TPoint2D P = Pt_ProjectOnLine(M.P1, M.P2, f.Point);
                const double top = InterpolateAlongSegment(M.P1.X, M.P1.Y, M.ZTopS, M.P2.X, M.P2.Y, M.ZTopE, P.X, P.Y);
                ReportError(A.Errors, cErrorKindColumnTenonGap, M.FloorS, M.OfsID, top - level, P);
            }
    }
}

void CheckTwoLevelBolts(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "ボルト２段干渉");
    double c = 3000;
    {
        TMemIniFile ini(gIniSFile);
        // Read once, before the member loop. Without an entry the default text of 30 applies,
        // which is 3000 in hundredths.
        c = static_cast<double>(StrToInner100(ini.ReadString("仕口環境", "仕口ボルトＣ", "30")));
    }
    auto boltKind = [](Byte K) { return K == 1 || K == 2 || K == 102; };
    for (const TBuzaiInfoRec& M : ReadMembersOfKinds(A.Building, {2, 17, 18, 88})) {
        double level = 0;
        if (!LevelHeightOf(A.Building, M.FloorS, level)) continue;
        for (Byte e = 0; e < 2; ++e) {
            const Integer at = FindShikuEnd(A.Building, M.OfsID, e);
            if (at <= 0) continue;
            const TShikuEndRec r = A.Building.ShikuEnds[at];
            // The spacing rule applies only when slots 0 and 1 are both in use and both hold a
            // bolt of kind 1, 2 or 102.
            if (r.InUse.get(0) == 0 || r.InUse.get(1) == 0 || !boltKind(r.BoltKind.get(0)) ||
                !boltKind(r.BoltKind.get(1)))
                continue;
            // With c at 3000, a spacing of 5900 is reported and one of 6000 passes. The difference
            // is signed, slot 1 minus slot 0.
            if (!LessEps(r.Height.get(1) - r.Height.get(0), 2 * c, cCheckEps)) continue;
            ReportError(A.Errors, cErrorKindTwoLevelBolts, M.FloorS, M.OfsID, M.ZTopS - level, e == 0 ? M.P1 : M.P2);
        }
    }
}

void CheckJointBoltPosition(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "仕口ボルトが材からはみでる");
    TBuzaiInfoRec M{}, P{};
    const auto& ends = A.Building.ShikuEnds;
    for (int32_t i = 1; i <= ends.Count(); ++i) {
        const TShikuEndRec S = ends[i];
        if (!ReadMember(A.Building, S.Member, M) || (M.Kind != kKindBeam && M.Kind != kKindMoya)) continue;
        TSegment2D line{};
        GetMemberLine(A.Building, S.Member, line);
        // base is the member end this record describes, and theta points from there along the
        // member to its other end.
        const TPoint2D base = S.End == 0 ? line.P1 : line.P2;
        const TPoint2D other = S.End == 0 ? line.P2 : line.P1;
        const double theta = Pt_Angle(base.X, base.Y, other.X, other.Y);
        // This flips when the member is measured from its other end, just as theta + 90° changes
        // sides. The two cancel out, so a slot keeps its side in plan whichever end is examined.
        const bool decreasingY = AngleGreaterEps(theta, NormAngle(theta + cPi), AngleEps);
        for (size_t j = 2; j <= 7; ++j) {
            if (S.InUse.get(j) == 0) continue;
            std::array<Double, 6> b{};
            GetBoltMasterDims(S.BoltKind.get(j), EndBoltMasterCode(S, j), b);
            // Each of these slots has a partner of its own, and a slot whose partner can't be read
            // is skipped.
            if (!ReadMember(A.Building, S.Partner.get(j), P)) continue;
            const double reach = (LessEps(b[0], b[1], cCheckEps) ? b[1] : b[0]) - P.W;
            const TPoint2D far = Pt_Polar(base, theta, reach + 3000);
            const int sign = (j <= 3) == decreasingY ? 1 : -1;
            // The line is shifted past the member's side face by half of b[2]: a width of 10500
            // and a b[2] of 4000 shift it by 7250. Slots 2 and 3 go to one side, slots 4 to 7 to
            // the other.
            const TSegment2D moved = Seg_OffsetByAngle({base, far}, theta + sign * cPi / 2, M.W / 2 + b[2] / 2);
            TPoint2D cross{};
            const int32_t r = Seg_Cross(moved.P1, moved.P2, P.P1, P.P2, cross);
            // Bit 2 stands for a crossing within the partner's own segment, so the bolt line meets
            // the partner and there is nothing to report.
            if (r >= 0 && (r & 2) != 0) continue;
            // Parallel lines have no crossing point, so the error is placed at the origin.
            if (r < 0) cross = {0, 0};
            ReportError(A.Errors, cErrorKindJointBoltPosition, P.FloorS, P.OfsID, 0, cross);
        }
    }
}

void CheckLoweredBeamRafterNotch(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "梁下げで垂木欠き無し(平面重なり有り限定)");
    const std::unique_ptr<TNCSet> set = NewCheckNCSet();
    const auto kako = std::make_unique<TKakoData>();
    const auto& rafters = A.Building.Taru;
    TBuzaiInfoRec M{};
    for (int i = 0; i < A.SideList.Count(); ++i) {
        if (!ReadMember(A.Building, static_cast<Integer>(A.SideList.Objects(i)), M) || M.Kind != kKindBeam) continue;
        Integer local = 0;
        // Besides the kind, this gives the member's index in the table of that kind, which is
        // needed to reach Z in the beam record.
        GetMemberKind(A.Building, M.OfsID, &local);
        if (local < 1 || local > A.Building.Beams.Count()) continue;
        const TBeamRec beam = A.Building.Beams[local];
        // Only a beam with a negative Z counts as lowered.
        if (!LessEps(beam.Z, 0, cCheckEps)) continue;
        bool crossed = false;
        for (int32_t r = 1; r <= rafters.Count() && !crossed; ++r) {
            const TTaruRec R = rafters[r];
            if (R.Floor != M.FloorS) continue;
            TPoint2D cross{};
            // A result of 3 means the crossing lies on both segments, so one on the extension of
            // either line doesn't count. The first hit ends the loop.
            crossed = Seg_Cross(R.P1, R.P2, M.P1, M.P2, cross) == 3;
        }
        if (!crossed || !BuildCheckKakoData(A.Building, KakoMode({2}), *set, M.OfsID, *kako)) continue;
        // A single rafter housing on either side is enough to clear the beam.
        if (kako->TaruList[0].Count() != 0 || kako->TaruList[1].Count() != 0) continue;
        double level = 0;
        if (!LevelHeightOf(A.Building, M.FloorE, level)) continue;
        ReportError(A.Errors, cErrorKindLoweredBeamRafterNotch, M.FloorS, M.OfsID, M.ZTopS - level, Pt_Mid(M.P1, M.P2));
    }
}

void DeclareHousingBoltSteps(TErrorSearchSteps& Steps) {
    Steps.push_back(ErrorCheckStep("CheckRafterHousingDepth", CheckRafterHousingDepth, {cErrorKindRafterNotchOver}));
    Steps.push_back(ErrorCheckStep("CheckColumnTenonGap", CheckColumnTenonGap, {cErrorKindColumnTenonGap}));
    Steps.push_back(ErrorCheckStep("CheckTwoLevelBolts", CheckTwoLevelBolts, {cErrorKindTwoLevelBolts}));
    Steps.push_back(ErrorCheckStep("CheckJointBoltPosition", CheckJointBoltPosition, {cErrorKindJointBoltPosition}));
    Steps.push_back(
        ErrorCheckStep("CheckLoweredBeamRafterNotch", CheckLoweredBeamRafterNotch, {cErrorKindLoweredBeamRafterNotch}));
}
