// Joists over an area, the joist bundle and the direction swap, played
// through the command harness. Positions are worked by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "commands/areas/joist_input.h"
#include "core/operations/step_fields.h"
#include "geometry/point_lists.h"
#include "model/generation/area_joists.h"
#include "model/tables/element_kinds.h"
#include "model/tables/model_appends.h"
#include "model/tables/record_types.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/string_list.h"
#include "tests/support/harness/command_harness.h"

namespace {

// Lengths are in hundredths of a millimetre, so 4500 is 45 mm and 45500 is 455 mm. Tests queue a
// page's answer in H.Panel before the click or confirm that reads it, then check the model and the
// step fields.
class JoistInputTest : public ::testing::Test {
protected:
    JoistInputTest() {
        // Without grid division the clicked corners are not pulled to a grid, so the hand-worked
        // positions hold.
        H.Core.SetGridDivision(0);
        H.Box.ZoomToWorldRect(false, -50000, -250000, 750000, 350000);
        // The pick distance follows from the view, so this has to come after the zoom.
        H.Core.PlanRepainted();
    }
    // Side joists and hangers are switched off so that the counts in the tests cover just the
    // joists laid at the given span.
    static TJoistAreaValues Page(double Span) {
        TJoistAreaValues v;
        v.Span = Span;
        v.Joist = {1, 2, 3, 4500, 4500};
        v.WithSideJoists = false;
        v.WithHangers = false;
        return v;
    }
    // Returns the joist's index in the table, which counts from 1. The material code 7 is a marker
    // that the bundle test looks for in the copies.
    int32_t AddJoistAlong(const TPoint2D& A, const TPoint2D& B, double Width = 4500) {
        TJoistRec j{};
        j.Floor = 1;
        j.Width = Width;
        j.Depth = 4500;
        j.MatCode1 = 7;
        j.Line = {A, B};
        const int32_t k = AddJoist(Model(), j);
        H.Model->Joists[k].Flags = H.Model->Joists[k].Flags | kFlagDisplayed;
        return k;
    }
    // Reads one end of each joist, which is enough for joists along x. Sorting frees the
    // expectations from the order in which the joists were added.
    std::vector<double> JoistYs() {
        std::vector<double> ys;
        for (int32_t i = 1; i <= H.Model->Joists.Count(); ++i) ys.push_back(+H.Model->Joists[i].Line.P1.Y);
        std::sort(ys.begin(), ys.end());
        return ys;
    }

    TCommandHarness H;
    // S is built from H.Step(), so it must stay declared after H: members are initialised in
    // declaration order.
    TStepFields S{H.Step()};
};

TEST(JoistDirection, PointerAngleFromTheBasePoint) {
    struct TCase {
        double Degrees;
        uint8_t Direction;
    } cases[] = {{0, 1}, {30, 1}, {45, 1}, {46, 0}, {90, 0}, {134, 0}, {135, 1}, {226, 0}, {-90, 0}, {180, 1}};
    // Direction 1 means joists along x, 0 along y. The diagonals at 45 and 135 degrees belong to
    // x, while 46 and 134 already give y. Opposite headings agree, as 0 and 180 show.
    for (const TCase& c : cases) {
        const double r = c.Degrees * M_PI / 180;
        EXPECT_EQ(JoistDirectionOf({0, 0}, {100000 * std::cos(r), 100000 * std::sin(r)}), c.Direction) << c.Degrees;
    }
}

TEST_F(JoistInputTest, RectangleFromABasePointAndAHorizontalDirection) {
    H.Start(cOpJist_Rect);
    H.Click({0, 0});
    ASSERT_EQ(S.PointCount, 1);
    // The height is 100000 * tan 30 = 57735. The two clicks after this one are opposite corners of
    // the rectangle.
    H.Click({100000, 57735});  // 30 degrees: joists along x
    ASSERT_EQ(S.PointCount, 2);
    EXPECT_EQ(S.PickKind, 1);
    EXPECT_DOUBLE_EQ(S.Dist2, 0);
    H.Click({0, 0});
    H.Click({364000, 273000});
    EXPECT_EQ(S.VertexCount, 1);
    H.Model->LevelHeights[1] = 50000;
    TJoistAreaValues page = Page(45500);
    // A joist stores its height relative to the storey's level, so 51000 on the page must come out
    // as Z = 51000 - 50000 = 1000.
    page.JoistTop = 50000 + 1000;  // the page's top: 10 mm above the storey's level
    H.Panel.Queue(page);
    H.Confirm();
    ASSERT_EQ(H.Panel.Calls.back().Reader, "ReadJstAut");
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "根太、根太掛の入力");
    // The depth of 273000 holds six spans of 45500, which gives five inner lines. The edges at 0
    // and 273000 get no joist.
    EXPECT_EQ(JoistYs(), (std::vector<double>{45500, 91000, 136500, 182000, 227500}));
    for (int32_t i = 1; i <= H.Model->Joists.Count(); ++i) {
        const TJoistRec j = H.Model->Joists[i];
        // Taking the smaller and larger X leaves open which end of the joist is stored first.
        EXPECT_DOUBLE_EQ(std::min(+j.Line.P1.X, +j.Line.P2.X), 0);
        EXPECT_DOUBLE_EQ(std::max(+j.Line.P1.X, +j.Line.P2.X), 364000);
        EXPECT_DOUBLE_EQ(+j.Width, 4500);
        EXPECT_DOUBLE_EQ(+j.Z, 1000);
    }
    EXPECT_EQ(S.PointCount, 0);  // the next area starts with its base point
}

