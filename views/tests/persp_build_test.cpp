// Which model records the perspective builds, with which kind and colour,
// under the kind switches and storey buttons.

#include <gtest/gtest.h>

#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/scoped_model_testing.h"
#include "views/pers/persp_build.h"
#include "views/pers/persp_patterns.h"
#include "views/pers/persp_scene.h"

namespace {

// Kind and colour do not simply run on with the type number. Column type 3 gives 434 and 44, but
// type 4 gives 435 and 46, and type 13 falls back to the pair of type 1. The pair 0, 0 marks a
// wall type without a kind, here 7 and 10.
TEST(PerspBuild, KindAndColourByType) {
    struct Case {
        TPerspKindColor (*Fn)(int);
        int Type;
        uint16_t Kind;
        uint8_t Color;
    } cases[] = {
        {PerspColumnKind, 0, 431, 41}, {PerspColumnKind, 1, 432, 42}, {PerspColumnKind, 2, 433, 43},
        {PerspColumnKind, 3, 434, 44}, {PerspColumnKind, 4, 435, 46}, {PerspColumnKind, 12, 443, 54},
        {PerspColumnKind, 13, 432, 42}, {PerspBeamKind, 2, 445, 61},  {PerspBeamKind, 3, 446, 62},
        {PerspBeamKind, 0, 444, 56},    {PerspWallKind, 0, 449, 67},  {PerspWallKind, 4, 453, 71},
        {PerspWallKind, 5, 454, 72},    {PerspWallKind, 6, 455, 73},  {PerspWallKind, 7, 0, 0},
        {PerspWallKind, 9, 457, 75},    {PerspWallKind, 10, 0, 0},
    };
    for (const Case& c : cases) {
        const TPerspKindColor k = c.Fn(c.Type);
        EXPECT_EQ(k.Kind, c.Kind) << c.Type;
        EXPECT_EQ(k.ColorNo, c.Color) << c.Type;
    }
}

class PerspBuildModelTest : public ::testing::Test {
protected:
    // The record objects are reused, so the second column keeps the storeys and size of the first,
    // and the second wall its line and thickness.
    void SetUp() override {
        visible.fill(true);
        TColmRec c{};
        c.ColmType = 0, c.FloorLo = 1, c.FloorHi = 2, c.Width = 10500, c.Depth = 10500;
        M->Columns.Append(c);
        c.ColmType = 4, c.Pos = {91000, 0};
        M->Columns.Append(c);
        TWallRec w{};
        w.WallType = 0, w.FloorLo = 1, w.FloorHi = 2, w.Thickness = 10500, w.P2 = {91000, 0};
        M->Walls.Append(w);
        w.WallType = 7;  // never drawn
        M->Walls.Append(w);
        TSillRec s{};
        s.Line.P2 = {91000, 0}, s.Width = 10500, s.Depth = 10500;
        M->Sills.Append(s);
    }
    TScopedModel M;
    TPerspScene scene;
    TPerspKindVisible visible{};
};

TEST_F(PerspBuildModelTest, BuildsShownKindsOnShownStoreys) {
    BuildPerspMembers(scene, *M, visible, [](int) { return true; });
    // Five records give four elements: two columns, one sill and one wall.
    ASSERT_EQ(scene.Elems.size(), 4u);
    EXPECT_EQ(scene.Elems[0].Kind, 431);
    EXPECT_EQ(scene.Elems[1].ColorNo, 46);
    EXPECT_EQ(scene.Elems[2].Kind, 447);  // sills come before beams and walls
    EXPECT_EQ(scene.Elems[3].Kind, 449);
    EXPECT_EQ(scene.Elems[3].RecIndex, 1);

    scene.Clear();
    // Only the column of type 0 has kind 431; the one of type 4 has 435 and stays, so 4 - 1 = 3.
    visible[431] = false;
    BuildPerspMembers(scene, *M, visible, [](int) { return true; });
    EXPECT_EQ(scene.Elems.size(), 3u);

    // The first storey's button up hides sills too.
    scene.Clear();
    // Storey 2 is still on, yet columns and walls spanning 1 to 2 vanish: the lower storey
    // decides.
    BuildPerspMembers(scene, *M, visible, [](int Floor) { return Floor != 1; });
    EXPECT_TRUE(scene.Elems.empty());
}

TEST(PerspBuild, OnlyListedKindsCanBeVisible) {
    TPerspPatterns p;
    // Column type 12 does give kind 443, but this map keeps it out; 505 lies just past the highest
    // listed kind, 504.
    const TPerspKindVisible v = PerspKindVisible(p);
    EXPECT_FALSE(v[443]);  // 補強柱 is not in the list
    EXPECT_FALSE(v[505]);
}

}  // namespace
