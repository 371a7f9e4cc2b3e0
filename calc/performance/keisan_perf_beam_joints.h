#pragma once

// The joints at both ends of the beams on the edge of a floor diaphragm
// (外周横架材) on the performance-indication route of a model with beams:
// the required ratio from the floor division the joint lies in, the
// existing one from the joint as modelled.

#include <cstdint>

#include "geometry/point_lists.h"
#include "geometry/vector_math.h"

class BuildingModel;
class TKeisanMain;
class TList_KeisanWarning;
class TDataWorkFile;
class TKeisanEnv;
class TKeisanFlplPowerXY;

// Beam b (1-based) with the diaphragm outlines of its level L and of L+1;
// a beam off the outline's edges gets no record.
void CalcPerimeterBeamJoint(const BuildingModel& Building, int32_t Beam, const TList_Point3D& OutlineL,
                            const TList_Point3D& OutlineAbove, const TDataWorkFile& Work, TList_KeisanWarning& Warnings,
                            TKeisanMain& Root, const TKeisanEnv& Env);

// The floor division (index) of the results of one direction holding the
// joint P of a member running to Q, with its zone and interval; -1 for all
// three when none does. Orientation 0 is a member of constant X. A joint
// within Reach (internal units; half the member's width) of a wall line or
// of a division's edge is taken as on it.
int32_t FindFloorDivision(uint8_t Orientation, const TKeisanFlplPowerXY& Results, const TPoint2D& P,
                          const TPoint2D& Q, int32_t& Zone, int32_t& Interval, double Reach = 0);

// Both ranges ordered first; they overlap beyond the tolerance.
bool IntervalsOverlap(double A1, double A2, double B1, double B2);
