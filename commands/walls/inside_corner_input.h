#pragma once

// The inside-corner adjustment member: a point member of wall framing kind 9
// placed in a corner of a wall's outline.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"
#include "platform/types.h"

class TInpVar;

uint8_t Cmd_InTyoInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                       uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

void InstallInsideCornerCommands(TCommandHandlerTable& Table);
