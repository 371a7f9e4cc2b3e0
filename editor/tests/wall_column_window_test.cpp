// The box of a small house entered through the real main window and its
// parameter panel, offscreen: four columns, a wall and a window, each page
// confirmed with its 確定 button. With NUPERAKU_SHOTS set the plan is
// saved there as a picture to look at.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "commands/install/plan_input_commands.h"
#include "commands/install/wall_column_commands.h"
#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "core/ui/panel_window.h"
#include "editor/panel/parameter_panel.h"
#include "editor/tests/kept_open_document.h"
#include "editor/tests/test_program_folder.h"
#include "editor/view/plan_view_state.h"
#include "editor/ui/plan_editor_window.h"
#include "model/generation/derived_refresh.h"
#include "geometry/ui/paint_box_widget.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/ui/qt_text.h"
#include "tests/support/menu_action.h"
#include "tests/support/scoped_global.h"
#include "tests/support/screenshots.h"
#include "tests/support/when_shown.h"
#include "tests/support/kept_program_globals.h"

namespace {

class WallColumnWindowTest : public ::testing::Test {
protected:
    // Put back after TearDown, the last member to go.
    TKeptProgramGlobals fKeptGlobals;
    // The project's calculation kind, building levels and house, put back too.
    TKeptOpenDocument fKeptDocument;
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(fProgram.Make({"Master", "Image"}));
        ASSERT_NO_FATAL_FAILURE(fProject.Make("箱の家"));
    }

    // Runs the action; a panel window that opens meanwhile is filled by Fill
    // and confirmed.
    static void WithPanel(const std::function<void()>& Action, const std::function<void(QWidget*)>& Fill) {
        // Answered when it opens, from its own exec() loop.
        const TWhenShown answer([&](QWidget* W) {
            if (!dynamic_cast<TPanelWindow*>(W)) return false;
            if (Fill) Fill(W);
            if (auto* ok = W->findChild<QPushButton*>(QStringLiteral("btnOk"))) ok->click();
            return true;
        });
        Action();
        QApplication::processEvents();
    }
    // The axis box of the project, 3640 x 2730 mm.
    static void AxisBox(BuildingModel& M) {
        for (double x : {0.0, 364000.0}) {
            const int32_t k = M.AxisPosX.Append();
            M.AxisPosX[k].Coord = x;
            M.AxisPosX[k].Flags = kFlagDisplayed;
        }
        for (double y : {0.0, 273000.0}) {
            const int32_t k = M.AxisPosY.Append();
            M.AxisPosY[k].Coord = y;
            M.AxisPosY[k].Flags = kFlagDisplayed;
        }
    }
    // A left click on the plan at a world point.
    static void Click(TQPaintBox& Box, double X, double Y) {
        const int32_t px = Box.WorldToPixelX(X), py = Box.WorldToPixelY(Y);
        Box.MouseMove(0, px, py);
        Box.MouseDown(mbLeft, ssLeft, px, py);
        Box.MouseUp(mbLeft, ssLeft, px, py);
        QApplication::processEvents();
    }
    static void Type(QWidget* W, const char* Name, const char* Text) {
        if (auto* e = W->findChild<QLineEdit*>(QString::fromLatin1(Name))) {
            e->setText(ToQString(Text));
            emit e->textEdited(e->text());
            emit e->editingFinished();
        }
    }
    static void Choose(QWidget* W, const char* Name, const char* Text) {
        if (auto* c = W->findChild<QComboBox*>(QString::fromLatin1(Name))) {
            const int i = c->findText(ToQString(Text));
            if (i >= 0) c->setCurrentIndex(i);
        }
    }

