// Insulation net cut, facing direction of wall boards and insulation, and
// the floor board tongue swap and free group number.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "commands/edits/panel_edit_commands.h"
#include "core/panels/panel_member_values.h"
#include "core/masters/globals_records.h"
#include "model/tables/building_model.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/element_records.h"
#include "model/tables/record_types.h"
#include "tests/support/harness/command_harness.h"

namespace {

// Shoelace area in m² of a ring in model units (1/100 mm).
double AreaM2(const std::vector<TPoint3D>& Ring) {
    double a = 0;
    for (size_t i = 0; i < Ring.size(); ++i) {
        const TPoint3D& p = Ring[i];
        // The index wraps round, so open and closed rings give the same area: where the first
        // point is repeated at the end, the extra term is zero.
        const TPoint3D& q = Ring[(i + 1) % Ring.size()];
        a += p.X * q.Y - q.X * p.Y;
    }
    // A metre is 100000 units, so a square metre is 1e10 square units. The absolute value makes
    // the result independent of the ring's direction.
    return std::fabs(a) / 2 / 1e10;
}

// Builds a displayed net on storey 1 with a thickness of 50 mm. The caller chooses the ID, so the
// list's LastId has to be set to match wherever a command is to hand out the next one.
TDanNet FloorNet(std::vector<TPoint3D> Ring, Integer Id) {
    TDanNet n;
    n.ID = Id;
    n.Storey = 1;
    n.PieceKind = 0;
    n.Flags = static_cast<Integer>(kFlagDisplayed);
    n.Thickness = 5000;
    n.Outline = std::move(Ring);
    return n;
}

// A square of 1820 mm with a square of 910 mm missing at the upper right, as a closed ring. Its
// area is 3.3124 - 0.8281 = 2.4843 m².
const std::vector<TPoint3D> kLNet = {{0, 0, 0},          {182000, 0, 0},      {182000, 91000, 0},
                                     {91000, 91000, 0},  {91000, 182000, 0},  {0, 182000, 0},
                                     {0, 0, 0}};

TEST(InsulationNetCutTest, CutLineLiesOnTheNearestEdgeFourModulesLong) {
    const TDanNet net = FloorNet(kLNet, 1);
    TSegment2D s;
    // Near the inner edge (182000,91000)-(91000,91000).
    ASSERT_TRUE(NetCutLine(net, {140000, 95000}, 91000, s));
    // The point is 4000 units from the edge at Y = 91000. The line is centred on that edge's
    // middle, (182000 + 91000) / 2 = 136500, and is 364000 long, so it runs from X = -45500 to
    // 318500, well past the net on both sides.
    EXPECT_DOUBLE_EQ(s.P1.Y, 91000);
    EXPECT_DOUBLE_EQ(s.P2.Y, 91000);
    EXPECT_DOUBLE_EQ(std::fabs(s.P2.X - s.P1.X), 4 * 91000);
    EXPECT_DOUBLE_EQ((s.P1.X + s.P2.X) / 2, 136500);
    // Equally near two edges (the corner at the origin): the first edge wins.
    ASSERT_TRUE(NetCutLine(net, {-1000, -1000}, 91000, s));
    // Both edges at the origin end in the same nearest point, so their distances are equal. Taking
    // the other edge would give an upright line, whose ends differ in Y.
    EXPECT_DOUBLE_EQ(s.P1.Y, 0);
    EXPECT_DOUBLE_EQ(s.P2.Y, 0);
    // Fewer than three points give no line.
    EXPECT_FALSE(NetCutLine(FloorNet({{0, 0, 0}, {1000, 0, 0}}, 2), {0, 0}, 91000, s));
}

// An L-shaped net is cut in two along the line of its inner edge, then the same command is tried
// on a rectangle, where no such cut exists. The rectangle lies between the two pieces in the list,
// which shows where the pieces go.
TEST(InsulationNetCutTest, LShapedNetSplitsAlongItsInnerEdgeAndRectangleStays) {
    TCommandHarness h;
    auto& nets = h.Model->Lists.DanNet;
    nets.LastId = 1;
    nets.Add(FloorNet(kLNet, 1));
    const std::vector<TPoint3D> rect = {{300000, 0, 0}, {400000, 0, 0}, {400000, 100000, 0}, {300000, 100000, 0},
                                        {300000, 0, 0}};
    nets.Add(FloorNet(rect, 2));
    // The nets were added with IDs of their own, so the last number used is set by hand. The
    // second piece of the cut then receives 3.
    nets.LastId = 2;

    h.Start(cOpFlplDanNet_Cut);
    h.Click({140000, 80000});
    ASSERT_EQ(h.Step().Step, 1);
    // The pointer is 2000 units below the inner edge at Y = 91000, so the cut follows that edge
    // and runs on through the net to X = 0.
    h.Move({140000, 89000});
    h.Click({140000, 89000});
    ASSERT_EQ(nets.Count(), 3);
    // The first piece stays in the net's own place, index 0, and the second is appended behind the
    // rectangle at index 2.
    std::vector<double> areas{AreaM2(nets.GetItem(0).Outline), AreaM2(nets.GetItem(2).Outline)};
    EXPECT_NEAR(areas[0] + areas[1], 2.4843, 1e-4);
    // Sorted because the test leaves open which piece keeps the old place. The square has 0.91 x
    // 0.91 = 0.8281 m² and the strip below it 1.82 x 0.91 = 1.6562 m².
    std::sort(areas.begin(), areas.end());
    EXPECT_NEAR(areas[0], 0.8281, 1e-4);
    EXPECT_NEAR(areas[1], 1.6562, 1e-4);
    EXPECT_EQ(nets.GetItem(0).ID, 1);
    EXPECT_EQ(nets.GetItem(2).ID, 3);  // the second piece gets a new identifier
    EXPECT_EQ(nets.GetItem(0).Flags & static_cast<Integer>(kFlagMarked), 0);
    EXPECT_EQ(nets.GetItem(2).Flags & static_cast<Integer>(kFlagMarked), 0);

    // Every cut line of a rectangle runs along its outline: nothing changes.
    h.Start(cOpFlplDanNet_Cut);
    h.Click({350000, 50000});
    ASSERT_EQ(h.Step().Step, 1);
    // The nearest edge is now Y = 100000, a side of the rectangle. A cut along it has nothing on
    // one side.
    h.Move({350000, 98000});
    h.Click({350000, 98000});
    EXPECT_EQ(nets.Count(), 3);
    EXPECT_EQ(nets.GetItem(1).Outline.size(), rect.size());
    EXPECT_NEAR(AreaM2(nets.GetItem(1).Outline), 1.0, 1e-9);
    // The net remains chosen after the cut that did nothing, so another position can be tried.
    EXPECT_EQ(h.Step().Step, 1);
    // A right click gives the net up.
    h.RightClick({350000, 98000});
    EXPECT_EQ(h.Step().Step, 0);
    EXPECT_EQ(nets.GetItem(1).Flags & static_cast<Integer>(kFlagMarked), 0);
}

// Makes one upright board from X1 to X2, 2500 mm high. Boards made here share the base line from 0
// to 273000 and differ in their outlines, which is what lets a test treat them as pieces of one
// wall line.
TGohan WallBoard(double X1, double X2, Integer Orientation, Integer Flags = static_cast<Integer>(kFlagDisplayed)) {
    TGohan g;
    g.Storey = 1;
    g.PieceKind = 3;
    g.Flags = Flags;
    g.Orientation = Orientation;
    g.BaseLine = {{0, 0, 0}, {273000, 0, 0}};
    g.Outline = {{X1, 0, 0}, {X2, 0, 0}, {X2, 0, 250000}, {X1, 0, 250000}};
    return g;
}

TEST(PanelDirectionTest, ClickTakesEveryPieceOfTheWallLineAndTheChoiceGoesToAll) {
    TCommandHarness h;
    auto& boards = h.Model->Lists.Gohan;
    boards.Add(WallBoard(0, 91000, 2));
    boards.Add(WallBoard(91000, 182000, 0));
    boards.Add(WallBoard(182000, 273000, 3));
    TGohan other = WallBoard(0, 91000, 1);
    other.BaseLine = {{0, 200000, 0}, {273000, 200000, 0}};
    boards.Add(other);
    TGohan hidden = WallBoard(0, 91000, 1, 0);  // not shown: never chosen
    boards.Add(hidden);
    auto selected = [&](int32_t i) { return (boards.GetItem(i).Flags & static_cast<Integer>(kFlagMarked)) != 0; };

    h.Start(cOpGohanSEWN);
    // The click is 5 mm off the base line and within the second board's stretch, yet the first and
    // third boards are expected to be selected with it.
    h.Click({100000, 500});
    EXPECT_TRUE(selected(0) && selected(1) && selected(2));
    EXPECT_FALSE(selected(3));
    EXPECT_FALSE(selected(4));
    h.Click({100000, 500});  // again: all three let go
    EXPECT_FALSE(selected(0) || selected(1) || selected(2));
    h.Click({100000, 500});

    TFaceDirectionValues seen;
    h.Panel.QueueEdit<TFaceDirectionValues>([&](TFaceDirectionValues& v) {
        // Saved before the direction is changed, so that the check sees the value the page was
        // opened with.
        seen = v;
        v.Direction = 1;
    });
    h.Confirm();
    // The three boards hold 2, 0 and 3. The page shows 2, from the board that comes first in the
    // list, although the click was on the second.
    EXPECT_EQ(seen.Direction, 2);  // the first selected piece's direction
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(boards.GetItem(i).Orientation, 1) << i;
        // The mark is taken off once the choice is stored, so the next run of the command starts
        // with nothing selected.
        EXPECT_FALSE(selected(i));
    }
    EXPECT_EQ(boards.GetItem(3).Orientation, 1);
    EXPECT_EQ(boards.GetItem(4).Orientation, 1);

