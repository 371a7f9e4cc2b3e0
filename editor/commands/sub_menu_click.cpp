#include "editor/commands/sub_menu_click.h"

#include <algorithm>

#include "calc/check_list/check_list_model.h"
#include "calc/common/calc_inputs_edition.h"
#include "calc/entries/keisan_services.h"
#include "calc/results/main/keisan_main.h"
#include "calc/views/keisan_warning_list.h"
#include "core/paths/program_paths.h"
#include "core/operations/step_fields.h"
#include "editor/operations/command_families.h"
#include "editor/operations/operation_table.h"
#include "editor/plan/derived_members.h"
#include "editor/commands/editor_project.h"
#include "editor/commands/load_refusals.h"
#include "geometry/key_guard.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/object_lists.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"
#include "platform/dialogs.h"
#include "platform/service_seams.h"
#include "project/work_copy.h"

namespace {

// The message of a command whose subsystem is not built yet.
constexpr const char* kNotAvailable = cCommandNotAvailableMessage;

bool KeyHeld(int Key) { return (GetKeyState(Key) & 0x8000) != 0; }

bool DefaultChordHeld() { return KeyHeld(VK_SHIFT) && KeyHeld('N') && KeyHeld('U') && KeyHeld('M'); }

}  // namespace

uint8_t ElementKindOfOperation(TOpeType Op) { return OperationDescriptor(Op).Kind; }

bool HasInvalidNameChar(const std::string& Name) {
    static constexpr char kChars[] = {'\\', '/', ':', ',', ';', '*', '?', '"', '<', '>', '|'};
    // Walk by characters: a CP932 trail byte may look like a backslash or a bar.
    for (size_t i = 0; i < Name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(Name[i]);
        if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) {
            ++i;
            continue;
        }
        if (std::find(std::begin(kChars), std::end(kChars), static_cast<char>(c)) != std::end(kChars)) return true;
    }
    return false;
}

void NoteSettingsDialogSeams(const TEditorSettingsDialogs& D) {
    NoteSeam("Dialogs.OwnerInfo", static_cast<bool>(D.OwnerInfo));
    NoteSeam("Dialogs.BuildingInfo", static_cast<bool>(D.BuildingInfo));
    NoteSeam("Dialogs.OpeningMaker", static_cast<bool>(D.OpeningMaker));
    NoteSeam("Dialogs.CalcSettings", static_cast<bool>(D.CalcSettings));
    NoteSeam("Dialogs.Environment", static_cast<bool>(D.Environment));
    NoteSeam("Dialogs.MasterBackup", static_cast<bool>(D.MasterBackup));
    NoteSeam("Dialogs.GridArea", static_cast<bool>(D.GridArea));
    NoteSeam("Dialogs.GridAxes", static_cast<bool>(D.GridAxes));
    NoteSeam("Dialogs.JointSettings", static_cast<bool>(D.JointSettings));
    NoteSeam("Dialogs.JointMasterPrompt", static_cast<bool>(D.JointMasterPrompt));
    NoteSeam("Dialogs.MachineSettings", static_cast<bool>(D.MachineSettings));
    NoteSeam("Dialogs.MasterEditor", static_cast<bool>(D.MasterEditor));
    NoteSeam("Dialogs.SetMasters", static_cast<bool>(D.SetMasters));
    NoteSeam("Dialogs.ReloadPanelMasters", static_cast<bool>(D.ReloadPanelMasters));
    NoteSeam("Dialogs.ReloadPatterns", static_cast<bool>(D.ReloadPatterns));
    NoteSeam("Dialogs.ReportWindow", static_cast<bool>(D.ReportWindow));
    NoteSeam("Dialogs.StressChartSet", static_cast<bool>(D.StressChartSet));
    NoteSeam("Dialogs.ErrorList", static_cast<bool>(D.ErrorList));
    NoteSeam("Dialogs.DrawingSettings", static_cast<bool>(D.DrawingSettings));
    NoteSeam("Dialogs.DisplayLayers", static_cast<bool>(D.DisplayLayers));
    NoteSeam("Dialogs.RefreshLayerChoice", static_cast<bool>(D.RefreshLayerChoice));
    NoteSeam("Dialogs.Information", static_cast<bool>(D.Information));
}

