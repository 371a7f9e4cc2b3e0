/*
 * Holds the event handlers that edit floor boards, insulation nets and the facing direction of
 * wall pieces, and registers them by name. Mouse events become a command point whose code selects
 * the action: 0 tracks the pointer, 1 picks, 3 steps back and 5 closes a drag box. Picks are kept
 * in the input variables and passed on by posting a further event, so a direct click and a choice
 * from the candidate menu meet in the same index step. Marks on the records carry the selection
 * from the picking events to the confirm event. Guide lines are erased by drawing them a second
 * time, with RubberShown at 255 while they are visible.
 */
#include "commands/edits/panel_edit_commands.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "commands/lines/panel_line_inputs.h"
#include "commands/support/command_support.h"
#include "commands/walls/wall_detail_change.h"
#include "core/masters/globals_records.h"
#include "core/panels/panel_member_values.h"
#include "core/panels/panel_readers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_measures.h"
#include "core/operations/step_fields.h"
#include "model/edits/floor_panel_regeneration.h"
#include "model/generation/floor_panel_compose.h"
#include "model/outlines/floor_panel_tongues.h"
#include "model/picking/section_pickers.h"
#include "model/picking/selection_marks.h"
#include "model/picking/table_pickers.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/record_types.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/string_list.h"

namespace {

constexpr double kEps = 1e-4;

bool SameSegment(const TSegment2D& A, const TSegment2D& B) {
    auto same = [](const TPoint2D& P, const TPoint2D& Q) {
        return std::fabs(P.X - Q.X) < kEps && std::fabs(P.Y - Q.Y) < kEps;
    };
    return same(A.P1, B.P1) && same(A.P2, B.P2);
}

bool SamePoint3D(const TPoint3D& P, const TPoint3D& Q) {
    return std::fabs(P.X - Q.X) < kEps && std::fabs(P.Y - Q.Y) < kEps && std::fabs(P.Z - Q.Z) < kEps;
}

// ---- insulation net cut ----

int32_t& NetIdx(TInpVar& V) { return V.Pick1; }
TSegment2D CutLineOf(TInpVar& V) { return {V.Pt1, V.Pt2}; }
void SetCutLine(TInpVar& V, const TSegment2D& S) {
    V.Pt1 = S.P1;
    V.Pt2 = S.P2;
}

TList_DanNet& Nets(BuildingModel& Building) { return Building.Lists.DanNet; }
// Net indexes count from 0, unlike the floor board rows in this file, which count from 1.
bool ValidNet(BuildingModel& Building, int32_t I) { return I >= 0 && I < Nets(Building).Count(); }

// Drawing and erasing are the same call, with RubberShown flipped each time. Outside step 1 it
// does nothing, so a visible line has to be erased before the step or the stored end points
// change; otherwise the second drawing misses the first and the line stays on the screen.
void DrawNetCutBand(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, uint8_t& RubberShown) {
    if (V.Step != 1) return;
    const TSegment2D s = CutLineOf(V);
    CommandGuide(Form, Box)->Line(s.P1, s.P2);
    RubberShown = RubberShown == 255 ? 0 : 255;
}

void EraseNetCutBand(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, uint8_t& RubberShown) {
    if (RubberShown == 255) DrawNetCutBand(Form, Box, V, RubberShown);
}

void SetNetSelected(BuildingModel& Building, int32_t I, bool On) {
    TDanNet& n = Nets(Building).GetItem(I);
    n.Flags = On ? (n.Flags | static_cast<Integer>(kFlagMarked)) : (n.Flags & ~static_cast<Integer>(kFlagMarked));
}

// ---- facing direction ----

bool TakesPart(Integer Flags) { return (Flags & static_cast<Integer>(kFlagDisplayed)) != 0; }
bool Selected(Integer Flags) { return (Flags & static_cast<Integer>(kFlagMarked)) != 0; }

// Serves any list whose items have Flags, Orientation and BaseLine. Clicks and drag boxes build
// the selection; confirm asks for one direction, gives it to the selected items and drops the
// selection, even when the panel is cancelled.
template <class List>
uint8_t DirectionCommand(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, List& Items) {
    if (Event == ceConfirm) {
        int32_t first = -1;
        for (int32_t i = 0; i < Items.Count() && first < 0; ++i)
            if (Selected(Items.GetItem(i).Flags)) first = i;
        if (first < 0) return crNothing;
        TFaceDirectionValues v;
        // The panel opens with the direction of the first selected item in list order, even if the
        // others differ.
        v.Direction = Items.GetItem(first).Orientation;
        const bool ok = CommandPanel(Form).ReadGohanSEWN(PanelCallAtCursor(Form, "面材方位指示"), v);
        // A direction no button carries comes back only when none was
        // chosen: then every piece keeps its own.
        const bool chosen = v.Direction >= 0 && v.Direction <= 3;
        for (int32_t i = 0; i < Items.Count(); ++i) {
            auto& item = Items.GetItem(i);
            if (!Selected(item.Flags)) continue;
            if (ok && chosen) item.Orientation = v.Direction;
            item.Flags &= ~static_cast<Integer>(kFlagMarked);
        }
        return ok ? crModelChanged : crRedraw;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    const TCommandPoint p = CommandPointOf(Form, Box, Event);
    if (p.Code == 1) {
        // Starting from the pick distance rules out everything farther away without a separate
        // test. A later item has to be nearer by more than kEps, so of several pieces on one line
        // the earliest is found.
        double best = Form.PickDistance();
        int32_t found = -1;
        for (int32_t i = 0; i < Items.Count(); ++i) {
            const auto& item = Items.GetItem(i);
            if (!TakesPart(item.Flags)) continue;
            const TLine3D& b = item.BaseLine;
            const double d = DistancePointSegment(b.P1.X, b.P1.Y, b.P2.X, b.P2.Y, p.Raw.X, p.Raw.Y);
            if (d < best - kEps) {
                best = d;
                found = i;
            }
        }
        if (found < 0) return crNothing;
        // Copied so that the comparison below does not depend on the item while the flags are
        // changed.
        const TLine3D line = Items.GetItem(found).BaseLine;
        // Every piece on the same wall line goes with the one clicked.
        for (int32_t i = 0; i < Items.Count(); ++i) {
            auto& item = Items.GetItem(i);
            if (!TakesPart(item.Flags)) continue;
            // Both ends must agree in order and in height, so a piece running the opposite way
            // along the line is not taken. Each match flips its own mark; pieces that were marked
            // differently before stay different.
            if (SamePoint3D(item.BaseLine.P1, line.P1) && SamePoint3D(item.BaseLine.P2, line.P2))
                item.Flags ^= static_cast<Integer>(kFlagMarked);
        }
        return crRedraw;
    }
    if (p.Code == 5 && Box) {
        const TDragBox r = RoundedDragBox(*Box);
        const TPoint2D c1{r.X1, r.Y1}, c2{r.X2, r.Y2};
        bool any = false;
        for (int32_t i = 0; i < Items.Count(); ++i) {
            auto& item = Items.GetItem(i);
            // A box only adds to the selection. Items already marked are passed over, and if
            // nothing new is crossed no redraw is requested.
            if (!TakesPart(item.Flags) || Selected(item.Flags)) continue;
            const TPoint2D a{item.BaseLine.P1.X, item.BaseLine.P1.Y}, b{item.BaseLine.P2.X, item.BaseLine.P2.Y};
            if (!Seg_CrossRect(a, b, c1, c2)) continue;
            item.Flags |= static_cast<Integer>(kFlagMarked);
            any = true;
        }
        return any ? crRedraw : crNothing;
    }
    return crNothing;
}

// ---- floor board tongue swap ----

struct TBoardBox {
    double X1, Y1, X2, Y2;
};
// The two layout points may be any pair of opposite corners. (910, 1820) and (0, 0) give the box
// 0, 0, 910, 1820, so that side comparisons can rely on X1 <= X2 and Y1 <= Y2.
TBoardBox SortedCorners(const TFlplRec& R) {
    // Packed fields: copy before std::min binds them.
    const TPoint2D a = R.Layout1, b = R.Layout2;
    return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

// The irregular-size flag as the material test finds it.
void RecheckIrregular(BuildingModel& Building, int32_t I) {
    auto& t = Building.Floors;
    TFlplRec r = t[I];
    if (r.Direction > 3) return;
    r.TongueState = 0;
    t[I] = r;
    const Double height = Building.LevelHeight(r.Floor) + r.Z;
    const TPoint2D c1 = r.Layout1, c2 = r.Layout2, c3 = r.Attr222, c4 = r.Attr238;
    const int code = CheckFlplMaterial(Building, I, c1, c2, c3, c4, height, r.Direction,
                                       static_cast<Byte>(FlplAheadSide(r.Direction)), r.TongueState, 1);
    if (code == 3 || code == 6) {
        r.TongueState = 1;
        t[I] = r;
    }
}

// Two boards count as side by side when a right side meets a left side or an upper side meets a
// lower one within kEps. Only that one coordinate is compared, not how far the boards overlap
// along the side. With X2 = 910 and X1 = 910 the answer is true at any Y.
bool AgainstSide(const TBoardBox& A, const TBoardBox& B) {
    auto eq = [](double P, double Q) { return std::fabs(P - Q) < kEps; };
    return eq(A.X2, B.X1) || eq(A.X1, B.X2) || eq(A.Y2, B.Y1) || eq(A.Y1, B.Y2);
}

// The turned board is stored and rechecked first, then the boards around it, since their result
// may depend on its new direction. The neighbours' own directions stay as they are.
void SwapTongue(BuildingModel& Building, int32_t I) {
    auto& t = Building.Floors;
    TFlplRec r = t[I];
    r.Direction = SwappedTongueCode(r.Direction);
    t[I] = r;
    RecheckIrregular(Building, I);
    const Double level = Building.LevelHeight(r.Floor);
    const double bottom = level + r.Z, top = bottom + r.Thickness;
    const TBoardBox box = SortedCorners(t[I]);
    for (int32_t k = 1; k <= t.Count(); ++k) {
        if (k == I) continue;
        const TFlplRec o = t[k];
        if (o.TongueFlag == 0) continue;
        const double ob = Building.LevelHeight(o.Floor) + o.Z, ot = ob + o.Thickness;
        // Height ranges must truly overlap. A board from 0 to 24 and one from 24 to 48 only touch
        // and are passed over, as 24 < 24 - kEps fails.
        if (!(ob < top - kEps && bottom < ot - kEps)) continue;
        if (!AgainstSide(SortedCorners(o), box)) continue;
        RecheckIrregular(Building, k);
    }
}

// ---- floor board groups ----

constexpr Byte kGroupMark = 3;

// Boards sharing a nonzero group number with a marked board take its mark.
void SpreadGroupMarks(BuildingModel& Building) {
    auto& t = Building.Floors;
    std::vector<bool> groups(256, false);
    for (int32_t i = 1; i <= t.Count(); ++i)
        if (t[i].Mark == kGroupMark && t[i].LayoutGroup != 0) groups[t[i].LayoutGroup] = true;
    for (int32_t i = 1; i <= t.Count(); ++i)
        if (t[i].LayoutGroup != 0 && groups[t[i].LayoutGroup]) t[i].Mark = kGroupMark;
}

// Tests the board's outline, not its layout rectangle, so boards of other shapes are judged by
// their real edges. Boards that are not displayed are never hit, and a point count that does not
// fit the outline array is refused before it is used as an index.
bool BoardCrossesRect(BuildingModel& Building, int32_t I, const TPoint2D& C1, const TPoint2D& C2) {
    const auto& t = Building.Floors;
    if ((t[I].Flags & kFlagDisplayed) == 0) return false;
    const TFlplShapeRec& s = t.Par(I);
    const int32_t n = s.PointCount;
    if (n < 2 || n > static_cast<int32_t>(s.Outline.size())) return false;
    for (int32_t k = 0; k + 1 < n; ++k) {
        const TPoint2D a = s.Outline.get(static_cast<size_t>(k)), b = s.Outline.get(static_cast<size_t>(k + 1));
        if (Seg_CrossRect(a, b, C1, C2)) return true;
    }
    return false;
}

}  // namespace

// Finds the outline edge nearest to the pointer and builds the cut line around its middle. Returns
// false, with Line untouched, for an outline of fewer than three points or an edge without length.
// Edges are taken between consecutive points only; none is added from the last point back to the
// first.
bool NetCutLine(const TDanNet& Net, const TPoint2D& Pointer, double Module, TSegment2D& Line) {
    const auto& pts = Net.Outline;
    if (pts.size() < 3) return false;
    size_t best = 0;
    double bestDist = DistancePointSegment(pts[0].X, pts[0].Y, pts[1].X, pts[1].Y, Pointer.X, Pointer.Y);
    for (size_t i = 1; i + 1 < pts.size(); ++i) {
        const double d = DistancePointSegment(pts[i].X, pts[i].Y, pts[i + 1].X, pts[i + 1].Y, Pointer.X, Pointer.Y);
        if (d < bestDist - kEps) {
            bestDist = d;
            best = i;
        }
    }
    const TPoint3D& a = pts[best];
    const TPoint3D& b = pts[best + 1];
    const double len = std::hypot(b.X - a.X, b.Y - a.Y);
    // The direction below divides by this length, so a pair of coinciding points must stop here.
    if (len < kEps) return false;
    const double ux = (b.X - a.X) / len, uy = (b.Y - a.Y) / len;
    const TPoint2D mid{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
    // The line reaches this far to each side of the middle: a module of 910 gives 1820 each way,
    // 3640 in all.
    const double reach = 2 * Module;
    Line = {{mid.X - ux * reach, mid.Y - uy * reach}, {mid.X + ux * reach, mid.Y + uy * reach}};
    return true;
}

// Pairs 0 with 1 and 2 with 3, so applying it twice gives the first code back. Other codes pass
// through unchanged.
uint8_t SwappedTongueCode(uint8_t Code) {
    switch (Code) {
        case 0: return 1;
        case 1: return 0;
        case 2: return 3;
        case 3: return 2;
        default: return Code;
    }
}

// Gives the lowest number from 1 to 255 that no board uses; with 1, 2 and 4 in use that is 3. A
// result of 0 means that all are taken, which as a group number also reads as "no group".
uint8_t NextFreeBoardGroup(const BuildingModel& Building) {
    std::vector<bool> used(256, false);
    const auto& t = Building.Floors;
    for (int32_t i = 1; i <= t.Count(); ++i) used[t[i].LayoutGroup] = true;
    for (int n = 1; n <= 255; ++n)
        if (!used[static_cast<size_t>(n)]) return static_cast<uint8_t>(n);
    return 0;
}

// Step 0 picks the net, step 1 moves the cut line with the pointer until a click splits the net.
// Each way out of step 1 handled here erases the line and takes the mark off the net.
uint8_t Cmd_InsulationNetCut(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                             uint8_t, TInpVar& V, uint8_t& RubberShown) {
    switch (Event) {
        case ceCandidatePicked:
            NetIdx(V) = V.PickTag;
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked: {
            if (!ValidNet(Form.Building(), NetIdx(V))) return crNothing;
            TDanNet& n = Nets(Form.Building()).GetItem(NetIdx(V));
            n.Flags ^= static_cast<Integer>(kFlagMarked);
            TSegment2D s;
            // Pt3 is the point of the click that found the net, so the first line lies where the
            // user clicked even if the choice was made in the candidate menu. Without a usable
            // edge the command stays in step 0.
            if (!NetCutLine(n, V.Pt3, Form.GridModule(), s)) return crRedraw;
            SetCutLine(V, s);
            V.Step = 1;
            RubberShown = 0;
            DrawNetCutBand(Form, Box, V, RubberShown);
            return crRedraw;
        }
        case ceRestart:
        case ceRepainted:
            // After a repaint the old line is no longer on the screen. The flag is reset first so
            // that the call below counts as drawing, not as erasing.
            RubberShown = 0;
            DrawNetCutBand(Form, Box, V, RubberShown);
            return crNothing;
        case ceEnd:
            EraseNetCutBand(Form, Box, V, RubberShown);
            if (ValidNet(Form.Building(), NetIdx(V))) SetNetSelected(Form.Building(), NetIdx(V), false);
            return crNothing;
        default: break;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    const TCommandPoint p = CommandPointOf(Form, Box, Event);
    if (V.Step == 0) {
        if (p.Code != 1) return crNothing;
        TStringList list;
        TPieceKindSet floorKinds;
        for (int k = 0; k <= 2; ++k) floorKinds.set(static_cast<size_t>(k));
        const Integer found = FindNearest_Insulation(Form.Building(), p.Raw, floorKinds, &list, Form.PickDistance());
        // Set before either branch, because both the direct hit and the candidate menu lead to the
        // index event, which reads it.
        V.Pt3 = p.Raw;
        if (found >= 0) {
            NetIdx(V) = found;
            Form.PostCommandEvent(ceIndexPicked);
        } else if (list.Count() > 0) {
            std::vector<TCandidate> entries;
            for (int i = 0; i < list.Count(); ++i)
                entries.push_back({list.Strings(i), static_cast<int32_t>(list.Objects(i))});
            Form.ShowCandidateMenu(entries, true);
        }
        return crNothing;
    }
    if (!ValidNet(Form.Building(), NetIdx(V))) return crNothing;
    if (p.Code == 0) {
        TSegment2D s;
        if (!NetCutLine(Nets(Form.Building()).GetItem(NetIdx(V)), p.Raw, Form.GridModule(), s)) return crNothing;
        // An unchanged line is left alone, so moving the pointer along the same edge does not
        // redraw it each time.
        if (SameSegment(s, CutLineOf(V))) return crNothing;
        EraseNetCutBand(Form, Box, V, RubberShown);
        SetCutLine(V, s);
        DrawNetCutBand(Form, Box, V, RubberShown);
        return crNothing;
    }
    if (p.Code == 1) {
        const TSegment2D s = CutLineOf(V);
        // A refused split keeps step 1, the mark and the visible line, so the user can move on and
        // try another edge.
        if (!Nets(Form.Building()).Split(NetIdx(V), {s.P1.X, s.P1.Y, 0}, {s.P2.X, s.P2.Y, 0})) return crNothing;
        EraseNetCutBand(Form, Box, V, RubberShown);
        SetNetSelected(Form.Building(), NetIdx(V), false);
        return crModelChanged;
    }
    if (p.Code == 3) {
        // Must come before the step goes back to 0, as the drawing routine does nothing outside
        // step 1.
        EraseNetCutBand(Form, Box, V, RubberShown);
        SetNetSelected(Form.Building(), NetIdx(V), false);
        V.Step = 0;
        return crRedraw;
    }
    return crNothing;
}

// Both operations share one procedure and differ only in the list they work on; any other
// operation type is ignored.
uint8_t Cmd_PanelDirection(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op, uint8_t,
                           TInpVar&, uint8_t&) {
    if (Op == cOpGohanSEWN) return DirectionCommand(Form, Box, Event, Form.Building().Lists.Gohan);
    if (Op == cOpWallDanNet_SEWN) return DirectionCommand(Form, Box, Event, Form.Building().Lists.DanNet);
    return crNothing;
}

// A click runs through without a separate confirmation: it stores the row, the index event posts
// the confirm event, and that one swaps the tongue. The row is checked again there, because the
// confirm event can also arrive with no board picked.
uint8_t Cmd_FloorPanelTongueSwap(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                                 uint8_t Floor, TInpVar& V, uint8_t&) {
    auto& t = Form.Building().Floors;
    switch (Event) {
        case ceCandidatePicked:
            V.Pick1 = V.PickTag;
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked: Form.PostCommandEvent(ceConfirm); return crNothing;
        case ceConfirm:
            if (V.Pick1 < 1 || V.Pick1 > t.Count()) return crNothing;
            SwapTongue(Form.Building(), V.Pick1);
            return crModelChanged;
        default: break;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    const TCommandPoint p = CommandPointOf(Form, Box, Event);
    if (p.Code != 1) return crNothing;
    const Integer found = FindFloorAt(Form.Building(), p.Raw, 0, Floor, Form.PickDistance(), 0);
    if (found < 1) return crNothing;
    V.Pick1 = found;
    Form.PostCommandEvent(ceIndexPicked);
    return crNothing;
}

// Every event goes to the polygon routine, not just the mouse ones, and anything but a result of 1
// means that the ring is still open.
uint8_t Cmd_PanelPolygonInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType, uint8_t,
                              TInpVar& InpVar, uint8_t&) {
    TStepFields s(InpVar);
    const TCommandPoint pt = CommandPointOf(Form, Box, Event);
    const TPoint2D p = SnapBySwitches(Form.Building(), pt.Raw, pt.Snapped);
    auto guide = CommandGuide(Form, Box);
    if (PolygonVertexInput(*guide, Event, pt.Code, false, s.BandShown, InpVar, p) != 1) return crNothing;
    // No record is made from the ring yet; say so rather than end silently,
    // and let the next polygon start afresh.
    MessageDlg(cCommandNotAvailableMessage, mtInformation, {mbOK});
    return crStepReset;
}

// In step 0 boards are marked by click or box, with whole groups going together. Step 1 exists
// only while the group number is asked for, and picking is refused during it.
uint8_t Cmd_FloorPanelBoardGroup(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                                 uint8_t Floor, TInpVar& V, uint8_t&) {
    auto& t = Form.Building().Floors;
    switch (Event) {
        case ceCandidatePicked:
            V.Pick1 = V.PickTag;
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked: {
            if (V.Step != 0 || V.Pick1 < 1 || V.Pick1 > t.Count()) return crNothing;
            const TFlplRec r = t[V.Pick1];
            // The new mark is worked out once from the clicked board and then given to its whole
            // group. Toggling each member instead would split a group whose marks already differ.
            const Byte mark = r.Mark == kGroupMark ? 0 : kGroupMark;
            t[V.Pick1].Mark = mark;
            if (r.LayoutGroup != 0)
                for (int32_t i = 1; i <= t.Count(); ++i)
                    if (t[i].LayoutGroup == r.LayoutGroup) t[i].Mark = mark;
            return crRedraw;
        }
        case ceConfirm: {
            if (V.Step == 0) {
                bool any = false;
                // Takes the first nonzero group number among the marked boards. If two ungrouped
                // boards come before one of group 7, the panel proposes 7, and the confirmed
                // number is then given to all three.
                int32_t group = 0;
                for (int32_t i = 1; i <= t.Count(); ++i) {
                    if (t[i].Mark != kGroupMark) continue;
                    any = true;
                    if (group == 0) group = t[i].LayoutGroup;
                }
                if (!any) return crNothing;
                // From here on Pick1 carries the proposed group number, no longer a table row. The
                // confirm event is posted again so that the panel opens in step 1.
                V.Pick1 = group;
                V.Step = 1;
                Form.PostCommandEvent(ceConfirm);
                return crNothing;
            }
            TNumberValues v;
            v.Label = "番号";
            // With no group among the marked boards the lowest free number is proposed.
            v.Number = V.Pick1 != 0 ? V.Pick1 : NextFreeBoardGroup(Form.Building());
            bool ok = CommandPanel(Form).ReadGneNam(PanelCallAtCursor(Form, "グループ番号"), v);
            // The number is stored in one byte, so 256 would turn into 0 and silently take the
            // boards out of their group. An entered 0 is allowed and does just that on purpose.
            if (ok && (v.Number < 0 || v.Number > 255)) {
                MessageDlg("グループ番号は0～255で入力してください。", mtWarning, {mbOK});
                ok = false;
            }
            if (ok)
                for (int32_t i = 1; i <= t.Count(); ++i)
                    if (t[i].Mark == kGroupMark) t[i].LayoutGroup = static_cast<Byte>(v.Number);
            // Reached on cancel and on a refused number as well, so the command always returns to
            // picking with the selection cleared.
            V.Step = 0;
            ClearSelect_Floors(Form.Building());
            return ok ? crModelChanged : crRedraw;
        }
        default: break;
    }
    if (Event < cePress || Event > ceRelease || V.Step != 0) return crNothing;
    const TCommandPoint p = CommandPointOf(Form, Box, Event);
    if (p.Code == 1) {
        const Integer found = FindFloorAt(Form.Building(), p.Raw, 0, Floor, Form.PickDistance(), 0);
        if (found < 1) return crNothing;
        V.Pick1 = found;
        Form.PostCommandEvent(ceIndexPicked);
        return crNothing;
    }
    if (p.Code == 5 && Box) {
        const TDragBox r = RoundedDragBox(*Box);
        for (int32_t i = 1; i <= t.Count(); ++i)
            if (BoardCrossesRect(Form.Building(), i, {r.X1, r.Y1}, {r.X2, r.Y2})) t[i].Mark = kGroupMark;
        SpreadGroupMarks(Form.Building());
        return crRedraw;
    }
    return crNothing;
}


namespace {

// A click picks the floor board under it (toggled by the index event); a box
// marks every board it crosses. Other mouse codes are left to the caller.
std::optional<uint8_t> PickOrBoxFloorBoards(TEditorServices& Form, TQPaintBox* Box, const TCommandPoint& P,
                                            uint8_t Floor, TInpVar& V) {
    // A click that hits no board still counts as handled and returns a value. Only other codes
    // give nullopt, which lets the caller go on to its own cases, such as stepping back.
    if (P.Code == 1) {
        const Integer found = FindFloorAt(Form.Building(), P.Raw, 0, Floor, Form.PickDistance(), 0);
        if (found < 1) return uint8_t{crNothing};
        V.Pick1 = found;
        Form.PostCommandEvent(ceIndexPicked);
        return uint8_t{crNothing};
    }
    if (P.Code == 5 && Box) {
        auto& t = Form.Building().Floors;
        const TDragBox r = RoundedDragBox(*Box);
        for (int32_t i = 1; i <= t.Count(); ++i)
            if (BoardCrossesRect(Form.Building(), i, {r.X1, r.Y1}, {r.X2, r.Y2})) t[i].Mark = 1;
        return uint8_t{crRedraw};
    }
    return std::nullopt;
}

}  // namespace

// Click, box and index events collect boards under mark 1, and confirm gives them all the same
// height. Marks are dropped whether the panel is accepted or cancelled.
uint8_t Cmd_FloorPanelHeightChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                                   uint8_t Floor, TInpVar& V, uint8_t&) {
    auto& t = Form.Building().Floors;
    switch (Event) {
        case ceCandidatePicked:
            V.Pick1 = V.PickTag;
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked:
            if (V.Pick1 < 1 || V.Pick1 > t.Count()) return crNothing;
            t[V.Pick1].Mark = t[V.Pick1].Mark == 1 ? 0 : 1;
            return crRedraw;
        case ceConfirm: {
            int32_t first = 0;
            for (int32_t i = 1; i <= t.Count() && first == 0; ++i)
                if (t[i].Mark == 1) first = i;
            if (first == 0) return crNothing;
            THangerHeightValues v;
            // The current height shown is that of the first marked row; boards with other heights
            // are set to the same entered value, not shifted by a difference.
            v.Current = t[first].Z;
            const bool ok = CommandPanel(Form).ReadHngChg(PanelCallAtCursor(Form, "床合板の高さ変更"), v);
            for (int32_t i = 1; i <= t.Count(); ++i) {
                if (t[i].Mark != 1) continue;
                if (ok) t[i].Z = v.Height;
                t[i].Mark = 0;
            }
            return ok ? crModelChanged : crRedraw;
        }
        default: break;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    const TCommandPoint p = CommandPointOf(Form, Box, Event);
    if (const auto picked = PickOrBoxFloorBoards(Form, Box, p, Floor, V)) return *picked;
    return crNothing;
}

namespace {

// ---- floor board edge stretch ----

// The edge of the board's rectangle nearest to P (1 the first Y, 2 the
// second X, 3 the second Y, 4 the first X); a tie keeps the earlier edge.
int NearestBoardEdge(const TFlplRec& R, const TPoint2D& P, TSegment2D& Edge) {
    const TPoint2D a = R.Layout1, b = R.Layout2;
    const TPoint2D ring[5] = {a, {b.X, a.Y}, b, {a.X, b.Y}, a};
    double best = 2147483647.0;
    int found = 0;
    for (int k = 0; k < 4; ++k) {
        const double d = DistancePointSegment(ring[k].X, ring[k].Y, ring[k + 1].X, ring[k + 1].Y, P.X, P.Y);
        if (d < best) {
            best = d;
            found = k + 1;
            Edge = {ring[k], ring[k + 1]};
        }
    }
    return found;
}

// True when Q lies on the line of E and the two share a stretch of it.
bool SharesStretch(const TSegment2D& E, const TPoint2D& Q1, const TPoint2D& Q2) {
    const double dx = E.P2.X - E.P1.X, dy = E.P2.Y - E.P1.Y;
    const double len = std::hypot(dx, dy);
    if (len < kEps) return false;
    const double ux = dx / len, uy = dy / len;
    auto off = [&](const TPoint2D& Q) { return std::fabs(-(Q.X - E.P1.X) * uy + (Q.Y - E.P1.Y) * ux); };
    if (off(Q1) > kEps || off(Q2) > kEps) return false;
    const double t1 = (Q1.X - E.P1.X) * ux + (Q1.Y - E.P1.Y) * uy, t2 = (Q2.X - E.P1.X) * ux + (Q2.Y - E.P1.Y) * uy;
    // Clips the second segment to the length of E and measures what is left. For E from 0 to 1000,
    // a segment from 500 to 1500 shares 500, while one from 1000 to 2000 shares 0 and is refused,
    // so touching at an end is not enough.
    return std::min(std::max(t1, t2), len) - std::max(std::min(t1, t2), 0.0) > kEps;
}

// Mark 2 on the later boards of the storey that overlap board I.
void MarkLaterOverlapping(BuildingModel& Building, int32_t I) {
    auto& t = Building.Floors;
    const TFlplRec r = t[I];
    const TPoint2D a = r.Layout1, b = r.Layout2;
    for (int32_t k = I + 1; k <= t.Count(); ++k) {
        const TFlplRec o = t[k];
        if (o.Floor != r.Floor) continue;
        const TPoint2D c = o.Layout1, d = o.Layout2;
        if (Seg_Overlap(a, b, c, d)) t[k].Mark = 2;
    }
}

// Moves the picked edge of board I by D and rebuilds it with the boards it
// overlaps.
void StretchBoardEdge(BuildingModel& Building, int32_t I, int Edge, const TSegment2D& EdgeLine, double D) {
    auto& t = Building.Floors;
    LowerStudBearersOffFloorPanels(Building, 1);
    // Run once with the old rectangle and again after the move, so boards overlapped only before
    // and boards overlapped only afterwards both get the mark. The first call has to come before
    // the new corners are stored.
    MarkLaterOverlapping(Building, I);
    TFlplRec r = t[I];
    TPoint2D a = r.Layout1, b = r.Layout2;
    switch (Edge) {
        case 1: a.Y += D; break;
        case 2: b.X += D; break;
        case 3: b.Y += D; break;
        default: a.X += D; break;
    }
    r.Layout1 = a;
    r.Layout2 = b;
    t[I] = r;

    TList_Flpb& boards = *Building.CoreLists.Flpb;
    const int k = boards.IndexOfID(r.ID);
    if (k >= 0) {
        // The point list wants the shift relative to the edge's direction, positive to its right.
        // With D = 50, edge 2 runs towards higher Y and gets 50; edge 4 runs back down and gets
        // -50, yet both move towards higher X. Edges from NearestBoardEdge are parallel to an
        // axis, so they do not reach the exception.
        double offset = 0;
        if (std::fabs(EdgeLine.P1.X - EdgeLine.P2.X) < kEps)
            offset = (EdgeLine.P2.Y - EdgeLine.P1.Y > 0 ? 1 : EdgeLine.P2.Y - EdgeLine.P1.Y < 0 ? -1 : 0) * D;
        else if (std::fabs(EdgeLine.P1.Y - EdgeLine.P2.Y) < kEps)
            offset = (EdgeLine.P1.X - EdgeLine.P2.X > 0 ? 1 : EdgeLine.P1.X - EdgeLine.P2.X < 0 ? -1 : 0) * D;
        else
            throw EAssertionFailed("斜め線に対応した場合は、ここに追記が必要 (PU3C0)");
        TList_Point3D& pts = boards.GetItem(k)->Points;
        const int32_t n = pts.Count();
        if (n >= 2) {
            // One offset for each starting point of an edge, zero by default. Only edges lying on
            // the old position of the picked side are moved, which works because EdgeLine was
            // taken before the change and the point list has not been altered yet.
            std::vector<double> offsets(static_cast<size_t>(n), 0.0);
            for (int32_t e = 0; e + 1 < n; ++e) {
                const TPoint3D p = pts.Item(e), q = pts.Item(e + 1);
                if (SharesStretch(EdgeLine, {p.X, p.Y}, {q.X, q.Y})) offsets[static_cast<size_t>(e)] = offset;
            }
            pts.InflateAry2D3(offsets);
        }
    }

    MarkLaterOverlapping(Building, I);
    // Replaces the mark 1 set by the command. All marks have to be in place before the closing
    // DeleteMarked_Floors call.
    t[I].Mark = 2;
    TFlplShapeRec& s = t.Par(I);
    const TPoint2D ring[5] = {a, {b.X, a.Y}, b, {a.X, b.Y}, a};
    for (size_t j = 0; j < 4; ++j) s.Outline.set(j, ring[j]);
    s.PointCount = 5;
    DeleteMarked_Floors(Building, 0);
}

}  // namespace

// One click does the whole job: it finds the board and its nearest edge, shows a cross at the
// middle of that edge, asks for the amount and stretches. Step 1 lasts only while the panel is
// open, so an end event arriving then knows that a mark has to be removed.
uint8_t Cmd_FloorPanelEdge(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                           uint8_t Floor, TInpVar& V, uint8_t& RubberShown) {
    auto& t = Form.Building().Floors;
    if (Event < cePress || Event > ceRelease) {
        if (Event == ceEnd && V.Step == 1 && V.Pick1 >= 1 && V.Pick1 <= t.Count()) t[V.Pick1].Mark = 0;
        return crNothing;
    }
    const TCommandPoint p = CommandPointOf(Form, Box, Event);
    if (p.Code != 1) return crNothing;
    const Byte category = Form.OpElementKind() == 98 ? 1 : 0;
    const Integer found = FindFloorAt(Form.Building(), p.Raw, category, Floor, Form.PickDistance(), 0);
    if (found < 1) return crNothing;
    V.Pick1 = found;
    TSegment2D edgeLine;
    const int edge = NearestBoardEdge(t[found], p.Raw, edgeLine);
    V.Pt1 = {(edgeLine.P1.X + edgeLine.P2.X) / 2, (edgeLine.P1.Y + edgeLine.P2.Y) / 2};
    t[found].Mark = 1;
    V.Step = 1;
    auto guide = CommandGuide(Form, Box);
    guide->Cross(V.Pt1);
    RubberShown = 255;
    TMoveAmountValues v;
    const bool ok = CommandPanel(Form).ReadGneMov(PanelCallAtCursor(Form, "床合板の端部伸縮"), v);
    // The second drawing at the same point erases the cross, so Pt1 must not change while the
    // panel is open.
    guide->Cross(V.Pt1);
    RubberShown = 0;
    V.Step = 0;
    if (!ok) {
        t[found].Mark = 0;
        return crRedraw;
    }
    StretchBoardEdge(Form.Building(), found, edge, edgeLine, v.Amount);
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

// Joins the second picked board into the first. Each accepted pick advances the step, and the
// second one posts the confirm event itself, so the user does not confirm separately.
uint8_t Cmd_FloorPanelCompose(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                              uint8_t Floor, TInpVar& V, uint8_t&) {
    auto& t = Form.Building().Floors;
    auto valid = [&](int32_t i) { return i >= 1 && i <= t.Count(); };
    // Bound once on entry, by the step at that moment: the first board in step 0, the second
    // afterwards. The increment of the step further down does not rebind it.
    int32_t& target = V.Step == 0 ? V.Pick1 : V.Pick2;
    switch (Event) {
        case ceCandidatePicked:
            target = V.PickTag;
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked:
            if (V.Step > 1 || !valid(target)) return crNothing;
            // Picking the first board again is refused, since a board cannot be joined with itself
            // and would be deleted afterwards.
            if (V.Step == 1 && V.Pick2 == V.Pick1) return crNothing;
            t[target].Mark = 1;
            if (++V.Step > 1) Form.PostCommandEvent(ceConfirm);
            return crRedraw;
        case ceConfirm: {
            if (V.Step != 2 || !valid(V.Pick1) || !valid(V.Pick2)) return crNothing;
            if (!ComposeFloorPlywood(Form.Building(), V.Pick1, V.Pick2, 0)) {
                t[V.Pick1].Mark = 0;
                t[V.Pick2].Mark = 0;
                V.Step = 0;
                return crRedraw;
            }
            // The first board is the one that stays, so its mark has to go before the marked
            // boards are deleted; the second is marked again to make sure it is removed. The
            // recheck comes before the deletion, while Pick1 is still certain to name the joined
            // board's row.
            t[V.Pick1].Mark = 0;
            t[V.Pick2].Mark = 1;
            RecheckIrregular(Form.Building(), V.Pick1);
            DeleteMarked_Floors(Form.Building(), 1);
            return crModelChanged;
        }
        case ceEnd:
            for (int32_t i : {V.Pick1, V.Pick2})
                if (valid(i)) t[i].Mark = 0;
            return crNothing;
        default: break;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    const TCommandPoint p = CommandPointOf(Form, Box, Event);
    // Stepping back is possible only between the two picks. It releases the first board, and the
    // next click starts over with a new one.
    if (p.Code == 3 && V.Step == 1) {
        if (valid(V.Pick1)) t[V.Pick1].Mark = 0;
        V.Pick1 = 0;
        V.Step = 0;
        return crRedraw;
    }
    if (p.Code != 1 || V.Step > 1) return crNothing;
    const Integer found = FindFloorAt(Form.Building(), p.Raw, 0, Floor, Form.PickDistance(), 0);
    if (found < 1) return crNothing;
    target = found;
    Form.PostCommandEvent(ceIndexPicked);
    return crNothing;
}

// Step 0 places a crossing point that follows the pointer, step 1 marks the boards, and confirm
// divides them at that point. If the division fails, the command drops the selection and returns
// to placing the point.
uint8_t Cmd_FloorPanelDivide(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                             uint8_t Floor, TInpVar& V, uint8_t& RubberShown) {
    auto& t = Form.Building().Floors;
    // Draws one vertical and one horizontal line through Pt1 and flips the visible state, so the
    // same call shows and erases them. Without a drawing extent the lines reach 100 modules each
    // way, 91000 for a module of 910.
    auto guides = [&]() {
        auto g = CommandGuide(Form, Box);
        TPoint2D lo, hi;
        if (!Form.GetDrawingExtent(lo, hi)) {
            const double reach = 100 * Form.GridModule();
            lo = {V.Pt1.X - reach, V.Pt1.Y - reach};
            hi = {V.Pt1.X + reach, V.Pt1.Y + reach};
        }
        g->Line({V.Pt1.X, lo.Y}, {V.Pt1.X, hi.Y});
        g->Line({lo.X, V.Pt1.Y}, {hi.X, V.Pt1.Y});
        RubberShown = RubberShown == 255 ? 0 : 255;
    };
    switch (Event) {
        case ceCandidatePicked:
            V.Pick1 = V.PickTag;
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked:
            if (V.Step != 1 || V.Pick1 < 1 || V.Pick1 > t.Count()) return crNothing;
            t[V.Pick1].Mark = t[V.Pick1].Mark == 1 ? 0 : 1;
            return crRedraw;
        case ceConfirm: {
            if (V.Step != 1) return crNothing;
            if (DivideFloorPanels(Form.Building(), 1, V.Pt1, V.Pt1, 0)) return crModelChanged;
            V.Step = 0;
            ClearSelect_Floors(Form.Building());
            return crRedraw;
        }
        case ceRestart:
        case ceRepainted:
            RubberShown = 0;
            // In step 0 the lines are not redrawn here; with the flag at 0 the next pointer move
            // draws them.
            if (V.Step == 1) guides();
            return crNothing;
        case ceEnd:
            if (RubberShown == 255) guides();
            ClearSelect_Floors(Form.Building());
            return crNothing;
        default: break;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    const TCommandPoint p = CommandPointOf(Form, Box, Event);
    if (V.Step == 0) {
        const TPoint2D q = SnapBySwitches(Form.Building(), p.Raw, p.Snapped);
        if (p.Code == 0) {
            if (RubberShown == 255 && std::fabs(q.X - V.Pt1.X) < kEps && std::fabs(q.Y - V.Pt1.Y) < kEps)
                return crNothing;
            // The old lines have to be erased while Pt1 still holds their position; only then may
            // the point move.
            if (RubberShown == 255) guides();
            V.Pt1 = q;
            guides();
            return crNothing;
        }
        if (p.Code == 1) {
            if (RubberShown == 255) guides();
            V.Pt1 = q;
            guides();
            V.Step = 1;
        }
        return crNothing;
    }
    // Clicks and boxes are handled first; a nullopt leaves code 3, which clears the marks and goes
    // back to placing the point.
    if (const auto picked = PickOrBoxFloorBoards(Form, Box, p, Floor, V)) return *picked;
    if (p.Code == 3) {
        ClearSelect_Floors(Form.Building());
        if (RubberShown == 255) guides();
        V.Step = 0;
        return crRedraw;
    }
    return crNothing;
}

// The strings are the keys the handlers are installed under, so they have to match the names used
// by whoever looks them up. The two Install calls in between add further commands to the same
// table.
void InstallPanelEditCommands(TCommandHandlerTable& Table) {
    Table.Install("Cmd_FloorPanelEdge", Cmd_FloorPanelEdge);
    Table.Install("Cmd_FloorPanelCompose", Cmd_FloorPanelCompose);
    Table.Install("Cmd_FloorPanelDivide", Cmd_FloorPanelDivide);
    InstallWallDetailCommand(Table);
    InstallPanelLineInputs(Table);
    Table.Install("Cmd_FloorPanelHeightChange", Cmd_FloorPanelHeightChange);
    Table.Install("Cmd_FloorPanelBoardGroup", Cmd_FloorPanelBoardGroup);
    Table.Install("Cmd_PanelPolygonInput", Cmd_PanelPolygonInput);
    Table.Install("Cmd_InsulationNetCut", Cmd_InsulationNetCut);
    Table.Install("Cmd_PanelDirection", Cmd_PanelDirection);
    Table.Install("Cmd_FloorPanelTongueSwap", Cmd_FloorPanelTongueSwap);
}
