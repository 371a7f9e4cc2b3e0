#pragma once

#include <cstdint>

#include "core/operations/command_handlers.h"

class TCommandHandlerTable;

// Shifts a dimension line, with the lines entered in its group, sideways to
// the pointer.
uint8_t Cmd_DimensionMove(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                          uint8_t Floor, TInpVar& V, uint8_t& RubberShown);

void InstallDimensionMoveCommands(TCommandHandlerTable& Table);
