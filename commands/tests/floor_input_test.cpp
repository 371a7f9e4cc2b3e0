// Floor panels over rectangles and floor openings through the command
// harness. Board and opening corners are worked by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "commands/areas/floor_input.h"
#include "core/operations/step_fields.h"
#include "model/picking/table_pickers.h"
#include "model/tables/record_types.h"
#include "tests/support/harness/command_harness.h"

namespace {

// Shoelace sum over consecutive outline points, converted to square metres. Coordinates are in
// hundredths of a millimetre, so 1 m is 100000 units and 1 m² is 1e10. The loop adds no closing
// edge from the last point to the first, so the outline must repeat its first point at the end.
// The absolute value makes the result independent of the winding direction.
double ShapeAreaM2(const TFlplShapeRec& S) {
    double s = 0;
    const int n = S.PointCount;
    for (int i = 0; i + 1 < n; ++i) {
        const TPoint2D a = S.Outline.get(static_cast<size_t>(i)), b = S.Outline.get(static_cast<size_t>(i + 1));
        s += a.X * b.Y - b.X * a.Y;
    }
    return std::fabs(s) / 2 / 1e10;
}

class FloorInputTest : public ::testing::Test {
protected:
    FloorInputTest() {
        H.Core.SetGridDivision(0);
        // The view rectangle contains every point the tests click, with some margin around them.
        H.Box.ZoomToWorldRect(false, -250000, -450000, 550000, 150000);
        H.Core.PlanRepainted();
    }
    static TFloorPanelValues Boards(double W, double L, uint8_t Pattern = 1) {
        TFloorPanelValues v;
        v.Panel = {4, 5, 6, W, L};
        v.Thickness = 2400;
        v.Pattern = Pattern;
        v.Tongue = false;
        return v;
    }
    // Corner tells which corner of the opening lies on the clicked point: 0 lower left, 1 lower
    // right, 2 upper right, 3 upper left. The default size is 910 x 1820 mm.
    static TFloorOpeningValues Opening(uint8_t Corner, double W = 91000, double D = 182000) {
        TFloorOpeningValues v;
        v.Corner = Corner;
        v.Width = W;
        v.Depth = D;
        return v;
    }
    // Lower left corners of all boards, read with indexes from 1 and sorted by X, then Y, so a
    // comparison doesn't depend on the order in which the command stored them.
    std::vector<std::pair<double, double>> PanelMinima() {
        std::vector<std::pair<double, double>> out;
        for (int32_t i = 1; i <= H.Model->Floors.Count(); ++i) {
            const TFlplRec p = H.Model->Floors[i];
            const TPoint2D lo = p.Layout1;
            out.push_back({lo.X, lo.Y});
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    TCommandHarness H;
    // Must stay declared after H: members are initialised in declaration order, and this one is
    // built from H.Step().
    TStepFields S{H.Step()};
};

TEST(FloorOpeningCorner, OriginFromTheCornerButtons) {
    struct TCase {
        uint8_t Corner;
        TPoint2D Origin;
    } cases[] = {{0, {0, 0}}, {1, {-91000, 0}}, {2, {-91000, -182000}}, {3, {0, -182000}}};
    for (const TCase& c : cases) {
        const TPoint2D p = FloorOpeningOrigin({0, 0}, 0, 0, c.Corner, 91000, 182000);
        EXPECT_DOUBLE_EQ(p.X, c.Origin.X) << int(c.Corner);
        EXPECT_DOUBLE_EQ(p.Y, c.Origin.Y) << int(c.Corner);
    }
    // The offsets are added to the reference point: 10000 + 5000 and 20000 - 5000 both give 15000.
    // Corner 0 subtracts no size.
    const TPoint2D shifted = FloorOpeningOrigin({10000, 20000}, 5000, -5000, 0, 91000, 182000);
    EXPECT_DOUBLE_EQ(shifted.X, 15000);
    EXPECT_DOUBLE_EQ(shifted.Y, 15000);
    // The result names where the first point lies relative to the second. Here the first is to the
    // right and above, hence upper right, 2.
    EXPECT_EQ(DraggedOpeningCorner({91000, 0}, {0, -182000}), 2);
    EXPECT_EQ(DraggedOpeningCorner({0, 0}, {91000, 182000}), 0);
    EXPECT_EQ(DraggedOpeningCorner({0, 182000}, {91000, 0}), 3);
    EXPECT_EQ(DraggedOpeningCorner({91000, 0}, {0, 182000}), 1);
}

TEST_F(FloorInputTest, PanelsOnOneGridFromTheBasePointOrEachFromItsCorner) {
    // Base point at (0, 0); a rectangle starting 455 mm right of it.
    H.Start(cOpFlpl_Rect3);
    H.Click({0, 0});
    ASSERT_EQ(S.PointCount, 1);
    H.Click({45500, 0});
    H.Click({227500, -182000});
    // The panel's answer has to be queued before the confirm that opens the panel.
    H.Panel.Queue(Boards(91000, 182000));
    H.Confirm();
    ASSERT_EQ(H.Panel.Calls.back().Reader, "ReadFlplRect3");
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "床の入力");
    // Boards on the 910 grid from x = 0, clipped to 455 .. 2275.
    EXPECT_EQ(PanelMinima(), (std::vector<std::pair<double, double>>{{45500, -182000}, {91000, -182000},
                                                                      {182000, -182000}}));
    // The second rectangle adds to the same model, so its boards are checked by their index after
    // this count.
    const int32_t three = H.Model->Floors.Count();

    H.Start(cOpFlpl_Rect2);
    EXPECT_EQ(S.PointCount, 1);  // no base point step
    H.Click({45500, -364000});
    H.Click({227500, -182000});
    H.Panel.Queue(Boards(91000, 182000));
    H.Confirm();
    // Its own grid from x = 455: 455 .. 1365 and 1365 .. 2275.
    ASSERT_EQ(H.Model->Floors.Count(), three + 2);
    EXPECT_DOUBLE_EQ(+H.Model->Floors[three + 1].Layout1.X, 45500);
    EXPECT_DOUBLE_EQ(+H.Model->Floors[three + 2].Layout1.X, 136500);
}

// The boards of storey 1 are picked there by the delete and change commands:
// the picker reads the storey byte the input writes.
TEST_F(FloorInputTest, BoardsEnteredOnAStoreyArePickedOnIt) {
    ASSERT_EQ(H.Core.CurrentFloor(), 1);
    H.Start(cOpFlpl_Rect2);
    H.Click({0, -182000});
    H.Click({91000, 0});
    H.Panel.Queue(Boards(91000, 182000));
    H.Confirm();
    ASSERT_EQ(H.Model->Floors.Count(), 1);
    TFlplRec p = H.Model->Floors[1];
    // Unary plus passes a value instead of a reference to the record field, and promotes a byte to
    // int so that a failure prints a number.
    EXPECT_EQ(+p.Floor, 1);
    // The record was read as a copy, so the changed flags take effect only once it is stored back.
    p.Flags = p.Flags | kFlagDisplayed;
    H.Model->Floors[1] = p;
    // The point is the middle of the board. The picker returns the record index, or 0 when nothing
    // is found, as on storey 2 in the next check.
    EXPECT_EQ(FindFloorAt(Model(), {45500, -91000}, 0, 1, 10, 0), 1);
    EXPECT_EQ(FindFloorAt(Model(), {45500, -91000}, 0, 2, 10, 0), 0);
    // A floor opening entered there is picked there as well.
    H.Start(cOpFlop_Grid1);
    H.Panel.Queue(Opening(3, 91000, 182000));  // upper left at (0, 0)
    H.Click({0, 0});
    ASSERT_EQ(H.Model->FloorOpenings.Count(), 1);
    TFloorOpeningRec o = H.Model->FloorOpenings[1];
    o.Flags = o.Flags | kFlagDisplayed;
    H.Model->FloorOpenings[1] = o;
    EXPECT_EQ(FindNearest_FloorOpenings(Model(), {45500, -91000}, 0, 1, 10, 0), 1);
}

TEST_F(FloorInputTest, RightClickWithoutRectangleReturnsToTheBasePoint) {
    H.Start(cOpFlpl_Rect3);
    H.Click({0, 0});
    H.RightClick({10000, 10000});
    // The right click takes back the base point. The two-corner command below has no such step, so
    // its count stays at 1.
    EXPECT_EQ(S.PointCount, 0);
    H.Start(cOpFlpl_Rect2);
    H.RightClick({10000, 10000});
    EXPECT_EQ(S.PointCount, 1);
    H.Panel.QueueCancel();
    H.Click({0, 0});
    H.Click({91000, 91000});
    H.Confirm();  // cancelled: the rectangle stays
    EXPECT_EQ(S.VertexCount, 1);
    EXPECT_EQ(H.Model->Floors.Count(), 0);
}

TEST_F(FloorInputTest, OpeningAtAPointWithTheUpperLeftCornerCutsThePanel) {
    // One board of 1820 x 3640 from (0, -3640) to (1820, 0).
    H.Start(cOpFlpl_Rect2);
    H.Click({0, -364000});
    H.Click({182000, 0});
    H.Panel.Queue(Boards(182000, 364000));
    H.Confirm();
    ASSERT_EQ(H.Model->Floors.Count(), 1);
    EXPECT_NEAR(ShapeAreaM2(H.Model->Floors.Par(1)), 1.82 * 3.64, 1e-9);

    H.Start(cOpFlop_Grid1);
    H.Panel.Queue(Opening(3));  // 左上を基準線に合わせる, 910 x 1820
    H.Click({0, 0});
    ASSERT_EQ(H.Model->FloorOpenings.Count(), 1);
    const TFloorOpeningRec o = H.Model->FloorOpenings[1];
    EXPECT_DOUBLE_EQ(+o.Corner.X, 0);
    // The stored corner is the lower left one: with the upper left at Y = 0 and a depth of 182000,
    // it lies at -182000.
    EXPECT_DOUBLE_EQ(+o.Corner.Y, -182000);
    EXPECT_DOUBLE_EQ(+o.SizeX, 91000);
    EXPECT_DOUBLE_EQ(+o.SizeY, 182000);
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "床開口の入力");
    // The board lost the opening's 0.91 m x 1.82 m.
    ASSERT_EQ(H.Model->Floors.Count(), 1);
    // 6.6248 - 1.6562 = 4.9686 m². The board is still one record, with its outline cut.
    EXPECT_NEAR(ShapeAreaM2(H.Model->Floors.Par(1)), 1.82 * 3.64 - 0.91 * 1.82, 1e-9);

