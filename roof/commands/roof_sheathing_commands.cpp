/*
 * Lays sheathing boards on the roof faces the user has picked. Pointer events run a small state
 * machine: step 0 takes a base point for the operations that need one, and step 1 picks faces. The
 * picks are kept as Mark values on the building's face records, which is how confirm later finds
 * them. Confirm reads the panel page, clears the old sheathing from the marked faces, then lays
 * new boards by grid or on the rafters.
 */
#include "roof/commands/roof_sheathing_commands.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/operations/input_state.h"
#include "core/shapes/point_helpers.h"
#include "core/panels/roof_panel_readers.h"
#include "drawing/params/shape_input.h"
#include "model/edits/roof_upkeep.h"
#include "model/picking/input_snap.h"
#include "model/picking/object_snap.h"
#include "model/services/editor_services.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/dialogs.h"
#include "roof/commands/roof_command_support.h"
#include "roof/commands/roof_face_selection.h"
#include "roof/commands/roof_input_commands.h"
#include "roof/geometry/roof_orphan_marks.h"
#include "roof/geometry/roof_sheathing.h"
#include "roof/geometry/roof_sheathing_rafters.h"
#include "platform/progress.h"

namespace {

// cOpRopl_Auto_K answers true here and in OnRafters, so it takes a base point and also lays on
// rafters.
bool WithBasePoint(TOpeType Op) { return Op == cOpRopl_Inp || Op == cOpRopl_Auto_K; }
bool OnRafters(TOpeType Op) { return Op == cOpRopl_Auto || Op == cOpRopl_Auto_K; }

// Without a canvas or box the caller gets a null-object guide, so drawing code needs no checks of
// its own.
std::unique_ptr<TShapeGuide> Guide(TEditorServices& F, TQPaintBox* Box) {
    TCanvas* c = F.GetCanvas();
    if (!c || !Box) return std::make_unique<TNullShapeGuide>();
    return std::make_unique<TCanvasShapeGuide>(*c, *Box);
}

// The base-point codes: a cross at point 1 at step 0, a cross-hair through
// the base point (Pt4) at step 1.
uint8_t DrawRoplBasePoint(TShapeGuide& G, TQPaintBox* Box, TOpeType Op, const TInpVar& V) {
    // The result goes into GuideShown: 255 when something was drawn, 0 when this operation or step
    // has no guide.
    if (!WithBasePoint(Op) || V.Step > 1) return 0;
    if (V.Step == 0) {
        G.Cross(V.Pt1);
        return 255;
    }
    DrawPlanCrossHair(G, Box, V.Pt4);
    return 255;
}
// Erasing repeats the same drawing, so call this while Step, Pt1 and Pt4 still hold the values the
// guide was drawn with.
void EraseBand(TShapeGuide& G, TQPaintBox* Box, TOpeType Op, const TInpVar& V, uint8_t& GuideShown) {
    if (GuideShown) DrawRoplBasePoint(G, Box, Op, V);
    GuideShown = 0;
}

// Old sheathing goes with the panel-frame records left without a panel.
bool RemoveOldSheathing(BuildingModel& Building, Byte Kind, Word FaceNo) {
    if (MarkRoplOfFace(Building, Kind, FaceNo) == 0) return false;
    PurgeMarkedRopl(Building);
    // Must follow the panel purge, since records lose their panel only then.
    PurgeRecordsWithoutPanel(Building);
    return true;
}

// crNothing, as when the page is not accepted, leaves face marks and base point as they were, so
// confirm can be repeated.
uint8_t Confirm(TEditorServices& F, TOpeType Op, const TInpVar& V) {
    const Byte kind = F.OpElementKind();
    if (kind != cKindSheathing) return crNothing;
    if (!AnyRoofFaceMarked(F.Building())) {
        // Said, and a base point given goes with it: the next try starts
        // from its own clicks.
        MessageDlg(cSheathingNoFaceMessage, mtWarning, {mbOK});
        return crStepReset;
    }
    TRoplAutValues page;
    TPanelCall call;
    call.Caption = "野地合板の入力";
    call.Silent = F.IsContinuous();
    const TPoint at = F.CursorScreenPoint();
    call.X = at.X;
    call.Y = at.Y;
    TTF301Reader& panel = RoofCommandPanel(F);
    const bool ok = Op == cOpRopl_Sele ? panel.ReadRoplAut1(call, page) : panel.ReadRoplAut2(call, page);
    if (!ok) return crNothing;

    BuildingModel& m = F.Building();
    bool changed = false;
    // Removing old boards already counts as a change, so crModelChanged is returned even if no new
    // board follows.
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i)
        if (m.RoofFaces[i].Mark == 1 && RemoveOldSheathing(m, kind, m.RoofFaces[i].FaceNo)) changed = true;
    // Counted after the removal: with 40 boards and 12 removed, kept is 28, and a final count
    // still at 28 means nothing was laid.
    const Integer kept = m.Ropl.Count();

