/*
 * Runs the plan commands that edit horizontal braces and the counterbores at member ends. Clicks
 * find an element, and ceCandidatePicked and ceIndexPicked carry the pick on to the change. The
 * two deleting commands work in two phases: clicks and drag boxes only set marks, and ceConfirm
 * then removes what is marked. Brace deletion uses the record's Mark, while counterbore deletion
 * uses two bits in Flags, one for each end, so the ends of a member can be marked separately. An
 * end byte of 0xFF means that the end has no counterbore.
 */
#include "commands/beams/brace_commands.h"

#include <algorithm>

#include "commands/beams/brace_input.h"
#include "commands/support/command_support.h"
#include "core/operations/input_state.h"
#include "core/masters/master_catalogue.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_measures.h"
#include "core/operations/step_fields.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/access/element_table_visitor.h"
#include "model/access/joint_store.h"
#include "model/generation/braces_anchor_bolts.h"
#include "model/picking/element_pick.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"
#include "platform/dialogs.h"
#include "core/masters/master_columns.h"

namespace {

constexpr double kEps = 1e-4;

// Read as a signed byte, 0 to 127 means a counterbore and 128 to 255 none, so 0xFF (-1) is the
// empty value.
bool HasCounterbore(uint8_t Byte) { return static_cast<int8_t>(Byte) >= 0; }

// The element under the click, or the candidate popup when several lie as
// near; the pick comes back as event 12 (or 11 from the popup).
uint8_t PickOrOfferCandidates(TEditorServices& Form, const TPoint2D& P, const std::vector<Byte>& Kinds,
                              TStepFields& S) {
    Byte side = 0;
    TStringList list;
    // A brace is short: it is picked anywhere along its length.
    const Integer id =
        PickElementAt(Form.Building(), true, true, P, Form.PickDistance(), Kinds, side, &list, nullptr, false);
    // The pick is stored in Pick1 as an address; PickedBrace turns it into an index when the
    // posted event arrives.
    return PostPickOrOfferCandidates(Form, id, list, S.Pick1);
}

// The brace index of a picked address, 0 when it is stale.
Integer PickedBrace(BuildingModel& Building, Integer OfsID) {
    const Integer index = ResolveMemberId(Building, OfsID) - OfsBaseValue(kBaseHiuchi);
    return index >= 1 && index <= Building.Hiuchi.Count() ? index : 0;
}

// Switches the counterbore at the brace end nearer to the cursor. The caller passes an index
// already checked by PickedBrace.
uint8_t ToggleCounterbore(TEditorServices& Form, TQPaintBox* Box, Integer B) {
    auto& braces = Form.Building().Hiuchi;
    THiuchiRec r = braces[B];
    Integer bolt = 0;
    // A brace takes a counterbore only if its master entry has Bolt = 1. A missing catalogue or an
    // unknown code is refused in the same way.
    if (!gMastHiuchi || !gMastHiuchi->GetValueOfCode(THiuchiColumns::Bolt, bolt, r.MasterCode) || bolt != 1) {
        MessageDlg("ﾎﾞﾙﾄなしなので座彫り配置できません。", mtError, {mbOK});
        return crNothing;
    }
    TPoint2D mouse;
    // Called for the cursor's world position only; its code is ignored, as the posted event brings
    // no point of its own.
    Form.PaintBoxBandRect(Box, ceIndexPicked, 0, mouse);
    const double d0 = Pt_Dist(mouse.X, mouse.Y, r.Line.P1.X, r.Line.P1.Y);
    const double d1 = Pt_Dist(mouse.X, mouse.Y, r.Line.P2.X, r.Line.P2.Y);
    uint8_t& end = LessEps(d0, d1, kEps) ? r.Counterbore1 : r.Counterbore2;
    // Any value other than 0xFF is cleared to 0xFF, and 0xFF becomes 1, so a second pick at the
    // same end takes the counterbore away again.
    end = end == 0xFF ? 1 : 0xFF;
    // The copy was taken while the caller had the brace marked; without this the mark would be
    // written back with it.
    r.Mark = 0;
    braces[B] = r;
    return crModelChanged;
}

// Toggles the counterbore mark of a line member's end (Side 0 start, 1 end).
template <class TTable>
void ToggleEndMark(TTable& T, Integer Index, Byte Side) {
    if (Index < 1 || Index > T.Count()) return;
    auto r = T[Index];
    // The exclusive or makes a second click on the same end take the mark back.
    r.Flags = r.Flags ^ (Side == 0 ? cCounterboreMarkStart : cCounterboreMarkEnd);
    T[Index] = r;
}

// The end fields come as member pointers, so one routine serves tables whose end fields differ in
// name and type. Both are handled as bytes and cast back to their own types.
template <class TTable, class TRec, class TStart, class TEnd>
bool ClearMarkedIn(TTable& T, TStart TRec::*Start, TEnd TRec::*End) {
    bool changed = false;
    for (int32_t i = 1; i <= T.Count(); ++i) {
        TRec r = T[i];
        uint8_t s = static_cast<uint8_t>(r.*Start), e = static_cast<uint8_t>(r.*End);
        Cardinal flags = r.Flags;
        bool any = false;
        ClearMarkedCounterbores(any, s, e, flags);
        // Records without a mark are not written back and do not count as a change.
        if (!any) continue;
        r.*Start = static_cast<TStart>(s);
        r.*End = static_cast<TEnd>(e);
        r.Flags = flags;
        T[i] = r;
        changed = true;
    }
    return changed;
}

// Ends answers the start point for 0 and the end point for 1, which lets records with and without
// a Line member share this loop.
template <class TTable, class TRec, class TStart, class TEnd>
void MarkInBox(TTable& T, const TDragBox& B, TStart TRec::*Start, TEnd TRec::*End,
               TPoint2D (*Ends)(const TRec&, int)) {
    const TPoint2D c1{B.X1, B.Y1}, c2{B.X2, B.Y2};
    for (int32_t i = 1; i <= T.Count(); ++i) {
        TRec r = T[i];
        // Members that are not displayed are passed over, so a box cannot mark something the user
        // does not see.
        if (!(r.Flags & kFlagDisplayed)) continue;
        Cardinal flags = r.Flags;
        // Bits 2 and 3 (values 4 and 8) must stay the same bits as cCounterboreMarkStart and
        // cCounterboreMarkEnd, since ClearMarkedCounterbores looks for those.
        MarkCounterboreInBox(c1, c2, Ends(r, 0), flags, 2, static_cast<uint8_t>(r.*Start));
        MarkCounterboreInBox(c1, c2, Ends(r, 1), flags, 3, static_cast<uint8_t>(r.*End));
        r.Flags = flags;
        T[i] = r;
    }
}

template <class TRec>
TPoint2D LineEnd(const TRec& R, int E) {
    return E == 0 ? R.Line.P1 : R.Line.P2;
}
TPoint2D RosuEnd(const TRosuRec& R, int E) { return E == 0 ? R.P1 : R.P2; }

// Line members are tried first and a brace only when none is hit. Here the pick's side tells which
// end to toggle; for a brace the distance to its ends decides.
void MarkCounterboreByClick(TEditorServices& Form, const TPoint2D& P) {
    BuildingModel& m = Form.Building();
    Byte side = 0;
    const Integer id =
        PickElementAt(m, false, true, P, Form.PickDistance(),
                      {kKindSill, kKindSleeper, kKindBeam, kKindPairedBeam, kKindMunagi, kKindMoya, kKindNoboriBari},
                      side, nullptr, nullptr, false);
    if (id != 0) {
        const Integer at = ResolveMemberId(m, id);
        // Splits the address into table and 1-based index. The -1 keeps the last index of a block
        // in its own table: base * step + step gives base again, with local equal to step.
        const int base = static_cast<int>((at - 1) / kOfsBaseStep);
        const Integer local = at - base * kOfsBaseStep;
        static constexpr int kCounterboreBases[] = {kBaseSill, kBaseSleeper, kBaseBeam, kBaseRosu, kBaseJoist};
        VisitElementTableIn(m, base, kCounterboreBases, [&](auto& t) { ToggleEndMark(t, local, side); });
        return;
    }
    const Integer b = FindHiuchiNear(m, P, Form.PickDistance());
    if (b <= 0) return;
    THiuchiRec r = m.Hiuchi[b];
    const double dist = Form.PickDistance();
    Cardinal bit = 0;
    // The start is tested first, so it wins when both ends lie within reach of the click.
    if (LessEps(Pt_Dist(P.X, P.Y, r.Line.P1.X, r.Line.P1.Y), dist, kEps)) {
        if (HasCounterbore(r.Counterbore1)) bit = cCounterboreMarkStart;
    } else if (LessEps(Pt_Dist(P.X, P.Y, r.Line.P2.X, r.Line.P2.Y), dist, kEps) && HasCounterbore(r.Counterbore2)) {
        bit = cCounterboreMarkEnd;
    }
    // Neither end within reach, or no counterbore at the end found: the brace stays as it was.
    if (bit == 0) return;
    r.Flags = r.Flags ^ bit;
    m.Hiuchi[b] = r;
}

}  // namespace

