#pragma once

#include <vector>

#include "model/access/member_info.h"
#include "platform/types.h"

class BuildingModel;
class TMastData;

// Picks the timber master row (MastData.CSV) that describes a member: same
// material, same section, same length and end hardware that fits the
// member's joints. Reads the masters of core/ (gMastSet, gMastBeamMetal,
// gMastColmMetal, gMastMetal) and the joint store.

// Hardware code that fits every joint, and the one that fits a joint
// without a joint record.
constexpr Integer cAnyEndHardware = 999999;
constexpr Integer cNoJointHardware = 999998;

// Does master hardware code H fit joint number J of a member of that kind?
bool MatchEndHardware(const BuildingModel& building, Byte MemberKind, Integer H, Integer J);

// Code of the first candidate that matches, -1 when none.
Integer FindMastDataForMember(const BuildingModel& building, const TBuzaiInfoRec& Member,
                              const std::vector<const TMastData*>& Candidates);
