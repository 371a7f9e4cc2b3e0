#pragma once

// Wall underlays (壁下地材: 台輪下地, 巾木下地; wall framing of kind 14) in
// the elevation: drawn on the mark's line inside its depth band, changed and
// deleted there; and the flag of an outside-corner trim switched.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/input_state.h"
#include "geometry/paint_box.h"

class TExCanvas;
class TList_Line3D;
class TSectionWindowModel;
struct TElevDrawParam;

// The bit a wall item carries while the current elevation shows it.
constexpr uint32_t cElevWallItemShown = 16777216;

// Draws the underlays of the mark (an outline from their height up by their
// depth) and sets their shown bit.
void DrawElevWallUnderlays(TExCanvas& Canvas, const TElevDrawParam& Param, TList_Line3D& PickLines);

uint8_t SecCmd_WallUnderlayEdit(TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t& PreviewShown,
                                TInpVar& Inp, uint8_t Floor, TOpeType OpCode, TShiftState Shift);
uint8_t SecCmd_OutTyoChange(TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t& PreviewShown,
                            TInpVar& Inp, uint8_t Floor, TOpeType OpCode, TShiftState Shift);

void InstallElevationWallUnderlayCommands();
