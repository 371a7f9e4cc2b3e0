// A post is the same post at any angle: the shipped sample and a second
// house opened from the project list, their posts turned as a plan file may
// hold them, then 柱段[自動], 仕口[全自動], NC出力 of five machine kinds and
// 集計 from the window's menu. The hardware, the bolts, the face marks, the
// machine records of hardware and faces and the tally's lines are those of
// the posts unturned; a 105 x 210 post turned a quarter is the 210 x 105
// post unturned.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/paths/open_project_testing.h"
#include "core/paths/owner_info.h"
#include "core/settings/feature_switches.h"
#include "core/paths/program_paths.h"
#include "editor/commands/editor_project.h"
#include "editor/commands/output_commands.h"
#include "editor/ui/plan_editor_window.h"
#include "model/access/joint_store.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "model/tables/level_heights.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/string_list.h"
#include "platform/ui/qt_text.h"
#include "project/building_info_file.h"
#include "project/project_load_save.h"
#include "project/ui/project_list_window.h"
#include "startup/ui/program_services.h"
#include "tally/tally_records.h"
#include "tally/ui/tally_forms.h"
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
#include "tests/support/when_shown.h"
#include "tests/support/window_menu.h"
#include "tests/support/progress_answer.h"

namespace turned_posts_machining_test {

namespace {

constexpr const char* kSample = "サンプル住宅";
constexpr const char* kSecond = "二軒目";

// The machine kinds written, by the maker the installation serves.
struct TMaker {
    int Kind;
    const char* Name;
};
constexpr TMaker cMakers[] = {
    {1, "城南製作所"}, {3, "シンクス"}, {5, "トステムＴＳ"}, {7, "フンデガー"}, {16, "フンデガー(ダイテック)"}};

// The posts as a plan file may hold them: every post or the first storey's
// post on the first X and Y axes alone turned Angle tenths of a degree;
// with a Width and Depth, that post alone of that section.
struct TTurn {
    double Angle = 0;
    bool Alone = false;
    double Width = 0, Depth = 0;
};

// What the commands leave, in the model's order: the joint records of the
// posts' ends and of the members meeting them (code, hardware, its turn and
// partner), the hold-downs, the members' end bolts (per face: bolt kind,
// depth and post), the posts' face codes, every machine kind's files and
// the tally's lines.
struct TResults {
    std::vector<std::string> Joints, HoldDowns, Bolts, FaceCodes, Tally;
    std::map<int, std::vector<std::string>> Nc;
};

std::string Fixed(double V) {
    std::ostringstream o;
    o.setf(std::ios::fixed);
    o.precision(2);
    o << (std::fabs(V) < 0.005 ? 0.0 : V);
    return o.str();
}

std::string JointText(const BuildingModel& M, Integer No) {
    const Integer at = No < 0 ? 0 : FindKanaRec(M, No);
    if (at <= 0) return " -";
    const TKanaRec k = M.Kana[at];
    return " " + std::to_string(k.Code) + ":" + Fixed(k.Values.get(0)) + "/" + Fixed(k.Values.get(1)) + "/" +
           Fixed(k.Values.get(2)) + "@" + std::to_string(k.Partner);
}

void CollectModel(const BuildingModel& M, TResults& R) {
    for (Integer i = 1; i <= M.Columns.Count(); ++i) {
        const TColmRec c = M.Columns[i];
        R.Joints.push_back("column " + std::to_string(i) + JointText(M, c.JointNo1) + JointText(M, c.JointNo2));
        std::string codes = "column " + std::to_string(i);
        for (const Byte b : c.SideData) codes += " " + std::to_string(b);
        R.FaceCodes.push_back(codes);
    }
    for (Integer i = 1; i <= M.Beams.Count(); ++i) {
        const TBeamRec b = M.Beams[i];
        R.Joints.push_back("beam " + std::to_string(i) + JointText(M, b.JointNo1) + JointText(M, b.JointNo2));
    }
    for (Integer i = 1; i <= M.HoldDowns.Count(); ++i) {
        const THoldDownRec h = M.HoldDowns[i];
        R.HoldDowns.push_back(std::to_string(h.LowerColumnID) + "/" + std::to_string(h.UpperColumnID) + " " +
                              std::to_string(h.HardwareCode));
    }
    for (Integer i = 1; i <= M.ShikuEnds.Count(); ++i) {
        const TShikuEndRec e = M.ShikuEnds[i];
        std::string row = std::to_string(e.Member) + "/" + std::to_string(+e.End);
        for (size_t f = 0; f < 3; ++f)
            if (e.InUse.get(f) != 0)
                row += " " + std::to_string(f) + ":" + std::to_string(+e.BoltKind.get(f)) + "," +
                       Fixed(e.Height.get(f)) + "," + std::to_string(e.Partner.get(f)) + "," +
                       std::to_string(+e.PartnerCounterbore.get(f));
        R.Bolts.push_back(row);
    }
}

class TurnedPostsMachining : public ::testing::Test {
protected:
    TKeptProgramGlobals fKeptGlobals;