TSubMenuClick::TSubMenuClick(TPlanEditorCore& Core, TSubMenuView& View) : fCore(Core), fView(View) {
    InstallImmediateCommands(fImmediate);
    fCore.SetElementKindOf(ElementKindOfOperation);
    fCore.SetMenuCommandFrame([this](int32_t Tag) { Click(Tag); });
}

TSubMenuClick::~TSubMenuClick() { fCore.SetMenuCommandFrame(nullptr); }

void TSubMenuClick::NotAvailable(const std::string& What) {
    MessageDlg(What.empty() ? std::string(kNotAvailable) : What, mtInformation, {mbOK});
}

void TSubMenuClick::ToNone() {
    fCore.SetOperationCode(cOpNone);
    fView.ShowOnButtonPanel(cOpNone);
}

TPF301Reader* TSubMenuClick::PanelOrNone() {
    TPF301Reader* panel = PanelOf ? PanelOf() : nullptr;
    if (panel) return panel;
    NotAvailable();
    ToNone();
    return nullptr;
}

TPanelCall TSubMenuClick::CallAtMouse(std::string Caption) const {
    TPanelCall call;
    call.Caption = std::move(Caption);
    const TPoint at = fCore.MouseScreenPoint();
    call.X = at.X;
    call.Y = at.Y;
    return call;
}

void TSubMenuClick::Click(int32_t Tag) {
    const bool known = Tag >= cOpNewData && Tag < cOpeTypeCount;
    const TOpeType op = known ? static_cast<TOpeType>(Tag) : cOpNone;
    // An interactive command whose family has not landed says so and leaves
    // the running one alone.
    if (known && HasInteractiveCommand(op) && !fCore.HasHandler(op)) {
        NotAvailable();
        return;
    }
    // Input and edits need the plan of an open project (a button of the
    // panel may still carry one when the menu is greyed).
    if (known && HasInteractiveCommand(op) && Project && !Project->ProjectOpen()) {
        MessageDlg("物件が開かれていません。ファイル → 開く または 新規作成 で物件を開いてください。", mtInformation,
                   {mbOK});
        return;
    }
    // A project that did not load whole is looked at: what would build on
    // a file its load lost says so and leaves the running command alone.
    if (known && !MayRunOnProjectAsLoaded(op, fCore.Building())) return;
    if (Project && Project->CopyWait && Project->ProjectOpen()) {
        WaitForCopyThreads(gDataDir);
        Project->CopyWait = false;
    }
    if (fCore.CurrentOperation() == cOpSectionCompute && StepInputUnderWay(fCore.CurrentStep()) != 0 &&
        !OperationHas(op, ofInterruptsWithoutAsking)) {
        if (MessageDlg("処理が途中ですが、中止していいですか？", mtWarning, {mbYes, mbNo}) != mrYes) return;
    }
    if (known) fView.ShowOnButtonPanel(op);
    fView.ReleaseZoomButtons();
    fCore.OperationEnd();

    bool ending = true;
    bool startedHere = false;
    if (known) {
        if (HasInteractiveCommand(op)) {
            if ((op == cOpFlpl_Num || op == cOpFlplDanNet_Num || op == cOpFlplGohan_Num || op == cOpRopl_Num) &&
                (RenumberChordHeld ? RenumberChordHeld() : DefaultChordHeld()))
                HiddenRenumbering();
            // The single check shows the result windows before the member is picked.
            if (op == cOpKeisanCheckOne) ShowResultWindows(-2);
            fCore.SetOperation(op, ElementKindOfOperation(op));
            // The section computation starts here, once: the ending leaves it alone.
            if (op == cOpSectionCompute) {
                fCore.OperationStart(true);
                startedHere = true;
            }
        } else {
            if (const TImmediateCommand* command = fImmediate.Find(op)) (*command)(*this, op);
            // Saved and closing, or closed: nothing to start again. A save
            // answered No leaves the project changed and the window open.
            if (op == cOpCancelEnd || (op == cOpSaveEnd && !(Project && Project->Modified()))) ending = false;
        }
    }
    if (ending && !startedHere && fCore.CurrentOperation() != cOpSectionCompute) fCore.OperationStart(true);
    // A command that refused to start gave the one before it back.
    if (known && HasInteractiveCommand(op) && fCore.CurrentOperation() != op)
        fView.ShowOnButtonPanel(fCore.CurrentOperation());
}

