/*
 * Runs the sill, foundation and overturning calculations as phases of the driver, each clearing
 * its own results before filling them again. InstallFoundationPhases registers the three
 * functions, which share the run's root as their only store. A phase returns true even when it has
 * nothing to do for the route; false comes only from unusable strip sizes.
 */
#include <string>

#include "calc/common/keisan_extract_context.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/common/keisan_storey_regions.h"
#include "calc/driver/keisan_driver.h"
#include "calc/foundations/keisan_as_foundations.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_mat_foundation.h"
#include "calc/results/records/keisan_section_checks.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"

bool RunSillPhase(TCalcPhaseContext& C) {
    const uint8_t kind = C.Run.Route();
    // On other routes the phase ends before the clearing below, so existing sill results stay.
    if (kind != cCalcKindNone && kind != cCalcKindAllowable) return true;
    TList_DSantei& list = C.Run.Root.SectionChecks;
    // Rebuilt whole, so that the joint recalculation gives what a run gives.
    C.Run.Root.BaseInfos.Clear();
    const int32_t n = list.Count();
    for (int32_t i = 0; i < n; ++i) {
        SetCalcProgress(CalcElementStepText("土台情報", i + 1, n), C.Progress);
        CalcSills(C.Run, *list.GetItem(i));
    }
    return true;
}

// The steps build on each other: strip sections, then column-leg forces, then the beam checks,
// then torsion, and the second mat step last. Strips count from 0, mats and columns from 1.
bool RunFoundationPhase(TCalcPhaseContext& C) {
    TCalcRun& run = C.Run;
    TKeisanMain& root = run.Root;
    const BuildingModel& m = run.Building;
    const int32_t mats = m.BetaKiso.Count(), strips = m.Lists.Kiso.Count(), columns = m.Columns.Count();
    root.KisoInfos.Clear();
    root.FunbInfos.Clear();
    root.KisoColmLegs.Clear();
    // Sizes that make the checks meaningless stop the run before any result.
    bool usable = true;
    // The call stands before the && so that every strip is tested and can give its warning, even
    // after one has failed.
    for (int32_t k = 0; k < strips; ++k) usable = StripValuesUsable(run, k) && usable;
    if (!usable) return false;
    for (int32_t p = 1; p <= mats; ++p) {
        SetCalcProgress(CalcElementStepText("べた基礎情報①", p, mats), C.Progress);
        CalcMatFoundation1(run, p);
    }
    for (int32_t k = 0; k < strips; ++k) {
        SetCalcProgress(CalcElementStepText("基礎情報①", k + 1, strips), C.Progress);
        CalcFoundations1(run, k);
    }
    // From the top down, since a leg adds the finished forces of the storey above. For the top
    // storey the index is empty.
    for (int32_t s = run.StoreyCount(); s >= 1; --s) {
        // The storey above is done: its legs no longer change.
        const TUpperLegIndex upper(root, s + 1);
        for (int32_t c = 1; c <= columns; ++c) {
            SetCalcProgress(CalcElementStepText(std::to_string(s) + "階 基礎用脚部軸力", c, columns), C.Progress);
            CalcFoundationColumnLoads(run, s, c, &upper);
        }
    }
    // Legs were added as storeys were worked down, so a column found only in storey 1 comes after
    // those of storey 2 until this sort.
    root.KisoColmLegs.Sort();
    for (int32_t k = 0; k < strips; ++k) {
        SetCalcProgress(CalcElementStepText("基礎情報②", k + 1, strips), C.Progress);
        CalcFoundations2(run, k);
    }
    for (int32_t k = 0; k < strips; ++k) {
        SetCalcProgress(CalcElementStepText("基礎情報③", k + 1, strips), C.Progress);
        CalcFoundations3(run, k);
    }
    // A loop of its own, because a strip reads the torsion pieces of strips that may come later in
    // the list.
    for (int32_t k = 0; k < strips; ++k) {
        SetCalcProgress(CalcElementStepText("基礎情報④", k + 1, strips), C.Progress);
        CalcFoundations4(run, k);
    }
    SetCalcProgress("べた基礎基礎情報取得中..", C.Progress);
    // Made once from the filled strip records and then shared by all mats.
    TList_KisoInfoFunbData pieces;
    CalcMatFoundationInfo(m, root.KisoInfos, pieces);
    for (int32_t p = 1; p <= mats; ++p) {
        SetCalcProgress(CalcElementStepText("べた基礎情報②", p, mats), C.Progress);
        CalcMatFoundation2(run, p, pieces);
    }
    return true;
}

bool RunOverturningPhase(TCalcPhaseContext& C) {
    const uint8_t kind = C.Run.Route();
    if (kind != cCalcKindNone && kind != cCalcKindAllowable) return true;
    SetCalcProgress("転倒モーメント取得中..", C.Progress);
    C.Run.Root.FallMoment.Clear();
    CalcOverturningMoment(C.Run, C.Regions.SlabOutline);
    return true;
}

// Must run before the driver starts these phases.
void InstallFoundationPhases() {
    SetCalcPhase(TCalcPhaseId::Sills, RunSillPhase);
    SetCalcPhase(TCalcPhaseId::Foundations, RunFoundationPhase);
    SetCalcPhase(TCalcPhaseId::Overturning, RunOverturningPhase);
}
