#include "roof/commands/roof_panel_commands.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "core/input_state.h"
#include "core/numeric_helpers.h"
#include "core/panel_readers.h"
#include "core/point_helpers.h"
#include "core/polygon_boolean.h"
#include "drawing/draw_params.h"
#include "drawing/roof_drawing.h"
#include "drawing/shape_input.h"
#include "geometry/tolerance.h"
#include "geometry/vcl_canvas.h"
#include "model/edits/roof_upkeep.h"
#include "model/picking/input_snap.h"
#include "model/picking/object_snap.h"
#include "model/services/editor_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "roof/commands/roof_command_support.h"
#include "roof/commands/roof_face_selection.h"
#include "roof/geometry/roof_element_search.h"
#include "roof/geometry/roof_orphan_marks.h"
#include "roof/geometry/roof_panel_edits.h"
#include "roof/geometry/roof_sheathing.h"

namespace {


std::unique_ptr<TShapeGuide> Guide(TEditorServices& F, TQPaintBox* Box) {
    TCanvas* c = F.GetCanvas();
    if (!c || !Box) return std::make_unique<TNullShapeGuide>();
    return std::make_unique<TCanvasShapeGuide>(*c, *Box);
}

void RedrawPanel(TEditorServices& F, TQPaintBox* Box, int32_t I) {
    TCanvas* c = F.GetCanvas();
    if (!c || !Box || I < 1 || I > Model().Ropl.Count()) return;
    TVCLCanvas ex(c, Box);
    TDrawParam p{};
    F.GetDrawParams(p);
    DrawPlan_RoofPanel(ex, I, p);
}

void SetPanelMark(TEditorServices& F, TQPaintBox* Box, int32_t I, Byte Mark) {
    if (I < 1 || I > Model().Ropl.Count()) return;
    Model().Ropl[I].Mark = Mark;
    RedrawPanel(F, Box, I);
}

void UnmarkPanels(TEditorServices& F, TQPaintBox* Box) {
    BuildingModel& m = Model();
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i)
        if (m.Ropl[i].Mark == 1) SetPanelMark(F, Box, i, 0);
}

bool IsLayerKind(Byte Kind) { return Kind == 51 || Kind == 55 || Kind == 56 || Kind == 58 || Kind == 59; }

TPoint2D SnappedPoint(const TPoint2D& Raw) {
    TPoint2D s;
    SnapInputPoint(Raw, false, s);
    TPoint2D q = s;
    SnapToModel(false, ModelEditorServices().GetSnapFlags(), Raw, q, s);
    return q;
}

void ArrowHead(TShapeGuide& G, const TPoint2D& From, const TPoint2D& Tip) {
    const double d = Pt_Angle(Tip.X, Tip.Y, From.X, From.Y);
    const double len = Pt_Dist(From.X, From.Y, Tip.X, Tip.Y) / 4;
    if (len <= 0) return;
    const TPoint2D l = Pt_Polar(Tip, d + std::numbers::pi / 6, len), r = Pt_Polar(Tip, d - std::numbers::pi / 6, len);
    G.Line(Tip, l);
    G.Line(Tip, r);
    G.Line(l, r);
}

// Frame records left without a panel after a purge.
void PurgeOrphanFrames() {
    MarkPanelFramesWithoutPanel();
    PurgeMarkedPanelFrames();
    MarkUrethanePortsWithoutPanel();
    PurgeMarkedUrethanePorts();
    MarkScrewNailHolesWithoutPanel();
    PurgeMarkedScrewNailHoles();
    MarkLiftingFixturesWithoutPanel();
    PurgeMarkedLiftingFixtures();
}

// ---- divide ----------------------------------------------------------------

// Step 0: the cross-hair through point 1; step 1 through the base point (Pt4).
uint8_t DrawDivideCrossHair(TShapeGuide& G, TQPaintBox* Box, const TInpVar& V) {
    if (V.Step > 1) return 0;
    DrawPlanCrossHair(G, Box, V.Step == 0 ? V.Pt1 : V.Pt4);
    return 255;
}
void EraseCrossHair(TShapeGuide& G, TQPaintBox* Box, const TInpVar& V, uint8_t& GuideShown) {
    if (GuideShown) DrawDivideCrossHair(G, Box, V);
    GuideShown = 0;
}

void MarkPanelsInBand(TEditorServices& F, TQPaintBox* Box, Byte Kind, uint8_t Floor) {
    if (!Box) return;
    const auto r = [](double X) { return static_cast<double>(RoundHalfUp(X)); };
    const TPoint2D a{r(Box->DragStartX), r(Box->DragStartY)}, b{r(Box->DragEndX), r(Box->DragEndY)};
    BuildingModel& m = Model();
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
        const TRoplRec p = m.Ropl[i];
        if (p.Mark == 1 || p.Kind != Kind || p.Floor != Floor) continue;
        bool inside = p.PointCount >= 3;
        for (size_t k = 0; inside && k < std::min<size_t>(p.PointCount, 20); ++k)
            inside = Pt_InSegmentBox(p.Outline.get(k), a, b);
        if (inside) SetPanelMark(F, Box, i, 1);
    }
}