TEST_F(JoistInputTest, StepsBackAndNothingWithoutARectangleOrASpan) {
    H.Start(cOpJist_Rect);
    H.Click({0, 0});
    H.Click({0, 100000});  // 90 degrees: joists along y
    EXPECT_EQ(S.PickKind, 0);
    H.Confirm();  // no rectangle yet
    // Other readers may have been called before, so the check is that the joist page was not the
    // last one read.
    EXPECT_TRUE(H.Panel.Calls.empty() || H.Panel.Calls.back().Reader != "ReadJstAut");
    H.RightClick({50000, 50000});  // nothing drawn: back to the direction
    EXPECT_EQ(S.PointCount, 1);
    H.RightClick({50000, 50000});
    EXPECT_EQ(S.PointCount, 0);
    H.Click({0, 0});
    H.Click({0, 100000});
    H.Click({0, 0});
    H.Click({91000, 91000});
    // The rectangle is valid this time, so the zero span alone keeps the joists out.
    H.Panel.Queue(Page(0));  // a span of 0 lays nothing
    H.Confirm();
    EXPECT_EQ(H.Model->Joists.Count(), 0);
    // A confirm that lays nothing keeps the base point and the direction, whereas a successful one
    // returns to 0 points.
    EXPECT_EQ(S.PointCount, 2);
}

TEST_F(JoistInputTest, BundleOfThreeMoreCentredOnTheOldLine) {
    AddJoistAlong({0, 0}, {364000, 0});
    H.Start(cOpJist_Add, kKindJoist);
    TCountValue n;
    n.Count = 3;
    // The click on the joist reads the count at once, without a confirm, so the answer is queued
    // first.
    H.Panel.Queue(n);
    H.Click({100000, 0});
    ASSERT_EQ(H.Model->Joists.Count(), 4);
    EXPECT_DOUBLE_EQ(+H.Model->Joists[1].Line.P1.Y, -6750);  // the picked joist moved 67.5 mm to the right
    // Four joists of 4500 lie side by side, 18000 in all. Centred on the old line, the outer
    // centres are 3 * 4500 / 2 = 6750 away and neighbours are one width apart.
    EXPECT_EQ(JoistYs(), (std::vector<double>{-6750, -2250, 2250, 6750}));
    // The new joists follow the picked one in the table and take over its material, width and
    // length.
    for (int32_t i = 2; i <= 4; ++i) {
        EXPECT_EQ(+H.Model->Joists[i].MatCode1, 7);
        EXPECT_DOUBLE_EQ(+H.Model->Joists[i].Width, 4500);
        EXPECT_DOUBLE_EQ(+H.Model->Joists[i].Line.P2.X, 364000);
    }
    EXPECT_EQ(+H.Model->Joists[1].Mark, 0);
}

