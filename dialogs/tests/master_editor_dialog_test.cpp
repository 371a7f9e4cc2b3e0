// TMF000 offscreen: the member master with its four sheets, a row added
// through the panel and saved, and a failed save that keeps the window.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QHeaderView>
#include <QListWidget>
#include <QLabel>
#include <QComboBox>
#include <QTableWidget>
#include <QCheckBox>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "core/masters/master_catalogue.h"
#include "core/paths/program_paths.h"
#include "tests/support/scratch_folder.h"
#include "dialogs/ui/master_editor_dialog.h"
#include "dialogs/ui/usage_list_dialog.h"
#include "platform/ui/qt_text.h"
#include "tests/support/scoped_global.h"
#include "tests/support/screenshots.h"

namespace master_editor_dialog_test {

namespace fs = std::filesystem;

namespace {

// Only the QMT masters are used. They are copied flat into the scratch folder, which itself serves
// as gMastZaiDir.
const fs::path kShipped = fs::path(NUPERAKU_SOURCE_DIR) / "data/program/Master/QMT";

// Each test edits a private copy of the member masters. Windows opened on it work on their own
// copy of the loaded lists, so a test can compare that copy, the shared lists and the files on
// disk.
class MasterEditorWindow : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& e : fs::directory_iterator(kShipped))
            fs::copy_file(e.path(), fs::path(fScratch.Dir()) / e.path().filename());
        // Must come before the loads below, which read from gMastZaiDir; otherwise they would use
        // the folder set before the test.
        fFolder.emplace(gMastZaiDir, fScratch.Dir());
        LoadMasterLists();
        // The position is the type number that the tests use as an index: 柱 is 0 and 梁 is 1, so
        // Usage[1] is the usage for 梁.
        const char* types[] = {"柱", "梁", "土台", "大引"};
        for (int i = 0; i < 4; ++i) gBuzaiTypeList->Add(std::make_unique<TBuzaiType>(i, types[i]));
        gMastSet->LoadFromFolder(gMastZaiDir);
        gMastData->LoadFromFolder(gMastZaiDir);
        gMastTawami->LoadFromFolder(gMastZaiDir);
        // The general masters whose shipped rows the tests or the panels refer to; the room names,
        // for example, have to be present for the row moving test.
        for (TList_MastGeneral* l : {gMastRoom.get(), gMastColor.get(), gMastHoleDown.get(), gMastAnkBoltSen.get(),
                                     gMastAnkBoltHiki.get(), gMastHagoBolt.get()})
            l->LoadFromFolder(gMastZaiDir);
    }
    void TearDown() override { FreeMasterLists(); }

    // Declared before fFolder so that it is destroyed after it: the global stops pointing at the
    // scratch folder before the folder object goes.
    TScratchFolder fScratch;
    std::optional<TScopedGlobal<std::string>> fFolder;
};

TEST_F(MasterEditorWindow, MemberMasterRowAddedAndSaved) {
    TMF000 dlg(nullptr, 0);
    dlg.show();
    QApplication::processEvents();
    EXPECT_EQ(dlg.windowTitle(), ToQString("マスター[部材マスタ]"));
    ASSERT_EQ(dlg.pgControl->count(), 4);
    EXPECT_EQ(dlg.pgControl->tabText(0), ToQString("材種・等級"));
    EXPECT_EQ(dlg.pgControl->tabText(3), ToQString("定尺・厚み"));
    // With no row selected there is nothing to change or delete.
    EXPECT_FALSE(dlg.btnChg->isEnabled());
    EXPECT_FALSE(dlg.btnDel->isEnabled());

    // Mode 0 offers no calculation page in its menu.
    for (QAction* a : dlg.mnuMain->actions()) EXPECT_NE(a->text(), ToQString("部材強度"));

    dlg.pgControl->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(dlg.curSheet(), 1);
    // The number of shipped rows is also the index of the row added next, since a new row goes to
    // the end.
    const int rows = dlg.lstMaster[1]->topLevelItemCount();
    dlg.edtBuzaiMast_Zaisyu->setText("999");
    dlg.btnAdd->click();
    ASSERT_EQ(dlg.lstMaster[1]->topLevelItemCount(), rows + 1);
    QTreeWidgetItem* added = dlg.lstMaster[1]->topLevelItem(rows);
    EXPECT_EQ(added->text(1), "999");
    // The added row is selected and the panel still holds its values, so it can be changed at once
    // without a double click.
    EXPECT_TRUE(added->isSelected());
    EXPECT_TRUE(dlg.btnChg->isEnabled());
    EXPECT_FALSE(dlg.btnDel->isEnabled());  // never on the member master

    SaveShot(dlg, QStringLiteral("tmf000_members.png"));

    EXPECT_TRUE(dlg.SaveAndClose());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // Read again from the disk into a separate sheet. Together with the shared list checked last,
    // this shows that a save updates both.
    TMastSheet reread("\\MastSet1.CSV");
    reread.LoadFromFolder(gMastZaiDir);
    EXPECT_GE(reread.IndexOfName("999"), 0);
    EXPECT_GE(gMastSet->GetSheet(1).IndexOfName("999"), 0);
}

