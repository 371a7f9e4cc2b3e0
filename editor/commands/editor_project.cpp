#include "editor/commands/editor_project.h"

#include "errorcheck/error_search.h"
#include <cmath>

#include "calc/check_list/check_list_model.h"
#include "calc/entries/keisan_services.h"
#include "calc/results/basics/keisan_progress.h"
#include "calc/results/main/keisan_main.h"
#include "core/masters/master_catalogue.h"
#include "core/settings/environment_globals.h"
#include "core/keisan/keisan_env_globals.h"
#include "core/keisan/keisan_labels.h"
#include "core/settings/nc_settings.h"
#include "core/paths/open_project.h"
#include "core/paths/owner_info.h"
#include "core/operations/step_fields.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "editor/plan/derived_members.h"
#include "editor/view/drawing_pattern_sets.h"
#include "editor/plan/editor_settings.h"
#include "editor/plan/grid_axis_order.h"
#include "editor/commands/immediate_commands.h"
#include "editor/plan/joint_code_name_service.h"
#include "editor/plan/member_line_list.h"
#include "editor/plan/undo_result_parts.h"
#include "editor/commands/sub_menu_click.h"
#include "model/access/joint_store.h"
#include "model/edits/joint_bolt_updates.h"
#include "model/edits/marked_deletes.h"
#include "model/edits/marked_deletion.h"
#include "model/edits/master_codes_after_load.h"
#include "model/edits/object_list_deletion.h"
#include "model/edits/roof_upkeep.h"
#include "model/picking/selection_marks.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "model/tables/level_heights.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "project/building_info_file.h"
#include "project/load_conversion.h"
#include "project/new_project.h"
#include "project/owner_dialog_model.h"
#include "project/plan_data_file.h"
#include "project/project_load_save.h"
#include "project/work_copy.h"
#include "roof/geometry/post_snapshot.h"
#include "roof/geometry/roof_panel_edits.h"

std::string gEditorVersionText;

namespace {

constexpr const char* cSaveQuestion =
    "データが変更されていますが、保存しますか？\r　　いいえ なら保存せずに進みます\r　　キャンセル なら中断して戻ります";

// The project controls stay in step with whether a project is open.
class TLoadLock {
public:
    explicit TLoadLock(bool& Flag) : fFlag(Flag), fWas(Flag) { fFlag = true; }
    ~TLoadLock() { fFlag = fWas; }

private:
    bool& fFlag;
    bool fWas;
};

Integer IntOf(const std::string& Text, Integer Default) { return StrToIntDef(Trim(Text), Default); }

// The sections of DataWork.ini that commands write together with a model
// change: 羽子板ﾎﾞﾙﾄ[自動]'s choices, the grid dialog's axis naming and the
// opening maker (whose change deletes the openings).
constexpr const char* cOpeningSection = "開口";
const std::vector<std::string>& CommandSettingsSections() {
    static const std::vector<std::string> sections = {"仕口ﾎﾞﾙﾄ自動ﾀﾞｲｱﾛｸﾞ", "名称", cOpeningSection};
    return sections;
}

}  // namespace

