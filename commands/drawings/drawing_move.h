#pragma once

#include <cstdint>

#include "core/operations/command_handlers.h"

class TCommandHandlerTable;

// Moves the whole drawing on the sheet: a click centres the drawing's
// extent there by changing the sheet offset.
uint8_t Cmd_DrawingMove(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                        uint8_t Floor, TInpVar& V, uint8_t& RubberShown);

void InstallDrawingMoveCommands(TCommandHandlerTable& Table);
