/*
 * Joins two line members or two walls that touch end to end, so that the first takes over the
 * second's far end. JoinMembers and JoinWalls check attributes, direction and touching ends, show
 * a message on refusal, then call JoinMemberRecords or JoinWallRecords. Those move the geometry
 * and whatever hangs on the second element over to the first, but leave the second in its table.
 * Deletion therefore comes last, once nothing that has to survive refers to the second element any
 * more. IDs are resolved to table positions first, because the record functions work on positions.
 */
#include "model/edits/member_join.h"

#include <array>
#include <vector>

#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/access/line_member_ends.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/edits/joint_bolt_updates.h"
#include "model/edits/roof_upkeep.h"
#include "model/edits/wall_contents.h"
#include "model/outlines/load_flows.h"
#include "model/picking/element_marks.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "model/tables/strip_plates.h"
#include "platform/dialogs.h"

namespace {

// Each end has its own bit in the member's Flags: 16 for end 0 and 32 for end 1.
Cardinal EndBit(Byte end) { return end == 1 ? Cardinal(32) : Cardinal(16); }

// Where the two lines' end points meet: 0 start-start, 1 start-end, 2
// end-start, 3 end-end, -3 none.
int EndMatch(const TPoint3D& a1, const TPoint3D& a2, const TPoint3D& b1, const TPoint3D& b2) {
    // The first pair within 1e-4 wins. The code packs both ends: 2 and above means A touches with
    // its end, and an even code means B touches with its start.
    if (Point3DEqualEps(a1, b1, 1e-4)) return 0;
    if (Point3DEqualEps(a1, b2, 1e-4)) return 1;
    if (Point3DEqualEps(a2, b1, 1e-4)) return 2;
    if (Point3DEqualEps(a2, b2, 1e-4)) return 3;
    return -3;
}

// Callers read true as "not parallel" and refuse the pair. Only the return value 255 lets a join
// go on, and the crossing point itself is not used.
bool LinesMeet3D(const TPoint3D& a1, const TPoint3D& a2, const TPoint3D& b1, const TPoint3D& b2) {
    double x, y, z;
    return IntersectLines3D(x, y, z, a1.X, a1.Y, a1.Z, a2.X, a2.Y, a2.Z, b1.X, b1.Y, b1.Z, b2.X, b2.Y, b2.Z, 1e-7,
                            1e-7) != 255;
}

void Refuse(const char* text) { MessageDlg(text, mtError, TMsgDlgButtons{mbOK}); }

// Removes B's record and nothing else of its table: records the caller
// marked besides A and B keep their marks and stay.
void DeleteJoinedMember(BuildingModel& m, Integer b) {
    Integer pos = ResolveMemberId(m, b);
    if (pos < 1) return;
    int base = OfsBaseOf(pos);
    // Positions carry their table's base, so taking the base off leaves the 1-based row.
    Integer i = pos - base * kOfsBaseStep;
    // The purges delete by mark, so for their duration row i is the only one marked. The previous
    // marks are put back afterwards.
    auto onlyMarked = [&](auto& t, auto deleteMarked) {
        std::vector<Byte> saved(static_cast<size_t>(t.Count()) + 1);
        for (int32_t k = 1; k <= t.Count(); ++k) {
            auto r = t[k];
            saved[static_cast<size_t>(k)] = r.Mark;
            r.Mark = k == i ? 1 : 0;
            t[k] = r;
        }
        // Marks are kept by ID because rows can move up when row i goes. If row 2 of 4 is deleted,
        // the old row 3 may stand at 2, and its ID still finds its mark.
        std::vector<std::pair<Integer, Byte>> keep;
        for (int32_t k = 1; k <= t.Count(); ++k)
            if (k != i) keep.push_back({t[k].ID, saved[static_cast<size_t>(k)]});
        deleteMarked();
        for (int32_t k = 1; k <= t.Count(); ++k)
            for (auto& [id, mark] : keep)
                if (t[k].ID == id) {
                    auto r = t[k];
                    r.Mark = mark;
                    t[k] = r;
                }
    };
    switch (base) {
        // The roof tables delete through their purges, which keep their counters.
        case kBaseSill: m.Sills.DeleteAt(i); break;
        case kBaseSleeper: m.Sleepers.DeleteAt(i); break;
        case kBaseBeam: m.Beams.DeleteAt(i); break;
        case kBaseRosu:
            onlyMarked(m.Rosu, [&m] { PurgeMarkedRosu(m); });
            break;
        case kBaseTaru:
            onlyMarked(m.Taru, [&m] { PurgeMarkedTaru(m); });
            break;
        case kBaseRoofBoard:
            onlyMarked(m.RoofBoards, [&m] { PurgeMarkedRoofBoards(m); });
            break;
        default: break;
    }
}

}  // namespace

