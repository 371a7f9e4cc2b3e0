/*
 * Places columns with PlaceColumnOrStrut in small two-storey models and checks what happens to the
 * beams, sills, walls and openings they meet. Helpers fill the tables, Column makes the call, and
 * the tests read the tables back. A member that a column passes through is split at the column's
 * faces or shortened at its end, while a head or foot that lands inside a member's depth may be
 * moved instead. Column heights are offsets from the levels, in hundredths of a millimetre.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/generation/column_placement.h"
#include "model/tables/building_model.h"
#include "model/tables/model_appends.h"
#include "model/tables/scoped_model_testing.h"
#include "model/tests/beam_spans.h"
#include "model/tests/edit_fakes.h"
#include "platform/scripted_dialogs_testing.h"

namespace column_placement_test {

namespace {

// Level heights of a two-storey house: level 1 at 450 mm, 2 at 3000 mm, 3 at 5800 mm.
void Levels(BuildingModel& m) { m.LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0}; }

// Appends the record directly, with its table position as ID, so no placing rule touches the beam.
// Z is the height of its top above the level: with z = 0 on floor 2 it fills 276000..300000.
int32_t Beam(BuildingModel& m, TPoint2D a, TPoint2D b, Double z = 0, Byte floor = 2) {
    const int32_t k = m.Beams.Append();
    TBeamRec& r = m.Beams[k];
    r.ID = k;
    r.Floor = floor;
    r.Width = 10500;
    r.Depth = 24000;
    r.Z = z;
    r.Line = {a, b};
    r.Line2 = {a, b};
    r.JointNo1 = r.JointNo2 = -1;
    return k;
}

int32_t Sill(BuildingModel& m, TPoint2D a, TPoint2D b) {
    const int32_t k = m.Sills.Append();
    TSillRec& r = m.Sills[k];
    r.ID = k;
    r.Width = 10500;
    r.Depth = 10500;
    r.Z = 0;  // top on level 1
    r.Line = {a, b};
    r.Line2 = {a, b};
    r.JointNo1 = r.JointNo2 = -1;
    return k;
}

// A 105 mm square column from level LoLv to HiLv with zero height offsets.
Integer Column(BuildingModel& m, TPoint2D c, Byte lo, Byte hi, Byte kind = 0, Byte footFixed = 0,
               Double foot = 0, Double head = 0, Integer testCount = -2) {
    // -2 stands for the current column count, which a default argument could not read from m.
    // Passing -1 selects the re-cut mode.
    if (testCount == -2) testCount = m.Columns.Count();
    return PlaceColumnOrStrut(m, testCount, c, c, 0, 0, 0, 10500, 10500, 0, kind, lo, hi, footFixed, 0, foot, head, 0,
                              0, 0, 0, 0, 0, false);
}

}  // namespace

// A column from level 1 to 3 runs past the beam at level 2, so the beam gives way. The faces lie
// 5250 either side of the centre: 182000 leaves ends at 176750 and 187250. Over a beam end nothing
// is left beyond the column, so no second piece arises.
TEST(ColumnPlacement, ThroughColumnCutsTheBeamAtItsFaces) {
    const struct {
        const char* what;
        TPoint2D at;
        std::vector<std::pair<Double, Double>> want;
    } cases[] = {
        {"mid-span: two beams ending at the faces", {182000, 0}, {{0, 176750}, {187250, 364000}}},
        {"over the start: only the start moves", {0, 0}, {{5250, 364000}}},
        {"over the end: only the end moves", {364000, 0}, {{0, 358750}}},
    };
    for (const auto& c : cases) {
        TScopedModel m;
        Levels(*m);
        Beam(*m, {0, 0}, {364000, 0});
        EXPECT_EQ(Column(*m, c.at, 1, 3), 1) << c.what;
        EXPECT_EQ(BeamSpans(*m), c.want) << c.what;
        TColmRec col = m->Columns[1];
        EXPECT_EQ(+col.Z1, 0) << c.what;
        EXPECT_EQ(+col.Z2, 0) << c.what;
        EXPECT_EQ(+col.JointNo1, -1) << c.what;
    }
}

TEST(ColumnPlacement, HeadInsideABeamSnapsToItsUnderside) {
    TScopedModel m;
    Levels(*m);
    Beam(*m, {0, 0}, {364000, 0});
    // Storey column 1 -> 2: head at level 2 lies in the beam's depth.
    EXPECT_EQ(Column(*m, {182000, 0}, 1, 2, 1), 1);
    TColmRec col = m->Columns[1];
    // Offset from level 2: 300000 - 24000 = 276000, the underside of the beam.
    EXPECT_EQ(+col.Z2, -24000);
    EXPECT_EQ(m->Beams.Count(), 1);  // capped, not cut
}

// Level 1 is at 45000 and the sill fills 34500..45000, so an offset of -5000 puts the foot at
// 40000, inside it. A free foot rises to 45000; a fixed one stays and the sill is split around the
// column.
TEST(ColumnPlacement, FootOnASill) {
    struct {
        const char* what;
        Byte footFixed;
        Double foot;
        Double wantFoot;
        int wantSills;
    } cases[] = {
        // Foot 50 mm below the sill top, inside its depth: lifted onto the sill.
        {"snapped to the sill top", 0, -5000, 0, 1},
        {"foot fixed: stays and cuts the sill", 1, -5000, -5000, 2},
    };
    for (const auto& c : cases) {
        TScopedModel m;
        Levels(*m);
        Sill(*m, {0, 0}, {364000, 0});
        EXPECT_EQ(Column(*m, {182000, 0}, 1, 2, 1, c.footFixed, c.foot, -24000), 1) << c.what;
        TColmRec col = m->Columns[1];
        EXPECT_EQ(+col.Z1, c.wantFoot) << c.what;
        EXPECT_EQ(m->Sills.Count(), c.wantSills) << c.what;
    }
}

// The column stands on the middle of the beam and passes its level, where a beam along an axis
// would be cut; this one must keep both its ends.
TEST(ColumnPlacement, BeamAt45DegreesIsNotCut) {
    TScopedModel m;
    Levels(*m);
    Beam(*m, {0, 0}, {200000, 200000});
    EXPECT_EQ(Column(*m, {100000, 100000}, 1, 3), 1);
    ASSERT_EQ(m->Beams.Count(), 1);
    TBeamRec r = m->Beams[1];
    EXPECT_EQ(+r.Line.P1.X, 0);
    EXPECT_EQ(+r.Line.P2.X, 200000);
}

TEST(ColumnPlacement, RefusalsLeaveTheModelAlone) {
    TScopedModel m;
    Levels(*m);
    Beam(*m, {0, 0}, {364000, 0});
    // The 0 is no refusal here: the beam becomes two pieces and no column record is added.
    ASSERT_EQ(Column(*m, {100000, 0}, 1, 3, 0, 0, 0, 0, -1), 0);  // re-cut mode: cut only
    ASSERT_EQ(m->Beams.Count(), 2);
    EXPECT_EQ(m->Columns.Count(), 0);

    TScopedModel m2;
    Levels(*m2);
    // This column goes in before the beam exists, so its head stays at level 2 and meets the foot
    // of the one stacked on it later.
    ASSERT_EQ(Column(*m2, {182000, 0}, 1, 2), 1);
    Beam(*m2, {0, 0}, {364000, 0});
    ScriptedDialogs().Reset();
    // Overlapping column: refused with its message, the new beam is not cut.
    EXPECT_EQ(Column(*m2, {185000, 0}, 1, 3), 0);
    EXPECT_EQ(ScriptedDialogs().LastText(), "柱と重なりがあり配置できません。");
    EXPECT_EQ(m2->Beams.Count(), 1);
    // Stacked on the first one (its head is this one's foot): accepted.
    EXPECT_EQ(Column(*m2, {182000, 0}, 2, 3), 2);
}

// The foot would be at 580000 and the head at 300000. Unlike an overlap, this is refused without a
// message.
TEST(ColumnPlacement, FootNotBelowHeadIsRefusedBeforeAnyCut) {
    TScopedModel m;
    Levels(*m);
    Beam(*m, {0, 0}, {364000, 0});
    ScriptedDialogs().Reset();
    // Foot on level 3, head on level 2: nothing to stand.
    EXPECT_EQ(Column(*m, {182000, 0}, 3, 2), 0);
    EXPECT_EQ(m->Columns.Count(), 0);
    EXPECT_EQ(m->Beams.Count(), 1);
    EXPECT_EQ(ScriptedDialogs().Count(), 0);
}

// The range grows as long as a member touches its end: the sill top at 45000 takes lo down to
// 34500, the first beam takes hi from 276000 to 300000 and the second on to 324000. The third
// starts 52000 higher, so the run stops there.
TEST(ColumnPlacement, StudRangeRunsThroughStackedMembers) {
    TScopedModel m;
    Levels(*m);
    Sill(*m, {0, 0}, {364000, 0});            // 34500 .. 45000
    Beam(*m, {0, 0}, {364000, 0});            // 276000 .. 300000
    Beam(*m, {0, 0}, {364000, 0}, 24000);     // 300000 .. 324000, on the first
    Beam(*m, {0, 0}, {364000, 0}, 100000);    // 376000 .. 400000, not touching
    Double lo = 0, hi = 0;
    PlaceStudByHeights(Model(), {182000, 0}, 10500, 45000, 276000, lo, hi);
    EXPECT_EQ(lo, 34500);
    EXPECT_EQ(hi, 324000);
    PlaceStudByHeights(Model(), {182000, 50000}, 10500, 45000, 276000, lo, hi);  // off the members
    EXPECT_EQ(lo, 45000);
    EXPECT_EQ(hi, 276000);
}

namespace {

// A 105 mm exterior wall from level 1 to level 2 (450 mm .. 3000 mm) along y = 0.
Integer Wall(BuildingModel& m, TPoint2D a, TPoint2D b) {
    TWallRec w{};
    w.WallType = 0;
    w.FloorLo = 1;
    w.FloorHi = 2;
    w.Thickness = 10500;
    // Distinctive values that SplitWallKeepsEveryAttribute looks for on both pieces.
    w.MatCode1 = 7;
    w.Multiplier = 2.5;
    w.GroupName.set("north");
    w.P1 = a;
    w.P2 = b;
    return m.Walls[AddWall(m, w, 0, false, {})].ID;
}

}  // namespace

TEST(ColumnPlacement, ColumnCutsTheWallItStandsIn) {
    const struct {
        const char* what;
        TPoint2D at;
        Integer testCount;  // -2: the column count
        std::vector<std::pair<Double, Double>> spans;  // by table order
    } cases[] = {
        {"mid-wall: split at the faces", {182000, 0}, -2, {{0, 176750}, {187250, 364000}}},
        {"over the start: only the start moves", {0, 0}, -2, {{5250, 364000}}},
        {"over the end: only the end moves", {364000, 0}, -2, {{0, 358750}}},
        {"re-cut mode cuts the wall too", {182000, 0}, -1, {{0, 176750}, {187250, 364000}}},
    };
    for (const auto& c : cases) {
        TScopedModel m;
        TEditServicesScope services;
        Levels(*m);
        const Integer id = Wall(*m, {0, 0}, {364000, 0});
        // The result is not checked, since re-cut mode gives 0 even when it cuts.
        Column(*m, c.at, 1, 3, 0, 0, 0, 0, c.testCount);
        ASSERT_EQ(static_cast<size_t>(m->Walls.Count()), c.spans.size()) << c.what;
        for (int32_t i = 1; i <= m->Walls.Count(); ++i) {
            TWallRec w = m->Walls[i];
            EXPECT_DOUBLE_EQ(w.P1.X, c.spans[static_cast<size_t>(i - 1)].first) << c.what;
            EXPECT_DOUBLE_EQ(w.P2.X, c.spans[static_cast<size_t>(i - 1)].second) << c.what;
            EXPECT_DOUBLE_EQ(w.P1.Y, 0) << c.what;
            EXPECT_DOUBLE_EQ(w.P2.Y, 0) << c.what;
        }
        // The first piece stays in the old record and keeps its ID, so references to the wall
        // still find it.
        TWallRec first = m->Walls[1];
        EXPECT_EQ(first.ID, id) << c.what;
    }
}

// Pieces keep the direction in which the wall was drawn, so the first runs from 364000 down to the
// column's upper face at 187250 and the second goes on from 176750 to 0.
TEST(ColumnPlacement, WallAlongYIsSplitAtTheColumnFaces) {
    TScopedModel m;
    TEditServicesScope services;
    Levels(*m);
    Wall(*m, {0, 364000}, {0, 0});  // drawn downwards
    ASSERT_EQ(Column(*m, {0, 182000}, 1, 3), 1);
    ASSERT_EQ(m->Walls.Count(), 2);
    TWallRec a = m->Walls[1], b = m->Walls[2];
    EXPECT_NEAR(a.P1.Y, 364000, 1e-6);
    EXPECT_NEAR(a.P2.Y, 187250, 1e-6);
    EXPECT_NEAR(b.P1.Y, 176750, 1e-6);
    EXPECT_NEAR(b.P2.Y, 0, 1e-6);
    for (const TWallRec& w : {a, b}) {
        EXPECT_NEAR(w.P1.X, 0, 1e-6);
        EXPECT_NEAR(w.P2.X, 0, 1e-6);
    }
}

TEST(ColumnPlacement, SplitWallKeepsEveryAttribute) {
    TScopedModel m;
    TEditServicesScope services;
    Levels(*m);
    const Integer id = Wall(*m, {0, 0}, {364000, 0});
    ASSERT_EQ(Column(*m, {182000, 0}, 1, 3), 1);
    ASSERT_EQ(m->Walls.Count(), 2);
    TWallRec a = m->Walls[1], b = m->Walls[2];
    EXPECT_EQ(a.ID, id);
    EXPECT_NE(b.ID, id);
    EXPECT_NE(b.ID, 0);
    for (const TWallRec& w : {a, b}) {
        EXPECT_EQ(+w.FloorLo, 1);
        EXPECT_EQ(+w.FloorHi, 2);
        EXPECT_EQ(+w.Thickness, 10500);
        EXPECT_EQ(+w.MatCode1, 7);
        EXPECT_EQ(+w.Multiplier, 2.5);
        EXPECT_EQ(w.GroupName.str(), "north");
    }
}

// The opening at 220000..300000 lies on the second piece (187250..364000) and must change its
// WallID; the one at 40000..120000 stays with the first piece. Opening coordinates are plan
// positions, so the split does not move them.
TEST(ColumnPlacement, OpeningsFollowThePieceTheyLieOn) {
    TScopedModel m;
    TEditServicesScope services;
    Levels(*m);
    Wall(*m, {0, 0}, {364000, 0});
    TOpeningRec o{};
    o.WallID = m->Walls[1].ID;
    o.P1 = {220000, 0};
    o.P2 = {300000, 0};
    o.Width = 80000;
    AddOpening(Model(), o);
    TOpeningRec near = o;
    near.P1 = {40000, 0};
    near.P2 = {120000, 0};
    AddOpening(Model(), near);
    ASSERT_EQ(Column(*m, {182000, 0}, 1, 3), 1);
    ASSERT_EQ(m->Walls.Count(), 2);
    ASSERT_EQ(m->Openings.Count(), 2);
    TOpeningRec far = m->Openings[1], kept = m->Openings[2];
    EXPECT_EQ(far.WallID, m->Walls[2].ID);
    EXPECT_EQ(kept.WallID, m->Walls[1].ID);
    EXPECT_DOUBLE_EQ(far.P1.X, 220000);
    EXPECT_DOUBLE_EQ(far.P2.X, 300000);
}

// The first column starts at level 2, where the wall ends, so their height ranges only touch. The
// second stands 30000 off the wall's axis, more than the 10500 that the two half thicknesses add
// up to.
TEST(ColumnPlacement, WallsOutsideTheColumnRangeOrOffItsFootprintStay) {
    const struct {
        const char* what;
        TPoint2D at;
        Byte lo, hi;
    } cases[] = {
        {"column on level 2..3 above the wall", {182000, 0}, 2, 3},
        {"column beside the wall", {182000, 30000}, 1, 3},
    };
    for (const auto& c : cases) {
        TScopedModel m;
        TEditServicesScope services;
        Levels(*m);
        Wall(*m, {0, 0}, {364000, 0});
        EXPECT_EQ(Column(*m, c.at, c.lo, c.hi), 1) << c.what;
        ASSERT_EQ(m->Walls.Count(), 1) << c.what;
        TWallRec w = m->Walls[1];
        EXPECT_DOUBLE_EQ(w.P1.X, 0) << c.what;
        EXPECT_DOUBLE_EQ(w.P2.X, 364000) << c.what;
    }
}

}  // namespace column_placement_test
