#include "errorcheck/error_search.h"

#include <map>
#include <memory>

#include "core/owner_info.h"
#include "core/program_paths.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/machining_checks.h"
#include "errorcheck/side_data.h"
#include "model/access/element_table_visitor.h"
#include "model/access/member_access.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "model/tables/roof_records.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

bool gErrorSearchDone = false;

namespace {

using G = std::vector<std::vector<int>>;

// A step whose one progress group is its gate.
TErrorSearchStep Step(const char* Check, std::vector<int> Gate, int ModeFlag = 0) {
    G groups{Gate};
    return {Check, std::move(Gate), std::move(groups), ModeFlag};
}

// The bolt check runs a column part ({19, 20}) and a horizontal part ({21}),
// each stepping the bar.
TErrorSearchStep BoltStep() { return {"CheckBoltInterference", {19, 20, 21}, G{{19, 20}, {21}}, 0}; }

std::map<std::string, TErrorCheck, std::less<>>& Installed() {
    static std::map<std::string, TErrorCheck, std::less<>> m;
    return m;
}

bool AnyEnabled(const TErrorEnvSet& Env, const std::vector<int>& Kinds) {
    for (int k : Kinds)
        if (Env.GetEnv(k).Enabled) return true;
    return false;
}

bool StepRuns(const TErrorSearchStep& S, const TErrorEnvSet& Env) {
    return GetErrorCheck(S.Check) && AnyEnabled(Env, S.Gate);
}

int StepCount(const TErrorSearchStep& S, const TErrorEnvSet& Env) {
    if (!StepRuns(S, Env)) return 0;
    int n = 0;
    for (const auto& g : S.ProgressGroups)
        if (AnyEnabled(Env, g)) ++n;
    return n;
}

bool CombinationType(const TMetalMaker& M) { return M.Kind == kMakerCretec || M.Kind == kMakerPanelWork; }

}  // namespace

const std::vector<TErrorSearchStep>& FullSearchSteps() {
    static const std::vector<TErrorSearchStep> steps = {
        Step("CheckEndJointMissing", {0, 1, 2}),
        Step("CheckNearPartner", {3, 4, 5}),
        {"CheckColumnAboveRoof", {6}, G{}, 0},  // shows no progress
        Step("CheckCarriedDeeperMember", {7, 8, 9}),
        Step("CheckCrossingNearColumnEnd", {10}),
        Step("CheckFloorPlywoodName", {11}),
        Step("CheckSlitEndBoltPipe", {12}),
        Step("CheckPipeBoltInterference", {13, 14, 26, 27}),
        Step("CheckPipePipeInterference", {15, 28}),
        Step("CheckPinwheel", {16}),
        BoltStep(),
        Step("CheckHipValleyEndShape", {25}),
        Step("CheckJoistRegions", {29}),
        Step("CheckNumbersNotSet", {30}),
        Step("CheckRoofPlywoodNumbers", {31}),
        Step("CheckHiuchiInterference", {32}),
        Step("CheckStrapBoltInterference", {33}),
        Step("CheckFloorPlywoodSupport", {34}),
        Step("CheckMemberOverlap", {35, 36, 37}),
        Step("CheckCombinedBeamWidth", {39}),
        Step("CheckHousingRemainder", {40}),
        Step("CheckEaveReach", {42}),
        Step("CheckMemberLength", {43, 44, 45, 46, 47, 48, 49}),
        Step("CheckSpliceColumnBelow", {50, 161}),
        Step("CheckFramingSupports", {51, 52}, 0),
        Step("CheckHiuchiPartner", {53}),
        Step("CheckSpliceHiuchi", {54}),
        Step("CheckSpliceSection", {55}),
        Step("CheckFloorHeight", {56}),
        Step("CheckBraceSpan", {57}),
        Step("CheckRafterHousingDepth", {58}),
        Step("CheckColumnTenonGap", {59}),
        Step("CheckTwoLevelBolts", {60}),
        Step("CheckJoistBolt", {61}),
        Step("CheckJoistHousingRemainder", {41}),
        Step("CheckRoofPlywoodPoints", {62}),
        Step("CheckFloorPlywoodPoints", {63}),
        Step("CheckLowPitchHipValley", {64}),
        Step("CheckKabutoRafter", {65}),
        Step("CheckInsulationNumber", {66}),
        Step("CheckEndJointPartner", {67, 68}),
        Step("CheckBraceInsulation", {69}),
        {"CheckBeamDepthRank", {70, 71, 72, 73}, G{}, 0},  // does nothing, shows nothing
        Step("CheckCantilever", {75, 76, 77}),
        Step("CheckPartitionSupport", {78}),
        Step("CheckKabutoEaveOverlap", {79}),
        Step("CheckEndHardwareProtrusion", {18}),
        Step("CheckColumnCrossMemberGap", {140}),
        Step("CheckColumnHardwareAtBeam", {141}),
        Step("CheckSpliceStuds", {142, 143}),
        Step("CheckFramingSupports", {146, 147}, 1),
        Step("CheckColumnSupport", {148, 149}),
        Step("CheckJoistEndPartner", {150, 151}),
        Step("CheckColumnTenonOffset", {152, 153, 154, 163, 164}),
        Step("CheckSideCentresClose", {155}),
        Step("CheckSpliceCentreOffset", {156}),
        Step("CheckColumnSideCentreOffset", {157}),
        Step("CheckStudReceiverSupport", {158}),
        Step("CheckFramingWidth", {159}),
        Step("CheckLoweredBeamRafterNotch", {160}),
        Step("CheckJointBoltPosition", {162}),
    };
    return steps;
}

