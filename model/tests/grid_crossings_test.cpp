#include <gtest/gtest.h>

#include "core/numeric_helpers.h"
#include "model/outlines/grid_crossings.h"
#include "model/tables/level_heights.h"
#include "model/tests/two_bay_fixture.h"

namespace {

// The fixture's axes: X 1, 2, 3 at 0, 182000, 364000; Y い, ろ at 0, 182000.
class GridCrossings : public ::testing::Test {
protected:
    void SetUp() override {
        fSegs = gAxisSegments;
        fInfo = gBuildInfo;
        gAxisSegments.clear();
    }
    void TearDown() override {
        gAxisSegments = fSegs;
        gBuildInfo = fInfo;
    }
    TTwoBayModel f;

private:
    std::vector<TAxisSegRec> fSegs;
    TBuildInfoRec fInfo;
};

TEST_F(GridCrossings, NearestAxisByKindSet) {
    // A vertical axis line 100 units right of axis 1, from axis line record 7.
    gAxisSegments.push_back({7, kFlagDisplayed, 0, 0, {{100, -10000}, {100, 200000}}});
    const struct {
        const char* what;
        TPoint2D point;
        std::vector<int> kinds;
        bool found;
        Integer index;
        Byte kind;
    } cases[] = {
        {"all: the axis line is nearest", {150, 91000}, {}, true, 7, 2},
        {"{4}: X positions only", {150, 91000}, {4}, true, 1, 0},
        {"{2}: horizontal only", {150, 91000}, {2}, true, 1, 1},  // Y axis い, 91000 away
        {"X and Y equally near: X wins", {1000, 1000}, {4, 5}, true, 1, 0},
        {"axis position before an equally near line", {50, 91000}, {}, true, 1, 0},
        {"beyond the distance", {91000, 300000}, {4}, false, 0, 255},
    };
    for (const auto& c : cases) {
        TAxisKindSet set;
        for (int k : c.kinds) set.set(static_cast<size_t>(k));
        Integer index = -5;
        Byte kind = 255;
        EXPECT_EQ(FindNearest_GridAxis(c.point, index, kind, 95000, set, true), c.found) << c.what;
        EXPECT_EQ(index, c.index) << c.what;
        EXPECT_EQ(kind, c.kind) << c.what;
    }
}

TEST_F(GridCrossings, NearestCrossing) {
    TPoint2D cross{-1, -1};
    EXPECT_TRUE(NearestGridIntersection({1000, 500}, cross, {}, 5000, 0, true));
    EXPECT_DOUBLE_EQ(cross.X, 0);
    EXPECT_DOUBLE_EQ(cross.Y, 0);
    cross = {-1, -1};
    EXPECT_FALSE(NearestGridIntersection({3000, 4000}, cross, {}, 5000, 0, true));  // exactly 5000 away
    EXPECT_DOUBLE_EQ(cross.X, -1);
    EXPECT_TRUE(NearestGridIntersection({3000, 4000}, cross, {}, 5000.001, 0, true));
    f.M->AxisPosY.SetCount(0);
    cross = {-1, -1};
    EXPECT_FALSE(NearestGridIntersection({1000, 500}, cross, {}, 5000, 0, true));  // only parallel axes
    EXPECT_DOUBLE_EQ(cross.X, -1);
}

TEST_F(GridCrossings, HeightLinesAndLevels) {
    // A user line 300 mm above, then a floor line 300 mm below storey 1's datum.
    const struct {
        Byte kind, floor;
        Double z;
    } lines[] = {{0, 1, 30000}, {1, 1, -30000}, {1, 2, 0}};
    for (const auto& l : lines) {
        const int32_t k = f.M->Grids.Append();
        f.M->Grids[k].Kind = l.kind;
        f.M->Grids[k].Floor = l.floor;
        f.M->Grids[k].Z = l.z;
    }
    Double diff = 0;
    EXPECT_EQ(NearestGridRecByHeight(1, diff, -1, 0), 2);  // the floor line on a tie
    EXPECT_DOUBLE_EQ(diff, 30000);
    EXPECT_EQ(NearestGridRecByHeight(1, diff, 0, 0), 1);
    EXPECT_DOUBLE_EQ(diff, -30000);
    EXPECT_EQ(NearestGridRecByHeight(2, diff, -1, 1000), 3);
    EXPECT_THROW(NearestGridRecByHeight(7, diff, -1, 0), ERangeError);
    EXPECT_EQ(FindGridRecOfLevel(2), 3);
    EXPECT_EQ(FindGridRecOfLevel(3), 0);
    EXPECT_DOUBLE_EQ(GridRecZ(1), 75000);
    EXPECT_DOUBLE_EQ(HeightAboveGridRec(1, 2, 0), 300000 - 75000);
    EXPECT_EQ(NearestFloorLineOfGridRec(1, diff), 2);
    EXPECT_DOUBLE_EQ(diff, 60000);

    gBuildInfo.FloorCount = 2;
    EXPECT_EQ(LevelOfHeight(300000), 2);
    EXPECT_EQ(LevelOfHeight(300000 - 0.00005), 2);
    EXPECT_EQ(LevelOfHeight(299999), 1);
    EXPECT_EQ(LevelOfHeight(-100), 1);
    EXPECT_EQ(LevelOfHeight(900000), 3);
}

TEST_F(GridCrossings, AxisTexts) {
    EXPECT_EQ(FormatAxisOffset(-50000), " " + Inner100ToStr(-50000));
    EXPECT_EQ(FormatAxisOffset(20000), "");
    std::string x, y;
    FormatPointTexts({45500, 0}, x, y);
    EXPECT_EQ(x, "1 +455");
    EXPECT_EQ(y, "い");
    FormatPointTexts({192000, 182000}, x, y);
    EXPECT_EQ(x, "2");
    EXPECT_EQ(y, "ろ");
    f.M->AxisPosY[1].NoNaming = 1;
    f.M->AxisPosY[2].NoNaming = 1;
    FormatPointTexts({0, 12300}, x, y);
    EXPECT_EQ(y, Inner100ToStr(12300));
}

}  // namespace
