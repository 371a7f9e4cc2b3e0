#pragma once

#include <cstdint>

#include "core/operations/command_handlers.h"

class TCommandHandlerTable;

// Edits of the plan's annotation items: the style of marked items, the copy
// and move of one item, and the stretch, chamfer and offset of lines.
uint8_t Cmd_AnnotationEdit(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                           uint8_t Floor, TInpVar& V, uint8_t& RubberShown);

void InstallAnnotationEditCommands(TCommandHandlerTable& Table);
