/*
 * Runs the machining error checks in a fixed order and reports progress while they add to the
 * caller's error list. The step plan is assembled once from the steps declared by the joint,
 * member and machining checks, then arranged by the two name lists here. A separate registry maps
 * check names to functions, and a step runs only when its check is installed there and one of its
 * gate kinds is enabled. The progress maximum is counted with the same test, so count and run must
 * change together. A finished run sets gErrorSearchDone, which ConsumeErrorSearchDone later turns
 * into a clearing of member flags.
 */
#include "errorcheck/error_search.h"

#include <map>
#include <memory>

#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/joint_checks.h"
#include "errorcheck/machining_checks.h"
#include "errorcheck/member_checks.h"
#include "errorcheck/side_data.h"
#include "model/access/element_table_visitor.h"
#include "model/access/member_access.h"
#include "model/outlines/grid_crossings.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "model/tables/roof_records.h"
#include "platform/exceptions.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

bool gErrorSearchDone = false;

namespace {

// A function-local static is constructed at first use, so installing a check does not depend on
// the initialisation order of source files. The transparent comparator lets find take a
// string_view without building a string.
std::map<std::string, TErrorCheck, std::less<>>& Installed() {
    static std::map<std::string, TErrorCheck, std::less<>> m;
    return m;
}

// An empty kind list gives false, so a step declared with an empty gate does not run.
bool AnyEnabled(const TErrorEnvSet& Env, const std::vector<int>& Kinds) {
    for (int k : Kinds)
        if (Env.GetEnv(k).Enabled) return true;
    return false;
}

bool StepRuns(const TErrorSearchStep& S, const TErrorEnvSet& Env) {
    // The function is looked up in the registry, not taken from S.Run: a step whose check is not
    // installed is passed over silently.
    return GetErrorCheck(S.Check) && AnyEnabled(Env, S.Gate);
}

// Counts groups, not kinds: with groups {1} and {2, 3} and kinds 2 and 3 enabled the result is 1;
// enabling kind 1 as well makes it 2.
int StepCount(const TErrorSearchStep& S, const TErrorEnvSet& Env) {
    if (!StepRuns(S, Env)) return 0;
    int n = 0;
    for (const auto& g : S.ProgressGroups)
        if (AnyEnabled(Env, g)) ++n;
    return n;
}

// Asked both when counting and when running mode 0, so that the progress maximum agrees with the
// steps that run.
bool CombinationType(const TMetalMaker& M) { return M.Kind == kMakerCretec || M.Kind == kMakerPanelWork; }

}  // namespace

namespace {

// The order of the full search, by step name.
constexpr const char* cFullSearchOrder[] = {
    "CheckEndJointMissing",
    "CheckNearPartner",
    "CheckColumnAboveRoof",
    "CheckCarriedDeeperMember",
    "CheckCrossingNearColumnEnd",
    "CheckFloorPlywoodName",
    "CheckSlitEndBoltPipe",
    "CheckPipeBoltInterference",
    "CheckPipePipeInterference",
    "CheckPinwheel",
    "CheckBoltInterference",
    "CheckHipValleyEndShape",
    "CheckJoistRegions",
    "CheckNumbersNotSet",
    "CheckRoofPlywoodNumbers",
    "CheckHiuchiInterference",
    "CheckStrapBoltInterference",
    "CheckFloorPlywoodSupport",
    "CheckMemberOverlap",
    "CheckCombinedBeamWidth",
    "CheckHousingRemainder",
    "CheckEaveReach",
    "CheckMemberLength",
    "CheckSpliceColumnBelow",
    "CheckBraceSupports",
    "CheckHiuchiPartner",
    "CheckSpliceHiuchi",
    "CheckSpliceSection",
    "CheckFloorHeight",
    "CheckBraceSpan",
    "CheckRafterHousingDepth",
    "CheckColumnTenonGap",
    "CheckTwoLevelBolts",
    "CheckJoistBolt",
    "CheckJoistHousingRemainder",
    "CheckRoofPlywoodPoints",
    "CheckFloorPlywoodPoints",
    "CheckLowPitchHipValley",
    "CheckKabutoRafter",
    "CheckInsulationNumber",
    "CheckEndJointPartner",
    "CheckBraceInsulation",
    "CheckBeamDepthRank",
    "CheckCantilever",
    "CheckPartitionSupport",
    "CheckKabutoEaveOverlap",
    "CheckEndHardwareProtrusion",
    "CheckColumnCrossMemberGap",
    "CheckColumnHardwareAtBeam",
    "CheckSpliceStuds",
    "CheckStudSupports",
    "CheckColumnSupport",
    "CheckJoistEndPartner",
    "CheckColumnTenonOffset",
    "CheckSideCentresClose",
    "CheckSpliceCentreOffset",
    "CheckColumnSideCentreOffset",
    "CheckStudReceiverSupport",
    "CheckFramingWidth",
    "CheckLoweredBeamRafterNotch",
    "CheckJointBoltPosition",
};

// The order of the machining-combination search.
constexpr const char* cCombinationSearchOrder[] = {
    "CheckPipeBoltInterference",
    "CheckPipePipeInterference",
    "CheckBoltInterference",
    "CheckColumnTenonGap",
};

const TErrorSearchPlan& SearchPlan() {
    // Built on the first call and reused afterwards. If building throws, the static stays
    // uninitialised and the next call tries again. The plan holds copies of the steps, so the
    // local declared list may go, but the names are bare pointers and must outlive the plan, as
    // string literals do.
    static const TErrorSearchPlan plan = [] {
        TErrorSearchSteps declared;
        DeclareJointErrorSteps(declared);
        DeclareMemberErrorSteps(declared);
        DeclareMachiningErrorSteps(declared);
        return BuildErrorSearchPlan(declared, cFullSearchOrder, cCombinationSearchOrder);
    }();
    return plan;
}

}  // namespace

