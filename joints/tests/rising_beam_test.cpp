#include <gtest/gtest.h>

#include <vector>

#include "joints/hardware/rising_beam.h"
#include "model/edits/roof_upkeep.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/scoped_global.h"

namespace {

struct TRankCase {
    double Pitch, BeamDepth;
    bool Higher;
    double HostDepth, HostWidth;
    int32_t Rank;
    double Drop;
};

// Cells read off the two rank tables by hand.
TEST(RisingBeamRank, CellsOfTheTables) {
    const std::vector<TRankCase> cases = {
        {5, 27000, true, 33000, 10500, 3, 6000},     // 3: 330/300
        {5, 27000, true, 32999, 10500, 0, 6000},     // 329.99 mm falls short
        {5, 27000, false, 30000, 10500, 3, 6000},
        {4.2, 21000, false, 21000, 12000, 2, 6000},  // class 4.5, 120 mm: 2: 270/210
        {4.2, 21000, true, 21000, 12000, 0, 6000},
        {7.5, 27000, true, 99900, 10500, 3, 12000},  // 3: 390/300
        {7.4, 27000, true, 39000, 10500, 3, 6000},   // class 7.5 still
        {5, 20000, false, 99900, 10500, 0, 6000},    // no depth class
        {4, 24000, false, 99900, 10500, 0, 6000},    // dash in both cases
        {4, 24000, false, 99900, 12000, 0, 6000},
        {3, 18000, true, 20000, 10500, 0, 6000},     // 1: 210/180
        {3, 18000, false, 20000, 10500, 1, 6000},
        {13, 27000, true, 99900, 10500, 0, 12000},   // beyond the last class
        {12.5, 36000, true, 99900, 12000, 0, 12000},
        {12.5, 33000, false, 42000, 12000, 4, 12000},  // 4: 570/420
        {1, 36000, true, 39000, 12000, 4, 6000},       // 4: 390/360
        {0, 27000, true, 99900, 10500, 0, 0},
    };
    for (const TRankCase& c : cases) {
        double drop = -1;
        EXPECT_EQ(RisingBeamRankAt(c.Pitch, c.BeamDepth, c.Higher, c.HostDepth, c.HostWidth, drop), c.Rank)
            << c.Pitch << " " << c.BeamDepth << " " << c.Higher << " " << c.HostDepth << " " << c.HostWidth;
        EXPECT_DOUBLE_EQ(drop, c.Drop) << c.Pitch;
    }
}

TEST(RisingBeamRank, RangeOffsets) {
    // Width case 0, pitch 3 (base 5.95 mm), a 105 mm column.
    EXPECT_DOUBLE_EQ(RisingBeamOffsetAt(3, true, 10500), -2555);
    EXPECT_DOUBLE_EQ(RisingBeamOffsetAt(3, false, 10500), 595);
    // Width case 1, pitch 2.2 → class 2.5 (base 3.96 mm).
    EXPECT_NEAR(RisingBeamOffsetAt(2.2, false, 12000), 396, 1e-9);
    EXPECT_NEAR(RisingBeamOffsetAt(2.2, true, 12000), 100 * (3.96 - 12 * 2.2), 1e-9);
    EXPECT_EQ(RisingBeamOffsetAt(13, false, 10500), 0);
    EXPECT_EQ(RisingBeamOffsetAt(0, false, 10500), 0);
}

// A rising beam 105 x 270 from (0, 0) to (4000 mm, 0) on level 2, rising
// from 0 to 2000 mm above it, under a roof face of its layer on the floor
// plane of level 2 (the plane height 0).
class TRisingBeamModel : public ::testing::Test {
protected:
    TScopedModel M;
    Integer Beam = 0;

