#pragma once

// Which commands of the plan editor have something to work on: a change or
// delete command needs an element of its kind, a join command two, a roof
// command roof faces on the current floor, a calculation output results of
// a suitable calculation kind.

#include <array>
#include <cstdint>
#include <functional>

#include "core/operation_codes.h"
#include "model/tables/element_kinds.h"

class BuildingModel;

// Members per element kind on the floor last counted.
extern std::array<int32_t, 160> gLevelCounts;

// What the availability reads besides the model.
struct TAvailabilityContext {
    bool ProjectOpen = false;
    uint8_t CurLevel = 1;        // FCurLevel
    uint8_t StoreyCount = 2;     // the roof level is StoreyCount + 1
    uint8_t CalcKind = 0;        // 0 なし .. 4 断面算定
    bool Calculated = false;     // results exist
    bool ResultsCurrent = false; // and are not marked out of date
    bool MetalMakerIniExists = false;
    bool MachineEnvSwitch = false;   // the metal maker's machine-environment switch
    bool ZairaiListExists = false;   // gMastDir/Zairai/_List.dat
    int32_t NCMachineKind = 0;
    bool PlanDXFLoaded = false;
    bool SectionDXFNamed = false;
    bool AutoUnfoldSearch = false;   // 自動展開検索_縦材/_横材/_壁
};

// The setter of the command states: mode 1 enables, other modes show.
using TCommandStateSetter = std::function<void(int Mode, TOpeType Op, bool Value)>;

// Counts the members of the kinds asked for on floor Level (columns, struts,
// grid axes and the roof-level kinds on Context.CurLevel); kinds it does not
// know keep their counters. Selector -1 counts every eave record.
void CountLevelMembers(const BuildingModel& M, const TElementKindSet& Kinds, uint8_t Level, int32_t Selector,
                       const TAvailabilityContext& Context);

// Sets every command this availability knows to its state.
void UpdateCommandAvailability(const BuildingModel& M, const TAvailabilityContext& Context,
                               const TCommandStateSetter& Set);
