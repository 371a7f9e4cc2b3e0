/*
 * Removes a post from a small model and checks what becomes of the beams, walls and records that
 * hung on it. Each test builds a TPostFixture, adds members around the origin where the post
 * stands, calls RemovePostWithDependants with or without a replacement column, then reads the
 * tables back. Table rows count from 1, so Beams[1] is the first beam added. The fixture must
 * exist before members are added, as they go in through Model() and are read through its M.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/access/joint_store.h"
#include "model/generation/post_removal.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/model_appends.h"
#include "model/tables/scoped_model_testing.h"

namespace post_removal_test {

namespace {

// Lengths are stored in hundredths of a millimetre: 52.5 mm is 5250.
constexpr Double mm = 100;

// One 105 mm square post at the origin from level 1 to level 2, so its faces lie at +-5250. Post
// holds the member number that the removal takes, not the row: the base offset for columns plus
// the record's ID.
struct TPostFixture {
    TScopedModel M;
    Integer Post = 0;

    TPostFixture() {
        M->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
        TColmRec c{};
        c.Width = c.Depth = 105 * mm;
        c.FloorLo = 1;
        c.FloorHi = 2;
        const int32_t k = AddColm(Model(), c, false);
        Post = OfsBaseValue(kBaseColumn) + M->Columns[k].ID;
    }
    // Takes mm and returns the new row. The beam lies on floor 2, the level where the post's head
    // is.
    int32_t Beam(TPoint2D A, TPoint2D B, Double Width, Double Depth) {
        TBeamRec b{};
        b.Line = {{A.X * mm, A.Y * mm}, {B.X * mm, B.Y * mm}};
        b.Width = Width * mm;
        b.Depth = Depth * mm;
        b.Floor = 2;
        return AddBeam(Model(), b, 0, 0);
    }
};

// A meets B at a corner. A, 240 deep against 120, is lengthened from 5250 past the centre to
// -5250, the outer face of the 105 wide B, while B still stops at A's side.
TEST(PostRemoval, CornerColumnLetsTheDeeperBeamRunThrough) {
    TPostFixture f;
    f.Beam({52.5, 0}, {2000, 0}, 105, 240);  // A
    f.Beam({0, 52.5}, {0, 2000}, 105, 120);  // B
    const Double none[7] = {};
    const Integer joint = AddKanaRec(Model(), f.Post, 1, 0, none, 0, 0, 0, 0, 0, 0, 0, 0);
    // c is a copy, so the joint number reaches the table only when the record is assigned back.
    TColmRec c = f.M->Columns[1];
    c.JointNo1 = joint;
    f.M->Columns[1] = c;
    // A joint-end record at A's end by the post goes: A now runs through.
    TShikuEndRec e{};
    e.Member = OfsBaseValue(kBaseBeam) + f.M->Beams[1].ID;
    e.End = 0;
    AddShikuEnd(Model(), e);
    // A beam marked by an earlier selection elsewhere is not deleted.
    const int32_t other = f.Beam({5000, 5000}, {6000, 5000}, 105, 240);
    // The mark must not be taken for one set by the removal itself; the count of 3 below proves
    // that this beam stays.
    TBeamRec marked = f.M->Beams[other];
    marked.Mark = 1;
    f.M->Beams[other] = marked;
    RemovePostWithDependants(Model(), f.Post, nullptr);
    EXPECT_EQ(f.M->Columns.Count(), 0);
    EXPECT_EQ(f.M->Kana.Count(), 0);
    EXPECT_EQ(f.M->ShikuEnds.Count(), 0);
    ASSERT_EQ(f.M->Beams.Count(), 3);
    EXPECT_DOUBLE_EQ(+f.M->Beams[1].Line.P1.X, -5250);  // A to the far face of B
    EXPECT_DOUBLE_EQ(+f.M->Beams[1].Line.P2.X, 200000);
    EXPECT_DOUBLE_EQ(+f.M->Beams[2].Line.P1.Y, 5250);   // B keeps its end at A's side
}

// The two beams end at opposite post faces with a 105 mm gap. The first row survives and takes
// over the far end of the second, so it runs from -200000 to 200000.
TEST(PostRemoval, EqualBeamsInLineBecomeOne) {
    TPostFixture f;
    f.Beam({-2000, 0}, {-52.5, 0}, 105, 240);
    f.Beam({52.5, 0}, {2000, 0}, 105, 240);
    RemovePostWithDependants(Model(), f.Post, nullptr);
    ASSERT_EQ(f.M->Beams.Count(), 1);
    EXPECT_DOUBLE_EQ(+f.M->Beams[1].Line.P1.X, -200000);
    EXPECT_DOUBLE_EQ(+f.M->Beams[1].Line.P2.X, 200000);
}

// Neither case moves an end: beams of 240 and 150 depth keep the gap the post leaves, and a lone
// diagonal beam keeps its start at 4000, inside the post's outline.
TEST(PostRemoval, BeamsOfDifferentDepthOrRotatedAreNotJoined) {
    {
        TPostFixture f;
        f.Beam({-2000, 0}, {-52.5, 0}, 105, 240);
        f.Beam({52.5, 0}, {2000, 0}, 105, 150);
        RemovePostWithDependants(Model(), f.Post, nullptr);
        ASSERT_EQ(f.M->Beams.Count(), 2);
        EXPECT_DOUBLE_EQ(+f.M->Beams[1].Line.P2.X, -5250);
        EXPECT_DOUBLE_EQ(+f.M->Beams[2].Line.P1.X, 5250);
    }
    {
        TPostFixture f;
        f.Beam({40, 40}, {1000, 1000}, 105, 240);  // 45 degrees
        RemovePostWithDependants(Model(), f.Post, nullptr);
        EXPECT_DOUBLE_EQ(+f.M->Beams[1].Line.P1.X, 4000);
    }
}

// A replacement is passed as a third argument. When it carries the point, both beams remain and
// meet at its centre, X = 0; otherwise they merge as if no post had come back.
TEST(PostRemoval, ReplacementThatCarriesThePointJoinsNothing) {
    struct TCase {
        const char* what;
        Byte headWins;
        Double headOffset;  // replacement head above level 2
        size_t beams;
    };
    // Offsets are in hundredths of a millimetre: -10000 puts the head 100 mm below level 2, less
    // than the beams' 240 mm depth, and 10000 puts it 100 mm above.
    const std::vector<TCase> cases = {
        {"head wins: both brought to its centre", 1, -10000, 2},
        {"head above the beams: carried", 0, 10000, 2},
        {"head stops inside the beams and does not win: joined as without it", 0, -10000, 1},
    };
    for (const TCase& c : cases) {
        TPostFixture f;
        f.Beam({-2000, 0}, {-52.5, 0}, 105, 240);
        f.Beam({52.5, 0}, {2000, 0}, 105, 240);
        TColmRec r = f.M->Columns[1];
        r.Width = r.Depth = 120 * mm;
        r.HeadFlag = c.headWins;
        r.Z2 = c.headOffset;
        RemovePostWithDependants(Model(), f.Post, &r);
        ASSERT_EQ(static_cast<size_t>(f.M->Beams.Count()), c.beams) << c.what;
        if (c.beams == 2) {
            EXPECT_DOUBLE_EQ(+f.M->Beams[1].Line.P2.X, 0) << c.what;
            EXPECT_DOUBLE_EQ(+f.M->Beams[2].Line.P1.X, 0) << c.what;
        }
    }
}

// A wall with an opening is not merged. Both walls are instead lengthened by 52.5 mm to meet at X
// = 0, which closes the gap without touching the opening's wall record count.
TEST(PostRemoval, WallsOfOneKindAreJoinedUnlessOneHasAnOpening) {
    for (bool opening : {false, true}) {
        TPostFixture f;
        auto wall = [&](Double X1, Double X2) {
            TWallRec w{};
            w.P1 = {X1 * mm, 0};
            w.P2 = {X2 * mm, 0};
            w.Thickness = 105 * mm;
            w.FloorLo = 1;
            w.FloorHi = 2;
            return AddWall(Model(), w, 0, false, {});
        };
        wall(-2000, -52.5);
        const int32_t second = wall(52.5, 2000);
        if (opening) {
            TOpeningRec o{};
            // The opening refers to its wall by ID, not by the row AddWall returned.
            o.WallID = f.M->Walls[second].ID;
            AddOpening(Model(), o);
        }
        RemovePostWithDependants(Model(), f.Post, nullptr);
        if (!opening) {
            ASSERT_EQ(f.M->Walls.Count(), 1);
            EXPECT_DOUBLE_EQ(+f.M->Walls[1].P1.X, -200000);
            EXPECT_DOUBLE_EQ(+f.M->Walls[1].P2.X, 200000);
        } else {
            ASSERT_EQ(f.M->Walls.Count(), 2);
            EXPECT_DOUBLE_EQ(+f.M->Walls[1].P2.X, 0);  // both to the column's centre
            EXPECT_DOUBLE_EQ(+f.M->Walls[2].P1.X, 0);
        }
    }
}

TEST(PostRemoval, CrossOfFourBeamsJoinsOnePairAndBringsTheOthersToItsSides) {
    TPostFixture f;
    // The post is widened to 120 mm so that its faces, at 6000, differ from the sides of the 105
    // mm beams, at 5250. The expected ends thus show which of the two the beams are brought to.
    TColmRec c = f.M->Columns[1];
    c.Width = c.Depth = 120 * mm;
    f.M->Columns[1] = c;
    f.Beam({60, 0}, {2000, 0}, 105, 240);
    f.Beam({0, 60}, {0, 2000}, 105, 240);
    f.Beam({-2000, 0}, {-60, 0}, 105, 240);
    f.Beam({0, -2000}, {0, -60}, 105, 240);
    RemovePostWithDependants(Model(), f.Post, nullptr);
    ASSERT_EQ(f.M->Beams.Count(), 3);
    // The x pair (ties go to it) is one beam over the post's place.
    EXPECT_DOUBLE_EQ(+f.M->Beams[1].Line.P1.X, -200000);
    EXPECT_DOUBLE_EQ(+f.M->Beams[1].Line.P2.X, 200000);
    // The beams along Y grow from 6000 to 5250, half the width of the joined beam.
    EXPECT_DOUBLE_EQ(+f.M->Beams[2].Line.P1.Y, 5250);
    // The third beam added was merged into the first, so the fourth is now row 3.
    EXPECT_DOUBLE_EQ(+f.M->Beams[3].Line.P2.Y, -5250);
}

}  // namespace

}  // namespace post_removal_test