TEditorProject::TEditorProject(TPlanEditorCore& Core, TEditorProjectView& View, std::string UndoFolder)
    : fCore(Core), fView(View), fUndo(std::move(UndoFolder)) {
    fUndo.GetState = [this] {
        TUndoEditorState s;
        // A running command stamps the plan's update time.
        if (fCore.CurrentOperation() != cOpNone) UpdateTime = Now();
        s.UpdateTime = UpdateTime;
        s.Modified = fCore.Modified();
        s.FrameFileName = FrameFileName;
        return s;
    };
    fUndo.SetState = [this](const TUndoEditorState& s) {
        UpdateTime = s.UpdateTime;
        fCore.SetModified(s.Modified);
        FrameFileName = s.FrameFileName;
    };
    fUndo.OnChange = [this](bool CanUndo, bool CanRedo) { fView.SetUndoButtons(CanUndo, CanRedo); };
    // The results go back with the model they were worked out on: the
    // joint, post-step, elevation and soffit commands work them over.
    AddResultsUndoParts(fUndo, [this]() -> TKeisanMain& { return fCore.Results(); });
    // The settings a command stores in the project with its change, each
    // section a part of its own (one changed by a dialog of its own does
    // not hold the others back).
    const std::vector<std::string>& sections = CommandSettingsSections();
    for (size_t k = 0; k < sections.size(); ++k) {
        const std::vector<std::string> section = {sections[k]};
        fUndo.Parts.push_back({"_DataWork" + std::to_string(k + 1) + ".TMP",
                               [section] {
                                   return gDataDir.empty() ? std::string()
                                                           : TDataWorkFile::SectionsImage(gDataDir, section);
                               },
                               [this, section](const std::string& Image) { RestoreCommandSettings(section, Image); },
                               nullptr, "物件設定（DataWork.ini）の" + sections[k] + "の設定"});
    }
    fView.SetUndoButtons(false, false);
}

void TEditorProject::RestoreCommandSettings(const std::vector<std::string>& Sections, const std::string& Image) {
    if (gDataDir.empty() || Image.empty()) return;
    try {
        TDataWorkFile::RestoreSections(gDataDir, Sections, Image);
    } catch (const Exception& E) {
        MessageDlg("物件設定ファイル DataWork.ini の設定を元に戻せませんでした。\n" + E.Message(), mtError, {mbOK});
        return;
    }
    if (Sections.size() != 1 || Sections[0] != cOpeningSection) return;
    // The openings back are those of the maker back: its master with them.
    TDataWorkFile settings;
    settings.Read(gDataDir);
    if (settings.OpenMaker.empty() || settings.OpenMaker == gOpenMaker) return;
    gOpenMaker = settings.OpenMaker;
    ReloadOpeningMaster();
    if (Services.OpeningMastersChanged) Services.OpeningMastersChanged();
}

void TEditorProject::NormaliseAxes() {
    NormaliseGridAxes(Model());
    RebuildLevelAxisLines(Model(), fCore.CurrentFloor(), gPatternNo);
}

void TEditorProject::Forward(TEditorTask Task, TOpeType Op) {
    if (Next) Next->Run(Task, Op, fCore.CurrentElementKind());
}

void TEditorProject::RefreshDerived(uint8_t RoofMode, uint8_t WallFramingMode, uint8_t OpeningMode) {
    if (!Derived) {
        Forward(TEditorTask::RefreshDerivedMembers);
        return;
    }
    Derived->Defer(RefreshDerivedMembers(fCore.CurrentElementKind(), RoofMode, WallFramingMode, OpeningMode));
}

