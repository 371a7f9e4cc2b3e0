/*
 * Acts on one picked member: switches its dummy or no-machining flag, or shows its calculation
 * check. A mouse release picks; a direct hit, or later the choice from the candidate menu, is
 * stored in the step state and followed by a posted ceConfirm. The work itself is done at that
 * confirm, so pick and confirm are separate events that share the target and the Shift flag
 * through the TInpVar. The single-member drawings and the single wall assembly are turned away
 * before any of this.
 */
#include "commands/selection/single_member_commands.h"

#include <string>
#include <vector>

#include "commands/support/command_support.h"
#include "core/operations/input_state.h"
#include "core/operations/step_fields.h"
#include "model/access/element_address.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/picking/element_pick.h"
#include "platform/dialogs.h"
#include "platform/string_list.h"

namespace {

// The kinds of the dummy and no-machining switches, in the pick's order.
const std::vector<Byte> kFlagKinds = {1,  15, 88, 89, 2,  17,  18,  21,  19,
                                      20, 33, 37, 35, 125, 127, 128, 129, 130};
const std::vector<Byte> kCheckKinds = {1, 15, 94, 88, 89, 2, 17, 18, 21, 19, 20, 33, 96, 143, 91, 102, 12, 104, 3};

// Carries the Shift state of the pick over to the confirm, which arrives as a later event.
uint8_t& ShiftAtPick(TInpVar& V) { return V.Flag4; }

// Bit counts from 0 and must stay below 32: bit 7 tests the mask 128, bit 21 the mask 2097152.
bool FlagBitOf(const TBuzaiInfoRec& Info, uint8_t Bit) { return (Info.Flags & (Cardinal{1} << Bit)) != 0; }

uint8_t Pick(TEditorServices& Form, TOpeType Op, const TPoint2D& P, TInpVar& V) {
    const bool flags = Op == cOpDamy_Select || Op == cOpNoProc_Select;
    const std::vector<Byte>& kinds = flags ? kFlagKinds : kCheckKinds;
    TStringList list;
    Byte end = 0;
    // Cleared before the search, so that a miss does not leave the previous member as target for a
    // later confirm.
    SingleMemberTarget(V) = -1;
    // The popup shows each candidate's present state of the flag switched.
    TPickCheckFn check;
    // For the calculation check the function stays empty, since that command switches no flag.
    if (Op == cOpDamy_Select) check = IsDummyMember;
    if (Op == cOpNoProc_Select) check = IsNoMachiningMember;
    const Integer found =
        PickElementAt(Form.Building(), true, true, P, Form.PickDistance(), kinds, end, &list, check, false);
    if (found >= 1) {
        SingleMemberTarget(V) = found;
        V.Flag3 = end;
        Form.PostCommandEvent(ceConfirm);
        return crNothing;
    }
    // Found is passed as 0, so the helper can do no more than offer the list; a direct hit has
    // already posted ceConfirm above.
    return PostPickOrOfferCandidates(Form, 0, list, SingleMemberTarget(V), true);
}

uint8_t ConfirmPicked(TEditorServices& Form, TOpeType Op, TShiftState Shift, TInpVar& V) {
    const Integer id = SingleMemberTarget(V);
    if (id < 1) return crNothing;
    switch (Op) {
        case cOpDamy_Select:
        case cOpNoProc_Select: {
            const uint8_t bit = Op == cOpDamy_Select ? cDummyMemberBit : cNoMachiningBit;
            TBuzaiInfoRec info{};
            GetMemberInfo(Form.Building(), id, info);
            // The present state is read at the confirm, so confirming a member that has the bit
            // clears it and one without it gets it.
            if (FlagBitOf(info, bit)) ClearMemberFlagBit(Form.Building(), id, bit);
            else SetMemberFlagBit(Form.Building(), id, bit);
            // Without a target, a repeated confirm stops at the id test instead of switching the
            // flag back.
            SingleMemberTarget(V) = -1;
            return crModelChanged;
        }
        case cOpKeisanCheckOne: {
            // Shift counts when held at the confirm or when remembered from the pick.
            const bool stress = (Shift & ssShift) != 0 || ShiftAtPick(V) != 0;
            if (!Form.ShowMemberCheck(ResolveMemberId(Form.Building(), id), stress))
                MessageDlg(cCommandNotAvailableMessage, mtInformation, {mbOK});
            return crNothing;
        }
        default: return crNothing;
    }
}

}  // namespace

bool IsDummyMember(const TBuzaiInfoRec& Info) { return FlagBitOf(Info, cDummyMemberBit); }
bool IsNoMachiningMember(const TBuzaiInfoRec& Info) { return FlagBitOf(Info, cNoMachiningBit); }

int32_t& SingleMemberTarget(TInpVar& V) { return V.Pick1; }

uint8_t Cmd_SingleMemberSelect(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                               uint8_t, TInpVar& V, uint8_t&) {
    // The single-member drawings and the single wall assembly produce
    // nothing yet: they refuse to start, and the object selection's confirm
    // is told the same.
    if (Op == cOpZumen_SingleT || Op == cOpZumen_SingleY || Op == cOpZumen_SingleH || Op == cOpWallKumitate_One) {
        if (Event == ceStart) return RefuseNotAvailable();
        if (Event == ceConfirm) MessageDlg(cCommandNotAvailableMessage, mtInformation, {mbOK});
        return crNothing;
    }
    if (Op != cOpDamy_Select && Op != cOpNoProc_Select && Op != cOpKeisanCheckOne) return crNothing;
    if (Event >= cePress && Event <= ceRelease) {
        TPoint2D p;
        const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
        // Every mouse event goes through the paint box first, but a pick needs a release with code
        // 1 or 9; 9 is remembered as the Shift pick.
        if (Event != ceRelease || (code != 1 && code != 9)) return crNothing;
        ShiftAtPick(V) = code == 9 ? 1 : 0;
        return Pick(Form, Op, p, V);
    }
    switch (Event) {
        case ceCandidatePicked:
            // The menu choice joins the path of a direct hit: target set, then ceConfirm.
            SingleMemberTarget(V) = StepPickedCandidate(V);
            Form.PostCommandEvent(ceConfirm);
            return crNothing;
        case ceConfirm: return ConfirmPicked(Form, Op, Shift, V);
        default: return crNothing;
    }
}
