/*
 * Places floor panels in a scoped model and checks where their edges land beside an existing panel
 * and which columns notch them. Place goes through Model() with one fixed board specification, so
 * a TScopedModel must exist before it is called. The first test also uses the member line list,
 * which is built after the beam is added and before a panel is placed.
 */
#include <gtest/gtest.h>

#include "model/generation/floor_panel_placement.h"
#include "model/outlines/member_line_list.h"
#include "model/tables/building_model.h"
#include "model/tables/scoped_model_testing.h"

namespace floor_panel_placement_test {

namespace {

TFloorPanelSpec Board() {
    TFloorPanelSpec s;
    s.Floor = 2;
    s.Thickness = 2400;
    s.Width = 91000;
    s.Depth = 182000;
    return s;
}

void Place(Integer existing, TPoint2D a, TPoint2D b, Double clearance = -1) {
    PlaceFloorPanels(Model(), existing, a, b, a, b, "", Board(), 500, clearance);
}

// Empties the line list when a case ends, also when an ASSERT leaves the test early, so no case
// starts with lines from the one before.
struct TMemberLinesGuard {
    ~TMemberLinesGuard() { ClearMemberLineList(); }
};

}  // namespace

TEST(FloorPanelPlacement, RectangleLeavesOutExistingPanels) {
    const struct {
        const char* what;
        bool beamOnEdge;  // a beam along the existing panel's east side
        Double wantLoX;
    } cases[] = {
        {"twice the gap from the neighbour", false, 183000},
        {"meets an edge that lies on a beam", true, 182000},
    };
    for (const auto& c : cases) {
        TScopedModel m;
        TMemberLinesGuard guard;
        m->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
        if (c.beamOnEdge) {
            const int32_t k = m->Beams.Append();
            m->Beams[k].Floor = 2;
            m->Beams[k].Width = 10500;
            // The beam runs from -50000 to 250000, past both ends of the panel's side, so the
            // whole shared edge lies on it.
            m->Beams[k].Line = {{182000, -50000}, {182000, 250000}};
        }
        BuildMemberLineList(*m, 2, 2);
        Place(0, {0, 0}, {182000, 182000});
        ASSERT_EQ(m->Floors.Count(), 1) << c.what;
        Place(1, {0, 0}, {364000, 182000});
        ASSERT_EQ(m->Floors.Count(), 2) << c.what;
        TFlplRec p = m->Floors[2];
        // Without the beam the gap of 500 counts twice: 182000 + 2 * 500 = 183000. With the beam
        // the new panel starts right at the old edge.
        EXPECT_NEAR(p.Layout1.X, c.wantLoX, 1e-6) << c.what;
        EXPECT_NEAR(p.Layout2.X, 364000, 1e-6) << c.what;
        EXPECT_EQ(+m->Floors.Par(2).Attr0, +p.ID) << c.what;
        EXPECT_EQ(+p.Attr4, -1) << c.what;
    }
}

TEST(FloorPanelPlacement, ColumnsInTheBandCutTheirFootprint) {
    const struct {
        const char* what;
        Byte lo, hi;
        bool notched;
        TPoint2D at = {182000, 91000};  // on the panel's east edge
    } cases[] = {
        {"column through the floor", 1, 3, true},
        {"column wholly below the floor", 0, 1, false},
    };
    for (const auto& c : cases) {
        TScopedModel m;
        m->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
        const int32_t k = m->Columns.Append();
        m->Columns[k].ID = m->FixID.NewID(1);
        m->Columns[k].Width = m->Columns[k].Depth = 10500;
        m->Columns[k].FloorLo = c.lo;
        m->Columns[k].FloorHi = c.hi;
        // Centred on the east edge, the 10500 square covers x from 176750 to 187250, so its
        // western half lies over the panel.
        m->Columns[k].Pos = c.at;
        Place(0, {0, 0}, {182000, 182000}, 1000);
        ASSERT_EQ(m->Floors.Count(), 1) << c.what;
        // A plain rectangle is stored as 5 points including the closing one, so more than 5 means
        // a notch.
        EXPECT_EQ(m->Floors.Par(1).PointCount > 5, c.notched) << c.what;
    }
}

}  // namespace floor_panel_placement_test
