// The load-adjustment line (荷重加減(線)): the line is entered by two points,
// then the beams, roof framing members, sills and sleepers that carry it
// are chosen, and the confirm lays the line's piece on each of them.

#include <algorithm>
#include <cmath>
#include <vector>

#include "commands/lines/horizontal_member_input.h"
#include "commands/support/command_support.h"
#include "core/operations/input_state.h"
#include "core/panels/panel_readers.h"
#include "core/operations/step_fields.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/access/element_lists.h"
#include "model/access/member_info.h"
#include "model/picking/element_marks.h"
#include "model/picking/element_pick.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/object_lists.h"
#include "platform/string_list.h"

namespace {

constexpr double kEps = 1e-4;

// Beams, ridges, purlins, hip and valley rafters, sloped beams, sills and sleepers.
const std::vector<Byte> kCarriers{2, 17, 18, 19, 20, 21, 88, 89};

TElementKindSet CarrierKinds() {
    TElementKindSet k;
    for (Byte b : kCarriers) k.Include(b);
    return k;
}

// The OfsIDs of the chosen carriers.
std::vector<Integer> ChosenCarriers(const BuildingModel& Building) {
    // The marks in the model are the record of what was chosen. The list carries positions that
    // change with the table, so each one is turned into its OfsID before anything else uses it.
    TStringList list;
    ListElementsOfKindsByMark(Building, CarrierKinds(), &list, 1);
    std::vector<Integer> ids;
    for (int i = 0; i < list.Count(); ++i)
        ids.push_back(MemberIdFromIndex(Building, static_cast<Integer>(list.Objects(i))));
    return ids;
}

}  // namespace

// A carrier hit by the click ends up in Pick1, either directly or through the candidate menu, and
// AdjustLineToggle then works on that field. Nothing is marked here.
uint8_t AdjustLineClick(TEditorServices& Form, TInpVar& InpVar, const TPoint2D& Cursor) {
    TStepFields S(InpVar);
    TStringList list;
    Byte side = 0;
    const Integer id =
        PickElementAt(Form.Building(), true, true, Cursor, Form.PickDistance(), kCarriers, side, &list, nullptr, false);
    return PostPickOrOfferCandidates(Form, id, list, S.Pick1);
}

uint8_t AdjustLineToggle(BuildingModel& Building, TInpVar& InpVar) {
    TStepFields S(InpVar);
    // Pick1 comes from the pick or the candidate menu of the carrier kinds.
    if (S.Pick1 <= 0) return crNothing;
    MarkElementNoRedraw(Building, S.Pick1, IsElementMarked(Building, S.Pick1) == 1 ? 0 : 1);
    return crRedraw;
}

// ChosenCarriers returns its own vector of IDs, so clearing marks inside the loop cannot disturb
// the list being walked.
void UnmarkAdjustLineMembers(BuildingModel& Building) {
    for (Integer id : ChosenCarriers(Building)) MarkElementNoRedraw(Building, id, 0);
}

// Until the panel is accepted, every exit returns crNothing and leaves the marks and the band
// alone, so the user can carry on choosing. After that, each chosen member is unmarked, whether or
// not the line reaches it.
uint8_t CompleteAdjustLine(TEditorServices& Form, TInpVar& InpVar, const std::function<void()>& EraseBand) {
    TStepFields S(InpVar);
    const std::vector<Integer> chosen = ChosenCarriers(Form.Building());
    if (chosen.empty()) return crNothing;
    TPF301Reader* panel = Form.Panel();
    if (!panel) return crNothing;
    TLoadAdjustValues v;
    TPanelCall call;
    call.Caption = "荷重加減(線)";
    call.Silent = Form.IsContinuous();
    const TPoint at = Form.CursorScreenPoint();
    call.X = at.X;
    call.Y = at.Y;
    if (!panel->ReadAdjstInp(call, v)) return crNothing;
    if (EraseBand) EraseBand();
    TList_AdjstLine& list = Form.Building().Lists.AdjstLine;
    bool changed = false;
    for (Integer id : chosen) {
        TSegment2D seg;
        if (ClipLineToMember(Form.Building(), id, S.Pt1, S.Pt2, seg)) {
            const int32_t at = list.IndexOf(id, seg);
            // The old entry is looked up before Set writes the new one. A piece counts as changed
            // when the member had none at this stretch or had one with another value; repeating
            // the same input therefore ends in crStepReset.
            changed = changed || at < 0 || list.GetItem(at).Value != v.Value;
            list.Set(id, seg, v.Value);
        }
        MarkElementNoRedraw(Form.Building(), id, 0);
    }
    if (!changed) return crStepReset;
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

// Projects both points onto the member's axis and cuts the result to its length. With an axis from
// (0,0) to (3000,0), W 120 and a line from (-500,20) to (1000,20), t1 is -500 and t2 is 1000, so
// Seg runs from (0,0) to (1000,0). Seg follows the member's direction whichever point was entered
// first.
bool ClipLineToMember(const BuildingModel& Building, Integer OfsID, const TPoint2D& P1, const TPoint2D& P2,
                      TSegment2D& Seg) {
    TBuzaiInfoRec info{};
    GetMemberInfo(Building, OfsID, info);
    const TPoint2D a = info.P1, b = info.P2;
    const double len = std::hypot(b.X - a.X, b.Y - a.Y);
    // A member without length has no direction, and the divisions below would fail.
    if (len <= 0) return false;
    const double ux = (b.X - a.X) / len, uy = (b.Y - a.Y) / len;
    auto along = [&](const TPoint2D& p) { return (p.X - a.X) * ux + (p.Y - a.Y) * uy; };
    auto across = [&](const TPoint2D& p) { return std::fabs((p.Y - a.Y) * ux - (p.X - a.X) * uy); };
    const double t1 = along(P1), t2 = along(P2);
    if (LessEps(t1, 0, kEps) && LessEps(t2, 0, kEps)) return false;
    if (GreaterEps(t1, len, kEps) && GreaterEps(t2, len, kEps)) return false;
    const double half = info.W / 2;
    // Both points must lie strictly inside the member's width, even a point beyond its end. A line
    // that merely crosses the member gets no piece.
    if (GreaterEqEps(across(P1), half, kEps) || GreaterEqEps(across(P2), half, kEps)) return false;
    const double from = std::max(0.0, std::min(t1, t2)), to = std::min(len, std::max(t1, t2));
    Seg = {{a.X + ux * from, a.Y + uy * from}, {a.X + ux * to, a.Y + uy * to}};
    return true;
}
