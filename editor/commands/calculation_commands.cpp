// The structural calculation's commands of the menu that run at once: the
// calculation, the result windows, the members of the stress diagrams, the
// wall-quantity and allowable-stress report, and the load directions reset.

#include <string>
#include <utility>
#include <vector>

#include "calc/check_list/check_list_model.h"
#include "calc/driver/keisan_driver.h"
#include "calc/entries/keisan_services.h"
#include "calc/members/section_members.h"
#include "calc/results/main/keisan_generation.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_warnings.h"
#include "calc/views/keisan_warning_list.h"
#include "core/keisan/keisan_labels.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "core/shapes/point_helpers.h"
#include "editor/commands/immediate_commands.h"
#include "editor/commands/sub_menu_click.h"
#include "joints/runs/placement_report.h"
#include "model/generation/section_marks.h"
#include "model/outlines/load_flows.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "model/tables/plan_core_lists.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"

namespace {

// After a calculation the column head and foot hardware may follow its
// results; one undo step of its own.
void OfferColumnHardware(TSubMenuClick& M) {
    TPlanEditorCore& core = M.Core();
    IModelJointRules* rules = TryModelJointRules();
    if (!rules || core.Results().Calculated == 0 || core.Building().CalcKind < 1 || core.Building().CalcKind > 3) return;
    const char* question = core.Building().CalcKind == cCalcKindAllowable ? "引張力の結果に基づき、柱頭柱脚金物を自動配置しますか？"
                                            : "Ｎ値計算の結果に基づき、柱頭柱脚金物を自動配置しますか？";
    if (MessageDlg(question, mtConfirmation, {mbYes, mbNo}) != mrYes) return;
    try {
        const TPoint at = core.MouseScreenPoint();
        if (!rules->ResetJointsCommand(core.Building(), false, 0, TPoint2D{double(at.X), double(at.Y)}, nullptr, 1,
                                       core.Results(), core.Warnings()))
            return;
        M.ModelChangedTailKeepingResults();
    } catch (const EServiceNotAvailable& E) {
        MessageDlg(E.Message(), mtInformation, {mbOK});
        return;
    }
    // The column checks were run again with the new hardware.
    if (WarningListWindow())
        RefreshWarningList(core.Building(), IsWarningListShowing(), core.Results().Calculated != 0);
    const TColumnShortfall shortfall =
        ColumnHardwareShortfall(core.Building(), core.Results(), core.Warnings(), core.Building().CalcKind);
    MessageDlg(PlacementReportText(TallyPlacedJoints(core.Building()), nullptr, &shortfall), mtInformation, {mbOK});
}

void Calculate(TSubMenuClick& M, TOpeType) {
    TPlanEditorCore& core = M.Core();
    // The images the last undo step keeps of the results are written before
    // the run changes anything: when they cannot be, the plan, the results
    // and the warnings stay as they are.
    try {
        TResultsChangeWatch::TellAll(core.Results(), 0);
    } catch (const Exception& E) {
        MessageDlg(E.Message(), mtError, {mbOK});
        return;
    }
    // The load-flow arrows are the last run's, made again from this one;
    // flows that fix a direction are the designer's and the run applies
    // them, so the list is then kept as it is.
    TList_LoadFlow& flows = core.Building().Lists.LoadFlow;
    const bool ownFlows = !HasFixedLoadFlows(core.Building());
    TList_LoadFlow last;
    if (ownFlows) std::swap(last, flows);
    bool refused = true;
    const bool done = RunStructuralCalculation(core.Building(), &core.Results(), &core.Warnings(), &refused);
    // A run refused before it began leaves the plan, the results and the
    // steps to undo as they were: nothing was changed to save or undo.
    if (refused) {
        if (ownFlows) std::swap(last, flows);
        MessageDlg(StoppedCalculationText(core.Building(), core.Warnings()), mtError, {mbOK});
        return;
    }
    if (done && ownFlows)
        LoadFlowForDSantei(core.Building(), core.Results().Calculated != 0, LoadFlowMembersOf(core.Results()), flows);
    if (!done) MessageDlg(StoppedCalculationText(core.Building(), core.Warnings()), mtError, {mbOK});
    else if (IsCheckListShowing()) {
        RefreshCheckList(core.Building(), 0, 1, -2);
        RefreshCheckListPages(core.Building());
        UpdateCheckListMessage();
    }
    // The run stores the regions it derived in the model.
    core.SetModified(true);
    core.RunTask(TEditorTask::MarkModifiedAndPushUndo);
    core.RunTask(TEditorTask::RefreshCommandStates);
    // After a complete run no row is selected; otherwise the last.
    if (WarningListWindow()) RefreshWarningList(core.Building(), true, core.Results().Calculated != 0);
    if (done) OfferColumnHardware(M);
}

void StressChartMembers(TSubMenuClick& M, TOpeType) {
    if (!M.Dialogs.StressChartSet) {
        M.NotAvailable();
        return;
    }
    if (M.Dialogs.StressChartSet()) {
        // Other members are checked now: the results no longer match.
        TPlanEditorCore& core = M.Core();
        core.RunTask(TEditorTask::MarkCalcResultsStale);
        core.SetModified(true);
        core.RunTask(TEditorTask::MarkModifiedAndPushUndo);
        core.RunTask(TEditorTask::RefreshCommandStates);
    }
}

void CalculationReport(TSubMenuClick& M, TOpeType) {
    if (!M.Dialogs.ReportWindow) {
        M.NotAvailable();
        M.ToNone();
        return;
    }
    // Results of another plan are no results to report.
    if (!ResultsOfThisPlan(M.Core().Results(), M.Core().Building())) {
        M.Core().RunTask(TEditorTask::RefreshCommandStates);
        M.ToNone();
        return;
    }
    // The summary goes with the allowable-stress report; the wall
    // quantity kinds have their own report.
    const TKeisanMain& results = M.Core().Results();
    const uint8_t wasCurrent = results.ReportCurrent;
    const uint64_t wasEdition = results.ReportEdition;
    const uint64_t wasStamp = results.ReportStamp;
    const uint8_t mode = M.Core().Building().CalcKind == cCalcKindWall || M.Core().Building().CalcKind == cCalcKindWallSection ? 2 : 1;
    // The elevation, framing and facade pages need a framing mark in each
    // plan direction, and read the marks in the grid layout's order: those
    // added where none was and the order go in the report's step.
    TDataWorkFile settings;
    if (!gDataDir.empty()) settings.Read(gDataDir);
    const bool added = EnsureSectionMarks(M.Core().Building(), cSectionFraming);
    const bool marks = SortSectionMarks(*M.Core().Building().CoreLists.Danmen, settings) || added;
    // The warning list would stand over the modal report; it comes back after.
    const bool warnings = IsWarningListShowing();
    if (warnings) HideWarningListForm(0);
    const bool rebuilt = M.Dialogs.ReportWindow(mode);
    if (warnings) ShowWarningListForm();
    // The marks and the results' report mark the report set are one step:
    // 元に戻す after the report gives the plan and results before it.
    if (marks || rebuilt || results.ReportCurrent != wasCurrent || results.ReportEdition != wasEdition ||
        results.ReportStamp != wasStamp) {
        M.Core().SetModified(true);
        M.Core().RunTask(TEditorTask::MarkModifiedAndPushUndo);
    }
    M.Core().RunTask(TEditorTask::RefreshCommandStates);
    M.ToNone();
}

// 荷重方向[初期化]: the directions a plan file fixed are given back to the
// calculation, which makes every arrow again at its next run. Arrows the
// runs made are what a reset would give: nothing is done, and that is said.
void ResetLoadFlows(TSubMenuClick& M, TOpeType) {
    M.Core().SetOperation(cOpNone, 0);
    const int32_t freed = FreeFixedLoadFlows(M.Core().Building());
    if (freed == 0) {
        MessageDlg("荷重方向はどれも構造計算で求めたままのため、初期化するものはありません。", mtInformation, {mbOK});
        return;
    }
    // The run applied the fixed directions: its results are not those of
    // the arrows the next run makes.
    M.ModelChangedTail();
    MessageDlg("固定された荷重方向 " + std::to_string(freed) +
                   " 件を初期化しました。次の構造計算[計算]で荷重方向を求め直します。",
               mtInformation, {mbOK});
}

}  // namespace

void InstallCalculationCommands(TImmediateCommandTable& Table) {
    Table.Install({cOpKeisanGo}, Calculate);
    Table.Install({cOpKeisanCheck}, [](TSubMenuClick& M, TOpeType) { M.ShowResultWindows(-1); });
    Table.Install({cOpStressChartSet}, StressChartMembers);
    Table.Install({cOpHekryo_StaOut}, CalculationReport);
    Table.Install({cOpLoadFlow_Reset}, ResetLoadFlows);
}
