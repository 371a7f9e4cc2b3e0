// The two result windows offscreen: the warning list's rows, colours, keys
// and count; the check list's message panel, pages, tab clicks and
// transparency.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include "calc/check_list/check_list_model.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_warnings.h"
#include "calc/ui/check_list_window.h"
#include "calc/ui/warning_list_window.h"
#include "core/paths/program_paths.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "platform/ui/qt_text.h"
#include "tests/support/scoped_global.h"

namespace {

// Gives each test a freshly emptied global model with three beams, so that the addresses of beams
// 1 to 3 name real rows. The windows opened in the tests are children of fOwner.
class ResultWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearBuildingModel();
        for (int i = 0; i < 3; ++i) Model().Beams.Append();
    }
    void TearDown() override { ClearBuildingModel(); }
    // No program folder: the windows keep no layout.
    TScopedGlobal<std::string> fApp{gAppPath, std::string()};
    QWidget fOwner;
};

TEST_F(ResultWindowsTest, WarningRowsAreRedWhenFlaggedAndTheKeysWrap) {
    TList_KeisanWarning list;
    // The two warnings differ in the sixth argument, 0 here and 1 in the next; the first row must
    // come out black and the second red.
    list.AddWarning(113, OfsAddress(kBaseBeam, 3), 2, "", "", 0, -1);
    list.AddWarning(82, -1, 1, "", "", 1, -1);
    OpenWarningListForm(&fOwner, &list);
    TKOF04* w = WarningListForm();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget(), &fOwner);
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    // Opening only creates the window; the refresh below fills and shows it.
    EXPECT_FALSE(w->isVisible());

    RefreshWarningList(Model(), true, false);
    EXPECT_TRUE(w->isVisible());
    QTreeWidget* v = w->lstKeisanWar;
    ASSERT_EQ(v->topLevelItemCount(), 2);
    EXPECT_EQ(FromQString(v->topLevelItem(0)->text(3)), "梁[3]  断面算定応力曲げ判定[長期]");
    EXPECT_EQ(v->topLevelItem(0)->foreground(3).color(), QColor(Qt::black));
    EXPECT_EQ(v->topLevelItem(1)->foreground(3).color(), QColor(Qt::red));
    // The count uses a full-width digit, so a plain 2 would not match.
    EXPECT_EQ(FromQString(w->lblWarningZan->text()), "２件");
    // Without keeping the selection the last row is current.
    EXPECT_EQ(v->currentItem(), v->topLevelItem(1));
    // The last row is current, so Down wraps to the first and Up then wraps back. sendEvent
    // delivers at once and takes no ownership, which lets the events live on the stack.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(v, &down);
    EXPECT_EQ(v->currentItem(), v->topLevelItem(0));
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(v, &up);
    EXPECT_EQ(v->currentItem(), v->topLevelItem(1));

    // An empty list hides the window on the next refresh.
    list.Clear();
    RefreshWarningList(Model(), true, true);
    EXPECT_FALSE(w->isVisible());
    // The window was opened on the address of the local list, so it is detached and deleted while
    // that list still exists.
    DetachWarningList();
    delete w;
    // Both accessors must be null after the delete, or a later test would pick up a dead window.
    EXPECT_EQ(WarningListForm(), nullptr);
    EXPECT_EQ(WarningListWindow(), nullptr);
}

TEST_F(ResultWindowsTest, CheckListShowsTheStaleMessageAndItsPages) {
    TKeisanMain root;
    // With the results marked as calculated, the first refresh leaves the message panel hidden.
    root.SetCalculated(255);
    OpenCheckListForm(&fOwner, &root);
    TKOF05* w = CheckListForm();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget(), &fOwner);
    EXPECT_EQ(FromQString(w->PageControl1->tabText(0)), "確認リスト");
    EXPECT_EQ(w->TreeKeisan->columnWidth(0), 250);
    EXPECT_EQ(w->TreeKeisan->columnWidth(1), 100);

    RefreshCheckList(Model(), 0, 1, -1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->pnlMsg->isVisible());
    ASSERT_EQ(w->PageControl1->count(), 2);
    EXPECT_EQ(FromQString(w->PageControl1->tabText(1)), "断面算定");
    EXPECT_GT(w->TreeKeisan->topLevelItemCount(), 5);
    EXPECT_EQ(FromQString(w->TreeKeisan->topLevelItem(1)->text(0)), "建物情報");

    // The mark is set on the results; UpdateCheckListMessage then brings it to the panel without a
    // full refresh.
    root.SetNeedsRecalc(255);
    UpdateCheckListMessage();
    EXPECT_TRUE(w->pnlMsg->isVisible());
    EXPECT_EQ(FromQString(w->pnlMsg->text()), "再計算する必要があります");

    // "断面算定" stays on a middle click; an element's page goes.
    w->PageControl1MouseUp(1, Qt::MiddleButton);
    EXPECT_EQ(w->PageControl1->count(), 2);
    // The page is selected in the check list's model, and SyncFromModel brings the tabs into line:
    // the count goes from 2 to 3, the new page at index 2.
    SelectCheckListPage(w->CheckList(), OfsAddress(kBaseBeam, 1), "梁[1]");
    w->SyncFromModel();
    ASSERT_EQ(w->PageControl1->count(), 3);
    w->PageControl1MouseUp(2, Qt::LeftButton);
    EXPECT_EQ(w->PageControl1->count(), 3);
    // The right button closes the element's page where the left one kept it, and the page before
    // it becomes current.
    w->PageControl1MouseUp(2, Qt::RightButton);
    EXPECT_EQ(w->PageControl1->count(), 2);
    EXPECT_EQ(w->PageControl1->currentIndex(), 1);

    w->TrackBlend->setValue(30);
    EXPECT_EQ(w->edtBlend->text(), QStringLiteral("30"));
    // A transparency of 30 leaves about 70 % opacity: 178 / 255 = 0.698. The tolerance takes in
    // the rounding to 255 steps.
    EXPECT_NEAR(w->windowOpacity(), 178 / 255.0, 0.01);
    // Typed text is applied on Enter, and the 80 is held to 50.
    w->edtBlend->setText(QStringLiteral("80"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w->edtBlend, &enter);
    EXPECT_EQ(w->TrackBlend->value(), 50);

    // Closing drops the pages; the window lives on.
    w->btnCloseClick();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->PageControl1->count(), 1);
    // The window was given a pointer to the local root, so it lets go of the results before it is
    // deleted.
    DetachCheckListResults();
    // Deleting a child widget also removes it from its parent, so fOwner does not delete it again.
    delete w;
    EXPECT_EQ(CheckListWindow(), nullptr);
}

}  // namespace
