#pragma once

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// Grooves, dummy members and hold-downs from a finished input. Wall and lath
// grooves and dummy members are cut around the columns they would run
// through; a column groove is laid whole and refused when it overlaps
// another groove of its level.

// Kind: 123 wall groove, 124 lath groove, 151 column groove.
void PlaceGroove(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Byte Level, Byte Kind,
                 Double Thickness, Double Bottom, Double Top, Double StartExt, Double EndExt, bool CheckOverlap);

void PlaceDummyMember(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Integer NameCode, Byte Level,
                      Double Top, Double Width, Double Height, Double UpperGroove, Double LowerGroove,
                      Double SideGroove, Double StartExt, Double EndExt);

// True when an equal hold-down (same host and columns, within 10 mm) is
// already there and nothing was added.
bool PlaceHoldDown(BuildingModel& Building, const TPoint2D& Position, Integer HardwareCode, Integer HostID,
                   Integer UpperColumnID, Integer LowerColumnID, bool Machining, Double P, Integer CounterboreFlags,
                   Double WasherSize, Double EmbedLength, bool Hook);
