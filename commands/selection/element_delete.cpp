/*
 * Marks plan elements for deletion by click or by rectangle, and removes whatever is marked when
 * the user confirms. Two commands, each with its own families of elements, build a TCall for the
 * event and pass four routines to RunDelete: pick, toggle, rectangle and remove. A click goes
 * through the pick routine, which leaves an index or identifier in the step state and posts
 * ceIndexPicked; the toggle routine turns the mark over when that event arrives. The marks are
 * kept in the model's own records, so they last from one event to the next and are what the remove
 * routine works from.
 */
#include "commands/selection/element_delete.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include "commands/support/command_support.h"
#include "core/operations/input_state.h"
#include "core/operations/step_fields.h"
#include "core/shapes/dimension_lines.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/shapes/polygon_measures.h"
#include "drawing/params/draw_params.h"
#include "geometry/vcl_canvas.h"
#include "model/access/element_address.h"
#include "model/access/element_lists.h"
#include "model/access/joint_store.h"
#include "model/edits/column_heights.h"
#include "model/edits/floor_panel_regeneration.h"
#include "model/edits/marked_deletes.h"
#include "model/edits/marked_deletion.h"
#include "model/edits/member_deletion.h"
#include "model/edits/member_end_lists.h"
#include "model/edits/object_list_deletion.h"
#include "model/edits/rect_selection_attrs.h"
#include "model/edits/region_cutting.h"
#include "model/edits/roof_upkeep.h"
#include "model/edits/wall_contents.h"
#include "model/generation/post_removal.h"
#include "model/outlines/grid_crossings.h"
#include "model/picking/annotation_pickers.h"
#include "model/picking/candidate_pickers.h"
#include "model/picking/element_marks.h"
#include "model/picking/element_pick.h"
#include "model/picking/section_pickers.h"
#include "model/picking/table_pickers.h"
#include "model/services/edit_services.h"
#include "model/services/editor_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/model_appends.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/record_types.h"
#include "model/outlines/load_flows.h"
#include "platform/dialogs.h"
#include "platform/string_list.h"
#include "roof/geometry/roof_element_search.h"
#include "roof/placement/walls_after_member.h"
#include "model/access/generated_regions.h"

namespace {

// A segment shorter than this counts as a point in LineDist, and two axis lines count as equally
// long when their lengths differ by less than this. Coordinates are in hundredths of a millimetre,
// as kOverlap shows.
constexpr double kEps = 1e-4;
// Axis lines and grid points closer than 1 mm are copies of one another.
constexpr double kOverlap = 100;

// The step state's fields under the names of the deletion commands.
int32_t& PickIdx(TInpVar& V) { return V.Pick1; }
// A reference into the step state, so RunDelete can copy the candidate the user chose into
// PickIdx.
int32_t& PopupIdx(TInpVar& V) { return StepPickedCandidate(V); }
// Goes together with PickIdx while temporary axes are deleted: the index alone does not tell which
// of the three axis tables it belongs to. Pick1 writes it and Toggle1 reads it.
uint8_t& AxisPickKind(TInpVar& V) { return V.Flag4; }

// Tables keep their mark in a mark byte, or in bit 2 of the flags where they
// have none.
template <class R>
bool IsMarked(const R& r) {
    // The choice is made at compile time by whether the record type has a Mark field. A mark byte
    // counts as set at exactly 1; another value reads as unmarked.
    if constexpr (requires { r.Mark; }) return r.Mark == 1;
    else return (r.Flags & kFlagMarked) != 0;
}
template <class R>
void SetMark(R& r, bool On) {
    // Changes the object it is given and nothing else. Table records are handled as copies, so
    // their callers must store the copy back; list items are passed by reference and need no
    // storing.
    if constexpr (requires { r.Mark; }) r.Mark = On ? 1 : 0;
    else r.Flags = On ? (r.Flags | kFlagMarked) : (r.Flags & ~kFlagMarked);
}
// Floor spacers and temporary grid points carry a mark byte, but their
// removal reads bit 2 of the flags: both are kept alike.
template <class R>
void SetMarkBoth(R& r, bool On) {
    r.Mark = On ? 1 : 0;
    // Just the mark bit changes; the display bit and the others in the same word keep their
    // values.
    r.Flags = On ? (r.Flags | kFlagMarked) : (r.Flags & ~kFlagMarked);
}
// Asked at compile time by Toggle and Mark. The match is on the exact type, so it has to be given
// the type of a plain copy, without const or reference. A record type with a mark byte whose
// removal reads the flag bit belongs in this list.
template <class R>
constexpr bool kMarksBoth = std::is_same_v<R, TTempGridRec> || std::is_same_v<R, TFloorSpacerRec>;

// Many of the rectangle rules use this to keep to what the user can see; others compare the storey
// instead or take hidden records too.
template <class R>
bool IsShown(const R& r) {
    return (r.Flags & kFlagDisplayed) != 0;
}

// An upright rectangle in plan coordinates. Lo must not exceed Hi in either direction, which
// DragBoxOf ensures; points on the edge count as inside.
struct TBox {
    TPoint2D Lo, Hi;
    bool Holds(const TPoint2D& P) const { return P.X >= Lo.X && P.X <= Hi.X && P.Y >= Lo.Y && P.Y <= Hi.Y; }
    // An end inside or the line crossing the box.
    bool Touches(const TPoint2D& A, const TPoint2D& B) const {
        // The crossing test is needed for lines that run right through. With a box from (0,0) to
        // (10,10), the line from (-5,5) to (15,5) has both ends outside and would be missed by
        // Holds.
        return Holds(A) || Holds(B) || Seg_CrossRect(A, B, Lo, Hi);
    }
    // Outlines of records (packed arrays) and plain arrays alike; a count
    // beyond the array is cut to it.
    template <class A>
    bool HoldsAnyOf(const A& P, int32_t Count) const {
        const int32_t n = std::min<int32_t>(Count, static_cast<int32_t>(std::size(P)));
        // Accepts on the first point inside. A count of zero or less gives no turn of the loop, so
        // an empty outline is never held.
        for (int32_t i = 0; i < n; ++i)
            if (Holds(P[static_cast<size_t>(i)])) return true;
        return false;
    }
    // Tests the edges of a closed outline, so an outline may pass through the box without a corner
    // in it. A box lying wholly inside a large outline meets no edge and does not accept it.
    template <class A>
    bool OutlineTouches(const A& P, int32_t Count) const {
        const int32_t n = std::min<int32_t>(Count, static_cast<int32_t>(std::size(P)));
        // The remainder joins the last point to the first: with four points, i = 3 pairs point 3
        // with (3 + 1) % 4 = 0. An empty outline never reaches the division, because the loop does
        // not run for n = 0.
        for (int32_t i = 0; i < n; ++i)
            if (Touches(P[static_cast<size_t>(i)], P[static_cast<size_t>((i + 1) % n)])) return true;
        return false;
    }
};

// The user may drag towards any corner, so the ends are sorted here. A drag from (900,200) to
// (100,700) gives Lo (100,200) and Hi (900,700).
TBox DragBoxOf(TQPaintBox* Box) {
    const TDragBox d = RoundedDragBox(*Box);
    return {{std::min(d.X1, d.X2), std::min(d.Y1, d.Y2)}, {std::max(d.X1, d.X2), std::max(d.Y1, d.Y2)}};
}

// One call of a deletion handler.
struct TCall {
    TEditorServices& F;
    // May be null: single redraws then turn into a whole redraw, and the rectangle routines do
    // nothing.
    TQPaintBox* B;
    TOpeType Op;
    uint8_t Floor;
    // The step state outlives this call. It carries the pick from the event that found the element
    // to the event that toggles it.
    TInpVar& V;
    // Set when a change could not be drawn on its own: the plan is redrawn.
    bool WholeRedraw = false;

    // Draws one record of a base again in the style of its mark.
    void Redraw(int Base, Integer Index) {
        IModelPlanDrawing* d = ModelPlanDrawing();
        TCanvas* c = F.GetCanvas();
        // Callers pass -1 as the base for tables whose records have no drawing of their own. That
        // case, like a missing drawing service, canvas or paint box, is answered by asking for the
        // whole plan through Done.
        if (Base < 0 || !d || !c || !B) {
            WholeRedraw = true;
            return;
        }
        TVCLCanvas ex(c, B);
        TDrawParam p{};
        F.GetDrawParams(p);
        d->DrawPlanRecord(Base, Index, ex, p);
    }
    // Turns the mark of one table record over, so a second click on an element takes its mark
    // away. Tables count from 1; an index of 0, which stands for no pick, or one past the end is
    // ignored without a redraw.
    template <class T>
    void Toggle(T& Table, Integer Index, int Base) {
        if (Index < 1 || Index > Table.Count()) return;
        auto r = Table[Index];
        if constexpr (kMarksBoth<decltype(r)>) SetMarkBoth(r, !IsMarked(r));
        else SetMark(r, !IsMarked(r));
        // Stored before Redraw, which passes on just the base and the index and knows nothing of
        // this copy.
        Table[Index] = r;
        // What the last plan drawing left out stays off the canvas.
        if (IsShown(r)) Redraw(Base, Index);
    }
    // Sets the mark whatever it was before, so drawing a second box over the same elements does
    // not unmark them. The index is not checked here; callers take it from a loop over the table.
    template <class T>
    void Mark(T& Table, Integer Index, int Base) {
        auto r = Table[Index];
        if constexpr (kMarksBoth<decltype(r)>) SetMarkBoth(r, true);
        else SetMark(r, true);
        Table[Index] = r;
        if (IsShown(r)) Redraw(Base, Index);
    }
    // The rectangle marks every record the rule accepts.
    template <class T, class Rule>
    void MarkWhere(T& Table, int Base, Rule&& Accept) {
        for (int32_t i = 1; i <= Table.Count(); ++i)
            if (Accept(Table[i])) Mark(Table, i, Base);
    }
    // Object lists: 0-based; they have no drawing of one item, so the plan
    // is drawn again.
    template <class L>
    void ToggleItem(L& List, int32_t Index) {
        // Index 0 is a valid item here, unlike in the tables; -1 is the value for no pick and is
        // dropped by this check.
        if (Index < 0 || Index >= List.Count()) return;
        // A reference to the item in the list, so the mark needs no storing back.
        auto& r = List.GetItem(Index);
        SetMark(r, !IsMarked(r));
        WholeRedraw = true;
    }
    template <class L, class Rule>
    void MarkItemsWhere(L& List, Rule&& Accept) {
        for (int32_t i = 0; i < List.Count(); ++i) {
            auto& r = List.GetItem(i);
            if (!Accept(r)) continue;
            SetMark(r, true);
            // Set only when an item was accepted, so a box that catches nothing asks for no
            // redraw.
            WholeRedraw = true;
        }
    }
    // When every change was drawn on its own there is nothing left to ask of the caller. Marking
    // by itself is not reported as a model change.
    uint8_t Done() const { return WholeRedraw ? crRedraw : crNothing; }

