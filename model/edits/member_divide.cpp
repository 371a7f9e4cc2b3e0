/*
 * Divides a member into two pieces and decides the joint at a member end anew. The original record
 * keeps its ID and becomes the first piece, while a copy with a new ID, appended to the same
 * table, becomes the second and takes over the far end. Sills, sleepers, beams and roof members
 * also hand the references at that end to the copy, may have both cut ends decided again, and lose
 * a piece that comes out too short. Joists, ledgers and copings get a simpler cut of line, length
 * and joint values.
 */
#include "model/edits/member_divide.h"

#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/access/element_table_visitor.h"
#include "model/access/joint_store.h"
#include "model/access/line_member_ends.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/access/member_record_traits.h"
#include "model/access/member_type_codes.h"
#include "model/edits/edit_follow_up.h"
#include "model/edits/joint_bolt_updates.h"
#include "model/edits/marked_deletes.h"
#include "model/edits/roof_upkeep.h"
#include "model/outlines/load_flows.h"
#include "model/services/bolt_auto_settings.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "model/tables/strip_plates.h"

namespace {

// Flag bits for a piece whose start or end is a cut made by a division.
constexpr Cardinal kStartSplice = 16, kEndSplice = 32;

// A copy of record i appended to its table under a new identifier.
template <class T>
int32_t AppendCopy(BuildingModel& Building, TRecordTable<T>& t, int32_t i, Byte kind) {
    // Copied out before the table makes room, as growing it may move the records. The marks are
    // cleared so that the new piece does not count as picked.
    T r = t[i];
    t.ReserveNext();
    r.ID = Building.FixID.NewID(kind);
    r.Mark = 0;
    r.Flags = r.Flags & ~Cardinal(kFlagMarked);
    return t.Append(r);
}

template <class T, class P>
int32_t AppendCopyPar(BuildingModel& Building, TRecordTable<T, P>& t, int32_t i, Byte kind) {
    T r = t[i];
    // The parallel record is copied too and stored at the new index, which is known only after the
    // append.
    P p = t.Par(i);
    t.ReserveNext();
    r.ID = Building.FixID.NewID(kind);
    r.Flags = r.Flags & ~Cardinal(kFlagMarked);
    int32_t k = t.Append(r);
    t.Par(k) = p;
    return k;
}

double PlanLength(const TLineMemberEnds& e) { return Pt_Dist(e.P[0].X, e.P[0].Y, e.P[1].X, e.P[1].Y); }

// Each table has its own delete, which clears what refers to the member.
void DeleteWithRefs(BuildingModel& m, int base, Integer index) {
    switch (base) {
        case kBaseSill:
            DeleteSillWithRefs(m, m.Sills.Count(), index, 1);
            break;
        case kBaseSleeper:
            DeleteSleeperWithRefs(m, m.Sleepers.Count(), index, 1);
            break;
        case kBaseBeam:
            DeleteBeamWithRefs(m, m.Beams.Count(), index, 1);
            break;
        case kBaseRosu:
            DeleteRosuAt(m, m.Rosu.Count(), index, true);
            break;
        default: break;
    }
}

int32_t TableCount(const BuildingModel& Building, int base) {
    // Stays 0 when the visitor finds no table for the base.
    int32_t n = 0;
    VisitElementTable(Building, base, [&](const auto& t) { n = t.Count(); });
    return n;
}

// P1 ends the first piece and P2 starts the second, so there can be a gap; P3 is projected on the
// second line Q, where both pieces meet. For a member along x from 0 to 3000 with cuts at 1400,
// 1600 and 1500, the pieces run 0 to 1400 and 1600 to 3000, and their Q lines meet at 1500.
void DivideFull(BuildingModel& m, Integer pos, int base, Integer i, const TPoint2D& P1, const TPoint2D& P2,
                const TPoint2D& P3, double minLength, bool redecide) {
    TLineMemberEnds a;
    ReadLineMemberEnds(m, pos, a);
    TPoint2D q = Pt_ProjectOnLine(a.Q[0], a.Q[1], P3);
    double h1 = a.Z[1], h2 = a.Z2[1];
    // A roof member can slope, so both pieces take the height at P1: with ends at 3000 and 4000
    // and P1 halfway, the first ends and the second starts at 3500. The other kinds keep their end
    // heights.
    if (base == kBaseRosu) {
        h1 = InterpolateAlongSegment(a.P[0].X, a.P[0].Y, a.Z[0], a.P[1].X, a.P[1].Y, a.Z[1], P1.X, P1.Y);
        h2 = InterpolateAlongSegment(a.P[0].X, a.P[0].Y, a.Z2[0], a.P[1].X, a.P[1].Y, a.Z2[1], P1.X, P1.Y);
    }
    int32_t k = 0;
    // The copy takes an identifier of its table's kind; the roof append keeps
    // counters of its own.
    switch (base) {
        case kBaseSill:
            k = AppendCopy(m, m.Sills, i, kKindSill);
            break;
        case kBaseSleeper:
            k = AppendCopy(m, m.Sleepers, i, kKindSleeper);
            break;
        case kBaseBeam:
            k = AppendCopy(m, m.Beams, i, kKindBeam);
            break;
        case kBaseRosu: {
            // The roof append keeps the per-kind counters; the record then takes A's values.
            k = AddRosu(m, m.Rosu[i], true);
            // Overwrites what the append stored but keeps the ID it gave out. The parallel record
            // names its owner by ID and has to follow the new one.
            TRosuRec r = m.Rosu[i];
            r.ID = m.Rosu[k].ID;
            r.Mark = 0;
            r.Flags = r.Flags & ~Cardinal(kFlagMarked);
            m.Rosu[k] = r;
            TRosuExtRec ext = m.Rosu.Par(i);
            ext.OwnerID = r.ID;
            m.Rosu.Par(k) = ext;
            break;
        }
        default: return;
    }
    // Two forms of address are in use: the position (table base plus index), which shifts when
    // records are deleted, and the member ID, which does not. References are moved by ID.
    Integer bPos = base * kOfsBaseStep + k;
    Integer aId = MemberIdFromIndex(m, pos), bId = MemberIdFromIndex(m, bPos);
    std::string memo = m.Lists.BuzaiMemo.GetMemo(aId);
    if (!memo.empty()) m.Lists.BuzaiMemo.Add(TBuzaiMemo{bId, memo});

    // Starting from a full copy keeps the values that do not belong to an end. The far end is
    // taken from the original, and the new start gets the empty values, -1 for joint and end code
    // and 0 for the others.
    TLineMemberEnds b = a;
    b.P = {P2, a.P[1]};
    b.Q = {q, a.Q[1]};
    b.Joint = {-1, a.Joint[1]};
    b.FlagSet = {0, a.FlagSet[1]};
    b.Int = {0, a.Int[1]};
    b.EndCode = {-1, a.EndCode[1]};
    b.Real = {0, a.Real[1]};
    b.Marker = {0, a.Marker[1]};
    if (base == kBaseRosu) {
        b.Z = {h1, a.Z[1]};
        b.Z2 = {h2, a.Z2[1]};
    }
    // The second piece inherits a splice at the old end, and the first always ends in one. Flags 0
    // become 32 and 16; flags 32 become 32 and 48. b has to be copied before this, or it would
    // pick up the bit newly set on a.
    if (a.Flags & kEndSplice) b.Flags |= kEndSplice;
    else a.Flags |= kEndSplice;
    b.Flags |= kStartSplice;
    b.Length = LineMemberLength3D(b);
    WriteLineMemberEnds(m, bPos, b);

    // The joint end record at the old far end now belongs to the second piece.
    Integer se = FindShikuEndOfIndex(m, pos, 1);
    if (se > 0) SetShikuEndMember(m, se, bId);

    a.P[1] = P1;
    a.Q[1] = q;
    a.Joint[1] = -1;
    a.FlagSet[1] = 0;
    a.Int[1] = 0;
    a.EndCode[1] = -1;
    a.Real[1] = 0;
    if (base == kBaseRosu) {
        a.Z[1] = h1;
        a.Z2[1] = h2;
    }
    a.Length = LineMemberLength3D(a);
    WriteLineMemberEnds(m, pos, a);

    // What was attached at the far end is pointed from the first piece to the second, after both
    // records have been written.
    RelinkEndPartners(m, aId, bId);
    MoveBoltsToNewMember(m, 1, aId, bId);
    MoveHoldDownsToNewMember(m, 1, aId, bId);
    m.Tanzaku.ReplaceMemberEnd(aId, 1, bId, 1);
    LoadFlowDeleteMemberKind(m.Lists.LoadFlow, aId, 6);

    // The two ends facing the cut have just lost their joints: end 1 of the first piece and end 0
    // of the second.
    if (redecide) {
        RedecideMemberEndJoint(m, aId, 1);
        RedecideMemberEndJoint(m, bId, 0);
    }
    if (m.Lists.InpLowerH.IndexOf(aId) >= 0) m.Lists.InpLowerH.Set(bId, b.Depth);

    // The index is looked up again from the ID. Length is measured in plan, without the height.
    if (LessEps(PlanLength(a), minLength, 1e-4)) DeleteWithRefs(m, base, ResolveMemberId(m, aId) - base * kOfsBaseStep);
    // The second piece was appended, so it is the last record even if the first has just gone:
    // dividing member 4 of 10 puts it at 11, and deleting the first piece moves it to 10. The
    // count must therefore be read again here.
    int32_t last = TableCount(m, base);
    TLineMemberEnds lb;
    if (last > 0 && ReadLineMemberEnds(m, base * kOfsBaseStep + last, lb) && LessEps(PlanLength(lb), minLength, 1e-4))
        DeleteWithRefs(m, base, last);
}

// The first piece ends at P1 while the second starts at P3 projected on the joist's line.
void DivideJoist(BuildingModel& Building, Integer i, const TPoint2D& P1, const TPoint2D& P3) {
    auto& t = Building.Joists;
    TJoistRec a = t[i];
    TPoint2D q = Pt_ProjectOnLine(a.Line.P1, a.Line.P2, P3);
    int32_t k = AppendCopy(Building, t, i, kKindJoist);
    TJoistRec b = t[k];
    b.Line = TSegment2D{q, a.Line.P2};
    b.JointNo1 = -1;
    b.EndFlags1 = 0;
    b.EndCode1 = -1;
    if (a.Flags & kEndSplice) b.Flags |= kEndSplice;
    else a.Flags |= kEndSplice;
    b.Flags |= kStartSplice;
    // Rounded to a whole number before dividing, which leaves two decimals: a distance of 123456.7
    // gives 1234.57.
    b.Length = static_cast<Double>(RoundHalfUp(Pt_Dist(q.X, q.Y, a.Line.P2.X, a.Line.P2.Y))) / 100;
    t[k] = b;
    a.Line = TSegment2D{a.Line.P1, P1};
    a.JointNo2 = -1;
    a.EndFlags2 = 0;
    a.EndCode2 = -1;
    a.Length = static_cast<Double>(RoundHalfUp(Pt_Dist(a.Line.P1.X, a.Line.P1.Y, P1.X, P1.Y))) / 100;
    t[i] = a;
}

// Joist ledgers and copings: the first piece keeps its end values, the
// second starts without any.
template <class T>
void DivideSimple(T a, T& outA, T& outB, const TPoint2D& P3) {
    // outB must come in as the appended copy, since just its line, length and joints are set here.
    // Both pieces meet at the projection of P3, without a gap, and the lengths are not rounded as
    // they are for joists.
    const TSegment2D l = RecordLine(a);
    const TPoint2D s = l.P1, e = l.P2;
    TPoint2D q = Pt_ProjectOnLine(s, e, P3);
    outA = a;
    SetRecordLine(outA, TSegment2D{s, q});
    outA.Length = Pt_Dist(s.X, s.Y, q.X, q.Y) / 100;
    outB.Length = Pt_Dist(q.X, q.Y, e.X, e.Y) / 100;
    SetRecordLine(outB, TSegment2D{q, e});
    outB.JointNo1 = -1;
    outB.JointNo2 = -1;
}

}  // namespace

