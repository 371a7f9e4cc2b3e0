#pragma once

#include "platform/types.h"

// Brings a freshly loaded model up to date with what older versions of the
// plan and roof files stored differently (versions as read, 0 for a file
// that was not read). Only the model changes; nothing is written.
//
// Steps done: opening references of wall framing (plan < 10025), framing
// sub-kinds of walls of kinds 2, 3 (< 10029) and 4 (< 10032), floor
// identifiers (< 10033), the flag words of annotations (< 10038) and floor
// openings (< 10044), insulation and board pieces on walls of kind 5
// (< 10055), duplicate identifiers of rafters and roof boards
// (roof < 10020) and of floor spacers (plan < 10103).
void ConvertLoadedData(Integer PlanVersion, Integer RoofVersion);
