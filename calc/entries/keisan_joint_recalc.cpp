#include "calc/entries/keisan_joint_recalc.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "calc/common/keisan_calc_regions.h"
#include "calc/common/keisan_extract_context.h"
#include "calc/common/keisan_storey_regions.h"
#include "calc/driver/keisan_driver.h"
#include "calc/foundations/keisan_as_foundations.h"
#include "calc/horizontal/keisan_as_joints.h"
#include "calc/horizontal/keisan_nvalue_check.h"
#include "calc/results/main/keisan_generation.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_warnings.h"
#include "core/keisan/keisan_env.h"
#include "core/settings/nc_settings.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "platform/sysutils.h"

namespace {

int32_t CalcStoreys(const BuildingModel& Building) { return std::min<int32_t>(Building.Info.FloorCount, 4); }

// Floor-area outlines of storeys 1..N and the diaphragm outlines of levels
// 2..N+1; missing regions are derived and stored as in a run.
void AcquireOutlines(BuildingModel& Building, TCalcStoreyRegions& R, bool Section) {
    const int32_t n = CalcStoreys(Building);
    for (int32_t s = 1; s <= n; ++s)
        AcquireCalcRegion(Building, 0, static_cast<uint8_t>(s), &R.FloorOutlines[static_cast<size_t>(s)]);
    for (int32_t l = 2; l <= n + 1; ++l) {
        AcquireCalcRegion(Building, 1, static_cast<uint8_t>(l), &R.WallDiaphragms[static_cast<size_t>(l)]);
        if (Section)
            AcquireCalcRegion(Building, 2, static_cast<uint8_t>(l), &R.SectionDiaphragms[static_cast<size_t>(l)]);
    }
}

void RemoveWarnings(TList_KeisanWarning* Warnings, bool (*Removed)(int16_t)) {
    if (!Warnings) return;
    for (int32_t i = Warnings->Count() - 1; i >= 0; --i)
        if (Removed(Warnings->GetItem(i)->Code)) Warnings->Delete(i);
}

// The open project's calculation settings, loaded as a run loads them:
// the figures of the joints re-checked are then those a run would give.
void LoadProjectSettings() {
    if (const std::string why = LoadCalcKeisanEnv(); !why.empty())
        throw EServiceNotAvailable("構造計算用設定が読み込めないため、仕口を再計算できません。\n" + why);
}

// The warnings as a sorted list of their texts: a recheck takes its own
// out and adds them again at the end.
std::vector<std::string> WarningsImage(const TList_KeisanWarning* Warnings) {
    std::vector<std::string> v;
    if (!Warnings) return v;
    for (int32_t i = 0; i < Warnings->Count(); ++i) {
        const TKeisanWarning& w = *Warnings->GetItem(i);
        v.push_back(std::to_string(w.Code) + ',' + std::to_string(w.ElementId) + ',' + std::to_string(w.LocateId) +
                    ',' + std::to_string(w.Storey) + ',' + std::to_string(w.Highlight) + ',' + w.Prefix + '\n' +
                    w.Detail);
    }
    std::sort(v.begin(), v.end());
    return v;
}

// The sections and warnings a recheck works over as they stood before it.
// The date is that of the results' last change: when the recheck ends, also
// half way, it is stamped only when a section or a warning is not what it
// was, so a second run over joints it changed nothing of leaves the date
// and the report's currency as they were, and is no step.
class TRecheckStamp {
public:
    TRecheckStamp(TKeisanMain& Root, const TList_KeisanWarning* Warnings, std::initializer_list<int> Sections)
        : fRoot(Root), fWarnings(Warnings), fWarningsBefore(WarningsImage(Warnings)) {
        for (const int s : Sections) fImages.emplace_back(s, Root.SaveSectionToBytes(s));
    }
    ~TRecheckStamp() {
        try {
            if (WarningsImage(fWarnings) == fWarningsBefore &&
                std::none_of(fImages.begin(), fImages.end(),
                             [this](const auto& I) { return fRoot.SaveSectionToBytes(I.first) != I.second; }))
                return;
        } catch (...) {
            // An image that cannot be made is taken as a change.
        }
        fRoot.SetCalcDate(Now());
        fRoot.SetAuxFlag(0);
    }
    TRecheckStamp(const TRecheckStamp&) = delete;
    TRecheckStamp& operator=(const TRecheckStamp&) = delete;

private:
    TKeisanMain& fRoot;
    const TList_KeisanWarning* fWarnings;
    std::vector<std::string> fWarningsBefore;
    std::vector<std::pair<int, std::string>> fImages;
};

}  // namespace

