/*
 * Registers two calculation phases, one for sills and one for the overturning moment. Both do
 * nothing but report success unless the route is none or allowable stress; otherwise they empty
 * their own results and fill them again, so a repeated run leaves no doubles.
 */
#include <string>

#include "calc/keisan_as_foundations.h"
#include "calc/keisan_driver.h"
#include "calc/keisan_extract_context.h"
#include "calc/keisan_main.h"
#include "calc/keisan_run_helpers.h"
#include "calc/keisan_section_checks.h"
#include "calc/keisan_storey_regions.h"

bool RunSillPhase(TCalcPhaseContext& C) {
    const uint8_t kind = C.Run.Route();
    if (kind != cCalcKindNone && kind != cCalcKindAllowable) return true;
    // The sills are worked out per entry of SectionChecks, so that list must be filled before this
    // phase; an empty one leaves BaseInfos empty.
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

bool RunOverturningPhase(TCalcPhaseContext& C) {
    const uint8_t kind = C.Run.Route();
    if (kind != cCalcKindNone && kind != cCalcKindAllowable) return true;
    SetCalcProgress("転倒モーメント取得中..", C.Progress);
    C.Run.Root.FallMoment.Clear();
    CalcOverturningMoment(C.Run, C.Regions.SlabOutline);
    return true;
}

void InstallFoundationPhases() {
    SetCalcPhase(TCalcPhaseId::Sills, RunSillPhase);
    SetCalcPhase(TCalcPhaseId::Overturning, RunOverturningPhase);
}
