#pragma once

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// Fitting the foot and head of columns and roof struts to the beams around
// them. Elements whose head flag is set are left alone.

// Second head height := head height + Amount, for a column or roof strut.
void AdjustColumnHeight(BuildingModel& Building, Integer Member, double Amount);
// The columns and struts whose heads carry Member get its depth added.
void AdjustColumnsAtMemberEnds(BuildingModel& Building, Integer Member);
// Foot and head (relative to the lower and upper level) fitted to the
// beams, ridge beams and purlins at Position; true when a head was found.
bool FitColumnToMembers(BuildingModel& Building, const TPoint2D& Position, Byte LowerLevel, Byte UpperLevel,
                        double Width, double Depth, double Rotation, Integer Unused, bool ColumnTypeFlag, double& Foot,
                        double& Head);
void RecalcMarkedColumnHeights(BuildingModel& Building);
// x / cos |angle| rounded half to even; x when the angle is zero.
double SlopeCorrectedLength(double Length, double SlopeAngle);
