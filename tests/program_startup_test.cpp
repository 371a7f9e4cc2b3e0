// The whole program offscreen: the start-up main() runs, the main window
// over it, a project saved and opened again. Every seam the sources name is
// installed, or left empty on purpose with its reason.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <cctype>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "calc/results/basics/keisan_message_info.h"
#include "core/masters/master_catalogue.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "drawing/elements/region_drawing.h"
#include "drawing/tests/plan_fixture.h"
#include "editor/commands/editor_project.h"
#include "editor/commands/sub_menu_click.h"
#include "editor/ui/plan_editor_window.h"
#include "editor/view/member_locate.h"
#include "core/shapes/drawing_styles.h"
#include "geometry/tolerance.h"
#include "geometry/ui/small_controls.h"
#include "model/tables/level_heights.h"
#include "model/tables/building_model.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/service_seams.h"
#include "platform/string_list.h"
#include "platform/ui/qt_canvas.h"
#include "platform/ui/qt_text.h"
#include "project/building_info_file.h"
#include "project/owner_dialog_model.h"
#include "project/ui/building_info_dialog.h"
#include "tests/support/calculation_kind_choice.h"
#include "project/ui/owner_dialog.h"
#include "project/ui/project_list_window.h"
#include "project/work_copy.h"
#include "startup/ui/program_services.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/kept_program_globals.h"
#include "tests/support/when_shown.h"
#include "tests/support/progress_answer.h"

namespace {

namespace fs = std::filesystem;

// The seam names the production sources note, from their source text: a
// seam added anywhere is checked without a list to keep up.
std::set<std::string> SeamNamesInSources() {
    static const char* folders[] = {"platform", "geometry", "core",     "model",      "project", "drawing",
                                    "roof",     "calc",     "views",    "report",     "joints",  "machining",
                                    "errorcheck", "tally",  "nc",       "commands",   "editor",  "dialogs",
                                    "startup"};
    const std::string note = "NoteSeam(\"";
    std::set<std::string> names;
    for (const char* folder : folders) {
        const fs::path root = fs::path(NUPERAKU_SOURCE_DIR) / folder;
        if (!fs::exists(root)) continue;
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            if (!e.is_regular_file() || e.path().extension() != ".cpp") continue;
            if (e.path().string().find("/tests/") != std::string::npos) continue;
            std::ifstream in(e.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string s = text.str();
            for (size_t at = s.find(note); at != std::string::npos; at = s.find(note, at + 1)) {
                const size_t from = at + note.size(), to = s.find('"', from);
                if (to != std::string::npos) names.insert(s.substr(from, to - from));
            }
        }
    }
    return names;
}

class ProgramStartup : public ::testing::Test {
protected:
    // Put back after TearDown, the last member to go.
    TKeptProgramGlobals fKeptGlobals;
    void SetUp() override {
        ASSERT_TRUE(fDir.isValid());
        fApp = FromQString(fDir.path()) + "/";
        ASSERT_TRUE(CopyFolderTree(std::string(NUPERAKU_SOURCE_DIR) + "/data/program", fApp));
        InitProgramGlobals(fApp, {});
    }
    void TearDown() override {
        for (std::string* s : {&gDataTmp, &gTmpPath}) s->clear();
        ClearOpenProjectNamesForTest();
    }
    // The project list's part of opening: the folder, its building
    // information and its work copy.
    static void Open(TPF900& W, const std::string& Name) {
        SetOpenProjectDirForTest(gDataPath + Name);
        LoadBuildingInfo();
        if (gTmpPath.empty()) gTmpPath = gAppPath + "Tmp/";
        ASSERT_TRUE(ForceDirectories(gTmpPath));
        TFileControl fc(gDataDir, "");
        ASSERT_TRUE(fc.OpenWorkCopy(gTmpPath, Name));
        gDataTmp = fc.FDataTmp;
        W.Project().LoadProjectIntoEditor();
    }