    // The main window on the axis box of a two-storey project, the plan on
    // 1F, with 壁・開口 → 壁 → 入力 chosen from its menu bar and the 連続
    // box unticked; closed without saving when it goes.
    struct TWallInputWindow {
        TCommandHandlerTable Handlers = [] {
            TCommandHandlerTable h;
            InstallPlanInputCommands(h);
            InstallWallColumnCommands(h);
            return h;
        }();
        TPF900 W{Handlers};
        const int32_t KeptLevel = gCurLevelIndex;
        TWallInputWindow() {
            W.resize(1400, 900);
            W.show();
            QApplication::processEvents();
            BuildingModel& m = Model();
            m.LevelHeights = {0, 0, 273000, 546000, 0, 0, 0};
            EnsureStoreyLevelRecords(m, 2);
            gCurLevelIndex = 3;
            AxisBox(m);
            W.pntBrd->ZoomToWorldRect(false, -50000, -50000, 414000, 323000);
            W.Core().SetGridDivision(0);
        }
        ~TWallInputWindow() {
            W.Core().StartCommand(cOpNone, 0);
            gCurLevelIndex = KeptLevel;
            ScriptedDialogs().QueueAnswer(mrYes);  // discard the changes
            ScriptedDialogs().QueueAnswer(mrNo);   // the feedback question
            W.close();
        }
        void StartWallInput() {
            ASSERT_TRUE(TriggerMenuAction(W, {"壁・開口", "壁", "入力"}));
            QApplication::processEvents();
            W.Core().DrainPosted();
            W.Core().SetContinuousChecked(false);
        }
        // A wall from (0, Y) to (3640, Y), its page answered by Fill.
        void Enter(double Y, const std::function<void(QWidget*)>& Fill) {
            TQPaintBox& box = *W.pntBrd;
            Click(box, 0, Y);
            Click(box, 364000, Y);
            WithPanel([&] { Click(box, 182000, Y); }, Fill);
        }
    };

    TTestProgramFolder fProgram;
    TTestProjectFolder fProject;
};

TEST_F(WallColumnWindowTest, BoxWallsAndAWindowThroughTheWindowAndPanel) {
    TCommandHandlerTable handlers;
    InstallPlanInputCommands(handlers);
    InstallWallColumnCommands(handlers);
    TPF900 w(handlers);
    w.resize(1400, 900);
    w.show();
    QApplication::processEvents();
    ASSERT_NE(w.Panel(), nullptr);

    BuildingModel& m = Model();
    m.LevelHeights = {0, 0, 273000, 546000, 0, 0, 0};
    AxisBox(m);
    // The level records of a new project, the floor list on its last line (１階).
    EnsureStoreyLevelRecords(m, 2);
    const int32_t keptLevel = gCurLevelIndex;
    gCurLevelIndex = 3;
    w.Core().SetContinuousChecked(false);
    TQPaintBox& box = *w.pntBrd;
    box.ZoomToWorldRect(false, -50000, -50000, 414000, 323000);
    w.Core().PlanRepainted();
    QApplication::processEvents();
    auto click = [&](double X, double Y) { Click(box, X, Y); };
    auto start = [&](TOpeType Op, uint8_t Kind) {
        w.Core().StartCommand(Op, Kind);
        w.Core().SetContinuousChecked(false);
        QApplication::processEvents();
    };

    start(cOpColm_Inp, 1);
    const double corners[4][2] = {{0, 0}, {364000, 0}, {364000, 273000}, {0, 273000}};
    QString footLevel;
    for (const auto& c : corners)
        WithPanel([&] { click(c[0], c[1]); },
                  [&](QWidget* P) {
                      if (auto* l = P->findChild<QLabel*>(QStringLiteral("lblClmInpSFlr"))) footLevel = l->text();
                      Choose(P, "cmbClmInpW", "105");
                      Choose(P, "cmbClmInpH", "105");
                  });
    EXPECT_EQ(m.Columns.Count(), 4);
    // The page measures from the storey shown, not from the roof's record.
    EXPECT_EQ(FromQString(footLevel), "１階");
    for (Integer i = 1; i <= m.Columns.Count(); ++i) {
        EXPECT_EQ(+m.Columns[i].FloorLo, 1);
        EXPECT_EQ(+m.Columns[i].FloorHi, 2);
    }
    for (Integer i = 1; i <= m.Columns.Count(); ++i) m.Columns[i].Flags = m.Columns[i].Flags | kFlagDisplayed;

    start(cOpWall_Inp, 3);
    click(0, 0);
    click(364000, 0);
    WithPanel([&] { click(182000, 0); }, [&](QWidget* P) { Type(P, "edtWallInp_Atu", "105"); });
    ASSERT_EQ(m.Walls.Count(), 1) << ScriptedDialogs().LastText();
    for (Integer i = 1; i <= m.Walls.Count(); ++i) m.Walls[i].Flags = m.Walls[i].Flags | kFlagDisplayed;

    start(cOpOpen_Inp, 9);
    WithPanel([&] { click(100000, 0); },
              [&](QWidget* P) {
                  Type(P, "edtOpenInp_W", "1690");
                  Type(P, "edtOpenInp_H", "1100");
                  Type(P, "edtOpenInp_Z", "2000");
              });
    ASSERT_EQ(m.Openings.Count(), 1) << ScriptedDialogs().LastText();
    const TOpeningRec o = m.Openings[1];
    EXPECT_NEAR(std::min(+o.P1.X, +o.P2.X), 97500, 1e-6);
    EXPECT_NEAR(std::max(+o.P1.X, +o.P2.X), 266500, 1e-6);
    EXPECT_NEAR(+m.Walls[1].P1.X, 5250, 1e-6);
    start(cOpNone, 0);
    w.Core().PlanRepainted();
    QApplication::processEvents();
    SaveShot(w, QStringLiteral("wall_column_box.png"));

    gCurLevelIndex = keptLevel;
    ScriptedDialogs().QueueAnswer(mrYes);  // discard the changes
    ScriptedDialogs().QueueAnswer(mrNo);   // the feedback question
    w.close();
}