// A save is all or nothing: a file that cannot be written must leave the others alone, even those
// whose own data is fine.
TEST_F(MasterEditorWindow, FailedSaveKeepsTheWindowAndTheFiles) {
    TMF000 dlg(nullptr, 0);
    dlg.show();
    dlg.ChoosePage(2);
    EXPECT_EQ(dlg.windowTitle(), ToQString("マスター[部屋名]"));
    dlg.findChild<QLineEdit*>("edtRoomName_Nam")->setText(ToQString("納戸２"));
    dlg.btnAdd->click();
    // A folder already sits where the save wants to put its file MastSet2.CSV, so that file cannot
    // be created. The edit is in another master, MastRoom.CSV, which must stay as it was.
    fs::create_directories(fs::path(fScratch.Dir()) / ".nuperaku-save" / "MastSet2.CSV");
    const std::string before = fScratch.Read("MastRoom.CSV");
    EXPECT_FALSE(dlg.SaveAndClose());
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(fScratch.Read("MastRoom.CSV"), before);
    // The shared list is not touched by the failed save, while the working copy keeps the typed
    // room, so the user can try again without entering it a second time.
    EXPECT_LT(gMastRoom->IndexOfName("納戸２"), 0);
    EXPECT_GE(dlg.Model().GeneralList(2)->IndexOfName("納戸２"), 0);
}

// Row 4 is dropped on row 1 and must end up at index 1 in the list and in the working copy alike.
// If the two orders differed, a row's position would mean different things in each.
TEST_F(MasterEditorWindow, DroppingARowMovesItInListAndWorkingCopy) {
    TMF000 dlg(nullptr, 0);
    dlg.ChoosePage(2);
    TMasterListView* list = dlg.CurrentList();
    ASSERT_GE(list->topLevelItemCount(), 8);
    // The code is noted before the move and identifies the row afterwards, whether the list moves
    // the item or builds a new one.
    const Integer code = TMasterListView::CodeOf(list->topLevelItem(4));
    list->setCurrentItem(list->topLevelItem(4));
    dlg.DropRow(list, list->topLevelItem(4), list->topLevelItem(1));
    EXPECT_EQ(TMasterListView::CodeOf(list->topLevelItem(1)), code);
    EXPECT_EQ(dlg.Model().GeneralList(2)->Get(1)->Code, code);
}