void RecalcNValueJoints(BuildingModel& Building, TKeisanMain& Root, TList_KeisanWarning* Warnings) {
    if (!Root.Calculated) return;
    // Only the N values are worked out again: the other members stay as
    // the run left them, and an undo step shares their images.
    const TRecheckStamp stamp(Root, Warnings, {Root.SectionOf(&Root.NValues)});
    MarkResultSectionsChanged(Root, {Root.SectionOf(&Root.NValues)});
    LoadProjectSettings();
    TDataWorkFile work;
    work.Read(gDataDir);
    FillCalcMemberList(Building);
    const TKeisanEnv& env = CalcKeisanEnv();
    TCalcStoreyRegions regions;
    AcquireOutlines(Building, regions, false);
    Root.NValues.Clear();
    // The missing-hardware notices come from the N-value joints too.
    RemoveWarnings(Warnings, [](int16_t c) {
        return WarningBetween(c, TCalcWarning::NValueYFoot, TCalcWarning::NValueXHead) ||
               WarningBetween(c, TCalcWarning::NoFootHardwareMaster, TCalcWarning::NoHeadHardwareMaster);
    });
    const int32_t n = CalcStoreys(Building);
    for (int32_t s = n; s >= 1; --s) {
        const TNValueStoreyIndex index(Building, s, Root);
        for (int32_t c = 1; c <= Building.Columns.Count(); ++c)
            CalcColumnNValue(Building, s, c, regions.WallDiaphragm(s + 1), work, Warnings, Root,
                             regions.FloorOutline(s + 1), env, &index);
    }
    Root.NValues.Sort();
}

void RecalcColumnJoints(BuildingModel& Building, TKeisanMain& Root, TList_KeisanWarning* Warnings) {
    if (!Root.Calculated) return;
    // The column and beam-end joints and the sills are worked out again,
    // nothing else of the results.
    const std::initializer_list<int> sections = {Root.SectionOf(&Root.ColmJoints), Root.SectionOf(&Root.BeamJoints),
                                                 Root.SectionOf(&Root.BaseInfos)};
    const TRecheckStamp stamp(Root, Warnings, sections);
    MarkResultSectionsChanged(Root, sections);
    LoadProjectSettings();
    TDataWorkFile work;
    work.Read(gDataDir);
    FillCalcMemberList(Building);
    TCalcStoreyRegions regions;
    AcquireOutlines(Building, regions, true);
    // The shear-panel notice comes from the column joints too.
    // The column and beam-end joint warnings, with the sill, anchor-bolt and
    // hold-down ones that follow them.
    RemoveWarnings(Warnings, [](int16_t c) {
        using W = TCalcWarning;
        return WarningBetween(c, W::ColumnJointTension, W::ColumnJointTensionShear) ||
               WarningBetween(c, W::BeamEndTensionPlus, W::HoldDownConeMinus) ||
               c == WarningCode(W::ShearPanelNotComputed);
    });
    // The phases write into a list of their own when none was given, so
    // that the caller's list keeps what it had.
    TList_KeisanWarning scratch;
    TList_KeisanWarning& warnings = Warnings ? *Warnings : scratch;
    const TNCSet ncSet(gMastDir, gIniSFile, gIniMFile);
    TCalcRun run{Building, Root, warnings, work, CalcKeisanEnv(), gCalcMemberList};
    TCalcPhaseContext context{run, regions, nullptr, ncSet};
    Root.ColmJoints.Clear();
    Root.BeamJoints.Clear();
    RunCalcPhase(TCalcPhaseId::ColumnBeamJoints, context);
    Root.BaseInfos.Clear();
    RunCalcPhase(TCalcPhaseId::Sills, context);
}
