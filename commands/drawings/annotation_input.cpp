/*
 * Enters a free line, rectangle or circle from two points. The handler runs on V.Step: at 0 the
 * pointer carries the first point, at 1 the second, and the second click asks for the style and
 * adds the item to the building's HojoData list. The same two points in V feed both the preview
 * band and the stored item. Because the band is drawn in XOR, it must be erased with the values it
 * was drawn with before a point or the step changes.
 */
#include "commands/drawings/annotation_input.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "commands/support/command_support.h"
#include "core/operations/input_state.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"

namespace {

constexpr double kNearDistance = 100;  // 1 mm
constexpr int kCircleSegments = 72;

TPoint2D& CurPt(TInpVar& V) { return V.Pt1; }
TPoint2D& CurPt2(TInpVar& V) { return V.Pt2; }
uint8_t& ShiftDown(TInpVar& V) { return V.Flag0; }

struct TShapeKind {
    Byte Kind;
    const char* Caption;
};

bool ShapeOf(TOpeType Op, TShapeKind& K) {
    switch (Op) {
        case cOpHojoLine_Inp:
            K = {kAnnotationLine, "記入線入力"};
            return true;
        case cOpHojoRect_Inp:
            K = {kAnnotationRect, "記入矩形入力"};
            return true;
        case cOpHojoCircle_Inp:
            K = {kAnnotationCircle, "記入円入力"};
            return true;
        default: return false;
    }
}

}  // namespace

// The band of the current step, in XOR: drawn twice it is gone. 255 when
// something was drawn.
uint8_t DrawAnnotationInputBand(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, TInpVar& V) {
    TShapeKind k;
    if (!ShapeOf(Op, k) || V.Step > 1) return 0;
    auto guide = CommandGuide(Form, Box);
    if (!guide) return 255;
    const TPoint2D a = CurPt(V), b = CurPt2(V);
    guide->Cross(a);
    if (V.Step == 0) return 255;
    switch (k.Kind) {
        case kAnnotationLine:
            guide->Line(a, b);
            guide->Cross(b);
            break;
        case kAnnotationRect:
            guide->Rect(a, b);
            guide->Cross(b);
            break;
        default: {
            // The circle's centre is the first point and its radius the distance to the second. It
            // is drawn as 72 chords of 5 degrees: with r = 1000, i = 18 gives the point 1000 above
            // the centre, and i = 72 closes the ring.
            const double r = std::hypot(b.X - a.X, b.Y - a.Y);
            TPoint2D prev{a.X + r, a.Y};
            for (int i = 1; i <= kCircleSegments; ++i) {
                const double t = 2 * std::numbers::pi * i / kCircleSegments;
                const TPoint2D next{a.X + r * std::cos(t), a.Y + r * std::sin(t)};
                guide->Line(prev, next);
                prev = next;
            }
        }
    }
    return 255;
}

uint8_t Cmd_AnnotationInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                            uint8_t Floor, TInpVar& V, uint8_t& RubberShown) {
    TShapeKind kind;
    if (!ShapeOf(Op, kind)) return crNothing;
    auto erase = [&] {
        if (RubberShown) DrawAnnotationInputBand(Form, Box, Op, V);
        RubberShown = 0;
    };
    const TCommandPoint p = CommandPointOf(Form, Box, Event);
    switch (p.Code) {
        case 0: {
            const TPoint2D q = SnapBySwitches(Form.Building(), p.Raw, p.Snapped);
            TPoint2D& tracked = V.Step == 0 ? CurPt(V) : CurPt2(V);
            if (V.Step > 1) return crNothing;
            // A move under 1 mm keeps the band as it is; with no band shown, even a still pointer
            // draws one.
            if (RubberShown && std::hypot(q.X - tracked.X, q.Y - tracked.Y) < kNearDistance) return crNothing;
            erase();
            if (V.Step == 1) ShiftDown(V) = (Shift & ssShift) ? 1 : 0;
            tracked = q;
            RubberShown = DrawAnnotationInputBand(Form, Box, Op, V);
            return crNothing;
        }
        case 1: {
            if (V.Step == 0) {
                // Erased while the step is still 0, since the band of step 1 has other strokes.
                // The second point starts on the first, so the next move grows the shape from
                // nothing.
                erase();
                V.Step = 1;
                CurPt2(V) = CurPt(V);
                return crNothing;
            }
            if (V.Step != 1) return crNothing;
            TAnnotationStyleValues style;
            style.LineTypeEnabled = true;
            style.WithHatching = false;
            // When the panel returns false the handler leaves before the erase, so the band and
            // the first point stay and the user can click again.
            if (!CommandPanel(Form).SetupHojoDataInp(PanelCallAtCursor(Form, kind.Caption), style)) return crNothing;
            erase();
            // Only the pattern current at input shows the new item.
            const Integer patterns = Integer{1} << std::min<int>(Form.GetCurrentPattern(), 30);
            // The end points are those of the last band, not of the click itself.
            Form.Building().Lists.HojoData.Add(patterns, kind.Kind, 0, Floor, 0, -1, style.Colour, style.LineType,
                                       style.LineWidth, CurPt(V), CurPt2(V), 0, 0, 0, 0, 0);
            Form.SetContinuousEnabled(true);
            return crModelChanged;
        }
        case 3: {
            if (V.Step != 1) return crNothing;
            // Going back to the first point also needs the erase before the step changes.
            erase();
            V.Step = 0;
            CurPt(V) = SnapBySwitches(Form.Building(), p.Raw, p.Snapped);
            RubberShown = DrawAnnotationInputBand(Form, Box, Op, V);
            return crNothing;
        }
        default:
            if (Event == ceRestart) RubberShown = DrawAnnotationInputBand(Form, Box, Op, V);
            return crNothing;
    }
}

void InstallAnnotationInputCommands(TCommandHandlerTable& Table) {
    Table.Install("Cmd_AnnotationInput", Cmd_AnnotationInput);
}