// Two walls from the menu's 壁 入力 on a window as large as the screen,
// each page opened by a click near the bottom of the plan: the page lies
// wholly on the screen; the facing boards left to the project show the
// outer or inner wall default as the class is switched; the brace size
// chosen for the first wall is there again for the second.
TEST_F(WallColumnWindowTest, TheWallPageStaysOnScreenFollowsTheClassAndKeepsTheBrace) {
    TDataWorkFile work;
    work.Read(gDataDir);
    work.Kouzou.OuterSheathing1 = 3;  // 構造用合板（大壁 7.5mm以上 N50@150）
    work.Kouzou.InnerSheathing1 = 10;  // せっこうボード（大壁 12mm以上 GNF40@150）
    work.Write(gDataDir);
    TCommandHandlerTable handlers;
    InstallPlanInputCommands(handlers);
    InstallWallColumnCommands(handlers);
    TPF900 w(handlers);
    ShowOnWholeScreen(w);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();

    BuildingModel& m = Model();
    m.LevelHeights = {0, 0, 273000, 546000, 0, 0, 0};
    EnsureStoreyLevelRecords(m, 2);
    const int32_t keptLevel = gCurLevelIndex;
    gCurLevelIndex = 3;
    AxisBox(m);
    w.Core().SetContinuousChecked(false);
    TQPaintBox& box = *w.pntBrd;
    // The first wall runs along the plan's bottom edge.
    box.ZoomToWorldRect(false, -20000, -5000, 384000, 293000);
    w.Core().PlanRepainted();
    QApplication::processEvents();
    auto click = [&](double X, double Y) { Click(box, X, Y); };
    // Three columns of the corners the walls run between.
    w.Core().StartCommand(cOpColm_Inp, 1);
    w.Core().SetContinuousChecked(false);
    for (const auto& c : {std::pair{0.0, 0.0}, std::pair{364000.0, 0.0}, std::pair{364000.0, 273000.0}})
        WithPanel([&] { click(c.first, c.second); },
                  [&](QWidget* P) {
                      Choose(P, "cmbClmInpW", "105");
                      Choose(P, "cmbClmInpH", "105");
                  });
    ASSERT_EQ(m.Columns.Count(), 3);
    for (Integer i = 1; i <= m.Columns.Count(); ++i) m.Columns[i].Flags = m.Columns[i].Flags | kFlagDisplayed;
    w.Core().StartCommand(cOpNone, 0);
    w.Core().RunTask(TEditorTask::RefreshCommandStates);
    QApplication::processEvents();
    auto placeholder = [](QWidget* P, const char* Name) {
        auto* c = P->findChild<QComboBox*>(QString::fromLatin1(Name));
        return c ? FromQString(c->placeholderText()) : std::string("(no combo)");
    };
    auto enabled = [](QWidget* P, const char* Name) {
        auto* c = P->findChild<QWidget*>(QString::fromLatin1(Name));
        return c && c->isEnabled();
    };
    ASSERT_TRUE(TriggerMenuAction(w, {"壁・開口", "壁", "入力"}));
    QApplication::processEvents();
    w.Core().DrainPosted();
    w.Core().SetContinuousChecked(false);

    QString brace;
    int pages = 0;
    click(0, 0);
    click(364000, 0);
    WithPanel([&] { click(182000, 0); },
              [&](QWidget* P) {
                  ++pages;
                  EXPECT_TRUE(screen.contains(P->frameGeometry())) << P->frameGeometry().y();
                  Type(P, "edtWallInp_Atu", "105");
                  if (auto* outer = P->findChild<QRadioButton*>(QStringLiteral("rdoWallInp_S1"))) outer->click();
                  EXPECT_EQ(placeholder(P, "cmbWallInp_FrMen"), "構造用合板（大壁 7.5mm以上 N50@150）");
                  if (auto* inner = P->findChild<QRadioButton*>(QStringLiteral("rdoWallInp_S2"))) inner->click();
                  EXPECT_EQ(placeholder(P, "cmbWallInp_FrMen"), "せっこうボード（大壁 12mm以上 GNF40@150）");
                  for (const char* face : {"cmbWallInp_FrMen", "cmbWallInp_BkMen", "cmbWallInp_FrZ", "cmbWallInp_BkZ"})
                      EXPECT_TRUE(enabled(P, face)) << face;
                  if (auto* slash = P->findChild<QRadioButton*>(QStringLiteral("rdoWallInp_FS"))) slash->click();
                  auto* width = P->findChild<QComboBox*>(QStringLiteral("cmbWallInp_SW"));
                  ASSERT_TRUE(width && width->isEnabled());
                  ASSERT_GT(width->count(), 1);
                  width->setCurrentIndex(width->count() - 1);
                  brace = width->currentText();
              });
    ASSERT_EQ(m.Walls.Count(), 1) << ScriptedDialogs().LastText();
    click(364000, 0);
    click(364000, 273000);
    WithPanel([&] { click(364000, 20000); },
              [&](QWidget* P) {
                  ++pages;
                  EXPECT_TRUE(screen.contains(P->frameGeometry())) << P->frameGeometry().y();
                  auto* width = P->findChild<QComboBox*>(QStringLiteral("cmbWallInp_SW"));
                  ASSERT_NE(width, nullptr);
                  EXPECT_EQ(width->currentText(), brace);
              });
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(m.Walls.Count(), 2) << ScriptedDialogs().LastText();

    w.Core().StartCommand(cOpNone, 0);
    gCurLevelIndex = keptLevel;
    ScriptedDialogs().QueueAnswer(mrYes);  // discard the changes
    ScriptedDialogs().QueueAnswer(mrNo);   // the feedback question
    w.close();
}

