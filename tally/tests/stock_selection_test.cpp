/*
 * Checks that the ticks on the stock lengths decide what the cutting may use. The tests add
 * masters whose entries are comma texts, with the length first and the tick second (-1 ticked, 0
 * not). BuildStockTabs turns the entries into tabs of rows, the test edits the rows, and
 * ConfirmStockTabs writes the ticks back to gMasterDataList, where MakeKidori then finds them. The
 * order matters: rows edited without a confirmation leave the masters as they were.
 */
#include <gtest/gtest.h>

#include "tally/stock_selection.h"
#include "tally/tally_cutting.h"
#include "tally/tests/tally_fixture.h"

namespace {

class StockSelectionTest : public TallyTest {
protected:
    std::vector<std::string> Entries(int Master) {
        std::vector<std::string> out;
        // The texts are copied out, so a list taken before a call can be compared with one taken
        // after it.
        const TStringList& e = gMasterDataList->GetItem(Master)->StockEntries;
        for (int i = 0; i < e.Count(); ++i) out.push_back(e[i]);
        return out;
    }
};

// 柱 105×105 with 3000, 4000 and 6000: with only 3000 ticked the two
// 2900 pieces are cut from two 3000 lengths, never one 6000.
TEST_F(StockSelectionTest, OnlyTheTickedLengthIsCut) {
    int m = AddMaster({"3000,-1,1,0,0,0,0", "4000,-1,1,0,0,0,0", "6000,-1,1,0,0,0,0"});
    AddOrMergePreData(Line(m, 2900, 2));
    std::vector<TStockTab> tabs = BuildStockTabs();
    ASSERT_EQ(tabs.size(), 1u);
    EXPECT_EQ(tabs[0].Type, 0);
    EXPECT_EQ(tabs[0].LengthHeader, "定尺");
    ASSERT_EQ(tabs[0].Rows.size(), 3u);
    EXPECT_EQ(tabs[0].Rows[2].Length, "6000");
    for (TStockRow& r : tabs[0].Rows) r.Usable = r.Length == "3000";
    ConfirmStockTabs(tabs);
    EXPECT_EQ(Entries(m)[1], "4000,0,1,0,0,0,0");
    MakeKidori(1, 0, 0);
    int stocks = 0;
    // The list holds the member line as well, so the cut stock lengths are picked out by
    // ReportKind 1.
    for (int i = 0; i < gPreDataList->Count(); ++i)
        if (Rec(i).ReportKind == 1) {
            ++stocks;
            EXPECT_EQ(Rec(i).StockLength, 3000);
        }
    EXPECT_EQ(stocks, 2);
}

TEST_F(StockSelectionTest, EditsWithoutConfirmationChangeNothing) {
    int m = AddMaster({"3000,-1,1,0,0,0,0", "4000,-1,0,0,0,0,0"});
    std::vector<std::string> before = Entries(m);
    std::vector<TStockTab> tabs = BuildStockTabs();
    // The rows are copies of the master's data, so clearing them here must not reach its entries.
    for (TStockRow& r : tabs[0].Rows) r.Usable = false;
    EXPECT_EQ(Entries(m), before);
}

TEST_F(StockSelectionTest, TabsOfTypesWithRowsAndTheWrittenBackSet) {
    gMasterDataList->AddMaster(28, 1, 2, 3, -1, [] {
        TStringList e;
        e.Add("12,-1,0,0,0,0,0");
        e.Add("24,-1,0,0,0,0,0");
        return e;
    }());
    gMasterDataList->AddMaster(5, 1, 2, 3, -1, TStringList{});
    std::vector<TStockTab> tabs = BuildStockTabs();
    ASSERT_EQ(tabs.size(), 1u);  // 根太 has no stock lengths: no tab
    EXPECT_EQ(tabs[0].Type, 28);
    EXPECT_EQ(tabs[0].LengthHeader, "厚み");
    tabs[0].Rows[0].Usable = false;
    ConfirmStockTabs(tabs);
    // 床合板 ticks are shown but not written back.
    EXPECT_EQ(gMasterDataList->GetItem(0)->StockEntries[0], "12,-1,0,0,0,0,0");
    // For these types the ticks of a confirmed tab are dropped; 28 is the one tried above.
    for (int t : {2, 19, 28, 36, 20}) EXPECT_FALSE(StockTypeWrittenBack(t)) << t;
    for (int t : {0, 1, 3, 18, 24, 27, 29, 35, 45, 46}) EXPECT_TRUE(StockTypeWrittenBack(t)) << t;
}

TEST_F(StockSelectionTest, SortPutsNarrowSectionsAndShortLengthsFirst) {
    int m = AddMaster({"6000,-1,1,0,0,0,0", "3000,-1,1,0,0,0,0", "4000,-1,1,0,0,0,0"});
    // There is one master, so m still names it after the sort and only its entries change places.
    SortStockMasters();
    std::vector<std::string> e = Entries(m);
    EXPECT_EQ(e[0].substr(0, 4), "3000");
    EXPECT_EQ(e[2].substr(0, 4), "6000");
}

}  // namespace
