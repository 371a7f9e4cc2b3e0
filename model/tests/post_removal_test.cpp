#include <gtest/gtest.h>

#include "model/access/element_bases.h"
#include "model/generation/post_removal.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_store.h"
#include "model/tables/model_appends.h"

namespace {

constexpr Double mm = 100;

struct TPostFixture {
    TScopedModel M;
    Integer Post = 0;

    TPostFixture() {
        M->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
        TColmRec c{};
        c.Width = c.Depth = 105 * mm;
        c.FloorLo = 1;
        c.FloorHi = 2;
        const int32_t k = AddColm(c, false);
        Post = OfsBaseValue(kBaseColumn) + M->Columns[k].ID;
    }
    int32_t Beam(TPoint2D A, TPoint2D B, Double Width, Double Depth) {
        TBeamRec b{};
        b.Line = {{A.X * mm, A.Y * mm}, {B.X * mm, B.Y * mm}};
        b.Width = Width * mm;
        b.Depth = Depth * mm;
        b.Floor = 2;
        return AddBeam(b, 0, 0);
    }
};

TEST(PostRemoval, CornerColumnLetsTheDeeperBeamRunThrough) {
    TPostFixture f;
    f.Beam({52.5, 0}, {2000, 0}, 105, 240);  // A
    f.Beam({0, 52.5}, {0, 2000}, 105, 120);  // B
    const Double none[7] = {};
    const Integer joint = AddKanaRec(f.Post, 1, 0, none, 0, 0, 0, 0, 0, 0, 0, 0);
    TColmRec c = f.M->Columns[1];
    c.JointNo1 = joint;
    f.M->Columns[1] = c;
    RemovePostWithDependants(f.Post, nullptr);
    EXPECT_EQ(f.M->Columns.Count(), 0);
    EXPECT_EQ(f.M->Kana.Count(), 0);
    ASSERT_EQ(f.M->Beams.Count(), 2);
    EXPECT_DOUBLE_EQ(+f.M->Beams[1].Line.P1.X, -5250);  // A to the far face of B
    EXPECT_DOUBLE_EQ(+f.M->Beams[1].Line.P2.X, 200000);
    EXPECT_DOUBLE_EQ(+f.M->Beams[2].Line.P1.Y, 5250);   // B keeps its end at A's side
}

TEST(PostRemoval, EqualBeamsInLineBecomeOne) {
    TPostFixture f;
    f.Beam({-2000, 0}, {-52.5, 0}, 105, 240);
    f.Beam({52.5, 0}, {2000, 0}, 105, 240);
    RemovePostWithDependants(f.Post, nullptr);
    ASSERT_EQ(f.M->Beams.Count(), 1);
    EXPECT_DOUBLE_EQ(+f.M->Beams[1].Line.P1.X, -200000);
    EXPECT_DOUBLE_EQ(+f.M->Beams[1].Line.P2.X, 200000);
}

TEST(PostRemoval, BeamsOfDifferentDepthOrRotatedAreNotJoined) {
    {
        TPostFixture f;
        f.Beam({-2000, 0}, {-52.5, 0}, 105, 240);
        f.Beam({52.5, 0}, {2000, 0}, 105, 150);
        RemovePostWithDependants(f.Post, nullptr);
        ASSERT_EQ(f.M->Beams.Count(), 2);
        EXPECT_DOUBLE_EQ(+f.M->Beams[1].Line.P2.X, -5250);
        EXPECT_DOUBLE_EQ(+f.M->Beams[2].Line.P1.X, 5250);
    }
    {
        TPostFixture f;
        f.Beam({40, 40}, {1000, 1000}, 105, 240);  // 45 degrees
        RemovePostWithDependants(f.Post, nullptr);
        EXPECT_DOUBLE_EQ(+f.M->Beams[1].Line.P1.X, 4000);
    }
}

}  // namespace
