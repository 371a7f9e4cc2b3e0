/*
 * Turns a picked rafter or rafter tie into a parallel copy at a typed distance. The handler runs
 * in two steps kept in the TInpVar: a click first picks the member and stores its axis, then
 * pointer moves swing an arrow between the two sides until a second click opens the page and
 * places the copy. The operation code chooses the table, the redraw and the page, with rafters in
 * one table and ties in the other. The picked record stays marked from the pick until the copy is
 * placed or the pick is cancelled. The arrow is erased by drawing it again, so it must be erased
 * before the step or the side changes.
 */
#include "roof/commands/roof_offset_commands.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "core/operations/input_state.h"
#include "core/shapes/point_helpers.h"
#include "core/panels/roof_panel_readers.h"
#include "core/settings/roof_settings.h"
#include "drawing/params/plan_canvas.h"
#include "drawing/elements/roof_drawing.h"
#include "drawing/params/shape_input.h"
#include "geometry/tolerance.h"
#include "geometry/vcl_canvas.h"
#include "model/edits/roof_upkeep.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/dialogs.h"
#include "roof/commands/roof_input_commands.h"
#include "roof/geometry/roof_element_search.h"
#include "roof/placement/roof_grid_layout.h"
#include "roof/placement/roof_member_placement.h"

