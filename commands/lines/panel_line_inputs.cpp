/*
 * Handles the pointer input for two plan commands and registers both by name: a wall line with its
 * side, and the preview rectangle of a floor opening. Points, step and choices stay in TInpVar
 * between events, while RubberShown is 255 as long as a band is on screen. A band is removed by
 * drawing it a second time from the same values, so handlers erase it before they change a point,
 * the step, the side or the quadrant. The opening's size also depends on the framing found near
 * the storey level.
 */
#include "commands/lines/panel_line_inputs.h"

#include <array>
#include <cmath>
#include <vector>

#include "commands/lines/linear_member_input.h"
#include "commands/support/command_support.h"
#include "core/operations/editor_services.h"
#include "core/shapes/point_helpers.h"
#include "model/access/element_lists.h"
#include "model/access/member_info.h"
#include "model/picking/object_snap.h"
#include "model/services/editor_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "platform/dialogs.h"
#include "platform/string_list.h"

namespace {

constexpr double kEps = 1e-4;
constexpr double kSamePoint = 100;     // 1 mm
constexpr double kLevelReach = 6000;   // 60 mm

// ---- wall line input ----

// Step state: Pt1 and Pt2 the points, Flag5 the angle shown, Mode the side,
// Pick1 and Pick2 the corner kinds, the line and the arrow points in the
// first point array.
bool IsBoard(TOpeType Op) { return Op == cOpWallGohan_GtoG; }

TSegment2D StoredLine(const TInpVar& V) { return {V.PointArrays[0][0], V.PointArrays[0][1]}; }

// Fills the five slots that step 2 reads: 0 and 1 the line, 2 its midpoint, 3 the arrow tip on the
// -1 side and 4 the tip on the +1 side. For (0,0) to (1000,0) with Module 910, the tips are
// (500,910) and (500,-910).
void StoreLineAndArrows(TInpVar& V, double Module) {
    V.PointArrays[0][0] = V.Pt1;
    V.PointArrays[0][1] = V.Pt2;
    const TPoint2D mid{(V.Pt1.X + V.Pt2.X) / 2, (V.Pt1.Y + V.Pt2.Y) / 2};
    const double dx = V.Pt2.X - V.Pt1.X, dy = V.Pt2.Y - V.Pt1.Y, len = std::hypot(dx, dy);
    // A line without length puts both tips on the midpoint instead of dividing by zero.
    const double nx = len > 0 ? -dy / len * Module : 0, ny = len > 0 ? dx / len * Module : 0;
    V.PointArrays[0][2] = mid;
    // Tip on the -1 side, tip on the +1 side as Pt_Side tells them.
    const TPoint2D left{mid.X + nx, mid.Y + ny}, right{mid.X - nx, mid.Y - ny};
    // Pt_Side assigns the tips, so the arrow drawn agrees with SideOf, which asks the same
    // function.
    const bool leftIsPlus = Pt_Side(V.Pt1.X, V.Pt1.Y, V.Pt2.X, V.Pt2.Y, left.X, left.Y) > 0;
    V.PointArrays[0][3] = leftIsPlus ? right : left;
    V.PointArrays[0][4] = leftIsPlus ? left : right;
}

// A point exactly on the line counts as +1. Zero is never returned, which leaves Mode 0 free to
// mean that no side is chosen.
int SideOf(const TSegment2D& L, const TPoint2D& P) {
    const int s = Pt_Side(L.P1.X, L.P1.Y, L.P2.X, L.P2.Y, P.X, P.Y);
    return s < 0 ? -1 : 1;
}

// The band grows with the step: a cross, then the line, then the side arrow, or both arrows while
// Mode is 0. The result is meant for RubberShown.
uint8_t DrawGtoGBand(TEditorServices& Form, TQPaintBox* Box, TInpVar& V) {
    if (V.Step > 2) return 0;
    auto g = CommandGuide(Form, Box);
    g->Cross(V.Pt1);
    if (V.Step >= 1) {
        g->Cross(V.Pt2);
        g->Line(V.Pt1, V.Pt2);
    }
    if (V.Step == 2) {
        const TPoint2D base = V.PointArrays[0][2];
        if (V.Mode < 0 || V.Mode == 0) g->Line(base, V.PointArrays[0][3]);
        if (V.Mode > 0 || V.Mode == 0) g->Line(base, V.PointArrays[0][4]);
    }
    return 255;
}

void EraseGtoG(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, uint8_t& RubberShown) {
    if (RubberShown == 255) DrawGtoGBand(Form, Box, V);
    RubberShown = 0;
}

// Each index travels with its name, and the ceCandidatePicked branch stores the picked tag as
// Pick1 or Pick2 depending on the step.
void ShowCornerKinds(TEditorServices& Form) {
    static const char* const kNames[] = {"出隅", "入隅", "負入隅", "直線部"};
    std::vector<TCandidate> list;
    for (int32_t k = 0; k < 4; ++k) list.push_back({kNames[k], k});
    Form.ShowCandidateMenu(list, true);
}

// Shift turns the raw cursor about Pt1, so a direction of 50 degrees becomes 45 at the same
// distance. Ctrl adds the model snap; with both keys, the snap is given the line from Pt1 through
// the turned point.
TPoint2D SecondPoint(const BuildingModel& Building, const TInpVar& V, const TCommandPoint& P, TShiftState Shift) {
    TPoint2D q = (Shift & ssShift) ? TurnToStep15(V.Pt1, P.Raw) : P.Snapped;
    if (Shift & ssCtrl) {
        TPoint2D r = q;
        if (Shift & ssShift)
            SnapToModelAlongLine(Building, ModelEditorServices().IsZoomUnchanged(),
                                 ModelEditorServices().GetSnapFlags(), P.Raw, r, {V.Pt1, q}, q);
        else SnapToModel(Building, ModelEditorServices().IsZoomUnchanged(),
                         ModelEditorServices().GetSnapFlags(), P.Raw, r, q);
        q = r;
    }
    return q;
}

// ---- floor opening preview ----

struct TMemberLine {
    TPoint2D A, B;
    double HalfWidth;
};

std::vector<TMemberLine> FloorFramingAt(BuildingModel& Building, uint8_t Floor) {
    std::vector<TMemberLine> out;
    TStringList list;
    ListElementsOfKinds(Building, TElementKindSet{kKindBeam, kKindSill, kKindSleeper}, &list, 0);
    const double level = Building.LevelHeight(Floor);
    for (int i = 0; i < list.Count(); ++i) {
        TBuzaiInfoRec info{};
        GetMemberInfo(Building, static_cast<Integer>(list.Objects(i)), info);
        // The unary plus hands over values rather than the record's own fields, since std::min and
        // std::max take references. Both ends are considered, so a sloped member counts with its
        // whole height range.
        const double lo = std::min(+info.ZBotS, +info.ZBotE), hi = std::max(+info.ZTopS, +info.ZTopE);
        // A member stays if its height range comes within 60 mm of the storey level. At level
        // 50000, a top at 44500 is kept and a top at 43000 is skipped.
        if (hi < level - kLevelReach - kEps || lo > level + kLevelReach + kEps) continue;
        out.push_back({info.P1, info.P2, info.W / 2});
    }
    return out;
}

// The member lies along the edge: parallel, within half its width of the
// edge's line, and sharing a stretch with it.
bool AlongEdge(const TMemberLine& M, const TPoint2D& E1, const TPoint2D& E2) {
    const double dx = M.B.X - M.A.X, dy = M.B.Y - M.A.Y, len = std::hypot(dx, dy);
    if (len < kEps) return false;
    const double ux = dx / len, uy = dy / len;
    auto off = [&](const TPoint2D& Q) { return std::fabs(-(Q.X - M.A.X) * uy + (Q.Y - M.A.Y) * ux); };
    // There is no separate angle test: both ends of the edge have to lie within half the member's
    // width of its axis.
    if (off(E1) > M.HalfWidth + kEps || off(E2) > M.HalfWidth + kEps) return false;
    const double t1 = (E1.X - M.A.X) * ux + (E1.Y - M.A.Y) * uy, t2 = (E2.X - M.A.X) * ux + (E2.Y - M.A.Y) * uy;
    // Length of the shared stretch. For a member 4000 long and an edge spanning 3500 to 4500 along
    // it, this is 4000 - 3500 = 500. Merely touching end to end gives 0 and does not count.
    return std::min(std::max(t1, t2), len) - std::max(std::min(t1, t2), 0.0) > kEps;
}

// One call draws and the next one erases, and RubberShown flips with each. The corner is worked
// out again every time, so Pt1, Pick1 and Floor must still be those of the drawing when it is
// erased.
void DrawOpeningBand(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, uint8_t Floor, uint8_t& RubberShown) {
    if (V.Step != 0) return;
    auto g = CommandGuide(Form, Box);
    const double module = Form.GridModule();
    const TPoint2D c = FloorOpeningCorner(Form.Building(), V.Pick1, V.Pt1, module, module, Floor, module);
    g->Cross(V.Pt1);
    g->Rect(V.Pt1, c);
    RubberShown = RubberShown == 255 ? 0 : 255;
}

}  // namespace