    // The same opening again is not added.
    H.Panel.Queue(Opening(3));
    H.Click({0, 0});
    EXPECT_EQ(H.Model->FloorOpenings.Count(), 1);
}

TEST_F(FloorInputTest, WithoutThePanelTheCommandStopsWithItsMessage) {
    H.Core.SetPanel(nullptr);
    H.Start(cOpFlop_Grid1);
    // Clearing after the start leaves only what the click reports, since the comparison below
    // expects exactly one message.
    H.ClearRecords();
    H.Click({0, 0});
    EXPECT_EQ(H.Messages(), std::vector<std::string>{"TPF301のｲﾝｽﾀﾝｽが無い"});
    EXPECT_EQ(H.Model->FloorOpenings.Count(), 0);
    H.Core.SetPanel(&H.Panel);
}

TEST_F(FloorInputTest, DraggedOpeningFromUpperRightGivesTheSameRectangle) {
    H.Start(cOpFlop_Grid2);
    H.Click({91000, 0});
    H.Move({0, -182000});
    // The empty edit accepts the values the command itself put on the page, so the checks below
    // test the corner and size derived from the drag.
    H.Panel.QueueEdit<TFloorOpeningValues>([](TFloorOpeningValues&) {});  // confirmed unchanged
    H.Click({0, -182000});
    // Only the second click opens the page; the first one just sets a corner.
    ASSERT_EQ(H.Panel.Calls.size(), 1u);
    ASSERT_EQ(H.Model->FloorOpenings.Count(), 1);
    const TFloorOpeningRec o = H.Model->FloorOpenings[1];
    EXPECT_DOUBLE_EQ(+o.Corner.X, 0);
    EXPECT_DOUBLE_EQ(+o.Corner.Y, -182000);
    EXPECT_DOUBLE_EQ(+o.SizeX, 91000);
    EXPECT_DOUBLE_EQ(+o.SizeY, 182000);
    // A cancelled page keeps the two corners.
    H.Click({182000, 0});
    H.Panel.QueueCancel();
    H.Click({273000, 91000});
    EXPECT_EQ(S.PointCount, 1);
    EXPECT_EQ(H.Model->FloorOpenings.Count(), 1);
}

}  // namespace