    TRoplSection sec;
    sec.Material = page.Sheathing.Material;
    sec.WidthCode = page.Sheathing.WidthCode;
    sec.HeightCode = page.Sheathing.HeightCode;
    sec.ThickCode = page.Sheathing.ThickCode;
    sec.Thickness = page.Sheathing.Thick;
    TRoplGridOptions o;
    o.Base = WithBasePoint(Op) ? 0 : page.Basis;
    o.Orientation = page.Kind;
    o.Type = page.Type;
    o.Side = page.Direction;
    o.RefGiven = WithBasePoint(Op);
    o.Ref = V.Pt4;
    // Written as a negated comparison so that NaN counts as no size, along with zero and negative
    // values.
    const bool noSize = !(page.Sheathing.Width > 0) || !(page.Sheathing.Height > 0);
    if (OnRafters(Op)) {
        if (noSize) MessageDlg(cBoardSizeMessage, mtWarning, {mbOK});
        // These two always lay rows along the eave from the eave side.
        TRoplRafterOptions r;
        r.Type = page.Type;
        r.Orientation = 1;
        r.RefGiven = Op == cOpRopl_Auto_K;
        r.Ref = V.Pt4;
        double span = -1;
        const std::unique_ptr<TProgressWindow> window = NewCommandProgressWindow();
        TProgressScope progress(*window, "野地合板自動割付中...", 0);
        for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
            if (m.RoofFaces[i].Mark != 1) continue;
            // Cleared before the layout, so the face ends up unmarked whether or not it receives
            // boards.
            m.RoofFaces[i].Mark = 0;
            if (LayoutRoplOnRafters(F.Building(), kind, i, page.Sheathing.Width, page.Sheathing.Height, sec, r, span))
                changed = true;
        }
    }
    // The condition on Op keeps this loop from running for the rafter operations, which were
    // handled above.
    for (int32_t i = 1; i <= m.RoofFaces.Count() && !OnRafters(Op); ++i) {
        if (m.RoofFaces[i].Mark != 1) continue;
        m.RoofFaces[i].Mark = 0;
        // Replaces the Pt4 set earlier, which this operation never asks for, with the first
        // outline point of each face in turn.
        if (Op == cOpRopl_Sele) o.Ref = m.RoofFaces[i].Outline[0];
        if (LayoutRoplOnGrid(F.Building(), kind, i, page.Sheathing.Width, page.Sheathing.Height, sec, o))
            changed = true;
    }
    // Faces picked and the page answered, yet no board laid: said why (a
    // board of no size on the rafters has been said above). The faces are
    // unmarked, and the base point goes too.
    if (m.Ropl.Count() <= kept && !(noSize && OnRafters(Op)))
        MessageDlg(noSize ? cBoardSizeMessage : cSheathingEmptyMessage, mtWarning, {mbOK});
    if (!changed) return crStepReset;
    F.SetContinuousEnabled(true);
    return crModelChanged;
}

}  // namespace

// Progress between events lives in the caller's Step and GuideShown; only confirm can return
// something other than crNothing.
uint8_t RoofCmdInputRopl(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                         uint8_t Floor, TInpVar& Step, uint8_t& GuideShown) {
    TPoint2D raw;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, Step.Step == 1 ? 1 : 0, raw);
    auto guide = Guide(Form, Box);
    TShapeGuide& g = *guide;
    if (Event == ceConfirm) return Confirm(Form, Op, Step);
    if (Event == ceRestart) {
        // Draws without erasing first and takes the flag from the result, so it is 0 if nothing
        // was drawn.
        GuideShown = DrawRoplBasePoint(g, Box, Op, Step);
        return crNothing;
    }
    // Confirm and restart have returned by now, so this limit cannot drop them.
    if (Event > 3) return crNothing;
    // Operations without a base point go straight to face picking.
    if (Step.Step == 0 && !WithBasePoint(Op)) Step.Step = 1;
    const Byte layer = RoofMemberCategory(Form.OpElementKind());
    if (Step.Step == 0) {
        const TPoint2D s = RoofSnappedPlanPoint(Form.Building(), raw);
        if (code == 0) {
            // Skips redrawing while the snapped point stays put, but a guide not yet shown is
            // drawn even there.
            if (Pt_Near(s, Step.Pt1) && GuideShown) return crNothing;
            EraseBand(g, Box, Op, Step, GuideShown);
            Step.Pt1 = s;
            GuideShown = DrawRoplBasePoint(g, Box, Op, Step);
        } else if (code == 1) {
            // The cross must go before Step becomes 1, because from then on the same call draws
            // the cross-hair through Pt4.
            EraseBand(g, Box, Op, Step, GuideShown);
            Step.Pt4 = s;
            Step.Step = 1;
            GuideShown = DrawRoplBasePoint(g, Box, Op, Step);
        }
        return crNothing;
    }
    switch (code) {
        case 1:
            ToggleRoofFaceAt(Form, Box, raw, layer, Floor);
            return crNothing;
        case 5:
            MarkRoofFacesInBand(Form, Box, layer, Floor);
            return crNothing;
        case 3:
            // Erased while Step is still 1; after the reset below, the draw call would put a cross
            // at Pt1 instead.
            EraseBand(g, Box, Op, Step, GuideShown);
            UnmarkRoofFaces(Form, Box);
            if (WithBasePoint(Op)) Step.Step = 0;
            return crNothing;
        default:
            return crNothing;
    }
}

void InstallRoofSheathingCommands(TCommandHandlerTable& Table) {
    // The compiler does not tie this string to the function, so renaming one leaves the other
    // unchanged.
    Table.Install("RoofCmdInputRopl", RoofCmdInputRopl);
}
