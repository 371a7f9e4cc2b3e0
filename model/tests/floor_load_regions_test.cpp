#include "model/outlines/floor_load_regions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "geometry/geometry_routines.h"
#include "model/tables/model_appends.h"
#include "model/tests/calc_geometry_fixture.h"

namespace floor_load_regions_test {

namespace {

std::vector<TPoint2D> Box(double x1, double y1, double x2, double y2) {
    return {{mm(x1), mm(y1)}, {mm(x2), mm(y1)}, {mm(x2), mm(y2)}, {mm(x1), mm(y2)}};
}

void Room(Byte storey, Byte kind, const std::vector<TPoint2D>& pts) {
    TRoomRec r{};
    r.Floor = storey;
    r.RoomKind = kind;
    AddRoom(Model(), r, pts, "");
}

void Region(Byte storey, Byte kind, const std::vector<TPoint2D>& pts) {
    TPerimeterRec r{};
    r.Floor = storey;
    r.RegionKind = kind;
    AddPerimeter(Model(), r, pts, {});
}

std::vector<double> AreasM2(const TList_Face3D& f) {
    std::vector<double> a;
    for (int32_t i = 0; i < f.Count(); ++i) a.push_back(PolygonArea(f.Face(i).Count(), f.Face(i).Items()) / 1e10);
    std::sort(a.begin(), a.end());
    return a;
}

// Storey 1: rooms A (kind 0) and B (kind 1) over the south half of a
// 7280 x 7280 floor area, room C (kind 3, no floor load room) in the north
// west, room E (kind 2) in the north east. Storey 2: room D (kind 1) over A
// and a diaphragm region over the west half.
class LoadRegionHouse : public ::testing::Test {
protected:
    TCalcHouse h;
    void SetUp() override {
        Room(1, 0, Box(0, 0, 3640, 3640));        // A
        Room(1, 1, Box(3640, 0, 7280, 3640));     // B
        Room(1, 3, Box(0, 3640, 3640, 7280));     // C
        Room(1, 2, Box(3640, 3640, 7280, 7280));  // E
        Room(2, 1, Box(0, 0, 3640, 3640));        // D
        Room(2, 0, Box(3640, 0, 7280, 3640));     // storey 2, kind 0: not an own room there
        Region(1, 3, Box(0, 0, 7280, 7280));
        Region(2, 8, Box(0, 0, 3640, 7280));
        Region(2, 3, Box(0, 0, 9100, 9100));      // storey 2 reads kind 8, not 3
    }
};

TEST_F(LoadRegionHouse, StoreyOneRoomsThenTheRestOfTheFloorArea) {
    TList_Face3D f;
    FloorLoadRegions(Model(), 1, &f);
    // A, B and E (kinds below 3) 13.2496 m2 each; the floor area less them
    // leaves C's quarter, 13.2496 m2 again.
    EXPECT_EQ(AreasM2(f), (std::vector<double>{13.2496, 13.2496, 13.2496, 13.2496}));
}

TEST_F(LoadRegionHouse, UpperStoreyTakesUncoveredRoomsBelowAndItsDiaphragm) {
    TList_Face3D f;
    FloorLoadRegions(Model(), 2, &f);
    // D (own); A lies under D (nothing), E (kind 2) lies under no own room
    // and carries load on storey 2; the diaphragm 3640 x 7280 less D and E
    // leaves its north half 3640 x 3640.
    ASSERT_EQ(f.Count(), 3);
    EXPECT_EQ(AreasM2(f), (std::vector<double>{13.2496, 13.2496, 13.2496}));
    // E is the second face, where the storey-below step appends it.
    TBox3D b;
    f.Face(1).Extent(b);
    EXPECT_DOUBLE_EQ(b.Min.X, mm(3640));
    EXPECT_DOUBLE_EQ(b.Min.Y, mm(3640));
}

TEST_F(LoadRegionHouse, OwnRoomsCoveringTheOutlineLeaveNoRest) {
    Room(1, 0, Box(0, 3640, 3640, 7280));  // a floor room over C
    TList_Face3D f;
    FloorLoadRegions(Model(), 1, &f);
    EXPECT_EQ(f.Count(), 4);  // A, B, E and the new room; nothing left over
}

TEST(FloorLoadRegions, RoomBelowAroundAnOwnRoomLeavesARingWithAHole) {
    TCalcHouse h;
    Room(1, 0, Box(0, 0, 7280, 7280));
    Room(2, 1, Box(1820, 1820, 5460, 5460));
    Region(2, 8, Box(0, 0, 7280, 7280));
    TList_Face3D f;
    FloorLoadRegions(Model(), 2, &f);
    // The own room, then the room below less it (outline and hole); the
    // diaphragm adds nothing. Net: the whole 7.28 x 7.28 = 52.9984 m2 once.
    double net = 0;
    for (int32_t i = 0; i < f.Count(); ++i) {
        const TList_Point3D& r = f.Face(i);
        net += PolygonTurnSign(r.Items(), r.Count() - 1) * PolygonArea(r.Count(), r.Items()) / 1e10;
    }
    EXPECT_EQ(f.Count(), 3);
    EXPECT_NEAR(net, 52.9984, 1e-9);
}

TEST(FloorLoadRegions, EmptyStoreyAndLookups) {
    TCalcHouse h;
    TList_Face3D f;
    f.AddPoints(TList_Point3D{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}}, 0);
    FloorLoadRegions(Model(), 1, &f);
    EXPECT_EQ(f.Count(), 0);
    EXPECT_EQ(FindPerimeterRegion(Model(), 1, 3), -1);
    Region(1, 5, Box(0, 0, 910, 910));
    Region(1, 3, Box(0, 0, 910, 910));
    Region(1, 3, Box(0, 0, 1820, 1820));
    EXPECT_EQ(FindPerimeterRegion(Model(), 1, 3), 2);
    EXPECT_EQ(FindPerimeterRegion(Model(), 2, 3), -1);
}

TEST(FloorLoadRegions, ClockwiseRoomCountsLikeACounterClockwiseOne) {
    TCalcHouse h;
    std::vector<TPoint2D> cw = Box(0, 0, 3640, 3640);
    std::reverse(cw.begin(), cw.end());
    Room(1, 0, Box(0, 0, 3640, 3640));
    Room(2, 1, cw);  // drawn clockwise: must still cover the room below
    TList_Face3D f;
    FloorLoadRegions(Model(), 2, &f);
    EXPECT_EQ(AreasM2(f), std::vector<double>{13.2496});
}

}  // namespace

}  // namespace floor_load_regions_test
