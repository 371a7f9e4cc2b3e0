#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/generation/beam_placement.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/scoped_model_testing.h"
#include "model/tests/beam_spans.h"

namespace beam_placement_test {

namespace {


void Levels(BuildingModel& m) { m.LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0}; }

int32_t Column(BuildingModel& m, TPoint2D c, Byte lo, Byte hi, Byte kind) {
    const int32_t k = m.Columns.Append();
    TColmRec r{};
    r.ID = k;
    r.ColmType = kind;
    r.Width = r.Depth = 10500;
    r.FloorLo = lo;
    r.FloorHi = hi;
    r.Pos = c;
    r.RefPoint = c;
    m.Columns[k] = r;
    return k;
}

void Sill(BuildingModel& m, TPoint2D a, TPoint2D b) {
    const int32_t k = m.Sills.Append();
    TSillRec r{};
    r.ID = k;
    r.Width = r.Depth = 10500;
    r.Line = r.Line2 = {a, b};
    m.Sills[k] = r;
}

Integer Beam(TPoint2D a, TPoint2D b, Double depth = 24000) {
    return PlaceBeam(Model(), kKindBeam, TElementKindSet{1, 15, 2, 88, 89}, a, b, a, b, 0, 0, 0, 0, 2, 10500, depth, 0,
                     0, 0, 0);
}

}  // namespace

TEST(BeamPlacement, ColumnsCutOrCarry) {
    const struct {
        const char* what;
        Byte lo, hi, kind;
        TSpans want;
        Double wantHead;  // head offset of the column afterwards (re-derived from the members)
    } cases[] = {
        // A through column (kind 0) to level 3 passes the level-2 beam: two pieces.
        {"through column cuts", 1, 3, 0, {{0, 176750}, {187250, 364000}}, 0},
        // A storey column whose head is at the beam top is capped: head re-snapped
        // to the beam's underside, the beam stays whole.
        {"storey column is capped", 1, 2, 1, {{0, 364000}}, -24000},
    };
    for (const auto& c : cases) {
        TScopedModel m;
        Levels(*m);
        Column(*m, {182000, 0}, c.lo, c.hi, c.kind);
        const Integer n = Beam({0, 0}, {364000, 0});
        EXPECT_EQ(n, static_cast<Integer>(c.want.size())) << c.what;
        EXPECT_EQ(BeamSpans(*m), c.want) << c.what;
        TColmRec col = m->Columns[1];
        EXPECT_EQ(+col.Mark, 0) << c.what;
        EXPECT_EQ(+col.Z2, c.wantHead) << c.what;
    }
}

// A beam placed on a building other than the open document is cut at that
// building's columns (105 mm square at 1820 mm: pieces end 52.5 mm either
// side) and appended there; the open document, with a through column at
// 910 mm, is left as it was.
TEST(BeamPlacement, GoesIntoTheBuildingHandedIn) {
    TScopedModel handed;
    Levels(*handed);
    Column(*handed, {182000, 0}, 1, 3, 0);
    BuildingModel& building = *handed;
    TScopedModel open;
    Levels(*open);
    Column(*open, {91000, 0}, 1, 3, 0);
    const Integer n = PlaceBeam(building, kKindBeam, TElementKindSet{1, 15, 2, 88, 89}, {0, 0}, {364000, 0}, {0, 0},
                                {364000, 0}, 0, 0, 0, 0, 2, 10500, 24000, 0, 0, 0, 0);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(BeamSpans(building), (TSpans{{0, 176750}, {187250, 364000}}));
    EXPECT_EQ(open->Beams.Count(), 0);
    EXPECT_EQ(open->Columns.Count(), 1);
    EXPECT_EQ(+open->Columns[1].Mark, 0);
}

TEST(BeamPlacement, ExistingParallelMembersAreNotDoubled) {
    TScopedModel m;
    Levels(*m);
    ASSERT_EQ(Beam({0, 0}, {182000, 0}), 1);
    EXPECT_EQ(Beam({0, 0}, {364000, 0}), 1);  // only the free stretch
    EXPECT_EQ(BeamSpans(*m), (TSpans{{0, 182000}, {182000, 364000}}));
    EXPECT_EQ(Beam({0, 0}, {364000, 0}), 0);  // fully covered
    EXPECT_EQ(m->Beams.Count(), 2);
    EXPECT_EQ(Beam({0, 0}, {0, 0}), 0);  // zero length
}

TEST(BeamPlacement, StartMovesToTheOuterFaceAtAnLCorner) {
    TScopedModel m;
    Levels(*m);
    ASSERT_EQ(Beam({0, 0}, {0, 182000}), 1);
    ASSERT_EQ(Beam({0, 0}, {364000, 0}), 1);
    TBeamRec r = m->Beams[2];
    EXPECT_EQ(+r.Line.P1.X, -5250);
}

TEST(BeamPlacement, SillsOnlyFillFreeStretches) {
    TScopedModel m;
    Levels(*m);
    Sill(*m, {0, 0}, {100000, 0});
    Sill(*m, {105000, 0}, {200000, 0});  // a 50 mm gap, narrower than the sill: no piece there
    EXPECT_EQ(PlaceBeam(Model(), kKindSill, TElementKindSet{1, 15, 88, 89}, {0, 0}, {300000, 0}, {0, 0}, {300000, 0}, 0,
                        0, 0, 0, 1, 10500, 10500, 0, 0, 0, 0),
              1);
    ASSERT_EQ(m->Sills.Count(), 3);
    TSillRec r = m->Sills[3];
    EXPECT_EQ(+r.Line.P1.X, 200000);
    EXPECT_EQ(+r.Line.P2.X, 300000);
}

TEST(BeamPlacement, RoofMembersNeedTheRoofEngine) {
    TScopedModel m;
    Levels(*m);
    Column(*m, {182000, 0}, 1, 2, 1);
    const int32_t k = m->Rosu.Append();
    m->Rosu[k].Floor = 2;
    SetModelRoofEngine(nullptr);
    EXPECT_THROW(Beam({0, 0}, {364000, 0}), EServiceNotAvailable);
    EXPECT_EQ(m->Beams.Count(), 0);
    TColmRec col = m->Columns[1];
    EXPECT_EQ(+col.Mark, 0);  // no mark left behind
}

}  // namespace beam_placement_test
