/*
 * Keeps bolts, hold-downs, member-end records, joints and strip plates in step with members that
 * were divided, joined or raised. The relink and move functions hand over what named Old by
 * testing its position against New. The joint functions first correct the offset stored in Real161
 * by the height change, then let ReviseDovetailJoint choose the code that fits it. Geometry is
 * read from the model at call time, so the members must already be stored with their new axes and
 * heights.
 */
#include "model/edits/joint_bolt_updates.h"

#include <cmath>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/edits/edit_geometry.h"
#include "model/edits/marked_deletes.h"
#include "model/edits/member_end_lists.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "model/tables/strip_plates.h"

namespace {

// A position on a member: signed distance below half the width and the
// foot strictly within the span. A member of no length holds nothing.
bool LiesOn(const TPoint2D& p, const TBuzaiInfoRec& m) {
    TEditRelPos r;
    if (!EditRelPos(p, m.P1, m.P2, r)) return false;
    return LessEps(r.D, m.W / 2, 1e-4) && EditStrictlyWithin(r);
}

// For these codes Real161 is the offset that is compared with the kabuto amount; code 3 stores the
// remainder below instead. The height changes therefore enter the two groups with opposite signs.
bool IsTopDovetail(Byte code) { return code == 2 || code == 4 || code == 41 || code == 42 || code == 51 || code == 52; }

}  // namespace

void SplitKabutoChausu(const TKabutoChausuConditions& c, TJointCondition& kabuto, TJointCondition& chausu) {
    kabuto = {c.KabutoAmount, c.KabutoEave};
    chausu = {c.ChausuAmount, c.ChausuEave};
}

void RelinkEndPartners(BuildingModel& Building, Integer Old, Integer New) {
    TBuzaiInfoRec d;
    GetMemberInfo(Building, New, d);
    auto& t = Building.ShikuEnds;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        TShikuEndRec rec = t[i];
        bool changed = false;
        for (size_t j = 0; j < 8; ++j) {
            // A record can name Old in several of its eight slots, so each slot is tested, and the
            // record is stored once afterwards if any changed.
            if (rec.Partner.get(j) != Old) continue;
            TBuzaiInfoRec m;
            GetMemberInfo(Building, rec.Member, m);
            TPoint2D x;
            if (Seg_Cross(d.P1, d.P2, m.P1, m.P2, x) == -1) continue;
            TEditRelPos r;
            if (!EditRelPos(x, d.P1, d.P2, r) || !EditStrictlyWithin(r)) continue;
            rec.Partner.set(j, New);
            changed = true;
        }
        if (changed) t[i] = rec;
    }
}

bool MoveBoltsToNewMember(BuildingModel& Building, Byte KeepOnOld, Integer Old, Integer New) {
    // The purge at the end removes whatever is marked, so marks left from an earlier operation
    // must go first or unrelated bolts would be lost.
    ClearBoltMarks(Building);
    TBuzaiInfoRec a, b;
    GetMemberInfo(Building, Old, a);
    GetMemberInfo(Building, New, b);
    auto& t = Building.Bolts;
    int32_t n = t.Count();
    for (int32_t i = 1; i <= n; ++i) {
        TBoltRec r = t[i];
        if (r.Host != Old) continue;
        // Marked for removal first; only a successful position test takes the mark off again. New
        // is tested before Old, so a bolt that lies on both goes to New. Unless KeepOnOld is 1,
        // one that lies only on Old is removed.
        r.Flags |= kFlagMarked;
        TPoint2D p{r.X, r.Y};
        if (LiesOn(p, b)) {
            r.Host = New;
            r.Flags &= ~Cardinal(kFlagMarked);
        } else if (KeepOnOld == 1 && LiesOn(p, a)) {
            r.Flags &= ~Cardinal(kFlagMarked);
        }
        t[i] = r;
    }
    return PurgeMarkedBolts(Building);
}

bool MoveHoldDownsToNewMember(BuildingModel& Building, Byte KeepOnOld, Integer Old, Integer New) {
    // As with the bolts, old marks would otherwise cause unrelated hold-downs to be deleted below.
    ClearSelect_HoldDowns(Building);
    TBuzaiInfoRec a, b;
    GetMemberInfo(Building, Old, a);
    GetMemberInfo(Building, New, b);
    auto& t = Building.HoldDowns;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        THoldDownRec r = t[i];
        if (r.HostID != Old) continue;
        r.Flags |= kFlagMarked;
        if (LiesOn(r.Position, b)) {
            r.HostID = New;
            r.Flags &= ~Cardinal(kFlagMarked);
        } else if (KeepOnOld == 1 && LiesOn(r.Position, a)) {
            r.Flags &= ~Cardinal(kFlagMarked);
        }
        t[i] = r;
    }
    return DeleteMarked_HoldDowns(Building);
}

