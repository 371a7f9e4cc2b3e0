// The project in the editor: open, edit, save and reopen; discard on close;
// the save question and its answers; the undo buttons and the save commands'
// states; a failed save never counts as saved.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_labels.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "editor/commands/editor_project.h"
#include "geometry/paint_box.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/streams.h"
#include "project/project_load_save.h"
#include "project/work_copy.h"
#include "tests/support/scoped_global.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/master_rows.h"
#include "tests/support/scripted_panel.h"
#include "tests/support/scripted_roof_panel.h"

namespace editor_project_test {

namespace {

struct TFakeProjectView : TEditorProjectView {
    std::map<TOpeType, bool> Enabled;
    std::map<TOpeType, bool> Shown;
    bool ControlsEnabled = false;
    std::pair<bool, bool> Undo{true, true};
    TViewControls View{6, "50", "2", "10", "10"};
    int FirstLevel = 0;
    int CountRefreshes = 0;
    bool Closed = false;

    void EnableProjectControls(bool E) override { ControlsEnabled = E; }
    void FillLayerCombo(const std::vector<std::string>&) override {}
    void ShowViewControls(const TViewControls& V) override { View = V; }
    TViewControls ViewControls() const override { return View; }
    void SetCommandState(int Mode, TOpeType Op, bool Value) override { (Mode == 1 ? Enabled : Shown)[Op] = Value; }
    void SetUndoButtons(bool U, bool R) override { Undo = {U, R}; }
    void RefreshItemCounts() override { ++CountRefreshes; }
    void ShowFirstMenuLevel() override { ++FirstLevel; }
    void ProjectChanged() override {}
    bool ChooseProject(const std::function<void()>&) override { return false; }
    std::string SaveAsName;  // the name typed into 名前を付けて保存; empty: cancelled
    bool AskSaveAsName(std::string& Name, std::string&) override {
        if (SaveAsName.empty()) return false;
        Name = SaveAsName;
        return true;
    }
    void CloseWindow() override { Closed = true; }
};

// A beam whose bytes say which edit made it.
TBeamRec Beam(uint8_t Seed) {
    TBeamRec r{};
    r.ID = Seed;
    r.Floor = 1;
    r.Length = 1000.0 * Seed;
    r.Width = 10500;
    r.Depth = 24000;
    return r;
}

std::string BeamBytes() {
    const auto& t = Model().Beams;
    return std::to_string(t.Count()) + ":" +
           std::string(reinterpret_cast<const char*>(t.Data()), static_cast<size_t>(t.Count()) * sizeof(TBeamRec));
}

class EditorProjectTest : public ::testing::Test {
protected:
    TScratchFolder fScratch;
    TQPaintBox box{400, 300};
    TCommandHandlerTable table;
    TPlanEditorCore core{box.Canvas(), &box, table};
    TFakeProjectView view;
    TScopedModel model;
    std::string root;
    std::unique_ptr<TEditorProject> project;
    int reportCleanups = 0;

    void SetUp() override {
        ASSERT_FALSE(fScratch.Dir().empty());
        const std::string tmpl = fScratch.Dir();
        root = PathFromUtf8(tmpl);
        gDataPath = root + "/Data/";
        gTmpPath = root + "/Tmp/";
        // A master folder with the one roof setting a new project names.
        gMastDir = root + "/Master";
        ForceDirectories(gMastDir);
        WriteStandardRoofSetting(gMastDir);
        ForceDirectories(gDataPath + "現場A");
        ForceDirectories(gTmpPath);
        ScriptedDialogs().Reset();
        ClearProjectLoadState();
        project = std::make_unique<TEditorProject>(core, view, gTmpPath);
        project->Services.DeleteReportWorkFolders = [this] { ++reportCleanups; };
        core.SetModelHooks(project.get());
    }
    void TearDown() override {
        core.SetModelHooks(nullptr);
        project.reset();
        for (std::string* s : {&gDataPath, &gTmpPath, &gDataTmp, &gMastDir}) s->clear();
        ClearOpenProjectNamesForTest();
    }

