/*
 * Registers the handlers of the member edit commands in the table passed in, each under a string
 * spelled exactly like its function.
 */
#include "commands/edits/member_edit_commands.h"

void InstallMemberEditCommands(TCommandHandlerTable& Table) {
    Table.Install("Cmd_MemberDivide", Cmd_MemberDivide);
    Table.Install("Cmd_LineEdge", Cmd_LineEdge);
    Table.Install("Cmd_HangerConnect", Cmd_HangerConnect);
    Table.Install("Cmd_ColumnInputS", Cmd_ColumnInputS);
    Table.Install("Cmd_MemberSwap", Cmd_MemberSwap);
    Table.Install("Cmd_MemberOffsetInput", Cmd_MemberOffsetInput);
    Table.Install("Cmd_MemberEdge", Cmd_MemberEdge);
}
