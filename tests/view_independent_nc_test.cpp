// No output reads the window: the shipped sample, the two-storey box and
// the box with its floor joists 303 mm apart (the floor master asks
// 根太@340以下), opened from the project list, 柱段[自動], 仕口[全自動] and
// 羽子板ﾎﾞﾙﾄ[自動] from the menu, then NC出力 of every machine kind the
// houses take and 集計 at the grid boxes 1, 2 and 3, each as opened and
// zoomed in by the wheel. Every file is byte for byte that of the first
// setting, and no run is refused: a member's centre offset is measured
// from the project's grid, not from the window's grid division.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/paths/open_project_testing.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "model/tables/joint_records.h"
#include "core/settings/feature_switches.h"
#include "editor/commands/editor_project.h"
#include "editor/commands/output_commands.h"
#include "editor/ui/plan_editor_window.h"
#include "geometry/ui/paint_box_widget.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/level_heights.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/ui/qt_text.h"
#include "project/building_info_file.h"
#include "project/project_load_save.h"
#include "project/ui/project_list_window.h"
#include "startup/ui/program_services.h"
#include "tally/tally_records.h"
#include "tally/ui/tally_forms.h"
#include "tests/support/chain_answers.h"
#include "tests/support/folder_tree.h"
#include "tests/support/houses/two_storey_box_house.h"
#include "tests/support/house_beside_sample.h"
#include "tests/support/kept_program_globals.h"
#include "tests/support/settled.h"
#include "tests/support/menu_command.h"
#include "tests/support/nc_maker_settings.h"
#include "tests/support/started_window.h"
#include "tests/support/tally_stock_dialog.h"
#include "tests/support/test_results.h"
#include "tests/support/window_changes.h"
#include "tests/support/window_menu.h"

namespace view_independent_nc_test {

namespace {

constexpr const char* kSample = "サンプル住宅";
constexpr const char* kBox = "総二階";
constexpr const char* kJoists = "根太303";

// The machine kinds, by the maker whose name selects each.
constexpr const char* cMakers[] = {"城南製作所", "田辺鉄工所", "シンクス",   "トステム",   "トステムＴＳ",
                                   "シンクス墨付け", "フンデガー", "日高機械", "内外羽柄", "丸仲鐵工所",
                                   "丸仲TW",         "丸仲Kuretec", "フンデガー(ダイテック)"};

// The window's view: the grid box's entry and the wheel's notches towards
// the user at the middle of the plan.
struct TView {
    const char* Grid;
    int Notches;
};
constexpr TView cViews[] = {{"2", 0}, {"1", 0}, {"3", 0}, {"1", 3}, {"2", 3}, {"3", 3}};

std::string Fixed(double V) {
    std::ostringstream o;
    o.setf(std::ios::fixed);
    o.precision(2);
    o << (std::fabs(V) < 0.005 ? 0.0 : V);
    return o.str();
}

// What one view gives: each maker's files with their bytes, what NC出力
// said, and the tally's lines.
struct TOutputs {
    std::map<std::string, std::map<std::string, std::string>> Files;
    std::map<std::string, std::string> Said;
    std::vector<std::string> Tally;
};

class ViewIndependentNc : public ::testing::Test {
protected:
    TKeptProgramGlobals fKeptGlobals;

    static bool Install(QTemporaryDir& Dir) {
        const std::string app = FromQString(Dir.path()) + "/";
        if (!CopyFolderTree(std::string(NUPERAKU_SOURCE_DIR) + "/data/program", app)) return false;
        InitProgramGlobals(app, {});
        InitDataPath();
        return true;
    }

    // The two-storey box of 7,280 x 3,640 mm on a 910 module, saved beside
    // the sample with the sample's settings, and 45 x 105 floor joists of the
    // second storey along Y in the first bay at JoistsAt (mm from the first
    // X axis).
    static bool SaveTheBox(const std::string& Name, const std::vector<double>& JoistsAt) {
        TTwoStoreyBoxHouse house;
        BuildingModel& m = *house.M;
        for (const double x : JoistsAt) {
                TJoistRec j{};
                j.ID = m.Joists.Count() + 1;
                j.Floor = 2;
                j.Width = 4500;
                j.Depth = 10500;
                j.JointNo1 = j.JointNo2 = -1;
                j.Line = {{x * 100, 0}, {x * 100, 182000}};
                j.Length = 182000;
                m.Joists.Append(j);
            }
        return SaveHouseBesideSample(Name, m, false);
    }

