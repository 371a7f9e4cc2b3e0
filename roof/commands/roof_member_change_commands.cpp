/*
 * Edits roof framing members, rafters and roof lines that already exist: section values, end shape
 * flags, rafter end cuts and line kinds. The two value changes collect marks over several clicks
 * or bands and apply one page to the marked records on ceConfirm, with the first marked record
 * filling the page. The end stretch gathers its rafter ends in TInpVar, while the end shape and
 * line kind commands finish their work within a single click. Guide shapes are taken off the
 * screen by drawing them a second time, so GuideShown has to match what is currently visible.
 */
#include "roof/commands/roof_command_support.h"
#include "roof/commands/roof_member_change_commands.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/operations/input_state.h"
#include "core/panels/panel_readers.h"
#include "core/shapes/point_helpers.h"
#include "core/panels/roof_panel_readers.h"
#include "core/operations/step_fields.h"
#include "drawing/params/plan_canvas.h"
#include "drawing/elements/roof_drawing.h"
#include "drawing/params/shape_input.h"
#include "geometry/tolerance.h"
#include "geometry/vcl_canvas.h"
#include "geometry/vector_math.h"
#include "model/access/element_address.h"
#include "model/edits/edit_follow_up.h"
#include "model/edits/member_end_lists.h"
#include "model/edits/roof_upkeep.h"
#include "model/outlines/grid_crossings.h"
#include "model/picking/element_pick.h"
#include "model/services/bolt_auto_settings.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/roof_records.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/string_list.h"
#include "roof/commands/roof_input_commands.h"
#include "roof/commands/roof_member_box_selection.h"
#include "roof/framing/member_refit.h"
#include "roof/geometry/roof_element_search.h"

