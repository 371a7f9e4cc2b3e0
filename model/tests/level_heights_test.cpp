/*
 * Checks how the storey heights in the program-wide build info become absolute levels, and how
 * opening heights and column grooves are then measured from those levels. Each test fills the
 * build info through SetTwoStoreys, which ends by deriving the levels, and then asks the scoped
 * model or the free functions for results. Lengths are in hundredths of a millimetre, so 91000 is
 * 910 mm. The expected heights all go back to the beam tops 0, 40000, 330000 and 610000 and the
 * floor level 360000. The fixture puts the program-wide values back after each test.
 */
#include <gtest/gtest.h>

#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/scoped_model_testing.h"

namespace {

// OpenBuildInfo() and OpenFloorLevels() are program-wide: each test starts clean.
class LevelHeights : public ::testing::Test {
protected:
    // Both values are copied before the build info is blanked, since TearDown can only give back
    // what was saved here. The floor levels are not blanked: they keep earlier values until
    // DeriveBuildingLevels writes them.
    void SetUp() override {
        saved = OpenBuildInfo();
        savedFloors = OpenFloorLevels();
        OpenBuildInfo() = TBuildInfoRec{};
    }
    void TearDown() override {
        OpenBuildInfo() = saved;
        OpenFloorLevels() = savedFloors;
    }
    TScopedModel m;
    TBuildInfoRec saved;
    std::array<Double, 7> savedFloors{};
};

// Fill first, derive last: the levels come from the BL and FL values present at the moment of the
// call.
void SetTwoStoreys() {
    OpenBuildInfo().Module = 91000;
    OpenBuildInfo().FloorCount = 2;
    OpenBuildInfo().BL = {0, 40000, 290000, 280000, 0, 0, 0};
    OpenBuildInfo().FL = {0, 60000, 300000, 0, 0, 0};
    DeriveBuildingLevels(Model());
}

}  // namespace

TEST_F(LevelHeights, DerivedLevelsAreRunningSums) {
    SetTwoStoreys();
    // Beam tops add up BL: 40000, + 290000 = 330000, + 280000 = 610000, and the zero storeys
    // repeat the last sum. Floors add up FL the same way, 60000 + 300000 = 360000, except that
    // entry 6 is the beam level 610000.
    const double beamTops[7] = {0, 40000, 330000, 610000, 610000, 610000, 610000};
    const double floors[7] = {0, 60000, 360000, 360000, 360000, 360000, 610000};
    for (int i = 0; i <= 6; ++i) {
        EXPECT_DOUBLE_EQ(m->LevelHeight(i), beamTops[i]) << i;
        EXPECT_DOUBLE_EQ(OpenFloorLevels()[static_cast<size_t>(i)], floors[i]) << i;
    }
    EXPECT_DOUBLE_EQ(m->ModuleLength, 91000);
    OpenBuildInfo().FL = {0, 1, 2, 3, 4, 5};
    DeriveBuildingLevels(Model());
    EXPECT_DOUBLE_EQ(OpenFloorLevels()[6], 610000) << "the top is the beam level whatever FL holds";
}

TEST_F(LevelHeights, RangesCountFromBeamTopOrFloorLevel) {
    SetTwoStoreys();
    struct {
        Byte level;
        bool floorFlag;
        Byte mode;
        double bottom, top;
        const char* why;
    } cases[] = {
        {2, false, 1, 330000 + 200000, 330000 + 380000, "mode 1: H is the bottom (開口下部)"},
        {2, false, 0, 330000 + 20000, 330000 + 200000, "mode 0: H is the top (開口上部)"},
        {2, true, 0, 360000 + 20000, 360000 + 200000, "floor level FL1 + FL2"},
        {0, true, 0, 20000, 200000, "level 0 never takes a floor level"},
        {3, true, 1, 610000 + 200000, 610000 + 380000, "FL3 is 0: beam top"},
    };
    for (const auto& c : cases) {
        Double bottom = 0, top = 0;
        // 180000 is the distance from bottom to top. In the second case the top is 330000 + 200000
        // = 530000, so the bottom is 530000 - 180000 = 350000.
        LevelHeightRange(Model(), c.level, c.floorFlag, c.mode, 200000, 180000, 90000, bottom, top);
        EXPECT_DOUBLE_EQ(bottom, c.bottom) << c.why;
        EXPECT_DOUBLE_EQ(top, c.top) << c.why;
        // The call below takes 90000 before 180000, the reverse of the call above. For the first
        // case it gets top 710000 and must return 710000 - 330000 - 180000 = 200000; in mode 0
        // only the base level comes off.
        Double stored = 0;
        // The inverse takes the absolute top.
        LevelRelativeHeight(Model(), c.level, c.floorFlag, c.mode, top, 90000, 180000, stored);
        EXPECT_DOUBLE_EQ(stored, 200000) << c.why << " (inverse)";
    }
    // FL changes without a new derivation, so the derived floor level is still 360000. The result
    // 330000 shows that the test for zero reads FL at the time of the call.
    OpenBuildInfo().FL[2] = 0;
    Double bottom = 0, top = 0;
    LevelHeightRange(Model(), 2, true, 0, 0, 0, 0, bottom, top);
    EXPECT_DOUBLE_EQ(bottom, 330000) << "FL2 of 0 takes the beam top";
    EXPECT_THROW(LevelHeightRange(Model(), 7, false, 0, 0, 0, 0, bottom, top), ERangeError);
}