TEST_F(MasterEditorWindow, SelectionEnablesTheRowButtons) {
    TMF000 dlg(nullptr, 0);
    dlg.ChoosePage(2);
    TMasterListView* list = dlg.CurrentList();
    ASSERT_GT(list->topLevelItemCount(), 1);
    // Selecting is enough for deleting, but not for changing: the panel could still hold other
    // values, which would then overwrite this row.
    list->topLevelItem(1)->setSelected(true);
    EXPECT_TRUE(dlg.btnDel->isEnabled());
    EXPECT_FALSE(dlg.btnChg->isEnabled());  // the panel does not show that row yet
    dlg.ShowSelected();
    EXPECT_TRUE(dlg.btnChg->isEnabled());
    auto* name = dlg.findChild<QLineEdit*>("edtRoomName_Nam");
    ASSERT_NE(name, nullptr);
    // Nothing has been edited yet, so the shared list still has the same name at this index as the
    // working copy.
    EXPECT_EQ(FromQString(name->text()), gMastRoom->Get(1)->Name);
    name->setText(ToQString("客間２"));
    dlg.btnChg->click();
    // A change ends by clearing the selection, and that in turn switches both row buttons off.
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_FALSE(dlg.btnChg->isEnabled());
    EXPECT_FALSE(dlg.btnDel->isEnabled());
    EXPECT_EQ(list->topLevelItem(1)->text(1), ToQString("客間２"));
}

// The hold-down page lists its own columns, hides the calculation columns in
// mode 0 and adds a row typed into its own fields.
TEST_F(MasterEditorWindow, HoldDownPageWithItsOwnFields) {
    TMF000 dlg(nullptr, 0);
    dlg.show();
    dlg.ChoosePage(11);
    TMasterListView* list = dlg.CurrentList();
    ASSERT_EQ(list->columnCount(), 17);
    EXPECT_EQ(list->headerItem()->text(5), ToQString("柱取付け"));
    // Hidden columns stay in the list and keep their numbers, so the column indexes used below
    // hold in both modes.
    EXPECT_TRUE(list->isColumnHidden(14));
    EXPECT_TRUE(list->isColumnHidden(16));
    EXPECT_FALSE(list->isColumnHidden(13));
    const int rows = list->topLevelItemCount();
    ASSERT_GT(rows, 0);
    list->topLevelItem(0)->setSelected(true);
    EXPECT_FALSE(dlg.btnDel->isEnabled());  // only a double click enables it here
    dlg.ShowSelected();
    EXPECT_TRUE(dlg.btnDel->isEnabled());
    // Drops the selection of row 0 first, so that the selected state checked after adding belongs
    // to the new row.
    list->clearSelection();
    dlg.findChild<QLineEdit*>("edtHoleDown_Name")->setText(ToQString("HD-試験"));
    // 12.25 is exact in binary, so the listed 12.3 shows that halves are rounded up; rounding half
    // to even would give 12.2.
    dlg.findChild<QLineEdit*>("edtHoleDown_Dist")->setText("12.25");
    // Typed before fastener choice 2 is made in the next step. The new row nevertheless lists 0 in
    // column 6, not the 50.
    dlg.findChild<QLineEdit*>("edtHoleDown_P1")->setText("50");
    dlg.findChild<QComboBox*>("cmbHoleDown_CT")->setCurrentIndex(2);
    dlg.findChild<QCheckBox*>("chkHoleDown_Dblt")->setChecked(true);
    dlg.btnAdd->click();
    ASSERT_EQ(list->topLevelItemCount(), rows + 1);
    QTreeWidgetItem* added = list->topLevelItem(rows);
    EXPECT_TRUE(added->isSelected());
    EXPECT_EQ(added->text(2), "12.3");
    EXPECT_EQ(added->text(5), ToQString("ﾋﾞｽ"));
    EXPECT_EQ(added->text(6), "0");
    EXPECT_EQ(added->text(12), ToQString("不要"));
    SaveShot(dlg, QStringLiteral("tmf000_page.png"));

    // A second window in mode 1 on the same page: column 2 disappears and column 15 is shown.
    TMF000 calc(nullptr, 1);
    calc.ChoosePage(11);
    EXPECT_TRUE(calc.CurrentList()->isColumnHidden(2));
    EXPECT_FALSE(calc.CurrentList()->isColumnHidden(15));
}