namespace {

constexpr double kEps = 1e-4;
// These numbers are compared with the Kind stored in the records and with the element kind of the
// running command, so they cannot be renumbered here alone. Kinds 17 to 27 are looked up in the
// Rosu table, 33 in the Taru table.
constexpr Byte kKindRidge = 17, kKindPurlin = 18, kKindHip = 19, kKindValley = 20, kKindClimb = 21;
constexpr Byte kKindStop = 26, kKindTie = 27, kKindRafter = 33;

// Any nonzero mark becomes 0, not only mark 1.
Byte Flip(Byte Mark) { return Mark == 0 ? 1 : 0; }

// Without a canvas or box a null guide is returned, so the callers can draw without checking. The
// real guide is built on references to both and is made anew for each event.
std::unique_ptr<TShapeGuide> Guide(TEditorServices& F, TQPaintBox* Box) {
    TCanvas* c = F.GetCanvas();
    if (!c || !Box) return std::make_unique<TNullShapeGuide>();
    return std::make_unique<TCanvasShapeGuide>(*c, *Box);
}

struct TBand {
    // C1 holds the smaller and C2 the larger coordinates, whichever way the band was dragged.
    TPoint2D C1, C2;
};
TBand BandOf(const TQPaintBox& Box) {
    const auto r = [](double X) { return static_cast<double>(RoundHalfUp(X)); };
    return {{r(std::min(Box.DragStartX, Box.DragEndX)), r(std::min(Box.DragStartY, Box.DragEndY))},
            {r(std::max(Box.DragStartX, Box.DragEndX)), r(std::max(Box.DragStartY, Box.DragEndY))}};
}

// The length summary a page shows for one marked member; none without the
// machining data.
std::vector<std::string> LengthLines(const BuildingModel& Building, Integer Member) {
    std::vector<std::string> out;
    // The lines are copied only after the listing has succeeded, so a missing service gives an
    // empty result and not half a list. Other exceptions pass through to the caller.
    try {
        TStringList l;
        ListMemberLengthInfo(Building, Member, l);
        for (int k = 0; k < l.Count(); ++k) out.push_back(l.Strings(k));
    } catch (const EServiceNotAvailable&) {
    }
    return out;
}

// True when P lies clearly nearer A than B.
bool NearerStart(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P) {
    // Equal distances, or a lead of no more than 1e-4, count as the end: a click at the exact
    // middle of a member picks its second end.
    return Pt_Dist(P.X, P.Y, A.X, A.Y) < Pt_Dist(P.X, P.Y, B.X, B.Y) - kEps;
}

// ---- framing member change --------------------------------------------------

struct TRosuPage {
    // What the pages of the different kinds give back, in one form. Only the fields the template's
    // kind has on its page are meaningful; a hip leaves Top at 0, for example, so ApplyRosuPage
    // checks the kind before it writes a field.
    TRoofSection Section;
    uint8_t Finish = 0;
    double Top = 0, Extra = 0, ExtraEnd = 0;
    uint8_t Gusset = 0;
    double GussetSize = 0;
};

// The record's Depth is the page's Height. ApplyRosuPage maps the same fields back, so the two
// must be changed together.
TRoofSection SectionOf(const TRosuRec& R) {
    TRoofSection s;
    s.Material = R.MaterialCode;
    s.WidthCode = R.WidthCode;
    s.HeightCode = R.DepthCode;
    s.Width = R.Width;
    s.Height = R.Depth;
    return s;
}

// The page of the template's kind; false when cancelled or there is none.
bool AskRosuPage(TEditorServices& F, const TRosuRec& T, int32_t Marked, TRosuPage& Out) {
    TTF301Reader& panel = RoofCommandPanel(F);
    const std::string caption = ElementKindName(T.Kind) + "の変更";
    TPanelCall call = RoofPanelCallAt(F, caption, false);
    // Lengths are shown for a single marked member only; with several, the template's lengths
    // would not hold for the others.
    if (Marked == 1) call.PropertyLines = LengthLines(F.Building(), OfsBaseValue(kBaseRosu) + T.ID);
    // Section and finish start from the template, so a page that does not ask for a finish leaves
    // the template's value in Out.
    Out.Section = SectionOf(T);
    Out.Finish = T.Method;
    switch (T.Kind) {
        case kKindRidge:
        case kKindPurlin: {
            TRidgeInputValues v;
            double above = 0;
            v.InputGridRec = NearestGridRecByHeight(F.Building(), T.Floor, above, 1, T.Z1);
            v.Section = Out.Section;
            v.Finish = T.Method;
            // The two stored extras travel under different names: Reserved105 is Extra throughout,
            // while Reserved113 is ExtraCopy on the page and ExtraEnd in Out.
            v.Extra = T.Reserved105;
            v.ExtraCopy = T.Reserved113;
            v.Top = T.Z1;
            const bool ok = T.Kind == kKindRidge ? panel.ReadMuneInp(F.Building(), call, v)
                                                 : panel.ReadMoyaInp(F.Building(), call, v);
            // Out takes the page's values only after this test, so a cancelled page leaves the
            // template's section and finish in it.
            if (!ok) return false;
            Out.Section = v.Section;
            Out.Finish = v.Finish;
            Out.Top = v.Top;
            Out.Extra = v.Extra;
            Out.ExtraEnd = v.ExtraCopy;
            return true;
        }
        // Hips and valleys give section and finish only; their page sets no height.
        case kKindHip:
        case kKindValley: {
            TRoofMemberInputValues v;
            v.Section = Out.Section;
            v.Finish = T.Method;
            const bool ok = T.Kind == kKindHip ? panel.ReadSumiChg(call, v) : panel.ReadTaniChg(call, v);
            if (!ok) return false;
            Out.Section = v.Section;
            Out.Finish = v.Finish;
            return true;
        }
        case kKindClimb: {
            TClimInputValues v;
            double above = 0;
            // Unlike a ridge or purlin, this member can have two different end heights, so a grid
            // record is looked up for each end.
            v.StartGridRec = NearestGridRecByHeight(F.Building(), T.Floor, above, 1, T.Z1);
            v.EndGridRec = NearestGridRecByHeight(F.Building(), T.Floor, above, 1, T.Z2);
            v.Section = Out.Section;
            v.Finish = T.Method;
            v.StartTop = T.Z1;
            v.EndTop = T.Z2;
            if (!panel.ReadClimChg(F.Building(), call, v)) return false;
            Out.Section = v.Section;
            Out.Finish = v.Finish;
            return true;
        }
        case kKindStop: {
            TKoroInpValues v;
            v.Section = Out.Section;
            // For this kind Reserved123 and Reserved124 hold the gusset choice and its size.
            v.Gusset = T.Reserved123;
            v.GussetSize = T.Reserved124;
            if (!panel.ReadKoroChg(call, v)) return false;
            Out.Section = v.Section;
            Out.Gusset = v.Gusset;
            Out.GussetSize = v.GussetSize;
            return true;
        }
        case kKindTie: {
            TKeepInpValues v;
            v.Section = Out.Section;
            if (!panel.ReadKeepChg(call, v)) return false;
            Out.Section = v.Section;
            return true;
        }
        // Gives the same answer as a cancelled page, which would clear the marks;
        // ConfirmRosuChange therefore asks HasRosuPage first.
        default: return false;
    }
}

// Has to list the same kinds as the switch in AskRosuPage. A kind named only here would reach the
// default there and be treated as cancelled.
bool HasRosuPage(Byte Kind) {
    switch (Kind) {
        case kKindRidge: case kKindPurlin: case kKindHip: case kKindValley: case kKindClimb: case kKindStop:
        case kKindTie: return true;
        default: return false;
    }
}

void ApplyRosuPage(BuildingModel& Building, int32_t I, const TRosuPage& P, Byte TemplateKind) {
    BuildingModel& m = Building;
    TRosuRec r = m.Rosu[I];
    // The record before the change: its face line is needed for the projection and its size,
    // height and ends for the follow-up.
    const TRosuRec old = r;
    const Integer address = OfsBaseValue(kBaseRosu) + r.ID;
    // Hips and valleys keep their square-end setting in that bit.
    if (r.Kind != kKindHip && r.Kind != kKindValley) r.Flags = r.Flags & ~Cardinal(0x2000);
    TStringList joints;
    // The end joints are listed while the table still holds the old member; the follow-up at the
    // end receives this list.
    ListMemberEndJoints(m, address, joints, false);
    r.MaterialCode = P.Section.Material;
    r.WidthCode = P.Section.WidthCode;
    r.DepthCode = P.Section.HeightCode;
    r.Width = P.Section.Width;
    r.Depth = P.Section.Height;
    // TemplateKind decides which page values exist, r.Kind which geometry the member itself has.
    // The finish is written only for kinds whose page offers one; stops and ties keep their
    // Method.
    if (TemplateKind == kKindRidge || TemplateKind == kKindPurlin || TemplateKind == kKindHip ||
        TemplateKind == kKindValley || TemplateKind == kKindClimb)
        r.Method = P.Finish;
    if (TemplateKind == kKindPurlin) {
        r.Reserved105 = P.Extra;
        r.Reserved113 = P.ExtraEnd;
    }
    if (TemplateKind == kKindStop) {
        r.Reserved123 = P.Gusset;
        r.Reserved124 = P.GussetSize;
    }
    if (r.Kind == kKindPurlin) {
        // The face line stays on its side, brought back onto the centre line's length.
        r.Q1 = Pt_ProjectOnLine(old.Q1, old.Q2, r.P1);
        r.Q2 = Pt_ProjectOnLine(old.Q1, old.Q2, r.P2);
    } else {
        // Other kinds have no separate face line, so Q lies on the centre line.
        r.Q1 = r.P1;
        r.Q2 = r.P2;
    }
    const bool level = TemplateKind == kKindRidge || TemplateKind == kKindPurlin;
    // One height goes to both ends: a Top of 3200 makes Z1 and Z2 3200 on each marked member,
    // whatever heights they had before.
    if (level) r.Z1 = r.Z2 = P.Top;
    // The record has to be stored before the follow-up, which gets the building and the old and
    // new values side by side.
    m.Rosu[I] = r;
    if (level)
        UpdateAfterMemberChange(Building, kMemberChangeRoofShape, r.Floor, address, r.JointNo1, r.JointNo2, old.Width,
                                old.Depth, old.Z1, r.Width, r.Depth, r.Z1, old.P1, old.P2, r.P1, r.P2, 0, 0, joints);
}

uint8_t ConfirmRosuChange(TEditorServices& F, TQPaintBox* Box, Byte CommandKind) {
    BuildingModel& m = F.Building();
    int32_t first = 0, marked = 0;
    for (int32_t i = 1; i <= m.Rosu.Count(); ++i)
        if (m.Rosu[i].Mark == 1) {
            // The first marked record in table order becomes the template; the count decides
            // whether lengths are shown.
            if (first == 0) first = i;
            ++marked;
        }
    if (first == 0) return crNothing;
    const TRosuRec tmpl = m.Rosu[first];
    // Leaves without touching the marks, unlike a cancelled page.
    if (!HasRosuPage(tmpl.Kind)) return crNothing;
    TRosuPage page;
    if (!AskRosuPage(F, tmpl, marked, page)) {
        for (int32_t i = 1; i <= m.Rosu.Count(); ++i)
            if (m.Rosu[i].Mark != 0) {
                m.Rosu[i].Mark = 0;
                RedrawOnPlan(F, Box, i, DrawPlan_RoofMember);
            }
        return crNothing;
    }
    // A ridge's or purlin's new depth places the default bolts at its ends
    // from the stored bolt choices, without their dialog.
    if (tmpl.Kind == kKindRidge || tmpl.Kind == kKindPurlin)
        for (int32_t i = 1; i <= m.Rosu.Count(); ++i) {
            // Looks for one marked member whose depth really changes. If none does, the stored
            // bolt choices are not needed and cannot block the change.
            if (m.Rosu[i].Mark != 1 || EqualEps(m.Rosu[i].Depth, page.Section.Height, 1e-4)) continue;
            if (const std::string why = BoltAutoCodeRefusal(ElementKindName(tmpl.Kind) + "の変更を実行できません");
                !why.empty()) {
                MessageDlg(why, mtError, {mbOK});
                // Nothing has been written at this point and the marks stay, so the user can
                // confirm again once the bolt choices allow it.
                return crNothing;
            }
            // The refusal depends on the kind and not on the single member, so one check is
            // enough.
            break;
        }
    for (int32_t i = 1; i <= m.Rosu.Count(); ++i)
        if (m.Rosu[i].Mark == 1) ApplyRosuPage(F.Building(), i, page, tmpl.Kind);
    // Ridges and purlins were already followed up one by one in ApplyRosuPage. For the other kinds
    // a single refit runs after the last record is written.
    if (CommandKind != kKindRidge && CommandKind != kKindPurlin) RefitRoofFramingMembers(F.Building(), -1);
    ClearRosuMarks(m);
    return crModelChanged;
}

// ---- rafter change ------------------------------------------------------------

uint8_t ConfirmTaruChange(TEditorServices& F, TQPaintBox* Box) {
    BuildingModel& m = F.Building();
    int32_t first = 0, marked = 0;
    for (int32_t i = 1; i <= m.Taru.Count(); ++i)
        if (m.Taru[i].Mark == 1) {
            if (first == 0) first = i;
            ++marked;
        }
    if (first == 0) return crNothing;
    const TTaruRec tmpl = m.Taru[first];
    // The template has to be a rafter of kind 33; otherwise the command ends and the marks stay.
    if (tmpl.Kind != kKindRafter) return crNothing;
    TTaruInpValues page;
    page.Rafter.Material = tmpl.MaterialCode;
    page.Rafter.WidthCode = tmpl.WidthCode;
    page.Rafter.HeightCode = tmpl.DepthCode;
    page.Rafter.Width = tmpl.Width;
    page.Rafter.Height = tmpl.Depth;
    TPanelCall call = RoofPanelCallAt(F, "垂木の変更", false);
    if (marked == 1) call.PropertyLines = LengthLines(m, OfsBaseValue(kBaseTaru) + tmpl.ID);
    if (!RoofCommandPanel(F).ReadTaruChg(call, page)) {
        // Cancelling clears the whole selection and redraws the rafters that were marked.
        for (int32_t i = 1; i <= m.Taru.Count(); ++i)
            if (m.Taru[i].Mark != 0) {
                m.Taru[i].Mark = 0;
                RedrawOnPlan(F, Box, i, DrawPlan_Rafter);
            }
        return crNothing;
    }
    // Only what the page shows is written; each rafter keeps its other values.
    for (int32_t i = 1; i <= m.Taru.Count(); ++i) {
        TTaruRec r = m.Taru[i];
        if (r.Mark != 1) continue;
        r.MaterialCode = page.Rafter.Material;
        r.WidthCode = page.Rafter.WidthCode;
        r.DepthCode = page.Rafter.HeightCode;
        r.Width = page.Rafter.Width;
        r.Depth = page.Rafter.Height;
        m.Taru[i] = r;
    }
    // Runs once, after the new depths are all stored, so that the heights are worked out from the
    // final sizes.
    RefreshRafterHeights(F.Building(), -1);
    ClearTaruMarks(m);
    return crModelChanged;
}

// ---- end shape flags ----------------------------------------------------------

uint8_t EndShapeClick(TEditorServices& F, TQPaintBox* Box, TOpeType Op, const TPoint2D& P) {
    const Byte kind = F.OpElementKind();
    BuildingModel& m = F.Building();
    // Rafters live in the Taru table, hips and valleys in Rosu. The index i belongs to one or the
    // other, so each later access has to branch on this.
    const bool rafter = kind == kKindRafter;
    if (!rafter && kind != kKindHip && kind != kKindValley) return crNothing;
    const int32_t i = rafter ? FindTaruNear(F.Building(), kKindRafter, P, F.PickDistance())
                             : FindRosuNear(F.Building(), kind, P, F.PickDistance());
    if (i < 1) return crNothing;
    TPoint2D a, b;
    uint32_t flags = 0;
    if (rafter) {
        // The mark shows the member as picked while the page is open; it is taken back before the
        // function returns.
        m.Taru[i].Mark = Flip(m.Taru[i].Mark);
        RedrawOnPlan(F, Box, i, DrawPlan_Rafter);
        a = m.Taru[i].P1, b = m.Taru[i].P2, flags = m.Taru[i].Flags;
    } else {
        m.Rosu[i].Mark = Flip(m.Rosu[i].Mark);
        RedrawOnPlan(F, Box, i, DrawPlan_RoofMember);
        a = m.Rosu[i].P1, b = m.Rosu[i].P2, flags = m.Rosu[i].Flags;
    }
    // The click position chooses the end: the half of the member that was clicked is the one whose
    // flags are edited.
    const bool start = NearerStart(a, b, P);
    const bool square = Op == cOpTaru_EdgeKane;
    const char* name = kind == kKindHip ? "隅木" : kind == kKindValley ? "谷木" : "垂木";
    TTaruChgEdgValues page;
    // Both lists are ordered so that index 1 stands for the set flag: square end in the first, no
    // shape check in the second.
    page.Choices = square ? std::vector<std::string>{"標準", "端部矩形状"}
                          : std::vector<std::string>{"端部形状チェックする", "端部形状チェックしない"};
    const uint32_t both = start ? (kStartNoShapeCheck | kStartSquareEnd) : (kEndNoShapeCheck | kEndSquareEnd);
    page.Index = (flags & both) ? 1 : 0;
    // Picks one of four bits from the operation and the clicked end. A square-end command clicked
    // near P1 edits kStartSquareEnd.
    const uint32_t bit = square ? (start ? kStartSquareEnd : kEndSquareEnd) : (start ? kStartNoShapeCheck : kEndNoShapeCheck);
    uint8_t result = crNothing;
    if (RoofParameterPanel(F).ReadTaruChgEdg(RoofPanelCallAt(F, std::string(name) + (square ? "の端部矩形状" : "の端部変更"), false),
                                         page)) {
        // Only the chosen bit changes, so the flags of the other end and the rest of the word
        // survive.
        flags = page.Index == 1 ? (flags | bit) : (flags & ~bit);
        if (rafter) m.Taru[i].Flags = flags;
        else m.Rosu[i].Flags = flags;
        result = crModelChanged;
    }
    if (rafter) {
        // Set to 0 and not flipped back, so a member that was marked before the click also ends up
        // unmarked. This runs after a cancelled page too.
        m.Taru[i].Mark = 0;
        RedrawOnPlan(F, Box, i, DrawPlan_Rafter);
    } else {
        m.Rosu[i].Mark = 0;
        RedrawOnPlan(F, Box, i, DrawPlan_RoofMember);
    }
    return result;
}

// ---- rafter end stretch --------------------------------------------------------

// The picked ends: their points in the first point array and, in the second
// and third, the rafter index (X) and the end (Y), Count1 of them.
uint8_t DrawStretchCrosses(TShapeGuide& G, const TInpVar& V) {
    // Called once to show the crosses and again to remove them. The entries must be the same in
    // both calls, or crosses would be left behind.
    for (int32_t k = 0; k < V.Count1; ++k) G.Cross(V.PointArrays[0][size_t(k)]);
    // The return value is meant for GuideShown: 255 when something was drawn, 0 for an empty list.
    return V.Count1 > 0 ? 255 : 0;
}

int32_t EntryOf(const TInpVar& V, int32_t Rafter, int32_t End) {
    for (int32_t k = 0; k < V.Count1; ++k) {
        // Index and end are small whole numbers kept in doubles, which hold them exactly, so
        // casting and comparing with == works.
        const TPoint2D e = V.PointArrays[1][size_t(k)];
        if (static_cast<int32_t>(e.X) == Rafter && static_cast<int32_t>(e.Y) == End) return k;
    }
    return -1;
}

// Another rafter of the face continues at this end: a joint, not an end.
bool IsJointEnd(BuildingModel& Building, int32_t Rafter, int32_t End) {
    const BuildingModel& m = Building;
    const TTaruRec t = m.Taru[Rafter];
    const TPoint2D p = End == 0 ? t.P1 : t.P2;
    for (int32_t i = 1; i <= m.Taru.Count(); ++i) {
        if (i == Rafter) continue;
        const TTaruRec o = m.Taru[i];
        if (o.FaceNo != t.FaceNo) continue;
        // Compares opposite ends only. With rafters (0, 0)-(0, 2000) and (0, 2000)-(0, 4000) on
        // one face, the point (0, 2000) is a joint for both; two rafters that merely start at the
        // same point are not joined.
        if (Pt_IsNear(End == 0 ? o.P2 : o.P1, p)) return true;
    }
    return false;
}

void StretchPick(TEditorServices& F, TQPaintBox* Box, TShapeGuide& G, TInpVar& V, const TPoint2D& P,
                 uint8_t& GuideShown) {
    BuildingModel& m = F.Building();
    const int32_t i = FindTaruNear(F.Building(), kKindRafter, P, F.PickDistance());
    if (i < 1) return;
    const TTaruRec t = m.Taru[i];
    const int32_t end = NearerStart(t.P1, t.P2, P) ? 0 : 1;
    if (IsJointEnd(F.Building(), i, end)) return;
    // The old crosses are removed before the list changes, while it still matches what is on the
    // screen.
    if (GuideShown) DrawStretchCrosses(G, V);
    GuideShown = 0;
    const int32_t k = EntryOf(V, i, end);
    // Picking an end a second time takes it out again. Later entries move down one place in both
    // arrays, which keeps them in step: with 3 entries and k = 0, entries 1 and 2 become 0 and 1.
    if (t.Mark != 0 && k >= 0) {
        for (int32_t j = k; j + 1 < V.Count1; ++j) {
            V.PointArrays[0][size_t(j)] = V.PointArrays[0][size_t(j + 1)];
            V.PointArrays[1][size_t(j)] = V.PointArrays[1][size_t(j + 1)];
        }
        --V.Count1;
        // The rafter stays marked as long as its other end is still in the list.
        if (EntryOf(V, i, 1 - end) < 0) {
            m.Taru[i].Mark = 0;
            RedrawOnPlan(F, Box, i, DrawPlan_Rafter);
        }
    } else if (V.Count1 >= kMaxStretchEnds) {
        MessageDlg("一括選択は" + std::to_string(kMaxStretchEnds) + "本までです。", mtWarning, {mbOK});
    } else {
        V.PointArrays[0][size_t(V.Count1)] = end == 0 ? t.P1 : t.P2;
        // The table index is stored, not the ID, so an entry is right only while the rafter table
        // keeps its order.
        V.PointArrays[1][size_t(V.Count1)] = {double(i), double(end)};
        ++V.Count1;
        m.Taru[i].Mark = 1;
        RedrawOnPlan(F, Box, i, DrawPlan_Rafter);
    }
    // Draws the new list and records whether there is anything to remove next time. A refused pick
    // also comes through here, which restores the old crosses.
    GuideShown = DrawStretchCrosses(G, V);
}

uint8_t ConfirmStretch(TEditorServices& F, TQPaintBox* Box, TShapeGuide& G, TInpVar& V, uint8_t& GuideShown) {
    if (V.Count1 < 1) return crNothing;
    BuildingModel& m = F.Building();
    const TPoint2D first = V.PointArrays[1][0];
    const int32_t r0 = static_cast<int32_t>(first.X);
    // The index was stored during an earlier event, so it is checked against the present table
    // size before use.
    if (r0 < 1 || r0 > m.Taru.Count()) return crNothing;
    const TTaruRec t0 = m.Taru[r0];
    // The cut of the end picked first fills the page; the values accepted there are then given to
    // each picked end.
    const TRoofEndCut c0 = first.Y == 0 ? t0.EndCut1 : t0.EndCut2;
    TTaruEdgeValues page;
    page.Shape = c0.B1;
    page.Direction = c0.B2;
    page.Distance = c0.I1;
    // On cancel the picks, marks and crosses all stay, so the user can go on choosing ends.
    if (!RoofCommandPanel(F).ReadTaruEdge(RoofPanelCallAt(F, "垂木の端部伸縮", F.IsContinuous()), page)) return crNothing;
    if (GuideShown) DrawStretchCrosses(G, V);
    GuideShown = 0;
    for (int32_t k = 0; k < V.Count1; ++k) {
        const TPoint2D e = V.PointArrays[1][size_t(k)];
        const int32_t i = static_cast<int32_t>(e.X);
        if (i < 1 || i > m.Taru.Count()) continue;
        // Read anew for each entry. If both ends of a rafter were picked, the second turn starts
        // from the record with the first cut already in it and does not undo it.
        TTaruRec t = m.Taru[i];
        // Works on a copy of the existing cut, so fields the page does not cover keep their
        // values.
        TRoofEndCut c = e.Y == 0 ? t.EndCut1 : t.EndCut2;
        c.B1 = page.Shape;
        c.B2 = page.Direction;
        // The record stores whole units; a distance of 150.5 becomes 151.
        c.I1 = static_cast<Integer>(RoundHalfUp(page.Distance));
        if (e.Y == 0) t.EndCut1 = c;
        else t.EndCut2 = c;
        t.Mark = 0;
        m.Taru[i] = t;
        RedrawOnPlan(F, Box, i, DrawPlan_Rafter);
    }
    return crModelChanged;
}

// ---- roof line kind ---------------------------------------------------------------

uint8_t RoofLineKindClick(TEditorServices& F, TShapeGuide& G, uint8_t Floor, TInpVar& V, const TPoint2D& P,
                          uint8_t& GuideShown) {
    BuildingModel& m = F.Building();
    int32_t best = 0;
    // Starting from the pick distance makes it the limit: a line must be nearer than that by more
    // than 1e-4.
    double bestD = F.PickDistance();
    for (int32_t i = 1; i <= m.RoofLines.Count(); ++i) {
        const TRoofLineRec l = m.RoofLines[i];
        if (l.Floor != Floor) continue;
        const double d = DistancePointSegment(P, l.P1, l.P2);
        // The margin lets the earlier line win a near tie: after one at 50, a line at 49.99995
        // does not replace it.
        if (d < bestD - kEps) best = i, bestD = d;
    }
    if (best == 0) return crNothing;
    TRoofLineRec l = m.RoofLines[best];
    V.Pt1 = l.P1;
    V.Pt2 = l.P2;
    // Tells RoofCmdChangeRoofLineKind that the line is on display, so a ceRestart arriving
    // meanwhile can draw it again from Pt1 and Pt2.
    V.Flag4 = 255;
    G.Line(V.Pt1, V.Pt2);
    GuideShown = 255;
    TRoliChgValues page;
    page.Kind = l.LineKind;
    const double dz = l.Z2 - l.Z1;
    // The true length in space, rounded to a whole unit: 3000 in plan with a rise of 4000 shows as
    // 5000.
    page.Length = static_cast<double>(RoundHalfUp(std::sqrt(std::pow(l.P2.X - l.P1.X, 2) + std::pow(l.P2.Y - l.P1.Y, 2) + dz * dz)));
    uint8_t result = crNothing;
    // OK on a stored kind no line carries keeps it, as OK on a listed one does.
    if (RoofCommandPanel(F).ReadRoliChg(RoofPanelCallAt(F, "屋根線種の変更", false), page) &&
        (page.Kind <= 13 || page.Kind == l.LineKind)) {
        // The record is read again after the page has closed, and only its kind is replaced.
        l = m.RoofLines[best];
        l.LineKind = page.Kind;
        m.RoofLines[best] = l;
        result = crModelChanged;
    }
    // The second drawing removes the line, so it uses the stored points and not the record. It
    // runs after OK and cancel alike.
    G.Line(V.Pt1, V.Pt2);
    GuideShown = 0;
    V.Flag4 = 0;
    return result;
}

// ---- marking shared by the two page changes ------------------------------------------

void PickForChange(TEditorServices& F, TInpVar& V, const TPoint2D& P) {
    TStringList list;
    Byte side = 0;
    // The search is limited to the element kind of the running command, so members of other kinds
    // are not returned as the hit.
    const Integer found =
        PickElementAt(F.Building(), true, true, P, F.PickDistance(), {F.OpElementKind()}, side, &list, nullptr, false);
    // The pick is not marked here. It is put in Pick1 and the posted ceIndexPicked lets the
    // handler mark it, the same route a choice from the candidate list takes.
    V.Pick1 = found;
    if (found >= 1) F.PostCommandEvent(ceIndexPicked);
    else if (list.Count() > 0) OfferRoofCandidates(F, list);
}

}  // namespace