    // A cancelled page changes nothing and lets the selection go.
    h.Start(cOpGohanSEWN);
    h.Click({100000, 199500});
    EXPECT_TRUE(selected(3));
    h.Panel.QueueCancel();
    h.Confirm();
    EXPECT_FALSE(selected(3));
    EXPECT_EQ(boards.GetItem(3).Orientation, 1);
}

// The first picked piece's direction no button carries (7, as another
// program may leave it) goes to the page as it is; OK with no button chosen
// keeps every piece's own direction; a choice still goes to all. Before, 7
// was shown as 3 (西) and 3 written over every picked piece.
TEST(PanelDirectionTest, AStoredDirectionNoButtonCarriesIsKeptWhenNoneIsChosen) {
    TCommandHarness h;
    auto& boards = h.Model->Lists.Gohan;
    boards.Add(WallBoard(0, 91000, 7));
    boards.Add(WallBoard(91000, 182000, 1));
    h.Start(cOpGohanSEWN);
    h.Click({100000, 500});
    TFaceDirectionValues seen;
    // The edit records the values and changes none, which stands for pressing OK with no button
    // chosen.
    h.Panel.QueueEdit<TFaceDirectionValues>([&](TFaceDirectionValues& v) { seen = v; });
    h.Confirm();
    EXPECT_EQ(seen.Direction, 7);
    EXPECT_EQ(boards.GetItem(0).Orientation, 7);
    // The second board keeps its 1. Writing the page's 7 back to the whole selection would have
    // changed it.
    EXPECT_EQ(boards.GetItem(1).Orientation, 1);

    h.Start(cOpGohanSEWN);
    h.Click({100000, 500});
    h.Panel.QueueEdit<TFaceDirectionValues>([](TFaceDirectionValues& v) { v.Direction = 2; });
    h.Confirm();
    EXPECT_EQ(boards.GetItem(0).Orientation, 2);
    EXPECT_EQ(boards.GetItem(1).Orientation, 2);
}