    TDrawParam Params() const {
        TDrawParam p{};
        F.GetDrawParams(p);
        return p;
    }
};

// Runs F with an extended canvas over the paint box and the drawing
// parameters, or with none when the editor has no canvas.
template <class Fn>
void WithCanvas(TCall& C, Fn&& F) {
    TCanvas* c = C.F.GetCanvas();
    if (!c || !C.B || !ModelPlanDrawing()) {
        // F still runs without a canvas because it also does the marking; it just gets null
        // pointers and cannot draw. The plan is then redrawn as a whole to show the new marks.
        F(nullptr, nullptr);
        C.WholeRedraw = true;
        return;
    }
    TVCLCanvas ex(c, C.B);
    const TDrawParam p = C.Params();
    // Both pointers refer to locals of this function and must not be kept by F after it returns.
    F(&p, &ex);
}

// --- the first command ----------------------------------------------------

// The element kind each member family is picked by.
Byte MemberKindOf(TOpeType Op) {
    // Used by Pick1 for the families that are searched through PickElementAt; 0 means the
    // operation is not one of them.
    switch (Op) {
        case cOpColm_Del1: case cOpColm_Del2: return kKindColumn;
        case cOpBeam_Del: return kKindBeam;
        case cOpBase_Del: return kKindSill;
        case cOpPull_Del: return kKindSleeper;
        case cOpJist_Del: return kKindJoist;
        case cOpHang_Del: return 97;
        case cOpHokyoColm_Del: return 153;
        case cOpFlsp_Del: return 154;
        case cOpKiso_Del: return kKindKiso;
        default: return 0;
    }
}

// The kind of through-brace line each operation deletes, -1 for others.
int NukiKindOf(TOpeType Op) {
    // The three operations work on one table, NukiInfo, and are told apart by this number alone.
    // It is compared with the record's Kind when picking and when boxing.
    return Op == cOpNuki_Del ? 0 : Op == cOpBord_Del ? 1 : Op == cOpDouB_Del ? 2 : -1;
}

// RunDelete refuses an operation that is missing here when it starts and ignores its later events.
// A new operation therefore needs an entry here as well as cases in Pick1, Toggle1, Rect1 and
// Remove1.
bool IsBuiltDelete1(TOpeType Op) {
    switch (Op) {
        case cOpRoom_Del: case cOpTmpl_Del: case cOpColm_Del1: case cOpColm_Del2: case cOpBeam_Del:
        case cOpBase_Del: case cOpPull_Del: case cOpFund_Del: case cOpBlck_Del: case cOpFunb_Del:
        case cOpDamp_Del: case cOpPost_Del: case cOpGbem_Del: case cOpJist_Del: case cOpHang_Del:
        case cOpFlpl_Del: case cOpFlop_Del: case cOpFlplOpen_Del: case cOpWall_Del: case cOpHdwn_Del:
        case cOpDamy_Del: case cOpOpen_Del: case cOpGrid_Del: case cOpHokyoColm_Del: case cOpFlsp_Del:
        case cOpNuki_Del: case cOpBord_Del: case cOpDouB_Del: case cOpKiso_Del: case cOpDxf_Del:
        case cOpMoji_Del: case cOpDtld_Del:
            return true;
        default: return false;
    }
}

// The nearest temporary axis within the distance: an X or Y position flagged
// temporary, or an axis line of the storey shown in the pattern; Kind a
// TGridAxisKind, as the step state keeps it. Regular axes are never deleted here, so they
// do not hide a temporary one next to them.
bool FindAxisAt(const BuildingModel& m, const TPoint2D& P, uint8_t Floor, uint8_t Pattern, double Dist, int32_t& Index,
                uint8_t& Kind) {
    // The search starts from the pick distance and takes strictly smaller values, so an axis
    // exactly at Dist is not found. On a tie the first one offered stays: X positions, then Y
    // positions, then axis lines. When nothing is near enough, Index and Kind are left as they
    // came in.
    double best = Dist;
    bool found = false;
    auto offer = [&](double d, int32_t i, uint8_t k) {
        if (d < best) best = d, Index = i, Kind = k, found = true;
    };
    for (int32_t i = 1; i <= m.AxisPosX.Count(); ++i)
        if (m.AxisPosX[i].NoNaming == 1) offer(std::fabs(P.X - m.AxisPosX[i].Coord), i, kGridAxisX);
    for (int32_t i = 1; i <= m.AxisPosY.Count(); ++i)
        if (m.AxisPosY[i].NoNaming == 1) offer(std::fabs(P.Y - m.AxisPosY[i].Coord), i, kGridAxisY);
    // One bit for each pattern: pattern 3 gives the mask 8. Masking with 31 keeps the shift below
    // the width of the 32-bit value, where a larger shift would be undefined.
    const uint32_t pattern = 1u << (Pattern & 31);
    for (int32_t i = 1; i <= m.AxisLines.Count(); ++i) {
        const TAxisLineRec& a = m.AxisLines[i];
        // In an axis line record Kind is compared with the storey; it is not the TGridAxisKind
        // that is handed back to the caller.
        if (a.Kind == Floor && (a.LineFlags & pattern))
            offer(DistancePointSegment(a.P1.X, a.P1.Y, a.P2.X, a.P2.Y, P.X, P.Y), i, kGridAxisLine);
    }
    return found;
}

// Finds what lies under the click and leaves it in the step state; it changes no mark itself. A
// sure hit posts ceIndexPicked, which leads to Toggle1. Otherwise the collected candidates go to
// PostPickOrOfferCandidates, and the user's choice comes back as ceCandidatePicked.
uint8_t Pick1(TCall& C, const TPoint2D& P) {
    int32_t& pick = PickIdx(C.V);
    // Cleared first because the axis and through-brace searches leave the field alone when they
    // find nothing, and a pick from an earlier click would then be used again.
    pick = 0;
    const double dist = C.F.PickDistance();
    TStringList list;
    switch (C.Op) {
        case cOpRoom_Del:
            pick = FindRoomAt(C.F.Building(), P, C.Floor, dist);
            break;
        case cOpTmpl_Del: {
            uint8_t kind = 0;
            const bool found = FindAxisAt(C.F.Building(), P, C.Floor, C.F.GetCurrentPattern(), dist, pick, kind);
            // Stored before the event is posted, because Toggle1 needs the kind together with the
            // index to choose the table.
            AxisPickKind(C.V) = kind;
            if (found) C.F.PostCommandEvent(ceIndexPicked);
            return crNothing;
        }
        case cOpColm_Del1: case cOpColm_Del2: case cOpBeam_Del: case cOpBase_Del: case cOpPull_Del:
        case cOpHang_Del: case cOpHokyoColm_Del: case cOpFlsp_Del: case cOpJist_Del: case cOpKiso_Del: {
            std::vector<Byte> kinds{MemberKindOf(C.Op)};
            // Joists are the one family searched for under two kinds; Toggle1 looks up both in the
            // joist table.
            if (C.Op == cOpJist_Del) kinds.push_back(132);
            Byte side = 0;
            // The result is a member identifier, not a table index as in most other cases. Toggle1
            // turns it into an index with ResolveMemberId.
            pick = PickElementAt(C.F.Building(), true, true, P, dist, kinds, side, &list, nullptr, false);
            break;
        }
        case cOpFund_Del:
            pick = FindNearest_StripFoundations(C.F.Building(), P, dist);
            break;
        case cOpBlck_Del:
            pick = FindNearest_FoundationBlocks(C.F.Building(), P, dist);
            break;
        case cOpFunb_Del:
            pick = FindNearest_MatFoundations(C.F.Building(), P, dist);
            break;
        case cOpDamp_Del:
            pick = FindNearest_Dampers(C.F.Building(), P, dist);
            break;
        case cOpPost_Del:
            pick = FindNearest_FoundationPosts(C.F.Building(), P, dist);
            break;
        case cOpGbem_Del:
            pick = FindNearest_GroundBeams(C.F.Building(), P, dist);
            break;
        case cOpFlpl_Del:
            pick = FindFloorAt(C.F.Building(), P, 0, C.Floor, dist, 0);
            break;
        case cOpFlop_Del:
            pick = FindNearest_FloorOpenings(C.F.Building(), P, 0, C.Floor, dist, 0);
            break;
        case cOpFlplOpen_Del:
            pick = FindNearest_FloorOpenings(C.F.Building(), P, 0, C.Floor, dist, 8192);
            break;
        case cOpWall_Del:
            pick = FindNearest_WallsListed(C.F.Building(), P, C.Floor, list, dist, 0);
            break;
        case cOpHdwn_Del:
            pick = FindNearest_HoldDowns(C.F.Building(), P, dist);
            break;
        case cOpDamy_Del:
            pick = FindNearest_DummyMembers(C.F.Building(), P, &list, dist);
            break;
        case cOpOpen_Del:
            pick = FindNearest_Openings(C.F.Building(), P, C.Floor, &list, dist);
            break;
        case cOpGrid_Del:
            pick = FindNearest_TempGrid(C.F.Building(), P, dist);
            break;
        case cOpDtld_Del: {
            // The list counts from 0; the step keeps it from 1 so that 0 stays "none".
            double d = 0;
            const TPoint2D none{0, 0};
            const BuildingModel& m = C.F.Building();
            pick = m.CoreLists.Dimensions->FindNearest(m.LevelHeights, P, 0, 0, none, none, 0, d,
                                                       C.F.ScaleDenominator(), dist, C.F.GetCurrentPattern()) +
                   1;
            break;
        }
        case cOpMoji_Del: {
            // Texts are picked at their position (and a leader's start): the
            // plan gives no character sizes to pick them by their box.
            Byte pointNo = 0;
            pick = FindNearest_Annotations(C.F.Building(), P, C.Floor, C.F.GetCurrentPattern(), 0, 0, {}, {}, 0, false,
                                           0, pointNo, nullptr, true, dist);
            break;
        }
        case cOpNuki_Del:
        case cOpBord_Del:
        case cOpDouB_Del: {
            // Lines of the other two kinds are no candidates.
            TStringList all;
            // The search itself does not know the kind, so its result is filtered afterwards; the
            // list collects the lines it could not decide between.
            const Integer found = FindNearest_NukiInfo(C.F.Building(), P, 0, C.Floor, dist, &all);
            const int kind = NukiKindOf(C.Op);
            auto ofKind = [&](Integer i) {
                return i >= 1 && i <= C.F.Building().NukiInfo.Count() && C.F.Building().NukiInfo[i].Kind == kind;
            };
            // A single hit of another kind ends with no pick and an empty list. The collected
            // lines are looked at only when there was no single hit.
            if (found > 0) {
                pick = ofKind(found) ? found : 0;
            } else {
                for (int i = 0; i < all.Count(); ++i)
                    if (ofKind(static_cast<Integer>(all.Objects(i)))) list.AddObject(all.Strings(i), all.Objects(i));
                // One line left after filtering needs no question. If the point gave lines of
                // kinds 0, 1 and 1 and the operation deletes kind 0, that one line is picked
                // directly.
                if (list.Count() == 1) pick = static_cast<int32_t>(list.Objects(0));
            }
            break;
        }
        case cOpDxf_Del: {
            // Underlays shown on this storey under the point (0-based).
            TStringList all;
            FindFigureDataAt(C.F.Building(), P, C.F.GetCurrentPattern(), all);
            const auto& underlays = C.F.Building().Lists.DXFData;
            for (int i = 0; i < all.Count(); ++i) {
                const auto at = static_cast<int32_t>(all.Objects(i));
                // ShownStoreys has one bit per storey: the value 5 has bits 0 and 2 set, so 5 >> 2
                // & 1 is 1 and 5 >> 1 & 1 is 0. The test for 32 comes first to keep the shift
                // within the width of the value.
                if (C.Floor < 32 && (static_cast<uint32_t>(underlays.GetItem(at).ShownStoreys) >> C.Floor & 1u))
                    list.AddObject(all.Strings(i), all.Objects(i));
            }
            // This case posts its own event and returns, because underlays count from 0 and the
            // common test for a pick above 0 further down would miss the first one.
            if (list.Count() == 1) {
                pick = static_cast<int32_t>(list.Objects(0));
                C.F.PostCommandEvent(ceIndexPicked);
                return crNothing;
            }
            int32_t unused = 0;
            return PostPickOrOfferCandidates(C.F, 0, list, unused, false);
        }
        default: return crNothing;
    }
    // The cases that get here use indices from 1 or member identifiers, so 0 is free to mean that
    // nothing was found.
    if (pick > 0) {
        C.F.PostCommandEvent(ceIndexPicked);
        return crNothing;
    }
    int32_t unused = 0;
    return PostPickOrOfferCandidates(C.F, 0, list, unused, false);
}

// Answers ceIndexPicked by turning over the mark of the element in PickIdx. The operation decides
// which table the number belongs to, and whether it is an index or an identifier.
uint8_t Toggle1(TCall& C) {
    BuildingModel& m = C.F.Building();
    const int32_t pick = PickIdx(C.V);
    // Turns the picked identifier into an index of the table with the given base: the address Base
    // * kOfsBaseStep + 7 gives 7. An address at or below the base gives 0. One from a higher base
    // gives a number past kOfsBaseStep and is left to the range check that follows.
    auto member = [&](int Base) -> Integer {
        const Integer at = ResolveMemberId(m, pick);
        return at > Base * kOfsBaseStep ? at - Base * kOfsBaseStep : 0;
    };
    switch (C.Op) {
        case cOpRoom_Del: C.Toggle(m.Rooms, pick, kBaseRoom); break;
        case cOpTmpl_Del:
            switch (AxisPickKind(C.V)) {
                case kGridAxisX:
                case kGridAxisY: {
                    auto& t = AxisPickKind(C.V) == kGridAxisX ? m.AxisPosX : m.AxisPosY;
                    // The temporary flag is tested again here, so a regular axis is not marked
                    // even if its index arrives in the step state.
                    if (pick < 1 || pick > t.Count() || t[pick].NoNaming != 1) break;
                    TAxisPosRec r = t[pick];
                    // Axis records use Status 1 as their mark in place of a mark byte or flag, so
                    // the general Toggle does not fit them.
                    r.Status = r.Status == 1 ? 0 : 1;
                    t[pick] = r;
                    C.WholeRedraw = true;
                    break;
                }
                default: {
                    if (pick < 1 || pick > m.AxisLines.Count()) break;
                    TAxisLineRec r = m.AxisLines[pick];
                    r.Status = r.Status == 1 ? 0 : 1;
                    m.AxisLines[pick] = r;
                    C.WholeRedraw = true;
                    break;
                }
            }
            break;
        case cOpColm_Del1: case cOpColm_Del2: case cOpHokyoColm_Del: {
            const Integer i = member(kBaseColumn);
            if (i < 1 || i > m.Columns.Count()) break;
            // A through column belongs to its lower storey: it is deleted from there.
            const TColmRec& c = m.Columns[i];
            // The rule holds for columns of type 0. One that starts on storey 1 and is clicked on
            // storey 2 keeps its mark unchanged; columns of other types are toggled from whichever
            // storey they were picked on.
            if (c.FloorLo != C.Floor && c.ColmType == 0) break;
            C.Toggle(m.Columns, i, kBaseColumn);
            break;
        }
        case cOpBeam_Del: C.Toggle(m.Beams, member(kBaseBeam), kBaseBeam); break;
        case cOpBase_Del: C.Toggle(m.Sills, member(kBaseSill), kBaseSill); break;
        case cOpPull_Del: C.Toggle(m.Sleepers, member(kBaseSleeper), kBaseSleeper); break;
        case cOpJist_Del: C.Toggle(m.Joists, member(kBaseJoist), kBaseJoist); break;
        case cOpHang_Del: C.Toggle(m.JoistLedgers, member(kBaseJoistLedger), kBaseJoistLedger); break;
        case cOpFlsp_Del: C.Toggle(m.FloorSpacers, member(kBaseFloorSpacer), kBaseFloorSpacer); break;
        case cOpFund_Del: C.Toggle(m.NunoKiso, pick, -1); break;
        case cOpBlck_Del: C.Toggle(m.KisoBlocks, pick, -1); break;
        case cOpFunb_Del: C.Toggle(m.BetaKiso, pick, kBaseBetaKiso); break;
        case cOpDamp_Del: C.Toggle(m.Dampers, pick, -1); break;
        case cOpPost_Del: C.Toggle(m.KisoTuka, pick, kBaseKisoTuka); break;
        case cOpGbem_Del: C.Toggle(m.GroundBeams, pick, -1); break;
        case cOpFlpl_Del: C.Toggle(m.Floors, pick, kBaseFloor); break;
        case cOpFlop_Del: case cOpFlplOpen_Del: C.Toggle(m.FloorOpenings, pick, -1); break;
        case cOpWall_Del: C.Toggle(m.Walls, pick, kBaseWall); break;
        case cOpHdwn_Del: C.Toggle(m.HoldDowns, pick, kBaseHoldDown); break;
        case cOpDamy_Del: C.Toggle(m.DummyMembers, pick, kBaseDummyMember); break;
        case cOpOpen_Del: C.Toggle(m.Openings, pick, kBaseOpening); break;
        case cOpGrid_Del: C.Toggle(m.TempGrids, pick, -1); break;
        case cOpMoji_Del: C.Toggle(m.Annotations, pick, -1); break;
        case cOpDtld_Del: {
            TList_Dimensions& dims = *m.CoreLists.Dimensions;
            if (pick < 1 || pick > dims.Count()) break;
            // Takes off the 1 that Pick1 added: pick 1 is item 0. The item is changed in place
            // through the reference.
            TDimensions& d = *dims.GetItem(pick - 1);
            SetMark(d, !IsMarked(d));
            C.WholeRedraw = true;
            break;
        }
        case cOpNuki_Del: case cOpBord_Del: case cOpDouB_Del: C.Toggle(m.NukiInfo, pick, -1); break;
        // Foundation items are a list: their address counts from 1, the list from 0.
        case cOpKiso_Del: C.ToggleItem(m.Lists.Kiso, member(kBaseKiso) - 1); break;
        // The pick already counts from 0, so it is passed on unchanged.
        case cOpDxf_Del: C.ToggleItem(m.Lists.DXFData, pick); break;
        default: break;
    }
    return C.Done();
}

// Marks what the rectangle catches and never takes a mark away. The families differ in what counts
// as caught: a point inside, a line touching the box, or overlapping extents. They also differ in
// whether the storey, the display flag or neither limits them.
uint8_t Rect1(TCall& C) {
    if (!C.B) return crNothing;
    BuildingModel& m = C.F.Building();
    const TBox box = DragBoxOf(C.B);
    const uint8_t floor = C.Floor;
    // Serves the record types that keep their two ends in a Line field; the line need only touch
    // the box.
    auto lineOf = [&](const auto& r) { return box.Touches(r.Line.P1, r.Line.P2); };
    switch (C.Op) {
        case cOpRoom_Del:
            // One corner of the outline inside the box is enough. A room whose edge merely passes
            // through the box is not marked.
            C.MarkWhere(m.Rooms, kBaseRoom, [&](const TRoomRec& r) {
                return r.Floor == floor && box.HoldsAnyOf(r.Outline, r.PointCount);
            });
            break;
        case cOpTmpl_Del: {
            // A temporary X or Y position counts when its full-length line does.
            for (auto* t : {&m.AxisPosX, &m.AxisPosY}) {
                const bool x = t == &m.AxisPosX;
                for (int32_t i = 1; i <= t->Count(); ++i) {
                    TAxisPosRec r = (*t)[i];
                    if (r.NoNaming != 1) continue;
                    const double c = r.Coord;
                    // An X position stands for a line without end in Y, so only the box's X range
                    // matters, and the other way round for Y. With a box from X 1000 to 3000, the
                    // axis at 2500 is marked whatever Y the box covers.
                    if (x ? (c < box.Lo.X || c > box.Hi.X) : (c < box.Lo.Y || c > box.Hi.Y)) continue;
                    r.Status = 1;
                    (*t)[i] = r;
                }
            }
            const uint32_t pattern = 1u << (C.F.GetCurrentPattern() & 31);
            for (int32_t i = 1; i <= m.AxisLines.Count(); ++i) {
                TAxisLineRec r = m.AxisLines[i];
                if (r.Kind != floor || !(r.LineFlags & pattern) || !box.Touches(r.P1, r.P2)) continue;
                r.Status = 1;
                m.AxisLines[i] = r;
            }
            C.WholeRedraw = true;
            break;
        }
        case cOpColm_Del1:
        case cOpColm_Del2:
            // Here and in the next five cases the marking loop belongs to the SelectInRect
            // routine, which receives the sorted corners of the box and draws through the
            // pointers, or gets nulls when there is no canvas.
            WithCanvas(C, [&](const TDrawParam* p, TExCanvas* c) {
                SelectInRect_Columns(m, 1, floor, box.Lo, box.Hi, p, c);
            });
            break;
        case cOpHokyoColm_Del:
            WithCanvas(C, [&](const TDrawParam* p, TExCanvas* c) {
                SelectInRect_ReinforcementColumns(m, 0, floor, box.Lo, box.Hi, p, c);
            });
            break;
        case cOpBeam_Del:
            WithCanvas(C, [&](const TDrawParam* p, TExCanvas* c) {
                SelectInRect_Beams(m, 0, floor, box.Lo, box.Hi, p, c);
            });
            break;
        case cOpBase_Del:
            WithCanvas(C, [&](const TDrawParam* p, TExCanvas* c) {
                SelectInRect_Sills(m, 0, floor, box.Lo, box.Hi, p, c);
            });
            break;
        case cOpPull_Del:
            WithCanvas(C, [&](const TDrawParam* p, TExCanvas* c) {
                SelectInRect_Sleepers(m, 0, floor, box.Lo, box.Hi, p, c);
            });
            break;
        case cOpWall_Del:
            WithCanvas(C, [&](const TDrawParam* p, TExCanvas* c) {
                SelectInRect_Walls(m, 0, floor, box.Lo, box.Hi, p, c, {});
            });
            break;
        // Foundations are marked whether shown or not.
        case cOpFund_Del: C.MarkWhere(m.NunoKiso, -1, lineOf); break;
        case cOpBlck_Del: C.MarkWhere(m.KisoBlocks, -1, lineOf); break;
        case cOpDamp_Del: C.MarkWhere(m.Dampers, -1, lineOf); break;
        case cOpGbem_Del: C.MarkWhere(m.GroundBeams, -1, lineOf); break;
        case cOpFunb_Del:
            C.MarkWhere(m.BetaKiso, kBaseBetaKiso, [&](const TBetaKisoRec& r) {
                // The record is packed: its corners are read out before std::min binds to them.
                const TPoint2D a = r.P1, b = r.P2;
                const TPoint2D lo{std::min(a.X, b.X), std::min(a.Y, b.Y)};
                const TPoint2D hi{std::max(a.X, b.X), std::max(a.Y, b.Y)};
                // Two upright rectangles meet when they overlap in both X and Y. A slab from 0 to
                // 10000 and a box from 4000 to 5000 pass, since 0 <= 5000 and 10000 >= 4000. A box
                // drawn wholly inside a slab therefore marks it, unlike with the outline test.
                return lo.X <= box.Hi.X && hi.X >= box.Lo.X && lo.Y <= box.Hi.Y && hi.Y >= box.Lo.Y;
            });
            break;
        case cOpPost_Del:
            C.MarkWhere(m.KisoTuka, kBaseKisoTuka, [&](const TKisoTukaRec& r) { return box.Holds(r.Pos); });
            break;
        case cOpJist_Del:
            // Joists of type 3 are passed over by the rectangle. Toggle1 makes no such test, so
            // this limit applies to boxes and not to clicks.
            C.MarkWhere(m.Joists, kBaseJoist,
                        [&](const TJoistRec& r) { return IsShown(r) && r.JoistType != 3 && lineOf(r); });
            break;
        case cOpHang_Del:
            C.MarkWhere(m.JoistLedgers, kBaseJoistLedger,
                        [&](const TJoistLedgerRec& r) { return IsShown(r) && lineOf(r); });
            break;
        case cOpFlpl_Del:
            // Written out instead of using MarkWhere because the outline is in the parallel shape
            // table under the same index, while the rule of MarkWhere sees only the main record.
            for (int32_t i = 1; i <= m.Floors.Count(); ++i) {
                const TFlplShapeRec& s = m.Floors.Par(i);
                if (IsShown(m.Floors[i]) && box.OutlineTouches(s.Outline, s.PointCount))
                    C.Mark(m.Floors, i, kBaseFloor);
            }
            break;
        case cOpFlop_Del:
        case cOpFlplOpen_Del: {
            // The narrower operation takes just the openings with bit 8192 set, the same value
            // Pick1 passes to the search for it. The other one takes shown openings with or
            // without that bit.
            const bool panelOnly = C.Op == cOpFlplOpen_Del;
            C.MarkWhere(m.FloorOpenings, -1, [&](const TFloorOpeningRec& r) {
                if (!IsShown(r) || (panelOnly && !(r.Flags & 8192))) return false;
                const TPoint2D a = r.Corner, c{a.X + r.SizeX, a.Y + r.SizeY};
                // The corners must go round the rectangle, or the edges tested would be diagonals.
                // Corner (100,200) with sizes 50 and 30 gives (100,200), (150,200), (150,230) and
                // (100,230).
                const TPoint2D ring[4] = {a, {c.X, a.Y}, c, {a.X, c.Y}};
                return box.OutlineTouches(ring, 4);
            });
            break;
        }
        case cOpHdwn_Del:
            C.MarkWhere(m.HoldDowns, kBaseHoldDown,
                        [&](const THoldDownRec& r) { return IsShown(r) && box.Holds(r.Position); });
            break;
        case cOpDamy_Del:
            C.MarkWhere(m.DummyMembers, kBaseDummyMember,
                        [&](const TDummyMemberRec& r) { return IsShown(r) && box.Touches(r.P1, r.P2); });
            break;
        case cOpOpen_Del:
            C.MarkWhere(m.Openings, kBaseOpening, [&](const TOpeningRec& r) {
                return IsShown(r) && (box.Holds(r.P1) || box.Holds(r.P2));
            });
            break;
        case cOpMoji_Del: {
            const Byte pattern = C.F.GetCurrentPattern();
            for (int32_t i = 1; i <= m.Annotations.Count(); ++i) {
                const TAnnotationRec a = m.Annotations[i];
                if (!IsShown(a) || a.Attr9 != 0 || !AnnotationOnLevelAndPattern(m, i, floor, pattern)) continue;
                // P2 is tested for every text that gets this far. P1 counts only when the lowest
                // bit of Attr11 is set; without that bit its coordinates are not looked at.
                if (box.Holds(a.P2) || ((a.Attr11 & 1) != 0 && box.Holds(a.P1))) C.Mark(m.Annotations, i, -1);
            }
            break;
        }
        case cOpDtld_Del: {
            // Lines drawn on this storey whose measured points lie in the box.
            TList_Dimensions& dims = *m.CoreLists.Dimensions;
            for (int32_t i = 0; i < dims.Count(); ++i) {
                TDimensions& d = *dims.GetItem(i);
                // Lines of kind 2 and above are left out, as are those the last drawing did not
                // show. For the rest, one of the two points inside the box is enough.
                if ((d.Flags & cDimDrawnFlag) == 0 || d.Floor != floor || d.Kind >= 2) continue;
                if (!box.Holds(d.P1) && !box.Holds(d.P2)) continue;
                SetMark(d, true);
                C.WholeRedraw = true;
            }
            break;
        }
        case cOpGrid_Del:
            C.MarkWhere(m.TempGrids, -1, [&](const TTempGridRec& r) { return IsShown(r) && box.Holds(r.Pos); });
            break;
        case cOpNuki_Del: case cOpBord_Del: case cOpDouB_Del: {
            const int kind = NukiKindOf(C.Op);
            C.MarkWhere(m.NukiInfo, -1, [&](const TNukiInfoRec& r) {
                // An end has to lie inside the box: a line that runs through with both ends
                // outside is not marked. The kind is tested too, because the three operations
                // share the table.
                return IsShown(r) && r.Kind == kind && (box.Holds(r.P1) || box.Holds(r.P2));
            });
            break;
        }
        case cOpDxf_Del:
            for (int32_t i = 0; i < m.Lists.DXFData.Count(); ++i) {
                TDXFData& d = m.Lists.DXFData.GetItem(i);
                if (!IsShown(d)) continue;
                const TRect2D e = FigureDataExtent(m, i);
                // An extent whose X1 is above its X2 encloses nothing and is skipped. The other
                // comparisons reject extents that lie wholly to one side of the box; touching
                // edges still count as a hit.
                if (e.X1 > e.X2 || e.X1 > box.Hi.X || e.X2 < box.Lo.X || e.Y1 > box.Hi.Y || e.Y2 < box.Lo.Y) continue;
                SetMark(d, true);
                C.WholeRedraw = true;
            }
            break;
        case cOpKiso_Del:
            C.MarkItemsWhere(m.Lists.Kiso, [&](const TKiso& k) {
                return IsShown(k) && box.Touches({k.StartX, k.StartY}, {k.EndX, k.EndY});
            });
            break;
        case cOpFlsp_Del:
            C.MarkWhere(m.FloorSpacers, kBaseFloorSpacer,
                        [&](const TFloorSpacerRec& r) { return IsShown(r) && lineOf(r); });
            break;
        default: break;
    }
    return C.Done();
}

// A reinforcement column goes with the column it is bolted to.
void MarkBoltedReinforcementColumns(BuildingModel& Building) {
    BuildingModel& m = Building;
    for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
        const TColmRec& r = m.Columns[i];
        // Within this function, type 12 is what makes a column a reinforcement column. Those
        // already marked need no partner.
        if (r.ColmType != 12 || r.Mark == 1) continue;
        // Bolts name their host by identifier, not by table index, so the column's index is
        // converted before comparing.
        const Integer self = MemberIdFromIndex(m, OfsBaseValue(kBaseColumn) + i);
        for (int32_t b = 1; b <= m.Bolts.Count(); ++b) {
            const TBoltRec& bolt = m.Bolts[b];
            if (bolt.Host != self) continue;
            // Looks for the bolt record with the same number on another host. The result is used
            // as an index into the bolt table; zero or less means there is none.
            const Integer other = FindBoltOther(m, 63, bolt.BoltNo, self);
            if (other <= 0) continue;
            // From the partner bolt the way leads through its host identifier to an address. Only
            // an address in the column table whose column is marked passes the tests below.
            const Integer host = ResolveMemberId(m, m.Bolts[other].Host);
            if (OfsBaseOf(host) != kBaseColumn) continue;
            const Integer at = host - OfsBaseValue(kBaseColumn);
            if (at < 1 || at > m.Columns.Count() || m.Columns[at].Mark != 1) continue;
            TColmRec c = m.Columns[i];
            c.Mark = 1;
            m.Columns[i] = c;
            // One marked partner is enough, so the remaining bolts of this column are not
            // searched.
            break;
        }
    }
}

