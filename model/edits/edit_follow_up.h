#pragma once

#include "geometry/vector_math.h"
#include "model/access/splice_codes.h"
#include "model/tables/joint_records.h"
#include "platform/string_list.h"
#include "platform/types.h"

class BuildingModel;

// Repairs of what hangs on a horizontal member after its line, section or
// height changed. The member's record already holds its new values.

// Moves the partner ends of a ListMemberEndJoints list (taken before the
// edit, no splices) onto Member's new side faces and raises them by Dz. A
// partner parallel to its face keeps its end.
void MoveMemberEndsToSide(BuildingModel& Building, Integer Member, const TStringList& EndJointList, double Dz);
bool CheckBoltsOfMember(BuildingModel& Building, Integer Member);
bool CheckHoldDownsOfMember(BuildingModel& Building, Integer Member);
void UpdateSpliceOffsets(BuildingModel& Building, Integer StartJointNo, Integer EndJointNo, const TPoint2D& NewStart,
                         const TPoint2D& NewEnd, double Width);
void UpdateBracesAfterMemberMove(BuildingModel& Building, Byte Level, const TPoint2D& OldStart, const TPoint2D& OldEnd,
                                 double OldWidth, double OldDepth, double OldTop, const TPoint2D& NewStart,
                                 const TPoint2D& NewEnd, double NewWidth, double NewDepth, double NewTop);
bool IsOnMemberSide(int Relation, const TPoint2D& LineA, const TPoint2D& LineB, double BraceTop, double BraceDepth,
                    double MemberTop, double MemberDepth, double MemberWidth, const TPoint2D& Point);
// Needs the joint rules (EServiceNotAvailable without).
void RedecideMemberEndJoints(BuildingModel& Building, Integer Member, double OldDepth, double NewDepth);

// Options of UpdateAfterMemberChange.
constexpr Cardinal kMemberChangeRoofShape = 2;
constexpr Cardinal kMemberChangeRaiseSides = 4;

// The follow-up of one changed sill, sleeper, beam or roof framing member,
// in its fixed order (needs the joint rules and the roof engine).
void UpdateAfterMemberChange(BuildingModel& Building, Cardinal Options, Byte Level, Integer Member,
                             Integer StartJointNo, Integer EndJointNo, double OldWidth, double OldDepth, double OldTop,
                             double NewWidth, double NewDepth, double NewTop, const TPoint2D& OldStart,
                             const TPoint2D& OldEnd, const TPoint2D& NewStart, const TPoint2D& NewEnd,
                             double StartCutAngle, double EndCutAngle, const TStringList& EndList);

// Appends a joint record packed elsewhere (its number is drawn anew) and
// returns the new joint number.
Integer AppendPackedKanaRec(BuildingModel& building, const TKanaRec& rec);
