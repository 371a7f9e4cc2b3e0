#pragma once

// The elevation's delete commands: clicks toggle the mark of the nearest
// object, a dragged rectangle marks what it meets, 入力確定 deletes every
// marked object of the kind.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/input_state.h"
#include "geometry/paint_box.h"

class TSectionWindowModel;

uint8_t SecCmd_Delete(TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t& PreviewShown, TInpVar& Inp,
                      uint8_t Floor, TOpeType OpCode, TShiftState Shift);
