#pragma once

#include "core/masters/general_masters.h"
#include "model/tables/joint_records.h"
#include "platform/types.h"

class BuildingModel;

// Small helpers the placement-scheme families share.

// The stored record number of a member end's hardware joint (code 1), or 0.
Integer HardwareJointOf(BuildingModel& Building, Integer Member, Integer End);
// The MastMetalSize class of a member's section depth; 0 when the end has
// no hardware joint.
Integer HardwareSizeClass(BuildingModel& Building, Integer Member, Integer End);
// The end's hardware joint record, appended (owner 0, code 1, no hardware
// yet) when the end has no joint; 0 when its joint is of another code.
Integer HardwareJointOrNew(BuildingModel& Building, Integer Member, Byte End);
// The stored record of a member end's joint of any code, or 0.
Integer EndJointRecord(const BuildingModel& Building, Integer Member, Integer End);
// The number of the first beam row with that placement key (integer 12),
// or of the first column row of that kind (integer 10); -1 when none.
Integer FirstBeamCode(Integer Key);
Integer FirstColumnCode(Integer Kind);
// The first master row of a kind (TMetalData::GetKind), or nullptr.
const TMetalData* FirstMetalOfKind(const TList_MetalData* Master, int KindField, Integer Kind);
// The height offset of a beam hardware row: integer 4, hundredths of a mm.
double MetalHeightOffset(const TMetalData& Row);