    // The project list's part of opening: the folder and its work copy.
    void Open(const std::string& Name) {
        SetOpenProjectDirForTest(gDataPath + Name);
        TFileControl fc(gDataDir, "");
        ASSERT_TRUE(fc.OpenWorkCopy(gTmpPath, Name));
        gDataTmp = fc.FDataTmp;
        project->LoadProjectIntoEditor();
    }
    void EditBeam(uint8_t Seed) {
        // Each edit a beam of its own identifier, as the beam input makes it.
        TBeamRec r = Beam(Seed);
        r.ID = Model().FixID.NewID(kKindBeam);
        Model().Beams.Append(r);
        project->MarkModifiedAndPushUndo();
    }
};

TEST_F(EditorProjectTest, SaveThenReopenGivesTheEditedModel) {
    Open("現場A");
    EXPECT_TRUE(view.ControlsEnabled);
    EXPECT_FALSE(project->Modified());
    EXPECT_EQ(view.Undo, std::make_pair(false, false));
    EditBeam(1);
    EditBeam(2);
    EXPECT_TRUE(project->Modified());
    EXPECT_EQ(view.Undo, std::make_pair(true, false));
    std::string edited = BeamBytes();

    ScriptedDialogs().QueueAnswer(mrYes);  // "データを保存しますか？"
    EXPECT_EQ(project->AskSaveProject(1), cIdYes);
    EXPECT_EQ(ScriptedDialogs().LastText(), "データを保存しますか？");
    EXPECT_FALSE(project->Modified());
    EXPECT_FALSE(view.Enabled[cOpOverWrite]);
    EXPECT_FALSE(view.Enabled[cOpSaveEnd]);
    EXPECT_EQ(view.Undo, std::make_pair(false, false));
    // The work copy now holds the saved project.
    EXPECT_TRUE(FolderTreesEqual(gDataDir, gDataTmp));

    ClearBuildingModel();
    Open("現場A");
    EXPECT_EQ(BeamBytes(), edited);
}

// The panels follow the route of the project each open reads: one set on
// the editor before the open, and one set after it.
TEST_F(EditorProjectTest, ThePanelsTakeTheRouteOfTheProjectOpened) {
    TScriptedPanel panel;
    TScriptedRoofPanel roof;
    core.SetPanel(&panel);
    for (const uint8_t route : {cCalcKindWall, cCalcKindAllowable}) {
        TDataWorkFile settings;
        settings.Kouzou.KeisanRoute = route;
        settings.Write(gDataPath + "現場A");
        core.SetRoofPanel(nullptr);
        Open("現場A");
        core.SetRoofPanel(&roof);
        EXPECT_EQ(+core.Building().CalcKind, route);
        EXPECT_EQ(+panel.CalcKind, route);
        EXPECT_EQ(+roof.CalcKind, route);
    }
    core.SetPanel(nullptr);
    core.SetRoofPanel(nullptr);
}

// Every load rebuilds the machining labels, after the model is in place.
TEST_F(EditorProjectTest, EveryLoadRebuildsTheMachiningLabels) {
    int builds = 0;
    int32_t beamsSeen = -1;
    project->Services.BuildMachiningLabels = [&] {
        ++builds;
        beamsSeen = Model().Beams.Count();
    };
    Open("現場A");
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(beamsSeen, Model().Beams.Count());
    project->LoadProjectIntoEditor();
    EXPECT_EQ(builds, 2);
}

// Save-as copies: the new folder opens to the model in the editor, the old
// one to its last saved state, which is that same model when nothing was
// changed after the last save.
TEST_F(EditorProjectTest, SaveAsKeepsTheOriginalProject) {
    for (const bool editedAfterSave : {false, true}) {
        SCOPED_TRACE(editedAfterSave ? "edited after the last save" : "saved just before");
        const std::string name = editedAfterSave ? "現場C" : "現場B";
        ClearBuildingModel();
        Open("現場A");
        EditBeam(1);
        ScriptedDialogs().QueueAnswer(mrYes);
        ASSERT_EQ(project->AskSaveProject(1), cIdYes);
        const std::string saved = BeamBytes();
        if (editedAfterSave) EditBeam(2);
        const std::string current = BeamBytes();
        const std::string oldTmp = gDataTmp;

        view.SaveAsName = name;
        ScriptedDialogs().Reset();
        EXPECT_TRUE(project->RunFileCommand(cOpSaveAs));
        EXPECT_EQ(ScriptedDialogs().Count(), 0) << ScriptedDialogs().LastText();
        EXPECT_EQ(gDataDir, gDataPath + name);
        EXPECT_EQ(ExcludeTrailingPathDelimiter(gDataTmp), gTmpPath + name);
        EXPECT_FALSE(DirectoryExists(oldTmp));
        EXPECT_FALSE(project->Modified());
        EXPECT_TRUE(FolderTreesEqual(gDataDir, gDataTmp));
        ASSERT_TRUE(DirectoryExists(gDataPath + "現場A"));
        EXPECT_EQ(BeamBytes(), current);

        ClearBuildingModel();
        Open(name);
        EXPECT_EQ(BeamBytes(), current);
        ClearBuildingModel();
        Open("現場A");
        EXPECT_EQ(BeamBytes(), saved);
        if (!editedAfterSave) {
            EXPECT_EQ(saved, current);
        }
    }
}

TEST_F(EditorProjectTest, CloseWithDiscardGivesTheLastSavedModel) {
    Open("現場A");
    EditBeam(1);
    ScriptedDialogs().QueueAnswer(mrYes);
    ASSERT_EQ(project->AskSaveProject(1), cIdYes);
    std::string saved = BeamBytes();
    EditBeam(2);
    EditBeam(3);
    // A file the edit left in the project folder goes with the discard.
    std::string stray = gDataDir + "/余分.txt";
    ASSERT_TRUE(ForceDirectories(gDataDir));
    { TMemoryStream s(std::string("x")); s.SaveToFile(stray); }

    ScriptedDialogs().QueueAnswer(mrNo);   // 保存確認: いいえ
    ScriptedDialogs().QueueAnswer(mrYes);  // 最終確認: はい
    EXPECT_EQ(project->AskSaveProject(0), cIdNo);
    EXPECT_TRUE(gDataDir.empty());
    EXPECT_FALSE(view.ControlsEnabled);
    EXPECT_EQ(Model().Beams.Count(), 0);
    EXPECT_FALSE(FileExists(gDataPath + "現場A/余分.txt"));

    Open("現場A");
    EXPECT_EQ(BeamBytes(), saved);
}

TEST_F(EditorProjectTest, CancelAtTheFinalCheckDiscardsNothing) {
    Open("現場A");
    EditBeam(1);
    ScriptedDialogs().QueueAnswer(mrNo);
    ScriptedDialogs().QueueAnswer(mrNo);
    EXPECT_EQ(project->AskSaveProject(0), cIdCancel);
    EXPECT_EQ(ScriptedDialogs().Texts().back(), "現在編集中のデータが破棄されます。よろしいですか？");
    EXPECT_FALSE(gDataDir.empty());
    EXPECT_TRUE(project->Modified());
    EXPECT_EQ(Model().Beams.Count(), 1);
    // Nothing went on: the report work folders stay.
    EXPECT_EQ(reportCleanups, 0);
    ScriptedDialogs().QueueAnswer(mrCancel);
    EXPECT_EQ(project->AskSaveProject(0), cIdCancel);
    EXPECT_EQ(reportCleanups, 0);
}

TEST_F(EditorProjectTest, UnchangedProjectGoesOnWithoutAQuestion) {
    Open("現場A");
    EXPECT_EQ(project->AskSaveProject(0), cIdYes);
    EXPECT_EQ(ScriptedDialogs().Count(), 0);
    EXPECT_FALSE(gDataDir.empty());
    EXPECT_EQ(reportCleanups, 1);
}

TEST_F(EditorProjectTest, FailedSaveIsNeverAnsweredAsSaved) {
    Open("現場A");
    EditBeam(1);
    std::string before = BeamBytes();
    // The project folder is gone and cannot be made again: a file holds its place.
    std::filesystem::remove_all(PathToUtf8(gDataDir));
    { TMemoryStream s(std::string("x")); s.SaveToFile(gDataDir); }
    ScriptedDialogs().QueueAnswer(mrYes);
    EXPECT_EQ(project->AskSaveProject(1), cIdCancel);
    EXPECT_TRUE(project->Modified());
    EXPECT_TRUE(view.Undo.first);  // the history is untouched
    EXPECT_EQ(BeamBytes(), before);
    // The file commands that asked stop: save-and-quit does not close.
    ScriptedDialogs().QueueAnswer(mrYes);
    EXPECT_TRUE(project->RunFileCommand(cOpSaveEnd));
    EXPECT_FALSE(view.Closed);
}

TEST_F(EditorProjectTest, UndoAndRedoThroughTheWindowCommands) {
    Open("現場A");
    EditBeam(1);
    std::string one = BeamBytes();
    EditBeam(2);
    project->UndoClick();
    EXPECT_EQ(BeamBytes(), one);
    EXPECT_TRUE(project->Modified());
    EXPECT_EQ(view.Undo, std::make_pair(true, true));
    project->UndoClick();
    EXPECT_EQ(Model().Beams.Count(), 0);
    // Back at the loaded state: nothing to save, the save commands off.
    EXPECT_FALSE(project->Modified());
    EXPECT_FALSE(view.Enabled[cOpOverWrite]);
    project->RedoClick();
    EXPECT_EQ(BeamBytes(), one);
    EXPECT_TRUE(view.Enabled[cOpOverWrite]);
}

// A command that works over the results or stores its settings with its
// change has them put back by 元に戻す and brought again by やり直し; the
// project's other settings stay as they are now.
TEST_F(EditorProjectTest, UndoBringsBackTheResultsAndTheSettingsOfTheCommand) {
    Open("現場A");
    TDataWorkFile defaults;
    defaults.Read(gDataDir);
    defaults.Write(gDataDir);
    const std::string settingsFile = TDataWorkFile::FileNameIn(gDataDir);
    TKeisanMain& results = core.Results();
    results.SetCalculated(1);
    results.SetCalcDate(100);
    EditBeam(1);
    const std::string one = BeamBytes();
    const std::string resultsOne = results.SaveToBytes();

    // The joint command: joints placed, their results worked again, its
    // choices stored.
    results.SetCalcDate(200);
    results.SetNeedsRecalc(1);
    {
        TMemIniFile ini(settingsFile);
        ini.WriteString("仕口ﾎﾞﾙﾄ自動ﾀﾞｲｱﾛｸﾞ", "羽子板ﾏｽﾀｰID", "7");
        ini.UpdateFile();
    }
    EditBeam(2);
    const std::string two = BeamBytes();
    const std::string resultsTwo = results.SaveToBytes();
    // A setting of its own dialog, no step of the ring.
    {
        TMemIniFile ini(settingsFile);
        ini.WriteString("表示環境", "用紙サイズ", "4");
        ini.UpdateFile();
    }

    project->UndoClick();
    EXPECT_EQ(BeamBytes(), one);
    EXPECT_EQ(results.SaveToBytes(), resultsOne);
    EXPECT_EQ(results.NeedsRecalc, 0);  // the results of this state are current
    TMemIniFile undone(settingsFile);
    EXPECT_FALSE(undone.SectionExists("仕口ﾎﾞﾙﾄ自動ﾀﾞｲｱﾛｸﾞ"));
    EXPECT_EQ(undone.ReadString("表示環境", "用紙サイズ", ""), "4");

    project->RedoClick();
    EXPECT_EQ(BeamBytes(), two);
    EXPECT_EQ(results.SaveToBytes(), resultsTwo);
    EXPECT_EQ(TMemIniFile(settingsFile).ReadString("仕口ﾎﾞﾙﾄ自動ﾀﾞｲｱﾛｸﾞ", "羽子板ﾏｽﾀｰID", ""), "7");

    // A calculation that changed nothing of the model is a step of its own.
    results.SetCalcDate(300);
    project->MarkModifiedAndPushUndo();
    EXPECT_EQ(view.Undo, std::make_pair(true, false));
    project->UndoClick();
    EXPECT_EQ(results.CalcDate, 200);
    EXPECT_EQ(BeamBytes(), two);

    // Undone twice: the state after the first edit, but for the paper
    // chosen since.
    project->UndoClick();
    EXPECT_EQ(BeamBytes(), one);
    EXPECT_EQ(results.SaveToBytes(), resultsOne);
    TMemIniFile twice(settingsFile);
    EXPECT_FALSE(twice.SectionExists("仕口ﾎﾞﾙﾄ自動ﾀﾞｲｱﾛｸﾞ"));
    EXPECT_EQ(twice.ReadString("表示環境", "用紙サイズ", ""), "4");
    results.Clear();
}

// 開口メーカー: the openings of the old maker come back with the maker and
// its master; a naming changed by a dialog outside the steps stays.
TEST_F(EditorProjectTest, UndoBringsBackTheOpeningMakerWithItsOpenings) {
    Open("現場A");
    TScopedGlobal<std::string> maker(gOpenMaker, "甲社");
    TDataWorkFile settings;
    settings.Read(gDataDir);
    settings.OpenMaker = "甲社";
    settings.Write(gDataDir);
    int reloads = 0;
    project->Services.OpeningMastersChanged = [&reloads] { ++reloads; };
    EditBeam(1);
    settings.OpenMaker = "乙社";
    settings.Write(gDataDir);
    gOpenMaker = "乙社";
    EditBeam(2);
    settings.Read(gDataDir);
    settings.Naming.XName = "い";
    settings.Write(gDataDir);

    project->UndoClick();
    EXPECT_EQ(gOpenMaker, "甲社");
    EXPECT_EQ(reloads, 1);
    TDataWorkFile back;
    back.Read(gDataDir);
    EXPECT_EQ(back.OpenMaker, "甲社");
    EXPECT_EQ(back.Naming.XName, "い");
    project->RedoClick();
    EXPECT_EQ(gOpenMaker, "乙社");
    EXPECT_EQ(reloads, 2);
}

TEST_F(EditorProjectTest, ModelChangeFromTheDispatcherPushesTheRing) {
    Open("現場A");
    table.Install("Cmd_LinearMemberInput", [](TEditorServices&, TQPaintBox*, uint8_t Ev, TShiftState, TOpeType,
                                              uint8_t, TInpVar&, uint8_t&) -> uint8_t {
        if (Ev != ceRelease) return crNothing;
        Model().Beams.Append(Beam(7));
        return crModelChanged;
    });
    core.StartCommand(cOpBeam_Inp, 2);
    const int refreshes = view.CountRefreshes;
    core.CanvasEvent(ceRelease, 0, 10, 10);
    EXPECT_TRUE(project->Modified());
    // The attribute grid shows the new beam at once.
    EXPECT_GT(view.CountRefreshes, refreshes);
    EXPECT_EQ(view.Undo, std::make_pair(true, false));
    EXPECT_TRUE(view.Enabled[cOpBeam_Del]);
    EXPECT_FALSE(view.Enabled[cOpBeam_Comb]);
}

// 保存しないで閉じる closes the project, not the program: a changed project
// is discarded back to its last saved state after "終了確認", an unchanged
// one closes without a question; No keeps everything. The command needs an
// open project.
TEST_F(EditorProjectTest, CloseWithoutSavingLeavesTheProgramWithoutAProject) {
    EXPECT_FALSE(view.Enabled[cOpCancelEnd]);
    EXPECT_TRUE(project->RunFileCommand(cOpCancelEnd));  // nothing to close
    EXPECT_EQ(ScriptedDialogs().Count(), 0);

    Open("現場A");
    EXPECT_TRUE(view.Enabled[cOpCancelEnd]);
    EditBeam(1);
    ScriptedDialogs().QueueAnswer(mrYes);
    ASSERT_EQ(project->AskSaveProject(1), cIdYes);
    const std::string saved = BeamBytes();
    EXPECT_TRUE(view.Enabled[cOpCancelEnd]);  // saving leaves it on
    EditBeam(2);

    ScriptedDialogs().Reset();
    ScriptedDialogs().QueueAnswer(mrNo);
    EXPECT_TRUE(project->RunFileCommand(cOpCancelEnd));
    EXPECT_EQ(ScriptedDialogs().LastText(), "データが変更されていますが、変更を破棄しますか");
    EXPECT_FALSE(gDataDir.empty());
    EXPECT_TRUE(project->Modified());
    EXPECT_EQ(Model().Beams.Count(), 2);

    ScriptedDialogs().QueueAnswer(mrYes);
    const int cleanups = reportCleanups;
    EXPECT_TRUE(project->RunFileCommand(cOpCancelEnd));
    EXPECT_FALSE(view.Closed);
    EXPECT_TRUE(gDataDir.empty());
    EXPECT_TRUE(gDataTmp.empty());
    EXPECT_FALSE(view.ControlsEnabled);
    EXPECT_FALSE(project->Modified());
    EXPECT_EQ(Model().Beams.Count(), 0);
    EXPECT_FALSE(view.Enabled[cOpCancelEnd]);
    EXPECT_EQ(reportCleanups, cleanups + 1);

    Open("現場A");
    EXPECT_EQ(BeamBytes(), saved);
    ScriptedDialogs().Reset();
    EXPECT_TRUE(project->RunFileCommand(cOpCancelEnd));
    EXPECT_EQ(ScriptedDialogs().Count(), 0);
    EXPECT_TRUE(gDataDir.empty());
}

// The window's close query: a changed project asks and, on Yes, goes back
// to its last saved folder; an unchanged one closes at once.
TEST_F(EditorProjectTest, ClosingTheWindowDiscardsOnlyAfterYes) {
    Open("現場A");
    EXPECT_TRUE(project->CloseQuery());
    EXPECT_EQ(ScriptedDialogs().Count(), 0);
    EditBeam(1);
    const std::string stray = gDataDir + "/余分.txt";
    SaveFileBytes(stray, "x");
    ScriptedDialogs().QueueAnswer(mrNo);
    EXPECT_FALSE(project->CloseQuery());
    EXPECT_TRUE(FileExists(stray));
    ScriptedDialogs().QueueAnswer(mrYes);
    EXPECT_TRUE(project->CloseQuery());
    EXPECT_FALSE(FileExists(stray));
}

// Paper, scale, grid and offsets are kept in the project: changing one marks
// the project changed and turns the save commands on; the same values again
// do not; a save stores them and the reopened project shows them.
TEST_F(EditorProjectTest, AChangedPaperOrScaleIsAChangeToSave) {
    project->ViewControlsChanged();  // no project: nothing to mark
    EXPECT_FALSE(project->Modified());
    Open("現場A");
    const TEditorProjectView::TViewControls loaded = view.View;
    struct Case {
        const char* what;
        void (*edit)(TEditorProjectView::TViewControls&);
    };
    const Case cases[] = {
        {"paper", [](TEditorProjectView::TViewControls& v) { v.Paper = 8; }},
        {"scale", [](TEditorProjectView::TViewControls& v) { v.CutSize = "100"; }},
        {"grid", [](TEditorProjectView::TViewControls& v) { v.Grid = "3"; }},
        {"offset", [](TEditorProjectView::TViewControls& v) { v.OffsetY = "25"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view.View = loaded;
        project->ViewControlsChanged();
        EXPECT_FALSE(project->Modified());
        EXPECT_FALSE(view.Enabled[cOpOverWrite]);
        c.edit(view.View);
        project->ViewControlsChanged();
        EXPECT_TRUE(project->Modified());
        EXPECT_TRUE(view.Enabled[cOpOverWrite]);
        EXPECT_TRUE(view.Enabled[cOpSaveEnd]);
        view.View = loaded;
        project->LoadProjectIntoEditor();  // back to the stored values
    }

    view.View.Paper = 8;
    view.View.CutSize = "100";
    project->ViewControlsChanged();
    ScriptedDialogs().QueueAnswer(mrYes);
    ASSERT_EQ(project->AskSaveProject(1), cIdYes);
    EXPECT_FALSE(project->Modified());
    project->ViewControlsChanged();
    EXPECT_FALSE(project->Modified());
    view.View = loaded;
    Open("現場A");
    EXPECT_EQ(view.View.Paper, 8);
    EXPECT_EQ(view.View.CutSize, "100");
}

}  // namespace

}  // namespace editor_project_test