void TEditorProject::Run(TEditorTask Task, TOpeType Op, uint8_t ElementKind) {
    switch (Task) {
        case TEditorTask::MarkModifiedAndPushUndo: MarkModifiedAndPushUndo(); return;
        case TEditorTask::RefreshCommandStates:
            // The hooks after it report what the tail could not do.
            RefreshCommandStates();
            if (Next) Next->Run(Task, Op, ElementKind);
            return;
        case TEditorTask::MarkCalcResultsStale:
            if (fCore.Results().Calculated) fCore.Results().SetNeedsRecalc(1);
            UpdateCheckListMessage();
            break;
        case TEditorTask::ClearCalcResults:
            fCore.Results().SetCalculated(0);
            UpdateCheckListMessage();
            break;
        case TEditorTask::ClearCalcSecondFlag: fCore.Results().SetAuxFlag(0); break;
        case TEditorTask::ClearTempLineMarks: ClearSelect_GridLines(fCore.Building()); break;
        case TEditorTask::PurgeMarkedJoints: PurgeMarkedKanaRecs(fCore.Building()); break;
        case TEditorTask::CheckMembersAfterEdit:
            // A plate whose members no longer meet goes, and so does a label
            // moved for an element that is gone.
            ValidateStripPlates(fCore.Building());
            PurgeOrphanDrawPositions(fCore.Building());
            break;
        case TEditorTask::OpenSectionWindow:
            if (Services.OpenSectionWindow) Services.OpenSectionWindow(StepPickedIndex(fCore.CurrentStep()));
            break;
        case TEditorTask::NormaliseAxesAndLines: NormaliseAxes(); break;
        case TEditorTask::BuildMemberLineList:
            ClearMemberLineList();
            BuildMemberLineList(Model(), 0, fCore.CurrentFloor());
            break;
        case TEditorTask::ReleaseMemberLineList: ClearMemberLineList(); break;
        // The member placements read the posts of the storey from the post snapshot.
        case TEditorTask::RebuildRoofInputTable: BuildPostSnapshot(fCore.Building(), fCore.CurrentFloor()); break;
        case TEditorTask::ClearSelectionMarks:
            // What a command left marked (a pick it was cancelled on) is no
            // pick of the next one.
            ClearEverySelectionMark(fCore.Building());
            if (Op == cOpTuka_Chg || Op == cOpTuka_ChgZai || Op == cOpTuka_ChgH || Op == cOpTuka_Del)
                ClearPostSnapshotMarks();
            break;
        case TEditorTask::TakeBackUnfinishedChange: TakeBackUnfinishedChange(); break;
        case TEditorTask::EndOperationCleanup:
            ConsumeErrorSearchDone(fCore.Building());
            break;
        // The panel move commands pick and snap to the panels' edit lines.
        case TEditorTask::PrepareRoofSheathing:
            BuildRoplEditLines(fCore.Building(), ElementKind, fCore.CurrentFloor());
            break;
        case TEditorTask::ReleaseRoofSheathing: ClearRoplEditLines(fCore.Building()); break;
        default: break;
    }
    if (Next) Next->Run(Task, Op, ElementKind);
}

// ---------------------------------------------------------------- load

