#include <gtest/gtest.h>

#include "model/outlines/bearing_member_ends.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_appends.h"
#include "model/tables/scoped_model_testing.h"

namespace {

// Two storeys: level heights 0, 45000 (sill top), 300000, 580000.
class BearingEnds : public ::testing::Test {
protected:
    void SetUp() override {
        fInfo = OpenBuildInfo();
        OpenBuildInfo().FloorCount = 2;
        M->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
    }
    void TearDown() override { OpenBuildInfo() = fInfo; }
    void AddColumn(TPoint2D at) {
        TColmRec c{};
        c.Pos = at;
        c.Width = c.Depth = 10500;
        c.FloorLo = 1;
        c.FloorHi = 2;  // foot 45000, head 300000
        AddColm(Model(), c, false);
    }
    void AddBeamAt(TSegment2D line) {
        TBeamRec b{};
        b.Line = line;
        b.Width = 10500;
        b.Depth = 24000;
        b.Floor = 2;  // top 300000
        AddBeam(Model(), b, 0, 0);
    }
    TScopedModel M;
    TBuildInfoRec fInfo;
};

TEST_F(BearingEnds, StoreyBaseHeights) {
    struct Case {
        Double z, want;
    } cases[] = {
        {45000, 45000},    // storey 1 datum
        {300000, 45000},   // on the datum between storeys 1 and 2: the first wins
        {300001, 300000},
        {580000, 300000},
        {600000, 580000},  // above the top datum
        {10000, 0},        // below storey 1
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(StoreyBaseHeightAt(Model(), c.z), c.want) << c.z;
}

// A level member between the centres of two columns, its underside below
// the column heads: both ends bear against the columns' inner faces.
TEST_F(BearingEnds, LevelMemberBetweenColumnsMeetsTheirSides) {
    AddColumn({0, 0});
    AddColumn({364000, 0});
    TList_Point3D start, end;
    Integer sk = 9, ek = 9;
    ChooseEndBearingFaces(Model(), {0, 0}, {364000, 0}, nullptr, &start, &end, 305000, 305000, 4500, 10500, sk, ek);
    EXPECT_EQ(sk, cBearsOnSide);
    EXPECT_EQ(ek, cBearsOnSide);
    ASSERT_GE(start.Count(), 4);
    for (int32_t i = 0; i < start.Count(); ++i) EXPECT_NEAR(start.Item(i).X, 5250, 1e-6);
    for (int32_t i = 0; i < end.Count(); ++i) EXPECT_NEAR(end.Item(i).X, 358750, 1e-6);

    // Measured from the far face of the column the member starts in.
    TStringList members;
    ListBearingCandidates(Model(), members);
    Double l1 = 0, l2 = 0;
    ClearLengthsThroughMembers(Model(), {0, 0}, {364000, 0}, members, 10500, 294500, 294500, l1, l2);
    EXPECT_NEAR(l1, 369250, 1e-6);
    EXPECT_NEAR(l2, 369250, 1e-6);

    TPoint2D p1{0, 0}, p2{364000, 0};
    Double z1 = 305000, z2 = 305000;
    FitMemberEndsToBearings(Model(), p1, p2, z1, z2, 10500, 4500);
    EXPECT_NEAR(p1.X, 5250, 1e-6);
    EXPECT_NEAR(p2.X, 358750, 1e-6);
    EXPECT_NEAR(p2.X - p1.X, 353500, 1e-6);  // 3640 - 2 x 52.5 mm
    EXPECT_NEAR(z1, 305000, 1e-6);
}

// A rafter-like member rising 1000 mm over 2050 mm whose foot crosses a
// beam: it sits on the beam's top. Hand calculation: the underside lies
// t = 105 x sqrt(2050^2 + 1000^2) / 2050 below the top; the top plane
// reaches the beam top 300000 at 21525 (105 mm x 2050 / 1000) before P1.
TEST_F(BearingEnds, SlopingMemberSitsOnABeamTop) {
    AddBeamAt({{100000, -50000}, {100000, 50000}});
    TEndBearing e0, e1;
    FindEndBearings(Model(), 2, {95000, 0}, {300000, 0}, nullptr, 310500, 410500, 4500, 10500, e0, e1);
    EXPECT_EQ(e0.Kind, cBearsOnTop);
    EXPECT_NEAR(e0.Height, 300000, 1e-3);
    EXPECT_EQ(e1.Kind, cNoBearing);

    TPoint2D p1{95000, 0}, p2{300000, 0};
    Double z1 = 310500, z2 = 410500;
    FitMemberEndsToBearings(Model(), p1, p2, z1, z2, 10500, 4500);
    EXPECT_NEAR(p1.X, 95000 - 21525, 1e-3);
    EXPECT_NEAR(z1, 300000, 1e-3);
    EXPECT_DOUBLE_EQ(p2.X, 300000);  // nothing at the far end
    EXPECT_DOUBLE_EQ(z2, 410500);
}

TEST_F(BearingEnds, NothingWithinReachLeavesTheMember) {
    AddColumn({0, 0});
    Integer sk = 0, ek = 0;
    ChooseEndBearingFaces(Model(), {100000, 50000}, {200000, 50000}, nullptr, nullptr, nullptr, 305000, 305000, 4500,
                          10500, sk, ek);
    EXPECT_EQ(sk, cNoBearing);
    EXPECT_EQ(ek, cNoBearing);
    TPoint2D p1{100000, 50000}, p2{200000, 50000};
    Double z1 = 305000, z2 = 305000;
    FitMemberEndsToBearings(Model(), p1, p2, z1, z2, 10500, 4500);
    EXPECT_DOUBLE_EQ(p1.X, 100000);
    EXPECT_DOUBLE_EQ(p2.X, 200000);
    EXPECT_DOUBLE_EQ(z1, 305000);
}

}  // namespace