// The unmarked copies of the marked axis lines on any storey: the same
// line within 1 mm, midpoints under 1 mm apart, the same length.
// Distance of P from the infinite line through A and B.
double LineDist(const TPoint2D& P, const TPoint2D& A, const TPoint2D& B) {
    const double l = Pt_Dist(A.X, A.Y, B.X, B.Y);
    // A line without length has no direction; the distance to its one point is used, which also
    // avoids dividing by zero.
    if (l < kEps) return Pt_Dist(P.X, P.Y, A.X, A.Y);
    // The cross product divided by the length of the line is the distance at right angles. With A
    // (0,0), B (1000,0) and P (300,40) it is |1000 * 40 - 0 * 300| / 1000 = 40.
    return std::fabs((B.X - A.X) * (P.Y - A.Y) - (B.Y - A.Y) * (P.X - A.X)) / l;
}

// Returns table indices and changes nothing; Remove1 asks the user before it marks them. The
// storey and the pattern are not compared, and the mark is read from Status as for the other axis
// records.
std::vector<int32_t> OverlappingAxisLines(const BuildingModel& Building) {
    const BuildingModel& m = Building;
    std::vector<int32_t> out;
    for (int32_t i = 1; i <= m.AxisLines.Count(); ++i) {
        const TAxisLineRec& a = m.AxisLines[i];
        if (a.Status == 1) continue;
        for (int32_t j = 1; j <= m.AxisLines.Count(); ++j) {
            const TAxisLineRec& b = m.AxisLines[j];
            if (b.Status != 1) continue;
            const TPoint2D ma{(a.P1.X + a.P2.X) / 2, (a.P1.Y + a.P2.Y) / 2};
            const TPoint2D mb{(b.P1.X + b.P2.X) / 2, (b.P1.Y + b.P2.Y) / 2};
            const double la = Pt_Dist(a.P1.X, a.P1.Y, a.P2.X, a.P2.Y), lb = Pt_Dist(b.P1.X, b.P1.Y, b.P2.X, b.P2.Y);
            // Distance from the line alone would also accept a line further along the same axis.
            // Lines from 0 to 5000 and from 5000 to 10000 are 0 apart by LineDist, but their
            // midpoints are 5000 apart. The ends are not compared in pairs, so a copy drawn in the
            // opposite direction is found as well.
            if (LineDist(a.P1, b.P1, b.P2) < kOverlap && LineDist(a.P2, b.P1, b.P2) < kOverlap &&
                Pt_Dist(ma.X, ma.Y, mb.X, mb.Y) < kOverlap && std::fabs(la - lb) < kEps) {
                out.push_back(i);
                // Stops at the first marked match, so an index enters the result once even if
                // several marked lines cover it.
                break;
            }
        }
    }
    return out;
}