TEST(PanelDirectionTest, DragSelectsWallInsulationAndNeverDeselects) {
    TCommandHarness h;
    auto& nets = h.Model->Lists.DanNet;
    TDanNet a;
    a.Storey = 1;
    a.Flags = static_cast<Integer>(kFlagDisplayed);
    // These nets have a base line and no outline, so the drag has to find them by the base line.
    a.BaseLine = {{0, 0, 0}, {91000, 0, 0}};
    nets.Add(a);
    TDanNet b = a;
    b.BaseLine = {{0, 50000, 0}, {91000, 50000, 0}};
    nets.Add(b);
    TDanNet far = a;
    far.BaseLine = {{0, 150000, 0}, {91000, 150000, 0}};
    nets.Add(far);
    auto selected = [&](int32_t i) { return (nets.GetItem(i).Flags & static_cast<Integer>(kFlagMarked)) != 0; };
    h.Start(cOpWallDanNet_SEWN);
    // The rectangle reaches up to Y = 60000 and holds the base lines at 0 and 50000, but not the
    // one at 150000.
    h.Drag({-5000, -5000}, {100000, 60000});
    EXPECT_TRUE(selected(0));
    EXPECT_TRUE(selected(1));
    EXPECT_FALSE(selected(2));
    h.Drag({-5000, -5000}, {100000, 20000});  // a second drag keeps them
    // The second rectangle holds the first net again and leaves out the second. Both stay
    // selected, so a drag neither toggles what it covers nor drops what it misses.
    EXPECT_TRUE(selected(0));
    EXPECT_TRUE(selected(1));
}

