// The roof panel join and divide commands played through the command harness.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/point_helpers.h"
#include "model/tables/building_model.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "roof/geometry/roof_sheathing.h"
#include "roof/tests/roof_fixture.h"
#include "roof/geometry/roof_panel_edits.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scripted_roof_panel.h"

namespace {

// Supplies one roof face, 3640 mm along the eave and 3000 mm deep, on which the tests lay their
// own panels. The scripted panel is detached in TearDown, before the members it belongs with are
// destroyed.
class RoofPanelCommands : public ::testing::Test {
protected:
    void SetUp() override {
        // 10 mm a pixel.
        const double pw = 1600 * 100.0 / h.Scale(), ph = 1200 * 100.0 / h.Scale();
        h.Box.ZoomToWorldRect(false, -100000, -100000, -100000 + pw * 1000, -100000 + ph * 1000);
        h.Core.SetBasicModule(100000);
        h.Core.SetGridDivision(2);
        // The order matters: the faces are made from the eave line's index, and the face index can
        // be looked up once they exist. Panel() later takes its FaceNo from that face.
        keta = r.Eave({0, 0}, {364000, 0}, 0, 400, 1000);
        r.RoofBody(0, 0);
        r.Faces(keta, {{0, 0}, {364000, 0}, {364000, 300000}, {0, 300000}}, 0, 0);
        face = r.Face(keta, 1);
        BuildingModel& m = Model();
        for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
            m.RoofFaces[i].Flags = m.RoofFaces[i].Flags | kFlagDisplayed;
            m.RoofFaces.Par(i) = 255;
        }
        h.Core.SetRoofPanel(&roof);
    }
    void TearDown() override { h.Core.SetRoofPanel(nullptr); }
    // Adds a rectangular panel and returns its index. The corners run from (x1, y1) along X and
    // then round, and kinds has one value for each corner, read with the edge that begins there:
    // bottom, right, top, left. In {0, 99, 5, 1} and {0, 5, 5, 99} the 99 thus falls on the edge
    // the two neighbours share.
    int32_t Panel(double x1, double y1, double x2, double y2, std::vector<Byte> kinds, Byte kind = cKindSheathing,
                  Word frame = 0) {
        TRoplRec p{};
        p.Kind = kind;
        p.Floor = 1;
        p.Flags = kFlagDisplayed;
        p.FaceNo = Model().RoofFaces[face].FaceNo;
        p.PanelNo = NewPanelFrameId();
        p.Orientation = 1;
        // A frame of 0 keeps the new number drawn above. Any other value puts the panel under an
        // existing number, which is how several layers are made to belong together.
        p.PanelNo = frame ? frame : p.PanelNo;
        const std::vector<TPoint2D> pts = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
        const int32_t i = AddRopl(p, pts, kinds);
        Model().Ropl[i].Flags = Model().Ropl[i].Flags | kFlagDisplayed;  // as the plan drawing flags it
        return i;
    }
    TCommandHarness h;
    TRoofFixture r;
    TScriptedRoofPanel roof;
    int32_t keta = 0, face = 0;
};

// The first click holds a panel, and clicking it again must not join it with itself. The second
// panel is then merged into the first and its record goes.
TEST_F(RoofPanelCommands, TheSecondPanelPickedIsJoinedIntoTheFirst) {
    Panel(0, 0, 91000, 182000, {0, 99, 5, 1});
    Panel(91000, 0, 182000, 182000, {0, 5, 5, 99});
    h.Start(cOpRopl_Plus, cKindSheathing);
    h.Click({45500, 91000});
    EXPECT_EQ(Model().Ropl[1].Mark, 1);
    h.Click({45500, 91000});  // the same panel again does nothing
    EXPECT_EQ(Model().Ropl.Count(), 2);
    h.Click({136500, 91000});
    ASSERT_EQ(Model().Ropl.Count(), 1);
    EXPECT_EQ(h.CallsOf(ceRelease).back().Result, crModelChanged);
    const TRoplRec p = Model().Ropl[1];
    // The two rectangles form one of 182000 by 182000. The points on the old joint are no longer
    // corners, so four remain.
    EXPECT_EQ(p.PointCount, 4);
    EXPECT_EQ(p.Mark, 0);
}

// The right click must undo both parts of the pick, the mark on the panel and the step of the
// command.
TEST_F(RoofPanelCommands, ARightClickFreesTheFirstPick) {
    Panel(0, 0, 91000, 182000, {0, 99, 5, 1});
    Panel(91000, 0, 182000, 182000, {0, 5, 5, 99});
    h.Start(cOpRoplA_Plus, 61);  // no sheathing area under the click
    h.Click({45500, 91000});
    EXPECT_EQ(h.Step().Step, 0);
    h.Start(cOpRopl_Plus, cKindSheathing);
    h.Click({45500, 91000});
    h.RightClick({45500, 91000});
    EXPECT_EQ(Model().Ropl[1].Mark, 0);
    EXPECT_EQ(h.Step().Step, 0);
}