void ReviseDovetailJoint(BuildingModel& Building, Integer JointNo, const TJointCondition& Kabuto,
                         const TJointCondition& Chausu) {
    BuildingModel& md = Building;
    Integer k = FindKanaRec(md, JointNo);
    if (k == 0) return;
    Integer owner = 0;
    Byte isEnd = 0;
    // A joint that no member end holds has no owner to revise for.
    if (!FindMemberByJointNo(md, JointNo, owner, isEnd)) return;
    TBuzaiInfoRec o;
    GetMemberInfo(md, owner, o);
    if (o.Kind == kKindColumn || o.Kind == kKindTuka) return;
    TKanaRec j = md.Kana[k];
    TBuzaiInfoRec r;
    GetMemberInfo(md, j.Partner, r);
    TPoint2D jp = isEnd == 1 ? o.P2 : o.P1;
    // The owner's end is projected on the partner's axis, giving its distance from the partner's
    // P1. This is the measure the listed ends are compared with.
    TPoint2D foot = Pt_ProjectOnLine(r.P1, r.P2, jp);
    double dist = Pt_Dist(foot.X, foot.Y, r.P1.X, r.P1.Y);
    bool opposite = false;
    {
        TStringList ends;
        ListMemberEnds(md, j.Partner, ends);
        for (int i = 0; i < ends.Count(); ++i) {
            const std::string& s = ends[i];
            // An entry counts when its second field is 1 and its position is less than Mul100(50)
            // from this joint. It then bars the switch from the other codes to code 3.
            if (CommaField(s, 1) == "1" &&
                LessEps(std::fabs(dist - static_cast<double>(StrToInner100(CommaField(s, 0)))), Mul100(50), 1e-4)) {
                opposite = true;
                break;
            }
        }
    }
    const double kA = Kabuto.Amount, kE = Kabuto.Eave, cA = Chausu.Amount, cE = Chausu.Eave;
    double h1 = o.H, h2 = r.H, d = j.Real161;
    // Offset and remainder add up to the height difference, so the same formula converts either
    // into the other. With heights 300 and 180, an offset of 50 leaves 70 below, and 300 - 70 -
    // 180 gives 50 again.
    double below = h1 - d - h2;
    double r1 = j.Values.get(0), r2 = j.Values.get(1), r3 = j.Values.get(2);
    Byte code = j.Code;
    switch (code) {
        case 2: case 41: case 42: case 51: case 52:
            // Code 4 is tried before code 3. With heights 300 and 180, kabuto amount 40 and chausu
            // amount 60, an offset of 50 gives code 4. An offset of 30 leaves 90 below and gives
            // code 3, with 90 stored, unless an opposite end bars it.
            if (LessEqEps(kA, d, 1e-4)) {
                code = 4;
                // The values shift up one slot to make room for the eave in the first; going from
                // code 4 back to code 2 shifts them down again.
                r3 = r2;
                r2 = r1;
                r1 = kE;
            } else if (GreaterEqEps(below, cA, 1e-4) && !opposite) {
                code = 3;
                d = below;
                r2 = r1;
                r1 = cE;
            }
            break;
        case 3:
            if (LessEps(d, cA, 1e-4)) {
                // Converts the remainder back to an offset, since both codes that can follow store
                // the offset.
                d = h1 - d - h2;
                if (LessEqEps(kA, d, 1e-4)) {
                    code = 4;
                } else {
                    code = 2;
                    r1 = r.W;
                    r2 = 0;
                }
            }
            break;
        case 4:
            if (LessEps(d, kA, 1e-4)) {
                if (GreaterEqEps(below, cA, 1e-4) && !opposite) {
                    code = 3;
                    d = below;
                } else {
                    code = 2;
                    r1 = r2;
                    r2 = r3;
                    r3 = 0;
                }
            }
            break;
        default:
            break;
    }
    IModelJointRules& rules = ModelJointRules();
    TShikuWorkRec w;
    rules.ClearShikuWorkRec(w);
    TStringList scratch;
    rules.DecideBeamEndJoints(md, GetMemberKind(md, owner), owner, o.FloorS, o.Angle, o.W, o.H,
                              o.ZTopS - md.LevelHeight(o.FloorS), jp, w, scratch, 0);
    bool allowed = false;
    for (int i = 0; i < w.CandidateCount && i < 65; ++i)
        if (w.CandidateCodes[static_cast<size_t>(i)] == code) allowed = true;
    // This also applies to codes the switch left alone: a code that is not among the candidates
    // becomes 0, while the offset and values are still stored.
    if (!allowed) code = 0;
    j.Code = code;
    j.Real161 = d;
    j.Values.set(0, r1);
    j.Values.set(1, r2);
    j.Values.set(2, r3);
    // The index is looked up again by number, so the write does not rely on k still being valid
    // after the rules call.
    md.Kana[FindKanaRec(md, JointNo)] = j;
}

