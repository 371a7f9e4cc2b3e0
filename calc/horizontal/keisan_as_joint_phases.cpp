#include <string>

#include "calc/common/keisan_extract_context.h"
#include "calc/common/keisan_member_index.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/common/keisan_storey_regions.h"
#include "calc/driver/keisan_driver.h"
#include "calc/horizontal/keisan_as_joints.h"
#include "calc/horizontal/keisan_as_route.h"
#include "calc/results/main/keisan_main.h"

namespace {

std::string Counted(const std::string& Head, int32_t I, int32_t N) { return CalcElementStepText(Head, I, N); }

// The outline of the outer-corner test of a storey: the diaphragm above it.
const TList_Point3D& CornerOutline(const TCalcStoreyRegions& R, int32_t Storey) {
    const int32_t level = Storey + 1;
    if (level >= 1 && level <= 5 && R.SectionDiaphragms[static_cast<size_t>(level)].Count() > 0)
        return R.SectionDiaphragms[static_cast<size_t>(level)];
    return R.WallDiaphragm(level);
}

void ColumnJointPasses(TCalcPhaseContext& C) {
    TCalcRun& run = C.Run;
    TList_DSantei& list = run.Root.SectionChecks;
    const int32_t n = list.Count();
    const TColumnWallIndex walls(run);
    for (int32_t s = run.StoreyCount(); s >= 1; --s) {
        const std::string head = std::to_string(s) + "階 柱頭柱脚接合部";
        for (int32_t i = 0; i < n; ++i) {
            SetCalcProgress(Counted(head, i + 1, n), C.Progress);
            CalcColumnJoints(run, s, CornerOutline(C.Regions, s), *list.GetItem(i), &walls);
        }
        // The storey above is done: its shares no longer change.
        const TUpperShareIndex upper(run.Root, s + 1);
        for (int32_t i = 0; i < n; ++i) {
            SetCalcProgress(Counted(head + "②", i + 1, n), C.Progress);
            CalcColumnJoints2(run, s, C.Regions.FloorOutline(s + 1), *list.GetItem(i), &upper);
        }
    }
}

void BeamEndJointPass(TCalcPhaseContext& C) {
    TList_DSantei& list = C.Run.Root.SectionChecks;
    const int32_t n = list.Count();
    // A beam end's brace wall takes its ends on the posts near them, as the
    // wall quantity does: through the members' index, not a walk over every
    // member for every end. The pass leaves the members as they are.
    const TCalcMemberIndex index(C.Run.Building, C.Run.Members);
    struct TKeep {
        TCalcRun& Run;
        const TCalcMemberIndex* Was;
        ~TKeep() { Run.MemberIndex = Was; }
    } keep{C.Run, C.Run.MemberIndex};
    C.Run.MemberIndex = &index;
    for (int32_t i = 0; i < n; ++i) {
        SetCalcProgress(Counted("横架材端部接合部", i + 1, n), C.Progress);
        CalcBeamEndJoints(C.Run, C.Regions, *list.GetItem(i));
    }
}

}  // namespace

bool RunColumnBeamJointPhase(TCalcPhaseContext& C) {
    // The lists are rebuilt whole, so that a phase run again gives what a
    // fresh run gives.
    C.Run.Root.ColmJoints.Clear();
    C.Run.Root.BeamJoints.Clear();
    ColumnJointPasses(C);
    BeamEndJointPass(C);
    return true;
}

namespace {

// The route of kinds 0 and 1: everything up to the roof joints once the wall
// lines have their moments, the beam ends once the spans have theirs.
bool RunAllowableLineJointStage(TCalcPhaseContext& C) {
    TCalcRun& run = C.Run;
    TKeisanMain& root = run.Root;
    const uint8_t kind = run.Route();
    if (kind != cCalcKindNone && kind != cCalcKindAllowable) return true;
    TList_DSantei& list = root.SectionChecks;
    const int32_t n = list.Count();
    const int32_t method = root.Build.ColmJointMethod;
    root.CounterWeights.Clear();
    root.BorderBeamQ.Clear();
    root.ColmJoints.Clear();
    root.TaruJoints.Clear();
    root.TukaJoints.Clear();
    root.BeamJoints.Clear();
    if (method == 4)
        for (int32_t i = 0; i < n; ++i) {
            SetCalcProgress(Counted("カウンターウェイト", i + 1, n), C.Progress);
            CalcCounterWeight(run, *list.GetItem(i));
        }
    if (method == 2 || method == 3) {
        SetCalcProgress("境界梁せん断力取得中..", C.Progress);
        CalcBorderBeamShear(run);
    }
    ColumnJointPasses(C);
    for (int32_t i = 0; i < n; ++i) {
        SetCalcProgress(Counted("垂木・軒桁母屋接合部", i + 1, n), C.Progress);
        CalcRafterJoints(run, *list.GetItem(i));
    }
    for (int32_t i = 0; i < n; ++i) {
        SetCalcProgress(Counted("母屋・束接合部", i + 1, n), C.Progress);
        CalcPurlinPostJoints(run, *list.GetItem(i));
    }
    return true;
}

bool RunAllowableSpanJointStage(TCalcPhaseContext& C) {
    const uint8_t kind = C.Run.Route();
    if (kind != cCalcKindNone && kind != cCalcKindAllowable) return true;
    C.Run.Root.BeamJoints.Clear();
    BeamEndJointPass(C);
    // A missing sill phase stops the run as not available.
    return RunCalcPhase(TCalcPhaseId::Sills, C);
}

}  // namespace

void InstallJointPhases() {
    SetCalcPhase(TCalcPhaseId::ColumnBeamJoints, RunColumnBeamJointPhase);
    SetAllowableJointStage(TAllowableJointStage::AfterLineMoments, RunAllowableLineJointStage);
    SetAllowableJointStage(TAllowableJointStage::AfterSpanMoments, RunAllowableSpanJointStage);
}
