// Columns and roof struts on an oblique temporary line: the line is picked
// first, then every clicked member is turned to its direction.

#include <cmath>

#include "commands/columns/column_input.h"
#include "commands/edits/member_edit_commands.h"
#include "commands/support/command_support.h"
#include "commands/support/member_edit_support.h"
#include "commands/support/wall_column_support.h"
#include "core/operations/input_state.h"
#include "core/text/numeric_helpers.h"
#include "core/panels/panel_column_wall_values.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/panels/roof_panel_readers.h"
#include "drawing/params/plan_canvas.h"
#include "drawing/elements/grid_drawing.h"
#include "geometry/tolerance.h"
#include "geometry/vcl_canvas.h"
#include "model/outlines/member_outlines.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/roof_records.h"
#include "platform/dialogs.h"
#include "roof/commands/roof_input_commands.h"
#include "roof/placement/strut_placement.h"

namespace {

// Places columns or roof struts turned to the direction of a picked temporary line. The step
// behind Count is 0 until a click finds a line that is not at a multiple of 90 degrees; its index
// then goes into Pick1, its record is marked and the step becomes 1. After that, movement drags
// the input point and each click tries to place one member through PlaceColumn or PlaceStrut, both
// of which take the angle in tenths of a degree. Code 3 unmarks the line and returns to step 0.
uint8_t& Count(TInpVar& V) { return V.Step; }

int32_t AxisAngle10(const TAxisLineRec& L) { return RadToDeg10(Pt_Angle(L.P1.X, L.P1.Y, L.P2.X, L.P2.Y)); }

// An index outside the table is ignored. The changed record is stored before the redraw, so that
// the drawing finds the new status.
void MarkAxisLine(TEditorServices& Form, TQPaintBox* Box, int32_t Index, Byte Mark) {
    auto& t = Form.Building().AxisLines;
    if (Index < 1 || Index > t.Count()) return;
    TAxisLineRec r = t[Index];
    r.Status = Mark;
    t[Index] = r;
    RedrawOnPlan(Form, Box, Index, DrawPlan_AxisLine);
}

// The reference point stays the input point while the placed point lies
// strictly inside the member's footprint around it.
TPoint2D FootprintReference(const TPoint2D& I, const TPoint2D& P, double Width, double Depth, double Angle) {
    TPoint2D ring[5];
    PointMemberOutline(I, ring, Width, Depth, Angle);
    // A point on the outline itself does not count as inside. For a 1000 by 1000 footprint centred
    // on (0,0), P at (400,0) gives I, while P at (500,0) gives P.
    return Poly_PointInside(P, ring, 4) == 3 ? I : P;
}

uint8_t PlaceColumn(TEditorServices& Form, uint8_t Floor, TInpVar& V, int32_t Angle) {
    if (Floor > Form.Building().StoreyCount()) {
        ShowMessage(cRoofLevelRefusedMessage);
        return crNothing;
    }
    TColumnInputValues v;
    v.Layer = CurrentPageLevel(Form, Floor).Record;
    if (!CommandPanel(Form).ReadClmInp(CommandPanelCall(Form, "柱の入力"), v)) return crNothing;
    if (SectionSizesRefused(v.Member.WidthCode, v.Member.HeightCode, "柱", "柱の入力")) return crNothing;
    v.Angle = Angle;
    const TPoint2D i = V.InputPoint->Point;
    const TPoint2D p{i.X + v.MoveX, i.Y + v.MoveY};
    const TPoint2D ref = FootprintReference(i, p, v.Member.Width, v.Member.Height, Angle);
    // The placement is judged by whether the table has grown. If it has not, the input point stays
    // visible and crNothing is returned.
    const Integer before = Form.Building().Columns.Count();
    PlaceColumnFromPanel(Form.Building(), v, CurrentPageLevel(Form, Floor).Level, p, ref);
    if (Form.Building().Columns.Count() <= before) return crNothing;
    V.InputPoint->Hide();
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

uint8_t PlaceStrut(TEditorServices& Form, uint8_t Floor, TInpVar& V, int32_t Angle) {
    // The strut goes through the roof placement: without it nothing is offered.
    IModelRoofEngine* engine = nullptr;
    // The engine is fetched before the panel opens, so the user does not fill in values that could
    // not be used.
    try {
        engine = &ModelRoofEngine();
    } catch (const EServiceNotAvailable& e) {
        MessageDlg(e.Message(), mtWarning, {mbOK});
        return crNothing;
    }
    const TPoint2D i = V.InputPoint->Point;
    TStrutInputValues page;
    page.InputGridRec = page.TopGridRec = Form.CurrentLevelRecord();
    page.Section.Material = page.Section.WidthCode = page.Section.HeightCode = -1;
    page.Probe = StrutProbe(Form, Floor, i);
    // Both are later passed as a comparison with 0, so a 255 that the panel leaves alone counts as
    // set.
    page.ColumnHead = page.ColumnFoot = 255;
    page.ExtendToRoof = 1;
    TPanelCall call;
    call.Caption = "小屋束の入力";
    call.Silent = Form.IsContinuous();
    const TPoint at = Form.CursorScreenPoint();
    call.X = at.X, call.Y = at.Y;
    if (!RoofCommandPanel(Form).ShowRoofPanelPage(Form.Building(), call, page)) return crNothing;
    const TRoofSection& sec = page.Section;
    const TPoint2D p{i.X + page.StartX, i.Y + page.StartY};
    const TPoint2D ref = FootprintReference(i, p, sec.Width, sec.Height, Angle);
    // A top storey of 0 stands for the storey being edited.
    const Byte top = page.TopStorey != 0 ? page.TopStorey : Floor;
    const Integer before = Form.Building().Tuka.Count();
    // The placement call can raise the same exception as the lookup above, so it is caught here as
    // well and ends without a model change.
    try {
        engine->PlaceTuka(Form.Building(), before, p, ref, sec.Material, sec.WidthCode, sec.HeightCode, sec.Width,
                          sec.Height, page.Top, page.Bottom, Angle, Floor, top, page.ColumnFoot != 0,
                          page.ColumnHead != 0, page.ExtendToRoof, page.FinishKind, page.SplitSide,
                          page.LaminaDirection, 0, 0, page.Text);
    } catch (const EServiceNotAvailable& e) {
        MessageDlg(e.Message(), mtWarning, {mbOK});
        return crNothing;
    }
    if (Form.Building().Tuka.Count() <= before) {
        // Said as the plain strut input says it.
        if (!StrutHeightRefusal().empty()) MessageDlg(StrutHeightRefusal(), mtInformation, {mbOK});
        return crNothing;
    }
    V.InputPoint->Hide();
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

}  // namespace

// Brings an angle in tenths of a degree to the nearest quarter turn's remainder; for input from 0
// up the result runs from -449 to 450. So 300 stays 300, 600 becomes -300 and 1350 becomes 450.
int32_t ObliqueMemberAngle(int32_t Angle10) {
    const int32_t r = Angle10 % 900;
    return r > 450 ? r - 900 : r;
}

uint8_t Cmd_ColumnInputS(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                         uint8_t Floor, TInpVar& V, uint8_t& Shown) {
    // The mark is drawn again only at step 1, since at step 0 no line has been chosen and there is
    // no input point to show.
    if (Event == ceRestart) {
        if (Count(V) == 1) {
            V.InputPoint->DrawCursorMark();
            Shown = 255;
        }
        return crNothing;
    }
    if (Event > ceRelease) return crNothing;
    TPoint2D mouse;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, mouse);
    if (Count(V) == 0) {
        if (code != 1) return crNothing;
        int32_t index = 0;
        uint8_t kind = 0;
        // Hits of another kind are refused, because the index is used below as a record number in
        // AxisLines.
        if (!AxisElementAt(Form.Building(), mouse, Floor, Form.GetCurrentPattern(), Form.PickDistance(), index, kind) ||
            kind != 2)
            return crNothing;
        // Lines along the main directions are refused: 0, 900 and 1800 leave 0, while 300 goes on.
        if (IntModTol(AxisAngle10(Form.Building().AxisLines[index]), 900) == 0) return crNothing;
        MarkAxisLine(Form, Box, index, 1);
        V.Pick1 = index;
        Count(V) = 1;
        return crNothing;
    }
    switch (code) {
        case 0:
            if (V.InputPoint->MoveTo(ColumnCursorPoint(Form, mouse, Floor))) Shown = 255;
            return crNothing;
        case 1: {
            // The index was saved at an earlier click, so it is checked against the table again
            // before use.
            if (V.Pick1 < 1 || V.Pick1 > Form.Building().AxisLines.Count()) return crNothing;
            V.InputPoint->MoveTo(ColumnCursorPoint(Form, mouse, Floor));
            // The angle is read from the line at each click and the step stays 1, so further
            // members can follow on the same line.
            const int32_t r = ObliqueMemberAngle(AxisAngle10(Form.Building().AxisLines[V.Pick1]));
            return Op == cOpTuka_InpS ? PlaceStrut(Form, Floor, V, r) : PlaceColumn(Form, Floor, V, r);
        }
        case 3:
            if (V.InputPoint->Shown) V.InputPoint->DrawCursorMark();
            V.InputPoint->Hide();
            Shown = 0;
            // Takes back the mark set when the line was picked; with the step at 0 the next click
            // chooses a line again.
            MarkAxisLine(Form, Box, V.Pick1, 0);
            Count(V) = 0;
            return crNothing;
        default: return crNothing;
    }
}
