/*
 * Builds the global list of sill, sleeper and beam lines from small model tables and checks which
 * records enter it, in what order, and which entry is nearest to a point. The axis line tests do
 * the same for the lines of one storey and pattern, then snap points to grid crossings. Results
 * land in globals that the fixture empties around each test, and indices into them count from 1,
 * with 0 for nothing found.
 */
#include "editor/plan/member_line_list.h"

#include <gtest/gtest.h>

#include "model/outlines/grid_crossings.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/exceptions.h"

namespace {

struct MemberLines : ::testing::Test {
    void SetUp() override {
        fExtent = gGridExtent;
        ClearMemberLineList();
    }
    // The extent saved in SetUp goes back last, so no change a test makes to it reaches the next
    // one.
    void TearDown() override {
        ClearMemberLineList();
        gLevelAxisLines.clear();
        gGridExtent = fExtent;
    }
    TSillRec Sill(double Y) {
        TSillRec s{};
        s.Width = 10500;
        s.Line = {{0, Y}, {182000, Y}};
        return s;
    }
    // Mark starts at 1 so that the build's reset to 0 can be seen.
    TBeamRec Beam(Byte Floor, Cardinal Flags, double Y) {
        TBeamRec b{};
        b.Floor = Floor;
        b.Flags = Flags;
        b.Mark = 1;
        b.Width = 10500;
        b.Depth = 24000;
        b.Line = {{0, Y}, {182000, Y}};
        return b;
    }
    TScopedModel m;
    TGridExtent fExtent;
};

TEST_F(MemberLines, FirstFloorStartsWithSillsAndSleepers) {
    // The beam is appended first, yet the sill and the sleeper must come before it in the list.
    m->Beams.Append(Beam(1, 0, 1000));
    m->Sills.Append(Sill(0));
    m->Sleepers.Append(Sill(91000));
    m->Beams.Append(Beam(2, 0, 2000));
    m->Beams.Append(Beam(2, 1024, 3000));  // flagged: taken on any floor
    // With floor 0 the last argument picks the storey: the plain level-2 beam at y = 2000 stays
    // out, so four of the five records remain.
    BuildMemberLineList(*m, 0, 1);
    ASSERT_EQ(gMemberLines.size(), 4u);
    EXPECT_EQ(gMemberLines[0].Kind, 88);
    EXPECT_EQ(gMemberLines[1].Kind, 89);
    EXPECT_EQ(gMemberLines[1].Floor, 1);
    EXPECT_EQ(gMemberLines[2].Kind, 2);
    EXPECT_DOUBLE_EQ(gMemberLines[2].P1.Y, 1000);
    EXPECT_DOUBLE_EQ(gMemberLines[3].P1.Y, 3000);
    EXPECT_EQ(gMemberLines[3].Floor, 2);
    EXPECT_DOUBLE_EQ(gMemberLines[2].Height, 24000);
    // The marks are reset on all beams, including the one left out of the list.
    for (int32_t i = 1; i <= m->Beams.Count(); ++i) EXPECT_EQ(m->Beams[i].Mark, 0) << i;
    // Building again without clearing is refused and keeps the list.
    EXPECT_THROW(BuildMemberLineList(*m, 0, 1), EAssertionFailed);
    EXPECT_EQ(gMemberLines.size(), 4u);
    ClearMemberLineList();
    BuildMemberLineList(*m, 2, 1);  // an explicit floor: its beams only
    EXPECT_EQ(gMemberLines.size(), 2u);
}

TEST_F(MemberLines, NearestLineIsStrictlyWithinTheDistance) {
    m->Beams.Append(Beam(1, 0, 0));
    m->Beams.Append(Beam(1, 0, 10000));
    BuildMemberLineList(*m, 1, 1);
    // The point is 7000 from the first beam and 3000 from the second, so entry 2 wins.
    EXPECT_EQ(NearestMemberLine({50000, 7000}, 15000), 2);
    EXPECT_EQ(NearestMemberLine({50000, 5000}, 15000), 1);  // equally near: the first
    EXPECT_EQ(NearestMemberLine({50000, 25000}, 15000), 0);  // 15000 away is not nearer
}

TEST_F(MemberLines, AxisLinesGetTheirEndsAndFollowLevelAndPattern) {
    TAxisPosRec x{};
    m->AxisPosX.Append(x);
    x.Coord = 364000;
    m->AxisPosX.Append(x);
    TAxisPosRec y{};
    y.Coord = 273000;
    m->AxisPosY.Append(y);
    y.Coord = 0;
    m->AxisPosY.Append(y);  // out of order: sorted on the rebuild
    TAxisLineRec a{};
    a.Direction = 0;
    a.Coord = 91000;
    a.Kind = 1;               // storey
    a.LineFlags = 1u << 2;    // pattern 2 only
    m->AxisLines.Append(a);
    a.Direction = 1;
    a.Coord = 45500;
    a.LineFlags = (1u << 2) | (1u << 3);
    m->AxisLines.Append(a);
    a.Kind = 2;
    m->AxisLines.Append(a);
    // Storey 1 with pattern 2 takes the first two lines; the third differs only in Kind and is
    // left out.
    RebuildLevelAxisLines(*m, 1, 2);
    ASSERT_EQ(gLevelAxisLines.size(), 2u);
    // Legs of 2000 mm beyond the extent 0..364000 × 0..273000.
    const TAxisLineRec& r = m->AxisLines[1];
    EXPECT_DOUBLE_EQ(r.P1.X, 91000);
    // The test does not fix which end comes first, so the two are sorted before comparing.
    const double y1 = r.P1.Y, y2 = r.P2.Y;
    EXPECT_DOUBLE_EQ(y1 < y2 ? y1 : y2, -200000);
    EXPECT_DOUBLE_EQ(y1 < y2 ? y2 : y1, 473000);
    EXPECT_DOUBLE_EQ(r.Length, 673000);
    // The line along X spans 364000 plus 200000 at each end.
    EXPECT_DOUBLE_EQ(m->AxisLines[2].Length, 764000);
    EXPECT_EQ(gLevelAxisLines[1].Index, 2);
    EXPECT_EQ(gLevelAxisLines[1].Kind, 1);
    // The pickers see the same lines: their crossing is found on the storey.
    ASSERT_EQ(gAxisSegments.size(), 2u);
    EXPECT_EQ(gAxisSegments[0].Source, 1);
    TPoint2D cross{};
    ASSERT_TRUE(NearestGridIntersection(Model(), {92000, 46000}, cross, TAxisKindSet{}, 5000, -1, false));
    EXPECT_DOUBLE_EQ(cross.X, 91000);
    EXPECT_DOUBLE_EQ(cross.Y, 45500);
    RebuildLevelAxisLines(*m, 1, 3);  // another pattern leaves the first line out
    ASSERT_EQ(gLevelAxisLines.size(), 1u);
    // Index still names the record in the model's table, not the place in the shortened list.
    EXPECT_EQ(gLevelAxisLines[0].Index, 2);
    ASSERT_EQ(gAxisSegments.size(), 1u);
}

}  // namespace