// A second wall entered through the menu over the first, thicker or the
// same, is refused with the reason and the first stays the only one.
TEST_F(WallColumnWindowTest, AWallEnteredOverAStandingWallIsRefused) {
    TWallInputWindow w;
    BuildingModel& m = Model();
    w.W.Core().StartCommand(cOpColm_Inp, 1);
    w.W.Core().SetContinuousChecked(false);
    for (const double x : {0.0, 364000.0})
        WithPanel([&] { Click(*w.W.pntBrd, x, 0); },
                  [&](QWidget* P) {
                      Choose(P, "cmbClmInpW", "105");
                      Choose(P, "cmbClmInpH", "105");
                  });
    ASSERT_EQ(m.Columns.Count(), 2);
    for (Integer i = 1; i <= m.Columns.Count(); ++i) m.Columns[i].Flags = m.Columns[i].Flags | kFlagDisplayed;
    w.W.Core().StartCommand(cOpNone, 0);
    w.W.Core().RunTask(TEditorTask::RefreshCommandStates);
    QApplication::processEvents();

    w.StartWallInput();
    auto thickness = [](const char* T) { return [T](QWidget* P) { Type(P, "edtWallInp_Atu", T); }; };
    w.Enter(0, thickness("105"));
    ASSERT_EQ(m.Walls.Count(), 1) << ScriptedDialogs().LastText();
    for (const char* t : {"120", "105"}) {
        SCOPED_TRACE(t);
        ScriptedDialogs().Reset();
        w.Enter(0, thickness(t));
        EXPECT_EQ(m.Walls.Count(), 1);
        EXPECT_DOUBLE_EQ(+m.Walls[1].Thickness, 10500);
        EXPECT_EQ(ScriptedDialogs().LastText(), "その設定では配置できませんでした。\n同じ通りの他の壁と重なります。");
    }
}

