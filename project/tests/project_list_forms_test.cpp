/*
 * Runs the project list window and the project name dialog against a few small projects made on
 * disk. MakeProject writes them below gDataPath, so the test folders must exist first, and the
 * projects must exist before TPF100 is constructed, which loads the list. The tests then press the
 * window's own sort, filter and mode buttons and read the results from the grid, the labels and
 * the enabled states.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <cstdlib>
#include <string>

#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/ui/qt_text.h"
#include "project/building_info_file.h"
#include "project/owner_dialog_model.h"
#include "project/project_list_loader.h"
#include "project/tests/dialog_test_folders.h"
#include "project/ui/project_list_window.h"
#include "project/ui/project_name_dialog.h"
#include "tests/support/screenshots.h"

namespace {

// Writes a minimal project: an empty marker file, default building information and an owner record
// whose item 9 is the code shown in the grid. The name is appended to gDataPath directly, so that
// path must end with a separator.
void MakeProject(const std::string& name, const std::string& code) {
    const std::string folder = gDataPath + name;
    TDialogTestFolders::Write(folder + "/" + cProjectMarkerFileName, "");
    WriteBuildingInfoFile(folder, TBuildInfoRec{});
    TBuilder owner;
    owner.SetItem(9, code);
    owner.Save(folder);
}

TEST(ProjectListForms, WindowShowsFiltersAndSorts) {
    TDialogTestFolders folders;
    gAppPath = folders.Root() + "/";  // the program ini goes to the test's folder
    // Neither names nor codes are created in ascending order, so a sorted grid cannot come about
    // from the order of creation.
    MakeProject("b邸", "B");
    MakeProject("a邸", "A");
    MakeProject("あい邸", "C");
    ScriptedDialogs().Reset();
    {
        // The inner block destroys the window before the global list is checked after it.
        TPF100 form(nullptr, {});
        EXPECT_EQ(form.windowTitle(), QStringLiteral("工事データ選択"));
        ASSERT_EQ(form.grdData2->rowCount(), 3);
        EXPECT_EQ(form.lblKensu->text(), QStringLiteral("3物件"));
        EXPECT_EQ(form.lblDataDir->text(), QStringLiteral("未選択"));
        EXPECT_TRUE(form.btnOk->isEnabled());
        EXPECT_NE(form.lblDisk->text(), QStringLiteral("-"));  // the test folder's file system answers

        // Column 1 holds the code; sorted, the rows read A, B, C.
        form.SortButtons[kjCode]->click();
        EXPECT_EQ(form.grdData2->item(0, 1)->text(), QStringLiteral("A"));
        EXPECT_EQ(form.grdData2->item(2, 1)->text(), QStringLiteral("C"));

        // Half-width katakana has to find the hiragana name, so the filter compares kana
        // regardless of width and script.
        form.FilterEdits[kjName]->setText(QStringLiteral("ｱｲ"));
        form.btnAbstract->click();
        ASSERT_EQ(form.grdData2->rowCount(), 1);
        EXPECT_EQ(form.grdData2->item(0, 0)->text(), QStringLiteral("あい邸"));

        struct TButton {
            QPushButton* button;
            const char16_t* caption;
            bool needsRow;
        };
        const TButton buttons[] = {{form.btnNew, u"新規作成...", false}, {form.btnBldr, u"施主情報...", true},
                                   {form.btnBldng, u"建物情報...", true}, {form.btnInOut, u"読込／書込", false}};
        for (const TButton& b : buttons) {
            EXPECT_EQ(b.button->text(), QString::fromUtf16(b.caption));
            EXPECT_TRUE(b.button->isEnabled());
        }

        form.FilterEdits[kjName]->setText(QStringLiteral("無"));
        form.btnAbstract->click();
        // No project matches, yet the grid keeps one row. A row count of 1 therefore does not
        // prove that there is a project; the disabled OK button tells the two cases apart.
        EXPECT_EQ(form.grdData2->rowCount(), 1);
        EXPECT_FALSE(form.btnOk->isEnabled());
        // Without a project row the owner and building buttons wait for one.
        for (const TButton& b : buttons) EXPECT_EQ(b.button->isEnabled(), !b.needsRow) << b.button->text().toStdString();

        // Switches the same window from selecting to editing: the title changes and Panel6 takes
        // the place of Panel5.
        form.btnHensyu->click();
        EXPECT_EQ(form.windowTitle(), QStringLiteral("工事データ編集"));
        EXPECT_TRUE(form.Panel6->isVisibleTo(&form));
        EXPECT_FALSE(form.Panel5->isVisibleTo(&form));
    }
    EXPECT_FALSE(gProjectList);  // closing frees the list
}

TEST(ProjectListForms, ColumnsLieUnderTheirButtonsAndHoldTheirTexts) {
    TDialogTestFolders folders;
    gAppPath = folders.Root() + "/";
    // A long name in full-width characters forces a wide column; the short project beside it would
    // fit almost any width.
    MakeProject("株式会社ぬぺらく工務店　第二期分譲地　Ａ号棟新築工事", "NUPERAKU-0001");
    MakeProject("a邸", "A");
    ScriptedDialogs().Reset();
    TPF100 form(nullptr, {});
    form.resize(600, 300);  // narrower than the columns: the grid scrolls
    form.show();
    QApplication::processEvents();
    QTableWidget* grid = form.grdData2;
    ASSERT_EQ(grid->rowCount(), 2);
    // A screenshot to look at, when NUPERAKU_SHOTS names a folder.
    SaveShot(form, QStringLiteral("project_list.png"));
    const QFontMetrics metrics(grid->font());
    for (int c = 0; c < grid->columnCount(); ++c) {
        SCOPED_TRACE(c);
        for (int r = 0; r < grid->rowCount(); ++r)
            EXPECT_LE(metrics.horizontalAdvance(grid->item(r, c)->text()), grid->columnWidth(c));
    }
    // Each sort button starts where its column does and is as wide, also
    // once the grid has scrolled sideways.
    const int order[] = {kjName, kjCode, kjPerson, kjDeliveryCode, kjDelivery, kjCreated, kjModified};
    // The first pass measures the unscrolled grid, the second the grid moved to its far right end.
    for (int scroll : {0, 1}) {
        if (scroll) grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
        QApplication::processEvents();
        for (int c = 0; c < 7; ++c) {
            SCOPED_TRACE(c);
            QPushButton* b = form.SortButtons[static_cast<size_t>(order[c])];
            const int buttonLeft = b->mapTo(&form, QPoint(0, 0)).x();
            // Column positions are relative to the viewport and already include the scroll offset,
            // so they turn negative for columns scrolled out to the left. Both edges are mapped to
            // the form to make them comparable.
            const int columnLeft = grid->viewport()->mapTo(&form, QPoint(grid->columnViewportPosition(c), 0)).x();
            EXPECT_EQ(buttonLeft, columnLeft);
            EXPECT_EQ(b->width(), grid->columnWidth(c));
        }
    }
}

TEST(ProjectListForms, NameDialogCleansAndChecks) {
    TDialogTestFolders folders;
    ScriptedDialogs().Reset();
    TPF107 form;
    // The given name appears in the title as the source of the copy and is also the starting text
    // for the new name.
    form.Prepare(0, "新築邸", "K1");
    EXPECT_EQ(form.windowTitle(), QStringLiteral("[ 新築邸 ]を複写"));
    EXPECT_EQ(form.edtDataDir->text(), QStringLiteral("新築邸"));
    form.edtDataDir->clear();
    EXPECT_FALSE(form.btnOk->isEnabled());
    // The semicolon is dropped on OK without a message, turning 別;邸 into 別邸, which is why the
    // dialog count must stay 0.
    form.edtDataDir->setText(QStringLiteral("別;邸"));
    form.edtBld10->setText(QStringLiteral("K2"));
    EXPECT_TRUE(form.OkClick());
    EXPECT_EQ(form.edtDataDir->text(), QStringLiteral("別邸"));
    EXPECT_EQ(ScriptedDialogs().Count(), 0);
}

}  // namespace
