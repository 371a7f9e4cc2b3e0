/*
 * Feeds simulated mouse, key and menu input to an editor core that runs the real command handlers,
 * and records what comes back. Gestures are given in world coordinates, enter through the paint
 * box as pixels and reach the core by the callbacks set in the constructor. Handlers are wrapped
 * so that their results land in Calls, while redraws and tasks asked for by the core are recorded
 * because this object is also its view and its model hooks. Input methods finish with Drain,
 * directly or through MouseAt.
 */
#include "tests/support/harness/command_harness.h"

#include <cmath>

#include "commands/install/joint_commands.h"
#include "commands/install/plan_input_commands.h"
#include "commands/install/wall_column_commands.h"
#include "core/operations/input_state.h"
#include "model/outlines/member_line_list.h"
#include "platform/ini_file.h"
#include "platform/menus.h"
#include "platform/scripted_dialogs_testing.h"
#include "roof/commands/roof_area_input.h"
#include "roof/commands/roof_panel_commands.h"
#include "roof/geometry/roof_panel_edits.h"
#include "roof/commands/roof_auto_rosu_commands.h"
#include "roof/commands/roof_barge_rafter_commands.h"
#include "roof/commands/roof_board_commands.h"
#include "roof/commands/roof_change_commands.h"
#include "roof/commands/roof_delete_commands.h"
#include "roof/commands/roof_eave_roof_input.h"
#include "roof/commands/roof_face_edit_commands.h"
#include "roof/commands/roof_face_polygon_commands.h"
#include "roof/commands/roof_flat_roof_input.h"
#include "roof/commands/roof_grid_commands.h"
#include "roof/commands/roof_input_commands.h"
#include "roof/commands/roof_keta_edit_commands.h"
#include "roof/commands/roof_member_change_commands.h"
#include "roof/commands/roof_offset_commands.h"
#include "roof/commands/roof_sheathing_commands.h"
#include "roof/commands/roof_soffit_commands.h"
#include "roof/commands/roof_split_commands.h"
#include "tests/support/test_results.h"

TCommandHarness::TCommandHarness(int32_t Width, int32_t Height, double WorldX, double WorldY)
    : Box(Width, Height), Core(Box.Canvas(), &Box, Table) {
    // The commands calculate into the results the tests read.
    Core.SetResults(&TestResults());
    Core.SetWarnings(&TestWarnings());
    {
        TMemIniFile none("");
        TEnvSettings settings;
        // gEnvColors is a global that each harness writes anew; the settings read along with it
        // are dropped with this block.
        ReadEnvGlobals(none, settings, gEnvColors);
    }
    // Mouse gestures of the zoom would take right clicks; commands get them.
    Box.JWZoomOn = false;
    // The scale is 100 world units to a pixel on both axes: a box of 800 by 600 asks for 80000 by
    // 60000 units starting at WorldX, WorldY.
    Box.ZoomToWorldRect(false, WorldX, WorldY, WorldX + Width * 100.0, WorldY + Height * 100.0);
    // The button itself is not passed on, so the core can tell a right press from a left one only
    // by the shift state, which MouseAt fills in.
    Box.OnMouseDown = [this](TMouseButton, TShiftState S, int32_t X, int32_t Y) {
        Core.CanvasEvent(cePress, S, X, Y);
    };
    Box.OnMouseMove = [this](TShiftState S, int32_t X, int32_t Y) { Core.CanvasEvent(ceMove, S, X, Y); };
    Box.OnMouseUp = [this](TMouseButton, TShiftState S, int32_t X, int32_t Y) {
        Core.CanvasEvent(ceRelease, S, X, Y);
    };
    Core.SetView(this);
    Core.SetModelHooks(this);
    Core.SetPanel(&Panel);
    // The real handlers, each wrapped so that its calls are recorded.
    TCommandHandlerTable real;
    InstallPlanInputCommands(real);
    InstallWallColumnCommands(real);
    InstallJointCommands(real);
    InstallRoofInputCommands(real);
    InstallRoofGridCommands(real);
    InstallRoofOffsetCommands(real);
    InstallRoofSheathingCommands(real);
    InstallRoofBoardCommands(real);
    InstallRoofDeleteCommands(real);
    InstallRoofAutoRosuCommands(real);
    InstallRoofBargeRafterCommands(real);
    InstallRoofSplitCommands(real);
    InstallRoofChangeCommands(real);
    InstallRoofMemberChangeCommands(real);
    InstallRoofFaceEditCommands(real);
    InstallRoofKetaEditCommands(real);
    InstallRoofEaveRoofInput(real);
    InstallRoofFlatRoofInput(real);
    InstallRoofSoffitCommands(real);
    InstallRoofFacePolygonCommands(real);
    InstallRoofAreaInput(real);
    InstallRoofPanelCommands(real);
    // The wrapper keeps its own copy of each handler, so the local table may go out of scope
    // afterwards. Families without a handler stay out of Table.
    for (int f = 0; f < CommandFamilyCount(); ++f)
        if (const TCommandHandler* h = real.Find(f)) InstallHandler(CommandFamily(f).Name, *h);
    Core.PlanRepainted();
}

