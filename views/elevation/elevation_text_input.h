#pragma once

// The elevation's text input: a text at one point, or a text with a leader
// from its start point, stored on the chosen mark.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/input_state.h"
#include "geometry/paint_box.h"

class TSectionWindowModel;

uint8_t SecCmd_TextInput(TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t& PreviewShown,
                         TInpVar& Inp, uint8_t Floor, TOpeType OpCode, TShiftState Shift);
uint8_t SecCmd_TextInput1(TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t& PreviewShown,
                          TInpVar& Inp, uint8_t Floor, TOpeType OpCode, TShiftState Shift);
