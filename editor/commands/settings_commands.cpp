// The settings and master commands of the menu: owner and building
// information, the opening maker, the calculation and environment settings,
// the master backup, grid and axes, the masters, the drawing, joint and
// machine settings, the display layers and the drawing frames of the plan and
// the section. Each opens its dialog above the editor; a dialog not there yet
// says the command is not available and nothing changes.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/paths/open_project.h"
#include "core/settings/environment_globals.h"
#include "core/settings/environment_settings.h"
#include "core/settings/feature_switches.h"
#include "core/keisan/keisan_env.h"
#include "core/keisan/keisan_env_globals.h"
#include "core/keisan/keisan_labels.h"
#include "core/masters/master_catalogue.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "core/settings/roof_settings.h"
#include "core/text/settings_file_damage.h"
#include "editor/plan/derived_members.h"
#include "editor/view/drawing_pattern_sets.h"
#include "editor/commands/editor_project.h"
#include "editor/plan/editor_settings.h"
#include "editor/commands/immediate_commands.h"
#include "editor/plan/joint_code_name_service.h"
#include "editor/commands/sub_menu_click.h"
#include "joints/settings/joint_settings_file.h"
#include "model/edits/wall_contents.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/level_heights.h"
#include "model/tables/record_types.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/file_names.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "platform/write_guard.h"
#include "core/paths/maker_paths.h"
#include "project/new_project.h"
#include "project/project_load_save.h"

