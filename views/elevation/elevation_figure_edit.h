#pragma once

// The elevation window's annotation figure edits: copy, move, change of
// line attributes and the parallel copy of a line at a typed distance.

#include <cstdint>

#include "core/command_handlers.h"
#include "core/input_state.h"
#include "geometry/paint_box.h"

class TSectionWindowModel;

uint8_t SecCmd_AnnotationEdit(TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t& PreviewShown,
                              TInpVar& Inp, uint8_t Floor, TOpeType OpCode, TShiftState Shift);