// The base point comes first, and later clicks toggle panels. The point lies inside the left
// panel, so cutting both ways through it makes four pieces; with the right panel that is 4 + 1 =
// 5.
TEST_F(RoofPanelCommands, PanelsPickedAfterTheBasePointAreDividedOnConfirm) {
    Panel(0, 0, 91000, 182000, {0, 99, 5, 1});
    const int32_t right = Panel(91000, 0, 182000, 182000, {0, 5, 5, 99});
    h.Start(cOpRopl_Divi, cKindSheathing);
    h.Move({50000, 100000});
    h.Click({50000, 100000});
    EXPECT_EQ(h.Step().Step, 1);
    h.Click({20000, 20000});
    h.Click({120000, 20000});
    h.Click({120000, 20000});  // picked twice: free again
    // Checked before Confirm, while the index still fits: dividing changes the table.
    EXPECT_EQ(Model().Ropl[right].Mark, 0);
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
    // The left panel in four, the right one untouched by the divide.
    EXPECT_EQ(Model().Ropl.Count(), 5);
    for (int32_t i = 1; i <= Model().Ropl.Count(); ++i) EXPECT_EQ(Model().Ropl[i].Mark, 0) << i;
}

// With a base point but no panel picked, Confirm must leave the single panel whole.
TEST_F(RoofPanelCommands, ConfirmWithoutASelectionChangesNothing) {
    Panel(0, 0, 91000, 182000, {0, 99, 5, 1});
    h.Start(cOpRopl_Divi, cKindSheathing);
    h.Move({50000, 100000});
    h.Click({50000, 100000});
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crNothing);
    EXPECT_EQ(Model().Ropl.Count(), 1);
}

// Gives the largest X of a panel outline. It begins with point 0, so the panel needs at least one
// point. The tests use it to see where the right edge has gone.
double MaxX(int32_t I) {
    const TRoplRec p = Model().Ropl[I];
    double x = p.Outline.get(0).X;
    for (size_t k = 0; k < p.PointCount; ++k) x = std::max(x, p.Outline.get(k).X);
    return x;
}

// Moving the joint changes both neighbours. The left panel grows from 91000 to 111000, while the
// outer edge of the right one stays at 182000.
TEST_F(RoofPanelCommands, APickedJointMovesByTheTypedDistance) {
    const int32_t a = Panel(0, 0, 91000, 182000, {0, 99, 5, 1});
    const int32_t b = Panel(91000, 0, 182000, 182000, {0, 5, 5, 99});
    h.Start(cOpRopl_Line, cKindSheathing);  // the editor builds the edit lines
    EXPECT_GT(Model().RoofRec40.Count(), 0);
    h.Click({91000, 91000});
    EXPECT_EQ(h.Step().Flag9, 1);  // a vertical line is picked
    h.Click({45500, 182000});      // a horizontal panel edge is not a joint: nothing
    TMoveLineValues page;
    page.Distance = 20000;
    page.Direction = 0;  // 右方向
    roof.Queue(page);
    h.Confirm();
    EXPECT_EQ(h.CallsOf(ceConfirm).back().Result, crModelChanged);
    EXPECT_NEAR(MaxX(a), 111000, 1e-3);
    EXPECT_NEAR(MaxX(b), 182000, 1e-3);
    // The lines are built anew after the move, so a flag still set here would be a pick carried
    // over into the next edit.
    for (int32_t i = 1; i <= Model().RoofRec40.Count(); ++i) EXPECT_EQ(Model().RoofRec40[i].Flags, 0u) << i;
    EXPECT_GT(Model().RoofRec40.Count(), 0);  // rebuilt for the next pick
    h.Start(cOpRopl_Plus, cKindSheathing);   // another command: the edit lines go
    EXPECT_EQ(Model().RoofRec40.Count(), 0);
}

// The clicks pick the panel, then the edge, then the side. The pointer is 1000 short of the edge
// at 91000 and so inside the panel, which makes the edge go inwards: 91000 - 10000 = 81000.
TEST_F(RoofPanelCommands, ALayerEdgeMovedTowardThePointedSide) {
    const int32_t p = Panel(0, 0, 91000, 182000, {0, 99, 5, 1}, 55);
    h.Start(cOpRoplA_Line, 55);
    h.Click({45500, 91000});
    EXPECT_EQ(h.Step().Step, 1);
    h.Click({90000, 91000});
    EXPECT_EQ(h.Step().Step, 2);
    EXPECT_EQ(h.Step().IntA, 1);  // left of the edge running up: into the board
    TRpnlMov1Values page;
    page.Side = 0;
    page.Distance = 10000;
    // Queued just before the third click, the one that asks for the distance.
    roof.Queue(page);
    h.Click({90000, 91000});
    EXPECT_EQ(h.CallsOf(ceRelease).back().Result, crModelChanged);
    EXPECT_NEAR(MaxX(p), 81000, 1e-3);
}

// The three panels lie on top of each other under one frame number. Moving the edge of the kind 50
// panel must remove the other two, which would no longer match its outline.
TEST_F(RoofPanelCommands, MovingARoofPanelEdgeDropsItsLayers) {
    const int32_t p = Panel(0, 0, 91000, 182000, {0, 99, 5, 1}, 50);
    // The number was drawn inside Panel(), so it is read back from the record to give the two
    // layers the same one.
    const Word frame = Model().Ropl[p].PanelNo;
    Panel(0, 0, 91000, 182000, {0, 99, 5, 1}, 55, frame);
    Panel(0, 0, 91000, 182000, {0, 99, 5, 1}, 58, frame);
    h.Start(cOpRoplA_Line, 50);
    h.Click({45500, 91000});
    h.Click({92000, 91000});  // the right edge, pointer outside: it grows
    TRpnlMov1Values page;
    page.Distance = 10000;
    roof.Queue(page);
    h.Click({92000, 91000});
    ASSERT_EQ(Model().Ropl.Count(), 1);
    // The pointer was outside the edge, so the distance is added: 91000 + 10000 = 101000.
    EXPECT_NEAR(MaxX(1), 101000, 1e-3);
}

}  // namespace