Byte LoadFlowPointKind(Byte End) { return End == 1 ? 6 : 5; }

// Member is a table position, not an ID. An unreadable member is left alone, and the fields other
// than the height code and depth are written back as they were read.
void SetMemberSize(BuildingModel& m, Integer Member, Integer HeightCode, double Depth) {
    TLineMemberEnds e;
    if (!ReadLineMemberEnds(m, Member, e)) return;
    e.HeightCode = HeightCode;
    e.Depth = Depth;
    WriteLineMemberEnds(m, Member, e);
}

// All refusals come before the first write, so false leaves the model unchanged. The touching ends
// must coincide and the widths must agree within 1e-4; depths may differ only with
// AllowDepthChange.
bool JoinMemberRecords(BuildingModel& m, Integer A, Byte AEnd, Integer B, bool BJoinsAtStart, bool AllowDepthChange) {
    TLineMemberEnds ea, eb;
    if (!ReadLineMemberEnds(m, A, ea) || IsZeroEps(ea.Depth)) return false;
    if (!ReadLineMemberEnds(m, B, eb)) return false;
    Integer aId = MemberIdFromIndex(m, A), bId = MemberIdFromIndex(m, B);
    TBuzaiInfoRec ib;
    // Taken before anything moves, since B's original span and heights are still needed when posts
    // are updated below.
    FillMemberInfo(m, B, ib);
    // B's far end is the one that does not touch. If B joins at its start, bJoined is 0 and bFar
    // is 1, so A receives B's end 1.
    Byte bFar = BJoinsAtStart ? 1 : 0;
    Byte bJoined = static_cast<Byte>(1 - bFar);
    Byte aEnd = AEnd == 1 ? 1 : 0;
    double farTop = bFar == 1 ? ib.ZTopE : ib.ZTopS;
    // The top is turned into an offset from the level of the floor at that same end.
    double farOffset = farTop - m.LevelHeight(bFar == 1 ? ib.FloorE : ib.FloorS);
    if (!AllowDepthChange && !EqualEps(ea.Depth, eb.Depth, 1e-4)) return false;
    if (!Pt_Near(ea.P[aEnd], eb.P[bJoined])) return false;
    if (!EqualEps(ea.Width, eb.Width, 1e-4)) return false;

    const double aDepthBefore = ea.Depth;
    ea.P[aEnd] = eb.P[bFar];
    ea.Q[aEnd] = eb.Q[bFar];
    ea.Joint[aEnd] = eb.Joint[bFar];
    ea.FlagSet[aEnd] = eb.FlagSet[bFar];
    ea.Int[aEnd] = eb.Int[bFar];
    ea.Real[aEnd] = eb.Real[bFar];
    ea.EndCode[aEnd] = eb.EndCode[bFar];
    // Without per-end heights both ends must hold the same offset, so A's other end follows B's
    // far end too.
    if (ea.PerEndHeight) ea.Z[aEnd] = farOffset;
    else ea.Z = {farOffset, farOffset};
    ea.Z2[aEnd] = eb.Z2[bFar];
    Integer takenJoint = eb.Joint[bFar];
    // The joint now belongs to A. Clearing it on B keeps one joint from being held by two members.
    SetMemberEndJointNoOfIndex(m, B, bFar, -1);
    // A's bit for the moved end is replaced by B's far-end bit. With aEnd 1 and bFar 0, A gets bit
    // 32 exactly when B has bit 16.
    ea.Flags = (ea.Flags & ~EndBit(aEnd)) | ((eb.Flags & EndBit(bFar)) ? EndBit(aEnd) : 0);
    // Has to follow the changes to the points and heights above.
    ea.Length = LineMemberLength3D(ea);
    WriteLineMemberEnds(m, A, ea, aEnd);

    // The purge below removes marked records, so old marks go first and then only the two touching
    // ends are marked. This must happen before B's far record is renamed: afterwards it carries
    // A's ID and end, and would be the one marked.
    ClearShikuEndMarks(m);
    SetShikuEndMark(m, aId, aEnd, 1);
    SetShikuEndMark(m, bId, bJoined, 1);
    Integer far = FindShikuEnd(m, bId, bFar);
    if (far > 0) {
        TShikuEndRec r = m.ShikuEnds[far];
        r.Member = aId;
        r.End = aEnd;
        m.ShikuEnds[far] = r;
    }
    PurgeMarkedShikuEnds(m);
    // Records that name B as their partner are pointed at A.
    ReplaceShikuEndPartner(m, bId, aId);

    MoveBoltsToNewMember(m, 0, bId, aId);
    MoveHoldDownsToNewMember(m, 0, bId, aId);

    // A's plate at the touching end goes first, because B's far plate takes over the same member
    // and end as its key.
    int plate = m.Tanzaku.IndexOfMemberEnd(aId, aEnd);
    if (plate >= 0) m.Tanzaku.Delete(plate);
    m.Tanzaku.ReplaceMemberEnd(bId, bFar, aId, aEnd);

    // The touching end no longer exists, so its entries go, and those of B's far end pass to A at
    // the new end point. For B joined at its start to A's end, kind 5 of B is deleted and kind 6
    // of B becomes kind 6 of A.
    LoadFlowDeleteMemberKind(m.Lists.LoadFlow, bId, LoadFlowPointKind(bJoined));
    LoadFlowUpdate(m.Lists.LoadFlow, bId, aId, LoadFlowPointKind(bFar), LoadFlowPointKind(aEnd), ea.P[aEnd]);

    // The joined member ends up with the greater depth. The part that was shallower has its posts
    // updated, and the joint at its outer end is detached.
    if (AllowDepthChange && !EqualEps(aDepthBefore, eb.Depth, 1e-4)) {
        TBuzaiInfoRec ia;
        FillMemberInfo(m, A, ia);
        Byte aFar = static_cast<Byte>(1 - aEnd);
        // A was shallower: with depths 180 and 240 it is resized to 240. Its info is read before
        // the resize but after the extension, so the posts are updated along the whole joined
        // line. The joint dropped is the one at A's untouched end.
        if (aDepthBefore < eb.Depth) {
            double top = ia.ZTopS - m.LevelHeight(ia.FloorS);
            SetMemberSize(m, A, eb.HeightCode, eb.Depth);
            ModelRoofEngine().UpdatePostsUnderMember(m, ia.FloorS, ia.P1, ia.P2, ia.W, eb.Depth, top, aDepthBefore, top,
                                                     ea.Real[0], ea.Real[1]);
            Integer no = aFar == 1 ? ia.JointNoE : ia.JointNoS;
            SetKanaMark(m, no, 1);
            SetMemberEndJointNoOfIndex(m, A, aFar, -1);
        } else {
            // B was shallower, so A keeps its size and only the posts along B's former span are
            // updated. The joint dropped is the one just taken over from B.
            double top = ib.ZTopS - m.LevelHeight(ib.FloorS);
            ModelRoofEngine().UpdatePostsUnderMember(m, ib.FloorS, ib.P1, ib.P2, ib.W, aDepthBefore, top, eb.Depth, top,
                                                     eb.Real[0], eb.Real[1]);
            SetKanaMark(m, takenJoint, 1);
            SetMemberEndJointNoOfIndex(m, A, aEnd, -1);
        }
        // The detached joint belongs to no end any more.
        PurgeMarkedKanaRecs(m);
    }
    return true;
}

