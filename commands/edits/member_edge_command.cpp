// End stretch and trim of line members: the end nearer the pick follows the
// pointer along the member's own line, the other end stays; for horizontal
// members the end joints, bolts and the columns under the swept part follow.

#include <array>
#include <cmath>
#include <vector>

#include "commands/edits/member_edit_commands.h"
#include "commands/support/command_support.h"
#include "commands/support/member_edit_support.h"
#include "core/operations/input_state.h"
#include "core/panels/panel_member_values.h"
#include "core/panels/panel_readers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/access/element_lists.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/edits/column_heights.h"
#include "model/edits/edit_follow_up.h"
#include "model/edits/member_end_linking.h"
#include "model/edits/wall_insertion.h"
#include "model/outlines/member_outlines.h"
#include "model/picking/element_marks.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"
#include "platform/dialogs.h"
#include "platform/string_list.h"

namespace {

// Tolerance for comparing plan coordinates and heights, so that rounding residue does not count as
// a move or a gap.
constexpr double kEps = 1e-4;

// 0 while a member is still to be picked, 1 while its end follows the pointer. The band draws only
// at 1.
uint8_t& Count(TInpVar& V) { return V.Step; }
uint8_t& MovesFirst(TInpVar& V) { return V.Flag4; }
TPoint2D& Fixed(TInpVar& V) { return V.Pt1; }
TPoint2D& OldEnd(TInpVar& V) { return V.Pt2; }
TPoint2D& NewEnd(TInpVar& V) { return V.Pt3; }
// The raw press point. It has to outlast the pick, because ceIndexPicked arrives as a separate
// event and decides from it which end moves.
TPoint2D& PickPoint(TInpVar& V) { return V.Pt4; }
double& MemberWidth(TInpVar& V) { return V.Len1; }

// The beam operation accepts five kinds at once, so Commit branches on the kind of the picked
// member and not on the operation.
std::vector<Byte> PickKinds(TEditorServices& Form, TOpeType Op) {
    if (Op == cOpBeam_EdgA) return {kKindBeam, kKindSill, kKindSleeper, kKindMunagi, kKindMoya};
    // The menu leaves this one's kind open: it serves floor spacers.
    if (Op == cOpFlsp_Edge) return {kKindFloorSpacer};
    return {Form.OpElementKind()};
}

// Returns the value for the caller's Shown: 255 when a band was drawn, 0 when there is nothing to
// draw. Drawing the same outline a second time removes it, which is how EraseBand works.
uint8_t DrawMemberEdgeBand(TEditorServices& Form, TQPaintBox* Box, TInpVar& V) {
    if (Count(V) != 1) return 0;
    GuideOutline(Form, Box, Fixed(V), NewEnd(V), MemberWidth(V));
    return 255;
}

void EraseBand(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, uint8_t& Shown) {
    if (Shown) DrawMemberEdgeBand(Form, Box, V);
    Shown = 0;
}

// The kinds whose ends are linked and whose bolts and columns are revisited after a change. Walls
// and the kinds that go through SetMemberLine are left out.
bool IsHorizontal(Byte K) {
    return K == kKindBeam || K == kKindSill || K == kKindSleeper || K == kKindMunagi || K == kKindMoya;
}

// The second line moves at the same end by the same vector as the centre line.
void MoveSecondLine(TSegment2D& Line2, bool First, const TPoint2D& Delta) {
    TPoint2D& e = First ? Line2.P1 : Line2.P2;
    e.X += Delta.X;
    e.Y += Delta.Y;
}

// Works for any record with Line, Line2 and Length. Length is the plan distance divided by 100, so
// ends 364000 apart store 3640. Line2 is shifted rather than recomputed, which keeps its own
// offset from the centre line at the moved end.
template <class Rec>
void StretchLineRecord(Rec& R, const TSegment2D& Ends, bool First, const TPoint2D& Delta) {
    R.Line = Ends;
    MoveSecondLine(R.Line2, First, Delta);
    R.Length = PointDistance(Ends.P1, Ends.P2) / 100;
}

// Columns and struts under the swept part of a stretched member: a column
// standing on it or whose head lies within its depth is marked, the latter
// raised or lowered to its top, and the marked ones are refitted.
void MemberEdgeColumns(BuildingModel& Building, Integer Member, const TPoint2D& From, const TPoint2D& To,
                       double Width) {
    // Read after the member was stored, so the heights compared below are those of the changed
    // member.
    TBuzaiInfoRec m{};
    GetMemberInfo(Building, Member, m);
    // The outline covers just the stretch between the old and the new end, so columns under the
    // unchanged rest of the member are not touched. The same stretch serves for lengthening and
    // for trimming.
    std::array<TPoint2D, 5> swept{};
    MemberOutline(From, To, Width, swept, 0, 0);
    TStringList list;
    ListElementsOfKinds(Building, TElementKindSet{kKindColumn, kKindTuka}, &list, 0);
    bool any = false;
    for (int i = 0; i < list.Count(); ++i) {
        const Integer id = static_cast<Integer>(list.Objects(i));
        TBuzaiInfoRec c{};
        GetMemberInfo(Building, id, c);
        TPoint2D ring[5];
        PointMemberOutline(c.P1, ring, c.W, c.H, c.Angle);
        if (!Poly_OverlapSingle(ring, 5, swept.data(), 5)) continue;
        // A point member's first end is its foot, the second its head.
        const double cBot = c.ZTopS, cTop = c.ZTopE;
        Byte mark = 0;
        // Take a level member from 27000 to 30000. A column with its foot at 30000 gets mark 2, as
        // a foot may lie on the top but not on the underside. A column from 0 to 27000 gets mark
        // 1, since its head meets the underside, and so does one from 0 to 60000, which runs right
        // through the depth.
        if (LessEps(m.ZBotS, cBot, kEps) && LessEqEps(cBot, m.ZTopS, kEps)) mark = 2;
        else if ((LessEqEps(m.ZBotS, cTop, kEps) && LessEps(cTop, m.ZTopS, kEps)) ||
                 (LessEqEps(cBot, m.ZBotS, kEps) && LessEqEps(m.ZTopS, cTop, kEps)))
            mark = 1;
        if (!mark) continue;
        MarkElementNoRedraw(Building, id, mark);
        // The amount is signed. With the member's top at 30000, a head at 27000 is raised by 3000
        // and a head at 60000 is lowered by 30000.
        if (mark == 1) AdjustColumnHeight(Building, id, m.ZTopE - cTop);
        any = true;
    }
    // Runs once after the loop, because it works on the marks and these are complete only when
    // every column has been looked at.
    if (any) RecalcMarkedColumnHeights(Building);
}

uint8_t Commit(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, uint8_t& Shown) {
    // Direction from the fixed end towards the old end, so a positive amount typed on the page
    // lengthens the member and a negative one shortens it.
    const double theta = std::atan2(OldEnd(V).Y - Fixed(V).Y, OldEnd(V).X - Fixed(V).X);
    TMoveAmountValues page;
    page.Kind = 0;
    // Cancelling the page leaves the step state alone, and the end goes on following the pointer.
    if (!CommandPanel(Form).ReadGneMov(PanelCallAtCursor(Form, "移動距離", false), page)) return crNothing;
    if (!IsZeroEps(page.Amount)) NewEnd(V) = PointAt(NewEnd(V), theta, page.Amount);
    // A member whose two ends coincide would have no direction or length, so it is refused before
    // any record is read or written.
    if (Point2DEqualEps(NewEnd(V), Fixed(V), kEps)) {
        MessageDlg(cEdgeZeroLengthMessage, mtWarning, {mbOK});
        return crNothing;
    }
    if (Point2DEqualEps(NewEnd(V), OldEnd(V), kEps)) return crNothing;
    const Integer id = V.Pick1;
    const Byte k = GetMemberKind(Form.Building(), id);
    const bool first = MovesFirst(V) != 0;
    // The moved end keeps its place as P1 or P2. Data a record holds for its first or second end
    // therefore still belongs to the same end.
    const TSegment2D ends = first ? TSegment2D{NewEnd(V), Fixed(V)} : TSegment2D{Fixed(V), NewEnd(V)};
    const TPoint2D delta{NewEnd(V).X - OldEnd(V).X, NewEnd(V).Y - OldEnd(V).Y};
    const Integer index = ResolveMemberId(Form.Building(), id);
    // The resolved index carries the table's base in its upper part; the remainder is the row
    // within that table.
    const Integer local = index % kOfsBaseStep;
    BuildingModel& m = Form.Building();
    // Taken before the switch stores anything, since the roof branch needs the top height the
    // member had before the change.
    TBuzaiInfoRec before{};
    GetMemberInfo(m, id, before);
    switch (k) {
        case kKindBeam: {
            TBeamRec r = m.Beams[local];
            StretchLineRecord(r, ends, first, delta);
            m.Beams[local] = r;
            break;
        }
        case kKindSill:
        case kKindSleeper: {
            auto& t = k == kKindSill ? m.Sills : m.Sleepers;
            TSillRec r = t[local];
            StretchLineRecord(r, ends, first, delta);
            t[local] = r;
            break;
        }
        case kKindMunagi:
        case kKindMoya: {
            // The roof framing's outline is the roof engine's: without it nothing moves.
            IModelRoofEngine* engine = nullptr;
            // The engine is fetched before the row is written, so a missing service ends the
            // command with the model as it was.
            try {
                engine = &ModelRoofEngine();
            } catch (const EServiceNotAvailable& e) {
                MessageDlg(e.Message(), mtWarning, {mbOK});
                return crNothing;
            }
            TRosuRec r = m.Rosu[local];
            // The old ends are saved before being overwritten, because UpdateRoofMemberShape is
            // given both the new and the former position.
            const TPoint2D oldStart = r.P1, oldEnd = r.P2;
            r.P1 = ends.P1, r.P2 = ends.P2;
            TPoint2D& q = first ? r.Q1 : r.Q2;
            q.X += delta.X, q.Y += delta.Y;
            const double plan = PointDistance(r.P1, r.P2);
            // Unlike the beams and sills, the length follows the slope. A plan run of 400000 with
            // a rise of 300000 gives 500000, stored as 5000. Rounding comes before the division,
            // so the result has at most two decimals.
            r.Length = std::nearbyint(std::hypot(plan, r.Z2 - r.Z1)) / 100;
            m.Rosu[local] = r;
            engine->UpdateRoofMemberShape(m, r.Floor, r.P1, r.P2, r.Width, r.Depth, before.ZTopS, oldStart, oldEnd,
                                          r.Width, r.Depth, before.ZTopS);
            break;
        }
        case kKindWall: {
            // Only a copy is changed here. It goes to InsertWalls with the wall's own ID, and the
            // table row is not assigned directly.
            TWallRec w = m.Walls[local];
            w.P1 = ends.P1, w.P2 = ends.P2;
            InsertWalls(m, w.ID, std::span<const TWallRec>(&w, 1), 0);
            break;
        }
        case kKindMabashiraUke:
        case kKindKasagi:
        case kKindKiso:
        case kKindFloorSpacer: SetMemberLine(m, id, ends); break;
        // Reached before the highlight is cleared or any model data is written, so an unsupported
        // kind changes nothing.
        default: return crNothing;
    }
    EraseBand(Form, Box, V, Shown);
    MarkElementNoRedraw(m, id, 0);
    if (IsHorizontal(k)) {
        TBuzaiInfoRec after{};
        // Read again after the switch, so that linking works with the values now stored.
        GetMemberInfo(m, id, after);
        if (k == kKindBeam)
            LinkEnds_Beam(m, ends.P1, ends.P2, after.W / 2, after.HV, after.ZTopS);
        else if (k == kKindSill || k == kKindSleeper) {
            // Both kinds pass through both calls, because a sill or a sleeper may meet members of
            // either kind at its ends.
            LinkEnds_Sill(m, ends.P1, ends.P2, after.W / 2, after.HV, after.ZTopS);
            LinkEnds_Sleeper(m, ends.P1, ends.P2, after.W / 2, after.HV, after.ZTopS);
        }
        CheckBoltsOfMember(Form.Building(), id);
        MemberEdgeColumns(m, id, OldEnd(V), NewEnd(V), after.W);
    }
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

}  // namespace

uint8_t Cmd_MemberEdge(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op, uint8_t,
                       TInpVar& V, uint8_t& Shown) {
    switch (Event) {
        // A choice from the candidate list is stored as the pick and then continues through
        // ceIndexPicked, so the setup of the drag exists once.
        case ceCandidatePicked:
            V.Pick1 = V.PickTag;
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked: {
            if (V.Pick1 < 1) return crNothing;
            TBuzaiInfoRec m{};
            GetMemberInfo(Form.Building(), V.Pick1, m);
            // For a member from 0 to 400000 picked at 100000 the distances are 100000 and 300000,
            // so the first end moves and P2 stays. At equal distances the second end moves.
            MovesFirst(V) = PointDistance(PickPoint(V), m.P1) < PointDistance(PickPoint(V), m.P2) ? 1 : 0;
            MemberWidth(V) = m.W;
            Fixed(V) = MovesFirst(V) ? m.P2 : m.P1;
            OldEnd(V) = MovesFirst(V) ? m.P1 : m.P2;
            MarkAndDraw(Form, Box, V.Pick1, 1);
            // The band starts on the member's present outline. NewEnd and Count must both be set
            // before the draw call, which reads the one and tests the other.
            NewEnd(V) = OldEnd(V);
            Count(V) = 1;
            Shown = DrawMemberEdgeBand(Form, Box, V);
            return crNothing;
        }
        // Draws without erasing first, and sets Shown anew from the result.
        case ceRestart: Shown = DrawMemberEdgeBand(Form, Box, V); return crNothing;
        default: break;
    }
    if (Event > ceRelease) return crNothing;
    const TCommandPoint p = CommandPointOf(Form, Box, Event);
    if (Count(V) == 0) {
        if (p.Code != 1) return crNothing;
        // Stored before the pick is made, since ceIndexPicked measures from this point.
        PickPoint(V) = p.Raw;
        return PickMemberOfKinds(Form, p.Raw, PickKinds(Form, Op), V.Pick1);
    }
    switch (p.Code) {
        case 0: {
            const TPoint2D s = SnapBySwitches(Form.Building(), p.Raw, p.Snapped);
            TPoint2D f = Pt_ProjectOnLine(Fixed(V), OldEnd(V), s);
            // The old end wins when the pointer is nearer to it than to the projected snap point.
            // With the old end at (400000, 0), the pointer at (402000, 5000) and a snap at
            // (410000, 0), the distances are about 5385 and 9434, so the end returns to its old
            // place. This makes it possible to go back to no change although a snap pulls away.
            if (PointDistance(OldEnd(V), p.Raw) < PointDistance(f, p.Raw)) f = OldEnd(V);
            if (!Point2DEqualEps(f, NewEnd(V), kEps)) {
                // The band is erased while NewEnd still holds the value it was drawn with;
                // assigning first would leave the old outline on the screen.
                EraseBand(Form, Box, V, Shown);
                NewEnd(V) = f;
                Shown = DrawMemberEdgeBand(Form, Box, V);
            }
            return crNothing;
        }
        case 1: return Commit(Form, Box, V, Shown);
        case 3:
            // Has to precede the reset of Count, because the band is not drawn, and so not erased,
            // at any step but 1.
            EraseBand(Form, Box, V, Shown);
            Count(V) = 0;
            MarkAndDraw(Form, Box, V.Pick1, 0);
            return crNothing;
        default: return crNothing;
    }
}