// Turns clicks, candidate choices and bands into marks on Rosu records and applies the page on
// ceConfirm. A click and a candidate choice both end in ceIndexPicked, where the mark is toggled;
// a band marks directly and only adds.
uint8_t RoofCmdChangeRosuKind(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                              uint8_t, TInpVar& Step, uint8_t&) {
    BuildingModel& m = Form.Building();
    const Byte kind = Form.OpElementKind();
    switch (Event) {
        case ceConfirm: return ConfirmRosuChange(Form, Box, kind);
        case ceCandidatePicked:
            Step.Pick1 = StepPickedCandidate(Step);
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked: {
            // Pick1 holds a member address, not a row. The resolved address less the base of the
            // Rosu range gives the row, so base + 7 means row 7; an address at or below the base
            // gives 0 and is ignored.
            const Integer index = ResolveMemberId(m, Step.Pick1), base = OfsBaseValue(kBaseRosu);
            const int32_t i = index > base ? index - base : 0;
            if (i >= 1 && i <= m.Rosu.Count()) {
                m.Rosu[i].Mark = Flip(m.Rosu[i].Mark);
                RedrawOnPlan(Form, Box, i, DrawPlan_RoofMember);
            }
            return crNothing;
        }
        default: break;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D p;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 1, p);
    if (code == 1) {
        PickForChange(Form, Step, p);
    } else if (code == 5 && Box) {
        const TBand b = BandOf(*Box);
        // A band marks only members of the command's own kind, which keeps the selection in line
        // with the template's page.
        const Byte kinds[] = {kind};
        PickRosuOfKinds(Form, Box, 0, b.C1, b.C2, kinds, true);
    }
    return crNothing;
}