bool JoinMembersByOfsID(BuildingModel& Building, Integer A, Byte AEnd, Integer B, bool BJoinsAtStart) {
    return JoinMemberRecords(Building, ResolveMemberId(Building, A), AEnd, ResolveMemberId(Building, B), BJoinsAtStart,
                             false);
}

bool JoinMembers(BuildingModel& Building, Integer A, Integer B, Byte) {
    TBuzaiInfoRec ia, ib;
    GetMemberInfo(Building, A, ia);
    GetMemberInfo(Building, B, ib);
    // The top heights are part of the points, so members that touch in plan but lie at different
    // heights do not match.
    TPoint3D a1{ia.P1.X, ia.P1.Y, ia.ZTopS}, a2{ia.P2.X, ia.P2.Y, ia.ZTopE};
    TPoint3D b1{ib.P1.X, ib.P1.Y, ib.ZTopS}, b2{ib.P2.X, ib.P2.Y, ib.ZTopE};
    int result;
    // The order decides the message: material first, then direction, then touching ends.
    if (!SameMemberAttributes(Building, A, B)) result = -1;
    else if (LinesMeet3D(a1, a2, b1, b2)) result = -2;
    else result = EndMatch(a1, a2, b1, b2);
    switch (result) {
        case -3: Refuse("連結されていません。"); return false;
        case -2: Refuse("部材が平行でありません。"); return false;
        case -1: Refuse("材種等級・Ｗ・Ｈが違います。"); return false;
        default: break;
    }
    // Code 2, for example, is A's end on B's start: aEnd becomes 1 and bAtStart true.
    Byte aEnd = result >= 2 ? 1 : 0;
    bool bAtStart = result == 0 || result == 2;
    // Read while B is still in its table.
    Byte bKind = GetMemberKind(Building, B);
    // The joints where A and B met belong to no end once B is gone.
    Integer oldJoints[2] = {aEnd == 1 ? ia.JointNoE : ia.JointNoS, bAtStart ? ib.JointNoS : ib.JointNoE};
    // The old joint numbers have to be collected before this call, which overwrites the joint of
    // A's touching end.
    if (!JoinMemberRecords(Building, ResolveMemberId(Building, A), aEnd, ResolveMemberId(Building, B), bAtStart, false))
        return false;
    // A survives, so its selection mark is taken off.
    MarkElementNoRedraw(Building, A, 0);
    switch (bKind) {
        case kKindBeam: case kKindMunagi: case kKindMoya: case kKindSumigi: case kKindTanigi: case kKindNoboriBari:
        case kKindTaru: case kKindHanakakushi: case kKindHafuShita: case kKindSill: case kKindSleeper:
            DeleteJoinedMember(Building, B);
            for (Integer no : oldJoints) {
                Integer owner = 0;
                Byte isEnd = 0;
                // Runs after B is deleted, so B no longer counts as an owner. The number -1 means
                // no joint, and a joint that some member still holds is kept.
                if (no != -1 && !FindMemberByJointNo(Building, no, owner, isEnd)) DeleteKanaRec(Building, no);
            }
            break;
        default:
            break;
    }
    return true;
}