void DivideMemberAt(BuildingModel& m, Integer Member, const TPoint2D& P1, const TPoint2D& P2, const TPoint2D& P3,
                    double MinLength, bool RedecideJoints) {
    // A member ID that resolves to less than 1 also ends here, without any change.
    if (Member < 1) return;
    int base = OfsBaseOf(Member);
    Integer i = Member - base * kOfsBaseStep;
    // Each kind divides its own way: the line members with their end values
    // and second line, joists, ledgers and copings with fewer.
    switch (base) {
        case kBaseSill: case kBaseSleeper: case kBaseBeam: case kBaseRosu:
            DivideFull(m, Member, base, i, P1, P2, P3, MinLength, RedecideJoints);
            break;
        case kBaseJoist:
            DivideJoist(m, i, P1, P3);
            break;
        case kBaseJoistLedger: {
            auto& t = m.JoistLedgers;
            TJoistLedgerRec a = t[i];
            int32_t k = AppendCopy(m, t, i, kKindJoistLedger);
            TJoistLedgerRec na, nb = t[k];
            DivideSimple(a, na, nb, P3);
            t[i] = na;
            t[k] = nb;
            break;
        }
        case kBaseHagara: {
            auto& t = m.Hagara;
            // Tested before the copy is appended, so that a frame member of another kind leaves no
            // extra record behind.
            if (t[i].FrameKind != kFrameKasagi) return;
            THagaraRec a = t[i];
            int32_t k = AppendCopyPar(m, t, i, kKindHagara);
            THagaraRec na, nb = t[k];
            DivideSimple(a, na, nb, P3);
            // The shared cut resets the joints alone; the end flags of the second piece are
            // cleared here.
            nb.EndFlags1 = nb.EndFlags2 = 0;
            t[i] = na;
            t[k] = nb;
            break;
        }
        default:
            break;
    }
}

