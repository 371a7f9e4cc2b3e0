/*
 * Lays climbing beams, rafters or rafter ties over picked roof faces, starting from one base
 * point. In step 0 a cross follows the pointer in Pt1 until a click fixes the base point in Pt4;
 * in step 1 clicks toggle faces and a dragged band marks more. ceConfirm then reads the page that
 * belongs to the operation and calls its layout function. The picks are held as marks in the
 * building model, not in the step state. What the guide looks like depends on Step and the points,
 * so it has to be erased before either changes.
 */
#include "roof/commands/roof_grid_commands.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/operations/input_state.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/panels/roof_panel_readers.h"
#include "drawing/params/draw_params.h"
#include "drawing/elements/roof_drawing.h"
#include "drawing/params/shape_input.h"
#include "geometry/tolerance.h"
#include "geometry/vcl_canvas.h"
#include "model/edits/roof_upkeep.h"
#include "model/picking/input_snap.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "platform/dialogs.h"
#include "roof/commands/roof_face_selection.h"
#include "roof/commands/roof_input_commands.h"
#include "roof/geometry/roof_element_search.h"
#include "roof/placement/roof_grid_layout.h"

namespace {

constexpr double kEps = 1e-4;

std::unique_ptr<TShapeGuide> Guide(TEditorServices& F, TQPaintBox* Box) {
    TCanvas* c = F.GetCanvas();
    if (!c || !Box) return std::make_unique<TNullShapeGuide>();
    return std::make_unique<TCanvasShapeGuide>(*c, *Box);
}

// Step 0 shows a cross at point 1; step 1 the two axis-parallel lines
// through the base point (Pt4) across the plan shown.
void GridGuide(TShapeGuide& G, TQPaintBox* Box, const TInpVar& V) {
    if (V.Step == 0) {
        G.Cross(V.Pt1);
        return;
    }
    DrawPlanCrossHair(G, Box, V.Pt4);
}
void EraseGridGuide(TShapeGuide& G, TQPaintBox* Box, const TInpVar& V, uint8_t& GuideShown) {
    // Drawing the guide again removes it, which works only while V still holds the values it was
    // drawn with.
    if (GuideShown) GridGuide(G, Box, V);
    GuideShown = 0;
}
void ShowGridGuide(TShapeGuide& G, TQPaintBox* Box, const TInpVar& V, uint8_t& GuideShown) {
    GridGuide(G, Box, V);
    GuideShown = 255;
}

TRoofGridSection GridSection(const TRoofSection& S) {
    TRoofGridSection g;
    g.Material = S.Material, g.WidthCode = S.WidthCode, g.HeightCode = S.HeightCode;
    g.Width = S.Width, g.Height = S.Height;
    return g;
}

TPanelCall CallAt(TEditorServices& F, const char* Caption) {
    TPanelCall call;
    call.Caption = Caption;
    call.Silent = F.IsContinuous();
    const TPoint at = F.CursorScreenPoint();
    call.X = at.X;
    call.Y = at.Y;
    return call;
}

// A pitch read as 0 or less lays nothing; the picked faces stay.
bool PitchGiven(double Pitch) {
    // The limit is kEps, not 0, so a pitch of 0.0001 is refused as well.
    if (Pitch > kEps) return true;
    MessageDlg(cGridPitchMessage, mtWarning, {mbOK});
    return false;
}

const char* GridLayoutEmptyText(TOpeType Op) {
    return Op == cOpKeep_Poly   ? cGridTiesEmptyMessage
           : Op == cOpClim_Poly ? cGridClimbingBeamsEmptyMessage
                                : cGridRaftersEmptyMessage;
}

uint8_t ConfirmLayout(TEditorServices& F, TOpeType Op, const TInpVar& V) {
    // With no face marked, the confirm ends here and no page opens.
    if (!AnyRoofFaceMarked(F.Building())) return crNothing;
    TTF301Reader& panel = RoofCommandPanel(F);
    Integer made = 0;
    if (Op == cOpClim_Poly) {
        TClimAutValues page;
        // PitchGiven runs only after the page was accepted, so cancelling brings no pitch warning.
        if (!panel.ReadClimAut(CallAt(F, "登り梁の入力"), page) || !PitchGiven(page.Span)) return crNothing;
        made = LayClimbingBeamsOnGrid(F.Building(), V.Pt4, GridSection(page.Section), page.Span, page.Finish, 0);
    } else if (Op == cOpTaru_Poly) {
        TTaruAutValues page;
        if (!panel.ReadTaruAut(CallAt(F, "垂木の入力"), page) || !PitchGiven(page.Pitch)) return crNothing;
        TRafterGridBoards boards;
        boards.Fascia = page.WithFascia != 0;
        boards.BargeBase = page.WithBargeBoard != 0;
        boards.FasciaSection = GridSection(page.Fascia);
        boards.BargeBaseSection = GridSection(page.BargeBoard);
        made = LayRaftersOnGrid(F.Building(), V.Pt4, GridSection(page.Rafter), GridSection(page.BargeRafter),
                                page.Pitch, boards);
    } else if (Op == cOpKeep_Poly) {
        TKeepAutValues page;
        if (!panel.ReadKeepAut(CallAt(F, "垂木繋ぎの入力"), page) || !PitchGiven(page.Span)) return crNothing;
        // The page's move shifts the base point for ties: Pt4 (1000, 2000) with MoveX 50 and MoveY
        // 0 lays from (1050, 2000).
        made = LayRafterTiesOnGrid(F.Building(), {V.Pt4.X + page.MoveX, V.Pt4.Y + page.MoveY},
                                   GridSection(page.Section), page.Span);
    }
    if (made < 1) {
        // Confirmed with faces and a page, yet nothing fits: said, and the
        // base point goes with the faces the layout unmarked.
        MessageDlg(GridLayoutEmptyText(Op), mtWarning, {mbOK});
        return crStepReset;
    }
    F.SetContinuousEnabled(true);
    return crModelChanged;
}

// The number only selects the face layer through RoofMemberCategory; an operation that is neither
// climbing beams nor ties gets the rafter value.
Byte KindOf(TOpeType Op) { return Op == cOpClim_Poly ? 21 : Op == cOpKeep_Poly ? 27 : 33; }

}  // namespace

