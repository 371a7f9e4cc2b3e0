#pragma once

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

class TInpVar;

// Columns, foundation posts and temporary grid lines at one clicked point.
// Continuous: the dispatcher passes true.
uint8_t Cmd_ColumnInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                        uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown, bool Continuous);

// The point a column is placed at for the mouse: the editor's snap point or
// the nearest grid crossing, whichever is nearer (the crossing on a tie).
TPoint2D ColumnCursorPoint(TEditorServices& Form, const TPoint2D& Mouse, uint8_t Floor);

// The direction of Target from Base in the frame turned by Angle (tenths of
// a degree): 1 east, 2 north-east, 3 north .. 8 south-east, 0 the same point.
uint8_t PointOctantCode(const TPoint2D& Base, const TPoint2D& Target, double Angle);

// The 45-degree sector (0..7, counter-clockwise from Angle) of the direction
// from Base to Current; a quotient within 1e-11 of a whole number counts as it.
uint8_t MoveSectorCode(const TPoint2D& Base, const TPoint2D& Current, double Angle);
// The move of distance D in the sector Code: a diagonal moves D along both
// axes of the frame, which is turned by Angle.
TPoint2D SectorMoveVector(uint8_t Code, double D, double Angle);

// The move arrow of a picked member (the column move uses it). Tracking
// (neither Finish nor Ask) redraws the arrow when the sector under Current
// changes and answers 0; Finish takes the arrow off and answers 1; Ask reads
// the distance from page WakuDtl and answers 2 with the move in Vector and
// Base moved in Result (0 when cancelled or no sector is chosen).
uint8_t TrackMoveDirection(TEditorServices& Form, TQPaintBox* Box, uint8_t Mode, uint8_t& PageFlag,
                           TPoint2D& Vector, TPoint2D& Result, uint8_t& BandShown, uint8_t& Code, double Angle,
                           const TPoint2D& Current, const TPoint2D& Base, bool Finish, bool Ask);
