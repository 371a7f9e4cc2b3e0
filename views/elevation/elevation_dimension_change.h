#pragma once

// The elevation's changes of annotations: the text position of a dimension
// line, its offset (足長さ) and the contents of a text, each picked on the
// chosen mark and asked on the parameter panel.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/input_state.h"
#include "geometry/paint_box.h"

class TSectionWindowModel;

uint8_t SecCmd_TextChange(TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t& PreviewShown,
                          TInpVar& Inp, uint8_t Floor, TOpeType OpCode, TShiftState Shift);
