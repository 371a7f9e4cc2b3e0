#pragma once

#include <cstdint>

#include "core/operations/command_handlers.h"

class TCommandHandlerTable;

// Free annotation lines, rectangles and circles, each given by two points.
uint8_t Cmd_AnnotationInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                            uint8_t Floor, TInpVar& V, uint8_t& RubberShown);

void InstallAnnotationInputCommands(TCommandHandlerTable& Table);
