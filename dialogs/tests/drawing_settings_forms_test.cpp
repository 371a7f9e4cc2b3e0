// The drawing settings, display layer and information forms offscreen.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <QValidator>

#include <cstring>
#include <filesystem>

#include "dialogs/ui/display_layers_dialog.h"
#include "dialogs/ui/drawing_settings_dialog.h"
#include "dialogs/ui/drawing_types_dialog.h"
#include "dialogs/ui/information_dialog.h"
#include "model/tables/building_model.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/ini_file.h"
#include "platform/ui/qt_text.h"
#include "tests/support/scratch_folder.h"

namespace drawing_settings_forms_test {

namespace {

// A scratch folder for one test. path is declared after folder because it is initialised from it.
struct TFolder {
    TScratchFolder folder;
    std::string path = folder.Dir();
};

}  // namespace

// The folder starts without ini files, so the form opens with its built-in patterns. Edits are
// then followed through the grid, the pattern list and the registered file.
TEST(DrawingSettingsForm, WidthCellComesBackAndRegisterWritesTheFiles) {
    TFolder dir;
    TAF000 dlg(nullptr, 0, 0, -1, dir.path, 4);
    EXPECT_EQ(dlg.tabLayer->count(), 1);
    EXPECT_EQ(dlg.tabLayer->tabText(0), QStringLiteral("壁量計算"));
    EXPECT_EQ(dlg.cmbList->count(), 30);
    EXPECT_EQ(dlg.grdList->rowCount(), 110);
    EXPECT_EQ(dlg.grdList->horizontalHeaderItem(3)->text(), QStringLiteral("線太"));
    // 線太 of row 1 emptied and left: its text comes back.
    dlg.grdList->setCurrentCell(0, 3);
    dlg.grdList->item(0, 3)->setText(QString());
    // Moving to another cell is what ends the input; only then is the empty width replaced by the
    // earlier "1".
    dlg.grdList->setCurrentCell(0, 2);
    EXPECT_EQ(dlg.grdList->item(0, 3)->text(), QStringLiteral("1"));
    dlg.grdList->item(0, 1)->setText(QStringLiteral("1"));
    dlg.edtName->setText(QStringLiteral("壁量用"));
    // setText does not emit editingFinished, so the test emits it to pass the name on to the
    // pattern list.
    emit dlg.edtName->editingFinished();
    EXPECT_EQ(dlg.cmbList->itemText(0), QStringLiteral("No.01 : [ 壁量用 ]"));
    // The other tab fills the same grid with its own rows. Coming back must show the edited 1
    // again, although nothing has been written to disk yet.
    dlg.tabControl->setCurrentIndex(1);
    EXPECT_EQ(dlg.grdList->rowCount(), 87);
    dlg.tabControl->setCurrentIndex(0);
    EXPECT_EQ(dlg.grdList->item(0, 1)->text(), QStringLiteral("1"));
    ASSERT_TRUE(dlg.RegisterPatterns());
    TMemIniFile ini(dir.path + "/作図環境_壁量.ini");
    EXPECT_EQ(ini.ReadString("名称", "名称1", ""), "壁量用");
    // One line per row with the columns separated by commas: 表示 1, 線種 0, 線太 1, and the remaining
    // columns empty.
    EXPECT_EQ(ini.ReadString("No.01", "通り芯", ""), "1,0,1,,,,,,,,,,,,");
}

// Adds a type whose name holds a comma. The ini entry is itself separated by commas, so the name
// is stored with %CM% in its place, and the list turns it back into a comma.
TEST(DrawingSettingsForm, TypeDialogSavesItsTypes) {
    TFolder dir;
    TAF001 dlg(nullptr, dir.path);
    EXPECT_EQ(dlg.lstMain->topLevelItemCount(), 1);
    dlg.edtName->setText(QStringLiteral("寸法,A"));
    dlg.InsertMacro(0);
    dlg.AddOrChange(0);
    EXPECT_EQ(dlg.edtName->text(), QStringLiteral("寸法%CM%A"));
    ASSERT_EQ(dlg.lstMain->topLevelItemCount(), 2);
    EXPECT_EQ(dlg.lstMain->topLevelItem(1)->text(2), QStringLiteral("寸法,A"));
    ASSERT_TRUE(dlg.SaveTypes());
    TMemIniFile ini(dir.path + "/作図環境.ini");
    // The name takes one field as 寸法%CM%A, and the macro put in by InsertMacro(0) stands in the
    // next field as %W%.
    EXPECT_EQ(ini.ReadString("ﾊﾟﾀｰﾝﾘｽﾄ", "Val1", ""), "0,寸法%CM%A,%W%,0");
    EXPECT_EQ(ini.ReadInteger("ﾊﾟﾀｰﾝﾘｽﾄ", "LastID", -1), 2);
}

TEST(DisplayLayersForm, StoreysAndCancel) {
    TScopedModel scoped;
    BuildingModel& model = *scoped;
    TGridRec g{};
    // Kind 1 makes this a fixed layer, which is why adding, deleting and the storey combo are
    // disabled once it is selected.
    g.Kind = 1;
    g.Name.set("2F");
    g.Floor = 2;
    model.Grids.Append(g);
    TPF307 dlg(nullptr, 2);
    dlg.Values.Load(model.Grids);
    dlg.FillList();
    // Two storeys and the roof.
    ASSERT_EQ(dlg.cmbFloor->count(), 3);
    EXPECT_EQ(dlg.cmbFloor->itemText(2), QStringLiteral("Ｒ階"));
    dlg.lstMain->setCurrentItem(dlg.lstMain->topLevelItem(0));
    EXPECT_FALSE(dlg.btnAdd->isEnabled());
    EXPECT_FALSE(dlg.btnDel->isEnabled());
    EXPECT_FALSE(dlg.cmbFloor->isEnabled());
    // With no row selected the fields describe a new layer, which button 0 then adds.
    dlg.lstMain->clearSelection();
    dlg.edtName->setText(QStringLiteral("1F"));
    dlg.cmbFloor->setCurrentIndex(0);
    dlg.ButtonClicked(0);
    ASSERT_EQ(dlg.lstMain->topLevelItemCount(), 2);
    // The new layer on storey 1 sorts below 2F, so it is the second row, and it stays selected.
    EXPECT_EQ(dlg.lstMain->currentItem(), dlg.lstMain->topLevelItem(1));
    EXPECT_EQ(model.Grids.Count(), 1);  // nothing reaches the model before 確定
}

TEST(InformationForm, ConditionPageAndItsHint) {
    TIF000 dlg;
    EXPECT_EQ(dlg.lstPath->topLevelItemCount(), 19);
    ASSERT_EQ(dlg.lstCompile->topLevelItemCount(), 193);
    // Looks the condition up by its name, including the two leading spaces. Making it the current
    // item sets the hint of the whole list to its description.
    for (int i = 0; i < dlg.lstCompile->topLevelItemCount(); ++i)
        if (dlg.lstCompile->topLevelItem(i)->text(0) == QStringLiteral("  TOKAVERU_ZUMENCOPY"))
            dlg.lstCompile->setCurrentItem(dlg.lstCompile->topLevelItem(i));
    EXPECT_EQ(dlg.lstCompile->toolTip(), QStringLiteral("図面設定のコピーができるように"));
}

TEST(DrawingSettingsForm, CellEditorsOfferTheirValues) {
    TFolder dir;
    TAF000 dlg(nullptr, 0, 0, -1, dir.path, 4);
    QStyleOptionViewItem option;
    // Asks the delegate for an editor directly, without opening the cell. The view does not manage
    // such editors, so the test deletes them itself.
    auto editor = [&](int Row, int Column) {
        return dlg.grdList->itemDelegate()->createEditor(dlg.grdList->viewport(), option,
                                                         dlg.grdList->model()->index(Row, Column));
    };
    // Row 1 is 通り芯 (type 0): 表示 0..2, 線種 four samples, 線太 digits only.
    auto* display = qobject_cast<QComboBox*>(editor(0, 1));
    ASSERT_NE(display, nullptr);
    ASSERT_EQ(display->count(), 3);
    EXPECT_EQ(display->itemText(0), QStringLiteral(" -"));
    EXPECT_EQ(display->itemText(2), QStringLiteral("ﾎﾞﾀﾝなし"));
    auto* line = qobject_cast<QComboBox*>(editor(0, 2));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->count(), 4);
    // The samples carry their line type as item data, here "3" for the fourth one.
    EXPECT_EQ(line->itemData(3).toString(), QStringLiteral("3"));
    auto* width = qobject_cast<QLineEdit*>(editor(0, 3));
    ASSERT_NE(width, nullptr);
    QString minus = QStringLiteral("-1");
    int pos = 0;
    // Both Invalid and Intermediate pass here; what counts is that a negative width is not
    // accepted.
    EXPECT_NE(width->validator()->validate(minus, pos), QValidator::Acceptable);
    // A column without a caption gets no editor, so its cells cannot be edited.
    EXPECT_EQ(editor(0, 4), nullptr);  // no caption
    delete display;
    delete line;
    delete width;
}

}  // namespace drawing_settings_forms_test
