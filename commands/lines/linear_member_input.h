#pragma once

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

class TInpVar;

// The two-point input of every line member and line of the plan: points,
// storey rules, Shift and Ctrl snapping, the side choice and the band.
uint8_t Cmd_LinearMemberInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                              TOpeType Op, uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

// Draws the band of the current step in XOR; 255 when drawn, else 0.
uint8_t DrawLinearBand(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, TInpVar& InpVar);

// The column under Cursor offers its centre and, with FaceMidpoints, the
// midpoints of its outline's edges; the offer nearest the cursor replaces
// Snapped when it is nearer the cursor than Snapped by more than 1e-4.
void SnapToColumnPoint(const BuildingModel& Building, bool FaceMidpoints, const TPoint2D& Cursor, TPoint2D& Snapped,
                       uint8_t Floor);

// Moves a member-pair line onto the nearest grid axis within 100 mm, or
// onto the editor's snap of its midpoint when none is near.
void AlignLineToGridAxis(const BuildingModel& Building, TSegment2D& Line);

// Member (a column or roof strut OfsID) := 0 unless P lies in its outline.
void DropIfOutsideMember(const BuildingModel& Building, const TPoint2D& P, Integer& Member);

// Free turned about Base to the nearest multiple of 15 degrees at the same
// distance; a remainder above 7.5 degrees rounds up.
TPoint2D TurnToStep15(const TPoint2D& Base, const TPoint2D& Free);

// The storeys an operation's first and second point may be entered on.
bool LinearMemberFloorAllowed(TOpeType Op, uint8_t Floor);
