#pragma once

// The structural calculation run: settings, regions, building information,
// input extraction and the lateral checks in one fixed order, with the
// phases of the member checks, the two routes and the foundations taken
// from a phase table that their subsystems fill.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/keisan/keisan_labels.h"
#include "platform/types.h"

class BuildingModel;
class TKeisanMain;
class TList_KeisanWarning;
class TKeisanEnv;
class TDataWorkFile;
class TNCSet;
class TProgressWindow;
struct TCalcRun;
struct TCalcStoreyRegions;

// What a phase of the table is handed.
struct TCalcPhaseContext {
    TCalcRun& Run;
    const TCalcStoreyRegions& Regions;
    TProgressWindow* Progress;
    const TNCSet& NCSet;  // built for this run, handed on untouched
};
// False sets the stop state of the run.
using TCalcPhase = std::function<bool(TCalcPhaseContext&)>;

enum class TCalcPhaseId {
    SectionMembers,        // members for the section checks, every kind
    SectionModel,          // supports, sections, load paths, stresses, on-beam stiffness
    SectionChecks,         // buckling and bearing
    AllowableStressRoute,  // axis, zone and eccentricity checks, Ai, joints, sills (K0, K1)
    PerformanceRoute,      // performance-indication wall quantity to perimeter joints (K2, K3)
    ColumnBeamJoints,      // column-end and beam-end joints of K3
    Foundations,
    Sills,                 // sill, anchor-bolt and hold-down checks on their own (joint recalculation)
    Overturning,           // the overturning moment after the foundations (K0, K1)
    Count
};
// An empty phase removes the entry; a run that needs a missing entry stops
// with EServiceNotAvailable naming the step.
void SetCalcPhase(TCalcPhaseId Id, TCalcPhase Phase);
// Runs one entry of the table outside a run; a missing entry raises
// EServiceNotAvailable. The phase's own result.
bool RunCalcPhase(TCalcPhaseId Id, TCalcPhaseContext& Context);

// The window the run reports to; without a factory the steps go nowhere.
using TCalcProgressFactory = std::function<std::unique_ptr<TProgressWindow>()>;
void SetCalcProgressFactory(TCalcProgressFactory Factory);
// The machine-settings dialog: true when it closed with OK.
using TMachineSettingsPrompt = std::function<bool()>;
void SetMachineSettingsPrompt(TMachineSettingsPrompt Prompt);

// The settings of the run, reloaded at its start.
TKeisanEnv& CalcKeisanEnv();
// Loads CalcKeisanEnv() from the open project's 構造計算用設定.ini, else the
// master copy in the folder start-up keeps it in (gEstablishmentDir), as
// every run does. Empty when loaded; else why the project's file cannot be
// read (it stays unread: its lost values would be taken as defaults).
std::string LoadCalcKeisanEnv();
// The members of the checks (element addresses in index form).
extern std::vector<Integer> gCalcMemberList;
extern uint8_t gCalcWasCalculated;
// Refills gCalcMemberList with the member kinds of the checks.
void FillCalcMemberList(const BuildingModel& Building);

// False when an argument is missing, the settings are refused, the run was
// stopped or an exception was caught (reported). Raises only
// EIdentifierCounterFull, a number the run cannot hand out: before the
// last results and warnings are cleared when the list has too few numbers
// left for as many regions as the last run derived (at least one), else
// when a level's regions meet too few; the caller takes the plan and the
// results back. Refused, when given, is set while the run left the results
// as they were (refused or cancelled before it cleared them).
// Building: the model calculated; the run stores the regions it derives
// into it and reads the rest only.
bool RunStructuralCalculation(BuildingModel& Building, TKeisanMain* Root, TList_KeisanWarning* Warnings,
                              bool* Refused = nullptr);

// The message that refuses a run with these settings before anything is
// cleared; empty when they can be calculated.
std::string CalcSettingsProblem(uint8_t Kind, int32_t Storeys, const TDataWorkFile& Work, const TKeisanEnv& Env);
// The same for the building's values the kind reads that no building has:
// heights 建物情報 refuses (a floor not above the one below, the 1F floor
// below its sill, ...) and, on the kinds that load the floors, a room left
// without a use or finish load in its own settings and the project's.
std::string CalcModelProblem(const BuildingModel& Building, uint8_t Kind, const TDataWorkFile& Work);

// The ending of a run: with "1/4バランスがNGの場合に偏心率による検定を行う" on
// and none of the eccentricity warnings of the method in use, the balance
// warnings 229 and 230 go.
void RemoveBalanceWarnings(uint8_t Kind, const TKeisanEnv& Env, TList_KeisanWarning& Warnings);

// The number of progress steps the kind's phases announce for the model
// and member list as they stand, the progress bar's maximum.
int32_t CalcStepCount(const BuildingModel& Building, uint8_t Kind, int32_t Storeys, const TKeisanEnv& Env,
                      const TDataWorkFile& Work);

// "R" for the roof level, else the number.
std::string CalcLevelLabel(int32_t Level, int32_t Storeys);
