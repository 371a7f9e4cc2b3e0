#pragma once

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// Joists laid along StartPt-EndPt on floor level Floor: cut at the columns
// and member-line entries of their height band, set back Clr from what they
// abut, never side by side with one of the first ExistingCount joists.
void PlaceJoistLine(BuildingModel& Building, Integer ExistingCount, Byte Floor, const TPoint2D& StartPt,
                    const TPoint2D& EndPt, Integer Material, Integer WCode, Integer HCode, Double W, Double H, Double Z,
                    Double Clr, Byte Kind);

// One joist that replaces the ordinary joists (kind 0) lying on it, refuses
// to lie on any other, shortens the perpendicular joists whose ends it
// meets and stops short of ledgers and receiving joists.
void PlaceJoist(BuildingModel& Building, const TPoint2D& StartPt, const TPoint2D& EndPt, Integer Material,
                Integer WCode, Integer HCode, Byte Floor, Double W, Double H, Double Z, Double Clr);

// One joist ledger along StartPt-EndPt, unless one already lies there; the
// joists ending on it are shortened by its width.
void PlaceJoistLedgers(BuildingModel& Building, const TPoint2D& StartPt, const TPoint2D& EndPt, Integer Material,
                       Double Z, Double H, Double W, Byte Floor, Integer Code1, Integer Code2);

// Moves the lower end of a sloped member P1-P2 along it to where the member
// reaches TargetHeight, the heights of its ends coming from the roof above.
// Nothing changes when no heights are found, the lower end is not below the
// target or the member is level.
void TrimLowEndToHeight(BuildingModel& Building, TPoint2D& P1, TPoint2D& P2, Double TargetHeight, Double SecondHeight);
