/*
 * Two commands that append annotation texts to the model: a free text at one point, and a text
 * with a leader between two points. Pointer events move a rubber band held in V.Pt1 and V.Pt2, and
 * a click either advances the step or opens the text page; only an accepted page reaches
 * WriteText. The shown flag tells whether a band is on the canvas, so the band is erased before
 * its points or step change.
 */
#include "commands/drawings/text_input.h"

#include <algorithm>
#include <cmath>

#include "commands/drawings/text_edit.h"
#include "commands/support/command_support.h"
#include "core/operations/input_state.h"
#include "model/access/plan_direction.h"
#include "model/edits/annotation_edits.h"
#include "model/tables/element_records.h"
#include "model/tables/model_appends.h"

namespace {

constexpr double kNearDistance = 100;  // 1 mm
constexpr double kDirectionLength = 10000;

TPoint2D& CurPt(TInpVar& V) { return V.Pt1; }
TPoint2D& CurPt2(TInpVar& V) { return V.Pt2; }

// The base code of the last free text: the step state is cleared after each
// text, and the next one proposes the same base.
int32_t gLastBaseCode = -1;

double Dist(const TPoint2D& A, const TPoint2D& B) { return std::hypot(A.X - B.X, A.Y - B.Y); }

// Step 0 shows the first cross alone. With a leader, step 1 adds the line and the second cross;
// later steps draw nothing.
void DrawBand(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, bool Leader) {
    auto guide = CommandGuide(Form, Box);
    if (!guide || V.Step > 1) return;
    guide->Cross(CurPt(V));
    if (!Leader || V.Step == 0) return;
    guide->Line(CurPt(V), CurPt2(V));
    guide->Cross(CurPt2(V));
}

// Erasing is drawing the same band again, so it must run while the points and the step are still
// those the band was drawn with.
void EraseBand(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, bool Leader, uint8_t& Shown) {
    if (Shown) DrawBand(Form, Box, V, Leader);
    Shown = 0;
}

// The pointer tracked into Tracked, redrawn when it moved more than 1 mm.
void Track(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, bool Leader, uint8_t& Shown, TPoint2D& Tracked,
           const TPoint2D& P) {
    if (Shown && !(Dist(P, Tracked) > kNearDistance)) return;
    EraseBand(Form, Box, V, Leader, Shown);
    Tracked = P;
    DrawBand(Form, Box, V, Leader);
    Shown = 255;
}

void WriteText(TEditorServices& Form, uint8_t Floor, const TTextValues& T, const TPoint2D& LeaderStart,
               const TPoint2D& At) {
    TAnnotationRec r{};
    // Only the pattern current at input shows the new text.
    const Integer patterns = Integer{1} << std::min<int>(Form.GetCurrentPattern(), 30);
    // The mask has one bit for the current pattern: pattern 3 gives 1 << 3 = 8. Numbers above 30
    // share bit 30.
    r.Attr5 = patterns;
    for (size_t i = 0; i < 30; ++i) r.Attrs567.set(i, patterns);
    r.Attr9 = 0;
    r.Attr10 = Floor;
    r.Attr11 = T.Flags;
    r.Attr12 = T.Angle;
    r.Attr20 = T.Size;
    r.Attr24 = T.Alignment;
    r.Attr25 = T.BasePoint;
    r.Attr307 = -1;
    r.P1 = LeaderStart;
    r.P2 = At;
    TPoint2D direction;
    OffsetPointByCode(At, T.BasePoint, direction, kDirectionLength);
    // P3 lies 10000 units (100 mm) from the text point, placed by the base code.
    r.P3 = direction;
    AddAnnotation(Form.Building(), r, T.Text, T.ShortText);
}

}  // namespace

uint8_t Cmd_TextInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType, uint8_t Floor,
                      TInpVar& V, uint8_t& RubberShown) {
    const TCommandPoint p = CommandPointOf(Form, Box, Event);
    switch (p.Code) {
        case 0: Track(Form, Box, V, false, RubberShown, CurPt(V), p.Raw); return crNothing;
        case 1: {
            TTextValues t;
            // Proposes base 2 until a first text has been accepted.
            t.BasePoint = static_cast<uint8_t>(gLastBaseCode < 0 ? 2 : gLastBaseCode);
            t.Flags = 0;
            if (!CommandPanel(Form).ReadMojiInp(PanelCallAtCursor(Form, "記入文字入力"), t)) return crNothing;
            EraseBand(Form, Box, V, false, RubberShown);
            gLastBaseCode = t.BasePoint;
            const TPoint2D at{CurPt(V).X + t.MoveX, CurPt(V).Y + t.MoveY};
            // A free text has no leader, so start and text point coincide.
            WriteText(Form, Floor, t, at, at);
            return crModelChanged;
        }
        default:
            if (Event == ceRestart) {
                DrawBand(Form, Box, V, false);
                RubberShown = 255;
            }
            return crNothing;
    }
}

uint8_t Cmd_TextInput1(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType, uint8_t Floor,
                       TInpVar& V, uint8_t& RubberShown) {
    const TCommandPoint p = CommandPointOf(Form, Box, Event);
    switch (p.Code) {
        case 0:
            if (V.Step > 1) return crNothing;
            Track(Form, Box, V, true, RubberShown, V.Step == 0 ? CurPt(V) : CurPt2(V), p.Raw);
            return crNothing;
        case 1: {
            if (V.Step == 0) {
                EraseBand(Form, Box, V, true, RubberShown);
                V.Step = 1;
                // The leader starts with zero length and grows as the pointer moves.
                CurPt2(V) = CurPt(V);
                return crNothing;
            }
            // A leader shorter than 1 mm is ignored and the step stays 1, so the user can click
            // again.
            if (V.Step != 1 || Dist(CurPt(V), CurPt2(V)) < kNearDistance) return crNothing;
            TTextValues t;
            t.Flags = 1;
            // The base follows the leader's two points here; the base remembered for free texts is
            // neither read nor changed.
            t.BasePoint = LeaderBaseCode(CurPt(V), CurPt2(V));
            if (!CommandPanel(Form).ReadMojiInp(PanelCallAtCursor(Form, "記入引出線文字入力"), t)) return crNothing;
            EraseBand(Form, Box, V, true, RubberShown);
            // The page's shift moves only the text end; the leader start stays where it was
            // clicked.
            WriteText(Form, Floor, t, CurPt(V), {CurPt2(V).X + t.MoveX, CurPt2(V).Y + t.MoveY});
            return crModelChanged;
        }
        case 3:
            if (V.Step != 1) return crNothing;
            // Erase while the step is still 1, or the line and second cross would stay on the
            // canvas.
            EraseBand(Form, Box, V, true, RubberShown);
            V.Step = 0;
            return crNothing;
        default:
            if (Event == ceRestart) {
                DrawBand(Form, Box, V, true);
                RubberShown = 255;
            }
            return crNothing;
    }
}

void InstallTextInputCommands(TCommandHandlerTable& Table) {
    Table.Install("Cmd_TextInput", Cmd_TextInput);
    Table.Install("Cmd_TextInput1", Cmd_TextInput1);
    InstallTextEditCommands(Table);
}