// The codes of a pair differ in the lowest bit, and swapping twice gives the first code back.
TEST(FloorBoardTest, TongueCodesSwapInPairs) {
    const struct {
        uint8_t In, Out;
    } cases[] = {{0, 1}, {1, 0}, {2, 3}, {3, 2}};
    for (const auto& c : cases) EXPECT_EQ(SwappedTongueCode(c.In), c.Out) << int(c.In);
}

// Appends a displayed board of 24 mm on storey 1 and returns its index, which also becomes its ID.
// The corner points go into the main record and the closed outline of five points into the
// parallel shape record; a test that changes one by hand has to keep the other in mind.
int32_t AddBoard(BuildingModel& M, double X1, double Y1, double X2, double Y2, uint8_t Tongue, uint8_t Group) {
    const int32_t k = M.Floors.Append();
    TFlplRec& r = M.Floors[k];
    r.ID = k;
    r.Flags = kFlagDisplayed;
    r.Floor = 1;
    r.FloorNo = 1;
    r.Direction = Tongue;
    r.LayoutGroup = Group;
    r.Thickness = 2400;
    r.Layout1 = {X1, Y1};
    r.Layout2 = {X2, Y2};
    TFlplShapeRec& s = M.Floors.Par(k);
    const TPoint2D ring[5] = {{X1, Y1}, {X2, Y1}, {X2, Y2}, {X1, Y2}, {X1, Y1}};
    s.PointCount = 5;
    for (size_t j = 0; j < 5; ++j) s.Outline.set(j, ring[j]);
    return k;
}

TEST(FloorBoardTest, NextFreeGroupSkipsEveryNumberInUse) {
    TCommandHarness h;
    AddBoard(*h.Model, 0, 0, 91000, 182000, 0, 1);
    AddBoard(*h.Model, 91000, 0, 182000, 182000, 0, 2);
    AddBoard(*h.Model, 182000, 0, 273000, 182000, 0, 4);
    AddBoard(*h.Model, 273000, 0, 364000, 182000, 0, 0);
    // 1, 2 and 4 are taken, so the gap at 3 is used before 5. The last board's 0 means it has no
    // group and does not count as a number in use.
    EXPECT_EQ(NextFreeBoardGroup(Model()), 3);
}