// The same search for temporary grid points, by position alone. Two points exactly 100 units apart
// do not count as copies.
std::vector<int32_t> OverlappingTempGrid(const BuildingModel& Building) {
    const BuildingModel& m = Building;
    std::vector<int32_t> out;
    for (int32_t i = 1; i <= m.TempGrids.Count(); ++i) {
        if (m.TempGrids[i].Mark == 1) continue;
        for (int32_t j = 1; j <= m.TempGrids.Count(); ++j) {
            const TTempGridRec& b = m.TempGrids[j];
            if (b.Mark == 1 && Pt_Dist(m.TempGrids[i].Pos.X, m.TempGrids[i].Pos.Y, b.Pos.X, b.Pos.Y) < kOverlap) {
                out.push_back(i);
                break;
            }
        }
    }
    return out;
}

template <class T>
bool AnyMarked(const T& Table) {
    for (int32_t i = 1; i <= Table.Count(); ++i)
        if (IsMarked(Table[i])) return true;
    return false;
}

// The end joints of every marked beam, sill and sleeper: what was joined
// to them is settled once they are gone.
void ListEndJointsOfMarkedMembers(const BuildingModel& Building, TStringList& List) {
    // Collects from all three kinds whichever of the operations runs, and lets the mark decide. It
    // has to run before the removal, while the members can still be looked up by identifier.
    TStringList members;
    ListElementsOfKinds(Building, TElementKindSet{kKindBeam, kKindSill, kKindSleeper}, &members, 0);
    for (int i = 0; i < members.Count(); ++i) {
        const Integer id = static_cast<Integer>(members.Objects(i));
        if (IsElementMarked(Building, id) == 1) ListMemberEndJoints(Building, id, List, true);
    }
}