bool SameWallAttributes(const TWallRec& a, const TWallRec& b) {
    return a.WallType == b.WallType && a.FloorLo == b.FloorLo && a.FloorHi == b.FloorHi &&
           EqualEps(a.Thickness, b.Thickness, 1e-4) && EqualEps(a.Z1, b.Z1, 1e-4) && EqualEps(a.Z2, b.Z2, 1e-4) &&
           a.Attr88 == b.Attr88 && a.Attr89 == b.Attr89 && a.Attr90 == b.Attr90 && a.Attr136 == b.Attr136 &&
           a.Attr219 == b.Attr219 && a.GroupName.str() == b.GroupName.str();
}

// Compares the three material codes only; width and depth are tested in JoinMemberRecords.
bool SameMemberAttributes(const BuildingModel& Building, Integer A, Integer B) {
    TBuzaiInfoRec ia, ib;
    GetMemberInfo(Building, A, ia);
    GetMemberInfo(Building, B, ib);
    return ia.MatCode1 == ib.MatCode1 && ia.MatCode2 == ib.MatCode2 && ia.MatCode3 == ib.MatCode3;
}

bool JoinWalls(BuildingModel& m, Integer A, Integer B) {
    Integer ai = ResolveMemberId(m, A), bi = ResolveMemberId(m, B);
    // Rejects IDs that do not resolve and elements that are not walls, before the rows are read.
    if (ai < 1 || bi < 1 || OfsBaseOf(ai) != kBaseWall || OfsBaseOf(bi) != kBaseWall) return false;
    TWallRec a = m.Walls[ai - OfsBaseValue(kBaseWall)], b = m.Walls[bi - OfsBaseValue(kBaseWall)];
    // Walls are compared in plan, with all heights set to 0. Their heights count through
    // SameWallAttributes.
    TPoint3D a1{a.P1.X, a.P1.Y, 0}, a2{a.P2.X, a.P2.Y, 0}, b1{b.P1.X, b.P1.Y, 0}, b2{b.P2.X, b.P2.Y, 0};
    int result;
    if (!SameWallAttributes(a, b)) result = -1;
    else if (LinesMeet3D(a1, a2, b1, b2)) result = -2;
    else result = EndMatch(a1, a2, b1, b2);
    switch (result) {
        case -3: Refuse("連結されていません。"); return false;
        case -2: Refuse("壁が平行でありません。"); return false;
        case -1: Refuse("壁情報が違います。"); return false;
        default: break;
    }
    Byte aEnd = result >= 2 ? 1 : 0;
    // The last argument asks for B's second point, which is the far one when B touches with its
    // start (codes 0 and 2).
    JoinWallRecords(m, ai, aEnd, bi, result == 0 || result == 2);
    // The deletion goes by marks, so A must be unmarked first or it would be deleted as well. B
    // has to be marked already by the caller.
    MarkElementNoRedraw(m, A, 0);
    DeleteMarked_WallsWithParts(m);
    return true;
}

