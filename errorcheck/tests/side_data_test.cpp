#include <gtest/gtest.h>

#include "drawing/tests/plan_fixture.h"
#include "errorcheck/side_data.h"
#include "model/tables/joint_records.h"
#include "model/tables/roof_records.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/exceptions.h"
#include "platform/string_list.h"

namespace {

using namespace plan_fixture;

// Floor 2 of the fixture levels: level 330000; a beam there is 240 mm deep.
class SideLists : public ::testing::Test {
protected:
    void SetUp() override { m->LevelHeights = {0, 50000, 330000, 610000, 610000, 610000, 610000}; }

    // A column from floor 1 whose head (Z2 below level 2) is at HeadTop.
    void AddColumn(Integer Id, TPoint2D At, double HeadTop) {
        TColmRec c = Column(At, 1, 1, 2);
        c.ID = Id;
        c.Z2 = HeadTop - 330000;
        m->Columns.Append(c);
    }
    void AddBeam(Integer Id, TPoint2D A, TPoint2D B, double Z = 0) {
        TBeamRec b = Beam(A, B, 2, 0, Z);
        b.ID = Id;
        m->Beams.Append(b);
    }
    void Build() { BuildSideLists(Model(), side, columns); }
    std::string LineOf(Integer OfsId) const {
        const int i = side.IndexOfObject(OfsId);
        return i < 0 ? "(none)" : side[i];
    }

    TScopedModel m;
    TStringList side, columns;
};

}  // namespace

// Worked by hand: each column head carries one end; side 2, end 1, at the
// column positions along the beam.
TEST_F(SideLists, BeamOnTwoColumns) {
    AddBeam(5, {0, 0}, {364000, 0});
    AddColumn(1, {0, 0}, 306000);
    AddColumn(2, {364000, 0}, 306000);
    Build();
    ASSERT_EQ(side.Count(), 1);
    EXPECT_EQ(side.Objects(0), 2000005);
    EXPECT_EQ(side[0], "2,0,0,0,0,6000001,0,0,0,1,0,0,0,364000,0,0,0,6000002,0,0,0,1,0,364000,0");
    // The columns only touch the beam's bottom: no overlap in height.
    ASSERT_EQ(columns.Count(), 2);
    EXPECT_EQ(columns[0], "0");
    EXPECT_EQ(columns.Objects(1), 6000002);
}

TEST_F(SideLists, DrawingDirectionDoesNotChangeTheSide) {
    // Drawn from the east end: the ends are taken the other way round, so a
    // beam on the south face is still on side 0.
    AddBeam(1, {364000, 0}, {0, 0});
    AddBeam(2, {182000, -100000}, {182000, -5250});
    Build();
    TSideDataList items;
    SideDataListFromCommaText(LineOf(2000001), items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->GetSideId(0), 2000002);
    EXPECT_EQ(items[0]->GetSideEnd(0), 1);
    EXPECT_DOUBLE_EQ(items[0]->Pos, 182000);  // from the stored first end
}

TEST_F(SideLists, TwoBeamsAtOneFaceGetItemsOfTheirOwn) {
    struct Case {
        double Dx;
        double SecondPos;
    } cases[] = {{5, 182005}, {100, 182100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Dx);
        m->Beams.Clear();
        AddBeam(1, {0, 0}, {364000, 0});
        AddBeam(2, {182000, -100000}, {182000, -5250});
        AddBeam(3, {182000 + c.Dx, -100000}, {182000 + c.Dx, -5250});
        Build();
        TSideDataList items;
        SideDataListFromCommaText(LineOf(2000001), items);
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[0]->GetSideId(0), 2000002);
        EXPECT_EQ(items[1]->GetSideId(0), 2000003);
        EXPECT_DOUBLE_EQ(items[1]->Pos, c.SecondPos);
        EXPECT_DOUBLE_EQ(items[1]->GetPointX(), 182000 + c.Dx);
    }
}

// Two beams on one face of a column at overlapping heights: the one reaching
// higher takes the item and the other moves to a new one.
TEST_F(SideLists, HigherBeamDisplacesTheLowerOnAColumnFace) {
    TColmRec c = Column({0, 0}, 1, 1, 2);
    c.ID = 1;
    m->Columns.Append(c);  // 50000 .. 330000
    TBeamRec low = Beam({-100000, 0}, {-5250, 0}, 1, 0, 100000);
    low.ID = 1;
    TBeamRec high = Beam({-100000, 0}, {-5250, 0}, 1, 0, 110000);
    high.ID = 2;
    m->Beams.Append(low);
    m->Beams.Append(high);
    Build();
    ASSERT_EQ(columns.Count(), 1);
    EXPECT_EQ(columns[0], "2,100000,76000,0,0,0,2000001,0,0,0,1,0,0,110000,86000,0,0,0,2000002,0,0,0,1,0,0");
}