namespace {

constexpr double kEps = 1e-4;
constexpr Byte kKindTie = 27, kKindRafter = 33;

// Without a canvas or a paint box a null guide is returned, so the callers can draw without
// testing for either.
std::unique_ptr<TShapeGuide> Guide(TEditorServices& F, TQPaintBox* Box) {
    TCanvas* c = F.GetCanvas();
    if (!c || !Box) return std::make_unique<TNullShapeGuide>();
    return std::make_unique<TCanvasShapeGuide>(*c, *Box);
}

bool IsRafterOp(TOpeType Op) { return Op == cOpTaru_Ofs; }

void RedrawPicked(TEditorServices& F, TQPaintBox* Box, TOpeType Op, Integer Index) {
    if (IsRafterOp(Op)) RedrawOnPlan(F, Box, Index, DrawPlan_Rafter);
    else RedrawOnPlan(F, Box, Index, DrawPlan_RoofMember);
}

// Record numbers start at 1, and a number outside the table is ignored. The mark is stored before
// the redraw so that the plan is drawn from the new state.
void SetPickedMark(TEditorServices& F, TQPaintBox* Box, TOpeType Op, Integer Index, Byte Mark) {
    BuildingModel& m = F.Building();
    if (IsRafterOp(Op)) {
        if (Index < 1 || Index > m.Taru.Count()) return;
        m.Taru[Index].Mark = Mark;
    } else {
        if (Index < 1 || Index > m.Rosu.Count()) return;
        m.Rosu[Index].Mark = Mark;
    }
    RedrawPicked(F, Box, Op, Index);
}

// Line 0 in Pt1-Pt2, arrow point 0 in Pt3, the arrow ends of sides -1 and
// +1 in the first point array, the side in IntA.
TPoint2D ArrowEnd(const TInpVar& V) { return V.PointArrays[0][V.IntA < 0 ? 0 : 1]; }

// An outline arrow from arrow point 0 to the end of the current side.
uint8_t DrawOffsetArrow(TShapeGuide& G, const TInpVar& V) {
    // The arrow exists in step 1 only. The return value goes into GuideShown: 0 for nothing drawn,
    // 255 for drawn.
    if (V.Step != 1) return 0;
    const TPoint2D a = V.Pt3, b = ArrowEnd(V);
    G.Line(a, b);
    const double d = Pt_Angle(b.X, b.Y, a.X, a.Y), len = std::hypot(b.X - a.X, b.Y - a.Y) / 4;
    // The head is a closed triangle with sides a quarter of the shaft long, opened 30 degrees to
    // each side of it. An arrow without length gets no head.
    if (len > 0) {
        G.Line(b, Pt_Polar(b, d + std::numbers::pi / 6, len));
        G.Line(b, Pt_Polar(b, d - std::numbers::pi / 6, len));
        G.Line(Pt_Polar(b, d + std::numbers::pi / 6, len), Pt_Polar(b, d - std::numbers::pi / 6, len));
    }
    return 255;
}
// Drawing the same lines a second time takes them away, so V must still hold the step, side and
// points the arrow was drawn with.
void EraseArrow(TShapeGuide& G, const TInpVar& V, uint8_t& GuideShown) {
    if (GuideShown) DrawOffsetArrow(G, V);
    GuideShown = 0;
}

int32_t SideOf(const TInpVar& V, const TPoint2D& P) {
    // The sign of the cross product gives the side. For a line from (0,0) to (10,0), the point
    // (5,3) gives 30 and side 1, and (5,-3) gives -30 and side -1.
    const double cross = (V.Pt2.X - V.Pt1.X) * (P.Y - V.Pt1.Y) - (V.Pt2.Y - V.Pt1.Y) * (P.X - V.Pt1.X);
    // On the line counts as the left side, as while the pointer moves.
    return cross < -kEps ? -1 : 1;
}

// Gives the index of the roof face the rafter's face number refers to; the callers read 0 as no
// face.
Integer RafterFace(BuildingModel& Building, Integer Rafter) {
    const TTaruRec t = Building.Taru[Rafter];
    return FindRoofFace(Building, RoofMemberCategory(kKindRafter), t.FaceNo);
}

// A miss leaves the step at 0, so the next click simply tries again.
uint8_t Pick(TEditorServices& F, TQPaintBox* Box, TOpeType Op, TInpVar& V, const TPoint2D& P, uint8_t& GuideShown,
             TShapeGuide& G) {
    const BuildingModel& m = F.Building();
    Integer found = 0;
    TPoint2D a, b;
    if (IsRafterOp(Op)) {
        found = FindTaruNear(F.Building(), kKindRafter, P, F.PickDistance());
        // A rafter whose roof face can't be found is treated as not hit, because Place needs that
        // face.
        if (found != 0 && RafterFace(F.Building(), found) == 0) found = 0;
        if (found != 0) a = m.Taru[found].P1, b = m.Taru[found].P2;
    } else {
        found = FindRosuNear(F.Building(), F.OpElementKind(), P, F.PickDistance());
        if (found != 0) a = m.Rosu[found].P1, b = m.Rosu[found].P2;
    }
    if (found == 0) return crNothing;
    SetPickedMark(F, Box, Op, found, 1);
    V.Pt1 = a;
    V.Pt2 = b;
    // The arrow starts on the member's axis, at the foot of the perpendicular from the click.
    V.Pt3 = Pt_ProjectOnLine(a, b, P);
    const double d = Pt_Angle(a.X, a.Y, b.X, b.Y);
    const double len = DivTol(F.GridModule() / 2, 1, 1e-11);
    // Entry 0 lies a quarter turn back from the axis direction and entry 1 a quarter turn forward.
    // ArrowEnd relies on this order for sides -1 and 1.
    V.PointArrays[0][0] = Pt_Polar(V.Pt3, d - std::numbers::pi / 2, len);
    V.PointArrays[0][1] = Pt_Polar(V.Pt3, d + std::numbers::pi / 2, len);
    V.IntA = SideOf(V, P);
    V.PickedRecord = found;
    // The step must be 1 before the arrow is drawn, since DrawOffsetArrow draws nothing in another
    // step.
    V.Step = 1;
    GuideShown = DrawOffsetArrow(G, V);
    return crNothing;
}

// Leaving the page without confirming returns before the arrow is erased, so the pick, the side
// and the arrow all stay as they were.
uint8_t Place(TEditorServices& F, TQPaintBox* Box, TOpeType Op, uint8_t Floor, TInpVar& V, uint8_t& GuideShown,
              TShapeGuide& G) {
    const BuildingModel& m = F.Building();
    const Byte kind = F.OpElementKind();
    TTF301Reader& panel = RoofCommandPanel(F);
    TPanelCall call;
    call.Silent = F.IsContinuous();
    const TPoint at = F.CursorScreenPoint();
    call.X = at.X;
    call.Y = at.Y;
    TRoofGridSection sec;
    double distance = 0;
    if (IsRafterOp(Op)) {
        if (kind != kKindRafter) return crNothing;
        const TTaruRec t = m.Taru[V.PickedRecord];
        // The rafter page opens with the picked rafter's own material and section, and what it
        // returns is used for the copy.
        TTaruOfsValues page;
        page.Rafter.Material = t.MaterialCode;
        page.Rafter.WidthCode = t.WidthCode;
        page.Rafter.HeightCode = t.DepthCode;
        page.Rafter.Width = t.Width;
        page.Rafter.Height = t.Depth;
        call.Caption = "垂木の入力";
        if (!panel.ReadTaruOfs(call, page)) return crNothing;
        distance = page.Value;
        sec = {page.Rafter.Material, page.Rafter.WidthCode, page.Rafter.HeightCode, page.Rafter.Width,
               page.Rafter.Height};
    } else {
        if (kind != kKindTie) return crNothing;
        TKeepOfsValues page;
        call.Caption = "垂木繋ぎの入力";
        if (!panel.ReadKeepOfs(call, page)) return crNothing;
        distance = page.Distance;
        sec = {page.Section.Material, page.Section.WidthCode, page.Section.HeightCode, page.Section.Width,
               page.Section.Height};
    }
    EraseArrow(G, V, GuideShown);
    if (IsRafterOp(Op))
        if (const Integer face = RafterFace(F.Building(), V.PickedRecord)) F.Building().RoofFaces[face].Mark = 1;
    // The copy goes to the side the arrow shows, whatever the sign typed.
    const double d = Pt_Angle(V.Pt1.X, V.Pt1.Y, V.Pt2.X, V.Pt2.Y);
    // Only the size of the typed value counts: with side -1, both 300 and -300 give an offset of
    // -300, and the negative length carries the point to the other side of the axis.
    const double off = V.IntA * std::fabs(distance);
    const TPoint2D a = Pt_Polar(V.Pt1, d + std::numbers::pi / 2, off), b = Pt_Polar(V.Pt2, d + std::numbers::pi / 2, off);
    Integer placed = 0;
    if (IsRafterOp(Op)) {
        // Both ends move by the same vector, so this length is that of the picked rafter. The
        // small allowance lets a rafter of exactly the shortest length through.
        if (std::hypot(b.X - a.X, b.Y - a.Y) < gRoofSettings.ShortestRafter - kEps) {
            // The face was marked just above for this placement, so its mark is taken off before
            // leaving.
            ClearRoofFaceMarks(F.Building());
            MessageDlg("環境で設定した最短部材長より短いです。", mtWarning, {mbOK});
            return crNothing;
        }
        placed = PlaceOffsetRafters(F.Building(), kind, a, b, V.Pt1, V.Pt2, sec);
    } else {
        placed = PlaceRoofMembersOnFaces(F.Building(), kind, a, b, a, b, sec.Material, sec.WidthCode, sec.HeightCode,
                                         Floor, sec.Width, sec.Height, 0, 0, 0, -1, -1, 0, 0);
    }
    if (placed <= 0) return crNothing;
    SetPickedMark(F, Box, Op, V.PickedRecord, 0);
    F.SetContinuousEnabled(true);
    return crModelChanged;
}

}  // namespace

