#pragma once

// The elevation window's annotation figure edits: copy, move, change of
// line attributes and the parallel copy of a line at a typed distance.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/input_state.h"
#include "geometry/paint_box.h"

class TSectionWindowModel;
class TDanmen;

uint8_t SecCmd_AnnotationEdit(TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t& PreviewShown,
                              TInpVar& Inp, uint8_t Floor, TOpeType OpCode, TShiftState Shift);

// The nearest shown elevation figure of the shape (0 line, 1 rectangle,
// 2 circle) to the elevation point P, or -1.
int32_t PickElevFigure(const TSectionWindowModel& Form, int32_t MarkIndex, const TPoint2D& P, uint8_t Floor,
                       uint8_t Shape);
// Marks every shown figure of the shape met by the rectangle C1-C2.
void MarkElevFiguresInRect(const TSectionWindowModel& Form, const TDanmen& Mark, TPoint2D C1, TPoint2D C2,
                           uint8_t Shape);