TErrorSearchStep ErrorCheckStep(const char* Check, TErrorCheck Run, std::vector<int> Gate) {
    // The group must copy Gate before the return line moves it; taken afterwards it could be
    // empty, and the step would then add nothing to the progress maximum.
    std::vector<std::vector<int>> groups{Gate};
    return {Check, Check, Run, std::move(Gate), std::move(groups), 0};
}

TErrorSearchStep SilentErrorCheckStep(const char* Check, TErrorCheck Run, std::vector<int> Gate) {
    // With no groups StepCount returns 0, yet the gate still decides whether the step runs.
    return {Check, Check, Run, std::move(Gate), {}, 0};
}

TErrorSearchPlan BuildErrorSearchPlan(const TErrorSearchSteps& Declared, std::span<const char* const> FullOrder,
                                      std::span<const char* const> CombinationOrder) {
    // Keyed by step name, not check name, since one check may run as two steps. The pointers lead
    // into Declared, which is not changed during this call.
    std::map<std::string_view, const TErrorSearchStep*, std::less<>> byName;
    for (const auto& s : Declared)
        if (!byName.emplace(s.Step, &s).second)
            throw EAssertionFailed(std::string("エラー検索の手順「") + s.Step + "」が二度宣言されています");
    std::map<std::string_view, bool, std::less<>> used;
    auto take = [&](std::span<const char* const> Order) {
        TErrorSearchSteps steps;
        for (const char* name : Order) {
            auto it = byName.find(name);
            // A step declared with a null function is refused here just like an undeclared one, so
            // the finished lists hold no null Run.
            if (it == byName.end() || !it->second->Run)
                throw EAssertionFailed(std::string("エラー検索の手順「") + name + "」のチェックが登録されていません");
            steps.push_back(*it->second);
            used[name] = true;
        }
        return steps;
    };
    // Both orders are taken before the test for unused steps, because one appearance in either
    // order is enough. A step may stand in both, as CheckBoltInterference does.
    TErrorSearchPlan plan{take(FullOrder), take(CombinationOrder)};
    for (const auto& s : Declared)
        if (!used.count(s.Step))
            throw EAssertionFailed(std::string("エラー検索の手順「") + s.Step + "」はどの検索の順番にもありません");
    return plan;
}

const TErrorSearchSteps& FullSearchSteps() { return SearchPlan().Full; }

const TErrorSearchSteps& CombinationSearchSteps() { return SearchPlan().Combination; }

bool SetErrorCheck(std::string_view Name, TErrorCheck Check) {
    bool known = false;
    // Compares the check's name, not the step's, so one installation serves each step that shares
    // the check. Asking for the lists also builds the plan if that has not happened yet.
    for (const auto* table : {&FullSearchSteps(), &CombinationSearchSteps()})
        for (const auto& s : *table)
            if (Name == s.Check) known = true;
    if (!known) return false;
    // Installing under a name already present replaces the earlier function. Removing a check that
    // is not installed changes nothing and still returns true.
    if (Check) Installed()[std::string(Name)] = Check;
    else if (auto it = Installed().find(Name); it != Installed().end()) Installed().erase(it);
    return true;
}

