#pragma once

// What a joint and hardware run left in the building, for the message that
// ends the run: the joints by kind, the hardware by name, and the columns
// whose check still fails after it.

#include <string>
#include <utility>
#include <vector>

#include "model/services/edit_services.h"

class BuildingModel;
class TKeisanMain;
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

// Results of this order that the plan changed after (stale): 仕口[全自動]
// still chooses the column hardware from them, and its closing message
// adds this.
inline constexpr const char* cStaleResultsUsedNote =
    "計算結果は図面を変更する前のものです。柱頭柱脚の金物は前回の計算結果から選びました。\n"
    "構造計算[計算]で計算し直すと、いまの図面の力で金物が選び直されます。";

// What the designer can do about the column ends whose check still fails
// (the columns of FailingColumnJointLines), end by end: an end that asks for
// hardware but meets no member it could be fastened to (a foot with no sill,
// a head with no beam), or an end whose force is more than the strongest
// item of the column hardware master carries, with that force; and that
// strongest item with its capacity (empty without items).
struct TColumnShortfall {
    std::vector<std::string> Failing;   // the lines of the columns not failing for want of a member alone
    std::vector<std::string> NoMember;  // "1階 柱[3] 柱脚"
    std::vector<std::string> FeetOnNothing;  // 1F feet on no sill and no foundation: "1階 柱[3] 柱脚"
    std::vector<std::string> Needs;     // "1階 柱[3] 柱脚　必要引張耐力 32.15kN"
    std::string Strongest;              // "柱頭柱脚（ぬ）... 30.00kN"
};
TColumnShortfall ColumnHardwareShortfall(const BuildingModel& Building, const TKeisanMain& Results,
                                         const TList_KeisanWarning& Warnings, int CalcKind);

// The decision behind each line of ColumnHardwareShortfall, for one end of
// one column (its identifier): None where no force is asked for there or a
// fitting of the master carries it and the end has a member to take it.
TColumnEndShortfall ColumnEndShortfall(const BuildingModel& Building, const TKeisanMain& Results, Integer ColumnId,
                                       bool Head, int CalcKind);

// Every column end that holds no hardware and meets no member it could be
// fastened to (a foot with no sill or beam under it, a head with no beam
// over it), as ColumnHardwareShortfall names them; a first-storey foot is
// never one (see FirstStoreyFeetOnNothing).
std::vector<std::string> ColumnEndsWithoutMember(const BuildingModel& Building);

// The first-storey feet that nothing holds: no sill, beam or column meets
// them, they do not reach below the first storey's level (the foundation's
// joint) and no strip or mat foundation lies under them, so the hardware
// placed at them has nothing to be fixed to.
std::vector<std::string> FirstStoreyFeetOnNothing(const BuildingModel& Building);

// Said after a joint run when the project's joint settings name no joint
// environment (仕口マスタ) and hold no placement rule, so no rule gave any
// end a joint: where the environment is chosen. "" otherwise.
std::string NoJointMasterNote(const std::string& JointSettingsFile);

// The closing message: what was placed, and for the hardware run the
// columns still failing: those no fitting of the master is strong enough
// for, with the force asked and the strongest fitting, and the ends left
// without hardware for want of a member.
std::string PlacementReportText(const TPlacementTally& Tally, const std::vector<std::string>* FailingColumns,
                                const TColumnShortfall* Shortfall = nullptr);
