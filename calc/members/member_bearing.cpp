/*
 * Works out how hard a member is pressed where it meets others at its upper or lower face, and
 * judges that pressure against the allowable bearing stress. CalcBearing walks the member's
 * connections, takes the plan overlap with each accepted partner as the contact area, assigns it a
 * load and stores one bearing record per contact. The loads come from supports already filled in
 * the member's own section check or its partner's, so those must be complete beforehand. Plan
 * geometry is in hundredths of a millimetre, while areas and stresses use square millimetres.
 */
#include <algorithm>
#include <cmath>

#include "calc/common/keisan_run_helpers.h"
#include "calc/common/section_geometry.h"
#include "calc/members/member_checks.h"
#include "calc/members/section_members.h"
#include "calc/results/records/keisan_load_infos.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_section_checks.h"
#include "calc/results/parts/keisan_warnings.h"
#include "core/keisan/keisan_env.h"
#include "core/settings/project_settings.h"
#include "geometry/tolerance.h"
#include "model/tables/element_kinds.h"

namespace {

constexpr double kEps = 1e-4;

// What bears on a post does so on its square, as the section model rests
// it there: a line member on a post's head or foot by the one rest rule, a
// post on a post or a line member on a line member by their outlines.
TPlanRing BearingContact(const BuildingModel& Building, int32_t A, int32_t B) {
    // Arguments may come in either order: the post and the line member are sorted out below.
    const TOrientedMember a = OrientMember(Building, A), b = OrientMember(Building, B);
    const bool postA = IsVerticalKind(a.Info.Kind), postB = IsVerticalKind(b.Info.Kind);
    auto square = [](const TOrientedMember& m) { return PostSquareRing(m.Info.P1, m.Info.W, m.Info.H, m.Info.Angle); };
    auto line = [](const TOrientedMember& m) { return LineMemberRing(m.S, m.E, m.Info.W); };
    if (postA != postB) {
        const TOrientedMember &post = postA ? a : b, &member = postA ? b : a;
        // Whether the post's end is flush with the member's top or bottom is passed on to the
        // contact rule, so the heights matter here as well as the plan.
        const bool flush = PostEndFlush(post.Foot(), post.Head(), member.Bottom(), member.Top(), kEps);
        return LineOnPostContact(member.S, member.E, member.Info.W, square(post), post.Info.W, post.Info.H, flush);
    }
    // Both outlines are convex rectangles.
    return postA ? ClipRingByConvex(square(a), square(b)) : ClipRingByConvex(line(a), line(b));
}

// Kinds accepted as a partner in a bearing contact; a connection to another kind yields no record.
bool BearsOn(uint8_t Kind) {
    switch (Kind) {
        case kKindColumn: case kKindBeam: case kKindTuka: case kKindMunagi: case kKindMoya: case kKindSill: case kKindSleeper: case kKindKisoTuka: return true;
        default: return false;
    }
}

// Kinds that get no bearing records of their own. Posts stand in both lists: they count as
// partners, and the contact is recorded on the member they meet.
bool NoBearingRecords(uint8_t Kind) {
    switch (Kind) {
        case kKindColumn: case kKindTuka: case kKindSumigi: case kKindTanigi: case kKindNoboriBari: case kKindTaru: case kKindKisoTuka: case kKindJoist: return true;
        default: return false;
    }
}

}  // namespace

double BearingContactArea(const TSectionRunContext& Run, int32_t Member, int32_t Partner, uint8_t OwnFace) {
    const TPlanRing common = BearingContact(Run.Building, Member, Partner);
    // A ring of fewer than three points encloses nothing. The factor turns square plan units into
    // square millimetres: a 105 mm square is 10500 by 10500 units, so 110250000 becomes 11025.
    double area = (common.size() < 3 ? 0 : RingArea(common)) * 1e-4;
    // The loss is a percentage for the face concerned: 10 percent leaves 9922.5 of 11025. Faces
    // other than 1 and 2 keep the full area.
    if (OwnFace == 1) area *= 1 - Run.Work.Kouzou.BearingLossUpper / 100.0;
    else if (OwnFace == 2) area *= 1 - Run.Work.Kouzou.BearingLossLower / 100.0;
    return area;
}