// Columns removed one by one with what met them; a column that the removal
// leaves in place is passed over.
bool RemoveMarkedColumnsWithDependants(BuildingModel& Building) {
    // Works through the table with a loop that allows for it shrinking, since a removal may take
    // the record at i away while the loop is running.
    BuildingModel& m = Building;
    const int32_t before = m.Columns.Count();
    int32_t i = 1;
    while (i <= m.Columns.Count()) {
        if (m.Columns[i].Mark != 1) {
            ++i;
            continue;
        }
        const int32_t count = m.Columns.Count();
        // After a removal i stays where it is, because the following records move down. With
        // columns 2 and 3 marked, the old 3 stands at 2 once the first is gone and is looked at
        // next.
        RemovePostWithDependants(Building, MemberIdFromIndex(m, OfsBaseValue(kBaseColumn) + i), nullptr);
        // An unchanged count means the column was kept. Its mark is cleared and the loop steps
        // past it; otherwise it would try the same column for ever.
        if (m.Columns.Count() == count) {
            TColmRec r = m.Columns[i];
            r.Mark = 0;
            m.Columns[i] = r;
            ++i;
        }
    }
    return m.Columns.Count() != before;
}

// For removal routines that return nothing: whether something was removed is read from the size of
// the table before and after.
template <class T>
bool CountChanged(BuildingModel& Building, T& Table, void (*Remove)(BuildingModel&)) {
    const int32_t before = Table.Count();
    Remove(Building);
    return Table.Count() != before;
}

