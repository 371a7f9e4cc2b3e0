/*
 * Binds command names to the handler functions for anchor bolts, corner braces, joints, wall
 * underlay and selection. The code only fills the table it is given and runs none of the commands,
 * so they take effect when the table's user calls them.
 */
#include "commands/install/joint_commands.h"

#include "commands/beams/brace_commands.h"
#include "commands/beams/brace_input.h"
#include "commands/joints/anchor_bolt_commands.h"
#include "commands/joints/crossing_joint_command.h"
#include "commands/joints/member_end_joint_commands.h"
#include "commands/joints/vertical_joint_commands.h"
#include "commands/selection/bulk_attribute_commands.h"
#include "commands/selection/object_select.h"
#include "commands/selection/single_member_commands.h"
#include "commands/walls/wall_frame_commands.h"

// Each string is a key separate from the function beside it: renaming a function does not change
// its key, and the compiler will not notice a misspelt one.
void InstallJointCommands(TCommandHandlerTable& Table) {
    Table.Install("Cmd_AnchorBoltInput", Cmd_AnchorBoltInput);
    // One entry serves two operations; the handler tells a column from a grid crossing by its Op
    // argument.
    Table.Install("Cmd_AnchorBoltInputCT", Cmd_AnchorBoltInputCT);
    Table.Install("Cmd_AnchorBoltChange", Cmd_AnchorBoltChange);
    Table.Install("Cmd_AnchorBoltDelete", Cmd_AnchorBoltDelete);
    Table.Install("Cmd_HiuchiInput", Cmd_HiuchiInput);
    Table.Install("Cmd_HiuchiCounterbore", Cmd_HiuchiCounterbore);
    Table.Install("Cmd_HiuchiDelete", Cmd_HiuchiDelete);
    Table.Install("Cmd_CounterboreDelete", Cmd_CounterboreDelete);
    Table.Install("Cmd_WallFrameUnderlay", Cmd_WallFrameUnderlay);
    Table.Install("Cmd_BraceSwap", Cmd_BraceSwap);
    Table.Install("Cmd_HorizontalJointChange", Cmd_HorizontalJointChange);
    Table.Install("Cmd_HagoBoltInput", Cmd_HagoBoltInput);
    Table.Install("Cmd_HagoBoltDelete", Cmd_HagoBoltDelete);
    Table.Install("Cmd_TanzakuInput", Cmd_TanzakuInput);
    Table.Install("Cmd_TanzakuDelete", Cmd_TanzakuDelete);
    Table.Install("Cmd_JointDirectionChange", Cmd_JointDirectionChange);
    Table.Install("Cmd_VerticalJointChange", Cmd_VerticalJointChange);
    Table.Install("Cmd_VerticalHardwareChange", Cmd_VerticalHardwareChange);
    Table.Install("Cmd_SingleMemberSelect", Cmd_SingleMemberSelect);
    Table.Install("Cmd_BulkAttributeChange", Cmd_BulkAttributeChange);
    Table.Install("Cmd_ObjectSelect", Cmd_ObjectSelect);
}