// The boards touch at X = 91000 and begin with codes from different pairs. Swapping one and then
// the other shows that a pick does not spill over to the neighbour: 0 becomes 1 while 2 stays,
// then 2 becomes 3 while 1 stays.
TEST(FloorBoardTest, TongueSwapCommandTurnsThePickedBoardOnly) {
    TCommandHarness h;
    const int32_t a = AddBoard(*h.Model, 0, 0, 91000, 182000, 0, 0);
    const int32_t b = AddBoard(*h.Model, 91000, 0, 182000, 182000, 2, 0);
    h.Start(cOpFlpl_SaneSwap);
    h.Click({40000, 90000});
    EXPECT_EQ(h.Model->Floors[a].Direction, 1);
    EXPECT_EQ(h.Model->Floors[b].Direction, 2);
    h.Start(cOpFlpl_SaneSwap);
    h.Click({130000, 90000});
    EXPECT_EQ(h.Model->Floors[b].Direction, 3);
    EXPECT_EQ(h.Model->Floors[a].Direction, 1);
}

}  // namespace

namespace {

TEST(PanelPolygonInputTest, FinishedPolygonSaysTheFeatureIsNotThereAndChangesNothing) {
    TCommandHarness h;
    h.Start(cOpWallPanel_Poly);
    const size_t before = h.Model->Lists.DanNet.Count() + h.Model->Lists.Gohan.Count();
    // The last point repeats the first, which closes the polygon and finishes the input.
    for (const TPoint2D& p : {TPoint2D{0, 0}, TPoint2D{91000, 0}, TPoint2D{91000, 91000}, TPoint2D{0, 0}}) {
        h.Move(p);
        h.Click(p);
    }
    const auto msgs = h.Messages();
    EXPECT_NE(std::find(msgs.begin(), msgs.end(), "この機能はまだ使用できません。"), msgs.end());
    // Both lists are counted together, so a new panel in either of them would be noticed.
    EXPECT_EQ(h.Model->Lists.DanNet.Count() + h.Model->Lists.Gohan.Count(), before);
}

}  // namespace

namespace {

// Boards b and c share group 5, a has no group and d is alone in group 1. The two runs cover both
// ways of finding the number to offer: the first free one, or the one the picked group already
// has.
TEST(FloorBoardTest, GroupCommandGivesMarkedBoardsOneNumber) {
    TCommandHarness h;
    const int32_t a = AddBoard(*h.Model, 0, 0, 91000, 182000, 0, 0);
    const int32_t b = AddBoard(*h.Model, 91000, 0, 182000, 182000, 0, 5);
    const int32_t c = AddBoard(*h.Model, 182000, 0, 273000, 182000, 0, 5);
    const int32_t d = AddBoard(*h.Model, 400000, 0, 491000, 182000, 0, 1);

    // A board without a group joins alone; the first free number is offered.
    h.Start(cOpFlpl_ItaGrp);
    h.Click({40000, 90000});
    // A picked board carries mark 3 until the number is confirmed, after which the mark is back to
    // 0.
    EXPECT_EQ(h.Model->Floors[a].Mark, 3);
    EXPECT_EQ(h.Model->Floors[b].Mark, 0);
    TNumberValues seen;
    h.Panel.QueueEdit<TNumberValues>([&](TNumberValues& v) { seen = v; });
    h.Confirm();
    EXPECT_EQ(seen.Number, 2);  // 1 and 5 are in use
    EXPECT_EQ(h.Model->Floors[a].LayoutGroup, 2);
    EXPECT_EQ(h.Model->Floors[a].Mark, 0);

    // A board of a group brings its whole group; the number offered is theirs.
    h.Start(cOpFlpl_ItaGrp);
    h.Click({130000, 90000});
    // The click was on b; c is marked with it because both hold group 5.
    EXPECT_EQ(h.Model->Floors[c].Mark, 3);
    EXPECT_EQ(h.Model->Floors[d].Mark, 0);
    h.Panel.QueueEdit<TNumberValues>([&](TNumberValues& v) {
        seen = v;
        v.Number = 7;
    });
    h.Confirm();
    EXPECT_EQ(seen.Number, 5);
    // The number typed replaces the 5 on both boards, so the group stays together under 7.
    EXPECT_EQ(h.Model->Floors[b].LayoutGroup, 7);
    EXPECT_EQ(h.Model->Floors[c].LayoutGroup, 7);
    EXPECT_EQ(h.Model->Floors[d].LayoutGroup, 1);
}

}  // namespace