TEST_F(SideLists, OnlyRidgesAndPurlinsGetRoofLines) {
    for (Byte kind : {kKindMunagi, kKindMoya, kKindSumigi, kKindNoboriBari}) {
        TRosuRec r{};
        r.ID = kind;
        r.Kind = kind;
        r.Floor = 3;
        r.Width = r.Depth = 10500;
        r.P1 = {0, 0};
        r.P2 = {91000, 0};
        m->Rosu.Append(r);
    }
    Build();
    ASSERT_EQ(side.Count(), 2);
    EXPECT_EQ(side.Objects(0), 3000000 + kKindMunagi);
    EXPECT_EQ(side.Objects(1), 3000000 + kKindMoya);
}

// A girder of 22 bays of 910 mm with a beam ending on its south face (its
// 52.5 mm half width) at each of the 21 inner grid points, and one 1 mm
// short of the face at 455 mm: 21 contacts, side 0, end 1, each at its
// beam's distance from the girder's first end, and none for the short one.
TEST_F(SideLists, EveryBeamAlongALongGirderAndNotOneShortOfIt) {
    AddBeam(1, {0, 0}, {2002000, 0});
    for (int k = 1; k <= 21; ++k) AddBeam(1 + k, {k * 91000.0, -100000}, {k * 91000.0, -5250});
    AddBeam(30, {45500, -100000}, {45500, -5350});
    Build();
    TSideDataList items;
    SideDataListFromCommaText(LineOf(2000001), items);
    ASSERT_EQ(items.size(), 21u);
    for (int k = 1; k <= 21; ++k) {
        SCOPED_TRACE(k);
        const TSideDataE& it = *items[static_cast<size_t>(k - 1)];
        EXPECT_EQ(it.GetSideId(0), 2000001 + k);
        EXPECT_EQ(it.GetSideEnd(0), 1);
        EXPECT_DOUBLE_EQ(it.Pos, k * 91000.0);
    }
}

TEST(SideData, CommaTextAndRangeChecks) {
    TSideDataList list;
    EXPECT_EQ(SideDataListToCommaText(list), "0");
    SideDataListFromCommaText("", list);
    EXPECT_TRUE(list.empty());
    AddSideContact(list, 7, 1, 0, {1.005, 2}, 300.456);
    AddSideContact(list, 8, 3, 1, {0, 0}, 100);
    AddSideContact(list, 9, 1, 1, {0, 0}, 300.5);  // side 1 taken there: a new item
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(SideDataListToCommaText(list),
              "3,100,0,0,0,0,8,0,0,0,1,0,0,300.46,0,0,7,0,0,0,0,0,0,1,2,300.5,0,0,9,0,0,0,1,0,0,0,0");
    TSideDataList back;
    SideDataListFromCommaText(SideDataListToCommaText(list), back);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[1]->GetSideId(1), 7);
    EXPECT_THROW(back[0]->GetSideId(4), ERangeError);
    EXPECT_THROW(AddSideContact(list, 1, -1, 0, {}, 0), ERangeError);
    EXPECT_THROW(SideDataListFromCommaText("1,x", back), EConvertError);
}

// Worked by hand: columns standing on a sill are above it (side 3) with
// their feet (end 0); a column of the upper floor does not touch it.
TEST_F(SideLists, ColumnsStandingOnASill) {
    TSillRec s = Sill({0, 0}, {364000, 0});
    s.ID = 1;
    m->Sills.Append(s);
    for (Integer i = 1; i <= 3; ++i) {
        TColmRec c = Column({182000.0 * (i - 1), 0}, 1, i == 3 ? 2 : 1, 3);
        c.ID = i;
        m->Columns.Append(c);
    }
    Build();
    EXPECT_EQ(LineOf(1), "2,0,0,0,0,0,6000001,0,0,0,0,0,0,182000,0,0,0,0,6000002,0,0,0,0,182000,0");
}

// A head joint with a plan offset moves the contact along the beam.
TEST_F(SideLists, HeadJointOffsetMovesTheContact) {
    AddBeam(5, {0, 0}, {364000, 0});
    TKanaRec k{};
    k.JointNo = 7;
    k.Real80 = 2500;
    k.Real88 = 300;
    m->Kana.Append(k);
    TColmRec c = Column({182000, 0}, 1, 1, 2);
    c.ID = 1;
    c.Z2 = 306000 - 330000;
    c.JointNo2 = 7;
    m->Columns.Append(c);
    Build();
    EXPECT_EQ(LineOf(2000005), "1,184500,0,0,0,6000001,0,0,0,1,0,184500,0");
}