    using TAnswerer = TChainAnswers;

    // The grid box set and the wheel turned over the middle of the plan.
    static void SetView(TPF900& Window, const TView& View) {
        const int at = Window.cmbGridSet->findText(QString::fromLatin1(View.Grid));
        ASSERT_GE(at, 0) << View.Grid;
        Window.cmbGridSet->setCurrentIndex(at);
        TakePostedCommands();
        TQPaintBoxWidget* box = Window.pntBrd;
        const QPointF mid(box->width() / 2.0, box->height() / 2.0);
        for (int i = 0; i < View.Notches; ++i) {
            QWheelEvent wheel(mid, box->mapToGlobal(mid), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(box, &wheel);
        }
        TakePostedCommands();
    }

    // 集計 first: its numbering gives the members without a number theirs
    // once, so every later run writes the same numbers.
    static TOutputs Outputs(TPF900& Window) {
        TOutputs r;
        TOutputCommandWindows w;
        w.TallyStockDialog = PressTallyStockDialog;
        w.ShowTallyResults = [&r] {
            for (int i = 0; i < gPreDataList->Count(); ++i) {
                const TPreData& p = *gPreDataList->GetItem(i);
                r.Tally.push_back(std::to_string(+p.ReportKind) + " " + std::to_string(+p.MemberType) + " " +
                                  p.Name.str() + " " + Fixed(p.Width) + "x" + Fixed(p.Height) + "x" +
                                  Fixed(p.Length) + " " + std::to_string(p.Count) + p.UnitName.str());
            }
        };
        SetOutputCommandWindows(w);
        ChooseMenuEntry(Window, "出力", "集計");
        SetOutputCommandWindows({});
        for (const char* maker : cMakers) {
            ServeNcMaker(maker);
            Window.Project().RefreshCommandStates();
            ScriptedDialogs().Reset();
            ScriptedDialogs().SetDefaultAnswer(mrYes);
            ChooseMenuEntry(Window, "出力", "NC出力");
            r.Said[maker] = ScriptedDialogs().LastText();
            r.Files[maker] = FolderTree(gDataDir + "/NC");
        }
        return r;
    }

    void ExpectTheSameAtEveryView(const std::string& House) {
        QTemporaryDir dir;
        ASSERT_TRUE(Install(dir));
        if (House != kSample) {
            // 303 mm apart, as the floor master's 根太@340以下 lets them be.
            const std::vector<double> joists = House == kJoists ? std::vector<double>{303, 606, 909, 1212, 1515}
                                                                : std::vector<double>{};
            ASSERT_TRUE(SaveTheBox(House, joists)) << ScriptedDialogs().LastText();
        }
        // Kind 13 takes a house code of at most five digits (the sample
        // ships SAMPLE-001): the owner information holds one.
        {
            TBuilder owner;
            owner.Load(gDataPath + House);
            owner.SetItem(9, "12345");
            owner.Save(gDataPath + House);
        }
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(mrYes);
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TAnswerer answerer(House);
            QAction* open = MenuAction(window, {QStringLiteral("ファイル"), QStringLiteral("開く")});
            ASSERT_TRUE(open && open->isEnabled());
            open->trigger();
            TakePostedCommands();
            ASSERT_TRUE(answerer.Chosen && gDataDir == gDataPath + House) << gDataDir;
            if (House == kJoists) {
                ASSERT_EQ(Model().Joists.Count(), 5);
            }
            ChooseMenuEntry(window, "自動配置", "柱段[自動]");
            ChooseMenuEntry(window, "自動配置", "仕口[全自動]");
            // Houses with no perimeter: the command asks, and is told to go
            // on, so its holes are in every file compared.
            ScriptedDialogs().SetDefaultAnswer(mrOk);
            ChooseMenuEntry(window, "自動配置", "羽子板ﾎﾞﾙﾄ[自動]");
            ScriptedDialogs().SetDefaultAnswer(mrYes);
            EXPECT_GT(Model().ShikuEnds.Count(), 0);
            TOutputs first;
            for (const TView& v : cViews) {
                SCOPED_TRACE(std::string("grid box ") + v.Grid + ", " + std::to_string(v.Notches) + " notches");
                SetView(window, v);
                const TOutputs now = Outputs(window);
                for (const char* maker : cMakers) {
                    const std::string& said = now.Said.at(maker);
                    EXPECT_NE(said.find("部材のNCデータを出力しました。"), std::string::npos) << maker << ": " << said;
                    EXPECT_EQ(said.find("NCデータの欄"), std::string::npos) << maker << ": " << said;
                    size_t files = 0;
                    for (const auto& [path, bytes] : now.Files.at(maker)) files += bytes != "/";
                    EXPECT_GT(files, 0u) << maker;
                }
                EXPECT_FALSE(now.Tally.empty());
                if (&v == &cViews[0]) {
                    first = now;
                    continue;
                }
                for (const char* maker : cMakers) EXPECT_EQ(now.Files.at(maker), first.Files.at(maker)) << maker;
                EXPECT_EQ(now.Tally, first.Tally);
            }
            EXPECT_EQ(answerer.Unexpected, std::vector<std::string>{});
        }
        ScriptedDialogs().SetDefaultAnswer(mrNone);
        for (std::string* s : {&gDataTmp, &gTmpPath}) s->clear();
        ClearOpenProjectNamesForTest();
        TestResults().Clear();
    }
};

}  // namespace

// Each house a suite of its own, so the three run side by side.
class ViewIndependentNcBox : public ViewIndependentNc {};
class ViewIndependentNcJoists : public ViewIndependentNc {};

TEST_F(ViewIndependentNc, TheSampleGivesTheSameFilesAndTallyAtEveryGridBoxAndZoom) {
    ExpectTheSameAtEveryView(kSample);
}

TEST_F(ViewIndependentNcBox, TheBoxGivesTheSameFilesAndTallyAtEveryGridBoxAndZoom) {
    ExpectTheSameAtEveryView(kBox);
}

TEST_F(ViewIndependentNcJoists, JoistsAt303GiveTheSameFilesAndTallyAtEveryGridBoxAndZoom) {
    ExpectTheSameAtEveryView(kJoists);
}

// A joist drawn 152 mm from the first axis lies 151.33 mm from the nearest
// point of the project's grid (303.33 mm, a sixth of the 1,820 mm bay; 0 is
// 152 mm off): no centre offset of +-99.9 mm holds it. Kinds 2 and 8 refuse
// the run naming that member, the same at every grid box.
TEST_F(ViewIndependentNcJoists, AJoistNoGridPointReachesIsRefusedByNameAtEveryGridBox) {
    QTemporaryDir dir;
    ASSERT_TRUE(Install(dir));
    const std::string house = "根太152";
    ASSERT_TRUE(SaveTheBox(house, {152})) << ScriptedDialogs().LastText();
    ScriptedDialogs().Reset();
    ScriptedDialogs().SetDefaultAnswer(mrYes);
    {
        TStartedWindow started;
        TPF900& window = started.Window;
        TAnswerer answerer(house);
        QAction* open = MenuAction(window, {QStringLiteral("ファイル"), QStringLiteral("開く")});
        ASSERT_TRUE(open && open->isEnabled());
        open->trigger();
        TakePostedCommands();
        ASSERT_TRUE(answerer.Chosen && gDataDir == gDataPath + house) << gDataDir;
        for (const char* maker : {"田辺鉄工所", "日高機械"}) {
            SCOPED_TRACE(maker);
            std::string first;
            for (const char* grid : {"2", "1", "3"}) {
                SCOPED_TRACE(std::string("grid box ") + grid);
                SetView(window, {grid, 0});
                ServeNcMaker(maker);
                window.Project().RefreshCommandStates();
                ScriptedDialogs().Reset();
                ScriptedDialogs().SetDefaultAnswer(mrYes);
                ChooseMenuEntry(window, "出力", "NC出力");
                const std::string said = ScriptedDialogs().LastText();
                EXPECT_EQ(said.find("部材のNCデータを出力しました。"), std::string::npos) << said;
                // The joist has no name: its machining label names it.
                EXPECT_NE(said.find("\n部材（"), std::string::npos) << said;
                EXPECT_NE(said.find("）の部材の見出しレコードの値 1513 はNCデータの欄（3桁）に入りません。"),
                          std::string::npos)
                    << said;
                if (first.empty()) first = said;
                EXPECT_EQ(said, first);
            }
        }
        EXPECT_EQ(answerer.Unexpected, std::vector<std::string>{});
    }
    ScriptedDialogs().SetDefaultAnswer(mrNone);
    for (std::string* s : {&gDataTmp, &gTmpPath}) s->clear();
    ClearOpenProjectNamesForTest();
    TestResults().Clear();
}

}  // namespace view_independent_nc_test