void ReviseEndJoints(BuildingModel& Building, Integer NumberA, Integer NumberB, const TJointCondition& Kabuto,
                     double DeltaA, double DeltaB, const TJointCondition& Chausu) {
    const Integer numbers[2] = {NumberA, NumberB};
    const double deltas[2] = {DeltaA, DeltaB};
    for (int e = 0; e < 2; ++e) {
        if (IsZeroEps(deltas[e])) continue;
        Integer k = FindKanaRec(Building, numbers[e]);
        if (k == 0) continue;
        TKanaRec j = Building.Kana[k];
        // Here the joint's owner moves. Raised by 20, an offset of 50 becomes 70 and a remainder
        // of 70 becomes 50, so their sum stays 120.
        if (IsTopDovetail(j.Code)) j.Real161 = j.Real161 + deltas[e];
        else if (j.Code == 3) j.Real161 = j.Real161 - deltas[e];
        // Must be stored before the revision, which reads the joint from the table again by its
        // number.
        Building.Kana[k] = j;
        ReviseDovetailJoint(Building, numbers[e], Kabuto, Chausu);
    }
}

void ReviseJointsOnMember(BuildingModel& Building, Integer Member, const TJointCondition& Kabuto,
                          const TJointCondition& Chausu, double Delta) {
    auto& t = Building.Kana;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        TKanaRec j = t[i];
        if (j.Partner != Member) continue;
        // Here the partner moves, not the owner, so the signs are the reverse of those in
        // ReviseEndJoints. A zero Delta is not skipped and still has the codes checked.
        if (IsTopDovetail(j.Code)) j.Real161 = j.Real161 - Delta;
        else if (j.Code == 3) j.Real161 = j.Real161 + Delta;
        t[i] = j;
        ReviseDovetailJoint(Building, j.JointNo, Kabuto, Chausu);
    }
}

void ReviseEndJointsByConditions(BuildingModel& Building, Integer NumberA, Integer NumberB, double DeltaA,
                                 double DeltaB) {
    TJointCondition k, c;
    SplitKabutoChausu(ReadKabutoChausuConditions(), k, c);
    ReviseEndJoints(Building, NumberA, NumberB, k, DeltaA, DeltaB, c);
}

void ReviseJointsOnMemberByConditions(BuildingModel& Building, Integer Member, double Delta) {
    TJointCondition k, c;
    SplitKabutoChausu(ReadKabutoChausuConditions(), k, c);
    ReviseJointsOnMember(Building, Member, k, c, Delta);
}

void ValidateStripPlates(BuildingModel& Building) {
    TList_Tanzaku& plates = Building.Tanzaku;
    for (int i = 0; i < plates.Count(); ++i) {
        TTanzaku& t = plates.GetItem(i);
        // Marked up front, so a plate whose members cannot be resolved is removed just like one
        // whose ends have parted.
        t.SetMark();
        if (ResolveMemberId(Building, t.Member1) > 0 && ResolveMemberId(Building, t.Member2) > 0) {
            TBuzaiInfoRec d1{}, d2{};
            GetMemberInfo(Building, t.Member1, d1);
            GetMemberInfo(Building, t.Member2, d2);
            TPoint2D a = t.End1 == 1 ? d1.P2 : d1.P1;
            TPoint2D b = t.End2 == 1 ? d2.P2 : d2.P1;
            if (Pt_Near(a, b)) t.ClearMark();
        }
    }
    plates.DeleteMarked();
}
