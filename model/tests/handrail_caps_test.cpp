/*
 * Checks how balcony walls and columns become handrail cap segments, with a fake taking the place
 * of the service that would store them. SetUp installs the fake in the global placement slot; a
 * test then fills the scoped model through Wall and Column and runs Place, and the fake records
 * each segment it is handed. The tests judge those recorded calls and, for regeneration, what is
 * left in the Hagara table. Lengths are in hundredths of a millimetre.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/generation/handrail_caps.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "model/tables/model_appends.h"
#include "model/tables/scoped_model_testing.h"

namespace {

struct TCapCall {
    TPoint2D p1, p2;
    Byte storey;
    Double height;
};

// Checks the five values that must arrive unchanged from Place and keeps the four that the code
// under test works out itself.
class FakeCaps : public IHandrailCapPlacement {
public:
    bool PlaceHandrailCap(BuildingModel&, const TPoint2D& p1, const TPoint2D& p2, Byte storey, Integer c1, Integer c2,
                          Integer c3, Double l1, Double l2, Double height) override {
        EXPECT_EQ(c1, 11);
        EXPECT_EQ(c2, 12);
        EXPECT_EQ(c3, 13);
        EXPECT_DOUBLE_EQ(l1, 3000);
        EXPECT_DOUBLE_EQ(l2, 5000);
        calls.push_back({p1, p2, storey, height});
        // The call is recorded even when the answer is false, so a test can make placing fail and
        // still see that it was tried.
        return answer;
    }
    bool answer = true;
    std::vector<TCapCall> calls;
};

class HandrailCaps : public ::testing::Test {
protected:
    void SetUp() override {
        M->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
        SetHandrailCapPlacement(&fake);
    }
    // The slot holds a pointer to a member of this fixture, so it has to be emptied before the
    // fixture is destroyed.
    void TearDown() override { SetHandrailCapPlacement(nullptr); }
    // Balcony members of storey 2 with their tops Top above level 2.
    void Wall(TPoint2D a, TPoint2D b, Double top, Byte kind = 4) {
        // The record is copied out, filled and written back under the index that Append returned.
        const int32_t k = M->Walls.Append();
        TWallRec w = M->Walls[k];
        w.ID = k;
        w.WallType = kind;
        w.FloorLo = w.FloorHi = 2;
        w.Z2 = top;
        w.P1 = a;
        w.P2 = b;
        M->Walls[k] = w;
    }
    void Column(TPoint2D at, Double top, Byte kind = 2) {
        TColmRec c{};
        c.Pos = c.RefPoint = at;
        // 105 mm square: the column reaches 5250 to each side of its axis, so a 91000 wall ending
        // at one column gives 96250.
        c.Width = c.Depth = 10500;
        c.ColmType = kind;
        c.FloorLo = c.FloorHi = 2;
        c.Z2 = top;
        AddColm(Model(), c, false);
    }
    bool Place() { return PlaceHandrailCaps(Model(), 11, 12, 13, 3000, 5000); }
    // The call whose segment has the given length.
    const TCapCall* CallOfLength(Double len) const {
        // The first match wins, so two segments of equal length cannot be told apart. The pointer
        // is good only until the next call is recorded.
        for (const TCapCall& c : fake.calls)
            if (std::abs(std::hypot(c.p2.X - c.p1.X, c.p2.Y - c.p1.Y) - len) < 1e-6) return &c;
        return nullptr;
    }
    TScopedModel M;
    FakeCaps fake;
};

// Three balcony walls meeting at two balcony columns, one top height: the
// column axes lengthen the wall lines by half a column (52.5 mm) at each
// column. Hand-worked: 910 + 52.5 = 962.5 mm sides, 1820 + 105 = 1925 mm front.
TEST_F(HandrailCaps, OneGroupJoinsColumnAxesAndWallLines) {
    Column({0, 91000}, 110000);
    Column({182000, 91000}, 110000);
    Wall({0, 0}, {0, 91000}, 110000);
    Wall({0, 91000}, {182000, 91000}, 110000);
    Wall({182000, 91000}, {182000, 0}, 110000);
    Wall({0, 200000}, {91000, 200000}, 110000, 0);  // an exterior wall takes no part
    EXPECT_TRUE(Place());
    ASSERT_EQ(fake.calls.size(), 3u);
    ASSERT_NE(CallOfLength(96250), nullptr);
    ASSERT_NE(CallOfLength(192500), nullptr);
    for (const TCapCall& c : fake.calls) {
        EXPECT_EQ(c.storey, 2);
        EXPECT_DOUBLE_EQ(c.height, 110000 + 5000);  // top + length 2 above level 2
    }
}

TEST_F(HandrailCaps, TwoHeightsTwoGroups) {
    Wall({0, 0}, {91000, 0}, 110000);
    Wall({0, 50000}, {91000, 50000}, 90000);
    EXPECT_TRUE(Place());
    ASSERT_EQ(fake.calls.size(), 2u);
    std::vector<Double> heights{fake.calls[0].height, fake.calls[1].height};
    // The order in which the height groups are placed is not part of the contract, so the heights
    // are sorted before comparing.
    std::sort(heights.begin(), heights.end());
    EXPECT_DOUBLE_EQ(heights[0], 95000);
    EXPECT_DOUBLE_EQ(heights[1], 115000);
}

TEST_F(HandrailCaps, LoneColumnOrNothingPlacesNoCap) {
    EXPECT_FALSE(Place());
    Column({0, 0}, 110000);
    Column({50000, 0}, 110000, 1);  // not a balcony column
    EXPECT_FALSE(Place());
    EXPECT_TRUE(fake.calls.empty());
}

TEST_F(HandrailCaps, RegenerationReportsTheRemovalEvenWhenPlacingFails) {
    const int32_t k = M->Hagara.Append();
    THagaraRec h = M->Hagara[k];
    h.ID = 1;
    // A record with FrameKind 19 is what HandrailCapsExist finds and what regeneration removes.
    h.FrameKind = 19;
    M->Hagara[k] = h;
    Wall({0, 0}, {91000, 0}, 110000);
    EXPECT_TRUE(HandrailCapsExist(Model()));
    fake.answer = false;
    const TRegenerationResult r = RegenerateHandrailCaps(Model(), 11, 12, 13, 3000, 5000);
    EXPECT_TRUE(r.Removed);
    EXPECT_FALSE(r.Placed);
    EXPECT_TRUE(r.Changed());  // the caller keeps an undo step
    EXPECT_FALSE(HandrailCapsExist(Model()));

    // Without a placement nothing is removed.
    const int32_t k2 = M->Hagara.Append();
    THagaraRec h2 = M->Hagara[k2];
    h2.ID = 2;
    h2.FrameKind = 19;
    M->Hagara[k2] = h2;
    // With the slot empty, regeneration must throw before it removes the old caps; otherwise the
    // model would lose them with nothing to replace them.
    SetHandrailCapPlacement(nullptr);
    EXPECT_THROW(RegenerateHandrailCaps(Model(), 11, 12, 13, 3000, 5000), EServiceNotAvailable);
    EXPECT_TRUE(HandrailCapsExist(Model()));
}

}  // namespace