    // A two-storey house: 1FL 500, 2FL 2900, beam tops 400 and 2900 mm.
    static TBuildInfoRec TwoStoreys() {
        TBuildInfoRec info;
        info.Module = 91000;
        info.FloorCount = 2;
        info.FL = {0, 50000, 290000, 0, 0, 0};
        info.BL = {0, 40000, 290000, 290000, 0, 0, 0};
        info.CL = {0, 240000, 240000, 0, 0, 0};
        return info;
    }

    QTemporaryDir fDir;
    std::string fApp;
};

// The program's start-up and its window, shown; the window services go with it.
struct TProgramWindow {
    TProgramServices Services;
    TPF900 Window{Services.Handlers()};
    TProgramWindow() {
        Services.InstallWindowServices(Window);
        Window.show();
        QApplication::processEvents();
    }
    ~TProgramWindow() { Services.RemoveWindowServices(); }
};

TEST_F(ProgramStartup, EverySeamIsInstalledAndAProjectOpens) {
    TProgramServices services;
    // The start-up makes this run's temporary root for the work copies.
    ASSERT_FALSE(gTmpPath.empty());
    EXPECT_TRUE(DirectoryExists(gTmpPath));
    TPF900 window(services.Handlers());
    // Made, the window has raised the compare tolerance for the whole run.
    EXPECT_EQ(ZeroEps, cEditingZeroEps);
    EXPECT_EQ(ZeroEps, 1e-4L);
    services.InstallWindowServices(window);
    window.resize(1200, 800);
    window.show();
    QApplication::processEvents();

    // A project saved through the editor and opened again.
    const std::string name = "起動確認";
    ASSERT_TRUE(ForceDirectories(gDataPath + name));
    Open(window, name);
    for (double x : plan_fixture::kXs)
        for (double y : plan_fixture::kYs) Model().Columns.Append(plan_fixture::Column({x, y}, 0, 1, 3));
    Model().Beams.Append(plan_fixture::Beam({0, 0}, {3 * plan_fixture::kBay, 0}, 2, 0));
    // Axis positions entered out of order are stored in order.
    for (double x : {2 * plan_fixture::kBay, 0.0, plan_fixture::kBay}) plan_fixture::AddAxis(Model().AxisPosX, x, "X");
    window.Project().MarkModifiedAndPushUndo();
    ASSERT_TRUE(window.Project().SaveNow());
    window.Project().CloseCurrentProject();
    ClearBuildingModel();
    Open(window, name);
    EXPECT_EQ(Model().Columns.Count(), 12);
    EXPECT_EQ(Model().Beams.Count(), 1);
    ASSERT_EQ(Model().AxisPosX.Count(), 3);
    for (int32_t i = 1; i <= 3; ++i) EXPECT_DOUBLE_EQ(Model().AxisPosX[i].Coord, (i - 1) * plan_fixture::kBay);
    QApplication::processEvents();

    // A room shows the room master's name on the plan.
    ASSERT_TRUE(gMastRoom);
    Integer code = -1;
    for (Integer c = 0; c < 1000 && code < 0; ++c)
        if (!gMastRoom->GetNameOfCode(c).empty()) code = c;
    ASSERT_GE(code, 0) << "the shipped room master is empty";
    TRoomRec room{};
    room.Floor = 1;
    room.RoomCode = code;
    room.AttrPoint = {plan_fixture::kBay, plan_fixture::kBay};
    Model().Rooms.Append(room);
    TDrawParam params;
    params.Building = &Model();
    params.Floor = 1;
    params.Scale = 10000;
    params.WorldRect = {0, 0, 400000, 300000};
    params.PixelSize = {800, 600};
    for (auto& item : params.PtnData.Params) {
        item.Visible = true;
        item.Values = {3, 0, 0, 0, 0, 0};
    }
    TRecordingCanvas canvas;
    DrawRoomName(canvas, Model().Rooms.Count(), params, false);
    bool named = false;
    for (const std::string op : {"TextOut", "StyledTextOut", "MarkupTextOut"})
        for (const TRecordedCall& c : canvas.CallsOf(op)) named = named || c.Text == gMastRoom->GetNameOfCode(code);
    EXPECT_TRUE(named) << canvas.Dump();

    // The plan's drawing frame from the menu: chosen, then deleted after OK.
    const std::string frame = gAppPath + "図面枠/枠.dxf";
    ScriptedDialogs().QueueFileName(frame);
    window.SubMenu().Click(cOpPlanDXFLoad);
    EXPECT_EQ(window.Project().FrameFileName, frame);
    ScriptedDialogs().QueueAnswer(mrOk);
    window.SubMenu().Click(cOpPlanDXFDel);
    EXPECT_EQ(window.Project().FrameFileName, "");
    QApplication::processEvents();

    const std::set<std::string> names = SeamNamesInSources();
    ASSERT_GT(names.size(), 40u);
    std::string empty;
    for (const TSeamState& s : SeamStates()) {
        if (!s.EmptyReason.empty() && !s.Installed) empty += "  " + s.Name + ": " + s.EmptyReason + "\n";
        EXPECT_TRUE(names.count(s.Name)) << s.Name << " is noted but the scan of the sources misses it";
    }
    for (const std::string& n : names) {
        bool installed = SeamInstalled(n), reasoned = false;
        for (const TSeamState& s : SeamStates())
            if (s.Name == n && !s.EmptyReason.empty()) reasoned = true;
        EXPECT_TRUE(installed || reasoned) << "seam left uninstalled: " << n;
    }
    std::cout << "Seams left empty on purpose:\n" << (empty.empty() ? std::string("  (none)\n") : empty);

    services.RemoveWindowServices();
}

// A designer raises the second storey from the menu's 建物情報: the stored
// upper stud receiver of the first storey and the beams of the second follow.
// The window lends the member labels its patterns' label list while it
// stands; closed, it takes the list back, so a label asked for after it,
// by the next window's start or anything else of the process, reads no
// freed list.
TEST_F(ProgramStartup, AClosedWindowTakesItsLabelListBack) {
    TDrawSize values{};
    int32_t layout = 0, style = 0;
    std::string text;
    {
        TProgramWindow w;
        EXPECT_TRUE(ExpandLabel(0, values, layout, style, text));
    }
    EXPECT_FALSE(ExpandLabel(0, values, layout, style, text));
    // Opened again, the new window's list is the one read.
    TProgramWindow again;
    EXPECT_TRUE(ExpandLabel(0, values, layout, style, text));
}

TEST_F(ProgramStartup, BuildingInformationFromTheMenuMovesTheUpperStorey) {
    TProgramWindow program;
    TPF900& window = program.Window;

    const std::string name = "二階建て";
    ASSERT_TRUE(ForceDirectories(gDataPath + name));
    WriteBuildingInfoFile(gDataPath + name, TwoStoreys());
    Open(window, name);
    ASSERT_EQ(OpenBuildInfo().FloorCount, 2);
    Model().Beams.Append(plan_fixture::Beam({0, 0}, {3 * plan_fixture::kBay, 0}, 2, 0));
    THagaraRec receiver{};
    receiver.ID = 1;
    receiver.FrameKind = 8;
    receiver.FloorLo = receiver.FloorHi = 1;
    receiver.Z1 = receiver.Z2 = 1000;
    receiver.P1 = {0, 0};
    Model().Hagara.Append(receiver);
    window.Project().MarkModifiedAndPushUndo();
    const Double level2 = Model().LevelHeight(2);
    ASSERT_EQ(SeamInstalled("Dialogs.BuildingInfo"), true);

    // The dialog: 2階梁天 100 mm higher, then OK.
    bool edited = false, refused = false;
    // Answered when it opens, from its own exec() loop.
    const TWhenShown answer([&](QWidget* w) {
        auto* dlg = dynamic_cast<TPF105*>(w);
        if (!dlg) {
            // The project gets its maker's joint settings on the way: taken as offered.
            auto* other = qobject_cast<QDialog*>(w);
            if (!other || !other->isModal() || LetProgressRun(w)) return false;
            other->accept();
            return true;
        }
        if (edited) return false;
        const double mm = dlg->edtBL[2]->text().toDouble();
        dlg->edtBL[2]->setText(QString::number(mm + 100));
        edited = true;
        dlg->btnOk->click();
        // OK refused: the dialog would wait for the user.
        if (dlg->isVisible()) {
            refused = true;
            dlg->reject();
        }
        return true;
    });
    ScriptedDialogs().QueueAnswer(mrYes);  // save the changes first
    window.SubMenu().Click(cOpBuild_Open);
    QApplication::processEvents();
    ASSERT_TRUE(edited) << ScriptedDialogs().LastText();
    ASSERT_FALSE(refused) << ScriptedDialogs().LastText();
    EXPECT_EQ(OpenBuildInfo().BL[2], 300000);
    EXPECT_DOUBLE_EQ(Model().LevelHeight(2), level2 + 10000);
    ASSERT_EQ(Model().Beams.Count(), 1);
    EXPECT_EQ(Model().Beams[1].Floor, 2);
    ASSERT_EQ(Model().Hagara.Count(), 1);
    EXPECT_DOUBLE_EQ(Model().Hagara[1].Z1, 11000);
    EXPECT_DOUBLE_EQ(Model().Hagara[1].Z2, 11000);
}

// The result file's version notice: its own window with the detail lines
// folded behind "詳細 >>", opened by the button.
TEST_F(ProgramStartup, ResultFileNoticeFoldsItsDetails) {
    TProgramWindow program;
    const int messages = ScriptedDialogs().Count();
    bool seen = false;
    std::string folded, opened, details;
    const TWhenShown answer([&](QWidget* w) {
        auto* dlg = dynamic_cast<TFMessageInfo*>(w);
        if (!dlg || seen) return false;
        seen = true;
        folded = FromQString(dlg->btnInfo->text());
        dlg->btnInfo->click();
        opened = FromQString(dlg->btnInfo->text());
        details = FromQString(dlg->MemInfo->toPlainText());
        dlg->accept();
        return true;
    });
    TStringList lines;
    lines.Add("計算結果のバージョンが違います");
    EXPECT_EQ(ShowMessageInfo("確認", "再度計算を行う必要があります", lines), mrOk);
    EXPECT_TRUE(seen);
    EXPECT_EQ(folded, "詳細 >>");
    EXPECT_EQ(opened, "詳細 <<");
    EXPECT_EQ(details.substr(0, details.find_last_not_of("\r\n") + 1), "計算結果のバージョンが違います");
    EXPECT_EQ(ScriptedDialogs().Count(), messages) << ScriptedDialogs().LastText();  // no message box instead
}

// The project list from the menu's 開く, as a designer works it: the owner
// information and the building information of an existing project edited
// through its buttons, then a new project made with 新規作成 and opened.
TEST_F(ProgramStartup, ProjectListButtonsEditAndMakeProjects) {
    TProgramWindow program;
    TPF900& window = program.Window;

    const std::string existing = "既存邸";
    ASSERT_TRUE(ForceDirectories(gDataPath + existing));
    std::ofstream(PathToUtf8(gDataPath + existing + "/" + cProjectMarkerFileName), std::ios::binary).flush();
    WriteBuildingInfoFile(gDataPath + existing, TwoStoreys());
    TBuilder owner;
    owner.SetItem(9, "K-1");
    owner.Save(gDataPath + existing);

    // Each window answered when it opens, from its own exec() loop; the
    // list's buttons are pressed one after the other, each once the window
    // it opened has closed.
    int step = 0;
    std::string shownPerson, failure;
    const TWhenShown answer([&](QWidget* top) {
        if (auto* list = dynamic_cast<TPF100*>(top)) {
            if (step != 0) return false;
            auto row = [&] {
                const int r = list->Model.FindRow(existing);
                if (r < 0) failure = "the list does not show " + existing;
                else list->grdData2->setCurrentCell(r, 0);
                return r;
            };
            if (row() < 0) return list->reject(), true;
            ++step;
            list->btnBldr->click();  // step 1: the owner
            if (step != 2 || row() < 0) return list->reject(), true;
            ++step;
            list->btnBldng->click();  // step 3: the building
            const int r = row();
            if (step != 4 || r < 0) return list->reject(), true;
            shownPerson = FromQString(list->grdData2->item(r, 2)->text());
            ++step;
            list->btnNew->click();  // steps 5 and 6: the new project
            return true;
        }
        if (auto* ownerDialog = dynamic_cast<TPF102*>(top)) {
            if (step == 1) ownerDialog->edtBld[6]->setText(QStringLiteral("佐藤"));
            if (step == 5) {
                ownerDialog->edtDataDir->setText(QStringLiteral("新築邸"));
                ownerDialog->edtBld[10]->setText(QStringLiteral("K-2"));
            }
            if (step != 1 && step != 5) return false;
            ++step;
            ownerDialog->btnOk->click();
            return true;
        }
        if (auto* building = dynamic_cast<TPF105*>(top)) {
            // A new project's storey heights, as the designer types them.
            if (step == 6)
                for (auto [edit, mm] : {std::pair{building->edtBL[1], 400}, {building->edtBL[2], 2900},
                                        {building->edtBL[3], 2900}, {building->edtFL[1], 500},
                                        {building->edtFL[2], 2900}, {building->edtCL[1], 2400},
                                        {building->edtCL[2], 2400}})
                    edit->setText(QString::number(mm));
            // A new project's calculation kind, 壁量計算, with the first entry
            // of every list its page shows.
            if (step == 6) ChooseRoute(*building, QStringLiteral("壁量計算"));
            if (step != 3 && step != 6) return false;
            ++step;
            building->btnOk->click();
            return true;
        }
        // The settings the new project asks for: taken as offered.
        auto* other = qobject_cast<QDialog*>(top);
        if (!other || !other->isModal() || LetProgressRun(top)) return false;
        other->accept();
        return true;
    });
    window.SubMenu().Click(cOpOpenData);
    QApplication::processEvents();
    ASSERT_TRUE(failure.empty()) << failure;
    ASSERT_EQ(step, 7) << ScriptedDialogs().LastText();
    EXPECT_EQ(TBuilder().ReadItem(gDataPath + existing, 5), "佐藤");
    EXPECT_EQ(shownPerson, "佐藤");  // the row was read again
    EXPECT_EQ(gDataDir, gDataPath + "新築邸");
    EXPECT_TRUE(window.Project().ProjectOpen());
    EXPECT_TRUE(FileExists(gDataPath + "新築邸/BUILD.DAT"));
}

// The font files the process maps: opening a face maps its file.
std::set<std::string> MappedFontFiles() {
    std::set<std::string> files;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const size_t at = line.find('/');
        if (at == std::string::npos) continue;
        std::string ext = fs::path(line.substr(at)).extension().string();
        for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (ext == ".ttf" || ext == ".otf" || ext == ".ttc") files.insert(line.substr(at));
    }
    return files;
}

// A suite of its own runs in a process that has drawn no text before.
class ProgramStartupFonts : public ProgramStartup {};

// The start-up opens the faces of the plan's texts: the first texts in the
// canvas's own face and in the drawing font, at cell and em heights, open no
// further font file.
TEST_F(ProgramStartupFonts, StartOpensTheFacesOfThePlanTexts) {
    TProgramServices services;
    const std::set<std::string> opened = MappedFontFiles();
    ASSERT_FALSE(opened.empty());
    QImage image(400, 200, QImage::Format_RGB32);
    std::unique_ptr<TCanvas> canvas = MakeImageCanvas(&image);
    for (const std::string& face : {TFont().Name(), std::string(gFontMincho)})
        for (int32_t height : {-12, 40, -90}) {
            canvas->Font()->SetName(face);
            canvas->Font()->SetHeight(height);
            canvas->TextOut(0, 0, "X12 通り芯");
            EXPECT_EQ(MappedFontFiles(), opened) << face << " " << height;
        }
}

}  // namespace
