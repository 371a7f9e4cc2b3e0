/*
 * Drives the member section checks as three phases of the calculation run, working on the records
 * in Root.SectionChecks. The first makes the records with their connections. The second settles
 * load directions, supports, sections, wind sections and load paths and ends with stresses and
 * deflections; the third works out buckling and bearing. The phases hand their results on through
 * those records, so they have to run in that order. Under the wall calculation kind the last two
 * do nothing.
 */
#include "calc/members/section_phases.h"

#include <string>

#include "calc/common/keisan_extract_context.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/common/keisan_storey_regions.h"
#include "calc/common/section_loads.h"
#include "calc/driver/keisan_driver.h"
#include "calc/members/member_checks.h"
#include "calc/members/section_members.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_section_checks.h"
#include "model/access/element_address.h"
#include "model/access/member_access.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "core/keisan/keisan_labels.h"

namespace {

// Holds a copy of the run's member list together with the context that refers to it. Members has
// to stay declared before Context, which binds a reference to it while being built; a copy of this
// struct would still refer to the list of its source.
struct TSectionPhaseRun {
    std::vector<int32_t> Members;
    TSectionRunContext Context;

    // The three caches start null, so a phase builds them afresh and shares them between the
    // members it handles.
    explicit TSectionPhaseRun(TCalcPhaseContext& C)
        : Members(C.Run.Members.begin(), C.Run.Members.end()),
          Context{C.Run.Building, C.Run.Root, C.Run.Warnings, C.Run.Work, C.Run.Env, Members, C.Run.Route(),
                  C.Progress, nullptr, nullptr, nullptr} {}
};

std::string Counted(const std::string& Head, int32_t I, int32_t N, const std::string& Tail) {
    return Head + std::to_string(I) + "/" + std::to_string(N) + Tail;
}

}  // namespace

bool RunSectionMemberPhase(TCalcPhaseContext& C) {
    TSectionPhaseRun run(C);
    std::vector<int32_t> checked;
    // Filtered beforehand so that the progress total counts checked members and not the walls in
    // the list.
    for (int32_t ofs : run.Members)
        if (CheckedMemberClass(GetMemberKindOfIndex(C.Run.Building, ofs))) checked.push_back(ofs);
    bool ok = true;
    const int32_t n = static_cast<int32_t>(checked.size());
    for (int32_t i = 0; i < n; ++i) {
        SetCalcProgress(Counted("断面算定用", i + 1, n, "部材取得中.."), C.Progress);
        // Every member is read so that all warnings of the phase are collected.
        if (!ExtractSectionMembers(C.NCSet, checked[static_cast<size_t>(i)], run.Context)) ok = false;
    }
    return ok;
}

// Finishes one pass over the whole list before the next starts, because each builds on the last:
// supports are taken from outgoing connections, so directions come first, and sections are cut
// between supports.
bool RunSectionModelPhase(TCalcPhaseContext& C) {
    TSectionPhaseRun run(C);
    if (run.Context.CalcKind == cCalcKindWall) return true;
    TList_DSantei& list = C.Run.Root.SectionChecks;
    const int32_t n = list.Count();
    SetCalcProgress("断面算定接続情報荷重方向更新中..", C.Progress);
    UpdateSectionLoadDirections(run.Context);
    for (int32_t i = 0; i < n; ++i) {
        SetCalcProgress(Counted("支持情報", i + 1, n, "取得中.."), C.Progress);
        BuildSectionSupports(run.Context, *list.GetItem(i));
    }
    for (int32_t i = 0; i < n; ++i) {
        SetCalcProgress(Counted("セクション情報", i + 1, n, "取得中.."), C.Progress);
        BuildSectionInfo(run.Context, *list.GetItem(i));
    }
    // SectionDiaphragms is read from 1 and the outlines are filled from 0: storey 1 lands in
    // outlines[0], storey 5 in outlines[4].
    std::vector<TPlanRing> outlines(5);
    for (int s = 1; s <= 5; ++s) {
        const TList_Point3D& d = C.Regions.SectionDiaphragms[static_cast<size_t>(s)];
        TPlanRing ring;
        for (int32_t p = 0; p < d.Count(); ++p) ring.push_back({d.Items()[p].X, d.Items()[p].Y});
        outlines[static_cast<size_t>(s - 1)] = OpenRing(ring.data(), static_cast<int>(ring.size()));
    }
    for (int32_t i = 0; i < n; ++i) {
        SetCalcProgress(Counted("耐風セクション情報", i + 1, n, "取得中.."), C.Progress);
        BuildWindSectionInfo(run.Context, outlines, *list.GetItem(i));
    }
    SetCalcProgress("セクション情報・荷重情報生成中..", C.Progress);
    BuildLoadPaths(run.Context, outlines);
    RunMemberStressPhase(C, run.Context);
    return true;
}

void RunMemberStressPhase(TCalcPhaseContext& C, TSectionRunContext& Run) {
    TList_DSantei& list = C.Run.Root.SectionChecks;
    const int32_t n = list.Count();
    for (int32_t i = 0; i < n; ++i) {
        SetCalcProgress(Counted("応力たわみ情報", i + 1, n, "取得中.."), C.Progress);
        CalcStressDeflection(Run, *list.GetItem(i));
    }
    // The on-beam reduction runs for these two calculation kinds, and after the stresses of the
    // whole list are done.
    if (Run.CalcKind != cCalcKindNone && Run.CalcKind != cCalcKindAllowable) return;
    for (int32_t i = 0; i < n; ++i) {
        SetCalcProgress(Counted("梁上剛性低減", i + 1, n, "取得中.."), C.Progress);
        CalcOnBeamStiffReduction(Run, *list.GetItem(i));
    }
}

bool RunMemberChecksPhase(TCalcPhaseContext& C) {
    TSectionPhaseRun run(C);
    if (run.Context.CalcKind == cCalcKindWall) return true;
    TList_DSantei& list = C.Run.Root.SectionChecks;
    const int32_t n = list.Count();
    // Posts above first: the N6 of a post reads the one standing on it.
    for (int32_t s = C.Run.Building.Info.FloorCount + 1; s >= 1; --s)
        for (int32_t i = 0; i < n; ++i) {
            // The list is walked once per storey and CalcBuckling is told which one: with two
            // floors the passes are 3, 2, 1.
            SetCalcProgress(CalcLevelLabel(s, 0) + "階" + Counted("座屈情報", i + 1, n, "取得中.."), C.Progress);
            CalcBuckling(run.Context, s, *list.GetItem(i));
        }
    bool ok = true;
    for (int32_t i = 0; i < n; ++i) {
        SetCalcProgress(Counted("めり込み情報", i + 1, n, "取得中.."), C.Progress);
        // Every member is checked so that all warnings are collected.
        if (!CalcBearing(run.Context, *list.GetItem(i))) ok = false;
    }
    return ok;
}

void InstallSectionModelPhases() {
    SetCalcPhase(TCalcPhaseId::SectionMembers, RunSectionMemberPhase);
    SetCalcPhase(TCalcPhaseId::SectionModel, RunSectionModelPhase);
    SetCalcPhase(TCalcPhaseId::SectionChecks, RunMemberChecksPhase);
}