namespace {

TEST(FloorBoardTest, HeightChangeStartsFromTheFirstSelectedBoard) {
    TCommandHarness h;
    const int32_t a = AddBoard(*h.Model, 0, 0, 91000, 182000, 0, 0);
    const int32_t b = AddBoard(*h.Model, 91000, 0, 182000, 182000, 0, 0);
    const int32_t c = AddBoard(*h.Model, 300000, 0, 391000, 182000, 0, 0);
    h.Model->Floors[a].Z = -1500;
    h.Model->Floors[b].Z = 3000;
    h.Start(cOpFlpl_HighChg);
    h.Confirm();  // nothing selected: no page
    EXPECT_EQ(h.Panel.Calls.size(), 0u);
    // The band is 200 mm high and ends inside the second board, so it crosses the two boards
    // without enclosing either. Crossing is enough to select them; the third begins at X = 300000
    // and is out of reach.
    h.Drag({-5000, 100000}, {150000, 120000});
    THangerHeightValues seen;
    h.Panel.QueueEdit<THangerHeightValues>([&](THangerHeightValues& v) {
        seen = v;
        v.Height = 2000;
    });
    h.Confirm();
    EXPECT_DOUBLE_EQ(seen.Current, -1500);
    // The height entered is absolute. The boards started at -1500 and 3000 and both end at 2000,
    // not shifted by the same amount.
    EXPECT_DOUBLE_EQ(h.Model->Floors[a].Z, 2000);
    EXPECT_DOUBLE_EQ(h.Model->Floors[b].Z, 2000);
    EXPECT_DOUBLE_EQ(h.Model->Floors[c].Z, 0);
    EXPECT_EQ(h.Model->Floors[a].Mark, 0);
}

}  // namespace

