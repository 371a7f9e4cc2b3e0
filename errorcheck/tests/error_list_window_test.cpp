/*
 * Drives the error list window through its widgets and click handlers, with entry lists the test
 * owns and a fake in place of the plan. A test puts entries into a list as comma text, calls
 * ShowPage to fill that page's tree, and then reads the widgets or calls a handler and looks at
 * what it left in the lists. The colours, the plan services and the installed checks are global,
 * so they must be set before a page is shown and handed back afterwards. Qt needs a QApplication
 * to exist before the fixture is constructed, because the window is a member of it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "errorcheck/error_data.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/error_list.h"
#include "errorcheck/error_plan_services.h"
#include "errorcheck/error_search.h"
#include "errorcheck/machining_checks.h"
#include "errorcheck/ui/error_list_window.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/exceptions.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/ui/qt_text.h"
#include "tests/support/scoped_global.h"

namespace {

// Records the kind of each entry it is asked to show, in order, so a test can tell which entry a
// double click reached. Its building is the global model that the fixture's TScopedModel looks
// after.
class TFakePlan : public IErrorPlanServices {
public:
    std::vector<Integer> Shown;
    const BuildingModel& Building() const override { return Model(); }
    void ShowErrorOnPlan(const TErrorData& E) override { Shown.push_back(E.Kind); }
    void ShowAllMachiningDrawings() override {}
};

std::string Text(const QLabel* L) { return FromQString(L->text()); }

class ErrorWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ErrorListEnv().LoadFromIni(nullptr);
        ErrorListEnv().GetEnv(3).SetTextColor(0x0000FF);
        ErrorListEnv().GetEnv(3).SetBackColor(0x00FFFF);
        // The global keeps a plain pointer to a fixture member, so TearDown has to clear it before
        // the fixture is destroyed.
        SetErrorPlanServices(&plan);
        w.Lists = &lists;
    }
    void TearDown() override { SetErrorPlanServices(nullptr); }
    void Add(int List, Integer Kind, Byte Done = 0, bool Ticked = false) {
        TErrorData e;
        e.SetKind(Kind);
        e.SetDone(Done);
        e.Ticked = Ticked;
        lists.GetList(List).Add(e.ToCommaText());
    }

    TScopedGlobal<std::string> app{gAppPath, ""};
    TScopedOpenProjectIniFile ini{""};
    TScopedModel model;
    TFakePlan plan;
    TList_ErrorData lists;
    // Declared last, so the window is built after the paths, model and lists it works with and
    // destroyed before them; its Lists pointer stays valid for its whole life.
    TEF000 w{nullptr};
};

}  // namespace

TEST_F(ErrorWindow, AxisPageShowsRowsInTheirColours) {
    Add(1, 3);
    Add(1, 0, 0, true);
    Add(1, 3, 1);
    w.ShowPage(true, 1);
    EXPECT_EQ(w.nbkMain->currentIndex(), 1);
    ASSERT_EQ(w.lstJiku->topLevelItemCount(), 2);
    const QTreeWidgetItem* first = w.lstJiku->topLevelItem(0);
    // The first column shows the entry's index, 0, and not its kind, 3.
    EXPECT_EQ(first->text(0), QStringLiteral("0"));
    // Colours are stored with red in the lowest byte: 0x0000FF becomes (255, 0, 0) and 0x00FFFF
    // becomes (255, 255, 0).
    EXPECT_EQ(first->foreground(3).color(), QColor(255, 0, 0));
    EXPECT_EQ(first->background(3).color(), QColor(255, 255, 0));
    EXPECT_EQ(w.lstJiku->topLevelItem(1)->checkState(0), Qt::Checked);
    EXPECT_EQ(Text(w.lblErrorZan), "残: ２件");
    EXPECT_EQ(Text(w.lblErrorSumi), "済: １件");
    EXPECT_FALSE(w.btnAllKako->isEnabled());  // not every row is checked
    // The other row was ticked when it was stored, so this tick completes the set, and the button
    // follows without another ShowPage.
    w.lstJiku->topLevelItem(0)->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(w.btnAllKako->isEnabled());
}

TEST_F(ErrorWindow, RepaintTakesReloadedColours) {
    Add(1, 3);
    w.ShowPage(false, 1);
    ErrorListEnv().GetEnv(3).SetBackColor(0x008000);
    w.RepaintList();
    EXPECT_EQ(w.lstJiku->topLevelItem(0)->background(1).color(), QColor(0, 128, 0));
}

TEST_F(ErrorWindow, OnlyDoneEntriesAndOtherPages) {
    Add(0, 1, 1);
    Add(0, 2, 1);
    w.ShowPage(true, 0);
    EXPECT_EQ(w.lstShiku->topLevelItemCount(), 0);
    EXPECT_EQ(Text(w.lblErrorZan), "残: ０件");
    EXPECT_EQ(Text(w.lblErrorSumi), "済: ２件");
    EXPECT_TRUE(w.btnAllKako->isEnabled());  // no rows: all checked
    Add(4, 90);
    w.ShowPage(false, 4);
    EXPECT_EQ(Text(w.lblErrorZan), "１件");
    // isVisibleTo asks whether the label would show if the window did. isVisible would be false
    // for every child of a window that isn't on screen and would prove nothing.
    EXPECT_FALSE(w.lblErrorSumi->isVisibleTo(&w));
    EXPECT_FALSE(w.btnAllKako->isVisibleTo(&w));
}

TEST_F(ErrorWindow, FullSearchEmptiesEveryListContinuedKeepsTicked) {
    for (int l = 0; l < cErrorListCount; ++l) Add(l, 3);
    Add(1, 0);
    w.ShowPage(false, 1);
    w.lstJiku->topLevelItem(0)->setCheckState(0, Qt::Checked);
    // The ticked kind 3 entry becomes done and the unticked kind 0 entry is dropped, so page 1
    // goes from two entries to one with no row left to show. List 0 belongs to another page and
    // keeps its entry.
    w.btnReAutoJiku1Click(1);  // 継続検索
    ASSERT_EQ(lists.GetList(1).Count(), 1);
    TErrorData e;
    e.FromCommaText(lists.GetList(1)[0]);
    EXPECT_EQ(e.Done, 1);
    EXPECT_EQ(w.lstJiku->topLevelItemCount(), 0);
    EXPECT_EQ(Text(w.lblErrorSumi), "済: １件");
    EXPECT_EQ(lists.GetList(0).Count(), 1);
    w.btnReAutoJiku1Click(0);  // 全検索
    // A full search drops done entries too. The zero counts also depend on the search behind the
    // click reporting nothing of its own.
    for (int l = 0; l < cErrorListCount; ++l) EXPECT_EQ(lists.GetList(l).Count(), 0) << l;
}

TEST_F(ErrorWindow, DoubleClickShowsTheEntryOnThePlan) {
    Add(1, 0, 1);
    Add(1, 3);
    w.ShowPage(false, 1);
    // Entry 0 is done and has no row, so row 0 stands for entry 1. Taking the row number as the
    // entry's index would show kind 0 instead of 3.
    w.lstJiku->setCurrentItem(w.lstJiku->topLevelItem(0));
    w.ListViewDblClick(w.lstJiku);
    EXPECT_EQ(plan.Shown, std::vector<Integer>{3});
}

TEST_F(ErrorWindow, DetachedWindowKeepsItsRows) {
    Add(1, 3);
    w.ShowPage(false, 1);
    w.Lists = nullptr;
    // Without lists the page isn't refilled, and the row from the earlier call stays.
    w.ShowPage(false, 1);
    EXPECT_EQ(w.lstJiku->topLevelItemCount(), 1);
    EXPECT_EQ(w.CurrentList(), nullptr);
}

namespace {

// Leaves the same text on every call, so installing it under two names produces a duplicate note.
void CheckLeavingANote(const TErrorCheckArgs&) { ErrorSearchNotes().push_back("部材(2000001)の加工データを作成できないため、検査を省きました。"); }

}  // namespace

TEST_F(ErrorWindow, WhatTheSearchCouldNotExamineIsShownOnceAtItsEnd) {
    ErrorListEnv().LoadFromIni(nullptr);
    SetErrorCheck("CheckEndJointMissing", CheckLeavingANote);
    SetErrorCheck("CheckNearPartner", CheckLeavingANote);
    ScriptedDialogs().Reset();
    w.ShowPage(false, 1);
    w.btnReAutoJiku1Click(0);  // 全検索
    // Installed checks are global and this fixture's TearDown doesn't remove them. They go before
    // the assertions because a failed ASSERT leaves the test at once.
    SetErrorCheck("CheckEndJointMissing", nullptr);
    SetErrorCheck("CheckNearPartner", nullptr);
    ASSERT_EQ(ScriptedDialogs().Count(), 1);
    const std::string text = ScriptedDialogs().LastText();
    const std::string note = "部材(2000001)の加工データを作成できないため、検査を省きました。";
    EXPECT_NE(text.find(note), std::string::npos);
    // The first and last match coincide only when the note occurs once. The check above is needed
    // as well, since two failed searches would also compare equal.
    EXPECT_EQ(text.find(note), text.rfind(note)) << "each line once";
    EXPECT_EQ(ScriptedDialogs().Records()[0].request.type, mtWarning);
}
