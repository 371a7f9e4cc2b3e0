/*
 * Lets the user click a text or dimension line in the elevation and edit its values on an input
 * panel. SecCmd_TextChange filters the events, finds the mark and the panel, and then either hands
 * over to ChangeText or edits the dimension itself. Both paths run in the same order: pick,
 * highlight through the Mark field, redraw, ask, remove the highlight, and store only if the panel
 * was accepted. ModalDepth is raised exactly while the panel is open and has to be lowered on
 * every way out, exceptions included.
 */
#include "views/elevation/elevation_dimension_change.h"
#include "views/elevation/section_panel_calls.h"

#include "core/shapes/dimension_lines.h"
#include "core/settings/environment_globals.h"
#include "core/panels/panel_readers.h"
#include "model/access/plan_direction.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/plan_core_lists.h"
#include "views/elevation/elevation_annotations.h"
#include "views/elevation/elevation_text_move.h"
#include "views/elevation/elevation_geometry.h"
#include "views/elevation/section_window_host.h"
#include "views/elevation/section_window_model.h"

namespace {

// The dimension line of the chosen mark nearest the click; -1 none.
int32_t PickDimension(const TSectionWindowModel& Form, const TDanmen& Mark, int32_t MarkIndex, const TPoint2D& P) {
    double x = 0, y = 0, z = 0, dist = 0;
    SecElevToPlan(Form.Building(), MarkIndex, P, x, y, z);
    TList_Dimensions& dims = *Form.Building().CoreLists.Dimensions;
    const int32_t i = dims.FindNearest(Form.Building().LevelHeights, {x, y}, Mark.Lower, Mark.Upper, {Mark.X1, Mark.Y1},
                                       {Mark.X2, Mark.Y2}, z, dist, Form.GetScale(), gEnvSettings.SectionSearchDist,
                                       Form.GetPatternId());
    // The range check must come first, as the next test already reads the record.
    if (i < 0 || i >= dims.Count()) return -1;
    // One made on another mark is not changed here, even when shown.
    if (dims.GetItem(i)->CmdInt != Mark.ID) return -1;
    return i;
}

// Copies the record, changes its mark and writes it back; changing the copy alone would not reach
// the store.
void SetMarkCounter(BuildingModel& Building, Integer Index, Byte Value) {
    TAnnotationRec r = Building.Annotations[Index];
    r.Mark = Value;
    Building.Annotations[Index] = r;
}

// The contents of a picked text, asked on the text page in change mode.
uint8_t ChangeText(TSectionWindowModel& Form, TQPaintBox& Box, const TDanmen& Mark, int32_t MarkIndex,
                   TPF301Reader& Panel, uint8_t Floor) {
    Byte hit = 0;
    const Integer i = PickElevText(Form, Box, Mark, MarkIndex, {Box.MouseWorldX(), Box.MouseWorldY()}, Floor, hit);
    if (i == 0) return crNothing;
    TAnnotationRec r = Form.Building().Annotations[i];
    const TElevTextFields f = ElevTextFields(r);
    // T and D are the text point and its direction point in the elevation. Together they give the
    // direction code shown on the panel.
    const TPoint2D T = ElevPointOf(Form.Building(), Mark, f.Text, f.Floor, f.ZText);
    const TPoint2D D = ElevPointOf(Form.Building(), Mark, f.Direction, f.Floor, f.ZDirection);
    // The highlight has to be stored and drawn before the panel opens, because the panel call
    // returns only once the user has answered.
    SetMarkCounter(Form.Building(), i, 1);
    Form.DrawNow();
    TTextValues v;
    v.Change = true;
    v.Text = r.Text.str();
    v.Size = f.Size;
    v.Angle = f.Angle;
    v.Alignment = f.Layout;
    v.BasePoint = DirectionCode(T, D);
    v.Flags = f.Decoration;
    bool ok = false;
    ++Form.ModalDepth;
    try {
        ok = Panel.ReadMojiInp(
            SectionPanelCall(Form, (f.Decoration & cTextLeader) ? "記入引出線文字変更" : "記入文字変更", true), v);
    } catch (...) {
        --Form.ModalDepth;
        SetMarkCounter(Form.Building(), i, 0);
        throw;
    }
    --Form.ModalDepth;
    // Reads the record again, so the older copy taken before the panel opened does not overwrite
    // what the store holds now.
    r = Form.Building().Annotations[i];
    r.Mark = 0;
    // On cancel only the cleared mark is written back, and the redraw removes the highlight.
    if (!ok) {
        Form.Building().Annotations[i] = r;
        Form.DrawNow();
        return crNothing;
    }
    r.Text.set(v.Text);
    r.Attr20 = v.Size;
    r.Attr12 = v.Angle;
    r.Attr24 = v.Alignment;
    r.Attr11 = v.Flags;
    r.Attr25 = v.BasePoint;
    TPoint2D dElev;
    // Reverses DirectionCode: the code chosen on the panel becomes a point 10000 units from T.
    // That point is then converted to plan coordinates, because the record stores its direction as
    // a plan point and a height.
    OffsetPointByCode(T, v.BasePoint, dElev, 10000);
    double x = 0, y = 0, z = 0;
    SecElevToPlan(Form.Building(), MarkIndex, dElev, x, y, z);
    r.P3 = TPoint2D{x, y};
    r.Attr298 = z - Form.Building().LevelHeight(1);
    r.Attr306 = Form.GetDirClass();
    Form.Building().Annotations[i] = r;
    return crModelChanged;
}

}  // namespace

