// Swapping the through member at a right-angled junction of two beams,
// sills or walls: the through one is cut back to the other's face and the
// stopping one runs past the junction as far as the other did.

#include <array>
#include <cmath>
#include <vector>

#include "commands/edits/member_edit_commands.h"
#include "commands/support/command_support.h"
#include "commands/support/member_edit_support.h"
#include "core/operations/input_state.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "joints/decisions/joint_environment.h"
#include "model/access/element_address.h"
#include "model/access/element_lists.h"
#include "model/access/joint_store.h"
#include "model/access/member_info.h"
#include "model/edits/wall_insertion.h"
#include "model/outlines/load_flows.h"
#include "model/outlines/member_outlines.h"
#include "model/picking/element_pick.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "platform/string_list.h"
#include "roof/placement/posts_after_member.h"

namespace {

// Swaps which of two crossing members runs through, in stages linked by posted events. A click
// stores its point and a member id, directly or by way of the candidate menu; ceIndexPicked then
// finds the partner, orders the pair so that A stops and B runs through, and replaces the ids by
// record indexes; ceConfirm does the swap. Between events the state lives in TInpVar. Beams and
// sills share one template that also deals with joints, load flows, bolts and posts, while walls
// go through InsertWalls. Both take their new ends from SwapJunctionGeometry.
constexpr double kEps = 1e-4;
// Near ends farther than 200 mm from the crossing are no junction.
constexpr double kJunctionReach = 20000;

TPoint2D& ClickPt(TInpVar& V) { return V.Pt1; }
// Set while Pick1 and Pick2 hold the record indexes of a found pair.
uint8_t& PairFound(TInpVar& V) { return V.Flag4; }

// Any operation other than the sill and wall swaps falls back to beams.
int BaseOf(TOpeType Op) {
    if (Op == cOpBase_Swap) return kBaseSill;
    if (Op == cOpWall_Swap) return kBaseWall;
    return kBaseBeam;
}

// Each member is passed as its top and its height: top 300 and bottom 195 go in as 300 and 105.
// The test runs while a partner is sought and again just before the swap.
bool HeightsOverlap(const TBuzaiInfoRec& A, const TBuzaiInfoRec& B) {
    return Range_Relation(8, A.ZTopS, A.ZTopS - A.ZBotS, B.ZTopS, B.ZTopS - B.ZBotS, kEps);
}

std::vector<Integer> MembersOfKind(const BuildingModel& Building, Byte Kind) {
    TStringList list;
    ListElementsOfKinds(Building, TElementKindSet{Kind}, &list, 0);
    std::vector<Integer> ids;
    for (int i = 0; i < list.Count(); ++i) ids.push_back(static_cast<Integer>(list.Objects(i)));
    return ids;
}

// Keeps, of several candidates, those whose centre line lies nearest R.
void NarrowCandidatesToNearest(const BuildingModel& Building, const TPoint2D& R, std::vector<TCandidate>& List) {
    // A negative best means that nothing has been measured yet. d stays parallel to List, so that
    // the second pass can compare every entry with the final minimum.
    double best = -1;
    std::vector<double> d;
    for (const TCandidate& c : List) {
        TBuzaiInfoRec m{};
        GetMemberInfo(Building, c.Number, m);
        d.push_back(DistancePointSegment(R, m.P1, m.P2));
        if (best < 0 || d.back() < best) best = d.back();
    }
    std::vector<TCandidate> kept;
    // Ties within kEps stay: of distances 120, 80 and 80 the last two remain, and the user chooses
    // between them.
    for (size_t i = 0; i < List.size(); ++i)
        if (EqualEps(d[i], best, kEps)) kept.push_back(List[i]);
    List = kept;
}

uint8_t Pick(TEditorServices& Form, TInpVar& V, const TPoint2D& R) {
    TStringList list;
    Byte end = 0;
    V.Pick1 = PickElementAt(Form.Building(), true, true, R, Form.PickDistance(), {Form.OpElementKind()}, end, &list,
                            nullptr, false);
    // Stored before any event is posted, because the partner search measures from this point.
    // Clearing the flag with it drops a pair left over from an earlier click.
    ClickPt(V) = R;
    PairFound(V) = 0;
    if (V.Pick1 >= 1) {
        Form.PostCommandEvent(ceIndexPicked);
        return crNothing;
    }
    std::vector<TCandidate> entries;
    for (int i = 0; i < list.Count(); ++i)
        entries.push_back({list.Strings(i), static_cast<int32_t>(list.Objects(i))});
    if (entries.empty()) return crNothing;
    NarrowCandidatesToNearest(Form.Building(), R, entries);
    Form.ShowCandidateMenu(entries, false);
    return crNothing;
}

// Scans the members of the picked one's kind that overlap it in height and cross it with code 1 or
// 2, and takes the one nearest the click. Pick2 is 0 when none qualifies; Exchange then keeps the
// caller's value.
bool FindSwapPartner(const BuildingModel& Building, const TPoint2D& R, Integer Pick1, Integer& Pick2, bool& Exchange) {
    TBuzaiInfoRec m1{};
    GetMemberInfo(Building, Pick1, m1);
    const TPoint2D e = LessEps(PointDistance(R, m1.P1), PointDistance(R, m1.P2), kEps) ? m1.P1 : m1.P2;
    const Byte kind = GetMemberKind(Building, Pick1);
    double best = -1, bestE = 0;
    Pick2 = 0;
    for (Integer id : MembersOfKind(Building, kind)) {
        if (id == Pick1) continue;
        TBuzaiInfoRec o{};
        GetMemberInfo(Building, id, o);
        if (!HeightsOverlap(m1, o)) continue;
        TPoint2D x;
        const int32_t code = Seg_Cross(m1.P1, m1.P2, o.P1, o.P2, x);
        if (code != 1 && code != 2) continue;
        const double d = DistancePointSegment(R, o.P1, o.P2), de = DistancePointSegment(e, o.P1, o.P2);
        // The distance to the click decides first. If two partners are equally far from it, say
        // 500 each, the one closer to the picked member's near end e wins, such as 0 against 3000.
        if (best < 0 || LessEps(d, best, kEps) || (EqualEps(d, best, kEps) && de < bestE)) {
            best = d, bestE = de, Pick2 = id;
            Exchange = code == 1;  // the intersection lies on the picked one: it runs through
        }
    }
    return Pick2 != 0;
}

// Equal distances count as the first end. The geometry and the joint transfer both use this rule,
// so they agree on which end is at the junction.
bool NearEndIsFirst(const TSegment2D& L, const TPoint2D& X) {
    return !LessEps(PointDistance(L.P2, X), PointDistance(L.P1, X), kEps);
}

// Bits of the joined ends in the member flags.
constexpr Cardinal kJoinedFirst = 0x10, kJoinedSecond = 0x20;

// Common view of the end data of beam and sill records, so that one routine can edit both. Index 0
// of Joint and Kind belongs to Line.P1, index 1 to Line.P2.
struct TLineEnds {
    TSegment2D Line, Line2;
    Integer Joint[2];
    ShortInt Kind[2];
    Cardinal Flags;
    double Width;
};

template <class Rec>
TLineEnds EndsOf(const Rec& R) {
    // The braces fill TLineEnds by position, so this order has to match its field order.
    return {R.Line, R.Line2, {R.JointNo1, R.JointNo2}, {R.EndCode1, R.EndCode2}, R.Flags, R.Width};
}
template <class Rec>
void WriteEnds(Rec& R, const TLineEnds& E) {
    R.Line = E.Line;
    R.Line2 = E.Line2;
    R.JointNo1 = E.Joint[0], R.JointNo2 = E.Joint[1];
    R.EndCode1 = E.Kind[0], R.EndCode2 = E.Kind[1];
    R.Flags = E.Flags;
}

// The offset line follows the centre line: its ends are the feet of the
// centre line's ends on it.
void RefitOffsetLine(TLineEnds& E) {
    // An offset line without length gives no direction to project on, so the centre line is copied
    // instead.
    if (PointDistance(E.Line2.P1, E.Line2.P2) <= kEps) {
        E.Line2 = E.Line;
        return;
    }
    // Both feet are taken on the old line, which keeps the sideways offset. If the centre line
    // (0,0)-(1000,0) grows to (1300,0), the offset line (0,50)-(1000,50) ends at (1300,50).
    const TSegment2D old = E.Line2;
    E.Line2.P1 = Pt_ProjectOnLine(old.P1, old.P2, E.Line.P1);
    E.Line2.P2 = Pt_ProjectOnLine(old.P1, old.P2, E.Line.P2);
}

bool ColumnStandsAt(BuildingModel& Building, const TPoint2D& X) {
    const auto& t = Building.Columns;
    for (Integer i = 1; i <= t.Count(); ++i) {
        const TColmRec c = t[i];
        TPoint2D ring[5];
        PointMemberOutline(c.Pos, ring, c.Width, c.Depth, c.Angle);
        if (Poly_PointInside(X, ring, 4) >= 2) return true;
    }
    return false;
}

bool IsDovetailHardware(Byte Code) {
    return Code == 2 || Code == 33 || Code == 41 || Code == 42 || Code == 51 || Code == 52;
}

// IA and IB are record indexes into T, IdA and IdB the matching element ids. The records are
// edited as copies and both refusals come before the first change to the model, so false means
// that nothing was altered.
template <class Table>
bool SwapLineMembers(BuildingModel& Building, Table& T, Integer IA, Integer IB, Integer IdA, Integer IdB) {
    TBuzaiInfoRec ia{}, ib{};
    GetMemberInfo(Building, IdA, ia);
    GetMemberInfo(Building, IdB, ib);
    if (!HeightsOverlap(ia, ib)) return false;
    auto ra = T[IA];
    auto rb = T[IB];
    TLineEnds a = EndsOf(ra), b = EndsOf(rb);
    TPoint2D x;
    // The crossing and the near ends are fixed here, because SwapJunctionGeometry overwrites both
    // lines and the later steps still need the old junction.
    Seg_Cross(a.Line.P1, a.Line.P2, b.Line.P1, b.Line.P2, x);
    const int ea = NearEndIsFirst(a.Line, x) ? 0 : 1, eb = NearEndIsFirst(b.Line, x) ? 0 : 1;
    if (!SwapJunctionGeometry(a.Line, b.Line, 0, b.Width, a.Width)) return false;
    bool jointMoved = false;
    // B is now the member that stops, so A's joint moves to it together with the end code and the
    // joined bit. This needs a joint at A's near end and -1 at B's; otherwise both keep what they
    // have. With ea 0 and eb 1, A loses 0x10 and B gains 0x20.
    if (b.Joint[eb] == -1 && a.Joint[ea] >= 0) {
        std::swap(a.Joint[ea], b.Joint[eb]);
        std::swap(a.Kind[ea], b.Kind[eb]);
        b.Flags |= eb == 0 ? kJoinedFirst : kJoinedSecond;
        a.Flags &= ~(ea == 0 ? kJoinedFirst : kJoinedSecond);
        jointMoved = true;
    }
    TList_LoadFlow& flows = Building.Lists.LoadFlow;
    LoadFlowDeleteMemberKind(flows, IdA, ea == 0 ? 5 : 6);
    LoadFlowDeleteMemberKind(flows, IdB, eb == 0 ? 5 : 6);
    if (jointMoved) {
        // The joint at B's end now houses into A: its dovetail offset is A's.
        const Integer k = FindKanaRec(Building, b.Joint[eb]);
        if (k > 0) {
            TKanaRec h = Building.Kana[k];
            if (IsDovetailHardware(h.Code)) {
                Byte side = 0;
                // Both lines already hold the new geometry, so the offset comes from A's extended
                // line and B's cut-back end.
                h.Real145 = GetYoseAriOffset(a.Line.P1, a.Line.P2, a.Width, eb == 0 ? b.Line.P1 : b.Line.P2, side);
                Building.Kana[k] = h;
            }
        }
    }
    RefitOffsetLine(a);
    RefitOffsetLine(b);
    WriteEnds(ra, a);
    WriteEnds(rb, b);
    ra.Mark = 0;
    T[IA] = ra;
    T[IB] = rb;
    // Bolts and posts follow once both records are stored; x is still the crossing found before
    // the ends moved.
    MoveBoltsAtPoint(Building, IdB, IdA, x);
    if (ColumnStandsAt(Building, x)) RefitPostsAtBeamJoint(Building, x, IdA, IdB);
    return true;
}

bool SwapWalls(BuildingModel& Building, Integer IA, Integer IB, Integer IdA, Integer IdB) {
    TBuzaiInfoRec ia{}, ib{};
    GetMemberInfo(Building, IdA, ia);
    GetMemberInfo(Building, IdB, ib);
    if (!HeightsOverlap(ia, ib)) return false;
    auto& t = Building.Walls;
    TWallRec a = t[IA], b = t[IB];
    TSegment2D la{a.P1, a.P2}, lb{b.P1, b.P2};
    if (!SwapJunctionGeometry(la, lb, 0, b.Thickness, a.Thickness)) return false;
    a.P1 = la.P1, a.P2 = la.P2, b.P1 = lb.P1, b.P2 = lb.P2;
    a.Flags &= ~2u;  // the wall's mark bit
    // The walls are handed over by ID, not by IA and IB, and from local copies, so the first
    // insertion cannot alter what the second one passes.
    const Integer idA = a.ID, idB = b.ID;
    InsertWalls(Building, idB, std::span<const TWallRec>(&b, 1), 0);
    InsertWalls(Building, idA, std::span<const TWallRec>(&a, 1), 0);
    return true;
}

// Pick1 and Pick2 must be record indexes here, as ceIndexPicked leaves them; the base offset is
// added to get the ids back.
uint8_t SwapMemberJunction(TEditorServices& Form, TOpeType Op, TInpVar& V) {
    const int base = BaseOf(Op);
    const Integer ia = V.Pick1, ib = V.Pick2;
    const Integer idA = MemberIdFromIndex(Form.Building(), OfsBaseValue(base) + ia),
                  idB = MemberIdFromIndex(Form.Building(), OfsBaseValue(base) + ib);
    bool done = false;
    if (base == kBaseBeam) done = SwapLineMembers(Form.Building(), Form.Building().Beams, ia, ib, idA, idB);
    else if (base == kBaseSill) done = SwapLineMembers(Form.Building(), Form.Building().Sills, ia, ib, idA, idB);
    else done = SwapWalls(Form.Building(), ia, ib, idA, idB);
    if (!done) return crNothing;
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

template <class Table>
Integer CountOf(const Table& T) {
    return T.Count();
}

}  // namespace

// A's near end moves past the crossing by B's former reach, and B's near end moves back to A's
// face plus Gap. With both widths 1200, the crossing at (0,0), A from (-30000,0) to (-600,0) and B
// from (0,-500) to (0,40000), A then ends at (500,0) and B starts at (0,600). False leaves both
// lines unchanged.
bool SwapJunctionGeometry(TSegment2D& ALine, TSegment2D& BLine, double Gap, double WidthB, double WidthA) {
    const double degA = std::atan2(ALine.P2.Y - ALine.P1.Y, ALine.P2.X - ALine.P1.X) * 180 / M_PI;
    const double degB = std::atan2(BLine.P2.Y - BLine.P1.Y, BLine.P2.X - BLine.P1.X) * 180 / M_PI;
    // Directions are compared in whole degrees and regardless of end order: 180 and -90 differ by
    // 270, which leaves 90 and passes.
    if (IntModTol(std::abs(RoundHalfUpInt(degA - degB)), 180) != 90) return false;
    TPoint2D x;
    if (Seg_Cross(ALine.P1, ALine.P2, BLine.P1, BLine.P2, x) == -1) return false;
    const bool aFirst = NearEndIsFirst(ALine, x), bFirst = NearEndIsFirst(BLine, x);
    // The near ends are references, so assigning them edits the caller's lines; the far ends are
    // copies.
    TPoint2D& aNear = aFirst ? ALine.P1 : ALine.P2;
    const TPoint2D aFar = aFirst ? ALine.P2 : ALine.P1;
    TPoint2D& bNear = bFirst ? BLine.P1 : BLine.P2;
    const TPoint2D bFar = bFirst ? BLine.P2 : BLine.P1;
    const double reachA = PointDistance(aNear, x), reachB = PointDistance(bNear, x);
    if (!LessEqEps(reachA, kJunctionReach, kEps) || !LessEqEps(reachB, kJunctionReach, kEps)) return false;
    // Each direction is taken along the member itself and not from x, so it stays defined when a
    // near end lies exactly on the crossing.
    const double outA = std::atan2(aNear.Y - aFar.Y, aNear.X - aFar.X);
    const double inB = std::atan2(bFar.Y - bNear.Y, bFar.X - bNear.X);
    aNear = PointAt(x, outA, DivTol(WidthB, 2, 1e-11) + (reachB - WidthB / 2));
    bNear = PointAt(x, inB, DivTol(WidthA, 2, 1e-11) + std::nearbyint(Gap));
    return true;
}

uint8_t Cmd_MemberSwap(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op, uint8_t,
                       TInpVar& V, uint8_t&) {
    switch (Event) {
        case ceCandidatePicked:
            PairFound(V) = 0;
            V.Pick1 = V.PickTag;
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked: {
            if (V.Pick1 < 1) return crNothing;
            Integer partner = 0;
            bool exchange = false;
            if (!FindSwapPartner(Form.Building(), ClickPt(V), V.Pick1, partner, exchange)) return crNothing;
            Integer a = V.Pick1, b = partner;
            // The pair leaves here as A stopping and B through, whichever of them was clicked.
            if (exchange) std::swap(a, b);
            const int base = BaseOf(Op);
            const Integer ia = ResolveMemberId(Form.Building(), a) - OfsBaseValue(base),
                          ib = ResolveMemberId(Form.Building(), b) - OfsBaseValue(base);
            BuildingModel& m = Form.Building();
            const Integer count = base == kBaseBeam  ? CountOf(m.Beams)
                                  : base == kBaseSill ? CountOf(m.Sills)
                                                      : CountOf(m.Walls);
            if (ia < 1 || ib < 1 || ia > count || ib > count) return crNothing;
            // From here on Pick1 holds a record index and no longer a member id.
            V.Pick1 = ia;
            V.Pick2 = ib;
            PairFound(V) = 1;
            Form.PostCommandEvent(ceConfirm);
            return crNothing;
        }
        case ceConfirm:
            if (!PairFound(V)) return crNothing;
            // Cleared before the swap, so a repeated confirm does not swap the pair back.
            PairFound(V) = 0;
            return SwapMemberJunction(Form, Op, V);
        default: break;
    }
    if (Event > ceRelease) return crNothing;
    const TCommandPoint p = CommandPointOf(Form, Box, Event);
    if (p.Code != 1 || V.Step != 0) return crNothing;
    return Pick(Form, V, p.Raw);
}