uint8_t RoofCmdChangeTaru(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType, uint8_t,
                          TInpVar&, uint8_t&) {
    // Stops before ceConfirm as well, so the command does nothing for any element kind but the
    // rafter.
    if (Form.OpElementKind() != kKindRafter) return crNothing;
    if (Event == ceConfirm) return ConfirmTaruChange(Form, Box);
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D p;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 1, p);
    BuildingModel& m = Form.Building();
    if (code == 1) {
        // The rafter is looked up directly and toggled at once; there is no candidate list and no
        // posted event as for the Rosu members.
        const int32_t i = FindTaruNear(Form.Building(), kKindRafter, p, Form.PickDistance());
        if (i >= 1) {
            m.Taru[i].Mark = Flip(m.Taru[i].Mark);
            RedrawOnPlan(Form, Box, i, DrawPlan_Rafter);
        }
    } else if (code == 5 && Box) {
        const TBand b = BandOf(*Box);
        const Byte kinds[] = {kKindRafter};
        PickTaruOfKinds(Form, Box, 0, b.C1, b.C2, kinds, true);
    }
    return crNothing;
}

uint8_t RoofCmdEndShape(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op, uint8_t,
                        TInpVar&, uint8_t&) {
    // There is no confirm step: ceConfirm and other events outside the press to release range are
    // ignored, and one click opens the page.
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D p;
    if (Form.PaintBoxBandRect(Box, Event, 0, p) != 1) return crNothing;
    return EndShapeClick(Form, Box, Op, p);
}

