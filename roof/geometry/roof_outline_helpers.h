#pragma once

#include <cstdint>
#include <vector>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// Small services of the roof tables: the plan line of a roof member being
// placed, the ridge-and-hip collision test, the removal of self-crossing
// loops from an outline and the run of eave lines of one roof body.

// The plan line of a roof member: Mode 0 fits copies of the ends to the posts
// of the post snapshot (the end at Start, the end at End), any other mode
// keeps them. Count becomes 1 and Offset 0.
void RoofMemberLine(const BuildingModel& building, Byte Mode, Byte Storey, const TPoint2D& Start, const TPoint2D& End,
                    int32_t& Count, std::vector<TPoint2D>& Starts, std::vector<TPoint2D>& Ends, Double& Offset);

// 255 when a member with this axis and width would run into a ridge (棟木) or
// hip (隅木) member where a ridge line of its face meets a hip line, else 0.
Byte MemberHitsRidgeOrHip(const BuildingModel& building, const TPoint2D& Start, const TPoint2D& End, Byte Storey,
                          Double Width);

// Removes the self-crossing loops of the closed outline Points (Count
// corners, Points[Count] = Points[0]) in place. With Collapse the corners
// that go are set onto the crossing and Count stays. At most as many cuts
// as the outline has edges are made.
void CutOutlineLoops(bool Collapse, int32_t& Count, std::vector<TPoint2D>& Points);

// First and last 1-based indexes of the consecutive eave lines of the roof
// body of eave line EaveIndex.
void EaveLineRunOfRoofBody(const BuildingModel& building, Integer EaveIndex, Integer& First, Integer& Last);