namespace {

// Returns the table index that Groove passes on. z1 and z2 shift the foot and the head from the
// levels lo and hi, negative values downwards.
int32_t AddColumn(BuildingModel& m, Byte lo, Byte hi, double z1, double z2) {
    TColmRec c{};
    c.FloorLo = lo;
    c.FloorHi = hi;
    c.Z1 = z1;
    c.Z2 = z2;
    c.Width = 10500;
    c.Depth = 10500;
    c.Angle = 450;  // the footprint is taken unrotated
    return m.Columns.Append(c);
}

// v1 and v2 start at -1 so that an expected 0 proves they were written.
struct TGroove {
    TPoint2D start, end;
    Double width = 0, bottom = 0, top = 0, v1 = -1, v2 = -1, size2 = 0;
};

TGroove Groove(Byte side, Byte storey, int32_t column) {
    TGroove g;
    ColumnGrooveDefaults(Model(), side, storey, column, g.start, g.end, g.width, g.bottom, g.top, g.v1, g.v2, g.size2);
    return g;
}

}  // namespace

TEST_F(LevelHeights, ColumnGrooveHeightsWithinOneStorey) {
    SetTwoStoreys();
    int32_t through = AddColumn(*m, 1, 3, -5000, -1000);
    // Heights count from the storey's own level: the head is at 610000 - 1000 = 609000 and level 2
    // at 330000, which leaves 279000.
    TGroove g = Groove(1, 2, through);
    EXPECT_DOUBLE_EQ(g.bottom, 0);
    EXPECT_DOUBLE_EQ(g.top, 279000) << "up to its head, 10 mm below level 3";
    g = Groove(1, 1, through);
    EXPECT_DOUBLE_EQ(g.bottom, -5000) << "its own storey starts at its foot";
    EXPECT_DOUBLE_EQ(g.top, 290000);
    g = Groove(1, 3, through);
    EXPECT_DOUBLE_EQ(g.bottom, 0);
    EXPECT_DOUBLE_EQ(g.top, -1000) << "ends at its head";
    int32_t plain = AddColumn(*m, 1, 3, 0, 0);
    EXPECT_DOUBLE_EQ(Groove(1, 2, plain).top, 280000) << "up to the next level";
    EXPECT_DOUBLE_EQ(g.width, 1500);
    EXPECT_DOUBLE_EQ(g.size2, 3000);
    EXPECT_DOUBLE_EQ(g.v1, 0);
    EXPECT_DOUBLE_EQ(g.v2, 0);

    // A foot below its lower level belongs to the storey below.
    int32_t hung = AddColumn(*m, 2, 3, -1000, 0);
    EXPECT_DOUBLE_EQ(Groove(1, 2, hung).bottom, 0);
    // The foot is at 329000, which is 289000 above level 1.
    EXPECT_DOUBLE_EQ(Groove(1, 1, hung).bottom, 330000 - 1000 - 40000);
    EXPECT_THROW(Groove(0, 1, hung), ERangeError);
    EXPECT_THROW(Groove(9, 1, hung), ERangeError);
}

TEST_F(LevelHeights, ColumnGrooveSideCodesPickCornerAndFace) {
    SetTwoStoreys();
    int32_t c = AddColumn(*m, 1, 2, 0, 0);
    TColmRec r = m->Columns[c];
    r.Pos = {1000, 2000};
    m->Columns[c] = r;
    struct {
        Byte side;
        TPoint2D start, end;
    } cases[] = {
        {1, {1000 - 5250, 2000 - 4500}, {1000 - 5150, 2000 - 4500}},  // corner 0 towards 1, 7.5 mm inside
        {2, {1000 + 5250, 2000 - 4500}, {1000 + 5150, 2000 - 4500}},  // corner 1 towards 0
        {3, {1000 + 4500, 2000 - 5250}, {1000 + 4500, 2000 - 5150}},  // corner 1 towards 2
        {4, {1000 + 4500, 2000 + 5250}, {1000 + 4500, 2000 + 5150}},  // corner 2 towards 1
        {8, {1000 - 4500, 2000 - 5250}, {1000 - 4500, 2000 - 5150}},  // corner 0 towards 3
    };
    // A face lies 5250 from the centre of the 10500 square. The start sits on the face, 750 in
    // from the corner, and the end is 100 (1 mm) deeper, so the pair points into the column.
    for (const auto& t : cases) {
        TGroove g = Groove(t.side, 1, c);
        EXPECT_NEAR(g.start.X, t.start.X, 1e-6) << +t.side;
        EXPECT_NEAR(g.start.Y, t.start.Y, 1e-6) << +t.side;
        EXPECT_NEAR(g.end.X, t.end.X, 1e-6) << +t.side;
        EXPECT_NEAR(g.end.Y, t.end.Y, 1e-6) << +t.side;
    }
}