namespace {

// The dialog of the command is not there yet: nothing changes. The dialogs
// that stand for an operation return to none as well.
void DialogMissing(TSubMenuClick& M, bool BackToNone) {
    M.NotAvailable();
    if (BackToNone) M.ToNone();
}

// After settings the derived members follow; a missing service is told.
void RefreshAfterSettings(TSubMenuClick& M, uint8_t RoofMode) {
    TPlanEditorCore& core = M.Core();
    core.SetModified(true);
    const std::string missing = RefreshDerivedMembers(core.CurrentElementKind(), RoofMode, 0, 0);
    core.RunTask(TEditorTask::RefreshCommandStates);
    if (!missing.empty()) MessageDlg(missing, mtWarning, {mbOK});
}

void OwnerInfo(TSubMenuClick& M, TOpeType) {
    if (!M.Dialogs.OwnerInfo) return DialogMissing(M, false);
    const int a = M.Project ? M.Project->AskSaveProject(0, true) : cIdYes;
    if (a != cIdYes && a != cIdNo) return;
    M.Dialogs.OwnerInfo();
    if (M.Project) M.Project->CopyWait = true;
}

// The lines of what a message lists, the long ones and the many counted.
std::string ListedLines(const std::vector<std::string>& Lines) {
    constexpr int cMaxLines = 12, cMaxKeys = 8;
    std::string out;
    const int count = static_cast<int>(Lines.size());
    for (int i = 0; i < count && i < cMaxLines; ++i) {
        std::string line = Lines[static_cast<size_t>(i)];
        size_t cutAt = 0;
        int keys = 1;
        for (size_t p = line.find(", "); p != std::string::npos; p = line.find(", ", p + 2))
            if (++keys == cMaxKeys + 1) cutAt = p;
        if (cutAt != 0) line = line.substr(0, cutAt) + " ほか" + IntToStr(keys - cMaxKeys) + "件";
        out += "\n  " + line;
    }
    if (count > cMaxLines) out += "\n  ほか" + IntToStr(count - cMaxLines) + "節";
    return out;
}

// A settings file the open found damaged: its dialog would store the
// defaults of what it lost over it, so the command refuses. For the files
// 保存 does not write it offers the way out: the file is kept beside under
// another name and the shipped settings (Shipped, as they are written) take
// its place, as for a missing file. SetAside tells that it was set aside.
bool MayWriteSettingsFile(const std::string& Path, const std::function<std::unique_ptr<TMemIniFile>()>& Shipped,
                          bool& SetAside) {
    SetAside = false;
    const std::string why = Path.empty() ? std::string() : WriteRefusalOf(Path);
    if (why.empty()) return true;
    if (!SettingsFileDamagedAtOpen(Path)) {
        MessageDlg(why, mtError, {mbOK});
        return false;
    }
    const std::string keep = DamagedSettingsKeepName(Path);
    const std::unique_ptr<TMemIniFile> shipped = Shipped();
    const std::vector<std::string> resets = IniSettingsDiffering(Path, *shipped);
    TStringList sections;
    shipped->ReadSections(sections);
    std::string said = why + "\n\nこのファイルを\n" + keep + "\nとして同じフォルダに残し、標準の設定で作り直しますか。\n";
    if (!resets.empty())
        said += "作り直すと、このファイルに残っている次の設定が標準の値に戻ります。" + ListedLines(resets) + "\n";
    else if (sections.Count() > 0)
        said += "このファイルに残っている設定は標準の値と同じです。\n";
    said += "読み込めなかった設定も標準の値になります。";
    if (MessageDlg(said, mtConfirmation, {mbOK, mbCancel}) != mrOk) return false;
    try {
        SetDamagedSettingsFileAside(Path, keep);
    } catch (const Exception& e) {
        MessageDlg(e.Message(), mtError, {mbOK});
        return false;
    }
    SetAside = true;
    return true;
}

void BuildingInfo(TSubMenuClick& M, TOpeType) {
    if (!M.Dialogs.BuildingInfo) return DialogMissing(M, false);
    // Its 確定 writes the project's files: a project that did not load
    // whole keeps them as they are on disk, as its save does.
    bool wayOut = false;
    if (const TProjectLoadState& load = ProjectLoadState(); !gDataDir.empty() && load.SaveBlocked) {
        if (!OnlyProjectSettingsDamaged()) {
            MessageDlg("建物情報の確定は物件のファイルを書き換えるため、建物情報を開けません。\n" +
                           std::string(cSaveBlockedMessage) + "\n\n" + load.Problems,
                       mtError, {mbOK});
            return;
        }
        // The way out of a damaged settings file: the designer sees what
        // was lost, checks the values shown and confirms them whole.
        std::string lost;
        for (const std::string& l : TDataWorkFile::LostIn(gDataDir)) lost += "\n  " + l;
        if (MessageDlg("物件の設定ファイル (DataWork.ini) から次の設定が読めませんでした。" + lost +
                           "\n\n建物情報には読めた値と、読めなかった設定の既定値を表示します。"
                           "値を確かめて確定すると、表示した値で設定ファイル全体を保存し直し、物件を保存できるようになります。"
                           "\n建物情報に表示されない設定は既定値で保存されます。",
                       mtWarning, {mbOK, mbCancel}) != mrOk)
            return;
        wayOut = true;
    }
    // On the way out the edits cannot be saved before the page (nor be
    // thrown away for it): they are saved once its 確定 has stored the
    // settings whole, before it works on the files on disk.
    TEditorProject* project = M.Project;
    const bool pending = wayOut && project && project->Modified();
    if (!pending) {
        const int a = project ? project->AskSaveProject(0, true) : cIdYes;
        if (a != cIdYes && a != cIdNo) return;
    }
    struct TMendedHook {
        explicit TMendedHook(std::function<void()> Hook) { SetProjectSettingsMendedHook(std::move(Hook)); }
        ~TMendedHook() { SetProjectSettingsMendedHook({}); }
    } hook(pending ? std::function<void()>([project] {
        if (project->Modified() && project->SaveNow()) project->FinishSaveProject(true);
    })
                   : std::function<void()>());
    const bool ok = M.Dialogs.BuildingInfo();
    TDataWorkFile settings;
    settings.Read(gDataDir);
    // The same paths the project's opening derived from the same names.
    const TRefusedMakerNames refused = SetOpenProjectMakerPaths(settings.MetalMakerName, settings.MachineEnvName);
    if (!refused.MetalMaker.empty())
        MessageDlg("物件の金物会社名が正しくありません。金物会社なしとして扱います。\n" + refused.MetalMaker, mtWarning,
                   {mbOK});
    if (!refused.MachineEnv.empty())
        MessageDlg("物件の機械環境名が正しくありません。機械環境なしとして扱います。\n" + refused.MachineEnv,
                   mtWarning, {mbOK});
    ReloadMetalMasters();
    if (M.Dialogs.ReloadPanelMasters) M.Dialogs.ReloadPanelMasters();
    if (ok) {
        M.Core().Building().CalcKind = static_cast<uint8_t>(
            settings.Kouzou.KeisanRoute >= 0 && settings.Kouzou.KeisanRoute <= 4 ? settings.Kouzou.KeisanRoute : 0);
        M.Core().HandPanelsCalcKind();
        M.MarkStale();
        // The building information and the settings it wrote are read as
        // they are now, whatever step is given back later.
        M.CalcInputsWritten(false);
        // The project read back may hold another set of levels.
        if (M.Dialogs.RefreshLayerChoice) M.Dialogs.RefreshLayerChoice();
        // 確定 wrote the building information, the settings and the plan at
        // its new heights into the project folder, which was saved before the
        // dialog: the project is saved with them, stale results and all, and
        // that is the state 保存しないで閉じる returns to.
        if (M.Project && M.Project->ProjectOpen() && M.Project->SaveNow()) M.Project->FinishSaveProject(true);
        if (M.Project) M.Project->UpdateCommandAvailability();
    }
    if (M.Project) M.Project->CopyWait = true;
}

void OpeningMaker(TSubMenuClick& M, TOpeType) {
    if (!M.Dialogs.OpeningMaker) return DialogMissing(M, false);
    // The choice is stored in the project's settings.
    if (!TDataWorkFile::MayWriteIn(gDataDir)) return;
    BuildingModel& m = Model();
    const bool any = m.Openings.Count() > 0;
    if (any && MessageDlg("既存の開口を削除します。\r宜しいですか？", mtConfirmation, {mbOK, mbCancel}) != mrOk)
        return;
    // The openings go only after the maker dialog's OK: a cancelled
    // choice keeps them.
    if (!M.Dialogs.OpeningMaker()) return;
    ReloadOpeningMaster();
    if (any) {
        auto& openings = m.Openings;
        for (int32_t i = 1; i <= openings.Count(); ++i) {
            TOpeningRec r = openings[i];
            r.Flags |= kFlagMarked;
            openings[i] = r;
        }
        DeleteMarked_OpeningsWithFraming(m);
    }
    if (M.Dialogs.ReloadPanelMasters) M.Dialogs.ReloadPanelMasters();
    if (any) {
        // Deleted openings are a model change: undo can bring them back.
        M.ModelChangedTail();
    } else {
        RefreshAfterSettings(M, 0);
        // The maker is a step too: undo of an earlier change must not
        // take it back with that change.
        M.Core().RunTask(TEditorTask::MarkModifiedAndPushUndo);
    }
}

void CalcSettings(TSubMenuClick& M, TOpeType) {
    if (!M.Dialogs.CalcSettings) return DialogMissing(M, true);
    bool setAside = false;
    const auto shipped = [] { return std::make_unique<TMemIniFile>(ShippedKeisanSettingsFile()); };
    if (!gDataDir.empty() && !MayWriteSettingsFile(ProjectCalcSettingsFile(), shipped, setAside))
        return M.ToNone();
    if (setAside) {
        try {
            WriteShippedKeisanSettings();
        } catch (const Exception& e) {
            // The calculation then reads the shipped settings and writes them.
            MessageDlg(e.Message(), mtError, {mbOK});
        }
    }
    int32_t changes = 0;
    const bool ok = M.Dialogs.CalcSettings(changes);
    // Set aside, the calculation reads the shipped settings whatever the dialog did.
    if (setAside) changes |= kdKeisan;
    if ((ok || setAside) && changes != 0) {
        LoadCalcEnvGlobals(M.Core().Building().CalcKind);
        // A report setting alone leaves the results and their report mark:
        // the mark carries the report settings it was set with, so the
        // report window makes the pages again, and the old value back finds
        // them current again.
        if (changes & kdKeisan) M.CalcInputsWritten(true);
        if (M.Project) M.Project->UpdateCommandAvailability();
        RefreshAfterSettings(M, 0);
    }
    M.ToNone();
}

void Environment(TSubMenuClick& M, TOpeType) {
    if (!M.Dialogs.Environment) return DialogMissing(M, false);
    bool setAside = false;
    const BuildingModel& building = M.Core().Building();
    const auto shipped = [&building] {
        auto ini = std::make_unique<TMemIniFile>("");
        TEnvironmentSettings(building.ModuleLength, building.Info.FloorCount).SaveToIni(*ini, false);
        return ini;
    };
    if (!MayWriteSettingsFile(gIniFile, shipped, setAside)) return;
    // Set aside, the file reads as missing whatever the dialog did.
    if (M.Dialogs.Environment() || setAside) {
        // The settings the dialog wrote are read back.
        LoadEnvGlobals(gIniFile);
        ReadRoofSettingsIni();
        RefreshAfterSettings(M, 1);
    }
}

void MasterBackup(TSubMenuClick& M, TOpeType Op) {
    if (!M.Dialogs.MasterBackup) return DialogMissing(M, false);
    int32_t bits = 0;
    M.Dialogs.MasterBackup(Op == cOpMaster_Import, bits);
    if (Op != cOpMaster_Import) return;
    if (bits & 1) {
        ReloadMasterLists();
        if (M.Dialogs.ReloadPanelMasters) M.Dialogs.ReloadPanelMasters();
    }
    // Masters read in are what the next run reads: results made with the
    // ones before are stale by their edition.
    if (bits & 3) M.CalcInputsWritten(false);
    if (bits & 2) {
        if (!gMetalPath.empty()) ReloadMetalMasters();
        ReloadJointCodeNames();
        ReadJointEnvIni();
        TPlanEditorCore& core = M.Core();
        const std::string missing = RefreshDerivedMembers(core.CurrentElementKind(), 1, 0, 0);
        core.RunTask(TEditorTask::RefreshCommandStates);
        if (!missing.empty()) MessageDlg(missing, mtWarning, {mbOK});
    } else if (bits & 1) {
        M.Core().RunTask(TEditorTask::RefreshCommandStates);
    }
    if ((bits & 4) && M.Dialogs.ReloadPatterns) M.Dialogs.ReloadPatterns();
}

void GridArea(TSubMenuClick& M, TOpeType) {
    if (!M.Dialogs.GridArea) return DialogMissing(M, true);
    // The drawing's area, not the building's.
    if (M.Dialogs.GridArea()) M.ModelChangedTailKeepingResults();
    M.ToNone();
}

void GridAxes(TSubMenuClick& M, TOpeType) {
    if (!M.Dialogs.GridAxes) return DialogMissing(M, true);
    // Its 確定 stores the axis naming in the project's settings.
    if (!TDataWorkFile::MayWriteIn(gDataDir)) return M.ToNone();
    const int mode = Model().AxisPosX.Count() >= 2 || Model().AxisPosY.Count() >= 2 ? 2 : 0;
    if (M.Dialogs.GridAxes(mode)) {
        M.Core().RunTask(TEditorTask::NormaliseAxesAndLines);
        M.ModelChangedTail();
    }
    M.ToNone();
}

void MasterEditor(TSubMenuClick& M, TOpeType Op) {
    if (!M.Dialogs.MasterEditor) return DialogMissing(M, true);
    const bool calc = Op == cOpKeisanMast;
    if (M.Dialogs.MasterEditor(calc ? 1 : 0)) {
        if (M.Dialogs.ReloadPanelMasters) M.Dialogs.ReloadPanelMasters();
        // A save writes every master, those the calculation reads
        // (timber strengths, hold-downs, bolts) in either mode.
        M.CalcInputsWritten(true);
        M.Core().RunTask(TEditorTask::RefreshCommandStates);
    }
    M.ToNone();
}

void SetMasters(TSubMenuClick& M, TOpeType) {
    if (!M.Dialogs.SetMasters) return DialogMissing(M, false);
    if (M.Dialogs.SetMasters()) {
        if (M.Dialogs.ReloadPanelMasters) M.Dialogs.ReloadPanelMasters();
        // The hardware masters saved (or another maker's chosen) are read by
        // the next run.
        M.CalcInputsWritten(false);
        M.Core().RunTask(TEditorTask::RefreshCommandStates);
    }
    M.ToNone();
}

void DrawingSettings(TSubMenuClick& M, TOpeType) {
    if (!M.Dialogs.DrawingSettings) return DialogMissing(M, false);
    // The plan's patterns, the section's and the perspective's come
    // from the files just written.
    if (M.Dialogs.DrawingSettings(0, gPatternNo) && M.Dialogs.ReloadPatterns) M.Dialogs.ReloadPatterns();
}

void JointSettings(TSubMenuClick& M, TOpeType) {
    if (!M.Dialogs.JointSettings) return DialogMissing(M, false);
    bool setAside = false;
    const auto shipped = [] {
        auto ini = std::make_unique<TMemIniFile>("");
        TJointSettingsValues(JointSettingsContextFromGlobals()).SaveToIni(*ini);
        return ini;
    };
    if (!MayWriteSettingsFile(gIniSFile, shipped, setAside)) return;
    // Set aside, the file reads as missing whatever the dialog did.
    if (M.Dialogs.JointSettings() || setAside) {
        // The joint names and rules the dialog wrote are read back.
        ReloadJointCodeNames();
        ReadJointEnvIni();
        RefreshAfterSettings(M, 1);
    }
}

void MachineSettings(TSubMenuClick& M, TOpeType) {
    if (!M.Dialogs.MachineSettings) return DialogMissing(M, false);
    // The environment chosen is stored in the project's settings.
    if (!TDataWorkFile::MayWriteIn(gDataDir)) return;
    M.Dialogs.MachineSettings();
}

void DisplayLayers(TSubMenuClick& M, TOpeType) {
    if (!M.Dialogs.DisplayLayers) return DialogMissing(M, true);
    if (M.Dialogs.DisplayLayers()) {
        M.Core().SetModified(true);
        M.Core().RunTask(TEditorTask::MarkModifiedAndPushUndo);
        if (M.Dialogs.RefreshLayerChoice) M.Dialogs.RefreshLayerChoice();
    }
    M.ToNone();
}

// The frames' folder of the project's environment; the plan's default
// names the program folder by its macro.
void LoadDrawingFrame(TSubMenuClick& M, TOpeType Op) {
    const bool plan = Op == cOpPlanDXFLoad;
    // The elevation's frame is a setting of the project's file.
    if (!plan && !TDataWorkFile::MayWriteIn(gDataDir)) return;
    std::string folder;
    {
        TMemIniFile ini(gIniFile);
        folder = ini.ReadString("共通", "図面枠", plan ? "(\\SYSTEM)\\図面枠" : gAppPath + "図面枠");
    }
    if (plan) folder = ExpandPathMacrosIn(folder, gDataDir, gAppPath);
    std::string file;
    if (!PromptForFileName(file, "DXFファイル (*.dxf)|*.dxf", plan ? "図面枠読込" : "立面枠読込", folder) ||
        file.empty())
        return;
    if (plan) {
        if (M.Project) M.Project->FrameFileName = file;
        M.ModelChangedTailKeepingResults();
    } else {
        TDataWorkFile settings;
        settings.Read(gDataDir);
        settings.FilePath_Dan = file;
        settings.Write(gDataDir);
        TPlanEditorCore& core = M.Core();
        core.SetModified(true);
        if (M.Derived) M.Derived->Run(TEditorTask::RefreshDerivedMembers, Op, core.CurrentElementKind());
        if (M.Project) M.Project->RefreshCommandStates();
    }
}

void DeletePlanFrame(TSubMenuClick& M, TOpeType) {
    if (MessageDlg("図面枠を削除しますか？", mtConfirmation, {mbOK, mbCancel}) != mrOk) return;
    if (M.Project) M.Project->FrameFileName.clear();
    M.ModelChangedTailKeepingResults();
}

void DeleteSectionFrame(TSubMenuClick& M, TOpeType) {
    if (!TDataWorkFile::MayWriteIn(gDataDir)) return;
    if (MessageDlg("立面枠を削除しますか？", mtConfirmation, {mbOK, mbCancel}) != mrOk) return;
    TDataWorkFile settings;
    settings.Read(gDataDir);
    settings.FilePath_Dan.clear();
    settings.Write(gDataDir);
    M.ModelChangedTailKeepingResults();
}

}  // namespace

