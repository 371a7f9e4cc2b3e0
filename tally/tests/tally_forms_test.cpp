/*
 * Drives the tally windows through their own methods and widgets, with no user at the screen.
 * Records go into gPreDataList and the report is chosen in gTallyReportKind before a window is
 * built; the checks then read titles, page lists, grids, the loaded page and the files on disk.
 * Messages land in the scripted dialogs, where a test can count and read them. The base fixture
 * gives every test its own folders and lists, so each one builds the records it needs.
 */
#include "tally/ui/tally_forms.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include "geometry/ui/paint_box_widget.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "tally/tally_item_texts.h"
#include "tally/tally_layout.h"
#include "tally/tally_services.h"
#include "tally/tests/tally_fixture.h"
#include "tests/support/screenshots.h"

namespace {

// Adds to the tally fixture a temporary folder of its own and a working copy of the shipped
// SyukeiPre.ini, so a test may rewrite the file at TallyLayoutPath() and leave the source tree
// alone.
class TallyFormsTest : public TallyTest {
protected:
    TallyFormsTest() : fTmp(gTmpPath, fRoot.Path() + "tmp/") {
        ForceDirectories(gTmpPath);
        CopyFile(std::string(NUPERAKU_SOURCE_DIR) + "/data/program/Master/SyukeiPre.ini", TallyLayoutPath(), false);
    }
    // A stock length of 4000 with Pieces pieces, on the 木取り表.
    void AddStock(const char* Name, int Pieces, double Stock = 4000) {
        // Callers must keep Pieces within 0 to 15, the size of the piece arrays in a record.
        TPreData r;
        r.ReportKind = 1;
        r.MemberType = 0;
        r.StockLength = Stock;
        r.Width = r.Height = 105;
        r.PieceCount = static_cast<Byte>(Pieces);
        for (int i = 0; i < Pieces; ++i) {
            r.PieceName[static_cast<size_t>(i)].set(std::string(Name) + "-" + std::to_string(i + 1));
            // Lengths fall by 100 a piece: three pieces of C1 are 1800, 1700 and 1600, named C1-1
            // to C1-3.
            r.PieceLength[static_cast<size_t>(i)] = 1800 - 100 * i;
            r.PieceFloor[static_cast<size_t>(i)] = 1;
        }
        // Fixed figures whatever Pieces and Stock are; together they make the default stock length
        // of 4000.
        r.TotalLength = 3500;
        r.RemnantLength = 500;
        gPreDataList->AddCopy(r);
    }
    TScopedGlobal<std::string> fTmp;
};

TEST_F(TallyFormsTest, ShippedLayoutsHaveTheirTitles) {
    for (int k = 0; k <= 3; ++k) {
        TallyLayout l = LoadTallyLayout(k);
        EXPECT_EQ(l.Page.Title.str(), TallyReportKindName(k));
        EXPECT_GE(l.Areas.size(), 3u);
        EXPECT_EQ(l.Frames.size(), 1u);
    }
}

// The 木取り表 of 40 stock lengths: two pages in the page list, page 1
// shown; a zoom gesture (both buttons, drag right and down) narrows the
// window.
TEST_F(TallyFormsTest, PreviewShowsPagesAndZooms) {
    // The form takes no argument for the report, so the kind has to be set before it is built.
    gTallyReportKind = 1;
    // i % 3 + 1 gives 2, 3 and 1 pieces in turn, so the 30 records carry 60 pieces.
    for (int i = 1; i <= 30; ++i) AddStock(("C" + std::to_string(i)).c_str(), i % 3 + 1);
    TSF002 f;
    f.resize(900, 640);
    f.show();
    // Lets the pending show and paint events run before the window is examined and captured.
    QCoreApplication::processEvents();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("木取り表"));
    ASSERT_GE(f.PageList()->count(), 2);
    EXPECT_EQ(f.PageList()->itemText(0), QStringLiteral("1枚目"));
    EXPECT_GT(TallyPageItemCount(), 100);
    SaveShot(f, QStringLiteral("tsf002_page1.png"));