void TEditorProject::LoadProjectIntoEditor() {
    TLoadLock lock(fLoading);
    // The history goes with the plan: the results the load clears are not
    // written for it.
    fUndo.DropLaterImages();
    TMetalMaker maker;
    if (!gMetalPath.empty()) maker.Load(gMetalPath + "/MetalMaker.ini");
    // The hardware masters are the opened project's maker's: the joints, the
    // N-value check and the tally read them.
    ReloadMetalMasters();
    fView.EnableProjectControls(ProjectOpen());
    UpdateTime = ProjectOpen() ? GetProjectLastModified(gDataDir) : Now();

    // The settings files are the folder's (the load names what it refuses).
    if (ProjectOpen()) OpenProjectFolder(gDataDir);
    LoadEnvGlobals(gIniFile);
    LoadRoofClearance();
    ReadRoofSettingsIni();
    ReadJointEnvIni();

    TStringList remap;
    if (ProjectOpen()) {
        LoadProjectData(remap);
        RunProjectLoadStep("平面データの通り芯 (" + std::string(cPlanDataFileName) + ")", [this] { NormaliseAxes(); });
    } else {
        ClearBuildingModel();
        ClearRoofData();
        ClearProjectLoadState();
    }
    // Member addresses that a conversion renumbered: the joint records follow.
    BuildingModel& m = Model();
    for (int i = 0; i < remap.Count(); ++i) {
        std::string line = remap[i];
        size_t comma = line.find(',');
        if (comma == std::string::npos) continue;
        Integer from = StrToIntDef(line.substr(0, comma), 0), to = StrToIntDef(line.substr(comma + 1), 0);
        if (from == 0) continue;
        for (int32_t k = 1; k <= m.Kana.Count(); ++k) {
            TKanaRec r = m.Kana[k];
            if (r.Partner != from) continue;
            r.Partner = to;
            m.Kana[k] = r;
        }
        for (int32_t k = 1; k <= m.Bolts.Count(); ++k) {
            TBoltRec r = m.Bolts[k];
            if (r.Host != from) continue;
            r.Host = to;
            m.Bolts[k] = r;
        }
        for (int32_t k = 1; k <= m.ShikuEnds.Count(); ++k) {
            TShikuEndRec r = m.ShikuEnds[k];
            if (r.Member == from) r.Member = to;
            for (size_t p = 0; p < r.Partner.size(); ++p)
                if (r.Partner.get(p) == from) r.Partner.set(p, to);
            m.ShikuEnds[k] = r;
        }
    }

    // The timber master set may have changed since the members were stored:
    // their grade and size codes are taken again from their sizes.
    if (ProjectOpen()) RefreshAllMemberMasterCodes(m);

    ReloadJointCodeNames();
    // The opening page lists the names of this project's opening maker.
    if (Services.OpeningMastersChanged) Services.OpeningMastersChanged();

    std::vector<std::string> levels;
    for (int32_t i = 1; i <= m.Grids.Count(); ++i) levels.push_back(m.Grids[i].Name.str());
    fView.FillLayerCombo(levels);

    TDataWorkFile settings;
    settings.Read(gDataDir);
    TEditorProjectView::TViewControls v;
    if (ProjectOpen()) {
        v.Paper = settings.PaperSize;
        v.CutSize = std::to_string(settings.ScaleSize);
        v.Grid = std::to_string(settings.GridSetting);
        v.OffsetX = std::to_string(settings.OffsetX);
        v.OffsetY = std::to_string(settings.OffsetY);
        fView.ShowViewControls(v);
        SayViewValuesNotTaken(v, fView.ViewControls());
    }
    FrameFileName = settings.FilePath;
    fCore.Building().CalcKind = static_cast<uint8_t>(
        settings.Kouzou.KeisanRoute >= 0 && settings.Kouzou.KeisanRoute <= 4 ? settings.Kouzou.KeisanRoute : 0);
    fCore.HandPanelsCalcKind();
    // The mirrored calculation settings follow the project (and its calculation kind).
    LoadCalcEnvGlobals(fCore.Building().CalcKind);

    fStoredView = fView.ViewControls();
    fViewKnown = ProjectOpen();
    fCore.SetModified(false);
    DeriveAfterLoad(true);
}

void TEditorProject::DeriveAfterLoad(bool AnotherProject) {
    // A loaded project: roof framing shapes and opening numbers anew. A
    // refresh that fails leaves a model that is not the files': not saved.
    if (ProjectOpen()) RunProjectLoadStep("読み込んだデータからの部材の作り直し", [this] { RefreshDerived(1, 0, 1); });
    else RefreshDerived(1, 0, 1);
    if (Services.BuildMachiningLabels) {
        try {
            Services.BuildMachiningLabels();
        } catch (const Exception& E) {
            MessageDlg(E.Message(), mtError, {mbOK});
        }
    }
    if (AnotherProject) fView.ProjectLoaded();
    fView.ProjectChanged();
    RefreshCommandStates();
    if (Derived) Derived->ShowDeferred();
    // The loaded state is the first and only state of the ring: the steps
    // before hold other heights or another project.
    try {
        fUndo.Start(gEnvSettings.UndoDepth());
    } catch (const Exception& E) {
        MessageDlg(E.Message(), mtError, {mbOK});
    }
}

// ---------------------------------------------------------------- save

bool TEditorProject::SaveNow() {
    if (!ProjectOpen()) return false;
    if (gEnvSettings.RenumberOnSave && Services.NumberMembersOnSave) Services.NumberMembersOnSave();
    // The view settings are a file of the save: a stop between the files
    // never leaves the new plan beside the last save's settings.
    TEditorProjectView::TViewControls written;
    if (!SaveProjectData(true, true, true, [this, &written] { written = WriteViewSettings(); })) return false;
    fStoredView = written;
    return true;
}

