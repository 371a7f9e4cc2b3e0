#pragma once

// The elevation window's annotation figure input: a line, rectangle or
// circle given by two points on the chosen mark.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/input_state.h"
#include "geometry/paint_box.h"

class TSectionWindowModel;

uint8_t SecCmd_AnnotationInput(TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t& PreviewShown,
                               TInpVar& Inp, uint8_t Floor, TOpeType OpCode, TShiftState Shift);