// The member list of kind 柱: a row shown, its first user's price changed.
TEST_F(MasterEditorWindow, MemberListRowChanged) {
    gMastColor->LoadFromFolder(gMastZaiDir);
    TMF000 dlg(nullptr, 0);
    dlg.show();
    dlg.ChoosePage(1);
    TMasterListView* list = dlg.CurrentList();
    // Page 1 has a list widget of its own, and CurrentList must return that one for the steps
    // below to reach the right rows.
    ASSERT_EQ(list, dlg.lstMastData);
    ASSERT_GT(list->topLevelItemCount(), 0);
    EXPECT_EQ(dlg.cmbFilter[0]->itemText(0), ToQString("すべて表示"));
    // A width of 0 takes the column out of sight without removing it, so the price stays in column
    // 9.
    EXPECT_EQ(list->columnWidth(8), 0);  // no tongue and groove for 柱
    list->setCurrentItem(list->topLevelItem(0));
    list->topLevelItem(0)->setSelected(true);
    dlg.ShowSelected();
    // The row is found again in the working copy by its code, because its position in the list
    // need not be its position there.
    const Integer code = TMasterListView::CodeOf(list->topLevelItem(0));
    auto* price = dlg.findChild<QLineEdit*>("edtBuzaiList_R1");
    ASSERT_NE(price, nullptr);
    price->setText("56000");
    dlg.btnChg->click();
    const TList_MastData& rows = dlg.Model().MemberList();
    // The field edtBuzaiList_R1 ends up in Prices[0][0] and is listed in column 9.
    EXPECT_EQ(rows.Get(rows.IndexOfCode(code))->Prices[0][0], 56000);
    EXPECT_EQ(list->topLevelItem(0)->text(9), "56000");
    SaveShot(dlg, QStringLiteral("tmf000_prices.png"));
}

// The usage lists of the sheet panel: 梁 chosen for a W row, then left
// unchecked, is stored as △ (2).
TEST_F(MasterEditorWindow, SheetPanelUsageLists) {
    TMF000 dlg(nullptr, 0);
    dlg.show();
    dlg.pgControl->setCurrentIndex(1);
    TMasterListView* list = dlg.CurrentList();
    list->setCurrentItem(list->topLevelItem(0));
    list->topLevelItem(0)->setSelected(true);
    dlg.ShowSelected();
    const Integer code = TMasterListView::CodeOf(list->topLevelItem(0));
    // The row may already have types chosen. Starting from an empty list makes the count of 1
    // below depend only on the additions made here.
    dlg.SheetUsageButton(2);  // empty the chosen list
    dlg.LstBuzaiMast_Dat1->item(1)->setSelected(true);
    dlg.SheetUsageButton(3);
    dlg.SheetUsageButton(3);  // twice adds once
    ASSERT_EQ(dlg.chkBuzaiMast_Dat2->count(), 1);
    EXPECT_EQ(dlg.chkBuzaiMast_Dat2->item(0)->checkState(), Qt::Checked);
    // A type in the chosen list is stored as 1 when checked and 2 when unchecked; one that is not
    // in the list is stored as 0. Here 梁 gives Usage[1] = 2 and 柱, left out, gives Usage[0] = 0.
    dlg.chkBuzaiMast_Dat2->item(0)->setCheckState(Qt::Unchecked);
    dlg.btnChg->click();
    const TMastSheet& w = dlg.Model().Sheets().GetSheet(1);
    const TMastRec& row = *w.Rows.Get(w.IndexOfCode(code));
    EXPECT_EQ(row.Usage[0], 0);
    EXPECT_EQ(row.Usage[1], 2);
    EXPECT_EQ(list->topLevelItem(0)->text(3), ToQString("△"));
}