// The member line list is not owned by the harness, so one left by an unfinished command is
// cleared here. The pointers to this object and its panel are taken back before the members are
// destroyed.
TCommandHarness::~TCommandHarness() {
    ClearMemberLineList();
    Core.SetPanel(nullptr);
    Core.SetView(nullptr);
    Core.SetModelHooks(nullptr);
}

// The record is added after the handler returns, so a nested call appears in Calls before the one
// that caused it, and a handler that throws leaves no record.
void TCommandHarness::InstallHandler(const char* Family, TCommandHandler Handler) {
    Table.Install(Family, [this, Handler](TEditorServices& E, TQPaintBox* B, uint8_t Ev, TShiftState S, TOpeType Op,
                                          uint8_t Floor, TInpVar& Step, uint8_t& Shown) {
        const uint8_t r = Handler(E, B, Ev, S, Op, Floor, Step, Shown);
        Calls.push_back({Op, Ev, r});
        return r;
    });
}

// Calls the handler without going through the core's event handling, with the caller's own Step
// and no shift keys. The wrapper in Table still records it; a family without a handler gives 255
// and no record.
uint8_t TCommandHarness::CallDirect(const char* Family, TOpeType Op, uint8_t Event, TInpVar& Step) {
    const TCommandHandler* h = Table.Find(FindCommandFamily(Family));
    if (!h) return 255;
    uint8_t shown = 0;
    const uint8_t r = (*h)(Core, &Box, Event, 0, Op, Core.CurrentFloor(), Step, shown);
    Drain();
    return r;
}

void TCommandHarness::Start(TOpeType Op, uint8_t ElementKind) {
    // Set before the command is posted, so the kind is already there when the command starts. It
    // answers for every operation until the next Start.
    Core.SetElementKindOf([ElementKind](TOpeType) { return ElementKind; });
    TMenuItem item;
    item.Tag = Op;
    Core.PostMenuCommand(&item);
    Drain();
}

// Kind 1 is a press, 2 a move and anything else a release. Only a press adds its own button to the
// held state: a right press with an empty Shift arrives with ssRight, its release with nothing.
void TCommandHarness::MouseAt(int Kind, const TPoint2D& P, TMouseButton Button, TShiftState Shift) {
    const int32_t x = Box.WorldToPixelX(P.X), y = Box.WorldToPixelY(P.Y);
    TShiftState held = Shift;
    if (Kind == 1) held |= Button == mbRight ? ssRight : (Button == mbMiddle ? ssMiddle : ssLeft);
    switch (Kind) {
        case 1:
            Box.MouseDown(Button, held, x, y);
            break;
        case 2:
            Box.MouseMove(held, x, y);
            break;
        default:
            Box.MouseUp(Button, held, x, y);
            break;
    }
    Drain();
}

void TCommandHarness::Press(const TPoint2D& P, TMouseButton Button, TShiftState Shift) { MouseAt(1, P, Button, Shift); }
void TCommandHarness::Move(const TPoint2D& P, TShiftState Shift) { MouseAt(2, P, mbLeft, Shift); }
void TCommandHarness::Release(const TPoint2D& P, TMouseButton Button, TShiftState Shift) {
    MouseAt(3, P, Button, Shift);
}