const std::vector<TErrorSearchStep>& CombinationSearchSteps() {
    static const std::vector<TErrorSearchStep> steps = {
        Step("CheckPipeBoltInterference", {13, 14, 26, 27}),
        Step("CheckPipePipeInterference", {15, 28}),
        BoltStep(),
        Step("CheckColumnTenonGap", {59}),
    };
    return steps;
}

bool SetErrorCheck(std::string_view Name, TErrorCheck Check) {
    bool known = false;
    for (const auto* table : {&FullSearchSteps(), &CombinationSearchSteps()})
        for (const auto& s : *table)
            if (Name == s.Check) known = true;
    if (!known) return false;
    if (Check) Installed()[std::string(Name)] = Check;
    else if (auto it = Installed().find(Name); it != Installed().end()) Installed().erase(it);
    return true;
}

TErrorCheck GetErrorCheck(std::string_view Name) {
    auto it = Installed().find(Name);
    return it == Installed().end() ? nullptr : it->second;
}

int CountErrorSearchSteps(Byte Mode, const TErrorEnvSet& Env, const TMetalMaker& Maker) {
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

void RunErrorSearch(Byte Mode, TStringList& Errors, TErrorSearchProgress& Progress) {
    Progress.SetBusy(true);
    TStringList side, columnSide;
    TErrorEnvSet env;
    TMemIniFile ini(gIniFile);
    TMetalMaker maker;
    auto finish = [&] {
        side.Clear();
        columnSide.Clear();
        Progress.SetMessage("エラー検索(終了処理中)...");
        Progress.StepIt();
        Progress.SetBusy(false);
    };
    ErrorSearchNotes().clear();
    try {
        ApplyMakerToErrorEnv(&ini, &env, gMetalPath);
        maker.Joints.fill(false);
        maker.Load(IncludeTrailingPathDelimiter(gMetalPath) + "MetalMaker.ini");
        Progress.SetMax(CountErrorSearchSteps(Mode, env, maker));
        Progress.MoveUp(20);
        if (Mode != 0) Progress.Show();
        Progress.SetMessage("エラー検索(初期化中)...");
        BuildSideLists(side, columnSide);

        auto run = [&](const std::vector<TErrorSearchStep>& steps) {
            for (const auto& s : steps) {
                if (!StepRuns(s, env)) continue;
                GetErrorCheck(s.Check)(TErrorCheckArgs{env, Progress, Errors, side, columnSide, maker, s.ModeFlag});
            }
        };
        if (Mode == 0) {
            Progress.SetMessage("エラー検索(加工組み合わせ)...");
            if (CombinationType(maker)) run(CombinationSearchSteps());
        } else if (Mode == 1) {
            run(FullSearchSteps());
        }
        gErrorSearchDone = true;
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

bool ConsumeErrorSearchDone() {
    if (!gErrorSearchDone) return false;
    BuildingModel& m = Model();
    for (int base = 0; base <= kBaseBolt; ++base) {
        if (base == kBaseBeamAlias) continue;  // the beam table again
        VisitElementTable(m, base, [&](auto& Table) {
            for (Integer i = 1; i <= Table.Count(); ++i) ClearMemberFlagBitOfIndex(OfsAddress(base, i), 23);
        });
    }
    gErrorSearchDone = false;
    return true;
}
