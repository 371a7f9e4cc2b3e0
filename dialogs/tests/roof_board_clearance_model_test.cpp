/*
 * Checks the model behind the roof board clearance dialog by loading a pattern set, editing it as
 * the form would and storing it back. The model edits one tab at a time through shared text and
 * switch fields, so selecting a tab or storing has to save the current fields first. Lowering the
 * count hides patterns without discarding them.
 */
#include <gtest/gtest.h>

#include "dialogs/roof_board_clearance_model.h"
#include "platform/exceptions.h"

namespace {
TRoplPatternSet FiveNamedPatterns() {
    TRoplPatternSet set;
    set.Count = 5;
    // All ten patterns are filled although only five are in use.
    for (int i = 0; i < 10; ++i) {
        set.Patterns[i].Name.set(std::string("型") + char('0' + i));
        set.Patterns[i].Clearances[0] = 100.0 * i;
    }
    return set;
}
}  // namespace

TEST(RoofBoardClearanceModel, CountIsKeptWithinOneToTen) {
    struct Case {
        uint8_t in, out;
    } cases[] = {{0, 1}, {1, 1}, {7, 7}, {12, 10}};
    for (const Case& c : cases) {
        TRoplPatternSet set;
        set.Count = c.in;
        TRoofBoardClearanceModel m;
        m.LoadPatterns(set);
        EXPECT_EQ(m.TabCaptions().size(), c.out);
        m.StorePatterns(set);
        EXPECT_EQ(set.Count, c.out);
    }
}

TEST(RoofBoardClearanceModel, HiddenTabsKeepTheirPatterns) {
    TRoplPatternSet set = FiveNamedPatterns();
    TRoofBoardClearanceModel m;
    m.LoadPatterns(set);
    m.SelectTab(4);
    m.ValueTexts[0] = "-15.5";
    m.Switches[1] = 1;
    // Tab 4 no longer exists with two tabs, so the selection returns to 0. The edits made on it
    // must survive until the count goes up again.
    m.CountChanged("2");
    EXPECT_EQ(m.CurrentTab(), 0);
    m.CountChanged("5");
    EXPECT_EQ(m.TabCaptions(), (std::vector<std::string>{"設定1", "設定2", "設定3", "設定4", "設定5"}));
    m.SelectTab(4);
    EXPECT_EQ(m.NameText, "型4");
    EXPECT_EQ(m.ValueTexts[0], "-15.5");
    m.NameText.clear();  // an emptied name keeps the old one
    // Text that is not a number throws and leaves the count at 5.
    EXPECT_THROW(m.CountChanged("五"), EConvertError);
    EXPECT_EQ(m.Count(), 5);
    m.StorePatterns(set);
    EXPECT_EQ(set.Patterns[4].Name.str(), "型4");
    // The form shows hundredths as decimals: "-15.5" is stored as -1550.
    EXPECT_EQ(set.Patterns[4].Clearances[0], -1550);
    EXPECT_EQ(set.Patterns[4].Switches[1], 1);
    EXPECT_EQ(set.Patterns[3].Clearances[0], 300);
}

TEST(RoofBoardClearanceModel, NamesAreCutToTwentyBytes) {
    TRoplPatternSet set;
    TRoofBoardClearanceModel m;
    m.LoadPatterns(set);
    m.NameText = "野地合板外周領域クリア設定";  // 26 bytes
    m.StorePatterns(set);
    // Each of these characters takes two bytes, so the 20-byte limit keeps 10 of the 13.
    EXPECT_EQ(set.Patterns[0].Name.str(), "野地合板外周領域クリ");
    EXPECT_TRUE(TRoofBoardClearanceModel::KeyAllowed('-'));
    EXPECT_FALSE(TRoofBoardClearanceModel::KeyAllowed('+'));
}
