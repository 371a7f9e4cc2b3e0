#include <gtest/gtest.h>

#include <memory>

#include "calc/results/parts/keisan_walls.h"

namespace {

void AddWall(TList_KeisanWall& L, int32_t WallIndex) {
    auto w = std::make_unique<TKeisanWall>();
    w->SetWallIndex(WallIndex);
    L.Add(std::move(w));
}

// The lookup remembers positions; removing, swapping, adding and clearing
// entries must never answer a position that no longer holds the wall.
TEST(KeisanWallLookup, PositionsFollowTheList) {
    TList_KeisanWall walls;
    for (int32_t w : {5, 7, 9}) AddWall(walls, w);
    EXPECT_EQ(walls.IndexOfId(7), 1);
    EXPECT_EQ(walls.IndexOfId(9), 2);
    EXPECT_EQ(walls.IndexOfId(4), -1);
    walls.Delete(0);
    EXPECT_EQ(walls.IndexOfId(5), -1);
    EXPECT_EQ(walls.IndexOfId(9), 1);
    EXPECT_EQ(walls.IndexOfId(7), 0);
    walls.Exchange(0, 1);
    EXPECT_EQ(walls.IndexOfId(7), 1);
    EXPECT_EQ(walls.IndexOfId(9), 0);
    AddWall(walls, 4);
    EXPECT_EQ(walls.IndexOfId(4), 2);
    walls.Clear();
    EXPECT_EQ(walls.IndexOfId(9), -1);
    for (int32_t w : {9, 3}) AddWall(walls, w);
    EXPECT_EQ(walls.IndexOfId(9), 0);
    EXPECT_EQ(walls.IndexOfId(3), 1);
    EXPECT_EQ(walls.IndexOfId(7), -1);
}

}  // namespace
