#pragma once

#include "geometry/vector_math.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/roof_records.h"
#include "platform/types.h"

// Small member operations shared by the plan, roof, joint and numbering
// commands.

void ClearMarksOfKind(Byte Kind);
void ClearJointCode(Integer JointNo);
// Fills Column from a roof strut; the six attribute bytes at 152 are left.
void ColumnRecordFromStrut(TTukaRec Strut, TColmRec& Column);
bool HasNamedMembers();
// Sill, sleeper, beam or roof framing member with what refers to it.
void DeleteLinearMemberOfIndex(Integer Index);
void DeleteLinearMember(Integer Member);
// The other half of a splice code; SubKind 4 for a male result, else 5.
Byte SwapSpliceSex(Byte Code, Byte& SubKind);
void ClearFlagBitOfKinds(const TElementKindSet& Kinds, Byte Bit);
// Extends LowStart..HighStart through the members stacked at Point.
void StackedMemberRange(const TPoint2D& Point, double& Low, double& High, double Width, double LowStart,
                        double HighStart);
// End mode of an end flag set: bit value 16 is 1, 32 is 2.
Byte GetEndCodeFromFlags(Cardinal Flags);
void SetEndCodeFlags(Integer Mode, Cardinal& Flags);
