// Rooms, outlines and brace planes drawn through the command harness as a
// user would. Areas are worked by hand from the clicked corners.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "commands/areas/region_input.h"
#include "core/operations/step_fields.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scoped_global.h"

namespace {

// Shoelace area in square metres of the first N points (no closing copy),
// positive when counter-clockwise.
double SignedAreaM2(const std::vector<TPoint2D>& P) {
    double s = 0;
    for (size_t i = 0; i < P.size(); ++i) {
        const TPoint2D& a = P[i];
        const TPoint2D& b = P[(i + 1) % P.size()];
        s += a.X * b.Y - b.X * a.Y;
    }
    return s / 2 / 1e10;  // hundredths of a millimetre squared to m2
}

std::vector<TPoint2D> RoomRing(const TRoomRec& R) {
    std::vector<TPoint2D> p;
    for (int k = 0; k < R.PointCount; ++k) p.push_back(R.Outline.get(static_cast<size_t>(k)));
    return p;
}

std::vector<TPoint2D> RegionRing(const TPerimeterRec& R) {
    std::vector<TPoint2D> p;
    for (int k = 0; k < R.PointCount; ++k) p.push_back(R.Outline.get(static_cast<size_t>(k)));
    return p;
}

// 5 mm a pixel from (-500, -2500) mm, no grid snap: a click lands on the
// point given (multiples of 5 mm).
class RegionInputTest : public ::testing::Test {
protected:
    RegionInputTest() {
        H.Core.SetGridDivision(0);
        H.Box.ZoomToWorldRect(false, -50000, -250000, 750000, 350000);
        H.Core.PlanRepainted();
        OpenBuildInfo().FloorCount = 2;
    }
    void Rect(const TPoint2D& A, const TPoint2D& B) {
        H.Click(A);
        H.Click(B);
    }
    std::vector<int32_t> RegionsOf(Byte Kind, Byte Floor) {
        std::vector<int32_t> out;
        for (int32_t i = 1; i <= H.Model->Perimeters.Count(); ++i)
            if (H.Model->Perimeters[i].RegionKind == Kind && H.Model->Perimeters[i].Floor == Floor) out.push_back(i);
        return out;
    }

