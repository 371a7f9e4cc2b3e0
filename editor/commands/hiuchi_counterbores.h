#pragma once

#include <cstdint>

#include "geometry/vector_math.h"

class BuildingModel;

// The members a horizontal brace end rests on: the 1-based index of the
// sill (sleeper, beam of the storey) whose centre segment lies closest to P,
// strictly within MaxDist, whose height range overlaps [Z - Depth, Z]; 0
// when none.
int32_t NearestSillAt(const BuildingModel& Building, const TPoint2D& P, double Z, double Depth, double MaxDist);
int32_t NearestSleeperAt(const BuildingModel& Building, const TPoint2D& P, double Z, double Depth, double MaxDist);
int32_t NearestBeamAt(const BuildingModel& Building, const TPoint2D& P, uint8_t Storey, double Z, double Depth,
                      double MaxDist);

// The counterbore marks of every horizontal brace end: 255 none, 1 where the
// end rests across one side of a sill or beam, no other brace of the same
// height meets it there, its master asks for it and the end lies on the
// outer side. Raises EServiceNotAvailable before any change without the
// 外周 side test. True when an end's mark changed (set, or a hand
// counterbore cleared).
bool AutoPlaceHiuchiCounterbores(BuildingModel& Building);
