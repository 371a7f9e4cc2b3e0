#pragma once

// What a joint and hardware run left in the building, for the message that
// ends the run: the joints by kind, the hardware by name, and the columns
// whose check still fails after it.

#include <string>
#include <utility>
#include <vector>

class BuildingModel;
class TList_KeisanWarning;

struct TPlacementTally {
    std::vector<std::pair<std::string, int>> Joints;    // joint name, member ends
    std::vector<std::pair<std::string, int>> Hardware;  // hardware name, member ends
    int HoldDowns = 0;
    bool Empty() const { return Joints.empty() && Hardware.empty() && HoldDowns == 0; }
};

TPlacementTally TallyPlacedJoints(const BuildingModel& Building);

// The column head and foot checks of the calculation kind (2, 3: N values;
// 1: tension) that still fail, one line each: storey, element and message.
std::vector<std::string> FailingColumnJointLines(const BuildingModel& Building, const TList_KeisanWarning& Warnings,
                                                 int CalcKind);

// Said after a joint run when the project's joint settings name no joint
// environment (仕口マスタ) and hold no placement rule, so no rule gave any
// end a joint: where the environment is chosen. "" otherwise.
std::string NoJointMasterNote(const std::string& JointSettingsFile);

// The closing message: what was placed, and for the hardware run the
// columns no fitting of the master is strong enough for.
std::string PlacementReportText(const TPlacementTally& Tally, const std::vector<std::string>* FailingColumns);