void DivideMemberAtById(BuildingModel& Building, Integer Member, const TPoint2D& P1, const TPoint2D& P2,
                        const TPoint2D& P3, double MinLength, bool RedecideJoints) {
    DivideMemberAt(Building, ResolveMemberId(Building, Member), P1, P2, P3, MinLength, RedecideJoints);
}

void RedecideMemberEndJoint(BuildingModel& m, Integer Member, Byte End) {
    IModelJointRules& rules = ModelJointRules();
    Byte kind = GetMemberKind(m, Member);
    TBuzaiInfoRec d;
    GetMemberInfo(m, Member, d);
    // The rules take the height above the member's floor level: a top at 3100 over a level of 2900
    // gives 200.
    double z = (End == 1 ? d.ZTopE : d.ZTopS) - m.LevelHeight(d.FloorS);
    TShikuWorkRec w;
    rules.ClearShikuWorkRec(w);
    TStringList scratch;
    rules.DecideBeamEndJoints(m, kind, Member, d.FloorS, d.Angle, d.W, d.H, z, End == 1 ? d.P2 : d.P1, w, scratch, 2);
    // With code 0 no joint record is added and the joint number and end code stay as they are, but
    // the bolts below are still set.
    if (w.JointCode != 0) {
        TKanaRec rec{};
        rec.Code = w.JointCode;  // the packing goes by the record's code
        rules.PackKanaRec(w, rec);
        // Code 1 serves the packing and is then stored as 0, with the end code left alone. Any
        // other code is kept, and the end code is reset to -1.
        if (w.JointCode == 1) {
            rec.Code = 0;
        } else {
            rec.Code = w.JointCode;
            SetMemberEndCode(m, Member, End, -1);
        }
        SetMemberEndJointNo(m, Member, End, AppendPackedKanaRec(m, rec));
    }
    if (w.JointCode == 1) return;
    TBoltAutoSettings settings;
    TShikuEndRec tmpl{};
    ReadBoltAutoSettings(settings, tmpl);
    TShikuEndRec s{};
    rules.PlaceHagoitaDefaults(m, 1, Member, End, 0, s, settings, tmpl);
    // An end has one such record: an existing one is overwritten, so a repeated call does not add
    // a second.
    Integer k = FindShikuEnd(m, Member, End);
    if (k > 0) m.ShikuEnds[k] = s;
    else AddShikuEnd(m, s);
}