void TEditorProject::RefreshAfterLevelChange() {
    TLoadLock lock(fLoading);
    NormaliseAxes();
    fCore.SetModified(false);
    DeriveAfterLoad(false);
}

int TEditorProject::AskSaveProject(int Mode, bool ReopenOnDiscard) {
    // With no project open there is nothing to save, whatever a command marked.
    if (!fCore.Modified() || !ProjectOpen()) {
        if (Services.DeleteReportWorkFolders) Services.DeleteReportWorkFolders();
        return cIdYes;
    }
    int answer = cIdYes;
    if (Mode == 0) {
        answer = MessageBox(cSaveQuestion, "保存確認", MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == cIdNo &&
            MessageBox("現在編集中のデータが破棄されます。よろしいですか？", "最終確認", MB_YESNO | MB_ICONQUESTION) !=
                cIdYes)
            answer = cIdCancel;
    } else if (Mode == 1) {
        answer = MessageBox("データを保存しますか？", "保存確認", MB_YESNO | MB_ICONQUESTION);
    }
    if (answer == cIdCancel) return answer;
    // The user chose to go on: the report work folders go now.
    if (Services.DeleteReportWorkFolders) Services.DeleteReportWorkFolders();
    if (answer == cIdYes) {
        if (!SaveNow()) return cIdCancel;  // not saved: the command that asked stops
        FinishSaveProject(true);
        if (!fLoading) fCore.ReturnToNoOperation();
        return cIdYes;
    }
    if (answer == cIdNo && Mode == 0) {
        if (!DiscardProjectChanges()) return cIdCancel;
        if (ReopenOnDiscard) {
            // The command goes on with the project as it was last saved.
            LoadProjectIntoEditor();
            if (!fLoading) fCore.ReturnToNoOperation();
        } else {
            CloseCurrentProject();
        }
    }
    return answer;
}

bool TEditorProject::DiscardProjectChanges() {
    TFileControl fc(gDataDir, gDataTmp);
    if (!gDataTmp.empty() && !fc.DiscardChanges()) {
        MessageDlg("変更を破棄できませんでした。作業用のコピーから物件フォルダを戻せません。\n" + gDataDir, mtError,
                   {mbOK});
        return false;
    }
    return true;
}

bool TEditorProject::ConfirmDiscard() {
    return MessageBox("データが変更されていますが、変更を破棄しますか", "終了確認",
                      MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) == IDYES;
}

bool TEditorProject::CloseQuery() {
    const bool changed = fCore.Modified() && ProjectOpen();
    if (changed && !ConfirmDiscard()) return false;
    if (changed && !DiscardProjectChanges()) return false;
    if (ProjectOpen() && Services.DeleteReportWorkFolders) Services.DeleteReportWorkFolders();
    return true;
}

bool TEditorProject::CloseProjectWithoutSaving() {
    if (!ProjectOpen()) return false;
    if (!CloseQuery()) return false;
    CloseCurrentProject();
    return true;
}

void TEditorProject::ViewControlsChanged() {
    // The window fills its boxes before the project is taken in.
    if (!ProjectOpen() || fLoading || !fViewKnown) return;
    if (fView.ViewControls() == fStoredView) return;
    fCore.SetModified(true);
    RefreshCommandStates();
}

void TEditorProject::FinishSaveProject(bool RefreshWorkCopy) {
    if (RefreshWorkCopy && !gDataTmp.empty()) {
        TFileControl fc(gDataDir, gDataTmp);
        if (!fc.RefreshWorkCopy())
            MessageDlg("作業用のコピーを更新できませんでした。\n" + gDataTmp, mtWarning, {mbOK});
    }
    fCore.SetModified(false);
    SetSaveCommandStates();
    UpdateCommandAvailability();
    try {
        fUndo.Restart();
    } catch (const Exception& E) {
        MessageDlg(E.Message(), mtError, {mbOK});
    }
}