TEST(JoistBundle, TakenPositionsAreSkipped) {
    TScopedModel m;
    // The lambda writes to whichever model Model() returns, so after the second scoped model is
    // set up it fills that one.
    auto add = [&](double Y) {
        TJoistRec j{};
        j.Floor = 1;
        j.Width = 4500;
        j.Line = {{0, Y}, {364000, Y}};
        return AddJoist(Model(), j);
    };
    const int32_t picked = add(0);
    add(3000);
    // The picked joist moves to its new place even when the added one is left out.
    BundleJoist(Model(), picked, 1);  // one more: at -22.5 (the picked one) and +22.5
    std::vector<double> ys;
    for (int32_t i = 1; i <= m->Joists.Count(); ++i) ys.push_back(+m->Joists[i].Line.P1.Y);
    std::sort(ys.begin(), ys.end());
    // +22.5 lies 7.5 mm from the joist at 30 mm, within half its width: left out.
    EXPECT_EQ(ys, (std::vector<double>{-2250, 3000}));
    // Exactly one width away from an existing joist is free.
    TScopedModel n;
    // The pair goes to -2250 and 2250. From 2250 to 6750 is exactly 4500, so the added joist stays
    // and the count is 3.
    const int32_t lone = add(0);
    add(6750);
    BundleJoist(Model(), lone, 1);
    EXPECT_EQ(n->Joists.Count(), 3);
}

TEST_F(JoistInputTest, SwapTurnsARoomAreaAndAClickOutsideChangesNothing) {
    // A room's joist area, as the room input leaves it.
    TKerabaAreaRec a{};
    a.OwnKind = kKindJoist;
    a.Attr13 = kKindRoom;
    a.Floor = 1;
    // The outline is closed: the last point repeats the first.
    std::vector<TPoint3D> pts = {{0, 0, 0}, {182000, 0, 0}, {182000, 91000, 0}, {0, 91000, 0}, {0, 0, 0}};
    const int32_t k = AddKerabaArea(Model(), a, pts, "");
    TAreaJoistSettings s;
    s.AlongX = false;
    s.Pitch = 45500;
    s.Joist = {1, 2, 3, 4500, 4500, 0};
    // The settings are stored in a copy of the record, which takes effect once it is written back
    // to the table.
    TKerabaAreaRec r = H.Model->KerabaAreas[k];
    StoreAreaJoistSettings(r, s, 0, 0);
    H.Model->KerabaAreas[k] = r;
    JoistsInArea(*H.Model, k, true);
    const int32_t along = H.Model->Joists.Count();
    EXPECT_EQ(along, 3);  // x = 455, 910, 1365 across 1820 mm

    H.Start(cOpJist_Swap);
    EXPECT_EQ(S.PointList.Count(), 1);
    EXPECT_EQ(S.TextList.Count(), 1);
    H.Click({300000, 50000});
    // The click at x = 300000 lies beyond the area's edge at 182000. Slot 0 holds the direction,
    // still 0 for joists along y.
    EXPECT_EQ(H.Model->KerabaAreas[k].JoistInts.get(0), 0);
    H.Click({90000, 45000});
    EXPECT_EQ(H.Model->KerabaAreas[k].JoistInts.get(0), 1);
    // The old joists are replaced, not added to: 910 mm holds two pitches of 455 mm, hence one
    // inner line.
    EXPECT_EQ(H.Model->Joists.Count(), 1);  // y = 455 across 910 mm
    EXPECT_DOUBLE_EQ(+H.Model->Joists[1].Line.P1.Y, 45500);
    // A second swap restores the first direction and its three joists.
    H.Click({90000, 45000});
    EXPECT_EQ(H.Model->Joists.Count(), along);
    EXPECT_FALSE(S.PointList.Count() == 0);  // the marks were built again after the change
}