// Returns false only when a contact has no area. An overstressed contact is marked in its record
// and may raise a warning, but the result stays true.
bool CalcBearing(TSectionRunContext& Run, TDSantei& M) {
    TBuzaiInfoRec info{};
    FillMemberInfo(Run.Building, M.OfsIndex, info);
    if (NoBearingRecords(info.Kind)) return true;
    const TList_DSantei& list = Run.Root.SectionChecks;
    const bool heavySnow = Run.Work.Kouzou.HeavySnow;
    const bool report = info.Kind == kKindSill || Run.Env.BeamIntoCheck;
    bool result = true;
    for (int32_t ci = 0; ci < M.Connects.Count(); ++ci) {
        const TDSanteiConnect& C = *M.Connects.GetItem(ci);
        if ((C.OwnFace != 1 && C.OwnFace != 2) || C.ConnectKind != kConnectPoint || C.IsVirtual()) continue;
        TBuzaiInfoRec p{};
        FillMemberInfo(Run.Building, C.TargetOfsIndex, p);
        if (!BearsOn(p.Kind)) continue;
        const int32_t qi = list.IndexOfId(C.TargetOfsIndex);
        // A partner without a section check has no supports to read, so the contact is passed over
        // before a record is added.
        if (qi < 0) continue;
        const TDSantei& Q = *list.GetItem(qi);
        TDSanteiInto& R = *M.Bearings.GetItem(M.Bearings.Add(std::make_unique<TDSanteiInto>(Run.Root.RoundingMode)));
        R.SetTargetIndex(ci);
        R.SetTargetOfsIndex(C.TargetOfsIndex);
        const double a = BearingContactArea(Run, M.OfsIndex, C.TargetOfsIndex, C.OwnFace);
        // Loads stay zero when no matching support is found; the record is still kept and judged.
        double G = 0, PF = 0, PB = 0, PS = 0, S = 0;
        auto take = [&](const TDSanteiSPos& sp, double r) {
            G = r * sp.DeadLoadG, PF = r * sp.FloorLiveLoadP, PB = r * sp.BeamLiveLoadP;
            PS = r * sp.SeismicLiveLoadP, S = r * sp.SnowLoadS;
        };
        if (C.LoadDirection == 1) {
            // The partner bears on M: M takes its area's share of the partner's support.
            const int32_t back = Q.Connects.IndexOfId(M.OfsIndex);
            if (back >= 0) {
                const TDSanteiConnect& qc = *Q.Connects.GetItem(back);
                if (qc.SupportIndex >= 0 && qc.SupportIndex < Q.Supports.Count()) {
                    const TDSanteiSPos& sp = *Q.Supports.GetItem(qc.SupportIndex);
                    // The total starts with this contact's own area, so the loop leaves out the
                    // connection back to M. With 6000 here and 4000 at another contact of the same
                    // support, M takes 6000 / 10000 = 0.6 of its loads.
                    double total = a;
                    for (int32_t k = 0; k < sp.ConnectIndexes.Count(); ++k) {
                        const int32_t oi = sp.ConnectIndexes.GetItem(k);
                        if (oi == back || oi < 0 || oi >= Q.Connects.Count()) continue;
                        const TDSanteiConnect& oc = *Q.Connects.GetItem(oi);
                        if (oc.IsVirtual()) continue;
                        total += BearingContactArea(Run, Q.OfsIndex, oc.TargetOfsIndex, oc.OwnFace);
                    }
                    take(sp, SafeDivide(a, total));
                }
            }
        } else if (C.LoadDirection == 2) {
            // M rests on the partner here, so the whole of M's own support load passes through
            // this one contact.
            if (C.SupportIndex >= 0 && C.SupportIndex < M.Supports.Count()) take(*M.Supports.GetItem(C.SupportIndex), 1);
        }
        R.SetDeadLoad(G), R.SetFloorLiveLoad(PF), R.SetBeamLiveLoad(PB), R.SetSeismicLiveLoad(PS), R.SetSnowLoad(S);
        // The live load follows the kind of stress part. The seismic live load is recorded but
        // enters none of the sums below.
        const double P = M.StressPartType == 1 ? R.FloorLiveLoadP : R.BeamLiveLoadP;
        R.SetLoad(0, R.DeadLoadG + P);
        // With dead load 10, live load 5 and snow 4, cases 0, 2 and 3 carry 15, 17.8 and 19.
        R.SetLoad(2, R.DeadLoadG + P + 0.7 * R.SnowLoadS);
        R.SetLoad(3, R.DeadLoadG + P + R.SnowLoadS);
        R.SetContactArea(a);
        const bool zero = EqualEps(R.ContactArea, 0, kEps);
        if (zero) {
            // Raised before the report switch is looked at, so a missing contact is told for kinds
            // whose stress warnings are held back.
            Run.Warnings.AddWarning(TCalcWarning::MemberBearingAreaZero, M.OfsIndex, info.FloorS, {}, {}, 0, -1);
            result = false;
        }
        for (int c : {0, 2, 3}) {
            // Without area the stress is set to 0, which avoids the division and leaves the area
            // warning to speak for the contact.
            R.SetBearingStress(c, zero ? 0 : R.GetLoad(c) / R.ContactArea);
            const double fm = M.GetAllowableBearingFm(c), st = R.GetBearingStress(c);
            double v = 0;
            if (EqualEps(st, 0, kEps) && EqualEps(fm, 0, kEps)) v = 0;
            else if (EqualEps(fm, 0, kEps)) v = 9999;
            else v = st / fm;
            R.SetJudgeValue(c, v);
            R.SetJudgeOk(c, LessEqEps(R.GetJudgeValue(c), 1, kEps) ? 255 : 0);
        }
        if (!report) continue;
        if (!R.GetJudgeOk(0))
            Run.Warnings.AddWarning(TCalcWarning::MemberBearingLong, M.OfsIndex, info.FloorS, {}, {}, 0, -1);
        // Case 2 is judged in every region but warned of only under heavy snow. Case 3 is judged
        // and stored without a warning.
        if (!R.GetJudgeOk(2) && heavySnow)
            Run.Warnings.AddWarning(TCalcWarning::MemberBearingSnowLong, M.OfsIndex, info.FloorS, {}, {}, 0, -1);
    }
    return result;
}