TEditorProjectView::TViewControls TEditorProject::WriteViewSettings() {
    TDataWorkFile settings;
    settings.Read(gDataDir);
    TEditorProjectView::TViewControls v = fView.ViewControls();
    settings.FilePath = FrameFileName;
    // Only a control changed since the open or the last save goes over the
    // file: a value the view could not show stays as the file holds it.
    const bool all = !fViewKnown;
    if (all || v.Paper != fStoredView.Paper) settings.PaperSize = v.Paper;
    if (all || v.CutSize != fStoredView.CutSize) settings.ScaleSize = IntOf(v.CutSize, settings.ScaleSize);
    if (all || v.Grid != fStoredView.Grid) settings.GridSetting = IntOf(v.Grid, settings.GridSetting);
    if (all || v.OffsetX != fStoredView.OffsetX) settings.OffsetX = IntOf(v.OffsetX, settings.OffsetX);
    if (all || v.OffsetY != fStoredView.OffsetY) settings.OffsetY = IntOf(v.OffsetY, settings.OffsetY);
    settings.Kolvanta = gEditorVersionText;
    settings.PanelLayout = settings.PanelWallName;
    settings.DeleteAllPanels = false;
    if (Services.StoreWindowSettings) Services.StoreWindowSettings(settings);
    settings.Write(gDataDir);
    return v;
}

void TEditorProject::SayViewValuesNotTaken(const TEditorProjectView::TViewControls& File,
                                           const TEditorProjectView::TViewControls& Shown) {
    // The paper's index is said with the file's other values it cannot hold.
    struct TControl {
        const char* Key;
        const std::string &Held, &Shown;
        const char* Prefix;
    };
    const TControl controls[] = {{"縮尺サイズ", File.CutSize, Shown.CutSize, "1/"},
                                 {"グリッド設定", File.Grid, Shown.Grid, ""},
                                 {"オフセットＸ", File.OffsetX, Shown.OffsetX, ""},
                                 {"オフセットＹ", File.OffsetY, Shown.OffsetY, ""}};
    std::string lines;
    for (const TControl& c : controls)
        if (c.Held != c.Shown)
            lines += "\n  [表示環境] " + std::string(c.Key) + "=" + c.Held + "（画面では選べません。" + c.Prefix +
                     c.Shown + " で表示します）";
    if (lines.empty()) return;
    MessageDlg("物件の表示設定に、画面で選べない値があります。\n" + TDataWorkFile::FileNameIn(gDataDir) + lines +
                   "\nファイルの値は、画面でその欄を選び直して保存するまで書き換えません。",
               mtWarning, {mbOK});
}

void TEditorProject::CloseCurrentProject() {
    OpenProjectFolder("");
    for (std::string* s : {&gIniSDir, &gIniMFile, &gIniMDir, &gDataTmp}) s->clear();
    fView.ShowFirstMenuLevel();
    OpenBuildInfo().FloorCount = 0;
    LoadProjectIntoEditor();
    if (!fLoading) fCore.ReturnToNoOperation();
}

// ---------------------------------------------------------------- changes, undo

void TEditorProject::MarkModifiedAndPushUndo() {
    fCore.SetModified(true);
    try {
        fUndo.Push();
    } catch (const Exception& E) {
        // The ring stays as it was; the change itself is kept.
        MessageDlg(E.Message(), mtError, {mbOK});
    }
}

void TEditorProject::SetSaveCommandStates() {
    // Saving over needs a change; saving under a new name only an open
    // project, also right after a save.
    const bool changed = fCore.Modified() && ProjectOpen();
    fView.SetCommandState(1, cOpOverWrite, changed);
    fView.SetCommandState(1, cOpSaveEnd, changed);
    fView.SetCommandState(1, cOpSaveAs, ProjectOpen());
}