// The pointer is turned into a code first, whatever the step. In step 0 only a click counts; in
// step 1 the code follows the pointer, places the copy or drops the pick.
uint8_t RoofCmdInputTaru(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                         uint8_t Floor, TInpVar& Step, uint8_t& GuideShown) {
    TPoint2D p;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
    auto guide = Guide(Form, Box);
    TShapeGuide& g = *guide;
    if (Event == ceRestart) {
        // A restart draws the arrow afresh without erasing, and sets GuideShown to match what is
        // now on the canvas.
        GuideShown = DrawOffsetArrow(g, Step);
        return crNothing;
    }
    if (Step.Step == 0) {
        if (code == 1) return Pick(Form, Box, Op, Step, p, GuideShown, g);
        return crNothing;
    }
    if (Step.Step != 1) return crNothing;
    switch (code) {
        case 0: {
            const int32_t side = SideOf(Step, p);
            // The arrow is redrawn only when the pointer has changed sides, not on every move.
            if (side != Step.IntA) {
                EraseArrow(g, Step, GuideShown);
                Step.IntA = side;
                GuideShown = DrawOffsetArrow(g, Step);
            }
            return crNothing;
        }
        case 1:
            return Place(Form, Box, Op, Floor, Step, GuideShown, g);
        case 3:
            // Erasing has to come before the step goes back to 0, because in step 0 the second
            // drawing would do nothing and the arrow would stay.
            EraseArrow(g, Step, GuideShown);
            Step.Step = 0;
            SetPickedMark(Form, Box, Op, Step.PickedRecord, 0);
            return crNothing;
        default:
            return crNothing;
    }
}

void InstallRoofOffsetCommands(TCommandHandlerTable& Table) { Table.Install("RoofCmdInputTaru", RoofCmdInputTaru); }