// Sheet 0 names a row with the species and grade combos; a species without
// grade is stored with its "?" and listed with a trailing blank.
TEST_F(MasterEditorWindow, SpeciesAndGradeCombos) {
    TMF000 dlg(nullptr, 0);
    dlg.show();
    dlg.ChooseSheet(0);
    EXPECT_TRUE(dlg.cmbBuzaiMast_Zaisyu->isVisible());
    EXPECT_FALSE(dlg.edtBuzaiMast_Zaisyu->isVisible());
    EXPECT_GE(dlg.cmbBuzaiMast_Zaisyu->findText(ToQString("スギ")), 0);
    EXPECT_GE(dlg.cmbBuzaiMast_Toukyu->findText(ToQString("無等級")), 0);
    // The species is typed in and the grade left empty, which stores the name カラマツ? while the list
    // shows a blank in place of the question mark.
    dlg.cmbBuzaiMast_Zaisyu->setCurrentText(ToQString("カラマツ"));
    dlg.cmbBuzaiMast_Toukyu->setCurrentText(QString());
    dlg.btnAdd->click();
    const TMastSheet& s0 = dlg.Model().Sheets().GetSheet(0);
    ASSERT_GE(s0.IndexOfName("カラマツ?"), 0);
    TMasterListView* list = dlg.lstMaster[0];
    EXPECT_EQ(list->topLevelItem(list->topLevelItemCount() - 1)->text(1), ToQString("カラマツ "));
    // The species combo picks up the new name at once, so it can be chosen for the next row.
    EXPECT_GE(dlg.cmbBuzaiMast_Zaisyu->findText(ToQString("カラマツ")), 0);
    // Other sheets name their rows with one plain text field, so the combos have to give way to
    // it.
    dlg.ChooseSheet(2);
    EXPECT_TRUE(dlg.edtBuzaiMast_Zaisyu->isVisible());
    EXPECT_FALSE(dlg.cmbBuzaiMast_Toukyu->isVisible());
}

// Mode 1 opens on the member strengths, without an edit panel.
TEST_F(MasterEditorWindow, CalculationModeOpensOnTheStrengthGrid) {
    TMF000 dlg(nullptr, 1);
    dlg.show();
    EXPECT_EQ(dlg.curPage(), 21);
    EXPECT_EQ(dlg.windowTitle(), ToQString("マスター[部材強度]"));
    EXPECT_FALSE(dlg.pnlList->isVisible());
    // The grid has one row for each row of sheet 0, in contrast to the list pages, which use the
    // panel.
    ASSERT_EQ(dlg.grdBuzaiKyoudo->rowCount(), gMastSet->GetSheet(0).Rows.Count());
    EXPECT_EQ(dlg.grdBuzaiKyoudo->item(0, 2)->text(), "7000");
    // Moving on to a list page must bring the panel back, as it was hidden only for the grid.
    dlg.ChoosePage(4);
    EXPECT_TRUE(dlg.pnlList->isVisible());
}

// A click on a member type's heading of sheet W opens TMF001; "全ての工事データ
// 書込" and 確定 make every W row usable for that type.
TEST_F(MasterEditorWindow, UsageDialogFromTheTypeHeading) {
    TMF000 dlg(nullptr, 0);
    dlg.show();
    dlg.pgControl->setCurrentIndex(1);
    bool seen = false;
    // Queued before the heading is clicked, because the click does not return until the modal
    // dialog is closed. The timer then runs inside the dialog's loop, presses its button and
    // accepts it.
    QTimer::singleShot(0, [&] {
        auto* usage = dynamic_cast<TMF001*>(QApplication::activeModalWidget());
        // If another window or none is active, seen stays false and the check after the click
        // fails.
        if (!usage) return;
        seen = true;
        EXPECT_EQ(usage->lblName->text(), ToQString("梁"));
        usage->SpeedButton(4);
        usage->accept();
    });
    // The type columns start at 2, so column 3 stands for type 1. Emitting the signal takes the
    // place of a real mouse click on the heading.
    emit dlg.lstMaster[1]->header()->sectionClicked(3);  // column of 梁 (type 1)
    EXPECT_TRUE(seen);
    const TMastSheet& w = dlg.Model().Sheets().GetSheet(1);
    // Every row is checked, since the dialog writes to the whole sheet and not only to a selected
    // row.
    for (int r = 0; r < w.Rows.Count(); ++r) EXPECT_EQ(w.Rows.Get(r)->Usage[1], 1) << r;
    EXPECT_EQ(dlg.lstMaster[1]->topLevelItem(0)->text(3), ToQString("○"));
    EXPECT_EQ(gMastSet->GetSheet(1).Rows.Get(0)->Usage[1], 0);  // only the working copy
}

}  // namespace

}  // namespace master_editor_dialog_test
