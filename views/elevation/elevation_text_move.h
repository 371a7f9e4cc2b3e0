#pragma once

// The elevation's text move: a text or leader text of the chosen mark is
// dragged by its leader start (the whole text) or by its text point.

#include <cstdint>

#include "core/command_handlers.h"
#include "core/input_state.h"
#include "geometry/paint_box.h"

class TSectionWindowModel;

uint8_t SecCmd_TextMove(TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t& PreviewShown,
                        TInpVar& Inp, uint8_t Floor, TOpeType OpCode, TShiftState Shift);