TErrorCheck GetErrorCheck(std::string_view Name) {
    auto it = Installed().find(Name);
    return it == Installed().end() ? nullptr : it->second;
}

void InstallDeclaredErrorChecks(void (*Declare)(TErrorSearchSteps& Steps)) {
    TErrorSearchSteps steps;
    Declare(steps);
    for (const auto& s : steps) SetErrorCheck(s.Check, s.Run);
}

int CountErrorSearchSteps(Byte Mode, const TErrorEnvSet& Env, const TMetalMaker& Maker) {
    // The starting 1 is the step that finish() takes at the end of a run. In mode 1 with three
    // enabled progress groups the result is 4; a mode other than 0 and 1 gives 1.
    int n = 1;
    if (Mode == 0) {
        ++n;
        if (CombinationType(Maker))
            for (const auto& s : CombinationSearchSteps()) n += StepCount(s, Env);
    } else if (Mode == 1) {
        for (const auto& s : FullSearchSteps()) n += StepCount(s, Env);
    }
    return n;
}

void RunErrorSearch(const BuildingModel& Building, Byte Mode, TStringList& Errors, TErrorSearchProgress& Progress) {
    Progress.SetBusy(true);
    TStringList side, columnSide;
    // The run loads its own settings from the ini, so changes made in memory elsewhere and not yet
    // saved do not affect it.
    TErrorEnvSet env;
    TMemIniFile ini(gIniFile);
    TMetalMaker maker;
    // The checks build the machining of member after member and edit nothing.
    const TGridCrossingsHeld crossings(Building);
    // Called on the normal path and from the catch block, so a failure inside the try still takes
    // the last progress step and ends the busy state set above.
    auto finish = [&] {
        side.Clear();
        columnSide.Clear();
        Progress.SetMessage("エラー検索(終了処理中)...");
        Progress.StepIt();
        Progress.SetBusy(false);
    };
    // Cleared before the checks start, so notes from an earlier run do not mix with this one's.
    ErrorSearchNotes().clear();
    try {
        // Settings and maker must both be loaded before the maximum is counted, since the count
        // depends on the enabled kinds and on the placement type. The maker is read again here
        // because ApplyMakerToErrorEnv keeps its own copy local.
        ApplyMakerToErrorEnv(&ini, &env, gMetalPath);
        maker.Joints.fill(false);
        maker.Load(IncludeTrailingPathDelimiter(gMetalPath) + "MetalMaker.ini");
        Progress.SetMax(CountErrorSearchSteps(Mode, env, maker));
        Progress.MoveUp(20);
        if (Mode != 0) Progress.Show();
        Progress.SetMessage("エラー検索(初期化中)...");
        // Must precede the checks, which receive both lists as const references and cannot fill
        // them.
        BuildSideLists(Building, side, columnSide);

        auto run = [&](const TErrorSearchSteps& steps) {
            for (const auto& s : steps) {
                if (!StepRuns(s, env)) continue;
                // The argument record is a temporary that refers to locals of this run, so a check
                // must not keep it after returning. ModeFlag comes from the step and lets a shared
                // check know which of its steps is running.
                GetErrorCheck(s.Check)(
                    TErrorCheckArgs{env, Progress, Errors, side, columnSide, maker, Building, s.ModeFlag});
            }
        };
        if (Mode == 0) {
            Progress.SetMessage("エラー検索(加工組み合わせ)...");
            if (CombinationType(maker)) run(CombinationSearchSteps());
        } else if (Mode == 1) {
            run(FullSearchSteps());
        }
        // Reached only when no check has thrown; after a failure the flag keeps its former value.
        // It is also set when mode 0 had nothing to run.
        gErrorSearchDone = true;
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

bool ConsumeErrorSearchDone(BuildingModel& Building) {
    if (!gErrorSearchDone) return false;
    for (int base = 0; base <= kBaseBolt; ++base) {
        // Skipping the alias avoids walking the beam table twice.
        if (base == kBaseBeamAlias) continue;  // the beam table again
        VisitElementTable(Building, base, [&](auto& Table) {
            // Table indexes start at 1 and include Count, and OfsAddress joins base and index into
            // the member's address. An empty table is passed over.
            for (Integer i = 1; i <= Table.Count(); ++i) ClearMemberFlagBitOfIndex(Building, OfsAddress(base, i), 23);
        });
    }
    // Reset only after the tables are done, so if clearing throws, the flag stays set and the next
    // call starts over. Clearing a bit that is already clear does no harm.
    gErrorSearchDone = false;
    return true;
}
