/*
 * Sets the outside-corner judgement of a column for the current storey. The page opens on ceStart
 * and stays until ceEnd; a click finds the nearest column, keeps its index in Pick1 and posts
 * ceConfirm, which reads the page back and writes the setting. The existing settings are drawn as
 * markers over the plan on each repaint. The registration of the column edit commands also sits
 * here.
 */
#include <string>

#include "commands/columns/column_edit_commands.h"
#include "commands/support/command_support.h"
#include "core/operations/input_state.h"
#include "core/panels/panel_readers.h"
#include "core/operations/step_fields.h"
#include "drawing/params/draw_primitives.h"
#include "model/picking/table_pickers.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/record_types.h"
#include "platform/canvas.h"

namespace {

constexpr const char* kCaption = "出隅判定変更";
constexpr TColor kMarkerColour = 255;
// The marker's text height: 100 mm on the plan.
constexpr double kMarkerHeight = 10000;

// The setting of storey n sits at byte n - 1.
bool StoreyInRange(uint8_t Floor) { return Floor >= 1 && Floor <= 6; }

// Marks only columns that are displayed and whose setting for this storey has a marker; the
// automatic setting stays unmarked.
void DrawCornerMarkers(TEditorServices& Form, TQPaintBox* Box, uint8_t Floor) {
    TCanvas* c = Form.GetCanvas();
    if (!c || !Box || !StoreyInRange(Floor)) return;
    const auto& t = Form.Building().Columns;
    // Converted from plan units to pixels, so the markers grow and shrink with the zoom.
    const int32_t height = Box->WorldToPixelLen(kMarkerHeight);
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TColmRec r = t[i];
        if (!(r.Flags & kFlagDisplayed)) continue;
        const std::string mark = CornerFlagMarker(r.Attr152[Floor - 1]);
        if (mark.empty()) continue;
        DrawRotatedText(*c, mark, kMarkerColour, height, TPoint{Box->WorldToPixelX(r.Pos.X), Box->WorldToPixelY(r.Pos.Y)},
                        0, 1, 1);
    }
}

TPanelCall PageCall(TEditorServices& Form, uint8_t Mode) {
    TPanelCall c = PanelCallAtCursor(Form, kCaption, false);
    c.Mode = Mode;
    return c;
}

}  // namespace

// Values other than 1 and 2 give an empty text and not a null pointer, so the result can go
// straight into a std::string.
const char* CornerFlagMarker(uint8_t Flag) { return Flag == 1 ? "◇" : Flag == 2 ? "※" : ""; }

uint8_t Cmd_ColumnCornerFlag(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                             uint8_t Floor, TInpVar& InpVar, uint8_t&) {
    if (Op != cOpColm_DeFlg) return crNothing;
    TStepFields s(InpVar);
    TPF301Reader* panel = Form.Panel();
    switch (Event) {
        case ceStart:
            if (panel) {
                TCornerFlagValues v;  // 自動判断に変更
                panel->ReadColmDeFlg(PageCall(Form, cPanelModeShow), v);
            }
            return crNothing;
        case ceEnd:
            if (panel) panel->HidePanel();
            return crNothing;
        case ceRepainted: DrawCornerMarkers(Form, Box, Floor); return crNothing;
        case ceConfirm: {
            auto& t = Form.Building().Columns;
            // The index was stored by an earlier event, so it is checked against the table again,
            // and the storey is checked before it is used as a byte position.
            if (s.Pick1 < 1 || s.Pick1 > t.Count() || !StoreyInRange(Floor)) return crNothing;
            TCornerFlagValues v;
            // If the page cannot be read, the column goes back to 0, the automatic setting.
            if (!panel || !panel->ReadColmDeFlg(PageCall(Form, cPanelModeReadBack), v)) v.Flag = 0;
            TColmRec r = t[s.Pick1];
            // Storey 3 is kept in Attr152[2]. Choosing the setting a column already has reports no
            // model change.
            if (r.Attr152[Floor - 1] == v.Flag) return crNothing;
            r.Attr152[Floor - 1] = v.Flag;
            t[s.Pick1] = r;
            return crModelChanged;
        }
        default: break;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D p;
    if (Form.PaintBoxBandRect(Box, Event, 0, p) != 1) return crNothing;
    s.Pick1 = FindNearest_Columns(Form.Building(), p, Floor, 0, Form.PickDistance(), 0);
    // Nothing is posted when no column is near, so a click on empty plan leaves the model alone.
    if (s.Pick1 > 0) Form.PostCommandEvent(ceConfirm);
    return crNothing;
}

void InstallColumnEditCommands(TCommandHandlerTable& Table) {
    Table.Install("Cmd_ColumnCornerFlag", Cmd_ColumnCornerFlag);
    Table.Install("Cmd_GassyouBolt", Cmd_GassyouBolt);
    Table.Install("Cmd_ColumnMove", Cmd_ColumnMove);
    Table.Install("Cmd_ReinforcementColumnInput", Cmd_ReinforcementColumnInput);
    Table.Install("Cmd_ColumnJoinRule", Cmd_ColumnJoinRule);
}