    const double before = f.View().X2 - f.View().X1;
    // The first argument is the step of the gesture: 1 press, 2 move, 3 release. The hint changes
    // from the centre prompt to the zoom prompt once the drag has gone right and down.
    f.HandleMouse(1, ssLeft | ssRight, 100, 100);
    EXPECT_EQ(f.Hint(), QStringLiteral("中心位置"));
    f.HandleMouse(2, ssLeft | ssRight, 300, 250);
    EXPECT_EQ(f.Hint(), QStringLiteral("画面拡大"));
    f.HandleMouse(3, ssRight, 300, 250);  // one button still held
    // The second argument is the set of buttons still held, so the gesture ends at the release
    // that passes 0, not at the first button let go.
    f.HandleMouse(3, 0, 300, 250);
    EXPECT_LT(f.View().X2 - f.View().X1, before / 3);
    SaveShot(f, QStringLiteral("tsf002_zoom.png"));
    // Left and up: back to the view before.
    f.HandleMouse(1, ssLeft | ssRight, 300, 300);
    f.HandleMouse(2, ssLeft | ssRight, 200, 200);
    f.HandleMouse(3, 0, 200, 200);
    // Compared within 1 because the view width is a floating-point value.
    EXPECT_NEAR(f.View().X2 - f.View().X1, before, 1);

    f.PageList()->setCurrentIndex(1);
    f.SelectPage(1);
    // Indexes count from 0 and page names from 1, so index 1 loads 2枚目.
    EXPECT_EQ(TallyLoadedPageName(), "2枚目");
}

TEST_F(TallyFormsTest, PreviewWithoutRecordsHasNoPages) {
    gTallyReportKind = 3;
    TSF002 f;
    // Composing is called directly, without showing the form. With no records it must leave
    // neither a page in the list nor a page file on disk.
    f.ComposePages();
    EXPECT_EQ(f.PageList()->count(), 0);
    EXPECT_FALSE(FileExists(TallyPageFilePath()));
}

TEST_F(TallyFormsTest, StockDialogWritesTheTicksOnlyOnConfirm) {
    // In a stock entry the first field is the length and the second the usable mark, -1 for yes
    // and 0 for no. Column 2 of the grid shows that mark as a tick.
    int m = AddMaster({"3000,-1,1,0,0,0,0", "4000,-1,1,0,0,0,0"});
    {
        TSF000 d(Model(), true, false);
        ASSERT_EQ(d.Pages()->count(), 1);
        EXPECT_EQ(d.Pages()->tabText(0), QStringLiteral("柱"));
        QTableWidget* g = d.Grid(0);
        ASSERT_EQ(g->rowCount(), 2);
        EXPECT_EQ(g->item(1, 7)->text(), QStringLiteral("4000"));
        EXPECT_TRUE(g->isColumnHidden(0));
        g->item(1, 2)->setCheckState(Qt::Unchecked);
    }  // closed without confirming
    // The first dialog is already destroyed here, so a write from its destructor would show up as
    // well.
    EXPECT_EQ(gMasterDataList->GetItem(m)->StockEntries[1], "4000,-1,1,0,0,0,0");
    TSF000 d(Model(), true, false);
    d.Grid(0)->item(1, 2)->setCheckState(Qt::Unchecked);
    SaveShot(d, QStringLiteral("tsf000.png"));
    d.Confirm();
    // Clearing the tick turns -1 into 0 and leaves the other fields of the entry as they were.
    EXPECT_EQ(gMasterDataList->GetItem(m)->StockEntries[1], "4000,0,1,0,0,0,0");
}

