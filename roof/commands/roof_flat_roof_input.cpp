/*
 * Collects a clicked outline, then one more point, and makes a flat roof from them. While
 * Step.Step is 0, PolygonVertexInput gathers the ring; in step 1 Pt1 follows the pointer and the
 * cross-hair through it shows where the division line can run. A code 1 click reads the page,
 * fills a TFlatRoofSpec and hands it to GenerateFlatRoof, while code 3 returns to the outline. The
 * ring stays in the step state between events. Drawing the guide a second time removes it, so it
 * is redrawn at the old Pt1 before Pt1 changes.
 */
#include "roof/commands/roof_flat_roof_input.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/operations/input_state.h"
#include "core/panels/roof_panel_readers.h"
#include "core/operations/step_fields.h"
#include "drawing/params/shape_input.h"
#include "roof/commands/roof_face_selection.h"
#include "roof/commands/roof_input_commands.h"
#include "roof/geometry/flat_roof.h"

namespace {

// Step state: 0 the outline, 1 the division point (Pt1).
std::unique_ptr<TShapeGuide> Guide(TEditorServices& F, TQPaintBox* Box) {
    TCanvas* c = F.GetCanvas();
    if (!c || !Box) return std::make_unique<TNullShapeGuide>();
    return std::make_unique<TCanvasShapeGuide>(*c, *Box);
}

std::vector<TPoint2D> OutlineOf(TInpVar& V) {
    TStepFields s(V);
    // The count is held between 0 and 40, or two less than the point array size if that is
    // smaller; a negative count gives an empty ring.
    const int32_t n = std::clamp(s.PolygonCount, 0, std::min(40, TInpVar::cPointArraySize - 2));
    return std::vector<TPoint2D>(s.Vertices2.begin(), s.Vertices2.begin() + n);
}

uint8_t DivisionGuide(TShapeGuide& G, const TQPaintBox* Box, TInpVar& V) {
    DrawPlanCrossHair(G, Box, V.Pt1);
    const std::vector<TPoint2D> ring = OutlineOf(V);
    // The modulo closes the ring: with four points the last pass draws from point 3 back to point
    // 0.
    for (size_t i = 0; i < ring.size(); ++i) G.Line(ring[i], ring[(i + 1) % ring.size()]);
    return 255;
}

void Extent(const TQPaintBox* Box, const TPoint2D& P, double& X1, double& Y1, double& X2, double& Y2) {
    // Without a box the division line still gets finite ends, 1e9 to either side of P.
    X1 = P.X - 1e9, Y1 = P.Y - 1e9, X2 = P.X + 1e9, Y2 = P.Y + 1e9;
    if (!Box) return;
    X1 = std::min(Box->GetWorldRect(0), Box->GetWorldRect(2));
    X2 = std::max(Box->GetWorldRect(0), Box->GetWorldRect(2));
    Y1 = std::min(Box->GetWorldRect(1), Box->GetWorldRect(3));
    Y2 = std::max(Box->GetWorldRect(1), Box->GetWorldRect(3));
}

uint8_t Build(TEditorServices& F, const TQPaintBox* Box, uint8_t Floor, TInpVar& V) {
    TRikuRosuValues page;
    TPanelCall call;
    call.Caption = "陸屋根の入力";
    call.Silent = F.IsContinuous();
    const TPoint at = F.CursorScreenPoint();
    call.X = at.X;
    call.Y = at.Y;
    // A cancelled page leaves the step state alone, so the outline and division point are still
    // there for another click.
    if (!RoofCommandPanel(F).ReadRikuRosu(call, page)) return crNothing;
    TFlatRoofSpec s;
    double x1, y1, x2, y2;
    Extent(Box, V.Pt1, x1, y1, x2, y2);
    // A vertical division keeps Pt1.X and spans the plan shown: Pt1 (500, 200) with Y from 0 to
    // 1000 gives (500, 0) to (500, 1000).
    if (page.Vertical) s.DivisionStart = {V.Pt1.X, y1}, s.DivisionEnd = {V.Pt1.X, y2};
    else s.DivisionStart = {x1, V.Pt1.Y}, s.DivisionEnd = {x2, V.Pt1.Y};
    s.DuctUpper = page.DuctUpper != 0;
    s.PositionType = page.PositionType;
    s.DuctWidth = page.DuctWidth;
    s.DuctHeight = page.DuctHeight;
    s.EaveOverhang = page.Eave;
    s.VergeOverhang = page.Verge;
    s.RidgeOverhang = page.MonoRidge;
    s.ThickTop = page.ThickTop;
    s.ThickBottom = page.ThickBottom;
    s.SlopeNum = page.SlopeNum;
    s.SlopeDen = page.SlopeDen;
    s.OffsetX = page.OffsetX;
    s.OffsetY = page.OffsetY;
    s.Storey = Floor;
    s.SoffitShape = page.SoffitShape;
    s.EaveEndShape = page.EaveEndShape;
    s.Outline = OutlineOf(V);
    s.Parapet = page.Parapet != 0;
    s.ParapetThickness = page.ParapetThick;
    s.ParapetTop = page.ParapetTop;
    s.ParapetBottom = page.ParapetBottom;
    // Filling Calc alone is enough, because RoofFaceValuesFromPage reads nothing else from the
    // page.
    TRosuInp1Values calc;
    calc.Calc = page.Calc;
    s.Attributes = RoofFaceValuesFromPage(calc);
    if (GenerateFlatRoof(F.Building(), s) <= 0) return crNothing;
    F.SetContinuousEnabled(true);
    return crModelChanged;
}

}  // namespace

uint8_t RoofCmdInputFlatRoof(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                             uint8_t Floor, TInpVar& Step, uint8_t& GuideShown) {
    auto guide = Guide(Form, Box);
    TShapeGuide& g = *guide;
    TPoint2D raw;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, raw);
    const TPoint2D p = Form.SnapPoint(-1, raw);
    if (Step.Step == 0) {
        if (PolygonVertexInput(g, Event, code, true, GuideShown, Step, p) != 1) return crNothing;
        Step.Pt1 = p;
        Step.Step = 1;
        GuideShown = DivisionGuide(g, Box, Step);
        return crNothing;
    }
    if (Event == ceRestart || Event == ceRepainted) {
        GuideShown = DivisionGuide(g, Box, Step);
        return crNothing;
    }
    if (Event > 3) return crNothing;
    if (code == 0) {
        // A pointer that has not moved in X or Y causes no redraw.
        if (std::fabs(p.X - Step.Pt1.X) < 1e-4 && std::fabs(p.Y - Step.Pt1.Y) < 1e-4) return crNothing;
        if (GuideShown) DivisionGuide(g, Box, Step);
        Step.Pt1 = p;
        GuideShown = DivisionGuide(g, Box, Step);
    } else if (code == 1) {
        return Build(Form, Box, Floor, Step);
    } else if (code == 3) {
        if (GuideShown) DivisionGuide(g, Box, Step);
        GuideShown = 0;
        Step.Step = 0;
        PolygonVertexInput(g, 10, 128, true, GuideShown, Step, p);
    }
    return crNothing;
}

void InstallRoofFlatRoofInput(TCommandHandlerTable& Table) {
    Table.Install("RoofCmdInputFlatRoof", RoofCmdInputFlatRoof);
}