namespace {

TEST_F(MemberLines, AxisCrossingsSnapAlongTheSegment) {
    TAxisPosRec r{};
    for (double x : {0.0, 91000.0, 182000.0}) {
        r.Coord = x;
        m->AxisPosX.Append(r);
    }
    // The points of this line are 1 apart near y = 0, yet it is met at y = 5000: it counts as
    // endless.
    gLevelAxisLines.push_back({1, 0, 0, 100000, {100000, 0}, {100000, 1}});
    uint8_t kind = 9;
    int32_t index = 0;
    TPoint2D at;
    // A segment along X from 10000 to 150000 at y 5000.
    const TPoint2D a{10000, 5000}, b{150000, 5000};
    EXPECT_EQ(SnapToAxisCrossing(*m, a, b, {92000, 5000}, 15000, false, kind, index, at), 1);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(index, 2);
    EXPECT_DOUBLE_EQ(at.X, 91000);
    EXPECT_DOUBLE_EQ(at.Y, 5000);
    // The grid position at 91000 is 8000 away, the axis line only 1000.
    EXPECT_EQ(SnapToAxisCrossing(*m, a, b, {99000, 5000}, 15000, false, kind, index, at), 1);
    EXPECT_EQ(kind, 2);  // the axis line at 100000 is nearer
    // Beyond the segment's end only with the beyond flag.
    EXPECT_EQ(SnapToAxisCrossing(*m, a, b, {180000, 5000}, 15000, false, kind, index, at), 0);
    // The crossing at 182000 is 2000 from the point but past the segment's end at 150000, which
    // the result 2 tells apart from 1.
    EXPECT_EQ(SnapToAxisCrossing(*m, a, b, {180000, 5000}, 15000, true, kind, index, at), 2);
    EXPECT_DOUBLE_EQ(at.X, 182000);
    // A slanting segment finds nothing.
    EXPECT_EQ(SnapToAxisCrossing(*m, a, {150000, 90000}, {92000, 5000}, 15000, true, kind, index, at), 0);
}

}  // namespace
