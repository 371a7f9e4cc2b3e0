#pragma once

// The geometry of the wall detail change: which line a changed wall keeps
// and how its studs follow it.

#include <cstdint>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// Half a wall's thickness as the wall lines use it (whole model units).
double WallHalfThickness(double Thickness);
// The face of a wall on Side (-1 or +1) of its centre line, as Pt_Side
// tells the sides; the centre line itself for 0.
TSegment2D WallSideLine(const TSegment2D& Centre, double Thickness, int Side);
// The line of the wall after its thickness changed from OldThickness to
// NewThickness. Side 0 keeps the centre line, +-1 keeps that face (the wall
// grows away from it), +-2 takes AlignLine (through an end member).
TSegment2D WallLineAfterChange(const TSegment2D& Centre, double OldThickness, double NewThickness, int Side,
                               const TSegment2D& AlignLine);
// Moves both ends of each stud (framing kinds 0 and 5) of the wall onto
// their perpendicular feet on Line, keeping where they stand along it.
// Answers how many moved.
int32_t RealignWallStuds(BuildingModel& Building, Integer WallID, const TSegment2D& Line);

#include "core/operations/command_handlers.h"
#include "core/operations/input_state.h"

// The line a panel wall takes when it moves Offset to Side (-1 or +1) of
// its line; the line itself for side 0.
TSegment2D WallLineShifted(const TSegment2D& Line, double Offset, int Side);

// Changes one wall: its line (keeping the centre, a face or an end member's
// line as the pointer chooses), its page values and its framing. The name,
// storm-shutter and one-wall framing codes share the pick only.
uint8_t Cmd_WallDetail(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                       uint8_t Floor, TInpVar& InpVar, uint8_t& RubberShown);

void InstallWallDetailCommand(TCommandHandlerTable& Table);
