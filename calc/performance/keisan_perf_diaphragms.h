#pragma once

// The floor diaphragm check (床倍率) of the performance-indication route:
// per storey and direction the calculation zones, the intervals between
// their bearing-wall lines and the floor divisions of each interval, and
// the location class of a perimeter member's joint, which the perimeter
// beam joints share.

#include <cstdint>
#include <vector>

#include "geometry/point_lists.h"
#include "geometry/vector_math.h"

class BuildingModel;
class TKeisanMain;
class TList_KeisanWarning;
class TDataWorkFile;
class TKeisanEnv;
class TKeisanFlplPowerXYArea;

// Storey s: Outline1 is the diaphragm of level s+1, Outline2 that of level
// s+2 (null for the top storey). Reads the wall quantity and wall lines of
// the run.
void CalcFloorDiaphragm(const BuildingModel& Building, int32_t Storey, const TList_Point3D& Outline1,
                        const TList_Point3D* Outline2, TKeisanMain& Root, TList_KeisanWarning& Warnings,
                        const TDataWorkFile& Work, const TKeisanEnv& Env);

// The location of a perimeter joint at P2 of the member P1-P2 (internal
// units): 0 the root of a lower roof, 1 a re-entrant corner more than 1.5 m
// inside the outermost lines, 2 the middle of an interval over 4 m (only an
// end joint), 3 anything else. Orientation 0 is a member of constant X.
// Level is the storey (or beam level) the class 0 test needs at most the
// storey count for. A joint within Reach (internal units; half the
// member's width) of an outline's edge, corner or wall line stands on it.
uint8_t JointLocationClass(const BuildingModel& Building, const TList_Point3D& Outline1, const TList_Point3D* Outline2,
                           uint8_t Orientation, const TKeisanFlplPowerXYArea& Zone, bool EndJoint, const TPoint2D& P1,
                           const TPoint2D& P2, int32_t Level, double Reach = 0);

// α of the interval between lines of classes A and B at PosA and PosB (m);
// a line of the storey above within Reach (m) of PosA or PosB is on it,
// not between them.
double DiaphragmAlpha(const BuildingModel& Building, uint8_t Direction, int32_t Storey, uint8_t ClassA, uint8_t ClassB,
                      double PosA, double PosB, const TKeisanMain& Root, double Reach = 0);

// The corners of a closed ring, its closing point left out.
std::vector<TPoint2D> OutlineCorners(const TList_Point3D& Ring);

// Required / existing of a joint: 0 when both are 0, 9999 when only the
// existing ratio is.
double JointJudgeValue(double Required, double Existing);
