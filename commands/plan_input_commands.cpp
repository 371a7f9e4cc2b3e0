/*
 * Fills the command table for the plan input: it pairs handler names with functions, and control
 * enters through a single function that is handed the table. Nine handlers are entered here
 * directly; the others come from the install functions of their own command groups, which receive
 * the same table. Nothing is executed or drawn at this point, the table is only filled.
 */
#include "commands/plan_input_commands.h"

#include "commands/annotation_edit.h"
#include "commands/annotation_input.h"
#include "commands/beam_foundation_commands.h"
#include "commands/calc_input_commands.h"
#include "commands/ceiling_underlay_commands.h"
#include "commands/column_edit_commands.h"
#include "commands/dead_load_change.h"
#include "commands/detail_change_commands.h"
#include "commands/dimension_input.h"
#include "commands/dummy_groove_input.h"
#include "commands/dimension_move.h"
#include "commands/drawing_move.h"
#include "commands/dxf_underlay_commands.h"
#include "commands/element_delete.h"
#include "commands/floor_input.h"
#include "commands/hold_down_input.h"
#include "commands/inside_corner_input.h"
#include "commands/joist_input.h"
#include "commands/linear_member_input.h"
#include "commands/member_change_commands.h"
#include "commands/member_edit_commands.h"
#include "commands/member_face_codes.h"
#include "commands/nc_check_commands.h"
#include "commands/opening_frame_commands.h"
#include "commands/panel_edit_commands.h"
#include "commands/panel_numbering.h"
#include "commands/region_input.h"
#include "commands/section_mark_commands.h"
#include "commands/stud_receiver_input.h"
#include "commands/temp_axis_input.h"
#include "commands/temp_line_commands.h"
#include "commands/text_input.h"

// The caller owns the table and passes it by reference; nothing is returned, so a problem while
// entering a handler is not reported from here.
void InstallPlanInputCommands(TCommandHandlerTable& Table) {
    // The text is the key and the second argument the function behind it. The compiler does not
    // tie the two together: renaming a function leaves its key as it was, and whatever looks the
    // command up must use the same spelling.
    Table.Install("Cmd_LinearMemberInput", Cmd_LinearMemberInput);
    Table.Install("Cmd_PolygonInput", Cmd_PolygonInput);
    Table.Install("Cmd_OutlineInput", Cmd_OutlineInput);
    Table.Install("Cmd_JoistAreaInput", Cmd_JoistAreaInput);
    Table.Install("Cmd_JoistAdd", Cmd_JoistAdd);
    Table.Install("Cmd_JoistSwap", Cmd_JoistSwap);
    Table.Install("Cmd_FloorPanelRectInput", Cmd_FloorPanelRectInput);
    Table.Install("Cmd_FloorOpeningGrid1", Cmd_FloorOpeningGrid1);
    Table.Install("Cmd_FloorOpeningGrid2", Cmd_FloorOpeningGrid2);
    // From here on each group enters its own handlers, so a new command in one of them needs no
    // change here, while a new group needs its header above and a call in this list.
    InstallBeamFoundationCommands(Table);
    InstallElementDeleteCommands(Table);
    InstallCalcInputCommands(Table);
    InstallCeilingUnderlayCommands(Table);
    InstallDeadLoadCommands(Table);
    InstallOpeningFrameCommands(Table);
    InstallNcCheckCommands(Table);
    InstallMemberFaceCodeCommands(Table);
    InstallSectionMarkCommands(Table);
    InstallDxfUnderlayCommands(Table);
    InstallTempAxisCommands(Table);
    InstallMemberChangeCommands(Table);
    InstallInsideCornerCommands(Table);
    InstallColumnEditCommands(Table);
    InstallDimensionMoveCommands(Table);
    InstallAnnotationInputCommands(Table);
    InstallAnnotationEditCommands(Table);
    InstallTextInputCommands(Table);
    InstallDrawingMoveCommands(Table);
    InstallMemberEditCommands(Table);
    InstallDetailChangeCommands(Table);
    InstallPanelEditCommands(Table);
    InstallPanelNumberingCommands(Table);
    InstallTempLineCommands(Table);
    InstallDimensionInputCommands(Table);
    InstallHoldDownCommands(Table);
    InstallStudReceiverCommands(Table);
    InstallDummyGrooveCommands(Table);
}
