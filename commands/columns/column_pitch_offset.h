#pragma once

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

class TInpVar;

// New columns at a pitch on the line from one picked column to another.
uint8_t Cmd_ColumnPitchInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                             uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

// A copy of a picked column at a distance in one of its four directions.
uint8_t Cmd_ColumnOffset(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                         uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown, bool Continuous);

// The direction of Cursor from a column at Pos turned by Angle (tenths of a
// degree): 0 within 45 degrees of the column angle, then counter-clockwise.
uint8_t ColumnDirectionCode(const TPoint2D& Pos, double Angle, const TPoint2D& Cursor);
// The stud's direction code: 0 when the cursor lies within 90 degrees of
// the first candidate (the stud angle, or its opposite for angles up to
// 90 degrees, whose candidates are swapped), else 1.
uint8_t StudDirectionCode(const TPoint2D& Pos, double Angle, const TPoint2D& Cursor);
// False when a stud of Kind at P would overlap or meet another of its kind
// on the same wall (the stud at index Stud itself takes no part).
bool StudPositionFree(const BuildingModel& Building, Integer Stud, const TPoint2D& P, Byte Kind, double Angle,
                      double Depth, double Width, Integer WallID);