void InstallSettingsCommands(TImmediateCommandTable& Table) {
    Table.Install({cOpBuilder_Open}, OwnerInfo);
    Table.Install({cOpBuild_Open}, BuildingInfo);
    Table.Install({cOpOpenMaster_Change}, OpeningMaker);
    Table.Install({cOpKeisanEnv}, CalcSettings);
    Table.Install({cOpEnviMast}, Environment);
    Table.Install({cOpMaster_Export, cOpMaster_Import}, MasterBackup);
    Table.Install({cOpGridInp}, GridArea);
    Table.Install({cOpToriInp}, GridAxes);
    Table.Install({cOpBuzaiMast, cOpKeisanMast}, MasterEditor);
    Table.Install({cOpKanaMast}, SetMasters);
    Table.Install({cOpZumenMast}, DrawingSettings);
    Table.Install({cOpShikuMast}, JointSettings);
    Table.Install({cOpMachineMast}, MachineSettings);
    Table.Install({cOpLayerInp}, DisplayLayers);
    Table.Install({cOpPlanDXFLoad, cOpDanDXFLoad}, LoadDrawingFrame);
    Table.Install({cOpPlanDXFDel}, DeletePlanFrame);
    Table.Install({cOpDanDXFDel}, DeleteSectionFrame);
}
