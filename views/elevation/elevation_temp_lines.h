#pragma once

// Temporary lines (仮線) of the elevation: drawn dotted across the view on
// the mark they belong to, and made by offset from a drawn segment.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/input_state.h"
#include "geometry/paint_box.h"

class TExCanvas;
class TList_Line3D;
class TSectionWindowModel;
struct TElevDrawParam;

// Draws the shown temporary lines of the mark across the world window and
// appends their segments to PickLines.
void DrawElevTempLines(TExCanvas& Canvas, const TElevDrawParam& Param, TList_Line3D& PickLines);

uint8_t SecCmd_TempLineOffset(TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t& PreviewShown,
                              TInpVar& Inp, uint8_t Floor, TOpeType OpCode, TShiftState Shift);