// A new wall's page on a project that leaves the brace material open (as
// the shipped sample does): the brace row shows its species with the first
// of its grades, not an empty grade box.
TEST_F(WallColumnWindowTest, ANewWallPageShowsTheBraceGrade) {
    TWallInputWindow w;
    w.StartWallInput();
    for (const double y : {0.0, 273000.0}) {
        SCOPED_TRACE(y);
        int pages = 0;
        w.Enter(y, [&](QWidget* P) {
            ++pages;
            auto* species = P->findChild<QComboBox*>(QStringLiteral("cmbWallInp_SZai"));
            auto* grade = P->findChild<QComboBox*>(QStringLiteral("cmbWallInp_STou"));
            ASSERT_TRUE(species && grade);
            EXPECT_FALSE(species->currentText().isEmpty());
            ASSERT_GT(grade->count(), 0);
            EXPECT_EQ(grade->currentIndex(), 0);
            EXPECT_FALSE(grade->currentText().isEmpty());
        });
        EXPECT_EQ(pages, 1);
    }
}

// 壁・開口 → 壁 → 入力 with GW1 (an outer wall with studs by pitch) chosen
// on the first wall's page only: the second wall's page shows GW1 again with
// ピッチ割 checked and its pitch box enabled, 無し greyed, as the first did.
// Then 雑壁 → 入力: its page shows the 窓まぐさ row of a 垂れ壁, ticked, at the
// master's first section (30 × 105). With NUPERAKU_SHOTS set the pages are
// saved there as pictures to look at.
TEST_F(WallColumnWindowTest, TheWallPagesShowTheMastersStudsAndThePartialWallsLintel) {
    // The wall master, as the program's start-up reads it before it makes
    // the panel.
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> walls{gMastWall,
                                                           std::make_unique<TList_MastGeneral>("\\MastWall.CSV")};
    gMastWall->LoadFromFolder(gMastDir + "/QMT");
    ASSERT_GT(gMastWall->Count(), 0);
    TWallInputWindow w;
    BuildingModel& m = Model();
    w.W.Core().StartCommand(cOpColm_Inp, 1);
    w.W.Core().SetContinuousChecked(false);
    for (const auto& c : {std::pair{0.0, 0.0}, std::pair{364000.0, 0.0}, std::pair{0.0, 273000.0},
                          std::pair{364000.0, 273000.0}})
        WithPanel([&] { Click(*w.W.pntBrd, c.first, c.second); },
                  [&](QWidget* P) {
                      Choose(P, "cmbClmInpW", "105");
                      Choose(P, "cmbClmInpH", "105");
                  });
    ASSERT_EQ(m.Columns.Count(), 4);
    for (Integer i = 1; i <= m.Columns.Count(); ++i) m.Columns[i].Flags = m.Columns[i].Flags | kFlagDisplayed;
    w.W.Core().StartCommand(cOpNone, 0);
    w.W.Core().RunTask(TEditorTask::RefreshCommandStates);
    QApplication::processEvents();

    auto state = [](QWidget* P) {
        auto* code = P->findChild<QComboBox*>(QStringLiteral("cmbWallInp_Code"));
        std::string s = code ? FromQString(code->currentText()) : std::string("(no code)");
        for (const char* b : {"rdoWallInp_M1", "rdoWallInp_M2", "rdoWallInp_M3"})
            if (auto* r = P->findChild<QRadioButton*>(QString::fromLatin1(b)))
                s += std::string(" ") + b + (r->isChecked() ? " on" : "") + (r->isEnabled() ? "" : " greyed");
        auto* pitch = P->findChild<QLineEdit*>(QStringLiteral("edtWallInp_MPic"));
        return s + (pitch && pitch->isEnabled() ? " pitch" : "");
    };
    const std::string gw1 = "GW1 rdoWallInp_M1 greyed rdoWallInp_M2 on rdoWallInp_M3 pitch";
    w.StartWallInput();
    std::vector<std::string> shown;
    int n = 0;
    for (const double y : {0.0, 273000.0})
        w.Enter(y, [&](QWidget* P) {
            if (y == 0) Choose(P, "cmbWallInp_Code", "GW1");
            shown.push_back(state(P));
            SaveShot(*P, QStringLiteral("wall_page_%1.png").arg(++n));
        });
    EXPECT_EQ(shown, (std::vector<std::string>{gw1, gw1}));
    EXPECT_EQ(m.Walls.Count(), 2) << ScriptedDialogs().LastText();

    w.W.Core().StartCommand(cOpNone, 0);
    ASSERT_TRUE(TriggerMenuAction(w.W, {"壁・開口", "雑壁", "入力"}));
    QApplication::processEvents();
    w.W.Core().DrainPosted();
    w.W.Core().SetContinuousChecked(false);
    std::string lintel;
    TQPaintBox& box = *w.W.pntBrd;
    Click(box, 0, 0);
    Click(box, 0, 273000);
    WithPanel([&] { Click(box, 0, 136500); },
              [&](QWidget* P) {
                  Type(P, "edtWallInp1_Atu", "105");
                  Type(P, "edtWallInp1_Z2", "2000");
                  auto* box = P->findChild<QCheckBox*>(QStringLiteral("chkWallInp1_Magu"));
                  auto* width = P->findChild<QComboBox*>(QStringLiteral("cmbWallInp1_MaguW"));
                  auto* depth = P->findChild<QComboBox*>(QStringLiteral("cmbWallInp1_MaguH"));
                  ASSERT_TRUE(box && width && depth);
                  lintel = std::string(box->isVisible() && box->isChecked() && width->isVisible() && width->isEnabled()
                                           ? ""
                                           : "hidden ") +
                           FromQString(width->currentText()) + "×" + FromQString(depth->currentText());
                  SaveShot(*P, QStringLiteral("partial_wall_page.png"));
              });
    EXPECT_EQ(lintel, "30×105");
    EXPECT_EQ(m.Walls.Count(), 3) << ScriptedDialogs().LastText();
}

}  // namespace