// ---- move --------------------------------------------------------------------

// Pick in Pick1, centre in Pt4, the direction in IntA, the movable axes in
// Flag9 (y) and Flag10 (x).
TPoint2D ArrowTip(const TInpVar& V, double Module) {
    const double h = Module / 2;
    switch (V.IntA) {
        case -1: return {V.Pt4.X + h, V.Pt4.Y};
        case 1: return {V.Pt4.X, V.Pt4.Y + h};
        case 2: return {V.Pt4.X - h, V.Pt4.Y};
        default: return {V.Pt4.X, V.Pt4.Y - h};
    }
}
uint8_t DrawMoveArrow(TShapeGuide& G, const TInpVar& V, double Module) {
    if (V.Step != 1) return 0;
    const TPoint2D tip = ArrowTip(V, Module);
    G.Cross(V.Pt4);
    G.Line(V.Pt4, tip);
    ArrowHead(G, V.Pt4, tip);
    return 255;
}
void EraseMoveArrow(TShapeGuide& G, const TInpVar& V, double Module, uint8_t& GuideShown) {
    if (GuideShown) DrawMoveArrow(G, V, Module);
    GuideShown = 0;
}

}  // namespace

int RoplMoveDirection(double Dx, double Dy, bool AlongY, bool AlongX) {
    const bool useX = AlongX && (!AlongY || std::fabs(Dx) >= std::fabs(Dy));
    if (useX) return Dx > 0 ? -1 : 2;
    return Dy > 0 ? 1 : 3;
}

uint8_t RoofCmdSwapEndsJoinRopl(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                                uint8_t Floor, TInpVar& Step, uint8_t&) {
    TPoint2D raw;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, raw);
    if (Event > 3) return crNothing;
    if (code == 3 && Step.Step == 1) {
        SetPanelMark(Form, Box, Step.Pick1, 0);
        Step.Step = 0;
        return crNothing;
    }
    // The fascia and barge-board corners are not made here.
    if (code != 1 || (Op != cOpRopl_Plus && Op != cOpRoplA_Plus)) return crNothing;
    const Byte kind = Form.OpElementKind();
    const Integer found = FindRoplAt(kind, raw, Floor, 0, Form.PickDistance());
    if (found == 0) return crNothing;
    BuildingModel& m = Model();
    if (Step.Step == 0) {
        Step.Pick1 = found;
        SetPanelMark(Form, Box, found, 1);
        Step.Step = 1;
        return crNothing;
    }
    const Integer first = Step.Pick1;
    if (found == first || first < 1 || first > m.Ropl.Count()) return crNothing;
    const TRoplRec a = m.Ropl[first], b = m.Ropl[found];
    if (a.FaceNo != b.FaceNo) return crNothing;
    if (IsLayerKind(kind) && a.PanelNo != b.PanelNo) return crNothing;
    m.Ropl[first].Mark = 0;
    // JoinRopl purges the second panel's frame records itself; the first's
    // no longer fit the joined outline.
    if (!JoinRopl(first, found, kind)) {
        m.Ropl[first].Mark = 1;
        return crNothing;
    }
    if (!IsLayerKind(a.Kind)) {
        if (MarkPanelFramesOfPanel(a.PanelNo) > 0) PurgeMarkedPanelFrames();
        if (MarkUrethanePortsOfPanel(a.PanelNo) > 0) PurgeMarkedUrethanePorts();
        if (MarkScrewNailHolesOfPanel(a.PanelNo) > 0) PurgeMarkedScrewNailHoles();
        if (MarkLiftingFixturesOfPanel(a.PanelNo) > 0) PurgeMarkedLiftingFixtures();
    }
    return crModelChanged;
}

uint8_t RoofCmdDivideRopl(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                          uint8_t Floor, TInpVar& Step, uint8_t& GuideShown) {
    TPoint2D raw;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, Step.Step == 1 ? 1 : 0, raw);
    auto guide = Guide(Form, Box);
    TShapeGuide& g = *guide;
    const Byte kind = Form.OpElementKind();
    BuildingModel& m = Model();
    if (Event == ceConfirm) {
        bool any = false;
        for (int32_t i = 1; i <= m.Ropl.Count() && !any; ++i) any = m.Ropl[i].Mark == 1;
        if (!any || DivideMarkedRoofPanels(Step.Pt4) == 0) return crNothing;
        Form.SetContinuousEnabled(true);
        return crModelChanged;
    }
    if (Event == ceRestart) {
        GuideShown = DrawDivideCrossHair(g, Box, Step);
        return crNothing;
    }
    if (Event > 3) return crNothing;
    if (Step.Step == 0) {
        if (code == 0) {
            const TPoint2D s = SnappedPoint(raw);
            if (GuideShown && Pt_IsNear(s, Step.Pt1)) return crNothing;
            EraseCrossHair(g, Box, Step, GuideShown);
            Step.Pt1 = s;
            GuideShown = DrawDivideCrossHair(g, Box, Step);
        } else if (code == 1) {
            // The base point is the last snapped pointer, not the click itself.
            EraseCrossHair(g, Box, Step, GuideShown);
            Step.Pt4 = Step.Pt1;
            Step.Step = 1;
            GuideShown = DrawDivideCrossHair(g, Box, Step);
        }
        return crNothing;
    }
    switch (code) {
        case 1: {
            const Integer found = FindRoplAt(kind, raw, Floor, 0, Form.PickDistance());
            if (found != 0) SetPanelMark(Form, Box, found, m.Ropl[found].Mark == 0 ? 1 : 0);
            return crNothing;
        }
        case 5: MarkPanelsInBand(Form, Box, kind, Floor); return crNothing;
        case 3:
            EraseCrossHair(g, Box, Step, GuideShown);
            UnmarkPanels(Form, Box);
            Step.Step = 0;
            return crNothing;
        default: return crNothing;
    }
}