void TEditorProject::RefreshCommandStates() {
    // Hundreds of states: the menu shows them all at once.
    struct TBatch {
        TEditorProjectView& View;
        explicit TBatch(TEditorProjectView& V) : View(V) { View.BeginCommandStates(); }
        ~TBatch() { View.EndCommandStates(); }
        TBatch(const TBatch&) = delete;
        TBatch& operator=(const TBatch&) = delete;
    } batch(fView);
    SetSaveCommandStates();
    // Closing without saving needs a project to close.
    fView.SetCommandState(1, cOpCancelEnd, ProjectOpen());
    UpdateCommandAvailability();
    fView.RefreshItemCounts();
}

TAvailabilityContext TEditorProject::AvailabilityContext() const {
    TAvailabilityContext c;
    c.ProjectOpen = ProjectOpen();
    c.CurLevel = fCore.CurrentFloor();
    c.StoreyCount = OpenBuildInfo().FloorCount;
    c.CalcKind = fCore.Building().CalcKind;
    c.Calculated = fCore.Results().Calculated != 0;
    // Results of another plan, route or edition of the settings and masters
    // are not offered as current (the plan's key is kept between its changes).
    c.ResultsCurrent = ResultsStanding(fCore.Results(), fCore.Building()) == TResultsStanding::Current;
    c.MetalMakerIniExists = !gMetalPath.empty() && FileExists(gMetalPath + "/MetalMaker.ini");
    TMetalMaker maker;
    if (c.MetalMakerIniExists) maker.Load(gMetalPath + "/MetalMaker.ini");
    c.MachineEnvSwitch = maker.Zairai;
    c.ZairaiListExists = FileExists(gMastDir + "/Zairai/_List.dat");
    c.PlanDXFLoaded = !FrameFileName.empty();
    TDataWorkFile settings;
    settings.Read(gDataDir);
    c.SectionDXFNamed = !settings.FilePath_Dan.empty();
    c.NCMachineKind = NcKindOfMasterFolder(gMastDir);
    c.NCMakerName = NcMakerNameOfMasterFolder(gMastDir);
    c.AutoUnfoldSearch = gEnvSettings.SectionSearchColumns || gEnvSettings.SectionSearchBeams ||
                         gEnvSettings.SectionSearchWalls;
    return c;
}

void TEditorProject::UpdateCommandAvailability() {
    const TAvailabilityContext context = AvailabilityContext();
    ::UpdateCommandAvailability(Model(), context, [this, &context](int Mode, TOpeType Op, bool Value) {
        if (Mode == 1) fView.SetUnavailableReason(Op, Value ? std::string() : UnavailableReason(Op, context));
        fView.SetCommandState(Mode, Op, Value);
    });
}

void TEditorProject::UndoOrRedo(bool Redo) {
    fCore.OperationEnd();
    bool restored = false;
    try {
        restored = Redo ? fUndo.Redo() : fUndo.Undo();
    } catch (const Exception& E) {
        MessageDlg(E.Message(), mtError, {mbOK});
    }
    if (restored) AfterSlotRead();
    RefreshCommandStates();
    if (Derived) Derived->ShowDeferred();
    fCore.OperationStart(true);
}

void TEditorProject::AfterSlotRead() {
    // The results came back with the state they belong to.
    UpdateCheckListMessage();
    NormaliseAxes();
    Forward(TEditorTask::NormaliseAxesAndLines);
    // The restored tables keep their derived data; the opening numbers are rebuilt.
    RefreshDerived(2, 2, 1);
}

void TEditorProject::TakeBackUnfinishedChange() {
    if (!fUndo.TakeBack()) return;
    AfterSlotRead();
    RefreshCommandStates();
    if (Derived) Derived->ShowDeferred();
}

void TEditorProject::UndoClick() { UndoOrRedo(false); }
void TEditorProject::RedoClick() { UndoOrRedo(true); }

// ---------------------------------------------------------------- file commands

