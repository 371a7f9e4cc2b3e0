/*
 * Ties each command name to its handler; a name must match the one the command table looks up,
 * since it is passed as a plain string.
 */
#include "commands/beams/beam_foundation_commands.h"

void InstallBeamFoundationCommands(TCommandHandlerTable& Table) {
    Table.Install("Cmd_BeamCentreToCentre", Cmd_BeamCentreToCentre);
    Table.Install("Cmd_BelowBeamMemberInput", Cmd_BelowBeamMemberInput);
    Table.Install("Cmd_MatFoundationRect", Cmd_MatFoundationRect);
    Table.Install("Cmd_DamperOnFoundation", Cmd_DamperOnFoundation);
    Table.Install("Cmd_DamperDtml", Cmd_DamperDtml);
    Table.Install("Cmd_DamperDtoD", Cmd_DamperDtoD);
}