// Quadrants 0 to 3 extend from the anchor towards +X+Y, -X+Y, -X-Y and +X-Y. The rectangle takes
// the given sizes unless framing runs along two opposite edges, in which case one size is
// replaced.
TPoint2D FloorOpeningCorner(BuildingModel& Building, int Quadrant, const TPoint2D& Anchor, double SizeY, double SizeX,
                            uint8_t Floor, double Module) {
    const double sx = (Quadrant == 0 || Quadrant == 3) ? 1 : -1, sy = (Quadrant == 0 || Quadrant == 1) ? 1 : -1;
    TPoint2D c{Anchor.X + sx * SizeX, Anchor.Y + sy * SizeY};
    // Edge e runs from ring[e] to ring[e + 1]: edges 0 and 2 run along X, edges 1 and 3 along Y.
    const TPoint2D ring[5] = {Anchor, {c.X, Anchor.Y}, c, {Anchor.X, c.Y}, Anchor};
    std::array<bool, 4> on{};
    int count = 0;
    for (const TMemberLine& m : FloorFramingAt(Building, Floor)) {
        for (int e = 0; e < 4; ++e)
            if (!on[static_cast<size_t>(e)] && AlongEdge(m, ring[e], ring[e + 1])) {
                on[static_cast<size_t>(e)] = true;
                ++count;
            }
        if (count == 4) break;
    }
    const double narrowed = Module <= 91000 + kEps ? 60600 : 66600;
    // Framing along both X edges narrows the X size; X is tested first, so it also wins when all
    // four edges are carried. With Module 91000, quadrant 1 and Anchor.X 200000, c.X becomes
    // 200000 - 60600 = 139400.
    if (on[0] && on[2]) c.X = Anchor.X + sx * narrowed;
    else if (on[1] && on[3]) c.Y = Anchor.Y + sy * narrowed;
    return c;
}