// Works in three stages whose order matters: collect the ends and joints of the marked members,
// remove them, then settle what was joined to them. The first stage has to look at members that no
// longer exist in the last one.
uint8_t Remove1(TCall& C) {
    BuildingModel& m = C.F.Building();
    // The walls under a beam are refitted when it goes: flag them first.
    if (C.Op == cOpBeam_Del && AnyMarked(m.Beams)) {
        IModelRoofEngine& roof = ModelRoofEngine();
        for (int32_t i = 1; i <= m.Beams.Count(); ++i) {
            const TBeamRec& b = m.Beams[i];
            if (b.Mark != 1) continue;
            // The beam's present position, size and height are passed in both places. This has to
            // happen while the beam is still in the table; the walls themselves are refitted by
            // RefitFlaggedWalls after the removal.
            roof.UpdateRoofMemberShape(m, b.Floor, b.Line.P1, b.Line.P2, b.Width, b.Depth, b.Z, b.Line.P1, b.Line.P2,
                                       b.Width, b.Depth, b.Z);
        }
    }
    // Filled before the removal and used after it. Both stay empty for operations that have no
    // case in the switch below.
    TStringList beamEnds, endJoints;
    switch (C.Op) {
        case cOpBeam_Del:
            for (int32_t i = 1; i <= m.Beams.Count(); ++i) {
                if (m.Beams[i].Mark != 1) continue;
                TStringList one;
                ListMemberEnds(m, MemberIdFromIndex(m, OfsBaseValue(kBaseBeam) + i), one);
                for (int k = 0; k < one.Count(); ++k) beamEnds.AddObject(one.Strings(k), one.Objects(k));
            }
            ListEndJointsOfMarkedMembers(m, endJoints);
            break;
        case cOpBase_Del:
        case cOpPull_Del: ListEndJointsOfMarkedMembers(m, endJoints); break;
        // Just this one of the two column operations collects partners. cOpColm_Del2 removes its
        // columns one at a time, with their dependants, in RemoveMarkedColumnsWithDependants.
        case cOpColm_Del1:
            for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
                if (m.Columns[i].Mark != 1) continue;
                // The partner list names its members by table address; the
                // settling after the removal takes them by identifier.
                TStringList partners;
                ListMemberEndPartners(m, MemberIdFromIndex(m, OfsBaseValue(kBaseColumn) + i), partners, false);
                for (int k = 0; k < partners.Count(); ++k)
                    endJoints.AddObject(partners.Strings(k),
                                        MemberIdFromIndex(m, static_cast<Integer>(partners.Objects(k))));
            }
            break;
        default: break;
    }

    bool removed = false;
    switch (C.Op) {
        case cOpRoom_Del:
            removed = DeleteMarked_KerabaRegionsWithRooms(m);
            break;
        case cOpTmpl_Del: {
            const std::vector<int32_t> copies = OverlappingAxisLines(C.F.Building());
            // The question appears only when there are copies. Answering no leaves the copies in
            // place, but the axes the user marked are still removed.
            if (!copies.empty() && MessageDlg(cAskOverlappingAxes, mtConfirmation, {mbYes, mbNo}) == mrYes)
                for (int32_t i : copies) {
                    TAxisLineRec r = m.AxisLines[i];
                    r.Status = 1;
                    m.AxisLines[i] = r;
                }
            removed = PurgeDeletedAxes(m);
            break;
        }
        case cOpColm_Del1: case cOpHokyoColm_Del:
            // Must come before the removal, because the way from a reinforcement column to its
            // partner goes through the bolts and the marked column record.
            MarkBoltedReinforcementColumns(C.F.Building());
            removed = DeleteMarked_Columns(m, true);
            // Hold-downs that carry a mark go along with the columns. The result is not needed,
            // since the removed columns already count as a change.
            if (removed) DeleteMarked_HoldDowns(m);
            break;
        case cOpColm_Del2:
            MarkBoltedReinforcementColumns(C.F.Building());
            removed = RemoveMarkedColumnsWithDependants(C.F.Building());
            break;
        case cOpBeam_Del:
            removed = DeleteMarked_Beams(m);
            break;
        case cOpBase_Del:
            removed = DeleteMarked_Sills(m);
            break;
        case cOpPull_Del:
            removed = DeleteMarked_Sleepers(m);
            break;
        case cOpFund_Del:
            removed = DeleteMarked_StripFoundations(m);
            break;
        case cOpBlck_Del:
            removed = DeleteMarked_FoundationBlocks(m);
            break;
        case cOpFunb_Del:
            removed = DeleteMarked_MatFoundations(m);
            break;
        case cOpDamp_Del:
            removed = DeleteMarked_Dampers(m);
            break;
        case cOpPost_Del:
            removed = DeleteMarked_FoundationPosts(m);
            break;
        case cOpGbem_Del:
            removed = DeleteMarked_GroundBeams(m);
            break;
        case cOpJist_Del:
            removed = DeleteMarked_Joists(m);
            break;
        case cOpHang_Del:
            removed = DeleteMarked_JoistLedgers(m);
            break;
        case cOpFlpl_Del:
            removed = DeleteMarked_FloorsDefault(m);
            break;
        case cOpFlop_Del:
        case cOpFlplOpen_Del:
            removed = DeleteMarked_FloorOpenings(m);
            break;
        case cOpWall_Del:
            // The routine reports nothing itself, so the change is read from the number of walls.
            // Openings are handled in the same way further down.
            removed = CountChanged(m, m.Walls, DeleteMarked_WallsWithParts);
            break;
        case cOpHdwn_Del:
            removed = DeleteMarked_HoldDowns(m);
            break;
        case cOpDamy_Del:
            removed = DeleteMarked_DummyMembers(m);
            break;
        case cOpOpen_Del:
            removed = CountChanged(m, m.Openings, DeleteMarked_OpeningsWithFraming);
            break;
        case cOpMoji_Del:
            removed = DeleteMarked_Annotations(m);
            break;
        case cOpDtld_Del: removed = m.CoreLists.Dimensions->DeleteMarked(); break;
        case cOpGrid_Del: {
            // Taken before the removal, since copies are found by comparing them with the marked
            // points.
            const std::vector<int32_t> copies = OverlappingTempGrid(C.F.Building());
            if (!copies.empty() && MessageDlg(cAskOverlappingTempGrid, mtConfirmation, {mbYes, mbNo}) == mrYes)
                for (int32_t i : copies) {
                    TTempGridRec r = m.TempGrids[i];
                    SetMarkBoth(r, true);
                    m.TempGrids[i] = r;
                }
            removed = DeleteMarked_TempGrid(m);
            break;
        }
        case cOpFlsp_Del:
            removed = DeleteMarked_FloorSpacers(m);
            break;
        case cOpNuki_Del:
        case cOpBord_Del:
        case cOpDouB_Del:
            removed = DeleteMarked_NukiInfo(m);
            break;
        case cOpKiso_Del:
            removed = DeleteMarked_Kiso(m);
            break;
        case cOpDxf_Del:
            removed = DeleteMarked_DXFData(m);
            break;
        default: break;
    }
    // Confirming with nothing marked ends here, so the collected ends are not applied to a model
    // that did not change.
    if (!removed) return crNothing;

    if (C.Op == cOpColm_Del1 || C.Op == cOpBeam_Del || C.Op == cOpBase_Del || C.Op == cOpPull_Del)
        ApplyEndJointList(m, endJoints);
    if (C.Op == cOpBeam_Del) {
        // The columns and struts that stood on the beam grow down to what is under it.
        ClearSelect_Columns(m);
        // From here on the marks serve as the work list for RecalcMarkedColumnHeights. Old ones
        // are cleared first, so that only what stood at the ends of the removed beams is marked
        // below.
        ClearTukaMarks(m);
        for (int k = 0; k < beamEnds.Count(); ++k) {
            const std::string line = beamEnds.Strings(k);
            // Each line is a comma-separated text with the member's identifier as its object;
            // entries whose field 1 is not "1" are not adjusted in height.
            if (CommaField(line, 1) != "1") continue;
            const Integer id = static_cast<Integer>(beamEnds.Objects(k));
            MarkElementNoRedraw(m, id, 1);
            // The leading "0" makes an empty field read as 0, where std::stod would throw on an
            // empty text. A field of "105" becomes "0105", reads as 105, and times 100 gives 10500
            // in plan units.
            AdjustColumnHeight(m, id, std::stod("0" + CommaField(line, 3)) * 100);
        }
        RecalcMarkedColumnHeights(m);
        // Completes what was begun before the removal, when the roof engine was called for every
        // marked beam.
        RefitFlaggedWalls(m);
        ApplyEndJointList(m, beamEnds);
    }
    return crModelChanged;
}

// --- the second command ---------------------------------------------------

struct TPlaneFamily {
    // Compared with RegionKind of the perimeter records.
    TSmallSet Kinds;
    bool CurrentStoreyOnly = false;  // the ceiling-underlay areas: shown or not
    TKindSet32 Underlay;             // framing kinds that follow the region's mark
};

// Returns false and leaves F as it was when the operation is not about plan regions. The other
// routines of the second command ask this first, so the kinds of a family are set in one place.
bool PlaneFamilyOf(TOpeType Op, TPlaneFamily& F) {
    auto set = [](std::initializer_list<int> k) {
        TKindSet32 s;
        for (int v : k) s.set(static_cast<size_t>(v));
        return s;
    };
    switch (Op) {
        case cOpOutl_Del: F.Kinds = set({0}); return true;
        case cOpDanOutl_Del: F.Kinds = set({1}); return true;
        case cOpHolOutl_Del: F.Kinds = set({2}); return true;
        case cOpHiucOutl_Del: F.Kinds = set({5}); return true;
        case cOpFlplDivi_Del: F.Kinds = set({6}); return true;
        case cOpWallGoDan_Auto: F.Kinds = set({0, 1}); return true;
        // The area operations differ in which framing follows the region. This one takes all five
        // kinds; the next two split them into 15 and 16 on one side and 17, 18 and 20 on the
        // other.
        case cOpClplSitaji_AreDel:
            F = {set({9}), true, set({15, 16, 17, 18, 20})};
            return true;
        case cOpClplSitaji_AreDel_1:
            F = {set({10}), true, set({15, 16})};
            return true;
        case cOpClplSitaji_AreDel_2:
            F = {set({11}), true, set({17, 18, 20})};
            return true;
        default: return false;
    }
}

// Gives separate sets of framing kinds for clicks and for rectangles; in most families they are
// equal.
bool FramingFamilyOf(TOpeType Op, TKindSet32& Click, TKindSet32& Rect) {
    auto set = [](std::initializer_list<int> k) {
        TKindSet32 s;
        for (int v : k) s.set(static_cast<size_t>(v));
        return s;
    };
    switch (Op) {
        case cOpMaba_Del: Click = Rect = set({0, 5}); return true;
        case cOpMabaUk_Del: Click = Rect = set({4, 8}); return true;
        case cOpInTyo_Del: Click = Rect = set({9}); return true;
        case cOpKasagi_Del: Click = Rect = set({19}); return true;
        case cOpClplSitaji_OneDel:
            // Kind 20 can be marked here by a click but is not caught by a rectangle.
            Click = set({15, 16, 17, 18, 20});
            Rect = set({15, 16, 17, 18});
            return true;
        default: return false;
    }
}

// Returns 0 for other operations, so callers can use the result directly as a condition.
Byte BoltKindOf(TOpeType Op) { return Op == cOpBBolt_Del ? 31 : Op == cOpDabo_Del ? 44 : 0; }
// The annotation shape kind of each operation, -1 for others.
int HojoKindOf(TOpeType Op) {
    // Here 0 is a real kind, so -1 stands for no match and callers test for >= 0.
    switch (Op) {
        case cOpHojoLine_Del: return 0;
        case cOpHojoRect_Del: return 1;
        case cOpHojoCircle_Del: return 2;
        case cOpHojoPoly_Del: return 3;
        default: return -1;
    }
}
// Insulation nets and plywood: floor pieces are the face kinds 0 to 2,
// wall pieces the standing kinds 3 to 6.
struct TPieceFamily {
    bool Nets = false;  // insulation nets, else plywood
    TPieceKindSet Kinds;
};
// Fills F and returns true for the four piece operations; for another operation F is left
// untouched.
bool PieceFamilyOf(TOpeType Op, TPieceFamily& F) {
    const bool floor = Op == cOpFlplDanNet_Del || Op == cOpFlplGohan_Del;
    if (!floor && Op != cOpWallDanNet_Del && Op != cOpWallGohan_Del) return false;
    F.Nets = Op == cOpFlplDanNet_Del || Op == cOpWallDanNet_Del;
    F.Kinds.reset();
    for (size_t k = floor ? 0 : 3; k <= (floor ? 2u : 6u); ++k) F.Kinds.set(k);
    return true;
}

// The first shown area holding the point (edge included).
int32_t AdjstFaceAt(const BuildingModel& Building, const TPoint2D& P) {
    const auto& l = Building.Lists.AdjstFace;
    for (int32_t i = 0; i < l.Count(); ++i) {
        const TAdjstFace& a = l.GetItem(i);
        // The corner count is cut to one less than the array holds, and an area needs at least
        // three corners to be tested.
        const int32_t n = std::min<int32_t>(a.VertexCount, static_cast<int32_t>(a.Vertices.size()) - 1);
        if (!IsShown(a) || n < 3) continue;
        std::vector<TPoint2D> ring(a.Vertices.begin(), a.Vertices.begin() + n);
        // The first corner is repeated to close the outline, while n still counts it once: a
        // square is passed as five points with n = 4.
        ring.push_back(ring.front());
        if (Poly_PointInside(P, ring.data(), n) != 0) return i;
    }
    return -1;
}
template <class L>
bool DeleteMarkedItems(L& List) {
    bool any = false;
    // Runs from the end because a deletion moves the later items down; those have already been
    // looked at, so none is skipped.
    for (int32_t i = List.Count() - 1; i >= 0; --i)
        if (IsMarked(List.GetItem(i))) {
            List.Delete(i);
            any = true;
        }
    return any;
}