TEST_F(JoistInputTest, RoomsJoistedTwiceKeepOneAreaAndTheContinuousBoxSkipsThePage) {
    TRoomRec room{};
    room.Floor = 1;
    const TPoint2D ring[] = {{0, 0}, {182000, 0}, {182000, 91000}, {0, 91000}};
    const int32_t r = AddRoom(Model(), room, ring, "");
    H.Model->Rooms[r].Flags = H.Model->Rooms[r].Flags | kFlagDisplayed;
    H.Start(cOpJist_Room, kKindJoist);
    for (int pass = 0; pass < 2; ++pass) {
        // The second area of the running input: the box is ticked and now enabled.
        H.Click({0, 0});
        H.Click({0, 100000});  // joists along y
        H.Click({50000, 50000});
        EXPECT_EQ(+H.Model->Rooms[r].Mark, 1);
        // The page is queued for the first pass alone. The second confirm has to manage with the
        // earlier values, shown below by the silent call and the unchanged pitch.
        if (pass == 0) H.Panel.Queue(Page(45500));
        H.Confirm();
        // Laying the same room again replaces its area and joists, so both counts stay the same
        // after the second pass.
        EXPECT_EQ(H.Model->KerabaAreas.Count(), 1) << pass;
        EXPECT_EQ(H.Model->Joists.Count(), 3) << pass;  // x = 455, 910, 1365, laid again
        EXPECT_EQ(+H.Model->Rooms[r].Mark, 0);
        EXPECT_TRUE(H.Core.ContinuousEnabled());
    }
    EXPECT_EQ(H.Panel.Pending(), 0);
    EXPECT_TRUE(H.Panel.Calls.back().Call.Silent);
    const TKerabaAreaRec a = H.Model->KerabaAreas[1];
    // The area holds the ID of its room in Attr4, and its pitch in slot 2 of JoistValues.
    EXPECT_EQ(+a.Attr4, +H.Model->Rooms[r].ID);
    EXPECT_DOUBLE_EQ(a.JoistValues.get(2), 45500);
}

TEST_F(JoistInputTest, AreasSharingABasePointShareItsMark) {
    auto area = [&](double X0, const TPoint2D& Base, uint8_t Floor) {
        TKerabaAreaRec a{};
        a.OwnKind = kKindJoist;
        a.Attr13 = kKindRoom;
        a.Floor = Floor;
        std::vector<TPoint3D> pts = {{X0, 0, 0}, {X0 + 91000, 0, 0}, {X0 + 91000, 91000, 0}, {X0, 91000, 0}, {X0, 0, 0}};
        const int32_t k = AddKerabaArea(Model(), a, pts, "");
        TKerabaAreaRec r = H.Model->KerabaAreas[k];
        // Slots 0 and 1 hold the base point that the swap operation compares between areas.
        r.JoistValues.set(0, Base.X);
        r.JoistValues.set(1, Base.Y);
        H.Model->KerabaAreas[k] = r;
    };
    area(0, {0, 0}, 1);
    area(91000, {0, 0}, 1);       // the same base point
    area(182000, {182000, 0}, 1);
    area(273000, {5, 5}, 2);      // another storey
    H.Start(cOpJist_Swap);
    // Three areas lie on the current storey but have two different base points. PointList holds
    // one entry per base point, TextList one per area, and the text is the base point's index
    // counted from 0.
    EXPECT_EQ(S.PointList.Count(), 2);
    ASSERT_EQ(S.TextList.Count(), 3);
    EXPECT_EQ(S.TextList[0], "0");
    EXPECT_EQ(S.TextList[1], "0");
    EXPECT_EQ(S.TextList[2], "1");
    // The Z of a listed point carries its colour, not a height.
    EXPECT_EQ(static_cast<TColor>(S.PointList.Item(1).Z), JoistAreaBaseColour(1));
}

// The four colours repeat, so index 4 gives the same colour as index 0.
TEST(JoistAreaColours, FifthBasePointTakesTheFirstColourAgain) {
    EXPECT_EQ(JoistAreaBaseColour(0), TColor(0x00FF00));
    EXPECT_EQ(JoistAreaBaseColour(1), TColor(0x800080));
    EXPECT_EQ(JoistAreaBaseColour(2), TColor(0xFF0000));
    EXPECT_EQ(JoistAreaBaseColour(3), TColor(0x000080));
    EXPECT_EQ(JoistAreaBaseColour(4), TColor(0x00FF00));
}

}  // namespace
