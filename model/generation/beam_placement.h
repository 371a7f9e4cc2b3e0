#pragma once

#include <string>

#include "geometry/vector_math.h"
#include "model/tables/element_kinds.h"
#include "platform/types.h"

class BuildingModel;

// Enters a beam (kind code 2), sill (88) or sleeper (89) from StartPt to
// EndPt: the line is cut at the columns passing through it and at existing
// members of the kind set in its height band, its ends settle against the
// members it butts on, and one record is appended for each remaining piece
// at least as long as the member is wide. Columns now resting on it have
// their heights recomputed. Returns the number of pieces appended. Raises
// EServiceNotAvailable, before anything is appended, when a beam would need
// the roof engine and none is installed. When nothing is appended,
// Refusal (when given) says why and what to do.
Integer PlaceBeam(BuildingModel& Building, Byte KindCode, const TElementKindSet& Kinds, const TPoint2D& StartPt,
                  const TPoint2D& EndPt, const TPoint2D& RefStart, const TPoint2D& RefEnd, Integer MatCode1,
                  Integer MatCode2, Integer MatCode3, Byte BeamType, Byte Level, Double Width, Double Depth,
                  Double Height, Byte Attribute, Integer StartEndCode, Integer EndEndCode,
                  std::string* Refusal = nullptr);
