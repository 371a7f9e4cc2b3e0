#include "commands/plan_input_commands.h"

#include "commands/beam_foundation_commands.h"
#include "commands/linear_member_input.h"

void InstallPlanInputCommands(TCommandHandlerTable& Table) {
    Table.Install("Cmd_LinearMemberInput", Cmd_LinearMemberInput);
    InstallBeamFoundationCommands(Table);
}