// The families kept in object lists (0-based picks, -1 none).
bool IsListFamily2(TOpeType Op) {
    if (Op == cOpAdjstPos_Del || Op == cOpAdjstLine_Del || Op == cOpAdjstFace_Del) return true;
    if (TPieceFamily f; PieceFamilyOf(Op, f)) return true;
    return HojoKindOf(Op) >= 0 || Op == cOpFlplBeam_Del || Op == cOpKouzouBlockLine_Del || Op == cOpIncCeil_Del;
}

Byte GrooveKindOf(TOpeType Op) {
    return Op == cOpkabSya_Del ? 123 : Op == cOpRasSya_Del ? 124 : Op == cOpClmSya_Del ? 151 : 0;
}

// Built from the same family functions the other routines use, so an operation added to one of
// those families is accepted here without a list of its own. The filled-in sets are thrown away.
bool IsBuiltDelete2(TOpeType Op) {
    TPlaneFamily p;
    TKindSet32 a, b;
    return PlaneFamilyOf(Op, p) || FramingFamilyOf(Op, a, b) || BoltKindOf(Op) != 0 || GrooveKindOf(Op) != 0 ||
           Op == cOpHisashi_Del || Op == cOpOpnFm_Del || IsListFamily2(Op);
}

// The underlay members of a ceiling-underlay area take the area's mark.
void MarkAreaUnderlayMembers(TCall& C, const TPlaneFamily& F, Integer Region, bool On) {
    if (F.Underlay.none()) return;
    BuildingModel& m = C.F.Building();
    // Framing members name the region they belong to by this sum in WallID: the region with ID 12
    // owns the members whose WallID is 45000012.
    const Integer owner = 45000000 + m.Perimeters[Region].ID;
    for (int32_t i = 1; i <= m.Hagara.Count(); ++i) {
        THagaraRec h = m.Hagara[i];
        // The check against 31 comes before the set is asked, since the set has no place for a
        // higher kind.
        if (h.WallID != owner || h.FrameKind > 31 || !F.Underlay.test(h.FrameKind)) continue;
        // The members are set to the area's state, not toggled, so one that was marked differently
        // before is brought into line.
        SetMark(h, On);
        m.Hagara[i] = h;
        C.Redraw(kBaseHagara, i);
    }
}

// The counterpart of Pick1 for the second command. The families are tried in turn; those kept in
// tables count from 1 with 0 for none, while those kept in object lists count from 0 with -1 for
// none and finish inside their own branch.
uint8_t Pick2(TCall& C, const TPoint2D& P) {
    int32_t& pick = PickIdx(C.V);
    pick = 0;
    const double dist = C.F.PickDistance();
    TStringList list;
    TPlaneFamily plane;
    TKindSet32 click, rect;
    if (PlaneFamilyOf(C.Op, plane)) {
        pick = FindPlaneAt(C.F.Building(), P, C.Floor, plane.Kinds, dist, plane.CurrentStoreyOnly ? 0 : 1);
    } else if (FramingFamilyOf(C.Op, click, rect)) {
        pick = FindNearest_Hagara(C.F.Building(), P, click, 0, dist, &list);
    } else if (const Byte kind = BoltKindOf(C.Op)) {
        pick = FindBoltNear(C.F.Building(), kind, P, dist);
    } else if (const Byte groove = GrooveKindOf(C.Op)) {
        TKindSet160 kinds;
        kinds.set(groove);
        pick = FindNearest_WallGrooves(C.F.Building(), P, C.Floor, kinds, dist, &list);
    } else if (C.Op == cOpHisashi_Del) {
        pick = FindNearest_Canopies(C.F.Building(), P, C.Floor, 0, dist);
    } else if (C.Op == cOpOpnFm_Del) {
        pick = FindNearest_OpeningFrames(C.F.Building(), P, C.Floor, dist);
    } else if (IsListFamily2(C.Op)) {
        const auto& lists = C.F.Building().Lists;
        if (const int kind = HojoKindOf(C.Op); kind >= 0) {
            pick = FindNearest_AuxFigures(C.F.Building(), P, C.Floor, C.F.GetCurrentPattern(), dist,
                                          static_cast<Byte>(kind), 0, false);
        } else if (C.Op == cOpFlplBeam_Del) {
            pick = FindFloorBeamLoadsAt(C.F.Building(), P, &list);
        } else if (C.Op == cOpIncCeil_Del) {
            pick = FindInclineCeilingAt(C.F.Building(), P, &list);
        } else if (C.Op == cOpAdjstPos_Del) {
            pick = AdjstPosFindNear(lists.AdjstPos, P, dist);
        } else if (C.Op == cOpAdjstLine_Del) {
            pick = AdjstLineFindNear(lists.AdjstLine, P, dist);
        } else if (C.Op == cOpAdjstFace_Del) {
            pick = AdjstFaceAt(C.F.Building(), P);
        } else if (TPieceFamily pf; PieceFamilyOf(C.Op, pf)) {
            pick = pf.Nets ? FindNearest_Insulation(C.F.Building(), P, pf.Kinds, &list, dist)
                           : FindNearest_Sheathing(C.F.Building(), P, pf.Kinds, &list, dist);
        } else {
            // The last branch takes whatever list family the tests above did not name, which is
            // cOpKouzouBlockLine_Del. A new list family needs its own test before this point.
            pick = FindNearest_KouzouBlockLine(C.F.Building(), P, dist);
            // The search is not given the storey, so a line found on another one is turned down
            // here.
            if (pick >= 0 && lists.KouzouBlockLine.GetItem(pick).Storey != C.Floor) pick = -1;
        }
        // The first item of a list is index 0.
        if (pick > -1) {
            C.F.PostCommandEvent(ceIndexPicked);
            return crNothing;
        }
        int32_t unused = 0;
        return PostPickOrOfferCandidates(C.F, 0, list, unused, false);
    } else {
        return crNothing;
    }
    // Reached by the table families only, where 0 means nothing was found.
    if (pick > 0) {
        C.F.PostCommandEvent(ceIndexPicked);
        return crNothing;
    }
    int32_t unused = 0;
    return PostPickOrOfferCandidates(C.F, 0, list, unused, false);
}

uint8_t Toggle2(TCall& C) {
    BuildingModel& m = C.F.Building();
    const int32_t pick = PickIdx(C.V);
    TPlaneFamily plane;
    TKindSet32 click, rect;
    if (PlaneFamilyOf(C.Op, plane)) {
        // Toggle checks the range too, but the record is read again right after it, so a bad index
        // has to be stopped here.
        if (pick < 1 || pick > m.Perimeters.Count()) return crNothing;
        C.Toggle(m.Perimeters, pick, -1);
        // The mark is read back after toggling, so the members of the underlay get the state the
        // area has now.
        MarkAreaUnderlayMembers(C, plane, pick, IsMarked(m.Perimeters[pick]));
    } else if (FramingFamilyOf(C.Op, click, rect)) {
        C.Toggle(m.Hagara, pick, kBaseHagara);
    } else if (BoltKindOf(C.Op) != 0) {
        C.Toggle(m.Bolts, pick, -1);
    } else if (GrooveKindOf(C.Op) != 0) {
        C.Toggle(m.WallGrooves, pick, kBaseWallGroove);
    } else if (C.Op == cOpHisashi_Del) {
        C.Toggle(m.Canopies, pick, kBaseCanopy);
    } else if (C.Op == cOpOpnFm_Del) {
        C.Toggle(m.OpeningFrames, pick, -1);
    } else if (HojoKindOf(C.Op) >= 0) {
        C.ToggleItem(m.Lists.HojoData, pick);
    } else if (C.Op == cOpFlplBeam_Del) {
        C.ToggleItem(m.Lists.FlplBeamLoad, pick);
    } else if (C.Op == cOpKouzouBlockLine_Del) {
        C.ToggleItem(m.Lists.KouzouBlockLine, pick);
    } else if (C.Op == cOpIncCeil_Del) {
        C.ToggleItem(m.Lists.InclineCeilling, pick);
    } else if (C.Op == cOpAdjstPos_Del) {
        C.ToggleItem(m.Lists.AdjstPos, pick);
    } else if (C.Op == cOpAdjstLine_Del) {
        C.ToggleItem(m.Lists.AdjstLine, pick);
    } else if (C.Op == cOpAdjstFace_Del) {
        C.ToggleItem(m.Lists.AdjstFace, pick);
    } else if (TPieceFamily pf; PieceFamilyOf(C.Op, pf)) {
        if (pf.Nets) C.ToggleItem(m.Lists.DanNet, pick);
        else C.ToggleItem(m.Lists.Gohan, pick);
    }
    return C.Done();
}

