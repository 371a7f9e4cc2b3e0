#pragma once

#include <span>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// The plan lines of a member entered between two point members (or from one
// point member to a picked point): Lines[0] and Lines[2] are its edges,
// Lines[1] its centre line, each from the face of the first member to the
// face of the second. With one member given, Lines[1] holds the picked line
// on entry. Members are OfsIDs; below 1 means none. False (Lines unchanged)
// when the members are not square to each other, overlap or lie diagonally;
// fewer than three elements raise the internal error before anything is
// written.
bool ConnectingMemberLines(const BuildingModel& Building, Integer A, Integer B, std::span<TSegment2D> Lines);
