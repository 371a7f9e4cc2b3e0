// The main window with the two result windows: created hidden and owned by
// it, shown by the check command with the results of the run, hidden and
// emptied when a project is loaded. With NUPERAKU_SHOTS set, the main
// window with both windows over it is saved there as a picture to look at.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTabWidget>
#include <QTreeWidget>

#include "calc/check_list/check_list_model.h"
#include "calc/views/keisan_plan_jump.h"
#include "calc/results/main/keisan_main.h"
#include "calc/views/keisan_warning_list.h"
#include "calc/results/parts/keisan_warnings.h"
#include "calc/ui/check_list_window.h"
#include "calc/ui/warning_list_window.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "editor/tests/kept_open_document.h"
#include "editor/tests/test_program_folder.h"
#include "editor/ui/keisan_result_binding.h"
#include "editor/ui/plan_editor_window.h"
#include "geometry/ui/paint_box_widget.h"
#include "model/tables/element_bases.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "platform/files.h"
#include "platform/menus.h"
#include "platform/sysutils.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/ui/qt_text.h"
#include "tests/support/menu_action.h"
#include "tests/support/screenshots.h"
#include "tests/support/kept_program_globals.h"
#include "tests/support/test_results.h"

namespace {

class KeisanResultWindowsTest : public ::testing::Test {
protected:
    // Put back after TearDown, the last member to go.
    TKeptProgramGlobals fKeptGlobals;
    // The project's calculation kind, building levels and house, put back too.
    TKeptOpenDocument fKeptDocument;
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(fProgram.Make({"Master/MainMenu.dat", "Image", "Help"}));
        ASSERT_TRUE(ForceDirectories(fProgram.App() + "Data/house"));
        SetOpenProjectDirForTest(fProgram.App() + "Data/house");
        TDataWorkFile work;
        work.Kouzou.KeisanRoute = 1;
        work.Write(gDataDir);
        OpenBuildInfo().FloorCount = 2;
    }
    void TearDown() override {
        TestResults().Clear();
        TestWarnings().Clear();
        ClearBuildingModel();
    }
    // The results of a run of a two-storey house, stale since.
    void FillResults() {
        for (int i = 0; i < 3; ++i) Model().Beams.Append();
        TKeisanMain& r = TestResults();
        r.SetCalculated(255);
        r.SetCalcDate(EncodeDate(2026, 12, 19) + EncodeTime(10, 30, 5, 0));
        r.Build.SetUseName("住宅");
        r.Build.SetLiveLoadFloor(1800);
        r.Build.SetFloorArea(2, 49.6875);
        r.Build.SetFloorArea(1, 66.25);
        r.Build.SetTotalFloorArea(115.9375);
        r.WallComp.WindUnitReqWall = 0.5;
        r.FallMoment.SumW1 = 250000;
        r.SetNeedsRecalc(255);
        TestWarnings().AddWarning(113, OfsAddress(kBaseBeam, 3), 2, "", "", 0, -1);
        TestWarnings().AddWarning(82, -1, 1, "", "", 1, -1);
    }
    // The command posted as the menu posts it, with no message left over.
    // The window's commands read and write the results the test fills.
    static void HandResults(TPF900& W) { W.HandCalcResults(TestResults(), TestWarnings()); }
    static void Post(TPF900& W, TOpeType Op) {
        TMenuItem item;
        item.Tag = Op;
        ScriptedDialogs().Reset();
        W.Core().PostMenuCommand(&item);
        QApplication::processEvents();
    }
    TTestProgramFolder fProgram;
};