// The counterpart of Rect1. It marks and never unmarks, and uses the same family functions as
// Pick2 and Toggle2 to decide which records an operation may touch.
uint8_t Rect2(TCall& C) {
    if (!C.B) return crNothing;
    BuildingModel& m = C.F.Building();
    const TBox box = DragBoxOf(C.B);
    TPlaneFamily plane;
    TKindSet32 click, rect;
    if (PlaneFamilyOf(C.Op, plane)) {
        // Asked once before the loop; RegionOfThisPlan then uses it to pass over regions that do
        // not belong to the plan on screen.
        const bool generated = GeneratedOfThisPlan();
        for (int32_t i = 1; i <= m.Perimeters.Count(); ++i) {
            const TPerimeterRec& r = m.Perimeters[i];
            if (r.RegionKind > 31 || !plane.Kinds.test(r.RegionKind) || !RegionOfThisPlan(r, generated)) continue;
            // Ceiling-underlay areas are matched by their storey, shown or not; other regions have
            // to be on display.
            if (plane.CurrentStoreyOnly ? r.Floor != C.Floor : !IsShown(r)) continue;
            if (!box.HoldsAnyOf(r.Outline, r.PointCount)) continue;
            C.Mark(m.Perimeters, i, -1);
            MarkAreaUnderlayMembers(C, plane, i, true);
        }
    } else if (FramingFamilyOf(C.Op, click, rect)) {
        C.MarkWhere(m.Hagara, kBaseHagara, [&](const THagaraRec& h) {
            // One end inside is enough, but a member that only runs through the box is not caught.
            // The rectangle's own set of kinds is used, not the one for clicks.
            return IsShown(h) && h.FrameKind <= 31 && rect.test(h.FrameKind) && (box.Holds(h.P1) || box.Holds(h.P2));
        });
    } else if (const Byte kind = BoltKindOf(C.Op)) {
        C.MarkWhere(m.Bolts, -1, [&](const TBoltRec& b) {
            return IsShown(b) && b.Code == kind && box.Holds({b.X, b.Y});
        });
    } else if (const Byte groove = GrooveKindOf(C.Op)) {
        C.MarkWhere(m.WallGrooves, kBaseWallGroove, [&](const TWallGrooveRec& g) {
            return IsShown(g) && g.Kind == groove && box.Touches(g.P1, g.P2);
        });
    } else if (C.Op == cOpHisashi_Del) {
        C.MarkWhere(m.Canopies, kBaseCanopy, [&](const TCanopyRec& r) {
            // Only the last decimal digit of Attr13 is tested: 30 passes and 31 does not.
            return IsShown(r) && r.Attr13 % 10 == 0 && box.Touches(r.P1, r.P2);
        });
    } else if (C.Op == cOpOpnFm_Del) {
        C.MarkWhere(m.OpeningFrames, -1,
                    [&](const TOpeningFrameRec& r) { return r.Level == C.Floor && box.Touches(r.P1, r.P2); });
    } else if (const int kind = HojoKindOf(C.Op); kind >= 0) {
        const uint32_t pattern = 1u << (C.F.GetCurrentPattern() & 31);
        C.MarkItemsWhere(m.Lists.HojoData, [&](const THojoData& h) {
            if (!IsShown(h) || h.FigType != kind || h.Window != 0 || h.Storey != C.Floor || h.Points.empty() ||
                !(static_cast<uint32_t>(h.PatternSet) & pattern))
                return false;
            // The figure has to lie wholly inside the box: one point outside rejects it. Figures
            // without points are turned away above, as this loop would otherwise accept them.
            for (const TPoint3D& q : h.Points)
                if (!box.Holds({q.X, q.Y})) return false;
            return true;
        });
    } else if (C.Op == cOpFlplBeam_Del) {
        const bool generated = GeneratedOfThisPlan();
        C.MarkItemsWhere(m.Lists.FlplBeamLoad, [&](const TFlplBeamLoad& f) {
            if (!IsShown(f) || !FloorBeamLoadOfThisPlan(f, generated)) return false;
            // The corners are worked out from the load; one of them inside the box is enough.
            const std::vector<TPoint2D> corners = FloorBeamLoadCorners(f);
            return box.HoldsAnyOf(corners, static_cast<int32_t>(corners.size()));
        });
    } else if (C.Op == cOpKouzouBlockLine_Del) {
        C.MarkItemsWhere(m.Lists.KouzouBlockLine, [&](const TKouzouBlockLine& l) {
            return l.Storey == C.Floor && box.Touches(l.Seg.P1, l.Seg.P2);
        });
    } else if (TPieceFamily pf; PieceFamilyOf(C.Op, pf)) {
        // Every point of the piece's outline inside the box.
        auto inside = [&](const auto& Piece) {
            // Empty outlines must be rejected here, because the loop below finds no point outside
            // the box for them and would accept them.
            if (!IsShown(Piece) || Piece.PieceKind > 31 || !pf.Kinds.test(Piece.PieceKind) || Piece.Outline.empty())
                return false;
            for (const TPoint3D& q : Piece.Outline)
                if (!box.Holds({q.X, q.Y})) return false;
            return true;
        };
        if (pf.Nets) C.MarkItemsWhere(m.Lists.DanNet, inside);
        else C.MarkItemsWhere(m.Lists.Gohan, inside);
    } else if (C.Op == cOpAdjstPos_Del) {
        C.MarkItemsWhere(m.Lists.AdjstPos, [&](const TAdjstPos& a) { return IsShown(a) && box.Holds(a.Pos); });
    } else if (C.Op == cOpAdjstLine_Del) {
        C.MarkItemsWhere(m.Lists.AdjstLine, [&](const TAdjstLine& a) {
            return IsShown(a) && (box.Holds(a.Seg.P1) || box.Holds(a.Seg.P2));
        });
    } else if (C.Op == cOpAdjstFace_Del) {
        C.MarkItemsWhere(m.Lists.AdjstFace,
                         [&](const TAdjstFace& a) { return IsShown(a) && box.HoldsAnyOf(a.Vertices, a.VertexCount); });
    } else if (C.Op == cOpIncCeil_Del) {
        C.MarkItemsWhere(m.Lists.InclineCeilling, [&](const TInclineCeilling& c) {
            // Matched by storey and not by the display flag; after that one corner inside the box
            // is enough.
            if (c.Storey != C.Floor) return false;
            for (int32_t i = 0; i < c.Points.Count(); ++i)
                if (box.Holds({c.Points.Items()[i].X, c.Points.Items()[i].Y})) return true;
            return false;
        });
    }
    return C.Done();
}

// Removes what the second command marked. The DeleteMarked routines are given the model and not
// the operation, so the marks tell them what to take. The result says whether the model changed.
uint8_t Remove2(TCall& C) {
    BuildingModel& m = C.F.Building();
    TPlaneFamily plane;
    TKindSet32 click, rect;
    // Has to come before the plane families: this operation is one of them, and its marked
    // outlines would otherwise be deleted.
    if (C.Op == cOpWallGoDan_Auto) {
        // Nothing is generated from the marked outlines yet: say so, keep the marks.
        MessageDlg(cCommandNotAvailableMessage, mtInformation, {mbOK});
        return crNothing;
    }
    if (PlaneFamilyOf(C.Op, plane)) {
        const bool removed = DeleteMarked_Planes(m);
        // The framing of a ceiling-underlay area was marked together with the area, so it goes in
        // the same step, but only if a region was removed.
        if (removed && plane.Underlay.any()) DeleteMarked_WallFraming(m);
        return removed ? crModelChanged : crNothing;
    }
    if (FramingFamilyOf(C.Op, click, rect)) return DeleteMarked_WallFraming(m) ? crModelChanged : crNothing;
    if (BoltKindOf(C.Op) != 0) return PurgeMarkedBolts(m) ? crModelChanged : crNothing;
    if (GrooveKindOf(C.Op) != 0) return DeleteMarked_WallGrooves(m) ? crModelChanged : crNothing;
    if (C.Op == cOpHisashi_Del) return DeleteMarked_Canopies(m) ? crModelChanged : crNothing;
    if (C.Op == cOpOpnFm_Del) return DeleteMarked_OpeningFrames(m) ? crModelChanged : crNothing;
    if (HojoKindOf(C.Op) >= 0) return DeleteMarked_HojoData(m) ? crModelChanged : crNothing;
    if (C.Op == cOpFlplBeam_Del) return DeleteMarked_FlplBeamLoad(m) ? crModelChanged : crNothing;
    if (C.Op == cOpKouzouBlockLine_Del) return DeleteMarked_KouzouBlockLine(m) ? crModelChanged : crNothing;
    if (C.Op == cOpIncCeil_Del) return PurgeFlaggedInclineCeilings(m) ? crModelChanged : crNothing;
    if (C.Op == cOpAdjstPos_Del) return DeleteMarkedItems(m.Lists.AdjstPos) ? crModelChanged : crNothing;
    if (C.Op == cOpAdjstLine_Del) return DeleteMarkedItems(m.Lists.AdjstLine) ? crModelChanged : crNothing;
    if (C.Op == cOpAdjstFace_Del) return DeleteMarkedItems(m.Lists.AdjstFace) ? crModelChanged : crNothing;
    if (TPieceFamily pf; PieceFamilyOf(C.Op, pf))
        return (pf.Nets ? DeleteMarked_DanNet(m) : DeleteMarked_Gohan(m)) ? crModelChanged : crNothing;
    return crNothing;
}

// The events both commands share; the family routines differ.
uint8_t RunDelete(TCall& C, bool Built, uint8_t Event, uint8_t (*Pick)(TCall&, const TPoint2D&),
                  uint8_t (*Toggle)(TCall&), uint8_t (*Rect)(TCall&), uint8_t (*Remove)(TCall&)) {
    // An operation that is not built is refused once, when the command starts; its later events
    // pass without effect.
    if (!Built) return Event == ceStart ? RefuseNotAvailable() : uint8_t{crNothing};
    switch (Event) {
        case cePress: case ceMove: case ceRelease: {
            TPoint2D p;
            // Turns the mouse events into a code: 1 is a click, with its position in p, and 5 is a
            // finished rectangle, which the rectangle routine reads from the paint box. On other
            // codes nothing is done yet.
            const int32_t code = C.F.PaintBoxBandRect(C.B, Event, 1, p);
            if (code == 1) return Pick(C, p);
            if (code == 5) return Rect(C);
            return crNothing;
        }
        case ceConfirm: return Remove(C);
        case ceCandidatePicked:
            // A candidate chosen from the list takes the same way as a direct hit: it becomes the
            // pick, and the posted event leads to the toggle routine.
            PickIdx(C.V) = PopupIdx(C.V);
            C.F.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked: return Toggle(C);
        default: return crNothing;
    }
}

}  // namespace

uint8_t Cmd_ElementDelete(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                          uint8_t Floor, TInpVar& InpVar, uint8_t&) {
    // Lives for this one event. What has to last until the next one is kept in InpVar or in the
    // marks of the model.
    TCall c{Form, Box, Op, Floor, InpVar};
    return RunDelete(c, IsBuiltDelete1(Op), Event, Pick1, Toggle1, Rect1, Remove1);
}

// Differs from the first command in the set of operations and the four routines; the handling of
// events is the same.
uint8_t Cmd_ElementDelete2(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                           uint8_t Floor, TInpVar& InpVar, uint8_t&) {
    TCall c{Form, Box, Op, Floor, InpVar};
    return RunDelete(c, IsBuiltDelete2(Op), Event, Pick2, Toggle2, Rect2, Remove2);
}

void InstallElementDeleteCommands(TCommandHandlerTable& Table) {
    Table.Install("Cmd_ElementDelete", Cmd_ElementDelete);
    Table.Install("Cmd_ElementDelete2", Cmd_ElementDelete2);
}
