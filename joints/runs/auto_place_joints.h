#pragma once

#include "platform/progress.h"
#include "platform/string_list.h"
#include "platform/types.h"

class BuildingModel;
class TKeisanMain;

// Decides the joint at both ends of every member whose work mark is 1,
// stores each decision as a joint record, chooses column (and beam) hardware
// from the calculation results where the maker's scheme asks for it, and
// hands over to the hardware placement. Errors go to ErrorLines (may be
// null). Ends locked by the user keep their record; only its owner follows.
// Results null: none to read.
void AutoPlaceJoints(BuildingModel& Building, bool UseForces, TStringList* ErrorLines, bool ColumnsOnly,
                     const TKeisanMain* Results, TProgressWindow& Progress);

// Joint code 0 for a metal joint whose hardware was never chosen.
void DropUnplacedMetal(BuildingModel& Building, Integer StartJointNo, Integer EndJointNo);