TEST_F(KeisanResultWindowsTest, CheckCommandShowsBothWindowsOverTheMainWindow) {
    TCommandHandlerTable handlers;
    TPF900 w(handlers);
    HandResults(w);
    w.resize(1400, 900);
    w.show();
    QApplication::processEvents();
    TKOF04* warnings = WarningListForm();
    TKOF05* checks = CheckListForm();
    ASSERT_NE(warnings, nullptr);
    ASSERT_NE(checks, nullptr);
    EXPECT_EQ(warnings->parentWidget(), &w);
    EXPECT_EQ(checks->parentWidget(), &w);
    EXPECT_FALSE(warnings->isVisible());
    EXPECT_FALSE(checks->isVisible());

    FillResults();
    Post(w, cOpKeisanCheck);
    EXPECT_EQ(ScriptedDialogs().Count(), 0) << ScriptedDialogs().LastText();
    ASSERT_TRUE(warnings->isVisible());
    ASSERT_TRUE(checks->isVisible());
    EXPECT_EQ(warnings->lstKeisanWar->topLevelItemCount(), 2);
    EXPECT_EQ(FromQString(warnings->lblWarningZan->text()), "２件");
    EXPECT_TRUE(checks->pnlMsg->isVisible());
    EXPECT_EQ(FromQString(checks->TreeKeisan->topLevelItem(0)->text(1)), "2026/12/19 10:30:05");
    EXPECT_EQ(checks->PageControl1->count(), 2);

    if (!ShotsFolder().isEmpty()) {
        warnings->move(w.pos() + QPoint(40, 420));
        checks->move(w.pos() + QPoint(760, 110));
        checks->PageControl1->setCurrentIndex(0);
        checks->TreeKeisan->expandToDepth(0);
        QApplication::processEvents();
        QImage shot = w.grab().toImage();
        QPainter p(&shot);
        for (QWidget* tool : {static_cast<QWidget*>(warnings), static_cast<QWidget*>(checks)}) {
            p.drawPixmap(tool->pos() - w.pos(), tool->grab());
            p.setPen(Qt::darkGray);
            p.drawRect(QRect(tool->pos() - w.pos(), tool->size()).adjusted(0, 0, -1, -1));
        }
        p.end();
        SaveShot(shot, QStringLiteral("result_windows.png"));
    }

    // Another project: both hidden, pages and warnings gone.
    w.KeisanResults().ProjectLoaded();
    EXPECT_FALSE(warnings->isVisible());
    EXPECT_FALSE(checks->isVisible());
    EXPECT_EQ(TestWarnings().Count(), 0);
    EXPECT_EQ(checks->PageControl1->count(), 1);
    w.Core().SetModified(false);
    w.close();
}

// 構造計算[確認] from the menu bar: the warning list and the check list come
// up with Japanese captions, over the plan and below the menus, inside the
// screen.
TEST_F(KeisanResultWindowsTest, TheResultListsOpenOverThePlanWithJapaneseCaptions) {
    TCommandHandlerTable handlers;
    TPF900 w(handlers);
    HandResults(w);
    ShowOnWholeScreen(w);
    FillResults();
    w.Core().RunTask(TEditorTask::RefreshCommandStates);
    QApplication::processEvents();
    ScriptedDialogs().Reset();
    ASSERT_TRUE(TriggerMenuAction(w, {"図面・計算", "構造計算[確認]"}));
    QApplication::processEvents();
    w.Core().DrainPosted();
    QApplication::processEvents();
    TKOF04* warnings = WarningListForm();
    TKOF05* checks = CheckListForm();
    ASSERT_TRUE(warnings && warnings->isVisible());
    ASSERT_TRUE(checks && checks->isVisible());
    EXPECT_EQ(FromQString(warnings->windowTitle()), "警告一覧");
    EXPECT_EQ(FromQString(checks->windowTitle()), "チェックリスト");

    for (QWidget* list : {static_cast<QWidget*>(warnings), static_cast<QWidget*>(checks)}) {
        SCOPED_TRACE(FromQString(list->windowTitle()));
        ExpectOverThePlan(w, *w.pntBrd, *list);
    }
    // The check list at the top, the warnings at the bottom of the plan.
    EXPECT_LT(checks->frameGeometry().top(), warnings->frameGeometry().top());
    w.Core().SetModified(false);
    w.close();
}