uint8_t SecCmd_TextChange(TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t&, TInpVar&,
                          uint8_t Floor, TOpeType OpCode, TShiftState) {
    if (!Box || (OpCode != cOpDtld_Chg && OpCode != cOpDtld_DistChg && OpCode != cOpMoji_Chg)) return crNothing;
    // Acts on a plain click only; bit 32 of the click state is ignored, as in the delete command.
    if (Event < cePress || Event > ceRelease || (Box->ClickState() & ~32) != 1) return crNothing;
    const int32_t markIndex = Form.GetMarkIndex();
    const TDanmen* mark = SectionMarkAt(Form.Building(), markIndex);
    ISectionWindowHost* host = SectionWindowHost();
    TPF301Reader* panel = host ? host->Panel() : nullptr;
    // The panel is null when there is no host, so one test covers both cases.
    if (!mark || !panel) return crNothing;
    if (OpCode == cOpMoji_Chg) return ChangeText(Form, *Box, *mark, markIndex, *panel, Floor);
    const int32_t i = PickDimension(Form, *mark, markIndex, {Box->MouseWorldX(), Box->MouseWorldY()});
    if (i < 0) return crNothing;
    TDimensions* d = Form.Building().CoreLists.Dimensions->GetItem(i);
    d->Mark = 1;  // highlighted while asked
    Form.DrawNow();
    bool ok = false;
    ++Form.ModalDepth;
    try {
        if (OpCode == cOpDtld_Chg) {
            TDimTextValues v;
            v.Angle = d->Angle;
            v.X = d->TextPosH;
            v.Y = d->TextPosV;
            ok = panel->ReadDtldInp(SectionPanelCall(Form, "寸法文字位置変更", true), v);
            if (ok) {
                d->TextPosH = v.X;
                d->TextPosV = v.Y;
            }
        } else {
            TMoveAmountValues v;
            v.Kind = 5;
            // The leg length is stored in paper units but edited in model units. A stored 10 at
            // scale 50 is offered as 500, and an entry of 600 is stored as 12.
            v.Amount = d->LegLength * Form.GetScale();
            ok = panel->ReadGneMov(SectionPanelCall(Form, "足長さ変更", true), v);
            if (ok) d->LegLength = v.Amount / Form.GetScale();
        }
    } catch (...) {
        // Restores the modal depth and the mark before passing the exception on; otherwise the
        // form would stay modal and the line highlighted.
        --Form.ModalDepth;
        d->Mark = 0;
        throw;
    }
    --Form.ModalDepth;
    d->Mark = 0;
    if (ok) return crModelChanged;
    // After a cancel the values are unchanged, and this redraw only takes the highlight off the
    // screen.
    Form.DrawNow();
    return crNothing;
}