void TSubMenuClick::HiddenRenumbering() {
    BuildingModel& m = Model();
    for (int32_t i = 1; i <= m.Floors.Count(); ++i) {
        TFlplRec r = m.Floors[i];
        r.Name.set(std::to_string(i));
        m.Floors[i] = r;
    }
    int32_t n = 0;
    for (int32_t i = 0; i < m.Lists.DanNet.Count(); ++i) {
        TDanNet& d = m.Lists.DanNet.GetItem(i);
        if (d.PieceKind <= 2) d.Name.set(std::to_string(++n));
    }
    n = 0;
    for (int32_t i = 0; i < m.Lists.Gohan.Count(); ++i) {
        TGohan& g = m.Lists.Gohan.GetItem(i);
        if (g.PieceKind <= 2) g.Name.set(std::to_string(++n));
    }
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
        TRoplRec r = m.Ropl[i];
        if (r.Kind != kKindNojiGohan) continue;
        r.Name.set(std::to_string(i));
        m.Ropl[i] = r;
    }
}

void TSubMenuClick::ModelChangedTail(uint8_t RoofMode, uint8_t WallFramingMode, uint8_t OpeningMode) {
    ChangedTail(RoofMode, WallFramingMode, OpeningMode, true);
}

void TSubMenuClick::ModelChangedTailKeepingResults() { ChangedTail(0, 0, 0, false); }

void TSubMenuClick::SectionMarksChangedTail() {
    // Before the step, which keeps the cleared mark with the change.
    fCore.Results().SetAuxFlag(0);
    ChangedTail(0, 0, 0, false);
}

void TSubMenuClick::ChangedTail(uint8_t RoofMode, uint8_t WallFramingMode, uint8_t OpeningMode, bool Stale) {
    const std::string missing =
        RefreshDerivedMembers(fCore.CurrentElementKind(), RoofMode, WallFramingMode, OpeningMode);
    // Before the step, which keeps the mark with the change.
    if (Stale) fCore.RunTask(TEditorTask::MarkCalcResultsStale);
    const bool wasModified = fCore.Modified();
    fCore.SetModified(true);
    fCore.RunTask(TEditorTask::MarkModifiedAndPushUndo);
    // A command that changed nothing is no step, and no change to save.
    if (Project && Project->Undo().LastPushFoundNoChange()) fCore.SetModified(wasModified);
    fCore.RunTask(TEditorTask::RefreshCommandStates);
    // A missing service is told after the tail, which ran to its end.
    if (!missing.empty()) {
        if (Derived) {
            Derived->Defer(missing);
            Derived->ShowDeferred();
        } else {
            MessageDlg(missing, mtWarning, {mbOK});
        }
    }
}

void TSubMenuClick::SwitchToFollowUp(TOpeType Chosen, TOpeType FollowUp) {
    fCore.OperationEnd();
    fCore.SetOperationCode(FollowUp);
    fView.ShowFollowUpOnButtonPanel(Chosen, FollowUp);
}

void TSubMenuClick::MarkStale() {
    fCore.Results().SetNeedsRecalc(static_cast<uint8_t>(-1));
    UpdateCheckListMessage();
    DeleteCalcRegions();
}

void TSubMenuClick::CalcInputsWritten(bool Divisions) {
    NoteCalcInputs(fCore.Building(), gDataDir);
    UpdateCheckListMessage();
    if (Divisions) DeleteCalcRegions();
}

void TSubMenuClick::ShowResultWindows(int32_t CheckListKey) {
    if (!ResultsOfThisPlan(fCore.Results(), fCore.Building())) {
        fCore.RunTask(TEditorTask::RefreshCommandStates);
        return;
    }
    if (WarningListWindow() && !IsWarningListShowing())
        RefreshWarningList(fCore.Building(), true, fCore.Results().Calculated != 0);
    if (CheckListWindow() && !IsCheckListShowing()) RefreshCheckList(fCore.Building(), 0, 1, CheckListKey);
}