// The single check shows both windows when it is chosen, then waits for
// the member to be picked on the plan.
TEST_F(KeisanResultWindowsTest, SingleCheckShowsBothWindowsAndWaitsForTheMember) {
    TCommandHandlerTable handlers;
    handlers.Install("Cmd_SingleMemberSelect", [](TEditorServices&, TQPaintBox*, uint8_t, TShiftState, TOpeType,
                                                  uint8_t, TInpVar&, uint8_t&) -> uint8_t { return crNothing; });
    TPF900 w(handlers);
    HandResults(w);
    w.resize(1400, 900);
    w.show();
    QApplication::processEvents();
    TKOF04* warnings = WarningListForm();
    TKOF05* checks = CheckListForm();
    ASSERT_NE(warnings, nullptr);
    ASSERT_NE(checks, nullptr);
    FillResults();
    Post(w, cOpKeisanCheckOne);
    EXPECT_EQ(ScriptedDialogs().Count(), 0) << ScriptedDialogs().LastText();
    EXPECT_TRUE(warnings->isVisible());
    EXPECT_TRUE(checks->isVisible());
    EXPECT_EQ(w.Core().CurrentOperation(), cOpKeisanCheckOne);
    EXPECT_EQ(w.Core().CurrentElementKind(), 0);
    w.Core().SetModified(false);
    w.close();
}

// The calculation command on a two-storey house without walls: it stops at
// the floor outlines, and the list shows each warning with its storey.
TEST_F(KeisanResultWindowsTest, AStoppedCalculationListsItsWarningsWithTheirStoreys) {
    const std::string src = std::string(NUPERAKU_SOURCE_DIR) + "/data/program/";
    ASSERT_TRUE(CopyFolderTree(src + "Master", gMastDir));
    TDataWorkFile work;
    work.Read(gDataDir);
    work.Kouzou.KeisanRoute = 2;  // 壁量計算
    work.Kouzou.ZoneFactorZ = 1;
    work.Kouzou.WindSpeedVo = 34;
    work.Write(gDataDir);
    OpenBuildInfo().BL = {0, 45000, 290000, 290000, 0, 0, 0};
    OpenBuildInfo().FL = {0, 45000, 290000, 290000, 0, 0};
    DeriveBuildingLevels(Model());
    TCommandHandlerTable handlers;
    TPF900 w(handlers);
    HandResults(w);
    w.resize(1400, 900);
    w.show();
    QApplication::processEvents();
    TKOF04* warnings = WarningListForm();
    ASSERT_NE(warnings, nullptr);
    TMenuItem go;
    go.Tag = cOpKeisanGo;
    ScriptedDialogs().Reset();
    w.Core().PostMenuCommand(&go);
    QApplication::processEvents();
    // The stop message names the rows that stopped the run, with their storeys.
    const std::string said = ScriptedDialogs().LastText();
    EXPECT_EQ(said.rfind("計算を中止しました。", 0), 0u) << said;
    EXPECT_NE(said.find("1階  床面積が取得できない"), std::string::npos) << said;
    EXPECT_NE(said.find("2階  床面積が取得できない"), std::string::npos) << said;
    ASSERT_TRUE(warnings->isVisible());
    std::vector<std::string> storeys;
    for (int i = 0; i < warnings->lstKeisanWar->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = warnings->lstKeisanWar->topLevelItem(i);
        if (FromQString(item->text(3)).find("床面積が取得できない") != std::string::npos)
            storeys.push_back(FromQString(item->text(1)));
    }
    EXPECT_EQ(storeys, (std::vector<std::string>{"1", "2"}));
    // Shown as well: the column is wide enough for the number.
    EXPECT_GE(warnings->lstKeisanWar->columnWidth(1), 20);
    w.Core().SetModified(false);
    w.close();
}

TEST_F(KeisanResultWindowsTest, ThePlanShowsTheStoreyOfACheckListPoint) {
    TCommandHandlerTable handlers;
    TPF900 w(handlers);
    HandResults(w);
    w.resize(1200, 800);
    w.show();
    QApplication::processEvents();
    ASSERT_NE(KeisanPlanJump(), nullptr);
    // No storey grid of 2 in an empty project: the storey stays, no raise.
    EXPECT_NO_THROW(KeisanPlanJump()->ShowPlanPoint(2, 91000, 182000.5));
    TKeisanWarning none;
    none.Storey = 1;
    EXPECT_NO_THROW(KeisanPlanJump()->ShowWarningOnPlan(none));
    w.Core().SetModified(false);
    w.close();
}

}  // namespace
