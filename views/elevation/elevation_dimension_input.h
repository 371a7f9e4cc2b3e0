#pragma once

// The elevation window's dimension input: two points and the line's
// position picked on the chosen mark become one elevation dimension line.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/input_state.h"
#include "geometry/paint_box.h"

class TSectionWindowModel;

uint8_t SecCmd_DimensionInput(TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t& PreviewShown,
                              TInpVar& Inp, uint8_t Floor, TOpeType OpCode, TShiftState Shift);

// Installs the elevation's input handlers in the window's dispatch.
void InstallElevationInputCommands();
