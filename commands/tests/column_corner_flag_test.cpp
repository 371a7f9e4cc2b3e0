// The outside-corner setting of columns, one storey at a time.

#include <gtest/gtest.h>

#include "commands/columns/column_edit_commands.h"
#include "model/tables/element_records.h"
#include "model/tables/model_appends.h"
#include "model/tables/record_types.h"
#include "tests/support/harness/command_harness.h"

namespace {

// Hands back a copy, so the test macros get a plain value and not a reference to the record's
// field.
template <class T>
T V(T X) {
    return X;
}

class CornerFlagTest : public ::testing::Test {
protected:
    CornerFlagTest() {
        H.Core.SetGridDivision(0);
        H.Model->LevelHeights = {0, 0, 273000, 546000, 546000, 546000, 546000};
        // A through column of storeys 1 and 2 (fixed outside corner on 1) and
        // a hidden one.
        Through = Column({0, 0}, true);
        // Attr152 holds one setting per storey, counted from 0: [0] is storey 1, as Setting's
        // Floor - 1 shows.
        TColmRec r = H.Model->Columns[Through];
        r.Attr152[0] = 1;
        H.Model->Columns[Through] = r;
        Hidden = Column({182000, 0}, false);
    }
    int32_t Column(const TPoint2D& At, bool Shown) {
        TColmRec c{};
        c.FloorLo = 0;
        c.FloorHi = 2;
        c.Width = c.Depth = 10500;
        c.Pos = At;
        const int32_t i = AddColm(*H.Model, c, true);
        TColmRec r = H.Model->Columns[i];
        // Set on the stored record after adding, with only the displayed bit changed and the other
        // flags kept.
        r.Flags = Shown ? (r.Flags | kFlagDisplayed) : (r.Flags & ~kFlagDisplayed);
        H.Model->Columns[i] = r;
        return i;
    }
    // Queues the choice before the click that uses it, and marks the call count first so that only
    // this click's results are searched. The last one that is not 0 is returned; 0 means that
    // nothing changed.
    uint8_t ClickWith(uint8_t Choice, const TPoint2D& At) {
        TCornerFlagValues v;
        v.Flag = Choice;
        H.Panel.Queue(v);
        const size_t from = H.Calls.size();
        H.Click(At);
        uint8_t last = 0;
        for (uint8_t r : H.ResultsSince(from))
            if (r != 0) last = r;
        return last;
    }
    uint8_t Setting(int32_t I, int Floor) { return V(H.Model->Columns[I].Attr152[Floor - 1]); }

    TCommandHarness H;
    int32_t Through = 0, Hidden = 0;
};

TEST_F(CornerFlagTest, TheSameSettingAnswersNothingAndAnotherStoreyKeepsItsOwn) {
    H.ChangeFloor(1);
    H.Start(cOpColm_DeFlg);
    ASSERT_FALSE(H.Panel.Calls.empty());
    EXPECT_EQ(H.Panel.Calls.back().Call.Mode, cPanelModeShow);
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "出隅判定変更");
    EXPECT_EQ(ClickWith(1, {500, 500}), 0);
    EXPECT_EQ(Setting(Through, 1), 1);
    H.Escape();

    H.ChangeFloor(2);
    H.Start(cOpColm_DeFlg);
    EXPECT_EQ(ClickWith(2, {500, 500}), 2);
    EXPECT_EQ(Setting(Through, 2), 2);
    EXPECT_EQ(Setting(Through, 1), 1);
    // Going back to 0 is a change like any other and answers 2, while choosing 1 where 1 already
    // stood answered 0.
    EXPECT_EQ(ClickWith(0, {500, 500}), 2);
    EXPECT_EQ(Setting(Through, 2), 0);
    EXPECT_EQ(Setting(Through, 1), 1);
    // Away from any column, and a hidden column, change nothing.
    EXPECT_EQ(ClickWith(1, {91000, 91000}), 0);
    // The click is right on the hidden column, so it is the missing flag and not the distance that
    // keeps it out.
    EXPECT_EQ(ClickWith(1, {182000, 0}), 0);
    EXPECT_EQ(Setting(Hidden, 2), 0);
}

TEST(CornerFlagMarkers, FixedSettingsHaveTheirMarkAndAutomaticNone) {
    EXPECT_STREQ(CornerFlagMarker(0), "");
    EXPECT_STREQ(CornerFlagMarker(1), "◇");
    EXPECT_STREQ(CornerFlagMarker(2), "※");
}

}  // namespace
