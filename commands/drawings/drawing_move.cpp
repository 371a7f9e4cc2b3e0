/*
 * Shifts the whole drawing on its sheet by changing the sheet offset. The start event zooms to the
 * full view and stores the drawing's size and first corner in V; moves carry a hatched rectangle
 * of that size with the pointer at its centre, and a click turns the rectangle's place into a
 * change of the offset. The band is erased by drawing it again, so the pointer position in V may
 * change only between erase and redraw.
 */
#include "commands/drawings/drawing_move.h"

#include <cmath>

#include "commands/support/command_support.h"
#include "core/operations/input_state.h"
#include "model/edits/annotation_edits.h"

namespace {

constexpr double kHatchPitch = 100000;  // 1 m

TPoint2D& Size(TInpVar& V) { return V.Pt1; }
TPoint2D& CurPt2(TInpVar& V) { return V.Pt2; }
TPoint2D& BasePt(TInpVar& V) { return V.Pt3; }

// The rectangle of the drawing's size round the pointer, hatched at 45 deg.
void DrawBand(TEditorServices& Form, TQPaintBox* Box, TInpVar& V) {
    auto guide = CommandGuide(Form, Box);
    if (!guide) return;
    const TPoint2D c = CurPt2(V), s = Size(V);
    const TPoint2D a{c.X - s.X / 2, c.Y - s.Y / 2}, b{c.X + s.X / 2, c.Y + s.Y / 2};
    guide->Cross(c);
    guide->Rect(a, b);
    // Lines x - y = k, k stepped from the first corner, clipped to the box.
    const double w = s.X, h = s.Y;
    // The first k is a multiple of the pitch: with w = 300000 and h = 250000 it is -200000, and
    // the last is 200000. The first line then runs from (0,200000) to (50000,250000) within the
    // box.
    for (double k = -h + std::fmod(h, kHatchPitch); k < w; k += kHatchPitch) {
        // When h is a multiple of the pitch, k starts at -h, a line that only touches a corner.
        if (k <= -h) continue;
        const double x0 = std::max(0.0, k), x1 = std::min(w, k + h);
        if (x1 <= x0) continue;
        guide->Line({a.X + x0, a.Y + x0 - k}, {a.X + x1, a.Y + x1 - k});
    }
}

void EraseBand(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, uint8_t& Shown) {
    if (Shown) DrawBand(Form, Box, V);
    Shown = 0;
}

}  // namespace

uint8_t Cmd_DrawingMove(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType, uint8_t,
                        TInpVar& V, uint8_t& RubberShown) {
    if (Event == ceStart) {
        TPoint2D lo, hi;
        if (!Form.GetDrawingExtent(lo, hi)) return crNothing;
        if (Box) {
            Box->DoZoomAll();
            Box->JWZoomOn = false;
        }
        Size(V) = {std::fabs(hi.X - lo.X), std::fabs(hi.Y - lo.Y)};
        BasePt(V) = lo;
        TPoint2D p;
        Form.PaintBoxBandRect(Box, Event, 0, p);
        CurPt2(V) = p;
        DrawBand(Form, Box, V);
        RubberShown = 255;
        return crNothing;
    }
    if (Event == ceEnd) {
        // Sets again the flag that the start event cleared.
        if (Box) Box->JWZoomOn = true;
        return crNothing;
    }
    if (Event == ceRestart) {
        DrawBand(Form, Box, V);
        RubberShown = 255;
        return crNothing;
    }
    if (Event > ceRelease) return crNothing;
    const TCommandPoint p = CommandPointOf(Form, Box, Event);
    switch (p.Code) {
        case 0:
            EraseBand(Form, Box, V, RubberShown);
            CurPt2(V) = p.Raw;
            DrawBand(Form, Box, V);
            RubberShown = 255;
            return crNothing;
        case 1: {
            EraseBand(Form, Box, V, RubberShown);
            CurPt2(V) = p.Raw;
            int32_t dx = 0, dy = 0;
            DrawingMoveOffsetDelta(CurPt2(V), Size(V), BasePt(V), Form.DrawingScale(), dx, dy);
            int32_t x = 0, y = 0;
            Form.GetSheetOffset(x, y);
            // The change is added to the present offset, so earlier shifts are kept.
            Form.SetSheetOffset(x + dx, y + dy);
            if (Box) Box->DoZoomAll();
            return crModelChanged;
        }
        default: return crNothing;
    }
}

void InstallDrawingMoveCommands(TCommandHandlerTable& Table) { Table.Install("Cmd_DrawingMove", Cmd_DrawingMove); }