    // The program as installed, in a folder of this run's own.
    bool Install(QTemporaryDir& Dir) {
        const std::string app = FromQString(Dir.path()) + "/";
        if (!CopyFolderTree(std::string(NUPERAKU_SOURCE_DIR) + "/data/program", app)) return false;
        InitProgramGlobals(app, {});
        InitDataPath();
        return true;
    }

    // The second house, as another program hands it in: the two-storey box
    // of 7,280 x 3,640 mm with its posts, beams and walls, floor beams on its
    // middle lines, and the outline
    // of both storeys and the roof level as 外周 regions, saved as a project beside the sample
    // with the sample's settings.
    static bool SaveTheSecondHouse() {
        TTwoStoreyBoxHouse house;
        // The 2F floor beams of the middle lines, drawn from post face to
        // post face: the middle posts meet beams on all four faces.
        constexpr double bay = TTwoStoreyBoxHouse::cBay, face = 52.5;
        for (int i = 0; i < 4; ++i) house.Beam(i * bay + face, bay, (i + 1) * bay - face, bay, 2, 240);
        for (int j = 0; j < 2; ++j) house.Beam(2 * bay, j * bay + face, 2 * bay, (j + 1) * bay - face, 2, 240);
        return SaveHouseBesideSample(kSecond, *house.M, true);
    }

    // The windows a command opens, answered as the user does when each
    // opens (its show event, from its own exec() loop): the project list
    // with Project chosen and 選択確定 pressed, the stock dialog of an NC
    // kind that lists its hardware with its 確定; any other is closed and
    // counted.
    class TAnswerer {
    public:
        explicit TAnswerer(const std::string& Project)
            : fProject(Project), fShown([this](QWidget* W) { return Answer(W); }) {}
        std::vector<std::string> Unexpected;
        bool Chosen = false;

    private:
        bool Answer(QWidget* top) {
            // The program's own progress window asks nothing.
            if (!qobject_cast<QDialog*>(top) || !top->isModal() || LetProgressRun(top)) return false;
            if (auto* list = dynamic_cast<TPF100*>(top)) {
                const int row = list->Model.FindRow(fProject);
                if (row < 0) {
                    Unexpected.push_back("the list lacks " + fProject);
                    list->reject();
                    return true;
                }
                Chosen = true;
                list->grdData2->setCurrentCell(row, 0);
                list->btnOk->click();
                return true;
            }
            // 羽子板ﾎﾞﾙﾄ[自動]'s settings as the project keeps them.
            if (top->objectName() == QStringLiteral("PF399")) {
                if (auto* ok = top->findChild<QPushButton*>(QStringLiteral("btnOk"))) {
                    ok->click();
                    return true;
                }
            }
            if (auto* stocks = dynamic_cast<TSF000*>(top)) {
                for (QPushButton* b : stocks->findChildren<QPushButton*>())
                    if (b->text() == QStringLiteral("確定") && b->isVisible()) {
                        b->click();
                        return true;
                    }
            }
            Unexpected.push_back(FromQString(top->objectName() + QStringLiteral(" ") + top->windowTitle()));
            static_cast<QDialog*>(top)->reject();
            return true;
        }
        std::string fProject;
        TWhenShown fShown;
    };

    // ファイル → 開く, the project chosen in the list.
    static bool OpenFromTheList(TPF900& Window, const std::string& Name, const TAnswerer& Answerer) {
        QAction* open = MenuAction(Window, {QStringLiteral("ファイル"), QStringLiteral("開く")});
        if (!open || !open->isEnabled()) return false;
        open->trigger();
        TakePostedCommands();
        return Answerer.Chosen && gDataDir == gDataPath + Name;
    }

    static void TurnThePosts(BuildingModel& M, const TTurn& Turn) {
        Integer alone = 0;
        for (Integer i = 1; i <= M.Columns.Count(); ++i) {
            TColmRec c = M.Columns[i];
            const bool corner = c.FloorLo == 1 && std::fabs(c.Pos.X - M.AxisPosX[1].Coord) < 1 &&
                                std::fabs(c.Pos.Y - M.AxisPosY[1].Coord) < 1;
            if (corner && alone == 0) alone = i;
            if (Turn.Alone && !(corner && alone == i)) continue;
            c.Angle = Turn.Angle;
            if (Turn.Width > 0) {
                c.Width = Turn.Width;
                c.Depth = Turn.Depth;
            }
            M.Columns[i] = c;
        }
        EXPECT_GT(alone, 0) << "no first-storey post on the first axes";
    }

    // Every turn of the cases against the house unturned.
    void ExpectEveryTurnAsUnturned(const char* house);