namespace {

using TRing = std::vector<TPoint2D>;

// Reads as many points as PointCount states, since the outline's storage may hold more. The
// closing point is included.
TRing StoredRing(const BuildingModel& M, int32_t I) {
    const TFlplShapeRec& s = M.Floors.Par(I);
    TRing r;
    for (int32_t k = 0; k < s.PointCount; ++k) r.push_back(s.Outline.get(static_cast<size_t>(k)));
    return r;
}

// Overwrites the stored outline and its count but leaves Layout1 and Layout2 alone, so the two can
// be made to disagree on purpose. The ring must fit into the outline's storage.
void SetStoredRing(BuildingModel& M, int32_t I, const TRing& R) {
    TFlplShapeRec& s = M.Floors.Par(I);
    s.PointCount = static_cast<SmallInt>(R.size());
    for (size_t k = 0; k < R.size(); ++k) s.Outline.set(k, R[k]);
}

// A triangle no rebuild would make: the mark of an outline left alone.
const TRing kNotRebuilt = {{0, 0}, {10, 0}, {0, 10}, {0, 0}};
// Compared without a tolerance, because the points are small whole numbers that were stored and
// not calculated.
bool NotRebuilt(const TRing& R) {
    if (R.size() != kNotRebuilt.size()) return false;
    for (size_t k = 0; k < R.size(); ++k)
        if (R[k].X != kNotRebuilt[k].X || R[k].Y != kNotRebuilt[k].Y) return false;
    return true;
}

// The command moves one edge of the picked board and then works out the outlines again. Planting a
// false outline in every board beforehand shows which ones were rebuilt, even where the rectangle
// itself is unchanged.
TEST(FloorBoardEdgeTest, StretchMovesTheNearestEdgeAndRebuildsEvenByZero) {
    const struct {
        const char* Name;
        TPoint2D Click;
        // The amount is signed along the axis and not outwards: -500 on the first Y makes the
        // board larger, +1000 on the first X makes it smaller.
        double D;
        double X1, Y1, X2, Y2;  // the rectangle after the move
    } cases[] = {
        {"second X by +10 mm", {90000, 90000}, 1000, 0, 0, 92000, 182000},
        {"first Y by -5 mm", {20000, 500}, -500, 0, -500, 91000, 182000},
        {"second Y by +20 mm", {20000, 181000}, 2000, 0, 0, 91000, 184000},
        {"first X by +10 mm", {500, 90000}, 1000, 1000, 0, 91000, 182000},
        {"d = 0", {90000, 90000}, 0, 0, 0, 91000, 182000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TCommandHarness h;
        const int32_t a = AddBoard(*h.Model, 0, 0, 91000, 182000, 0, 0);
        // A later board that overlaps the first, and one that does not.
        const int32_t b = AddBoard(*h.Model, 60000, 0, 151000, 182000, 0, 0);
        const int32_t far = AddBoard(*h.Model, 300000, 0, 391000, 182000, 0, 0);
        // Done after all three boards are added and before the command starts, so any other
        // outline found later was written by the command.
        for (int32_t i : {a, b, far}) SetStoredRing(*h.Model, i, kNotRebuilt);
        h.Start(cOpFlpl_Edge);
        TMoveAmountValues seen;
        h.Panel.QueueEdit<TMoveAmountValues>([&](TMoveAmountValues& v) {
            seen = v;
            v.Amount = c.D;
        });
        // At X = 90000 the click is inside the overlapping board as well; the checks below expect
        // the earlier board to be the one that moves.
        h.Click(c.Click);
        ASSERT_EQ(h.Panel.Calls.size(), 1u);
        const TFlplRec r = h.Model->Floors[a];
        EXPECT_DOUBLE_EQ(r.Layout1.X, c.X1);
        EXPECT_DOUBLE_EQ(r.Layout1.Y, c.Y1);
        EXPECT_DOUBLE_EQ(r.Layout2.X, c.X2);
        EXPECT_DOUBLE_EQ(r.Layout2.Y, c.Y2);
        // The picked board and the later overlapping one are rebuilt, the far one is not.
        EXPECT_FALSE(NotRebuilt(StoredRing(*h.Model, a)));
        EXPECT_FALSE(NotRebuilt(StoredRing(*h.Model, b)));
        EXPECT_TRUE(NotRebuilt(StoredRing(*h.Model, far)));
        for (int32_t i : {a, b, far}) EXPECT_EQ(h.Model->Floors[i].Mark, 0);
        EXPECT_EQ(h.Model->Floors.Count(), 3);
    }
}

TEST(FloorBoardEdgeTest, BoardLineFollowsTheMovedEdgeAndCancelLeavesAll) {
    TCommandHarness h;
    const int32_t a = AddBoard(*h.Model, 0, 0, 91000, 182000, 0, 0);
    // The board gets an ID that differs from its index. The line carries the same 11, so the two
    // can be matched by ID but not by position.
    h.Model->Floors[a].ID = 11;
    auto line = std::make_unique<TFlpb>();
    line->ID = 11;
    line->Points = TList_Point3D{{0, 0, 0}, {91000, 0, 0}, {91000, 182000, 0}, {0, 182000, 0}, {0, 0, 0}};
    // The list takes over the line and the local pointer is empty from here on, so the points are
    // read back through the list below.
    PlanCoreLists().Flpb->Add(std::move(line));

    h.Start(cOpFlpl_Edge);
    h.Panel.QueueCancel();
    h.Click({90000, 90000});
    EXPECT_DOUBLE_EQ(h.Model->Floors[a].Layout2.X, 91000);
    EXPECT_EQ(h.Model->Floors[a].Mark, 0);

    // The command is not started again: after a cancelled page it is still running and accepts the
    // next pick.
    h.Panel.QueueEdit<TMoveAmountValues>([](TMoveAmountValues& v) { v.Amount = 3000; });
    h.Click({90000, 90000});
    const TList_Point3D& pts = PlanCoreLists().Flpb->GetItem(0)->Points;
    // The extremes are compared instead of single points, so the order in which the line's points
    // are stored does not matter. 91000 + 3000 gives 94000 at the far side, and the near side
    // stays at 0.
    double maxX = -1e300, minX = 1e300;
    for (int32_t k = 0; k < pts.Count(); ++k) {
        maxX = std::max(maxX, pts.Item(k).X);
        minX = std::min(minX, pts.Item(k).X);
    }
    EXPECT_DOUBLE_EQ(maxX, 94000);
    EXPECT_DOUBLE_EQ(minX, 0);
    EXPECT_DOUBLE_EQ(h.Model->Floors[a].Layout2.X, 94000);
}

TEST(FloorBoardComposeTest, TwoBoardsBecomeOneAndAMismatchIsRefused) {
    TCommandHarness h;
    const int32_t a = AddBoard(*h.Model, 0, 0, 91000, 182000, 0, 0);
    AddBoard(*h.Model, 91000, 0, 182000, 182000, 0, 0);
    const int32_t c = AddBoard(*h.Model, 182000, 0, 273000, 182000, 0, 0);
    // The third board touches the second at X = 182000 and has the same depth, so the height is
    // what keeps them from being joined.
    h.Model->Floors[c].Z = 3000;  // another height: refused
    h.Start(cOpFlpl_Comp);
    h.Click({40000, 90000});
    EXPECT_EQ(h.Step().Step, 1);
    // The first pick is held with mark 1 until a second board is chosen.
    EXPECT_EQ(h.Model->Floors[a].Mark, 1);
    h.Click({40000, 90000});  // the same board again is ignored
    EXPECT_EQ(h.Step().Step, 1);
    h.Click({130000, 90000});
    ASSERT_EQ(h.Model->Floors.Count(), 2);
    // The joined board spans both and is record 1. The third board has moved down to index 2, so c
    // no longer points to it.
    EXPECT_DOUBLE_EQ(h.Model->Floors[1].Layout2.X, 182000);
    EXPECT_EQ(h.Model->Floors[1].Mark, 0);

    h.Start(cOpFlpl_Comp);
    h.Click({40000, 90000});
    h.Click({230000, 90000});
    EXPECT_EQ(h.Model->Floors.Count(), 2);
    // A refused pair is dropped altogether: the command returns to step 0 and both marks are
    // cleared, so the first board has to be picked again.
    EXPECT_EQ(h.Step().Step, 0);
    EXPECT_EQ(h.Model->Floors[1].Mark, 0);
    EXPECT_EQ(h.Model->Floors[2].Mark, 0);
    EXPECT_FALSE(h.Messages().empty());

    // A right click gives the first pick up.
    h.Start(cOpFlpl_Comp);
    h.Click({40000, 90000});
    h.RightClick({40000, 90000});
    EXPECT_EQ(h.Step().Step, 0);
    EXPECT_EQ(h.Model->Floors[1].Mark, 0);
}

// The order is point, boards, confirm. The point is the centre of the first board, where a cut in
// each direction leaves four quarters of 910 x 910 mm.
TEST(FloorBoardDivideTest, SelectedBoardsAreCutThroughThePoint) {
    TCommandHarness h;
    AddBoard(*h.Model, 0, 0, 182000, 182000, 0, 0);
    AddBoard(*h.Model, 300000, 0, 391000, 182000, 0, 0);
    h.Start(cOpFlpl_Div);
    h.Move({91000, 91000});
    h.Click({91000, 91000});
    ASSERT_EQ(h.Step().Step, 1);
    // Confirming without a board also gives up the point, so it has to be clicked again before
    // boards can be selected.
    h.Confirm();  // nothing selected: nothing cut, back to the point
    EXPECT_EQ(h.Model->Floors.Count(), 2);
    EXPECT_EQ(h.Step().Step, 0);
    h.Move({91000, 91000});
    h.Click({91000, 91000});
    // At step 1 a click selects a board and no longer sets the point.
    h.Click({40000, 40000});
    h.Confirm();
    // Two boards, less the one that was cut, plus its four quarters make five.
    EXPECT_EQ(h.Model->Floors.Count(), 5);  // four quarters and the board left alone
}

}  // namespace
