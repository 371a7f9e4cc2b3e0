#pragma once

#include "core/text/text_helpers.h"
#include "model/tables/joint_records.h"
#include "platform/types.h"

class BuildingModel;

// Joint store follow-up of divided, joined and raised members.

// Face slots of member-end bolt records that name Old and whose member's
// axis crosses New strictly inside New are re-pointed to New.
void RelinkEndPartners(BuildingModel& Building, Integer Old, Integer New);
// Bolts (hold-downs) of Old that lie on New go to New; with KeepOnOld 1
// those that still lie on Old stay; the rest are removed. True when some
// were removed.
bool MoveBoltsToNewMember(BuildingModel& Building, Byte KeepOnOld, Integer Old, Integer New);
bool MoveHoldDownsToNewMember(BuildingModel& Building, Byte KeepOnOld, Integer Old, Integer New);

// The kabuto (兜蟻) and chausu (茶臼) condition pairs.
struct TJointCondition {
    double Amount = 0;
    double Eave = 0;
};
void SplitKabutoChausu(const TKabutoChausuConditions& c, TJointCondition& kabuto, TJointCondition& chausu);

// Switches a dovetail joint (in place in its table, found by number) between
// 蟻, 茶臼 and 兜蟻 and checks the code against the joint rules.
void ReviseDovetailJoint(BuildingModel& Building, Integer JointNo, const TJointCondition& Kabuto,
                         const TJointCondition& Chausu);
void ReviseEndJoints(BuildingModel& Building, Integer NumberA, Integer NumberB, const TJointCondition& Kabuto,
                     double DeltaA, double DeltaB, const TJointCondition& Chausu);
void ReviseJointsOnMember(BuildingModel& Building, Integer Member, const TJointCondition& Kabuto,
                          const TJointCondition& Chausu, double Delta);
void ReviseEndJointsByConditions(BuildingModel& Building, Integer NumberA, Integer NumberB, double DeltaA,
                                 double DeltaB);
void ReviseJointsOnMemberByConditions(BuildingModel& Building, Integer Member, double Delta);

// Removes the building's strip plates whose two member ends no longer meet.
void ValidateStripPlates(BuildingModel& Building);
