#pragma once

#include "platform/types.h"

class BuildingModel;

struct TColmRec;

// Settles the beams, sills, ridges, purlins and walls that end at a column or
// roof strut, then deletes the post with the records that refer to it: two
// equal pieces in line through the post become one member, pieces meeting at
// a corner are lengthened to meet, walls are lengthened to the post's centre.
// With a replacement that still carries the post's point, the members it
// carries are only brought to its centre and nothing is joined.
void RemovePostWithDependants(BuildingModel& Building, Integer Post, const TColmRec* Replacement);
