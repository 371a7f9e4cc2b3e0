#pragma once

// The N-value check of the column heads and feet (N値計算法) on the
// performance-indication route, and the recalculation of it on stored
// results after hardware has been placed.

#include <cstdint>
#include <vector>

#include "geometry/number_lists.h"
#include "geometry/point_lists.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;
class TKeisanMain;
class TList_KeisanWarning;
class TDataWorkFile;
class TKeisanEnv;

// Column c (1-based) on storey s; the diaphragm outline of level s+1 and
// the floor-area outline of storey s+1. Warnings may be absent.
void CalcColumnNValue(const BuildingModel& Building, int32_t Storey, int32_t Column, const TList_Point3D& Diaphragm,
                      const TDataWorkFile& Work, TList_KeisanWarning* Warnings, TKeisanMain& Root,
                      const TList_Point3D& FloorOutline, const TKeisanEnv& Env);

// The shares of the columns below: weight by distance (Mode 0) or by the
// angular sector each candidate covers around Centre. A zero weight takes
// no share; the shares never hold NaN.
void SharesByWeight(int32_t Mode, const TPoint2D& Centre, const std::vector<TPoint2D>& Candidates,
                    std::vector<double>& Shares);

// A column without a joint record, or one whose record is missing, has a
// joint class of its own: -1 means no row of the joint master.
using TJointKindClassTable = std::vector<int32_t>;
// The fixed table of the 65 joint kinds, the one in use until replaced.
TJointKindClassTable DefaultJointKindClasses();
// The joint class of a joint kind (-1 for a kind the table does not know).
int32_t JointKindClass(int32_t Kind);
void SetJointKindClasses(TJointKindClassTable Table);
