#pragma once

// The machining error search: loads the error settings of the open project,
// builds the side lists, runs the checks in their fixed order (each only
// when one of its kinds is enabled) and leaves what they find in the error
// list it is given. Each check declares its step beside itself; the
// search holds only the order of the steps.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

class BuildingModel;
class TErrorEnvSet;
class TMetalMaker;
class TStringList;

// The progress window as the search drives it; the caller creates it.
class TErrorSearchProgress {
public:
    virtual ~TErrorSearchProgress() = default;
    virtual void SetMax(int Max) = 0;
    virtual void StepIt() = 0;
    virtual void SetMessage(const std::string& Text) = 0;
    virtual void MoveUp(int Pixels) = 0;
    virtual void Show() = 0;
    // The hourglass over the whole run.
    virtual void SetBusy(bool Busy) = 0;
};

// What a check is given. A check shows its own progress text, steps the bar
// once per part it runs, and adds its findings through IsNewError.
struct TErrorCheckArgs {
    TErrorEnvSet& Env;
    TErrorSearchProgress& Progress;
    TStringList& Errors;
    const TStringList& SideList;
    const TStringList& ColumnSideList;
    const TMetalMaker& Maker;
    const BuildingModel& Building;  // the building searched
    int ModeFlag = 0;  // the two calls of one check tell their kind pairs apart
};
using TErrorCheck = void (*)(const TErrorCheckArgs& Args);

// One step of the search as the file of its check declares it: the step's
// name (the check's, unless one check runs as two steps), the check's name
// and the check, its gate kinds, the groups of kinds each of which, when one
// is enabled, the check steps the progress bar for, and the mode flag it
// passes.
struct TErrorSearchStep {
    const char* Step;
    const char* Check;
    TErrorCheck Run;
    std::vector<int> Gate;
    std::vector<std::vector<int>> ProgressGroups;
    int ModeFlag = 0;
};
using TErrorSearchSteps = std::vector<TErrorSearchStep>;
// A step whose one progress group is its gate.
TErrorSearchStep ErrorCheckStep(const char* Check, TErrorCheck Run, std::vector<int> Gate);
// A step that shows no progress.
TErrorSearchStep SilentErrorCheckStep(const char* Check, TErrorCheck Run, std::vector<int> Gate);

// The full search, in order.
const TErrorSearchSteps& FullSearchSteps();
// The machining-combination search (mode 0), in order.
const TErrorSearchSteps& CombinationSearchSteps();

// Both searches put together from the declared steps, each order a list of
// step names. EAssertionFailed, naming the step, for a name no file
// declares, a step declared twice and a declared step no order runs; the
// search builds its two lists this way when first asked, at start-up.
struct TErrorSearchPlan {
    TErrorSearchSteps Full;
    TErrorSearchSteps Combination;
};
TErrorSearchPlan BuildErrorSearchPlan(const TErrorSearchSteps& Declared, std::span<const char* const> FullOrder,
                                      std::span<const char* const> CombinationOrder);

// Installs (nullptr: removes) the check of that name; false for a name no
// step carries.
bool SetErrorCheck(std::string_view Name, TErrorCheck Check);
TErrorCheck GetErrorCheck(std::string_view Name);
// Installs the check of every step that Declare lists.
void InstallDeclaredErrorChecks(void (*Declare)(TErrorSearchSteps& Steps));

// The progress maximum of a run: 1, one for mode 0's own step, and one per
// progress group with an enabled kind of the steps whose check is installed.
int CountErrorSearchSteps(Byte Mode, const TErrorEnvSet& Env, const TMetalMaker& Maker);

// Mode 0: the machining combinations (only for placement types 4 and 7);
// mode 1: the full search, over Building. Errors found are appended to
// Errors. A failure ends the run and reaches the caller; the errors added so
// far stay.
void RunErrorSearch(const BuildingModel& Building, Byte Mode, TStringList& Errors, TErrorSearchProgress& Progress);

// Set after every search's checks; the editor clears member flag 23 of every
// member at its next refresh and resets it.
extern bool gErrorSearchDone;
// The editor's side of the flag: when set, clears flag bit 23 of every
// member of every element table of Building and resets the flag; true when
// it did.
bool ConsumeErrorSearchDone(BuildingModel& Building);
