/*
 * Fills the handler table for plan input in two ways. A first group of handlers for linear
 * members, outlines, joists and floor panels is installed here by name. The same table is then
 * handed on to the installers of the other command families, which register their own entries. No
 * state is kept between the calls; the table passed by reference is the only thing they share.
 */
#include "commands/install/plan_input_commands.h"

#include "commands/areas/ceiling_underlay_commands.h"
#include "commands/areas/floor_input.h"
#include "commands/areas/joist_input.h"
#include "commands/areas/panel_numbering.h"
#include "commands/areas/region_input.h"
#include "commands/beams/beam_foundation_commands.h"
#include "commands/calculation/calc_input_commands.h"
#include "commands/calculation/dead_load_change.h"
#include "commands/columns/column_edit_commands.h"
#include "commands/columns/dummy_groove_input.h"
#include "commands/columns/hold_down_input.h"
#include "commands/drawings/annotation_edit.h"
#include "commands/drawings/annotation_input.h"
#include "commands/drawings/dimension_input.h"
#include "commands/drawings/dimension_move.h"
#include "commands/drawings/drawing_move.h"
#include "commands/drawings/dxf_underlay_commands.h"
#include "commands/drawings/section_mark_commands.h"
#include "commands/drawings/temp_axis_input.h"
#include "commands/drawings/temp_line_commands.h"
#include "commands/drawings/text_input.h"
#include "commands/edits/detail_change_commands.h"
#include "commands/edits/member_change_commands.h"
#include "commands/edits/member_edit_commands.h"
#include "commands/edits/member_face_codes.h"
#include "commands/edits/panel_edit_commands.h"
#include "commands/lines/linear_member_input.h"
#include "commands/selection/element_delete.h"
#include "commands/selection/nc_check_commands.h"
#include "commands/walls/inside_corner_input.h"
#include "commands/walls/opening_frame_commands.h"
#include "commands/walls/stud_receiver_input.h"

// A new handler belongs either in the direct list or in its family's own installer. Adding it to a
// family needs no change here as long as that family's installer is already called below.
void InstallPlanInputCommands(TCommandHandlerTable& Table) {
    // These handlers are named directly, so their signatures must fit what Install accepts without
    // a wrapper.
    Table.Install("Cmd_LinearMemberInput", Cmd_LinearMemberInput);
    Table.Install("Cmd_PolygonInput", Cmd_PolygonInput);
    Table.Install("Cmd_OutlineInput", Cmd_OutlineInput);
    Table.Install("Cmd_JoistAreaInput", Cmd_JoistAreaInput);
    Table.Install("Cmd_JoistAdd", Cmd_JoistAdd);
    Table.Install("Cmd_JoistSwap", Cmd_JoistSwap);
    Table.Install("Cmd_FloorPanelRectInput", Cmd_FloorPanelRectInput);
    // The two grid commands are separate functions under separate keys, not one handler that looks
    // at Op.
    Table.Install("Cmd_FloorOpeningGrid1", Cmd_FloorOpeningGrid1);
    Table.Install("Cmd_FloorOpeningGrid2", Cmd_FloorOpeningGrid2);
    // From here on the key names are not visible in this function; to find where a command is
    // bound, look in the family's installer.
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
