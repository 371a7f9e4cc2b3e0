/*
 * Places rectangular openings on level 2 through PlaceFloorOpening and checks whether the boards
 * there are split, trimmed, deleted or left alone. Panel writes into the model it is given, while
 * Opening works on Model(), so a TScopedModel has to be alive before either is used. Coordinates
 * run at 100 units per millimetre, and table rows count from 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/generation/floor_openings.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/scoped_model_testing.h"

namespace {

// A 24 mm board on level 2, its outline the rectangle a-b (closed, 5 points).
int32_t Panel(BuildingModel& m, TPoint2D a, TPoint2D b) {
    const int32_t i = m.Floors.Append();
    TFlplRec p{};
    p.ID = m.FixID.NewID(98);
    p.Floor = 2;
    p.Thickness = 2400;
    p.Layout1 = a;
    p.Layout2 = b;
    p.Name.set("F1");
    m.Floors[i] = p;
    TFlplShapeRec s{};
    s.Attr0 = p.ID;
    TPoint2D r[5];
    RectOutline(a, b, r, true);
    s.PointCount = 5;
    for (size_t k = 0; k < 5; ++k) s.Outline.set(k, r[k]);
    m.Floors.Par(i) = s;
    return i;
}

void Opening(TPoint2D a, TPoint2D b, Double z = 0) {
    TPoint2D r[5];
    RectOutline(a, b, r, true);
    // Four of the five points in r are passed: the closing point, equal to the first, is left out.
    // The sizes go in as Y extent first, then X extent.
    PlaceFloorOpening(Model(), a, 2, 0, r, 4, "", z, b.Y - a.Y, b.X - a.X);
}

}  // namespace

TEST(FloorOpenings, OpeningAcrossAPanelSplitsIt) {
    TScopedModel m;
    Panel(*m, {0, 0}, {182000, 91000});
    const Integer firstId = m->Floors[1].ID;
    // The opening overshoots the panel by 10000 units at both Y edges, so no strip joins the two
    // remaining sides.
    Opening({60000, -10000}, {120000, 101000});
    ASSERT_EQ(m->Floors.Count(), 2);
    const struct {
        Double lo, hi;
    } want[] = {{0, 60000}, {120000, 182000}};
    std::vector<Integer> ids;
    for (int32_t i = 1; i <= 2; ++i) {
        TFlplRec p = m->Floors[i];
        EXPECT_NEAR(p.Layout1.X, want[i - 1].lo, 1e-6) << i;
        EXPECT_NEAR(p.Layout2.X, want[i - 1].hi, 1e-6) << i;
        EXPECT_NEAR(p.Layout1.Y, 0, 1e-6) << i;
        EXPECT_NEAR(p.Layout2.Y, 91000, 1e-6) << i;
        EXPECT_EQ(p.Name.str(), "") << i;  // the text goes with the old outline
        EXPECT_EQ(+p.Mark, 0) << i;
        ids.push_back(p.ID);
        EXPECT_EQ(+m->Floors.Par(i).Attr0, +p.ID) << i;
    }
    EXPECT_EQ(ids[0], firstId);
    EXPECT_NE(ids[1], firstId);
    EXPECT_EQ(m->FloorOpenings.Count(), 1);
}

TEST(FloorOpenings, CoveringOpeningDeletesThePanel) {
    TScopedModel m;
    Panel(*m, {0, 0}, {182000, 91000});
    Panel(*m, {182000, 0}, {364000, 91000});
    // The first panel lies wholly inside the opening. The second starts at 182000 and is
    // overlapped up to 183000, so it only loses 1000 units.
    Opening({-1000, -1000}, {183000, 92000});
    ASSERT_EQ(m->Floors.Count(), 1);  // the covered one goes, its neighbour loses a strip
    { const Double x = m->Floors[1].Layout1.X; EXPECT_NEAR(x, 183000, 1e-6); }
    EXPECT_NE(+m->Floors.Par(1).PointCount, 0);
}

TEST(FloorOpenings, DuplicateAndOtherHeightsLeavePanelsAlone) {
    TScopedModel m;
    Panel(*m, {0, 0}, {182000, 91000});
    Opening({60000, 20000}, {120000, 50000}, 50000);  // above the board
    EXPECT_EQ(m->Floors.Count(), 1);
    EXPECT_EQ(+m->Floors.Par(1).PointCount, 5);
    Opening({60000, 20000}, {120000, 50000}, 50000);  // the same again
    EXPECT_EQ(m->FloorOpenings.Count(), 1);
}