// Step 0 places the first point, step 1 the second, and step 2 follows the side. For the board
// operation a press only opens the corner menu, and the step advances when a candidate is picked;
// other operations advance on the press itself.
uint8_t Cmd_WallPanelGtoG(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                          uint8_t, TInpVar& V, uint8_t& RubberShown) {
    switch (Event) {
        case ceCandidatePicked:
            if (V.Step == 0) {
                V.Pick1 = V.PickTag;
                V.Step = 1;
            } else if (V.Step == 1) {
                V.Pick2 = V.PickTag;
                V.Step = 2;
                // Every input is in; nothing is built from it yet.
                MessageDlg(cCommandNotAvailableMessage, mtInformation, {mbOK});
            }
            RubberShown = DrawGtoGBand(Form, Box, V);
            return crNothing;
        case ceRestart:
        case ceRepainted:
            RubberShown = DrawGtoGBand(Form, Box, V);
            return crNothing;
        case ceEnd: EraseGtoG(Form, Box, V, RubberShown); return crNothing;
        default: break;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    const TCommandPoint p = CommandPointOf(Form, Box, Event);
    if (p.Code == 0) {
        if (V.Step == 0) {
            const TPoint2D q = (Shift & ssCtrl) ? SnapBySwitches(Form.Building(), p.Raw, p.Snapped) : p.Snapped;
            // Tiny movements are ignored only while a band is visible, so the first movement
            // always draws one.
            if (RubberShown == 255 && std::hypot(q.X - V.Pt1.X, q.Y - V.Pt1.Y) < kSamePoint) return crNothing;
            EraseGtoG(Form, Box, V, RubberShown);
            V.Pt1 = q;
            RubberShown = DrawGtoGBand(Form, Box, V);
        } else if (V.Step == 1) {
            const TPoint2D q = SecondPoint(Form.Building(), V, p, Shift);
            if (RubberShown == 255 && std::hypot(q.X - V.Pt2.X, q.Y - V.Pt2.Y) < 1) return crNothing;
            EraseGtoG(Form, Box, V, RubberShown);
            V.Pt2 = q;
            V.Flag5 = (Shift & ssShift) ? 1 : 0;
            RubberShown = DrawGtoGBand(Form, Box, V);
        } else if (V.Step == 2) {
            // The side comes from the raw cursor, and the band is redrawn only when the cursor
            // changes sides.
            const int side = SideOf(StoredLine(V), p.Raw);
            if (side == V.Mode) return crNothing;
            EraseGtoG(Form, Box, V, RubberShown);
            V.Mode = side;
            RubberShown = DrawGtoGBand(Form, Box, V);
        }
        return crNothing;
    }
    if (p.Code == 1 || p.Code == 9) {
        if (V.Step == 0) {
            EraseGtoG(Form, Box, V, RubberShown);
            if (IsBoard(Op)) {
                ShowCornerKinds(Form);
            } else {
                V.Step = 1;
                // The second point starts on the first, so the next band does not begin at a
                // leftover point.
                V.Pt2 = V.Pt1;
            }
            return crNothing;
        }
        if (V.Step == 1) {
            // A second point that practically coincides with the first is not accepted, as the
            // line would have no direction for its sides.
            if (std::hypot(V.Pt2.X - V.Pt1.X, V.Pt2.Y - V.Pt1.Y) < 1) return crNothing;
            EraseGtoG(Form, Box, V, RubberShown);
            // This must come before SideOf, which reads the line from the slots filled here.
            StoreLineAndArrows(V, Form.GridModule());
            V.Mode = SideOf(StoredLine(V), p.Raw);
            if (IsBoard(Op)) {
                ShowCornerKinds(Form);
                return crNothing;
            }
            V.Step = 2;
            RubberShown = DrawGtoGBand(Form, Box, V);
            MessageDlg(cCommandNotAvailableMessage, mtInformation, {mbOK});
            return crNothing;
        }
        return crNothing;
    }
    // Goes back one step. From step 2 the second point follows the cursor again and the side is
    // cleared.
    if (p.Code == 3) {
        if (V.Step == 1) {
            EraseGtoG(Form, Box, V, RubberShown);
            V.Step = 0;
            RubberShown = DrawGtoGBand(Form, Box, V);
        } else if (V.Step == 2) {
            EraseGtoG(Form, Box, V, RubberShown);
            V.Pt2 = p.Snapped;
            V.Mode = 0;
            V.Step = 1;
            RubberShown = DrawGtoGBand(Form, Box, V);
        }
    }
    return crNothing;
}

uint8_t Cmd_FloorPanelOpeningInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                                   uint8_t Floor, TInpVar& V, uint8_t& RubberShown) {
    auto erase = [&]() {
        if (RubberShown == 255) DrawOpeningBand(Form, Box, V, Floor, RubberShown);
    };
    switch (Event) {
        case ceStart: {
            const TCommandPoint p = CommandPointOf(Form, Box, ceMove);
            // The cursor is read as if for a move, so the rectangle appears before the pointer
            // first moves.
            V.Pt1 = SnapBySwitches(Form.Building(), p.Raw, p.Snapped);
            RubberShown = 0;
            DrawOpeningBand(Form, Box, V, Floor, RubberShown);
            return crNothing;
        }
        case ceRestart:
            erase();
            DrawOpeningBand(Form, Box, V, Floor, RubberShown);
            return crNothing;
        case ceRepainted:
            // A repaint has already wiped the band. Without clearing the flag, the drawing call
            // would flip it to 0 while the band is visible.
            RubberShown = 0;
            DrawOpeningBand(Form, Box, V, Floor, RubberShown);
            return crNothing;
        case ceEnd: erase(); return crNothing;
        default: break;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    const TCommandPoint p = CommandPointOf(Form, Box, Event);
    if (p.Code == 0) {
        const TPoint2D q = SnapBySwitches(Form.Building(), p.Raw, p.Snapped);
        if (RubberShown == 255 && std::hypot(q.X - V.Pt1.X, q.Y - V.Pt1.Y) < kSamePoint) return crNothing;
        erase();
        V.Pt1 = q;
        DrawOpeningBand(Form, Box, V, Floor, RubberShown);
    } else if (p.Code == 3) {
        erase();
        // Turns the rectangle to the next quadrant around the anchor, with 3 followed by 0.
        V.Pick1 = (V.Pick1 + 1) % 4;
        DrawOpeningBand(Form, Box, V, Floor, RubberShown);
    }
    return crNothing;
}

void InstallPanelLineInputs(TCommandHandlerTable& Table) {
    Table.Install("Cmd_WallPanelGtoG", Cmd_WallPanelGtoG);
    Table.Install("Cmd_FloorPanelOpeningInput", Cmd_FloorPanelOpeningInput);
}
