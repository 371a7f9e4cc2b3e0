// A project whose load fails part way, opened as the window opens it (the
// project list's OK, then the editor takes the project in), then edited and
// saved with 保存: the open says which file failed and why, and the save
// leaves every file of the project as it was on disk.

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/paths/open_project_testing.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "commands/hardware/hardware_requests.h"
#include "core/keisan/keisan_env.h"
#include "joints/settings/joint_settings_file.h"
#include "model/tables/scoped_model_testing.h"
#include "project/building_info_dialog_model.h"
#include "editor/commands/editor_project.h"
#include "editor/plan/building_info_services.h"
#include "editor/commands/sub_menu_click.h"
#include "joints/settings/machine_settings_values.h"
#include "model/services/edit_services.h"
#include "platform/menus.h"
#include "platform/write_guard.h"
#include "project/opening_maker_choice.h"
#include "roof/geometry/roof_services_testing.h"
#include "tests/support/harness/declined_hardware_requests.h"
#include "editor/tests/kept_open_document.h"
#include "geometry/paint_box.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/streams.h"
#include "platform/streams_testing.h"
#include "platform/string_list.h"
#include "project/building_info_file.h"
#include "project/load_conversion.h"
#include "project/owner_dialog_model.h"
#include "project/project_list_window_model.h"
#include "project/project_load_save.h"
#include "project/roof_data_file.h"
#include "roof/geometry/roof_services.h"
#include "tests/support/permissions_hold.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/master_rows.h"

namespace damaged_project_save_test {

namespace {

// The editor window's side of the open: the project list dialog, answered
// with OK on one project as its button does.
struct TListView : TEditorProjectView, TProjectListDialogs {
    TProjectListModel List;
    std::string Pick;

    void EnableProjectControls(bool) override {}
    void FillLayerCombo(const std::vector<std::string>&) override {}
    void ShowViewControls(const TViewControls&) override {}
    TViewControls Shown{6, "50", "2", "10", "10"};  // the view controls as the user left them
    TViewControls ViewControls() const override { return Shown; }
    void SetCommandState(int, TOpeType, bool) override {}
    void SetUndoButtons(bool, bool) override {}
    void RefreshItemCounts() override {}
    void ShowFirstMenuLevel() override {}
    void ProjectChanged() override {}
    bool ChooseProject(const std::function<void()>&) override {
        List.Show();
        List.SelectRow(List.FindRow(Pick));
        if (!List.OpenCommand({})) return false;
        TProjectListModel::FinishOpen();
        return true;
    }
    std::string NewName;  // typed into 名前を付けて保存 and the list's rename; empty: cancelled
    bool AskSaveAsName(std::string& Name, std::string&) override {
        Name = NewName;
        return !NewName.empty();
    }
    void CloseWindow() override {}

    bool AskProjectName(int, std::string& Name, std::string&) override {
        Name = NewName;
        return !NewName.empty();
    }
    bool EditOwner(const std::string&) override { return false; }
    void EditBuildingInfo(int, const std::string&) override {}
    bool TransferProjects(std::string&) override { return false; }
};

// Every file below the folder with its bytes.
std::map<std::string, std::string> Snapshot(const std::string& Folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(PathToUtf8(Folder)))
        if (e.is_regular_file()) out[e.path().string()] = LoadFileBytes(PathFromUtf8(e.path().string()));
    return out;
}

class DamagedProjectSave : public ::testing::Test {
protected:
    // The open puts the project's calculation kind and building levels into
    // the program's globals: put back after the scoped model hands them out.
    TKeptOpenDocument fKeptDocument;
    TScratchFolder fScratch;
    TQPaintBox box{400, 300};
    TCommandHandlerTable table;
    TPlanEditorCore core{box.Canvas(), &box, table};
    TListView view;
    TScopedModel model;
    std::unique_ptr<TEditorProject> project;
    std::string folder;

    void SetUp() override {
        ASSERT_FALSE(fScratch.Dir().empty());
        const std::string root = PathFromUtf8(fScratch.Dir());
        gDataPath = root + "/Data/";
        gTmpPath = root + "/Tmp/";
        gMastDir = root + "/Master";
        ForceDirectories(gMastDir);
        WriteStandardRoofSetting(gMastDir);
        ForceDirectories(gTmpPath);
        // A project as the new-project command leaves it: marker, building
        // information (two storeys) and the owner with a house code.
        folder = gDataPath + "現場A";
        ForceDirectories(folder);
        SaveFileBytes(folder + "/" + cProjectMarkerFileName, "");
        TBuildInfoRec info;
        info.Module = 91000;
        info.FloorCount = 2;
        info.BL = {0, 40000, 280000, 280000, 0, 0, 0};
        // The floors on the sill and on the 2F beams, as a house can have them.
        info.FL = {0, 40000, 280000, 0, 0, 0};
        WriteBuildingInfoFile(folder, info);
        TBuilder owner;
        owner.SetItem(9, "G-01");
        owner.Save(folder);
        ScriptedDialogs().Reset();
        ClearProjectLoadState();
        view.List.IniFolder = root + "/";
        view.List.Dialogs = &view;
        view.List.Create();
        view.Pick = "現場A";
        project = std::make_unique<TEditorProject>(core, view, gTmpPath);
        core.SetModelHooks(project.get());
        InstallRoofGeometryServices();
    }
    void TearDown() override {
        RemoveRoofGeometryServices();
        core.SetModelHooks(nullptr);
        project.reset();
        ClearProjectLoadState();
        for (std::string* s : {&gDataPath, &gTmpPath, &gDataTmp, &gMastDir}) s->clear();
        ClearOpenProjectNamesForTest();
    }

    void OpenFromList() {
        ASSERT_TRUE(project->RunFileCommand(cOpOpenData));
        ASSERT_EQ(gDataDir, folder);
    }
    // An edit, then 保存 answered with はい.
    void EditAndSave() {
        TBeamRec b{};
        // Its identifier handed out as the beam input hands it out: a
        // second edit is another beam, not the first one's twin.
        b.ID = Model().FixID.NewID(kKindBeam);
        b.Floor = 2;
        b.Line = {{0, 0}, {182000, 0}};
        b.Width = 10500;
        b.Depth = 24000;
        Model().Beams.Append(b);
        project->MarkModifiedAndPushUndo();
        ScriptedDialogs().QueueAnswer(mrYes);
        project->RunFileCommand(cOpOverWrite);
    }
    // The project with a few members, saved through the editor.
    void SaveHealthyProject(const std::function<void()>& More) {
        OpenFromList();
        TColmRec c{};
        c.ID = 7;
        c.FloorLo = 1;
        c.Name.set("通柱");
        c.Width = c.Depth = 12000;
        Model().Columns.Append(c);
        if (More) More();
        EditAndSave();
        ASSERT_FALSE(project->Modified()) << ScriptedDialogs().LastText();
        ASSERT_TRUE(FileExists(folder + "/PlanData.prs"));
        ScriptedDialogs().Reset();
    }
    // A command of the menu, run as the window runs it.
    void Choose(TOpeType Op) {
        TMenuItem item;
        item.Tag = Op;
        core.PostMenuCommand(&item);
        core.DrainPosted();
    }
    static bool Said(const std::string& Part) {
        for (const std::string& t : ScriptedDialogs().Texts())
            if (t.find(Part) != std::string::npos) return true;
        return false;
    }
};

// A roof of one face on one eave line. (A face far beyond any drawing no
// longer reaches the conversion: the roof reader refuses its values.)
void OneFaceRoof() {
    BuildingModel& m = Model();
    TKetaRec k{};
    k.ID = 1;
    k.Floor = 1;
    k.RoofBodyID = 1;
    k.SlopeNum = 300;
    k.SlopeDen = 1000;
    k.P1 = {0, 0};
    k.P2 = {910000, 0};
    m.Keta.Append(k);
    TRoofBodyRec body{};
    body.ID = 1;
    body.Floor = 1;
    m.RoofBodies.Append(body);
    TRoofFaceRec f{};
    f.FaceNo = 1;
    f.Layer = 1;
    f.Floor = 1;
    f.RoofBodyID = 1;
    f.KetaID = 1;
    f.PointCount = 4;
    const TPoint2D pts[] = {{0, 0}, {910000, 0}, {910000, 455000}, {0, 455000}, {0, 0}};
    for (size_t i = 0; i < 5; ++i) f.Outline.set(i, pts[i]);
    m.RoofFaces.Append(f);
}

}  // namespace