uint8_t RoofCmdMoveRopl(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType, uint8_t Floor,
                        TInpVar& Step, uint8_t& GuideShown) {
    TPoint2D raw;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, raw);
    auto guide = Guide(Form, Box);
    TShapeGuide& g = *guide;
    const double module = Form.GridModule();
    const Byte kind = Form.OpElementKind();
    BuildingModel& m = Model();
    if (Event == ceRestart) {
        GuideShown = DrawMoveArrow(g, Step, module);
        return crNothing;
    }
    if (Event > 3 || (kind != cKindSheathing && kind != kKindRoofPanel)) return crNothing;
    auto direction = [&](const TPoint2D& P) {
        return RoplMoveDirection(P.X - Step.Pt4.X, P.Y - Step.Pt4.Y, Step.Flag9 != 0, Step.Flag10 != 0);
    };
    if (Step.Step == 0) {
        if (code != 1) return crNothing;
        // The strip search reads the edit lines of the panels as they are now.
        BuildRoplEditLines(kind, Floor);
        const Integer found = FindRoplAt(kind, raw, Floor, 0, Form.PickDistance());
        if (found == 0 || m.Ropl[found].Mark == 2) return crNothing;
        Step.Flag9 = RoplFitsFace(-1, found) ? 1 : 0;
        Step.Flag10 = RoplFitsFace(0, found) ? 1 : 0;
        if (!Step.Flag9 && !Step.Flag10) return crNothing;
        const TRoplRec p = m.Ropl[found];
        TPoint2D c{0, 0};
        const size_t n = std::min<size_t>(p.PointCount, 20);
        for (size_t k = 0; k < n; ++k) c = {c.X + p.Outline.get(k).X, c.Y + p.Outline.get(k).Y};
        if (n > 0) c = {c.X / double(n), c.Y / double(n)};
        Step.Pick1 = found;
        Step.Pt4 = c;
        Step.IntA = direction(raw);
        SetPanelMark(Form, Box, found, 1);
        Step.Step = 1;
        GuideShown = DrawMoveArrow(g, Step, module);
        return crNothing;
    }
    if (code == 3) {
        EraseMoveArrow(g, Step, module, GuideShown);
        Step.Step = 0;
        SetPanelMark(Form, Box, Step.Pick1, 0);
        Step.Flag9 = Step.Flag10 = 0;
        return crNothing;
    }
    if (code != 1) {
        const int d = direction(raw);
        if (d != Step.IntA) {
            EraseMoveArrow(g, Step, module, GuideShown);
            Step.IntA = d;
            GuideShown = DrawMoveArrow(g, Step, module);
        }
        return crNothing;
    }
    TMoveAmountValues page;
    if (!RoofParameterPanel(Form).ReadGneMov(
            RoofPanelCallAt(Form, kind == cKindSheathing ? "野地合板の移動" : "屋根ﾊﾟﾈﾙの移動", Form.IsContinuous()), page))
        return crNothing;
    EraseMoveArrow(g, Step, module, GuideShown);
    Step.Len1 = std::fabs(page.Amount);
    if (MoveRoofPanels(Step.IntA, Step.Pick1, page.Amount) != 0) {
        if (PurgeMarkedRopl()) PurgeOrphanFrames();
        // No mark stays behind: other panel commands read mark 2 as "to drop".
        BuildRoplEditLines(kind, Floor);
        ClearRoplMarks();
        Form.SetContinuousEnabled(true);
        return crModelChanged;
    }
    // A refused move changes nothing.
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i)
        if (m.Ropl[i].Mark == 1) m.Ropl[i].Mark = 0;
    return crNothing;
}

void InstallRoofPanelCommands(TCommandHandlerTable& Table) {
    Table.Install("RoofCmdSwapEndsJoinRopl", RoofCmdSwapEndsJoinRopl);
    Table.Install("RoofCmdDivideRopl", RoofCmdDivideRopl);
    Table.Install("RoofCmdMoveRopl", RoofCmdMoveRopl);
}