void TEditorProject::SaveAs() {
    if (!ProjectOpen()) return;
    // Nothing is copied of a project that did not load whole.
    if (const std::string why = ProjectCopyRefusal(); !why.empty()) {
        MessageDlg(why, mtError, {mbOK});
        return;
    }
    std::string current = ExtractFileName(gDataDir);
    TBuilder owner;
    std::string code = owner.ReadItem(gDataDir, 9);
    std::string name = current;
    if (!fView.AskSaveAsName(name, code)) return;
    name = Trim(name);
    if (name.empty() || name == current) {
        MessageDlg("工事名が正しく入力されていません", mtError, {mbOK});
        return;
    }
    if (const std::string problem = ProjectNameProblem(name); !problem.empty()) {
        // A name too long for a folder has its own word; the rest are characters.
        const bool tooLong = problem.starts_with("工事名が長すぎます");
        MessageDlg(tooLong ? problem : std::string("工事名に[ \\/:,;*?\"<>| ]は使用できません"), mtError, {mbOK});
        return;
    }
    if (DirectoryExists(gDataPath + name) || FileExists(gDataPath + name)) {
        MessageDlg("指定された工事名は既に存在します", mtError, {mbOK});
        return;
    }
    if (Services.DeleteReportWorkFolders) Services.DeleteReportWorkFolders();
    TFileControl fc(gDataDir, gDataTmp);
    TakeCopyFailure();
    if (!fc.RenameProject(name)) {
        const std::string why = TakeCopyFailure();
        MessageDlg("名前を付けて保存できませんでした。\n" + gDataPath + name + (why.empty() ? why : "\n" + why), mtError,
                   {mbOK});
        return;
    }
    // The settings files and every file the load refused go with it.
    MoveOpenProject(gDataPath + name);
    if (!SaveNow()) return;  // the old name was rebuilt from the work copy; the new folder keeps the files it got
    FinishSaveProject(false);
    TBuilder b;
    b.Load(gDataDir);
    b.SetItem(9, code);
    try {
        b.Save(gDataDir);
    } catch (const Exception& E) {
        MessageDlg(E.Message(), mtError, {mbOK});
    }
    WaitForCopyThreads(gDataTmp);
    TFileControl work(gDataDir, gDataTmp);
    if (work.OpenWorkCopy(gTmpPath, name)) gDataTmp = work.FDataTmp;
    fView.ProjectChanged();
    CopyWait = true;
}

bool TEditorProject::RunFileCommand(TOpeType Op) {
    switch (Op) {
        case cOpNewData: {
            int a = AskSaveProject(0);
            if (a != cIdYes && a != cIdNo) return true;
            if (CreateNewProject([this] { CloseCurrentProject(); })) {
                LoadBuildingInfo();
                EnsureProjectIniFiles();
                EnsureJointSettings();
                fCore.ReturnToNoOperation();
                LoadProjectIntoEditor();
                fView.ShowFirstMenuLevel();
            }
            CopyWait = true;
            return true;
        }
        case cOpOpenData: {
            int a = AskSaveProject(0);
            if (a != cIdYes && a != cIdNo) return true;
            if (ProjectOpen()) WaitForCopyThreads(gDataDir);
            if (fView.ChooseProject([this] { CloseCurrentProject(); })) {
                fCore.ReturnToNoOperation();
                LoadProjectIntoEditor();
                fView.ShowFirstMenuLevel();
            }
            CopyWait = true;
            return true;
        }
        case cOpOverWrite:
            AskSaveProject(1);
            CopyWait = true;
            return true;
        case cOpSaveAs:
            SaveAs();
            return true;
        case cOpSaveEnd:
            if (AskSaveProject(1) == cIdYes) fView.CloseWindow();
            return true;
        case cOpCancelEnd:
            // Closes the project, not the program.
            CloseProjectWithoutSaving();
            return true;
        default:
            return false;
    }
}

// Without a project the file commands do nothing.
void InstallFileCommands(TImmediateCommandTable& Table) {
    Table.Install({cOpNewData, cOpOpenData, cOpOverWrite, cOpSaveAs, cOpSaveEnd, cOpCancelEnd},
                  [](TSubMenuClick& M, TOpeType Op) {
                      if (M.Project) M.Project->RunFileCommand(Op);
                  });
}