TEST_F(TallyFormsTest, LauncherAndViewer) {
    TSF005 l(Model(), true);
    for (int k : {0, 1, 2}) {
        // Stops the test on a missing button, since the next line dereferences it.
        ASSERT_NE(l.ReportButton(k), nullptr);
        EXPECT_FALSE(l.ReportButton(k)->isHidden()) << k;
    }
    EXPECT_TRUE(l.ReportButton(3)->isHidden());  // the NC writer's tally shows no hardware sheet
    EXPECT_TRUE(l.ReportButton(18)->isHidden());
    EXPECT_EQ(l.ReportButton(1)->text(), QStringLiteral("木取り表"));

    // One record of report kind 1 with stock length 0; its piece C-1 is the one expected in red in
    // the viewer below.
    AddStock("C", 1, 0);
    // The launcher was built while the list was empty, so the buttons must be refreshed to follow
    // the new record. Only kind 1 has one, hence button 0 stays disabled.
    l.UpdateReportButtons();
    EXPECT_TRUE(l.ReportButton(1)->isEnabled());
    EXPECT_FALSE(l.ReportButton(0)->isEnabled());

    gTallyReportKind = 1;
    TSF001 v;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("木取り表"));
    EXPECT_FALSE(v.SettingsMenuShown());
    ASSERT_EQ(v.Pages()->count(), 1);
    auto* g = qobject_cast<QTableWidget*>(v.Pages()->widget(0));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->item(0, 8)->text(), QStringLiteral("C-1"));
    EXPECT_EQ(g->item(0, 8)->foreground().color(), QColor(Qt::red));
    v.resize(800, 300);
    SaveShot(v, QStringLiteral("tsf001.png"));
    SaveShot(l, QStringLiteral("tsf005.png"));
}

// The report's layout file with a choice past its items typed in by hand
// (文字基点 0 to 9): 印刷ﾌﾟﾚﾋﾞｭｰ would lay the text out by the default in
// its place. It refuses, naming the file and the key, opens no preview and
// leaves the file byte for byte; the shipped file previews.
TEST_F(TallyFormsTest, APreviewRefusesALayoutChoicePastItsItems) {
    gTallyReportKind = 1;
    const std::string path = TallyLayoutPath();
    const std::string shipped = LoadFileBytes(path);
    const size_t sec = shipped.find("[" + TallyReportKindName(1) + "]");
    ASSERT_NE(sec, std::string::npos);
    // Searching from the section header skips the same key in earlier sections. The leading line
    // break and the equals sign keep 文字基点1 from matching inside a longer key such as 文字基点10.
    const size_t key = shipped.find("\n文字基点1=", sec);
    ASSERT_NE(key, std::string::npos);
    const size_t from = key + std::string("\n文字基点1=").size(), to = shipped.find("\r\n", from);
    std::string typed = shipped;
    // Replaces just the value between the equals sign and the line end; 10 is one past the last
    // item, 9.
    typed.replace(from, to - from, "10");
    SaveFileBytes(path, typed);
    TSF001 v;
    QAction* preview = nullptr;
    for (QAction* a : v.findChildren<QAction*>())
        if (a->text() == QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ")) preview = a;
    ASSERT_NE(preview, nullptr);
    int opened = 0;
    // A preview that opens all the same is closed, and counted.
    QTimer closer;
    // A modal dialog would hold trigger() until it closes. The timer still fires in the dialog's
    // own event loop, so it can reject the dialog and let the test go on.
    QObject::connect(&closer, &QTimer::timeout, [&opened] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++opened;
            d->reject();
        }
    });
    closer.start(20);
    ScriptedDialogs().Reset();
    preview->trigger();
    EXPECT_EQ(opened, 0);
    ASSERT_EQ(ScriptedDialogs().Count(), 1);
    EXPECT_NE(ScriptedDialogs().LastText().find(path), std::string::npos) << ScriptedDialogs().LastText();
    EXPECT_NE(ScriptedDialogs().LastText().find("[" + TallyReportKindName(1) + "] 文字基点1=10"), std::string::npos)
        << ScriptedDialogs().LastText();
    EXPECT_EQ(LoadFileBytes(path), typed);
    SaveFileBytes(path, shipped);
    ScriptedDialogs().Reset();
    preview->trigger();
    // The same action on the shipped bytes opens one preview, which also proves that the timer
    // would have caught one in the refused case.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(ScriptedDialogs().Count(), 0);
}

TEST_F(TallyFormsTest, FormsAreInstalledBehindTheSeam) {
    InstallTallyForms();
    EXPECT_NO_THROW(TallyForms());
    // The installed forms are shared by the process, so they are taken out again; asking for them
    // afterwards must throw, not return something stale.
    UninstallTallyForms();
    EXPECT_THROW(TallyForms(), EServiceNotAvailable);
}

}  // namespace
