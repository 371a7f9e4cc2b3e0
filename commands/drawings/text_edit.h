#pragma once

#include <cstdint>

#include "core/operations/command_handlers.h"

class TCommandHandlerTable;

// A written text (with or without its leader) or a room name moved to a
// clicked place.
uint8_t Cmd_TextMove(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                     uint8_t Floor, TInpVar& V, uint8_t& RubberShown);
// The contents of a picked text, or the value position or the foot length
// of a picked dimension line, on their pages.
uint8_t Cmd_TextChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                       uint8_t Floor, TInpVar& V, uint8_t& RubberShown);

void InstallTextEditCommands(TCommandHandlerTable& Table);
