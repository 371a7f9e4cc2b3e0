// The inside-corner member placed in a wall corner through the harness.

#include <gtest/gtest.h>

#include <array>

#include "commands/walls/inside_corner_input.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/model_appends.h"
#include "tests/support/harness/command_harness.h"

namespace inside_corner_input_test {

namespace {

// Packed fields are copied before the matchers bind them.
template <class T>
T V(T X) {
    return X;
}

// A wall along Y, (0,0)-(0,1820 mm), 105 mm thick, on storey 1.
class InsideCornerTest : public ::testing::Test {
protected:
    // Appends the wall, then sets the displayed flag by copying the stored record, changing it and
    // writing it back. The OR keeps the flags the append may have set.
    InsideCornerTest() {
        H.Core.SetGridDivision(0);
        H.Model->LevelHeights = {0, 0, 273000, 546000, 546000, 546000, 546000};
        TWallRec w{};
        w.Thickness = 10500;
        w.FloorLo = 1;
        w.FloorHi = 2;
        w.P1 = {0, 0};
        w.P2 = {0, 182000};
        std::array<TPoint2D, 0> none{};
        Wall = AddWall(*H.Model, w, 0, true, none);
        TWallRec r = H.Model->Walls[Wall];
        r.Flags = r.Flags | kFlagDisplayed;
        H.Model->Walls[Wall] = r;
    }
    static TInsideCornerValues Sizes() {
        TInsideCornerValues v;
        // Three material codes followed by width and depth, 45 by 60 mm; the first test reads them
        // back in this order.
        v.Member = {7, 11, 12, 4500, 6000};
        return v;
    }
    // Clicks the wall's middle to pick it, then moves to and clicks the corner. Returns the last
    // nonzero result of the corner click alone, or 0 if every event returned 0. The panel's answer
    // must be queued beforehand.
    uint8_t PlaceAt(const TPoint2D& Corner) {
        H.Click({0, 91000});
        H.Move(Corner);
        // Taken after the pick, so results of the first click are not counted.
        const size_t from = H.Calls.size();
        H.Click(Corner);
        uint8_t last = 0;
        for (uint8_t r : H.ResultsSince(from))
            if (r != 0) last = r;
        return last;
    }

    TCommandHarness H;
    int32_t Wall = 0;
};

TEST_F(InsideCornerTest, TheEndCornerPlacesTheMemberInsideAndTheSameCornerAgainOverlaps) {
    H.Start(cOpInTyo_Inp);
    H.Panel.Queue(Sizes());
    // The pointer lies just outside the corner (-5250, 182000). The member's centre moves inwards
    // by half its depth across the wall, -5250 + 3000 = -2250, and half its width along it, 182000
    // - 2250 = 179750.
    EXPECT_EQ(PlaceAt({-5300, 182100}), 2);
    ASSERT_EQ(H.Model->Hagara.Count(), 1);
    const THagaraRec m = H.Model->Hagara[1];
    EXPECT_NEAR(m.P1.X, -2250, 1e-6);
    EXPECT_NEAR(m.P1.Y, 179750, 1e-6);
    EXPECT_NEAR(m.P2.X, -2250, 1e-6);
    EXPECT_NEAR(m.P2.Y, 179750, 1e-6);
    // Tenths of a degree: the wall runs along +Y, at 90 degrees.
    EXPECT_DOUBLE_EQ(V(m.Angle), 900);
    EXPECT_EQ(V(m.WallID), H.Model->Walls[Wall].ID);
    EXPECT_EQ(V(m.FrameKind), 9);
    EXPECT_EQ(V(m.FloorLo), 1);
    EXPECT_EQ(V(m.FloorHi), 2);
    EXPECT_EQ(V(m.OpeningID), -1);
    EXPECT_EQ(V(m.MatCode1), 7);
    EXPECT_EQ(V(m.MatCode2), 11);
    EXPECT_EQ(V(m.MatCode3), 12);
    EXPECT_DOUBLE_EQ(V(m.Width), 4500);
    EXPECT_DOUBLE_EQ(V(m.Depth), 6000);
    // This bit is set while the wall is picked and must be clear once the member is placed.
    EXPECT_EQ(H.Model->Walls[Wall].Flags & 2u, 0u);
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "入り隅調整材入力");

    // The same corner again gives a different result and a message, and adds no record.
    EXPECT_EQ(PlaceAt({-5300, 182100}), 3);
    EXPECT_EQ(H.Model->Hagara.Count(), 1);
    ASSERT_FALSE(H.Messages().empty());
    EXPECT_EQ(H.Messages().back(), "重なりがあります");
    EXPECT_EQ(H.Model->Walls[Wall].Flags & 2u, 0u);
}

TEST_F(InsideCornerTest, EachCornerMovesInwardsAndCancelKeepsTheWallPicked) {
    struct TCase {
        TPoint2D Pointer, Expected;
    };
    // Right of the wall's direction is +X; start corners step W/2 towards the end.
    const TCase cases[] = {
        {{5300, -100}, {2250, 2250}},
        {{-5300, -100}, {-2250, 2250}},
        {{5300, 182100}, {2250, 179750}},
    };
    H.Start(cOpInTyo_Inp);
    H.Panel.Queue(Sizes());
    int32_t count = 0;
    for (const TCase& c : cases) {
        EXPECT_EQ(PlaceAt(c.Pointer), 2);
        // The macro evaluates its arguments once, so the count rises by one per case and is also
        // the index of the newest record.
        ASSERT_EQ(H.Model->Hagara.Count(), ++count);
        EXPECT_NEAR(H.Model->Hagara[count].P1.X, c.Expected.X, 1e-6);
        EXPECT_NEAR(H.Model->Hagara[count].P1.Y, c.Expected.Y, 1e-6);
    }
    EXPECT_TRUE(H.Panel.Calls.back().Call.Silent);  // 連続 ticked after the first
    // Without this the panel would stay silent and the queued cancel would not stand for a user's
    // answer.
    H.SetContinuous(false);
    H.Panel.QueueCancel();
    EXPECT_EQ(PlaceAt({-5300, 182100}), 0);
    // Still in the corner step: a second click asks again.
    H.Panel.QueueCancel();
    // A plain click, since the wall is still picked and PlaceAt would click it again first.
    H.Click({-5300, 182100});
    EXPECT_EQ(H.Model->Hagara.Count(), count);
    EXPECT_EQ(H.Step().Step, 1);
    EXPECT_NE(H.Model->Walls[Wall].Flags & 2u, 0u);
    // Only now is the pick dropped: the step returns to 0 and the wall's bit is cleared.
    H.RightClick({0, 91000});
    EXPECT_EQ(H.Step().Step, 0);
    EXPECT_EQ(H.Model->Walls[Wall].Flags & 2u, 0u);
}

}  // namespace

}  // namespace inside_corner_input_test
