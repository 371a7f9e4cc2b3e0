/*
 * Opens both check list dialogs as Qt windows over default lists and checks their titles, tabs,
 * column widths and cells. Ticks are changed through the table items, and Confirm then answers
 * mrOk or mrCancel and updates the list. Pictures are saved on the way if a folder for them is
 * set.
 */
#include "model/tables/scoped_model_testing.h"
#include "report/ui/check_list_dialogs.h"

#include <gtest/gtest.h>

#include <QTabWidget>
#include <QTableWidget>
#include <cstdlib>

#include "calc/results/main/keisan_main.h"
#include "model/tables/building_model.h"
#include "platform/ui/qt_text.h"
#include "tests/support/screenshots.h"

namespace check_list_dialogs_window_test {

namespace {

template <class List>
void Defaults(List& l) {
    TScopedModel model;
    TKeisanMain results;
    TCheckListInputs in;
    in.StoreyCount = 2;
    in.Model = &Model();
    in.Results = &results;
    l.BuildDefaultsFrom(EvaluateCheckListRules(in));
}

// The dialog as a picture, when screenshots are asked for.
void Shot(QWidget& W, const char* Name) {
    // Without a folder the dialog is not even shown; the checks work on its widgets directly.
    if (ShotsFolder().isEmpty()) return;
    W.show();
    SaveShot(W, QString::fromLatin1(Name));
}

}  // namespace

TEST(CheckListDialogWindow, AllowableStressTabsAndTicks) {
    TList_KyoSta_ChkList l;
    Defaults(l);
    TFKOZ13 d(nullptr, l, 50000);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("構造計算書　チェックリスト設定"));
    ASSERT_EQ(d.APCKyoSta->count(), 4);
    EXPECT_EQ(d.APCKyoSta->tabText(3), QStringLiteral("地盤と基礎に対する構造計算と仕様規定"));
    QTableWidget* g = d.AdvKyoSta[0];
    EXPECT_EQ(g->objectName(), QStringLiteral("AdvKyoSta1"));
    EXPECT_EQ(g->columnCount(), 6);
    EXPECT_EQ(g->columnWidth(0), 160);
    // Qt takes the row first and then the column, the reverse of TCheckListGrid::Text: item(1, 0)
    // is the cell that the grid calls Text(0, 1).
    EXPECT_EQ(g->item(1, 0)->text(), QStringLiteral("木材"));
    EXPECT_EQ(g->item(1, 2)->checkState(), Qt::Checked);
    EXPECT_TRUE(g->item(1, 2)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(g->item(1, 3)->flags() & Qt::ItemIsUserCheckable);
    Shot(d, "kyosta_tab1.png");
    // The tab is switched for the picture alone; g still points to the table on the first tab.
    d.APCKyoSta->setCurrentIndex(3);
    Shot(d, "kyosta_tab4.png");
    EXPECT_EQ(d.Confirm(), mrCancel);
    // The first Confirm found nothing changed and left the dialog usable. This box is ticked by
    // default, so clearing it is a real change.
    g->item(1, 2)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(d.Confirm(), mrOk);
    EXPECT_EQ(l.GetItem(0)->Datas.GetItem(0)->Kiteis.GetItem(0)->Check, 0);
}

TEST(CheckListDialogWindow, WallQuantityGrid) {
    TList_HekSta_ChkList l;
    Defaults(l);
    TFKOZ11 d(nullptr, l);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("壁量計算書　チェックリスト設定"));
    EXPECT_EQ(d.AdvHekSta->property("tag").toInt(), 24);
    EXPECT_EQ(d.AdvHekSta->columnWidth(0), 170);
    EXPECT_EQ(d.AdvHekSta->item(0, 5)->text(), QStringLiteral("ただし書き等の適用の有無情報"));
    Shot(d, "heksta.png");
    EXPECT_EQ(d.Confirm(), mrCancel);
}

}  // namespace check_list_dialogs_window_test
