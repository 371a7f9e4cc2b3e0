/*
 * Registers the column and opening input commands in the handler table. Two column commands need
 * one argument more than a handler receives, so small lambdas supply it; the others are installed
 * directly.
 */
#include "commands/install/wall_column_commands.h"

#include "commands/columns/column_input.h"
#include "commands/columns/column_pitch_offset.h"
#include "commands/walls/opening_input.h"

void InstallWallColumnCommands(TCommandHandlerTable& Table) {
    // The point commands take a last argument the dispatcher passes as true.
    Table.Install("Cmd_ColumnInput", [](TEditorServices& E, TQPaintBox* B, uint8_t Ev, TShiftState S, TOpeType Op,
                                        uint8_t Floor, TInpVar& V, uint8_t& Shown) {
        // The lambda captures nothing and returns the command's own result code unchanged, so
        // callers see an ordinary handler.
        return Cmd_ColumnInput(E, B, Ev, S, Op, Floor, V, Shown, true);
    });
    Table.Install("Cmd_ColumnOffset", [](TEditorServices& E, TQPaintBox* B, uint8_t Ev, TShiftState S, TOpeType Op,
                                         uint8_t Floor, TInpVar& V, uint8_t& Shown) {
        return Cmd_ColumnOffset(E, B, Ev, S, Op, Floor, V, Shown, true);
    });
    Table.Install("Cmd_ColumnPitchInput", Cmd_ColumnPitchInput);
    Table.Install("Cmd_OpeningInput", Cmd_OpeningInput);
    Table.Install("Cmd_OpeningInput12", Cmd_OpeningInput12);
}