    // One house, its posts turned, through the menu; House is kSample or
    // kSecond.
    TResults Run(const std::string& House, const TTurn& Turn) {
        TResults r;
        QTemporaryDir dir;
        if (!Install(dir)) {
            ADD_FAILURE() << "the program could not be copied";
            return r;
        }
        WriteMakerProcessingLists();
        if (House == kSecond && !SaveTheSecondHouse()) {
            ADD_FAILURE() << "the second house was not saved: " << ScriptedDialogs().LastText();
            return r;
        }
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(mrYes);
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TAnswerer answerer(House);
            if (!OpenFromTheList(window, House, answerer)) {
                ADD_FAILURE() << "the project list did not open " << House << ": " << ScriptedDialogs().LastText()
                              << (answerer.Unexpected.empty() ? std::string() : answerer.Unexpected.front()) << " "
                              << gDataDir;
                return r;
            }
            TurnThePosts(Model(), Turn);
            ChooseMenuEntry(window, "自動配置", "柱段[自動]");
            ChooseMenuEntry(window, "自動配置", "仕口[全自動]");
            ChooseMenuEntry(window, "自動配置", "羽子板ﾎﾞﾙﾄ[自動]");
            CollectModel(Model(), r);
            for (const TMaker& maker : cMakers) {
                ServeNcMaker(maker.Name);
                window.Project().RefreshCommandStates();
                ScriptedDialogs().Reset();
                ScriptedDialogs().SetDefaultAnswer(mrYes);
                ChooseMenuEntry(window, "出力", "NC出力");
                EXPECT_NE(ScriptedDialogs().LastText().find("部材のNCデータを出力しました"), std::string::npos)
                    << maker.Name << ": " << ScriptedDialogs().LastText();
                r.Nc[maker.Kind] = FileTreeLines(FolderTree(gDataDir + "/NC"));
            }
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
            ChooseMenuEntry(window, "出力", "集計");
            SetOutputCommandWindows({});
            EXPECT_EQ(answerer.Unexpected, std::vector<std::string>{});
        }
        ScriptedDialogs().SetDefaultAnswer(mrNone);
        for (std::string* s : {&gDataTmp, &gTmpPath}) s->clear();
        ClearOpenProjectNamesForTest();
        TestResults().Clear();
        return r;
    }
};

void ExpectSame(const TResults& Turned, const TResults& Plain) {
    EXPECT_EQ(Turned.Joints, Plain.Joints);
    EXPECT_EQ(Turned.HoldDowns, Plain.HoldDowns);
    EXPECT_EQ(Turned.Bolts, Plain.Bolts);
    EXPECT_EQ(Turned.FaceCodes, Plain.FaceCodes);
    for (const TMaker& m : cMakers) {
        const auto t = Turned.Nc.find(m.Kind), p = Plain.Nc.find(m.Kind);
        ASSERT_TRUE(t != Turned.Nc.end() && p != Plain.Nc.end()) << m.Name;
        EXPECT_EQ(t->second, p->second) << m.Name;
    }
    EXPECT_EQ(Turned.Tally, Plain.Tally);
}

struct TCase {
    const char* Name;
    TTurn Turn;
};

const TCase cCases[] = {
    {"every post 2", {20}},       {"every post 30", {300}},   {"every post 45", {450}},
    {"every post 90", {900}},     {"every post 135", {1350}}, {"every post 180", {1800}},
    {"every post 270", {2700}},   {"one post 2", {20, true}}, {"one post 30", {300, true}},
    {"one post 45", {450, true}}, {"one post 90", {900, true}}, {"one post 135", {1350, true}},
    {"one post 180", {1800, true}}, {"one post 270", {2700, true}},
};

}  // namespace

// Each house is a suite of its own, so the two run side by side.
class TurnedPostsMachiningSecondHouse : public TurnedPostsMachining {};

void TurnedPostsMachining::ExpectEveryTurnAsUnturned(const char* house) {
    SCOPED_TRACE(house);
    const TResults square = Run(house, {});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(square.Joints.empty());
    ASSERT_FALSE(square.Tally.empty());
    // What is compared holds what a turn could lose: the sample's post
    // ends carry hardware; the second house's middle posts carry the
    // pull bolts of its floor beams, and its outline marks the posts'
    // east faces (code 11 on the east-west pair).
    auto count = [](const std::vector<std::string>& Rows, const std::string& Part) {
        return std::count_if(Rows.begin(), Rows.end(),
                             [&](const std::string& R) { return R.find(Part) != std::string::npos; });
    };
    if (std::string(house) == kSample) {
        EXPECT_GT(count(square.Joints, " 1:"), 0);
    } else {
        EXPECT_GT(count(square.Bolts, " 0:"), 0);
        EXPECT_GT(count(square.FaceCodes, " 11 11 "), 0);
    }
    for (const TCase& c : cCases) {
        SCOPED_TRACE(c.Name);
        ExpectSame(Run(house, c.Turn), square);
    }
    SCOPED_TRACE("105 x 210 turned 90");
    ExpectSame(Run(house, {900, true, 10500, 21000}), Run(house, {0, true, 21000, 10500}));
}

TEST_F(TurnedPostsMachining, TheSampleGivesItsUnturnedPostsHardwareMarksAndTally) {
    ExpectEveryTurnAsUnturned(kSample);
}

TEST_F(TurnedPostsMachiningSecondHouse, TheSecondHouseGivesItsUnturnedPostsHardwareMarksAndTally) {
    ExpectEveryTurnAsUnturned(kSecond);
}

}  // namespace turned_posts_machining_test