// A and B are positions including the table base, and neither is checked here. B's own record is
// not changed.
bool JoinWallRecords(BuildingModel& m, Integer A, Byte AEnd, Integer B, bool TakeBEnd) {
    Integer ai = A - OfsBaseOf(A) * kOfsBaseStep, bi = B - OfsBaseOf(B) * kOfsBaseStep;
    TWallRec a = m.Walls[ai];
    TWallRec b = m.Walls[bi];
    TPoint2D p = TakeBEnd ? b.P2 : b.P1;
    if (AEnd == 1) a.P2 = p;
    else a.P1 = p;
    m.Walls[ai] = a;
    // Openings and Hagara records refer to their wall by ID, so they are handed to A before the
    // caller deletes B.
    for (int32_t i = 1; i <= m.Openings.Count(); ++i)
        if (m.Openings[i].WallID == b.ID) {
            TOpeningRec o = m.Openings[i];
            o.WallID = a.ID;
            m.Openings[i] = o;
        }
    for (int32_t i = 1; i <= m.Hagara.Count(); ++i)
        if (m.Hagara[i].WallID == b.ID) {
            THagaraRec h = m.Hagara[i];
            h.WallID = a.ID;
            m.Hagara[i] = h;
        }
    // Read again after the write, so that the contents are moved with the extended wall. The span
    // refers to this local copy and holds only for the call.
    TWallRec copy = m.Walls[ai];
    MoveWallContents(m, copy.ID, std::span<const TWallRec>(&copy, 1));
    return true;
}

bool MemberLoadFlowUpdate(BuildingModel& Building, Integer First, Byte FirstEnd, Integer Second, Integer,
                          Byte SecondEnd) {
    const Integer a = ResolveMemberId(Building, First), b = ResolveMemberId(Building, Second);
    // Rejects unresolved IDs and a member paired with itself, which would otherwise take over its
    // own end.
    if (a <= 0 || b <= 0 || a == b) return false;
    return JoinMemberRecords(Building, a, FirstEnd == 1 ? 1 : 0, b, SecondEnd == 0, false);
}
