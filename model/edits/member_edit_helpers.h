#pragma once

#include "geometry/vector_math.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/roof_records.h"
#include "platform/types.h"

class BuildingModel;

// Small member operations shared by the plan, roof, joint and numbering
// commands.

void ClearMarksOfKind(BuildingModel& Building, Byte Kind);
void ClearJointCode(BuildingModel& Building, Integer JointNo);
// Fills Column from a roof strut; the six attribute bytes at 152 are left.
void ColumnRecordFromStrut(TTukaRec Strut, TColmRec& Column);
bool HasNamedMembers(const BuildingModel& Building);
// Sill, sleeper, beam or roof framing member with what refers to it.
void DeleteLinearMemberOfIndex(BuildingModel& Building, Integer Index);
void DeleteLinearMember(BuildingModel& Building, Integer Member);
// The other half of a splice code; SubKind 4 for a male result, else 5.
Byte SwapSpliceSex(Byte Code, Byte& SubKind);
void ClearFlagBitOfKinds(BuildingModel& Building, const TElementKindSet& Kinds, Byte Bit);
// Extends LowStart..HighStart through the members stacked at Point.
void StackedMemberRange(const BuildingModel& Building, const TPoint2D& Point, double& Low, double& High, double Width,
                        double LowStart, double HighStart);
// End mode of an end flag set: bit value 16 is 1, 32 is 2.
Byte GetEndCodeFromFlags(Cardinal Flags);
void SetEndCodeFlags(Integer Mode, Cardinal& Flags);