// Changed is only ever set to true here, so the caller must start it at false. Each mark is
// removed together with its counterbore, and a second call finds nothing to do.
void ClearMarkedCounterbores(bool& Changed, uint8_t& Start, uint8_t& End, Cardinal& Flags) {
    if (Flags & cCounterboreMarkStart) {
        Changed = true;
        Start = 0xFF;
        Flags &= ~cCounterboreMarkStart;
    }
    if (Flags & cCounterboreMarkEnd) {
        Changed = true;
        End = 0xFF;
        Flags &= ~cCounterboreMarkEnd;
    }
}

// The corners may come in any order, and a point on the border counts as inside: corners (500,0)
// and (0,300) span 0..500 by 0..300, so an end at (500,300) is marked. The bit is only added, so a
// second box over the same end does not unmark it.
bool MarkCounterboreInBox(const TPoint2D& C1, const TPoint2D& C2, const TPoint2D& End, Cardinal& Flags, int Bit,
                          uint8_t Counterbore) {
    const double x1 = std::min(C1.X, C2.X), x2 = std::max(C1.X, C2.X);
    const double y1 = std::min(C1.Y, C2.Y), y2 = std::max(C1.Y, C2.Y);
    if (End.X < x1 || End.X > x2 || End.Y < y1 || End.Y > y2 || !HasCounterbore(Counterbore)) return false;
    Flags |= Cardinal{1} << Bit;
    return true;
}