    TScopedGlobal<TBuildInfoRec> Info{OpenBuildInfo()};
    TCommandHarness H;
    TStepFields S{H.Step()};
};

TEST_F(RegionInputTest, ClockwiseRoomIsStoredCounterClockwiseAndANewRoomCutsTheOld) {
    H.Start(cOpRoom_Poly);
    // The name page is shown beside the plan without waiting.
    ASSERT_FALSE(H.Panel.Calls.empty());
    EXPECT_EQ(H.Panel.Calls.back().Reader, "ReadRomInp");
    EXPECT_EQ(H.Panel.Calls.back().Call.Mode, cPanelModeShow);
    TRegionValues page;
    page.NameCode = 3;
    page.DisplayName = "居間";
    page.CeilingHeight = 240000;
    H.Panel.Queue(page);
    H.Panel.Queue(page);

    // Clockwise: up the y axis first (the second point shares x: polygon mode).
    for (TPoint2D p : {TPoint2D{0, 0}, TPoint2D{0, 273000}, TPoint2D{364000, 273000}, TPoint2D{364000, 0}})
        H.Click(p);
    ASSERT_EQ(H.Model->Rooms.Count(), 0);
    H.Click({0, 0});
    ASSERT_EQ(H.Model->Rooms.Count(), 1);
    const TRoomRec first = H.Model->Rooms[1];
    EXPECT_EQ(+first.PointCount, 4);
    EXPECT_NEAR(SignedAreaM2(RoomRing(first)), 9.9372, 1e-9);  // 3.64 m x 2.73 m, counter-clockwise
    EXPECT_EQ(+first.Floor, 1);
    EXPECT_EQ(+first.RoomCode, 3);
    EXPECT_EQ(first.AttrText.str(), "居間");
    EXPECT_DOUBLE_EQ(+first.Attr671, 240000);
    EXPECT_EQ(+first.Mark, 0);
    EXPECT_EQ(S.VertexCount, 0);  // the next click starts a new polygon

    // A rectangle from x = 1820 to 5460 over the same y and ceiling.
    Rect({182000, 0}, {546000, 273000});
    ASSERT_EQ(H.Model->Rooms.Count(), 2);
    EXPECT_NEAR(SignedAreaM2(RoomRing(H.Model->Rooms[1])), 4.9686, 1e-9);  // 1.82 m x 2.73 m left
    EXPECT_NEAR(SignedAreaM2(RoomRing(H.Model->Rooms[2])), 9.9372, 1e-9);
    for (const TPoint2D& p : RoomRing(H.Model->Rooms[1])) EXPECT_LE(p.X, 182000 + 1e-6);
    // Each room was read from the open page, not shown again.
    int readBacks = 0;
    for (const auto& c : H.Panel.Calls) readBacks += c.Call.Mode == cPanelModeReadBack;
    EXPECT_EQ(readBacks, 2);
}

TEST_F(RegionInputTest, RoomsUnderAnotherCeilingAreNotCut) {
    H.Start(cOpRoom_Poly);
    TRegionValues low, high;
    low.CeilingHeight = 240000;
    high.CeilingHeight = 270000;  // 300 mm higher: not the same ceiling
    H.Panel.Queue(low);
    H.Panel.Queue(high);
    Rect({0, 0}, {364000, 273000});
    Rect({182000, 0}, {546000, 273000});
    ASSERT_EQ(H.Model->Rooms.Count(), 2);
    EXPECT_NEAR(SignedAreaM2(RoomRing(H.Model->Rooms[1])), 9.9372, 1e-9);
}

TEST_F(RegionInputTest, RightClickWithNoVertexRestartsAndTheOutlinePolygonWritesNothing) {
    H.Start(cOpOutline_Poly);
    H.ClearRecords();
    H.RightClick({0, 0});
    EXPECT_EQ(H.CallsOf(ceStart).size(), 1u);  // posted to itself
    Rect({0, 0}, {91000, 91000});
    EXPECT_EQ(H.Model->Rooms.Count(), 0);
    EXPECT_EQ(H.Model->Perimeters.Count(), 0);
    for (uint8_t r : H.ResultsSince(0)) EXPECT_EQ(r, crNothing);
}

TEST_F(RegionInputTest, FloorOpeningPolygonIsLimitedToTenVertices) {
    H.Start(cOpFlop_Poly);
    EXPECT_EQ(S.VertexMax, 10);
    H.Start(cOpAdjstFace_Inp);
    EXPECT_EQ(S.VertexMax, 40);
}

TEST_F(RegionInputTest, CancelledLoadPanelKeepsThePolylineOpen) {
    H.Start(cOpAdjstFace_Inp);
    H.Panel.QueueCancel();
    Rect({0, 0}, {91000, 91000});
    EXPECT_EQ(H.Model->Lists.AdjstFace.Count(), 0);
    EXPECT_EQ(S.VertexCount, 1);  // the second corner taken back: the band follows the cursor again
    TLoadAdjustValues v;
    v.Value = 1500;
    H.Panel.Queue(v);
    H.Click({182000, 91000});
    ASSERT_EQ(H.Model->Lists.AdjstFace.Count(), 1);
    const TAdjstFace f = H.Model->Lists.AdjstFace.GetItem(0);
    EXPECT_EQ(f.VertexCount, 4);
    EXPECT_DOUBLE_EQ(f.Value, 1500);
    EXPECT_TRUE(H.Core.ContinuousEnabled());
}

// The load page of 荷重加減(面) is given the outline's area, which the value
// spreads over: the rectangle 910 × 910 by its corners, 0.91² = 0.8281 ㎡.
TEST_F(RegionInputTest, TheLoadPageOfAnOutlineIsGivenItsArea) {
    H.Start(cOpAdjstFace_Inp);
    double area = -1;
    H.Panel.QueueEdit<TLoadAdjustValues>([&area](TLoadAdjustValues& V) {
        area = V.Area;
        V.Value = 1500;
    });
    Rect({0, 0}, {91000, 91000});
    ASSERT_EQ(H.Model->Lists.AdjstFace.Count(), 1);
    EXPECT_EQ(H.Model->Lists.AdjstFace.GetItem(0).VertexCount, 4);
    EXPECT_NEAR(area, 0.8281, 1e-9);
}

TEST_F(RegionInputTest, AnnotationInclinedCeilingAndFloorBeamLoadRegions) {
    H.Start(cOpHojoPoly_Inp);
    TAnnotationStyleValues style;
    style.Colour = 255;
    H.Panel.Queue(style);
    Rect({0, 0}, {91000, 91000});
    ASSERT_EQ(H.Model->Lists.HojoData.Count(), 1);
    EXPECT_EQ(H.Model->Lists.HojoData.GetItem(0).Points.size(), 5u);  // closed: the first point again
    EXPECT_EQ(H.Model->Lists.HojoData.GetItem(0).Colour, 255);

    H.Start(cOpIncCeil_Inp);
    Rect({0, 0}, {91000, 91000});
    ASSERT_EQ(H.Model->Lists.InclineCeilling.Count(), 1);
    EXPECT_EQ(H.Model->Lists.InclineCeilling.GetItem(0).Storey, 1);

    H.Start(cOpFlplBeam_Inp);
    TFloorBeamLoadValues load;
    load.LoadCode = 4;
    H.Panel.Queue(load);
    // Clockwise: stored counter-clockwise with the closing point.
    for (TPoint2D p : {TPoint2D{0, 0}, TPoint2D{0, 91000}, TPoint2D{91000, 91000}, TPoint2D{91000, 0}, TPoint2D{0, 0}})
        H.Click(p);
    ASSERT_EQ(H.Model->Lists.FlplBeamLoad.Count(), 1);
    const TFlplBeamLoad b = H.Model->Lists.FlplBeamLoad.GetItem(0);
    EXPECT_EQ(b.PointCount, 5);
    EXPECT_EQ(b.Load, 4);
    EXPECT_NEAR(SignedAreaM2({b.Points.begin(), b.Points.begin() + 4}), 0.8281, 1e-9);
}

TEST_F(RegionInputTest, OutlineStoreyRulesAreTestedAtTheFirstClick) {
    struct TCase {
        TOpeType Op;
        uint8_t Floor;
        const char* Message;
    } cases[] = {
        {cOpYukaOutl_Inp, 3, "Ｒ階での入力は不要です。"},
        {cOpSuiHOutl_Inp, 1, "１階での入力は不要です。"},
        {cOpSuiH_KOutl_Inp, 1, "１階での入力は不要です。"},
        {cOpHiucOutl_Inp, 1, "１階での入力は不要です。"},
        {cOpKisoOutl_Inp, 2, "１階以外の入力は不要です。"},
    };
    for (const TCase& c : cases) {
        H.ChangeFloor(c.Floor);
        H.Start(c.Op);
        H.ClearRecords();
        H.Click({0, 0});
        EXPECT_EQ(H.Messages(), std::vector<std::string>{c.Message}) << int(c.Op);
        EXPECT_EQ(S.VertexCount, 0) << int(c.Op);  // no vertex was taken
        H.Click({91000, 91000});
        EXPECT_EQ(H.Model->Perimeters.Count(), 0) << int(c.Op);
    }
}

TEST_F(RegionInputTest, SecondFloorOutlineReplacesTheFirstButBuildingOutlinesAccumulate) {
    H.ChangeFloor(2);
    H.Start(cOpYukaOutl_Inp);
    Rect({0, 0}, {364000, 273000});
    Rect({0, 0}, {182000, 91000});
    const std::vector<int32_t> floors = RegionsOf(3, 2);
    ASSERT_EQ(floors.size(), 1u);
    EXPECT_NEAR(SignedAreaM2(RegionRing(H.Model->Perimeters[floors[0]])), 1.82 * 0.91, 1e-9);

    H.Start(cOpOutl_Inp);
    Rect({0, 0}, {364000, 273000});
    Rect({0, 0}, {182000, 91000});
    EXPECT_EQ(RegionsOf(0, 2).size(), 2u);
}

TEST_F(RegionInputTest, NewBracePlaneCutsTheOlderOnesOnly) {
    H.ChangeFloor(2);
    H.Start(cOpHiucOutl_Inp);
    Rect({0, 0}, {364000, 273000});
    // Over the right half of the first and beyond.
    Rect({182000, 0}, {546000, 273000});
    std::vector<int32_t> planes = RegionsOf(5, 2);
    ASSERT_EQ(planes.size(), 2u);
    EXPECT_NEAR(SignedAreaM2(RegionRing(H.Model->Perimeters[planes[0]])), 4.9686, 1e-9);
    EXPECT_NEAR(SignedAreaM2(RegionRing(H.Model->Perimeters[planes[1]])), 9.9372, 1e-9);  // the new one whole
    for (int32_t i : planes) EXPECT_EQ(+H.Model->Perimeters[i].Flags & 4u, 0u);
    // A plane across the middle of the newest splits it in two.
    Rect({273000, -10000}, {364000, 300000});
    planes = RegionsOf(5, 2);
    EXPECT_EQ(planes.size(), 4u);
    // One wholly inside a newer one disappears.
    Rect({-10000, -10000}, {600000, 300000});
    EXPECT_EQ(RegionsOf(5, 2).size(), 1u);
}

}  // namespace