    TRisingBeamModel() {
        M->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
        TRosuRec r{};
        r.Kind = kKindNoboriBari;
        r.Floor = 2;
        r.P1 = {0, 0};
        r.P2 = {400000, 0};
        r.Z1 = 0;
        r.Z2 = 200000;
        r.Width = 10500;
        r.Depth = 27000;
        Beam = OfsBaseValue(kBaseRosu) + M->Rosu[AddRosu(Model(), r, false)].ID;
    }
    void Face(Byte Layer, Byte Body, double D = 0) {
        TRoofFaceRec f{};
        f.Floor = 2;
        f.Layer = Layer;
        f.RoofBodyID = Body;
        f.PlaneC = 1;
        f.PlaneD = D;
        const std::vector<TPoint2D> pts = {{-10000, -100000}, {500000, -100000}, {500000, 100000}, {-10000, 100000}};
        AddRoofFace(Model(), f, pts);
    }
    void Body(Byte Id, double Rise, double Run) {
        TRoofBodyRec b{};
        b.ID = Id;
        b.SlopeNum = Rise;
        b.SlopeDen = Run;
        M->RoofBodies.Append(b);
    }
};

TEST_F(TRisingBeamModel, PitchFromTheFirstFaceBelowTheBeam) {
    EXPECT_EQ(RisingBeamPitch(Model(), Beam), 0);  // no face
    Face(RoofMemberCategory(kKindNoboriBari) + 1, 1);  // another layer
    Body(1, 5, 10);
    EXPECT_EQ(RisingBeamPitch(Model(), Beam), 0);
    // The beam's top is 1000 mm above the floor at its midpoint: a plane at
    // 999 mm is not more than 1 mm below it; one at 998 mm qualifies, and
    // its roof body is missing. The scan stops there.
    Face(RoofMemberCategory(kKindNoboriBari), 1, -999);
    EXPECT_EQ(RisingBeamPitch(Model(), Beam), 0);
    Face(RoofMemberCategory(kKindNoboriBari), 7, -998);
    Face(RoofMemberCategory(kKindNoboriBari), 1, -998);
    EXPECT_EQ(RisingBeamPitch(Model(), Beam), 0);
    double drop = -1;
    EXPECT_EQ(RisingBeamHangerRank(Model(), Beam, true, 33000, 10500, drop), 0);
    EXPECT_EQ(drop, 0);
    EXPECT_EQ(RisingBeamRangeOffset(Model(), Beam, false, 10500), 0);
}

TEST_F(TRisingBeamModel, RankAndOffsetThroughTheModel) {
    Face(RoofMemberCategory(kKindNoboriBari), 1);
    Body(1, 5, 10);
    EXPECT_DOUBLE_EQ(RisingBeamPitch(Model(), Beam), 5);
    double drop = 0;
    EXPECT_EQ(RisingBeamHangerRank(Model(), Beam, true, 33000, 10500, drop), 3);
    EXPECT_DOUBLE_EQ(drop, 6000);
    EXPECT_EQ(RisingBeamHangerRank(Model(), Beam, true, 32999, 10500, drop), 0);
    // Pitch 5, width case 0: base 22.07 mm.
    EXPECT_DOUBLE_EQ(RisingBeamRangeOffset(Model(), Beam, false, 10500), 2207);
    EXPECT_NEAR(RisingBeamRangeOffset(Model(), Beam, true, 10500), 100 * (22.07 - 10.5 * 5), 1e-9);
}

}  // namespace

#include "joints/hardware/column_junctions.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"

namespace {

// Under scheme 6 the band of a rising beam's lower end on a 105 mm column
// is moved by the range offset: pitch 5, base 22.07 mm less 10.5 × 5 mm.
TEST_F(TRisingBeamModel, ColumnBandOfTheLowerEnd) {
    Face(RoofMemberCategory(kKindNoboriBari), 1);
    Body(1, 5, 10);
    const std::array<Double, 3> v{-1, 0, 0};
    SetMemberEndJointNo(Model(), Beam, 0, AddKanaRec(Model(), Beam, 1, 0, v, 0, 0, 0, 0, 0, 0, 0, 0));
    for (int scheme : {6, 0}) {
        TJunctionList list;
        TJunctionItem& it = list.AddItem();
        it.RangeFrom = 300000 - 27000;
        it.Pos = 300000;
        it.MemberId[0] = Beam;
        it.MemberEnd[0] = 0;
        std::vector<uint8_t> flags;
        RebuildColumnJunctions(Model(), scheme, 0, list, flags, 10500);
        ASSERT_EQ(list.Count(), 1);
        const double expected = scheme == 6 ? 300000 + 100 * (22.07 - 10.5 * 5) : 300000;
        EXPECT_NEAR(list.Item(1).Pos, expected, 1e-6) << scheme;
        EXPECT_NEAR(list.Item(1).Level[0], 300000 - expected, 1e-6) << scheme;
    }
}

}  // namespace