// One pick path serves two operations: cOpHiuchi_Dtl opens the brace's detail, any other toggles a
// counterbore. The brace is marked while the change runs.
uint8_t Cmd_HiuchiCounterbore(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                              uint8_t Floor, TInpVar& InpVar, uint8_t&) {
    TStepFields s(InpVar);
    switch (Event) {
        case ceCandidatePicked:
            s.Pick1 = s.PickTag;
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked: {
            const Integer b = PickedBrace(Form.Building(), s.Pick1);
            if (b == 0) return crNothing;
            Form.Building().Hiuchi[b].Mark = 1;
            const uint8_t result = Op == cOpHiuchi_Dtl ? ChangeBraceDetail(Form, b, Floor) : ToggleCounterbore(Form, Box, b);
            // The index is tested again because the change may have altered the table in the
            // meantime.
            if (b <= Form.Building().Hiuchi.Count()) Form.Building().Hiuchi[b].Mark = 0;
            // Even without a change a redraw is asked for, so that the temporary mark disappears
            // from the plan.
            return result == crNothing ? static_cast<uint8_t>(crRedraw) : result;
        }
        default: break;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D p;
    if (Form.PaintBoxBandRect(Box, Event, 0, p) != 1) return crNothing;
    return PickOrOfferCandidates(Form, p, {Form.OpElementKind()}, s);
}

// Picks and boxes only mark braces; nothing leaves the table until ceConfirm purges the marked
// ones.
uint8_t Cmd_HiuchiDelete(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType, uint8_t Floor,
                         TInpVar& InpVar, uint8_t&) {
    TStepFields s(InpVar);
    auto& braces = Form.Building().Hiuchi;
    switch (Event) {
        case ceConfirm: return PurgeMarkedHiuchi(Form.Building()) ? crModelChanged : crNothing;
        case ceCandidatePicked:
            s.Pick1 = s.PickTag;
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked: {
            const Integer b = PickedBrace(Form.Building(), s.Pick1);
            if (b == 0) return crNothing;
            // A click toggles the mark, while the drag box below only sets it, so a brace boxed by
            // mistake is released with a click.
            braces[b].Mark = braces[b].Mark == 0 ? 1 : 0;
            return crRedraw;
        }
        default: break;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D p;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 1, p);
    if (code == 1) return PickOrOfferCandidates(Form, p, {Form.OpElementKind()}, s);
    if (code != 5 || !Box) return crNothing;
    const TDragBox r = RoundedDragBox(*Box);
    for (int32_t i = 1; i <= braces.Count(); ++i) {
        const THiuchiRec& h = braces[i];
        // The table holds the braces of all storeys; a box marks only those of the storey being
        // edited.
        if (h.Floor != Floor) continue;
        if (Seg_CrossRect(h.Line.P1, h.Line.P2, {r.X1, r.Y1}, {r.X2, r.Y2})) braces[i].Mark = 1;
    }
    return crRedraw;
}

// Marks counterbores by click or box and clears them on ceConfirm. The confirm step goes through
// all six tables whatever the storey, as the marks themselves say what to clear.
uint8_t Cmd_CounterboreDelete(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                              uint8_t Floor, TInpVar&, uint8_t&) {
    BuildingModel& m = Form.Building();
    if (Event == ceConfirm) {
        bool changed = ClearMarkedIn(m.Sills, &TSillRec::EndCode1, &TSillRec::EndCode2);
        // The call stands before the || on purpose: with changed first, a change in one table
        // would short-circuit the rest and leave their marks uncleared.
        changed = ClearMarkedIn(m.Sleepers, &TSillRec::EndCode1, &TSillRec::EndCode2) || changed;
        changed = ClearMarkedIn(m.Beams, &TBeamRec::EndCode1, &TBeamRec::EndCode2) || changed;
        changed = ClearMarkedIn(m.Rosu, &TRosuRec::EndByte1, &TRosuRec::EndByte2) || changed;
        changed = ClearMarkedIn(m.Joists, &TJoistRec::EndCode1, &TJoistRec::EndCode2) || changed;
        changed = ClearMarkedIn(m.Hiuchi, &THiuchiRec::Counterbore1, &THiuchiRec::Counterbore2) || changed;
        return changed ? crModelChanged : crNothing;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D p;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 1, p);
    if (code == 1) {
        MarkCounterboreByClick(Form, p);
        return crRedraw;
    }
    if (code != 5 || !Box) return crNothing;
    const TDragBox r = RoundedDragBox(*Box);
    // Sills and sleepers are boxed on floor 1 only; the other four tables rely on the displayed
    // flag tested in MarkInBox.
    if (Floor == 1) {
        MarkInBox(m.Sills, r, &TSillRec::EndCode1, &TSillRec::EndCode2, &LineEnd<TSillRec>);
        MarkInBox(m.Sleepers, r, &TSillRec::EndCode1, &TSillRec::EndCode2, &LineEnd<TSillRec>);
    }
    MarkInBox(m.Beams, r, &TBeamRec::EndCode1, &TBeamRec::EndCode2, &LineEnd<TBeamRec>);
    MarkInBox(m.Rosu, r, &TRosuRec::EndByte1, &TRosuRec::EndByte2, &RosuEnd);
    MarkInBox(m.Hiuchi, r, &THiuchiRec::Counterbore1, &THiuchiRec::Counterbore2, &LineEnd<THiuchiRec>);
    MarkInBox(m.Joists, r, &TJoistRec::EndCode1, &TJoistRec::EndCode2, &LineEnd<TJoistRec>);
    return crRedraw;
}
