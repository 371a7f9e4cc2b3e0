/*
 * Runs three editing operations on annotation lines: stretching one end, chamfering two lines and
 * offsetting one. Cmd_AnnotationEdit receives each event and keeps its progress in V.Step and the
 * shared slots of TInpVar. Clicks go to Click, which picks and marks lines and then posts
 * ceConfirm; when that event arrives, Confirm asks for the values and changes the model. A guide
 * picture is removed by drawing it a second time, so the slots it is drawn from must not change in
 * between.
 */
#include "commands/annotation_edit.h"

#include <cmath>

#include "commands/command_support.h"
#include "core/input_state.h"
#include "model/edits/annotation_edits.h"
#include "model/edits/object_list_deletion.h"
#include "model/picking/annotation_item_pick.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "platform/dialogs.h"

namespace {

constexpr Byte kLineKind = 0;

// The step state's fields under this command's names.
int32_t& PickIdx(TInpVar& V) { return V.Pick1; }
int32_t& PickIdx2(TInpVar& V) { return V.Pick2; }
TPoint2D& CurPt(TInpVar& V) { return V.Pt1; }
// Filled by LinesMeetForChamfer when the second line of a chamfer is picked.
TPoint2D& BasePt(TInpVar& V) { return V.Pt2; }
TPoint2D& RefStart(TInpVar& V) { return V.Pt3; }
TPoint2D& RefEnd(TInpVar& V) { return V.Pt4; }
// Flag4 is unsigned, so side -1 is kept as 255 and the cast turns it back into -1.
int8_t Side(const TInpVar& V) { return static_cast<int8_t>(V.Flag4); }
void SetSide(TInpVar& V, int8_t S) { V.Flag4 = static_cast<uint8_t>(S); }

TList_HojoData& Items() { return Model().Lists.HojoData; }
// Indices of this list start at 0, and -1 stands for no pick.
bool Valid(int32_t I) { return I >= 0 && I < Items().Count(); }

bool IsLineOperation(TOpeType Op) {
    return Op == cOpHojoLine_Edge || Op == cOpHojoLine_Men || Op == cOpHojoData_OfsL;
}

void ToggleMark(int32_t I) {
    if (!Valid(I)) return;
    THojoData& h = Items().GetItem(I);
    h.Mark = h.Mark == 0 ? 1 : 0;
}

// Takes the index by reference: it clears the mark and forgets the pick in one go, and an index of
// -1 passes through unharmed.
void Unmark(int32_t& I) {
    if (Valid(I)) Items().GetItem(I).Mark = 0;
    I = -1;
}

int32_t PickLine(TEditorServices& Form, const TPoint2D& P, uint8_t Floor) {
    return FindNearestHojoData(Items(), P, Floor, Form.GetCurrentPattern(), kLineKind, Form.PickDistance());
}

// What is drawn depends on Op and V.Step, so calling it with the step already changed draws
// nothing and leaves the old picture standing.
void DrawBand(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, TInpVar& V) {
    auto guide = CommandGuide(Form, Box);
    if (!guide) return;
    if (Op == cOpHojoLine_Edge) {
        if (V.Step == 2) guide->Cross(CurPt(V));
        return;
    }
    if (Op != cOpHojoData_OfsL || V.Step != 1) return;
    // An arrow from the middle of the line towards the chosen side.
    const TPoint2D a = RefStart(V), b = RefEnd(V);
    // acos(0) is a quarter turn. For a line running along +X, side 1 points the arrow to +Y and
    // side -1 to -Y; side 0 is drawn like side 1.
    const double t = std::atan2(b.Y - a.Y, b.X - a.X) + (Side(V) < 0 ? -1 : 1) * std::acos(0.0);
    const double len = Form.GridModule() / 2;
    const TPoint2D m{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
    const TPoint2D tip{m.X + len * std::cos(t), m.Y + len * std::sin(t)};
    guide->Line(m, tip);
    const double head = len / 5, spread = 0.5;
    for (double s : {spread, -spread})
        guide->Line(tip, {tip.X - head * std::cos(t + s), tip.Y - head * std::sin(t + s)});
}

void EraseBand(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, TInpVar& V, uint8_t& Shown) {
    if (Shown) DrawBand(Form, Box, Op, V);
    Shown = 0;
}

// The band goes first, because DrawBand looks at V.Step and would draw nothing once it is 0.
uint8_t BackToStart(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, TInpVar& V, uint8_t& Shown) {
    EraseBand(Form, Box, Op, V, Shown);
    V.Step = 0;
    Unmark(PickIdx(V));
    Unmark(PickIdx2(V));
    return crRedraw;
}

uint8_t Click(TEditorServices& Form, TOpeType Op, uint8_t Floor, TInpVar& V, const TPoint2D& P) {
    if (V.Step == 0) {
        PickIdx(V) = PickLine(Form, P, Floor);
        if (!Valid(PickIdx(V))) return crNothing;
        ToggleMark(PickIdx(V));
        V.Step = 1;
        if (Op == cOpHojoLine_Edge) {
            CurPt(V) = P;  // the end nearer the click is stretched
            Form.PostCommandEvent(ceConfirm);
        } else if (Op == cOpHojoData_OfsL) {
            const THojoData& h = Items().GetItem(PickIdx(V));
            h.GetPoint(0, RefStart(V));
            h.GetPoint(1, RefEnd(V));
            // Side 0 matches neither side, so the first pointer move that finds the pointer on one
            // of them draws the arrow.
            SetSide(V, 0);
        }
        return crRedraw;
    }
    if (V.Step != 1) return crNothing;
    if (Op == cOpHojoData_OfsL) {
        Form.PostCommandEvent(ceConfirm);
        return crNothing;
    }
    if (Op != cOpHojoLine_Men) return crNothing;
    PickIdx2(V) = PickLine(Form, P, Floor);
    if (Valid(PickIdx(V)) && LinesMeetForChamfer(Items(), PickIdx(V), PickIdx2(V), BasePt(V))) {
        ToggleMark(PickIdx2(V));
        Form.PostCommandEvent(ceConfirm);
        return crRedraw;
    }
    // Lines that cannot be chamfered undo the first pick too, and the user starts again with both.
    V.Step = 0;
    Unmark(PickIdx(V));
    PickIdx2(V) = -1;
    return crRedraw;
}

uint8_t Confirm(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, TInpVar& V, uint8_t& Shown) {
    if (!Valid(PickIdx(V))) return crNothing;
    TPF301Reader& panel = CommandPanel(Form);
    switch (Op) {
        case cOpHojoLine_Edge: {
            if (V.Step != 1) return crNothing;
            THojoData& line = Items().GetItem(PickIdx(V));
            // CurPt still holds the click here. It decides the end first and is then overwritten
            // with that end's coordinates, where the cross is drawn.
            const int32_t end = AnnotationNearEnd(line, CurPt(V));
            line.GetPoint(end, CurPt(V));
            // Must come before DrawBand, which draws the cross at step 2 only.
            V.Step = 2;
            DrawBand(Form, Box, Op, V);
            Shown = 255;
            TMoveAmountValues amount;
            if (!panel.ReadGneMov(PanelCallAtCursor(Form, "記入線の伸縮", false), amount))
                return BackToStart(Form, Box, Op, V, Shown);
            ClearSelect_HojoData();
            // Too short a result is refused quietly; the cross stays.
            return AnnotationLineStretch(Items().GetItem(PickIdx(V)), end, amount.Amount) ? crModelChanged : crRedraw;
        }
        case cOpHojoLine_Men: {
            if (V.Step != 1 || !Valid(PickIdx2(V))) return crNothing;
            TChamferValues size;
            // A cancelled page and a chamfer that cannot be made end the same way: marks off and
            // back to the first pick.
            if (!panel.ReadPage113(PanelCallAtCursor(Form, "記入線の面取"), size) ||
                !AnnotationLinesChamfer(Items(), PickIdx(V), PickIdx2(V), size.Pattern, size.SizeX, size.SizeY))
                return BackToStart(Form, Box, Op, V, Shown);
            Form.SetContinuousEnabled(true);
            ClearSelect_HojoData();
            return crModelChanged;
        }
        case cOpHojoData_OfsL: {
            if (V.Step != 1) return crNothing;
            TMoveAmountValues amount;
            // Cancelling keeps the line, the side and the arrow, so the next click can ask again.
            if (!panel.ReadGneMov(PanelCallAtCursor(Form, "線オフセット", false), amount)) return crNothing;
            EraseBand(Form, Box, Op, V, Shown);
            AnnotationLineOffset(Items(), PickIdx(V), Side(V), amount.Amount);
            Items().GetItem(PickIdx(V)).Mark = 0;
            return crModelChanged;
        }
        default: return crNothing;
    }
}

}  // namespace

uint8_t Cmd_AnnotationEdit(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                           uint8_t Floor, TInpVar& V, uint8_t& RubberShown) {
    if (!IsLineOperation(Op)) {
        // Changing, copying and moving the items are not built yet.
        if (Event == ceStart) {
            MessageDlg(cCommandNotAvailableMessage, mtInformation, {mbOK});
            return crFinished;
        }
        return crNothing;
    }
    if (Event == ceStart) {
        PickIdx(V) = PickIdx2(V) = -1;
        return crNothing;
    }
    if (Event == ceConfirm) return Confirm(Form, Box, Op, V, RubberShown);
    if (Event > ceRelease) return crNothing;
    const TCommandPoint p = CommandPointOf(Form, Box, Event);
    switch (p.Code) {
        case 0:
            if (Op == cOpHojoData_OfsL && V.Step == 1) {
                TSegment2D ref;
                ref.P1 = RefStart(V);
                ref.P2 = RefEnd(V);
                const int8_t side = AnnotationOffsetSide(ref, p.Raw);
                if (side != Side(V)) {
                    // The old arrow has to be drawn over while the old side is still stored; only
                    // then is the side changed and the new arrow drawn.
                    if (RubberShown) DrawBand(Form, Box, Op, V);
                    RubberShown = 255;
                    SetSide(V, side);
                    DrawBand(Form, Box, Op, V);
                }
            }
            return crNothing;
        case 1: return Click(Form, Op, Floor, V, p.Raw);
        // At step 0 there is nothing to take back; later the whole pick is dropped, not just the
        // last step.
        case 3:
            if (V.Step == 0) return crNothing;
            return BackToStart(Form, Box, Op, V, RubberShown);
        default: return crNothing;
    }
}

void InstallAnnotationEditCommands(TCommandHandlerTable& Table) {
    Table.Install("Cmd_AnnotationEdit", Cmd_AnnotationEdit);
}