void TCommandHarness::Click(const TPoint2D& P, TMouseButton Button, TShiftState Shift) {
    // The move comes first, so that the pointer is already at P when the press arrives.
    Move(P, Shift);
    Press(P, Button, Shift);
    Release(P, Button, Shift);
}

void TCommandHarness::Drag(const TPoint2D& From, const TPoint2D& To, TShiftState Shift) {
    Move(From, Shift);
    Press(From, mbLeft, Shift);
    // Four even steps, the last one on To: from X 0 to 400 the moves go to 100, 200, 300 and 400.
    // ssLeft is added here because MouseAt adds no button to a move.
    for (int i = 1; i <= 4; ++i)
        Move({From.X + (To.X - From.X) * i / 4, From.Y + (To.Y - From.Y) * i / 4}, Shift | ssLeft);
    Release(To, mbLeft, Shift);
}

void TCommandHarness::Escape() {
    Core.EscapeKey();
    Drain();
}

void TCommandHarness::Delete() {
    Core.DeleteKey();
    Drain();
}

void TCommandHarness::Confirm() {
    Core.ConfirmClicked();
    Drain();
}

void TCommandHarness::PickCandidate(int32_t Tag, bool Flag) {
    // Tag 3 with Flag set sends "KVpopHint,3,1".
    Core.PickCandidate(Tag, "KVpopHint," + std::to_string(Tag) + (Flag ? ",1" : ",0"));
    Drain();
}

void TCommandHarness::ChangeFloor(uint8_t Floor) {
    Core.FloorChanged(Floor);
    Drain();
}

// Gives the world point a handler gets for a gesture at P, after rounding to a pixel. Expected
// coordinates should pass through here, since points closer than one pixel can come back equal.
TPoint2D TCommandHarness::OnPixel(const TPoint2D& P) const {
    return {Box.PixelToWorldX(Box.WorldToPixelX(P.X)), Box.PixelToWorldY(Box.WorldToPixelY(P.Y))};
}

std::vector<THarnessCall> TCommandHarness::CallsOf(uint8_t Event) const {
    std::vector<THarnessCall> out;
    for (const THarnessCall& c : Calls)
        if (c.Event == Event) out.push_back(c);
    return out;
}

// From is an index into Calls, usually its size noted before a step; one at or past the end gives
// an empty list. ClearRecords makes earlier indexes stale.
std::vector<uint8_t> TCommandHarness::ResultsSince(size_t From) const {
    std::vector<uint8_t> out;
    for (size_t i = From; i < Calls.size(); ++i) out.push_back(Calls[i].Result);
    return out;
}

std::vector<std::string> TCommandHarness::Messages() const { return ScriptedDialogs().Texts(); }

void TCommandHarness::ClearRecords() {
    Calls.clear();
    Tasks.clear();
    Redraws = 0;
    RedrawsAfter.clear();
    ScriptedDialogs().Reset();
}

void TCommandHarness::RedrawPlan() {
    ++Redraws;
    // Notes how many tasks had been recorded at this redraw, so tests can check the order: two
    // tasks, a redraw, one more task and a redraw give 2, 3.
    RedrawsAfter.push_back(Tasks.size());
    Box.Repaint();
    Core.PlanRepainted();
}

// Every task is recorded, but only the ones below do any work. NormaliseAxes is optional; when
// unset, its task is just recorded.
void TCommandHarness::Run(TEditorTask Task, TOpeType, uint8_t ElementKind) {
    Tasks.push_back(Task);
    if (Task == TEditorTask::PrepareRoofSheathing) BuildRoplEditLines(Core.Building(), ElementKind, Core.CurrentFloor());
    if (Task == TEditorTask::ReleaseRoofSheathing) ClearRoplEditLines(Core.Building());
    if (Task == TEditorTask::NormaliseAxesAndLines && NormaliseAxes) NormaliseAxes();
    // The floor-framing commands read the member line list as the window builds it.
    if (Task == TEditorTask::BuildMemberLineList) {
        // Cleared first, so that a second build without a release between starts from an empty
        // list. Model must be non-null by now.
        ClearMemberLineList();
        BuildMemberLineList(*Model, 0, Core.CurrentFloor());
    } else if (Task == TEditorTask::ReleaseMemberLineList) {
        ClearMemberLineList();
    }
}