uint8_t RoofCmdStretchTaruEnds(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                               uint8_t, TInpVar& Step, uint8_t& GuideShown) {
    auto guide = Guide(Form, Box);
    TShapeGuide& g = *guide;
    if (Event == ceRestart) {
        // On a restart the crosses are drawn from the stored list without removing any first, and
        // GuideShown is set to match.
        GuideShown = DrawStretchCrosses(g, Step);
        return crNothing;
    }
    if (Event == ceConfirm) return ConfirmStretch(Form, Box, g, Step, GuideShown);
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D p;
    // Other band codes are passed over, so ends can be picked by single clicks only.
    if (Form.PaintBoxBandRect(Box, Event, 0, p) == 1) StretchPick(Form, Box, g, Step, p, GuideShown);
    return crNothing;
}

uint8_t RoofCmdChangeRoofLineKind(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                                  uint8_t Floor, TInpVar& Step, uint8_t& GuideShown) {
    auto guide = Guide(Form, Box);
    TShapeGuide& g = *guide;
    if (Event == ceRestart) {
        // Flag4 is set only while RoofLineKindClick has its page open; at other times there is no
        // line to restore.
        if (Step.Flag4) {
            g.Line(Step.Pt1, Step.Pt2);
            GuideShown = 255;
        }
        return crNothing;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D p;
    if (Form.PaintBoxBandRect(Box, Event, 0, p) != 1) return crNothing;
    return RoofLineKindClick(Form, g, Floor, Step, p, GuideShown);
}

void InstallRoofMemberChangeCommands(TCommandHandlerTable& Table) {
    // The strings are the keys under which the handlers are registered and must not follow a
    // renaming of the functions.
    Table.Install("RoofCmdChangeRosuKind", RoofCmdChangeRosuKind);
    Table.Install("RoofCmdChangeTaru", RoofCmdChangeTaru);
    Table.Install("RoofCmdEndShape", RoofCmdEndShape);
    Table.Install("RoofCmdStretchTaruEnds", RoofCmdStretchTaruEnds);
    Table.Install("RoofCmdChangeRoofLineKind", RoofCmdChangeRoofLineKind);
}