// BUILD.DAT whose module reads 5000000000 (hundredths of a millimetre: 50 km).
TEST_F(DamagedProjectSave, AModuleBeyondAnyHouseIsSaidAndNothingIsSavedOver) {
    SaveHealthyProject({});
    ASSERT_TRUE(CopyFile(NUPERAKU_FIXTURES "/damaged/BUILD.DAT", folder + "/BUILD.DAT", false));
    const auto before = Snapshot(folder);

    OpenFromList();
    ASSERT_GE(ScriptedDialogs().Count(), 1);
    EXPECT_EQ(ScriptedDialogs().Texts()[0],
              "物件情報ファイルが開けません\n" + folder + "/BUILD.DAT\nモジュールが10000mmを超えています");
    EXPECT_TRUE(ProjectLoadState().SaveBlocked);
    EXPECT_EQ(Model().Columns.Count(), 1) << "the plan is still shown";

    ScriptedDialogs().Reset();
    EditAndSave();
    EXPECT_TRUE(ScriptedDialogs().LastText().starts_with(cSaveBlockedMessage)) << ScriptedDialogs().LastText();
    EXPECT_TRUE(project->Modified()) << "not saved, not answered as saved";
    EXPECT_EQ(Snapshot(folder), before);
}

// A roof file of an older version whose conversion raises half way: the
// open names the file and the reason, and the half-converted roof is not
// saved at this version.
TEST_F(DamagedProjectSave, AConversionThatFailsHalfWayIsSaidAndNothingIsSavedOver) {
    SaveHealthyProject(OneFaceRoof);
    // The roof lines the old file gets again cannot be measured: the roof
    // geometry raises on the first edge.
    const TLoadConversionServices kept = CurrentLoadConversionServices();
    TLoadConversionServices failing = kept;
    failing.ClassifyRoofEdge = [](const BuildingModel&, const TPoint2D&, const TPoint2D&, int32_t) -> Integer {
        throw ERangeError("Range check error");
    };
    InstallLoadConversionServices(failing);
    struct TPutBack {
        const TLoadConversionServices& Services;
        ~TPutBack() { InstallLoadConversionServices(Services); }
    } putBack{kept};
    // The same file as version 10013 wrote it (the roof lines came later).
    std::string roof = LoadFileBytes(folder + "/" + cRoofDataFileName);
    roof.replace(20, 6, "010013");
    SaveFileBytes(folder + "/" + cRoofDataFileName, roof);
    const auto before = Snapshot(folder);

    OpenFromList();
    ASSERT_GE(ScriptedDialogs().Count(), 1) << "the open says it";
    EXPECT_TRUE(Said("物件のデータを読み込めませんでした。\n旧バージョンのデータの変換 (RoofData.prs)\n"))
        << ScriptedDialogs().LastText();
    EXPECT_TRUE(ProjectLoadState().SaveBlocked);

    ScriptedDialogs().Reset();
    EditAndSave();
    EXPECT_TRUE(ScriptedDialogs().LastText().starts_with(cSaveBlockedMessage)) << ScriptedDialogs().LastText();
    EXPECT_EQ(Snapshot(folder), before);
}

// DataWork.ini cut inside [構造計算], before the route: read with defaults it
// would be saved as route 0 with no hardware maker and the machine settings
// of 初期設定. The open names the file, and the save stores nothing over it.
TEST_F(DamagedProjectSave, ASettingsFileCutShortIsSaidAndNothingIsSavedOver) {
    SaveHealthyProject({});
    TDataWorkFile settings;
    settings.Read(folder);
    settings.Kouzou.KeisanRoute = 2;
    settings.MetalMakerName = "表金物";
    settings.MachineEnvName = "工場A";
    settings.Write(folder);
    const std::string whole = LoadFileBytes(folder + "/DataWork.ini");
    const size_t route = whole.find("計算ルート=2");
    ASSERT_NE(route, std::string::npos);
    ASSERT_LT(route, whole.find("[機械環境]")) << "the cut loses the route, the maker and the machine settings";
    SaveFileBytes(folder + "/DataWork.ini", whole.substr(0, route + 6));
    const auto before = Snapshot(folder);

    OpenFromList();
    EXPECT_TRUE(Said("物件の設定ファイルが読み込めません\n" + folder + "/DataWork.ini\nファイルが途中で切れています"))
        << ScriptedDialogs().LastText();
    EXPECT_TRUE(ProjectLoadState().SaveBlocked);

    ScriptedDialogs().Reset();
    EditAndSave();
    EXPECT_TRUE(ScriptedDialogs().LastText().starts_with(cSaveBlockedMessage)) << ScriptedDialogs().LastText();
    EXPECT_TRUE(project->Modified());
    EXPECT_EQ(Snapshot(folder), before);
}

// An empty or foreign roof file is said at the open, with its name.
TEST_F(DamagedProjectSave, AnEmptyOrForeignRoofFileIsSaidAtTheOpen) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "ファイルが空です"},
        {std::string(200, '\xff'), "屋根データのファイルではありません"},
    };
    SaveHealthyProject({});
    for (const auto& [bytes, why] : cases) {
        SCOPED_TRACE(why);
        SaveFileBytes(folder + "/" + cRoofDataFileName, bytes);
        ScriptedDialogs().Reset();
        OpenFromList();
        EXPECT_TRUE(Said("屋根データがファイルから読み込めません\n" + folder + "/RoofData.prs\n" + why))
            << ScriptedDialogs().LastText();
        EXPECT_TRUE(ProjectLoadState().SaveBlocked);
    }
}

namespace {

struct TQuietSubMenuView : TSubMenuView {
    void ShowOnButtonPanel(TOpeType) override {}
    void ShowFollowUpOnButtonPanel(TOpeType, TOpeType) override {}
    void ReleaseZoomButtons() override {}
};

// Joint rules that place no bolt.
struct TNoBoltRules : IModelJointRules {
    void ClearShikuWorkRec(TShikuWorkRec&) override {}
    void DecideBeamEndJoints(const BuildingModel&, Byte, Integer, Byte, Double, Double, Double, Double,
                             const TPoint2D&, TShikuWorkRec&, TStringList&, Byte) override {}
    void PackKanaRec(const TShikuWorkRec&, TKanaRec&) override {}
    void PlaceHagoitaDefaults(BuildingModel&, Byte, Integer, Byte, Byte, TShikuEndRec&, const TBoltAutoSettings&,
                              const TShikuEndRec&) override {}
    void ReplaceHagoitaForKinds(BuildingModel&, const TBoltAutoSettings&, const TShikuEndRec&) override {}
};

// The bolt dialog confirmed as it opened.
struct TConfirmedBoltDialog : TDeclinedHardwareRequests {
    int Shown = 0;
    bool HagoAutoParams(std::string_view, bool, TShikuEndRec&, TBoltAutoSettings&) override {
        ++Shown;
        return true;
    }
};

// 羽子板ﾎﾞﾙﾄ[自動] with its dialog confirmed and rules that place nothing,
// for as long as this lives.
struct TBoltCommandStandIns {
    TConfirmedBoltDialog Bolts;
    TNoBoltRules Rules;
    TBoltCommandStandIns() {
        InstallHardwareRequests(&Bolts);
        SetModelJointRules(&Rules);
    }
    ~TBoltCommandStandIns() {
        InstallHardwareRequests(nullptr);
        SetModelJointRules(nullptr);
    }
};

}  // namespace