uint8_t RoofCmdInputTaruLine(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                             uint8_t Floor, TInpVar& Step, uint8_t& GuideShown) {
    TPoint2D raw, s;
    // The band argument is 1 only in step 1, the step in which code 5 marks faces.
    const int32_t code = Form.PaintBoxBandRect(Box, Event, Step.Step == 1 ? 1 : 0, raw);
    SnapInputPoint(Form.Building(), raw, false, s);
    const Byte layer = RoofMemberCategory(KindOf(Op));
    auto guide = Guide(Form, Box);
    TShapeGuide& g = *guide;
    if (Event == ceConfirm) return ConfirmLayout(Form, Op, Step);
    if (Event == ceRestart) {
        if (Step.Step <= 1) ShowGridGuide(g, Box, Step, GuideShown);
        else GuideShown = 0;
        return crNothing;
    }
    switch (code) {
        case 0:
            // A hidden guide is drawn even when the pointer has not moved.
            if (Step.Step == 0 && (!Pt_IsNear(s, Step.Pt1) || !GuideShown)) {
                EraseGridGuide(g, Box, Step, GuideShown);
                Step.Pt1 = s;
                ShowGridGuide(g, Box, Step, GuideShown);
            }
            return crNothing;
        case 1:
            if (Step.Step == 0) {
                EraseGridGuide(g, Box, Step, GuideShown);
                Step.Pt4 = s;
                Step.Step = 1;
                ShowGridGuide(g, Box, Step, GuideShown);
            } else if (Step.Step == 1) {
                // The raw point is used here, since snapping could carry a click near an edge onto
                // a neighbouring face.
                ToggleRoofFaceAt(Form, Box, raw, layer, Floor);
            }
            return crNothing;
        case 3:
            if (Step.Step == 1) {
                EraseGridGuide(g, Box, Step, GuideShown);
                // Going back drops the picked faces together with the base point. The guide lines
                // go first, while Step is still 1, because in step 0 the same call would draw a
                // cross instead.
                UnmarkRoofFaces(Form, Box);
                Step.Step = 0;
                Step.Pt1 = s;
                ShowGridGuide(g, Box, Step, GuideShown);
            }
            return crNothing;
        case 5:
            if (Step.Step == 1) MarkRoofFacesInBand(Form, Box, layer, Floor);
            return crNothing;
        default:
            return crNothing;
    }
}

void InstallRoofGridCommands(TCommandHandlerTable& Table) { Table.Install("RoofCmdInputTaruLine", RoofCmdInputTaruLine); }
