#pragma once

// The elevation's text move: a text or leader text of the chosen mark is
// dragged by its leader start (the whole text) or by its text point.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/input_state.h"
#include "geometry/paint_box.h"
#include "platform/types.h"

class TDanmen;
class TSectionWindowModel;

// The elevation text of the mark nearest P (its points first, then its text
// block): the 1-based record number, 0 none; Hit 1 leader start, 2 text point.
Integer PickElevText(TSectionWindowModel& Form, TQPaintBox& Box, const TDanmen& Mark, int32_t MarkIndex,
                     const TPoint2D& P, uint8_t Floor, Byte& Hit);

uint8_t SecCmd_TextMove(TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t& PreviewShown,
                        TInpVar& Inp, uint8_t Floor, TOpeType OpCode, TShiftState Shift);
