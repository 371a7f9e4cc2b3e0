#pragma once

#include <cstdint>

#include "core/operations/command_handlers.h"

class TCommandHandlerTable;

// A free text at a clicked point.
uint8_t Cmd_TextInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                      uint8_t Floor, TInpVar& V, uint8_t& RubberShown);
// A text with a leader from a first point to the text.
uint8_t Cmd_TextInput1(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                       uint8_t Floor, TInpVar& V, uint8_t& RubberShown);

void InstallTextInputCommands(TCommandHandlerTable& Table);