// DataWork.ini cut inside [構造計算]: every command that stores a setting of
// the project reads the file with defaults and would write every key back,
// route 0 over the designer's 2. Each refuses with the save's message before
// its dialog opens, and the folder stays as it was, byte for byte.
TEST_F(DamagedProjectSave, EveryWriterOfACutSettingsFileRefusesAndLeavesTheFolder) {
    SaveHealthyProject({});
    TDataWorkFile settings;
    settings.Read(folder);
    settings.Kouzou.KeisanRoute = 2;
    settings.MachineEnvName = "工場A";
    settings.FilePath_Dan = "/frames/elevation.dxf";
    settings.Write(folder);
    const std::string whole = LoadFileBytes(folder + "/DataWork.ini");
    SaveFileBytes(folder + "/DataWork.ini", whole.substr(0, whole.find("計算ルート=2") + 6));
    ForceDirectories(gMastDir + "/Open");
    SaveFileBytes(gMastDir + "/Open/開口社.CSV", "");
    const auto before = Snapshot(folder);

    TQuietSubMenuView menuView;
    TSubMenuClick menu(core, menuView);
    menu.Project = project.get();
    int dialogs = 0;
    menu.Dialogs.OpeningMaker = [&] {
        ++dialogs;
        TOpeningMakerChoice choice;
        choice.FormShow();
        choice.FormClose();
        return true;
    };
    menu.Dialogs.GridAxes = [&](int) {
        ++dialogs;
        TDataWorkFile naming;
        naming.Read(gDataDir);
        naming.Naming.XName = "い";
        naming.Write(gDataDir);
        return true;
    };
    menu.Dialogs.MachineSettings = [&] {
        ++dialogs;
        TMachineEnvList list;
        list.Entries = {{"工場B", 1}};
        list.Index = 0;
        ApplyMachineEnvChoice(list, gMastDir + "/Zairai");
    };
    TBoltCommandStandIns standIns;
    const TConfirmedBoltDialog& bolts = standIns.Bolts;

    struct Case {
        const char* what;
        TOpeType op;
        std::function<void()> answers;
        // The strap bolts read the settings too: they refuse as every
        // command that builds on a lost file does.
        std::string refusal = cSaveBlockedMessage;
    } const cases[] = {
        {"開口メーカー変更", cOpOpenMaster_Change, [] {}},
        {"立面枠読込", cOpDanDXFLoad, [] { ScriptedDialogs().QueueFileName("/frames/other.dxf"); }},
        {"立面枠削除", cOpDanDXFDel, [] { ScriptedDialogs().QueueAnswer(mrOk); }},
        {"機械設定", cOpMachineMast, [] {}},
        {"通り芯", cOpToriInp, [] {}},
        {"羽子板ﾎﾞﾙﾄ[自動]", cOpHago_Auto, [] { ScriptedDialogs().QueueAnswer(mrOk); },
         "羽子板ﾎﾞﾙﾄ[自動]は、この物件を開いたときに読み込めなかった次のデータを使うため、実行できません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenFromList();
        ASSERT_TRUE(ProjectLoadState().SaveBlocked);
        ScriptedDialogs().Reset();
        c.answers();
        Choose(c.op);
        EXPECT_TRUE(ScriptedDialogs().LastText().starts_with(c.refusal)) << ScriptedDialogs().LastText();
        EXPECT_NE(ScriptedDialogs().LastText().find("物件の設定 (DataWork.ini)"), std::string::npos);
        EXPECT_NE(ScriptedDialogs().LastText().find("建物情報を開いて表示される値を確かめ、確定すると保存し直せます。"),
                  std::string::npos)
            << "the way out";
        EXPECT_EQ(dialogs, 0);
        EXPECT_EQ(bolts.Shown, 0);
        EXPECT_EQ(Snapshot(folder), before);
    }
    // Below the commands, the file itself refuses any other writer.
    TDataWorkFile other;
    other.Read(folder);
    EXPECT_THROW(other.Write(folder), EWriteRefused);
    EXPECT_EQ(Snapshot(folder), before);
}

namespace {

std::string ShippedSample(const std::string& File) {
    return LoadFileBytes(std::string(NUPERAKU_SOURCE_DIR) + "/data/program/Data/サンプル住宅/" + File);
}

// The joint settings' own check, as the program's start-up installs it,
// for the length of a test.
struct TJointSettingsCheck {
    TJointSettingsCheck() {
        TProjectLoadServices services;
        services.JointSettingsDamage = JointSettingsFileDamage;
        InstallProjectLoadServices(services);
    }
    ~TJointSettingsCheck() { InstallProjectLoadServices({}); }
    TJointSettingsCheck(const TJointSettingsCheck&) = delete;
    TJointSettingsCheck& operator=(const TJointSettingsCheck&) = delete;
};

// What 確定 of 建物情報 asks of project management, for a house whose
// heights stay.
struct TKeptLevels : TBuildingInfoServices {
    void ChangeMetalMaker(bool, const std::string&, const std::string&, const std::string&) override {}
    bool ApplyBuildingLevels(const std::string&, const std::array<Double, 7>&, const std::array<Double, 7>&,
                             const std::array<Double, 6>&, const std::array<Double, 6>&, const TBuildInfoRec&,
                             const std::function<void()>& WriteAlongside) override {
        WriteAlongside();
        return true;
    }
};

// 建物情報 as the designer uses it: reads the values shown and confirms
// them. Shown counts the times it opened.
std::function<bool()> ConfirmedBuildingInfo(int& Shown) {
    return [&Shown] {
        ++Shown;
        TBuildingInfoDialogModel dialog;
        dialog.Begin(false, BuildingInfoLockOf(gDataDir), ExtractFileName(gDataDir));
        return dialog.Ok();
    };
}

struct TScopedBuildingInfoServices {
    explicit TScopedBuildingInfoServices(TBuildingInfoServices* Services) { SetBuildingInfoServices(Services); }
    ~TScopedBuildingInfoServices() { SetBuildingInfoServices(nullptr); }
};

// 設定 → 建物情報 from the menu, its dialog confirmed on the values it shows.
struct TBuildingInfoFromMenu {
    TQuietSubMenuView View;
    TSubMenuClick Menu;
    TKeptLevels Levels;
    TScopedBuildingInfoServices Installed{&Levels};
    int Shown = 0;
    TBuildingInfoFromMenu(TPlanEditorCore& Core, TEditorProject& Project) : Menu(Core, View) {
        Menu.Project = &Project;
        Menu.Dialogs.BuildingInfo = ConfirmedBuildingInfo(Shown);
    }
};

// The settings commands of the menu, each dialog counted and left at 中止,
// over the joint settings' own check that the program's start-up installs.
struct TSettingsCommandsFromMenu {
    TJointSettingsCheck Check;
    TQuietSubMenuView View;
    TSubMenuClick Menu;
    int Dialogs = 0;
    TSettingsCommandsFromMenu(TPlanEditorCore& Core, TEditorProject& Project) : Menu(Core, View) {
        Menu.Project = &Project;
        Menu.Dialogs.CalcSettings = [this](int32_t&) { return ++Dialogs, false; };
        Menu.Dialogs.JointSettings = [this] { return ++Dialogs, false; };
        Menu.Dialogs.Environment = [this] { return ++Dialogs, false; };
        Menu.Dialogs.MachineSettings = [this] { ++Dialogs; };
    }
};

}  // namespace

// The three settings files that 保存 does not write, cut as the sample's
// would be: the open names each with its reason; the calculation refuses
// while its file is damaged; 仕口設定's OK stores nothing over its file.
TEST_F(DamagedProjectSave, TheCalculationJointAndEnvironmentSettingsAreCheckedAtTheOpen) {
    SaveHealthyProject({});
    const std::string keisan = ShippedSample("構造計算用設定.ini");
    const std::string joints = ShippedSample("仕口設定.ini");
    const std::string environment = ShippedSample("環境.ini");
    ASSERT_EQ(keisan.size(), 44014u);
    // The sample's calculation file at byte 13218 ends a line (the last
    // line whole, as a text editor may leave a file), and two bytes on the
    // empty line after its section, before this one: either way the
    // sections after it are lost.
    const std::string lostSection = "[構造計算書の梁上に載る耐力壁の剛性低減係数と横架材の短期曲げに対する断面検定]";
    ASSERT_EQ(keisan.substr(13218, 2 + lostSection.size()), "\r\n" + lostSection);
    const size_t jointCut = joints.find("[ｸﾘｱﾗﾝｽ]");
    ASSERT_NE(jointCut, std::string::npos);
    const size_t namesCut = joints.find("[仕口名称]");
    ASSERT_NE(namesCut, std::string::npos);
    ASSERT_EQ(joints.substr(namesCut - 4, 4), "\r\n\r\n") << "the file before it ends whole";
    const size_t environmentCut = environment.find("[色種]");
    ASSERT_NE(environmentCut, std::string::npos);

    TSettingsCommandsFromMenu menu(core, *project);
    int& dialogs = menu.Dialogs;
    const std::map<std::string, TOpeType> commandOf = {
        {"構造計算用設定.ini", cOpKeisanEnv}, {"仕口設定.ini", cOpShikuMast}, {"環境.ini", cOpEnviMast}};

    struct Case {
        const char* file;
        std::string bytes;
        std::string said;
    } const cases[] = {
        {"構造計算用設定.ini", keisan.substr(0, 13218),
         "構造計算用設定のファイルが読み込めません\n" + folder + "/構造計算用設定.ini\nファイルが途中で切れています（" +
             lostSection + " がありません）"},
        {"構造計算用設定.ini", keisan.substr(0, 13220),
         "構造計算用設定のファイルが読み込めません\n" + folder + "/構造計算用設定.ini\nファイルが途中で切れています（" +
             lostSection + " がありません）"},
        {"仕口設定.ini", joints.substr(0, jointCut),
         "仕口設定のファイルが読み込めません\n" + folder + "/仕口設定.ini\nファイルが途中で切れています（[ｸﾘｱﾗﾝｽ] がありません）"},
        {"仕口設定.ini", joints.substr(0, jointCut - 7),
         "仕口設定のファイルが読み込めません\n" + folder + "/仕口設定.ini\nファイルが途中で切れています\n"},
        // Cut just before its last section, the designer's joint names: the
        // built-in names would be stored in their place.
        {"仕口設定.ini", joints.substr(0, namesCut),
         "仕口設定のファイルが読み込めません\n" + folder + "/仕口設定.ini\nファイルが途中で切れています（[仕口名称] がありません）"},
        {"環境.ini", environment.substr(0, environmentCut),
         "環境設定のファイルが読み込めません\n" + folder + "/環境.ini\nファイルが途中で切れています（[色種] がありません）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.bytes.size()));
        ClearProjectLoadState();
        SaveFileBytes(folder + "/構造計算用設定.ini", keisan);
        SaveFileBytes(folder + "/仕口設定.ini", joints);
        SaveFileBytes(folder + "/環境.ini", environment);
        SaveFileBytes(folder + "/" + c.file, c.bytes);
        const auto before = Snapshot(folder);
        OpenFromList();
        EXPECT_TRUE(Said(c.said)) << ScriptedDialogs().LastText();

        // Its settings command refuses before its dialog opens, the way out
        // it offers declined.
        ScriptedDialogs().Reset();
        dialogs = 0;
        Choose(commandOf.at(c.file));
        EXPECT_EQ(dialogs, 0);
        EXPECT_NE(ScriptedDialogs().LastText().find("として同じフォルダに残し、標準の設定で作り直しますか。"),
                  std::string::npos)
            << ScriptedDialogs().LastText();
        EXPECT_NE(ScriptedDialogs().LastText().find("のファイルが読み込めなかったため、書き換えると正しい設定が既定値で"),
                  std::string::npos)
            << ScriptedDialogs().LastText();
        EXPECT_NE(ScriptedDialogs().LastText().find(folder + "/" + c.file), std::string::npos);

        if (std::string(c.file) == "構造計算用設定.ini") {
            // 構造計算 from the menu.
            ScriptedDialogs().Reset();
            Choose(cOpKeisanGo);
            EXPECT_TRUE(Said("構造計算[計算]は、この物件を開いたときに読み込めなかった次のデータを使うため、実行できません。"))
                << ScriptedDialogs().LastText();
            EXPECT_TRUE(Said(folder + "/構造計算用設定.ini"));
            // The way out the program offers, not only a restore by hand.
            EXPECT_TRUE(Said("設定 → 計算環境 で、このファイルを別の名前で残し、標準の設定から作り直せます。"));
            // Refused before it started: nothing changed.
            EXPECT_FALSE(core.Modified());
        }
        ScriptedDialogs().Reset();
        TJointSettingsValues values(JointSettingsContextFromGlobals());
        values.Load(gIniSFile);
        const bool stored = values.Confirm(gIniSFile);
        if (std::string(c.file) == "仕口設定.ini") {
            EXPECT_FALSE(stored);
            EXPECT_TRUE(Said("仕口設定のファイルが読み込めなかったため")) << ScriptedDialogs().LastText();
        }
        EXPECT_EQ(LoadFileBytes(folder + "/" + c.file), c.bytes);
        EXPECT_EQ(Snapshot(folder).at(PathToUtf8(folder + "/" + c.file)), before.at(PathToUtf8(folder + "/" + c.file)));
    }
}

// A value typed into a settings file with a text editor that no Double
// holds (the largest is about 1.8e308; 1e5000 is beyond a long double too),
// or the word an earlier version saved for one: the open calls the file
// damaged naming the key, as it does a cut one, and nothing is saved over
// it (once such a value read as infinity and was saved back as "INF").
TEST_F(DamagedProjectSave, AValueNoDoubleHoldsMakesItsSettingsFileDamaged) {
    SaveHealthyProject({});
    const std::string joints = ShippedSample("仕口設定.ini");
    const size_t metals = joints.find("[金物配置]\r\n");
    ASSERT_NE(metals, std::string::npos);
    SaveFileBytes(folder + "/仕口設定.ini", joints);
    const std::string dataWork = LoadFileBytes(folder + "/DataWork.ini");
    const size_t zone = dataWork.find("地震地域係数Z=");
    ASSERT_NE(zone, std::string::npos);
    const size_t zoneEnd = dataWork.find("\r\n", zone);

    const TJointSettingsCheck check;

    struct Case {
        const char* file;
        const char* key;
        const char* value;
        std::string said;
    } const cases[] = {
        {"DataWork.ini", "地震地域係数Z", "1e400", "物件の設定ファイルが読み込めません\n" + folder + "/DataWork.ini\n"},
        {"DataWork.ini", "地震地域係数Z", "-1e400", "物件の設定ファイルが読み込めません\n" + folder + "/DataWork.ini\n"},
        {"DataWork.ini", "地震地域係数Z", "INF", "物件の設定ファイルが読み込めません\n" + folder + "/DataWork.ini\n"},
        {"仕口設定.ini", "ボルト穴径", "1e400", "仕口設定のファイルが読み込めません\n" + folder + "/仕口設定.ini\n"},
        {"仕口設定.ini", "ボルト穴径", "1e5000", "仕口設定のファイルが読み込めません\n" + folder + "/仕口設定.ini\n"},
        {"仕口設定.ini", "ボルト穴径", "NAN", "仕口設定のファイルが読み込めません\n" + folder + "/仕口設定.ini\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.value);
        ClearProjectLoadState();
        SaveFileBytes(folder + "/DataWork.ini", dataWork);
        SaveFileBytes(folder + "/仕口設定.ini", joints);
        const std::string section = std::string(c.file) == "DataWork.ini" ? "構造計算" : "金物配置";
        if (std::string(c.file) == "DataWork.ini") {
            SaveFileBytes(folder + "/DataWork.ini",
                          dataWork.substr(0, zone) + c.key + "=" + c.value + dataWork.substr(zoneEnd));
        } else {
            // A line typed at the head of its section.
            const size_t line = metals + std::string("[金物配置]\r\n").size();
            SaveFileBytes(folder + "/仕口設定.ini",
                          joints.substr(0, line) + c.key + "=" + c.value + "\r\n" + joints.substr(line));
        }
        const auto before = Snapshot(folder);
        ScriptedDialogs().Reset();
        OpenFromList();
        EXPECT_TRUE(Said(c.said + "値が扱える範囲を超えています（[" + section + "] " + c.key + "=" + c.value + "）"))
            << ScriptedDialogs().LastText();
        ScriptedDialogs().Reset();
        if (std::string(c.file) == "DataWork.ini") {
            // Its defaults would be saved over it: the project's save refuses.
            EXPECT_TRUE(ProjectLoadState().SaveBlocked);
            EditAndSave();
            EXPECT_TRUE(ScriptedDialogs().LastText().starts_with(cSaveBlockedMessage)) << ScriptedDialogs().LastText();
            EXPECT_EQ(Snapshot(folder), before);
            core.SetModified(false);
        } else {
            // The file's own writer refuses, as for a cut one.
            TJointSettingsValues values(JointSettingsContextFromGlobals());
            values.Load(gIniSFile);
            EXPECT_FALSE(values.Confirm(gIniSFile));
            EXPECT_TRUE(Said("仕口設定のファイルが読み込めなかったため")) << ScriptedDialogs().LastText();
            EXPECT_EQ(Snapshot(folder), before);
        }
    }
}

// 建物情報 is the way out of a settings file that cannot be saved: it says
// what was lost, opens on the values read with the defaults of the lost ones,
// and its 確定 stores the whole file; the project then saves again.
TEST_F(DamagedProjectSave, BuildingInfoMendsACutSettingsFile) {
    SaveHealthyProject({});
    TDataWorkFile settings;
    settings.Read(folder);
    settings.Kouzou.KeisanRoute = 2;
    settings.Kouzou.SnowDepth = 30;
    settings.Write(folder);
    const std::string whole = LoadFileBytes(folder + "/DataWork.ini");
    ASSERT_LT(whole.find("積雪量=30"), whole.find("計算ルート=2"));
    // Cut inside [構造計算], inside the route's key.
    const std::string cut = whole.substr(0, whole.find("計算ルート=2") + 6);
    SaveFileBytes(folder + "/DataWork.ini", cut);

    TBuildingInfoFromMenu info(core, *project);
    const int& shown = info.Shown;

    OpenFromList();
    EXPECT_TRUE(Said("建物情報を開いて表示される値を確かめ、確定すると設定ファイルを保存し直せます。"))
        << ScriptedDialogs().LastText();

    // Declined: nothing is written.
    ScriptedDialogs().Reset();
    ScriptedDialogs().QueueAnswer(mrCancel);  // the list of what was lost
    Choose(cOpBuild_Open);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(LoadFileBytes(folder + "/DataWork.ini"), cut);

    ScriptedDialogs().Reset();
    ScriptedDialogs().QueueAnswer(mrOk);  // the list of what was lost
    Choose(cOpBuild_Open);
    ASSERT_EQ(shown, 1) << ScriptedDialogs().LastText();
    const std::string listed = ScriptedDialogs().Texts().empty() ? "" : ScriptedDialogs().Texts()[0];
    EXPECT_TRUE(listed.starts_with("物件の設定ファイル (DataWork.ini) から次の設定が読めませんでした。")) << listed;
    EXPECT_NE(listed.find("[構造計算] 計算ルート, １階ＲＣ混構造"), std::string::npos) << listed;
    EXPECT_EQ(listed.find("積雪量"), std::string::npos) << listed;
    EXPECT_EQ(TDataWorkFile::DamageIn(folder), "");
    EXPECT_FALSE(ProjectLoadState().SaveBlocked) << ProjectLoadState().Problems;
    TDataWorkFile mended;
    mended.Read(folder);
    EXPECT_EQ(mended.Kouzou.SnowDepth, 30) << "what was read is kept";
    EXPECT_EQ(mended.Kouzou.KeisanRoute, 0) << "the route was lost and shown as its default";

    ScriptedDialogs().Reset();
    EditAndSave();
    EXPECT_FALSE(project->Modified()) << ScriptedDialogs().LastText();
}

// The shipped sample's DataWork.ini cut where a cut leaves a file that ends
// in an empty line (after a section: 15 of its 2,434 cut positions), and at
// every 61st byte besides: each open says the file and 保存 leaves it.
TEST_F(DamagedProjectSave, NoCutOfTheSamplesSettingsOpensSilentlyAndIsSavedOver) {
    SaveHealthyProject({});
    const std::string whole = ShippedSample("DataWork.ini");
    ASSERT_EQ(whole.size(), 2434u);
    std::vector<size_t> cuts;
    for (size_t n = 0; n < whole.size(); ++n)
        if (IniTextEndsWhole(std::string_view(whole).substr(0, n)) || n % 61 == 0) cuts.push_back(n);
    ASSERT_GE(cuts.size(), 15u + 40u);
    for (size_t n : cuts) {
        SCOPED_TRACE(n);
        ClearProjectLoadState();
        SaveFileBytes(folder + "/DataWork.ini", whole.substr(0, n));
        ScriptedDialogs().Reset();
        OpenFromList();
        EXPECT_TRUE(Said("物件の設定ファイルが読み込めません\n" + folder + "/DataWork.ini\n")) << ScriptedDialogs().LastText();
        ScriptedDialogs().Reset();
        EditAndSave();
        EXPECT_TRUE(ScriptedDialogs().LastText().starts_with(cSaveBlockedMessage)) << ScriptedDialogs().LastText();
        EXPECT_EQ(LoadFileBytes(folder + "/DataWork.ini"), whole.substr(0, n));
        core.SetModified(false);  // the edit is left, as 保存しないで閉じる leaves it
    }
}

// Each of the project's four settings files as a text editor saves it: the
// last line whole, the empty line the program ends a file with gone. It is
// whole: the open says nothing, its command opens its dialog and 保存 saves.
// The same file cut at the end of the first line of its last section lost
// the keys after it, and still counts as cut.
TEST_F(DamagedProjectSave, ASettingsFileWithoutItsClosingEmptyLineIsWhole) {
    SaveHealthyProject({});
    TSettingsCommandsFromMenu menu(core, *project);
    int& dialogs = menu.Dialogs;

    struct Case {
        const char* file;
        const char* said;  // the open's message of a damaged file
        TOpeType command;  // the settings command that writes it
    } const cases[] = {
        {"DataWork.ini", "物件の設定ファイルが読み込めません", cOpMachineMast},
        {"環境.ini", "環境設定のファイルが読み込めません", cOpEnviMast},
        {"仕口設定.ini", "仕口設定のファイルが読み込めません", cOpShikuMast},
        {"構造計算用設定.ini", "構造計算用設定のファイルが読み込めません", cOpKeisanEnv},
    };
    for (const Case& c : cases) {
        const std::string whole = ShippedSample(c.file);
        ASSERT_TRUE(whole.ends_with("\r\n\r\n")) << c.file;
        const std::string edited = whole.substr(0, whole.size() - 2);
        const size_t lastSection = edited.rfind("\r\n[") + 2;
        const size_t firstKeyEnd = edited.find("\r\n", edited.find("\r\n", lastSection) + 2) + 2;
        ASSERT_LT(firstKeyEnd, edited.size()) << c.file << ": its last section holds more than one key";
        const std::string path = folder + "/" + c.file;
        for (const bool isWhole : {true, false}) {
            SCOPED_TRACE(std::string(c.file) + (isWhole ? " as a text editor saves it" : " cut after a whole line"));
            ClearProjectLoadState();  // the last open's refusals
            for (const char* f : {"DataWork.ini", "環境.ini", "仕口設定.ini", "構造計算用設定.ini"})
                SaveFileBytes(folder + "/" + f, ShippedSample(f));
            SaveFileBytes(path, isWhole ? edited : edited.substr(0, firstKeyEnd));
            ScriptedDialogs().Reset();
            OpenFromList();
            if (!isWhole) {
                EXPECT_TRUE(Said(std::string(c.said) + "\n" + path + "\nファイルが途中で切れています"))
                    << ScriptedDialogs().LastText();
                EXPECT_NE(WriteRefusalOf(path), "");
                continue;
            }
            EXPECT_FALSE(Said("読み込めません")) << ScriptedDialogs().LastText();
            EXPECT_FALSE(ProjectLoadState().SaveBlocked) << ProjectLoadState().Problems;
            EXPECT_EQ(WriteRefusalOf(path), "");
            ScriptedDialogs().Reset();
            dialogs = 0;
            Choose(c.command);
            EXPECT_EQ(dialogs, 1) << ScriptedDialogs().LastText();
            ScriptedDialogs().Reset();
            EditAndSave();
            EXPECT_FALSE(project->Modified()) << ScriptedDialogs().LastText();
        }
    }
}

// 羽子板ﾎﾞﾙﾄ[自動] in a project without DataWork.ini stores its choices in a
// whole settings file: the next open says nothing, and 保存 saves.
TEST_F(DamagedProjectSave, BoltAutomationWithoutASettingsFileWritesItWhole) {
    SaveHealthyProject({});
    if (FileExists(folder + "/DataWork.ini")) {
        ASSERT_TRUE(DeleteFile(folder + "/DataWork.ini"));
    }
    TQuietSubMenuView menuView;
    TSubMenuClick menu(core, menuView);
    menu.Project = project.get();
    TBoltCommandStandIns standIns;

    OpenFromList();
    ScriptedDialogs().Reset();
    ScriptedDialogs().SetDefaultAnswer(mrOk);
    Choose(cOpHago_Auto);
    ScriptedDialogs().SetDefaultAnswer(mrNone);
    ASSERT_EQ(standIns.Bolts.Shown, 1) << ScriptedDialogs().LastText();
    ASSERT_TRUE(FileExists(folder + "/DataWork.ini"));
    EXPECT_TRUE(TMemIniFile(folder + "/DataWork.ini").SectionExists("仕口ﾎﾞﾙﾄ自動ﾀﾞｲｱﾛｸﾞ"));
    core.SetModified(false);

    ScriptedDialogs().Reset();
    OpenFromList();
    EXPECT_FALSE(Said("読み込めません")) << ScriptedDialogs().LastText();
    EXPECT_FALSE(ProjectLoadState().SaveBlocked) << ProjectLoadState().Problems;
    ScriptedDialogs().Reset();
    EditAndSave();
    EXPECT_FALSE(project->Modified()) << ScriptedDialogs().LastText();
}

// DataWork.ini cut inside a key (a line "せん断_" is left) and mended through
// 建物情報: the file it writes holds no part of the cut line and every key
// once, the way out's keys among them.
TEST_F(DamagedProjectSave, TheMendedSettingsFileHoldsNoPartOfTheCutLine) {
    SaveHealthyProject({});
    const std::string whole = ShippedSample("DataWork.ini");
    const std::string fragment = "せん断_";
    const size_t at = whole.find("\r\n" + fragment);
    ASSERT_NE(at, std::string::npos);
    SaveFileBytes(folder + "/DataWork.ini", whole.substr(0, at + 2 + fragment.size()));
    TBuildingInfoFromMenu info(core, *project);

    OpenFromList();
    ScriptedDialogs().Reset();
    ScriptedDialogs().QueueAnswer(mrOk);  // the list of what was lost
    Choose(cOpBuild_Open);
    ASSERT_EQ(info.Shown, 1) << ScriptedDialogs().LastText();
    ASSERT_EQ(TDataWorkFile::DamageIn(folder), "");

    TStringList lines;
    lines.SetText(LoadFileBytes(folder + "/DataWork.ini"));
    std::set<std::string> seen;
    std::string section;
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string& l = lines[i];
        if (l.empty()) continue;
        if (l.front() == '[') {
            section = l;
            continue;
        }
        const size_t eq = l.find('=');
        EXPECT_NE(eq, std::string::npos) << "a line without a key: " << l;
        if (eq == std::string::npos) continue;
        EXPECT_TRUE(seen.insert(section + l.substr(0, eq)).second) << "twice: " << section << " " << l;
    }
    EXPECT_GT(seen.size(), 100u);
    ScriptedDialogs().Reset();
    EditAndSave();
    EXPECT_FALSE(project->Modified()) << ScriptedDialogs().LastText();
}

namespace {

// The window's menu over the fixture's editor, with the dialogs of 環境設定
// and 仕口設定 standing as the program binds them: each stores into the file
// the program hands it (gIniFile, gIniSFile).
struct TMenu {
    TQuietSubMenuView View;
    TSubMenuClick Click;
    TPlanEditorCore& Core;
    int Dialogs = 0;
    TMenu(TPlanEditorCore& ACore, TEditorProject* Project) : Click(ACore, View), Core(ACore) {
        Click.Project = Project;
        Click.Dialogs.Environment = [this] { return Store(gIniFile, "共通"); };
        Click.Dialogs.JointSettings = [this] { return Store(gIniSFile, "仕口環境"); };
        Click.Dialogs.OpeningMaker = [this] {
            ++Dialogs;
            TOpeningMakerChoice choice;
            choice.FormShow();
            choice.FormClose();
            return true;
        };
    }
    bool Store(const std::string& Path, const char* Section) {
        ++Dialogs;
        TMemIniFile ini(Path);
        ini.WriteString(Section, "変更", "1");
        ini.UpdateFile();
        return true;
    }
    void Choose(TOpeType Op) {
        TMenuItem item;
        item.Tag = Op;
        Core.PostMenuCommand(&item);
        Core.DrainPosted();
    }
};

}  // namespace

// The settings files beside the plan, as the new-project command leaves them
// (the shipped sample's), and a DataWork.ini cut inside [構造計算].
class OpenProjectOwner : public DamagedProjectSave {
protected:
    std::string other;  // the folder 名前を付けて保存 or the rename makes

    void SetUp() override {
        DamagedProjectSave::SetUp();
        other = gDataPath + "現場B";
        ForceDirectories(gMastDir + "/Open");
        SaveFileBytes(gMastDir + "/Open/開口社.CSV", "");
    }

public:
    // The cuts the cases of a table pick.
    void WriteSettingsFiles() {
        for (const char* f : {"環境.ini", "仕口設定.ini"}) SaveFileBytes(folder + "/" + f, ShippedSample(f));
    }
    void CutProjectSettings() {
        const std::string whole = LoadFileBytes(folder + "/DataWork.ini");
        SaveFileBytes(folder + "/DataWork.ini", whole.substr(0, whole.find("[構造計算]") + 20));
        ASSERT_NE(TDataWorkFile::DamageIn(folder), "");
    }
    void CutEnvironment() {
        const std::string whole = ShippedSample("環境.ini");
        SaveFileBytes(folder + "/環境.ini", whole.substr(0, whole.find("[色種]")));
    }
    // Every file of both folders (none for a folder that is not there).
    std::map<std::string, std::string> Both() {
        auto out = Snapshot(folder);
        if (DirectoryExists(other)) out.merge(Snapshot(other));
        return out;
    }
};

// After 名前を付けて保存 the program goes on in the new folder: 環境設定 and
// 仕口設定 store into its files, and the old project stays as it was saved.
TEST_F(OpenProjectOwner, AfterSaveAsTheSettingsCommandsWriteOnlyTheNewFolder) {
    WriteSettingsFiles();
    SaveHealthyProject({});
    OpenFromList();
    TMenu menu(core, project.get());
    view.NewName = "現場B";
    menu.Choose(cOpSaveAs);
    ASSERT_EQ(gDataDir, other) << ScriptedDialogs().LastText();
    const auto old = Snapshot(folder);
    const auto copied = Snapshot(other);
    for (const char* f : {"環境.ini", "仕口設定.ini"})
        ASSERT_EQ(LoadFileBytes(other + "/" + f), ShippedSample(f)) << f;

    menu.Choose(cOpEnviMast);
    menu.Choose(cOpShikuMast);
    EXPECT_EQ(menu.Dialogs, 2);
    EXPECT_EQ(Snapshot(folder), old);
    for (const char* f : {"環境.ini", "仕口設定.ini"}) {
        SCOPED_TRACE(f);
        const std::string now = LoadFileBytes(other + "/" + f);
        EXPECT_NE(now, ShippedSample(f));
        EXPECT_NE(now.find("変更=1"), std::string::npos);
    }
}

// A project whose DataWork.ini was cut is not copied: 名前を付けて保存 says
// which file and the way out, and no folder is made. One whose 環境.ini
// was cut (that file does not keep the save from running) is copied, and the
// copy's file stays guarded. Either way no writer changes either folder.
TEST_F(OpenProjectOwner, SaveAsOfADamagedProjectIsRefusedOrCarriesItsRefusals) {
    struct Case {
        const char* what;
        void (OpenProjectOwner::*cut)();
        bool copied;
        TOpeType writer;  // the command that would store defaults over the cut file
    } const cases[] = {
        {"DataWork.ini", &OpenProjectOwner::CutProjectSettings, false, cOpOpenMaster_Change},
        {"環境.ini", &OpenProjectOwner::CutEnvironment, true, cOpEnviMast},
    };
    WriteSettingsFiles();
    SaveHealthyProject({});
    const auto saved = Snapshot(folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (DirectoryExists(other)) DeletePermanently(other, gDataPath);
        // Put back as a file manager would, outside the program's guard.
        ClearProjectLoadState();
        for (const auto& [path, bytes] : saved) SaveFileBytes(PathFromUtf8(path), bytes);
        (this->*c.cut)();
        OpenFromList();
        TMenu menu(core, project.get());
        ScriptedDialogs().Reset();
        view.NewName = "現場B";
        menu.Choose(cOpSaveAs);
        EXPECT_EQ(DirectoryExists(other), c.copied);
        if (!c.copied) {
            EXPECT_EQ(gDataDir, folder);
            const std::string said = ScriptedDialogs().LastText();
            EXPECT_TRUE(said.starts_with("読み込めなかったデータがあるため、この物件は名前を付けて保存できません。")) << said;
            EXPECT_NE(said.find("物件の設定 (DataWork.ini)"), std::string::npos) << said;
            EXPECT_NE(said.find("建物情報を開いて表示される値を確かめ、確定すると"), std::string::npos) << "the way out";
        } else {
            EXPECT_EQ(gDataDir, other);
        }
        const auto before = Both();
        ScriptedDialogs().Reset();
        menu.Choose(c.writer);
        EXPECT_EQ(menu.Dialogs, 0);
        EXPECT_EQ(Both(), before);
        EXPECT_NE(ScriptedDialogs().LastText().find(c.what), std::string::npos) << ScriptedDialogs().LastText();
        core.SetModified(false);
    }
}

// The project list renames the open project: the program goes on in the
// renamed folder with every refusal of its load.
TEST_F(OpenProjectOwner, RenamingTheOpenProjectCarriesItsRefusals) {
    struct Case {
        const char* what;
        void (OpenProjectOwner::*cut)();
        TOpeType writer;
    } const cases[] = {
        {"DataWork.ini", &OpenProjectOwner::CutProjectSettings, cOpOpenMaster_Change},
        {"環境.ini", &OpenProjectOwner::CutEnvironment, cOpEnviMast},
    };
    WriteSettingsFiles();
    SaveHealthyProject({});
    const auto saved = Snapshot(folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Put back as a file manager would, outside the program's guard.
        ClearProjectLoadState();
        for (const auto& [path, bytes] : saved) SaveFileBytes(PathFromUtf8(path), bytes);
        (this->*c.cut)();
        OpenFromList();
        view.List.Show();
        view.List.SelectRow(view.List.FindRow("現場A"));
        view.NewName = "現場B";
        view.List.RenameCommand();
        ASSERT_EQ(gDataDir, other) << ScriptedDialogs().LastText();
        EXPECT_EQ(gIniFile, other + "/環境.ini");
        EXPECT_EQ(gIniSFile, other + "/仕口設定.ini");
        const auto before = Snapshot(other);
        TMenu menu(core, project.get());
        ScriptedDialogs().Reset();
        menu.Choose(c.writer);
        EXPECT_EQ(menu.Dialogs, 0);
        const std::string said = ScriptedDialogs().LastText();
        EXPECT_NE(said.find(c.what), std::string::npos) << said;
        EXPECT_EQ(said.find(folder + "/"), std::string::npos) << "the old folder is gone: " << said;
        EXPECT_EQ(Snapshot(other), before);
        core.SetModified(false);
        // Back to its first name for the next case.
        view.List.Show();
        view.List.SelectRow(view.List.FindRow("現場B"));
        view.NewName = "現場A";
        view.List.RenameCommand();
        ASSERT_EQ(gDataDir, folder) << ScriptedDialogs().LastText();
    }
}

// A designer's edits on a project whose DataWork.ini was cut: 上書保存 is
// refused, and 建物情報, the way out, opens without asking to save first;
// its 確定 stores the settings whole and the edits are saved, also when the
// rest of 確定 reads the plan from the disk (the building levels).
TEST_F(OpenProjectOwner, TheWayOutOfACutSettingsFileKeepsTheEdits) {
    SaveHealthyProject({});
    CutProjectSettings();
    OpenFromList();
    ASSERT_EQ(Model().Columns.Count(), 1);
    TColmRec c{};
    c.ID = 8;
    c.FloorLo = 1;
    c.Name.set("管柱");
    c.Width = c.Depth = 10500;
    Model().Columns.Append(c);
    project->MarkModifiedAndPushUndo();
    ScriptedDialogs().Reset();
    ScriptedDialogs().QueueAnswer(mrYes);
    project->RunFileCommand(cOpOverWrite);
    ASSERT_TRUE(ScriptedDialogs().LastText().starts_with(cSaveBlockedMessage)) << ScriptedDialogs().LastText();
    ASSERT_TRUE(project->Modified());

    TMenu menu(core, project.get());
    int shown = 0;
    menu.Click.Dialogs.BuildingInfo = ConfirmedBuildingInfo(shown);
    // 確定 moves the plan to the building levels through project management,
    // as the program installs it.
    TEditorBuildingInfoServices services;
    TScopedBuildingInfoServices installed(&services);
    ScriptedDialogs().Reset();
    ScriptedDialogs().QueueAnswer(mrOk);  // the list of what was lost
    menu.Choose(cOpBuild_Open);
    ASSERT_EQ(shown, 1) << ScriptedDialogs().LastText();
    for (const std::string& t : ScriptedDialogs().Texts()) EXPECT_EQ(t.find("保存しますか"), std::string::npos) << t;
    EXPECT_EQ(TDataWorkFile::DamageIn(folder), "");
    EXPECT_FALSE(ProjectLoadState().SaveBlocked) << ProjectLoadState().Problems;
    EXPECT_FALSE(project->Modified()) << ScriptedDialogs().LastText();
    EXPECT_EQ(Model().Columns.Count(), 2) << "the editor still shows the edit";

    // The plan on disk holds the edit.
    ScriptedDialogs().Reset();
    OpenFromList();
    EXPECT_EQ(ScriptedDialogs().Count(), 0) << ScriptedDialogs().LastText();
    ASSERT_EQ(Model().Columns.Count(), 2);
    EXPECT_EQ(Model().Columns[2].Name.str(), "管柱");
}

// A file of the project that cannot be written (a folder of its name, as a
// full disk stops a write): 上書保存 says which and that nothing was saved,
// and the folder stays as it was, byte for byte, with no temporary left.
TEST_F(OpenProjectOwner, ASaveThatFailsChangesNothing) {
    struct Case {
        const char* file;
        const char* said;
    } const cases[] = {
        {"PlanData.prs", "平面データがファイルに書き込めません"},
        {"FixID.ini", "識別番号ファイルがファイルに書き込めません"},
        // The view settings are a file of the save.
        {"DataWork.ini", "物件の設定ファイルがファイルに書き込めません"},
    };
    SaveHealthyProject({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        OpenFromList();
        const std::string path = folder + "/" + c.file;
        ASSERT_TRUE(FileExists(path));
        const std::string kept = LoadFileBytes(path);
        DeleteFile(path);
        ASSERT_TRUE(ForceDirectories(path));
        const auto before = Snapshot(folder);
        ScriptedDialogs().Reset();
        EditAndSave();
        EXPECT_TRUE(project->Modified()) << "not saved, not answered as saved";
        const std::string said = ScriptedDialogs().LastText();
        EXPECT_TRUE(said.starts_with(c.said)) << said;
        EXPECT_NE(said.find(path), std::string::npos) << said;
        EXPECT_NE(said.find("保存する前のまま"), std::string::npos) << said;
        EXPECT_EQ(Snapshot(folder), before);
        RemoveDir(path);
        SaveFileBytes(path, kept);
        core.SetModified(false);
    }
}


namespace {

// The folder put back to a snapshot: every file under it as it was, no other.
void PutFolderBack(const std::string& Folder, const std::map<std::string, std::string>& Files) {
    std::vector<std::filesystem::path> now;
    for (const auto& e : std::filesystem::recursive_directory_iterator(PathToUtf8(Folder)))
        if (e.is_regular_file() || e.is_symlink()) now.push_back(e.path());
    for (const auto& p : now) std::filesystem::remove(p);
    for (const auto& [path, bytes] : Files) SaveFileBytes(PathFromUtf8(path), bytes);
}

// The save's files stop at this rename, as a kill stops them.
size_t gStopSaveAfter = 0;
void StopSaveHere(size_t Renamed) {
    if (Renamed == gStopSaveAfter) _exit(0);
}

class StoppedSaveOpen : public DamagedProjectSave {
protected:
    std::map<std::string, std::string> last;  // the folder after the last whole save

    void SetUp() override {
        DamagedProjectSave::SetUp();
        SaveHealthyProject({});
        last = Snapshot(folder);
        ASSERT_TRUE(project->CloseProjectWithoutSaving());
        ASSERT_TRUE(gDataDir.empty());
    }
    // 開く, the project chosen in the list and OK pressed.
    void OpenAsTheUserDoes() {
        ScriptedDialogs().Reset();
        ASSERT_TRUE(project->RunFileCommand(cOpOpenData));
    }
    // A save of one more beam and the grid set to 5, in a child process
    // stopped after rename Stop (0: not stopped); false when it ran whole.
    bool SaveStoppedAfter(size_t Stop) {
        const pid_t child = ::fork();
        if (child == 0) {
            gStopSaveAfter = Stop;
            SetWriteSetRenameHookForTest(StopSaveHere);
            OpenFromList();
            view.Shown.Grid = "5";
            EditAndSave();
            _exit(project->Modified() ? 4 : 3);
        }
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_NE(WEXITSTATUS(status), 4) << "the save failed";
        return WEXITSTATUS(status) == 0;
    }
};

}  // namespace

// Journals this program's save never writes, each beside the last save's
// files: one naming a project file as the old copy (the finish would delete
// it), one whose new file is a project file (it would be renamed over
// another), names with a separator or "..", a new file not named for its
// target, a file twice, a journal cut short, a new file that is a folder.
// The open refuses the project naming the journal and the line, opens
// nothing, and every file of the folder stays byte for byte.
TEST_F(StoppedSaveOpen, AJournalTheSaveDidNotWriteIsRefusedByNameAndTheFolderStays) {
    const std::string plan = last.at(PathToUtf8(folder + "/PlanData.prs"));
    const struct {
        const char* what;
        const char* lines;  // between the head and "end"
        const char* said;
        bool cut = false;
    } cases[] = {
        {"the old copy a project file", ".PlanData.prs.tmp-Ab12Cd\tPlanData.prs\tKanaData.prs\n",
         "2行目の古いファイルの名前 KanaData.prs は、保存が付ける名前ではありません"},
        {"the new file a project file", "PlanData.prs\tKanaData.prs\t\n",
         "2行目の新しいファイルの名前 PlanData.prs は、保存が付ける名前ではありません"},
        {"the new file another file's temporary", ".PlanData.prs.tmp-Ab12Cd\tKanaData.prs\t\n",
         "2行目の新しいファイルの名前 .PlanData.prs.tmp-Ab12Cd は、保存が付ける名前ではありません"},
        {"a temporary of seven letters", ".PlanData.prs.tmp-Ab12Cde\tPlanData.prs\t\n",
         "2行目の新しいファイルの名前 .PlanData.prs.tmp-Ab12Cde は"},
        {"a target with a separator", ".PlanData.prs.tmp-Ab12Cd\tsub/PlanData.prs\t\n",
         "2行目の置き換えるファイルの名前 sub/PlanData.prs は、フォルダの中のファイルの名前ではありません"},
        {"a target ..", "...tmp-Ab12Cd\t..\t\n", "2行目の置き換えるファイルの名前 .. は"},
        {"a target out of the folder", ".PlanData.prs.tmp-Ab12Cd\t../PlanData.prs\t\n",
         "2行目の置き換えるファイルの名前 ../PlanData.prs は"},
        {"an old copy out of the folder",
         ".PlanData.prs.tmp-Ab12Cd\tPlanData.prs\t../.PlanData.prs.tmp-Ab12Cd-old\n",
         "2行目の古いファイルの名前 ../.PlanData.prs.tmp-Ab12Cd-old は"},
        {"the journal as a target", "..nuperaku-save-set.tmp-Ab12Cd\t.nuperaku-save-set\t\n",
         "2行目の置き換えるファイルの名前 .nuperaku-save-set は"},
        {"one file twice",
         ".PlanData.prs.tmp-Ab12Cd\tPlanData.prs\t\n.PlanData.prs.tmp-Xy34Ef\tPlanData.prs\t\n",
         "3行目のファイル PlanData.prs は二度目です"},
        {"a line of two names", ".PlanData.prs.tmp-Ab12Cd\tPlanData.prs\n", "2行目が三つの名前の形ではありません"},
        {"cut short", ".PlanData.prs.tmp-Ab12Cd\tPlanData.prs\t\n", "ファイルが途中で切れているか", true},
    };
    const std::string journal = folder + "/.nuperaku-save-set";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PutFolderBack(folder, last);
        // What a save would have left beside its journal: the new plan
        // under its temporary name, the old one under its second name.
        SaveFileBytes(folder + "/.PlanData.prs.tmp-Ab12Cd", plan + "new");
        SaveFileBytes(folder + "/.PlanData.prs.tmp-Ab12Cd-old", plan);
        SaveFileBytes(journal, std::string("nuperaku save set 1\n") + c.lines + (c.cut ? "" : "end\n"));
        const auto before = Snapshot(folder);
        OpenAsTheUserDoes();
        EXPECT_TRUE(gDataDir.empty()) << "nothing opened";
        EXPECT_EQ(Model().Columns.Count(), 0);
        EXPECT_EQ(ScriptedDialogs().Count(), 1) << ScriptedDialogs().LastText();
        const std::string said = ScriptedDialogs().LastText();
        EXPECT_TRUE(said.starts_with(cStoppedSaveRefusedText)) << said;
        EXPECT_NE(said.find("保存の記録ファイル " + journal + " は、この物件の保存が書いたものではありません（"),
                  std::string::npos)
            << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_NE(said.find("物件フォルダのファイルは何も変更していません"), std::string::npos) << said;
        EXPECT_EQ(Snapshot(folder), before);
        // Twice: the same, nothing taken the second time either.
        OpenAsTheUserDoes();
        EXPECT_TRUE(gDataDir.empty());
        EXPECT_EQ(Snapshot(folder), before);
    }
    // A new file that is a folder is not the save's temporary.
    PutFolderBack(folder, last);
    ASSERT_TRUE(ForceDirectories(folder + "/.PlanData.prs.tmp-Ab12Cd"));
    SaveFileBytes(journal, "nuperaku save set 1\n.PlanData.prs.tmp-Ab12Cd\tPlanData.prs\t\nend\n");
    const auto before = Snapshot(folder);
    OpenAsTheUserDoes();
    EXPECT_TRUE(gDataDir.empty());
    EXPECT_NE(ScriptedDialogs().LastText().find("2行目の新しいファイル .PlanData.prs.tmp-Ab12Cd はファイルではありません"),
              std::string::npos)
        << ScriptedDialogs().LastText();
    EXPECT_EQ(Snapshot(folder), before);
    EXPECT_TRUE(DirectoryExists(folder + "/.PlanData.prs.tmp-Ab12Cd"));
    RemoveDir(folder + "/.PlanData.prs.tmp-Ab12Cd");
    // The journal gone, the last save opens as it was.
    PutFolderBack(folder, last);
    OpenAsTheUserDoes();
    EXPECT_EQ(gDataDir, folder);
    EXPECT_EQ(ScriptedDialogs().Count(), 0) << ScriptedDialogs().LastText();
    EXPECT_EQ(Model().Columns.Count(), 1);
}

// 保存 killed after each rename of its files in turn: the open finishes the
// save and says so, and every file is the whole save's, the view settings
// (DataWork.ini, the grid set to 5) with the plan's new beam; never the new
// plan beside the last save's settings.
TEST_F(StoppedSaveOpen, ASaveKilledAtEachRenameOpensAsTheWholeSave) {
    ASSERT_FALSE(SaveStoppedAfter(0));
    const auto whole = Snapshot(folder);
    const std::string settings = PathToUtf8(folder + "/DataWork.ini");
    ASSERT_NE(whole.at(settings), last.at(settings)) << "the save changes its settings";
    size_t stops = 0;
    for (size_t stop = 1; stop < 20; ++stop) {
        SCOPED_TRACE("stopped after rename " + std::to_string(stop));
        PutFolderBack(folder, last);
        if (!SaveStoppedAfter(stop)) break;
        ++stops;
        OpenAsTheUserDoes();
        ASSERT_EQ(gDataDir, folder);
        EXPECT_TRUE(Said(cSaveFinishedAtOpenMessage)) << ScriptedDialogs().LastText();
        EXPECT_FALSE(ProjectLoadState().SaveBlocked);
        EXPECT_EQ(Model().Beams.Count(), 2) << "the last save's beam and the new one";
        EXPECT_EQ(Snapshot(folder), whole);
        ASSERT_TRUE(project->CloseProjectWithoutSaving());
    }
    // One rename for each file the save writes: the plan, roof, soffit,
    // joint, counter and settings files (no results in this project).
    size_t files = 0;
    for (const char* f : {"PlanData.prs", "RoofData.prs", "Nktn.prs", "KanaData.prs", "FixID.ini", "Keisan.dat",
                          "DataWork.ini"})
        files += whole.count(PathToUtf8(folder + "/" + f));
    EXPECT_EQ(stops, files);
    EXPECT_GE(stops, 3u);
}

// 保存 killed after its first rename in a folder that has become read-only:
// the open cannot finish it there and refuses the project, saying why, and
// the half-renamed folder stays as it is; writable again, the open
// finishes the save.
TEST_F(StoppedSaveOpen, AStoppedSaveInAReadOnlyFolderIsNotOpened) {
    ASSERT_FALSE(SaveStoppedAfter(0));
    const auto whole = Snapshot(folder);
    PutFolderBack(folder, last);
    ASSERT_TRUE(SaveStoppedAfter(1));
    const auto half = Snapshot(folder);
    ASSERT_TRUE(FileExists(folder + "/.nuperaku-save-set"));
    namespace fs = std::filesystem;
    const fs::path path = PathToUtf8(folder);
    const fs::perms was = fs::status(path).permissions();
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_exec);
    {
        const TPermissionsHold hold;
        OpenAsTheUserDoes();
    }
    fs::permissions(path, was);
    EXPECT_TRUE(gDataDir.empty()) << "nothing opened";
    const std::string said = ScriptedDialogs().LastText();
    EXPECT_TRUE(said.starts_with(cStoppedSaveRefusedText)) << said;
    EXPECT_NE(said.find(folder + "/.nuperaku-save-set"), std::string::npos) << said;
    EXPECT_NE(said.find("書き込む権限がありません"), std::string::npos) << said;
    EXPECT_NE(said.find("この物件は開きません"), std::string::npos) << said;
    EXPECT_EQ(Snapshot(folder), half);

    OpenAsTheUserDoes();
    ASSERT_EQ(gDataDir, folder);
    EXPECT_TRUE(Said(cSaveFinishedAtOpenMessage)) << ScriptedDialogs().LastText();
    EXPECT_EQ(Snapshot(folder), whole);
}

}  // namespace damaged_project_save_test
