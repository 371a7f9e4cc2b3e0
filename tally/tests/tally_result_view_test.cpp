/*
 * Checks what follows a tally run and what the user is offered from it: the data file on disk, the
 * launcher buttons, and the viewer tabs built from the records. Results pass through the global
 * gPreDataList, which a test either fills itself or lets RunTally work on, and the launcher and
 * viewer functions then read it. Button titles come from the layout ini instead, so that file has
 * to be written before LauncherButtons is called.
 */
#include <gtest/gtest.h>

#include "model/tables/building_model.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "tally/tally_result_view.h"
#include "tally/tests/tally_fixture.h"

namespace {

class ResultViewTest : public TallyTest {};

TEST_F(ResultViewTest, CancelledRunKeepsTheDataFile) {
    const std::string file = gDataDir + "/PreD.Dat";
    TMemoryStream(std::string("old")).SaveToFile(file);
    AddOrMergePreData(Line(AddMaster({"3000,-1,1,0,0,0,0"}), 1000));
    // Returning false from the callback cancels the run: both lists end up empty, while the three
    // bytes of "old" stay on disk as the sign that the file was not rewritten.
    RunTally(Model(), [](bool&) { return false; });
    EXPECT_EQ(gPreDataList->Count(), 0);
    EXPECT_EQ(gMasterDataList->Count(), 0);
    ASSERT_TRUE(FileExists(file));
    EXPECT_EQ(FileSizeOf(file), 3);

    // Confirmed on an empty building: an empty tally removes the file.
    RunTally(Model(), [](bool& hardware) {
        hardware = false;
        return true;
    });
    EXPECT_FALSE(FileExists(file));
}

TEST_F(ResultViewTest, ButtonsTakeTheLayoutTitlesAndRecordsEnableThem) {
    TMemIniFile ini(gMastDir + "/SyukeiPre.ini");
    ini.WriteString("木取り表", "$帳票タイトル$", "木取り一覧");
    ini.UpdateFile();
    std::vector<TLauncherButton> b = LauncherButtons();
    ASSERT_EQ(b.size(), 9u);
    EXPECT_EQ(b[0].Caption, "集計リスト");
    EXPECT_EQ(b[1].Caption, "木取り一覧");
    EXPECT_TRUE(b[3].Visible);
    EXPECT_FALSE(b[4].Visible);
    TPreData r;
    r.ReportKind = 2;
    gPreDataList->AddCopy(r);
    r.ReportKind = 21;
    gPreDataList->AddCopy(r);
    EXPECT_TRUE(ReportKindHasRecords(2));
    EXPECT_FALSE(ReportKindHasRecords(3));
}

// A 木取り表 record without stock length is red, its tab too; a record of
// three pieces gives two further rows of piece columns only.
TEST_F(ResultViewTest, CuttingSheetRowsAndRedTabs) {
    TPreData r;
    r.ReportKind = 1;
    r.MemberType = 0;
    r.StockLength = 4000;
    r.PieceCount = 3;
    r.PieceName[0].set("C1");
    r.PieceName[1].set("C2");
    r.PieceName[2].set("C3");
    r.PieceLength[1] = 1234.565;
    r.Width = 105;
    gPreDataList->AddCopy(r);
    // The same local is altered and added again; the first tab staying uncoloured, with 4000 in
    // its row, relies on the list holding its own copy.
    r.MemberType = 1;
    r.StockLength = 0;
    r.PieceCount = 1;
    gPreDataList->AddCopy(r);
    std::vector<TViewerTab> tabs = BuildViewerTabs(1);
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_EQ(tabs[0].Caption, "柱");
    EXPECT_FALSE(tabs[0].Red);
    ASSERT_EQ(tabs[0].Rows.size(), 3u);
    EXPECT_EQ(tabs[0].Columns.size(), 12u);
    EXPECT_EQ(tabs[0].Columns[0].Width, 0);
    EXPECT_EQ(tabs[0].Rows[0][4], "105");
    EXPECT_EQ(tabs[0].Rows[0][6], "4000");
    EXPECT_EQ(tabs[0].Rows[1][0], "0");
    EXPECT_EQ(tabs[0].Rows[1][1], "");
    EXPECT_EQ(tabs[0].Rows[1][8], "C2");
    // 1234.565 is shown with two decimals, rounded up to 1234.57.
    EXPECT_EQ(tabs[0].Rows[1][9], "1234.57");
    EXPECT_TRUE(tabs[1].Red);
    EXPECT_TRUE(tabs[1].RedRows[0]);
    EXPECT_TRUE(BuildViewerTabs(5).empty());
}

}  // namespace
