/*
 * Cuts hand-built rooms and plane regions with polygons and compares what is left with areas
 * worked out on paper. A test fills a fresh scoped model through m, calls CutRoomsByPolygon or
 * CutRegionsByPolygon on Model(), which reaches that same model, and reads the tables back. A cut
 * record is changed in place, split-off parts are appended and covered records are deleted, so
 * counts and positions matter as much as areas. Lengths are in 1/100 mm; tables count from 1,
 * outlines and vectors from 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/edits/region_cutting.h"
#include "model/tables/building_model.h"
#include "model/tables/scoped_model_testing.h"

namespace region_cutting_test {

namespace {

// Shoelace area of a closed ring stored as points 0..n (n = count).
double RoomArea(const TRoomRec& r) {
    // The loop reads point k + 1, so with PointCount 4 it needs the closing copy in slot 4;
    // without it the last edge would be lost.
    double s = 0;
    for (int k = 0; k < r.PointCount; ++k) {
        const TPoint2D a = r.Outline[size_t(k)], b = r.Outline[size_t(k + 1)];
        s += a.X * b.Y - b.X * a.Y;
    }
    // The sum is twice the signed area, negative for a clockwise ring; dropping the sign lets
    // either winding be compared.
    return std::fabs(s) / 2;
}
double RegionArea(const TPerimeterRec& r) {
    double s = 0;
    for (int k = 0; k < r.PointCount; ++k) {
        const TPoint2D a = r.Outline[size_t(k)], b = r.Outline[size_t(k + 1)];
        s += a.X * b.Y - b.X * a.Y;
    }
    return std::fabs(s) / 2;
}

// Gives an open ring, counter-clockwise when x1 < x2 and y1 < y2. AddRoomRec adds the closing
// point itself.
std::vector<TPoint2D> Rect(double x1, double y1, double x2, double y2) {
    return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
}

// Returns the 1-based index of the new room. pts must not be empty, because its first point is
// written again after the last as the closing copy; PointCount leaves that copy out.
int32_t AddRoomRec(BuildingModel& m, const std::vector<TPoint2D>& pts, Byte floor, double heightOffset, Byte mark = 0) {
    const int32_t k = m.Rooms.Append();
    TRoomRec& r = m.Rooms[k];
    r.ID = 100 + k;
    r.Floor = floor;
    r.Mark = mark;
    r.RoomCode = 7;
    r.Attr671 = heightOffset;
    r.PointCount = static_cast<Byte>(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) r.Outline.set(i, pts[i]);
    r.Outline.set(pts.size(), pts[0]);
    return k;
}

// areas and pointCounts run in parallel, one entry for each room expected afterwards; empty lists
// mean the room is gone.
struct TCutCase {
    const char* what;
    std::vector<TPoint2D> cutter;
    std::vector<double> areas;  // by hand, internal units squared, in table order
    std::vector<int> pointCounts;
};

// The 100 mm x 60 mm room (0,0)-(10000,6000): 60,000,000.
TEST(RegionCutting, RoomAreasAgainstHandShoelace) {
    const TCutCase cases[] = {
        // left 40 mm go: 60 x 60 mm remain
        {"left part", Rect(-1000, -1000, 4000, 7000), {36000000}, {4}},
        // a band through the middle leaves two 30 x 60 mm rooms
        {"split in two", Rect(3000, -1000, 7000, 7000), {18000000, 18000000}, {4, 4}},
        // the corner 40 x 30 mm goes: an L of 6 corners
        {"corner", Rect(6000, 3000, 11000, 7000), {60000000 - 12000000}, {6}},
        // a triangle over the corner (10000,0): its edge y = x - 7000 leaves
        // the triangle (7000,0)-(10000,0)-(10000,3000) of the room, 4,500,000
        {"diagonal corner", {{6000, -1000}, {11000, -1000}, {11000, 4000}, {6000, -1000}}, {60000000 - 4500000}, {5}},
        {"covers all", Rect(-1000, -1000, 11000, 7000), {}, {}},
        {"misses", Rect(20000, 0, 30000, 6000), {60000000}, {4}},
    };
    for (const TCutCase& c : cases) {
        TScopedModel m;
        // The room sits on floor 2, whose entry 300000 equals the height handed to the cut, so an
        // offset of 0 puts it exactly at that height.
        m->LevelHeights = {0, 45000, 300000, 0, 0, 0, 0};
        AddRoomRec(*m, Rect(0, 0, 10000, 6000), 2, 0);
        CutRoomsByPolygon(Model(), c.cutter, 300000);
        ASSERT_EQ(m->Rooms.Count(), static_cast<int32_t>(c.areas.size())) << c.what;
        for (int32_t i = 1; i <= m->Rooms.Count(); ++i) {
            const TRoomRec r = m->Rooms[i];
            EXPECT_NEAR(RoomArea(r), c.areas[size_t(i - 1)], 1) << c.what;
            EXPECT_EQ(+r.PointCount, c.pointCounts[size_t(i - 1)]) << c.what;
            EXPECT_EQ(+r.RoomCode, 7) << c.what << ": other fields copied";
            // closing copy and an attribute point inside
            EXPECT_DOUBLE_EQ(+r.Outline[r.PointCount].X, r.Outline[0].X) << c.what;
            EXPECT_GE(+r.AttrPoint.X, 0) << c.what;
            EXPECT_LE(+r.AttrPoint.X, 10000) << c.what;
        }
        if (c.areas.size() == 2) {
            EXPECT_NE(+m->Rooms[2].ID, +m->Rooms[1].ID) << "the part appended gets its own id";
        }
    }
}

TEST(RegionCutting, OnlyRoomsWithin10mmOfTheHeightAndNotTheNewOne) {
    struct TH {
        double offset;
        Byte mark;
        bool cut;
    };
    // The limit is strict in both directions: 999 units (9.99 mm) is cut, 1000 (10 mm) is not. The
    // last row lies at the right height and is spared by mark 2 alone.
    const TH cases[] = {{0, 0, true}, {999, 0, true}, {1000, 0, false}, {-999, 0, true}, {-1000, 0, false},
                        {0, 2, false}};
    for (const TH& c : cases) {
        TScopedModel m;
        m->LevelHeights = {0, 45000, 300000, 0, 0, 0, 0};
        AddRoomRec(*m, Rect(0, 0, 10000, 6000), 2, c.offset, c.mark);
        CutRoomsByPolygon(Model(), Rect(-1000, -1000, 4000, 7000), 300000);
        // One room stays in both outcomes: the cutter takes the left 4000, leaving 6000 x 6000 =
        // 36000000, or the room is skipped and keeps 60000000.
        ASSERT_EQ(m->Rooms.Count(), 1);
        EXPECT_NEAR(RoomArea(m->Rooms[1]), c.cut ? 36000000 : 60000000, 1) << c.offset << " mark " << int(c.mark);
    }
}

TEST(RegionCutting, VanishedRoomTakesItsVergeRegionsOnly) {
    TScopedModel m;
    m->LevelHeights = {0, 45000, 300000, 0, 0, 0, 0};
    AddRoomRec(*m, Rect(0, 0, 10000, 6000), 2, 0);
    const Integer roomId = m->Rooms[1].ID;
    AddRoomRec(*m, Rect(20000, 0, 30000, 6000), 2, 0);
    // Besides their own ID the two regions differ just in the owner, so Attr4 decides which one
    // goes. No room has the ID 999, yet that region must stay: having no owner in the table is not
    // enough to be removed.
    for (Integer owner : {roomId, Integer(999)}) {
        const int32_t k = m->KerabaAreas.Append();
        m->KerabaAreas[k].ID = k;
        m->KerabaAreas[k].OwnKind = 96;
        m->KerabaAreas[k].Attr13 = 102;
        m->KerabaAreas[k].Attr4 = owner;
    }
    CutRoomsByPolygon(Model(), Rect(-1000, -1000, 11000, 7000), 300000);
    ASSERT_EQ(m->Rooms.Count(), 1);
    EXPECT_DOUBLE_EQ(+m->Rooms[1].Outline[0].X, 20000);
    ASSERT_EQ(m->KerabaAreas.Count(), 1);
    EXPECT_EQ(+m->KerabaAreas[1].Attr4, 999);
}

TEST(RegionCutting, PlaneRegionsOfTheKindAndLevel) {
    auto addRegion = [](BuildingModel& m, Byte kind, Byte floor, Cardinal flags) {
        const int32_t k = m.Perimeters.Append();
        TPerimeterRec& r = m.Perimeters[k];
        r.ID = k;
        r.RegionKind = kind;
        r.Floor = floor;
        r.Attr9 = 33;
        r.Flags = flags;
        const auto pts = Rect(0, 0, 10000, 10000);
        r.PointCount = 4;
        for (size_t i = 0; i < 4; ++i) r.Outline.set(i, pts[i]);
        r.Outline.set(4, pts[0]);
    };
    TScopedModel m;
    addRegion(*m, 5, 2, 0);  // cut
    addRegion(*m, 4, 2, 0);  // other kind
    addRegion(*m, 5, 3, 0);  // other level
    addRegion(*m, 5, 2, 4);  // the one just drawn
    // Triangle over the corner (10000, 0): inside the square it keeps the
    // triangle (6000,0)-(10000,0)-(10000,4000), 8,000,000.
    CutRegionsByPolygon(Model(), 5, 2, std::vector<TPoint2D>{{5000, -1000}, {11000, -1000}, {11000, 5000}});
    ASSERT_EQ(m->Perimeters.Count(), 4);
    EXPECT_NEAR(RegionArea(m->Perimeters[1]), 100000000 - 8000000, 1);
    EXPECT_EQ(+m->Perimeters[1].PointCount, 5);
    for (int32_t i = 2; i <= 4; ++i) EXPECT_NEAR(RegionArea(m->Perimeters[i]), 100000000, 1) << i;

    // A band splits the first region; the new part keeps kind, level and byte.
    CutRegionsByPolygon(Model(), 5, 2, Rect(3000, -2000, 4000, 12000));
    ASSERT_EQ(m->Perimeters.Count(), 5);
    const TPerimeterRec added = m->Perimeters[5];
    EXPECT_EQ(+added.RegionKind, 5);
    EXPECT_EQ(+added.Floor, 2);
    EXPECT_EQ(+added.Attr9, 33);
    EXPECT_NEAR(RegionArea(m->Perimeters[1]) + RegionArea(added), 92000000 - 1000 * 10000, 1);

    // Covering one completely deletes it.
    CutRegionsByPolygon(Model(), 4, 2, Rect(-1, -1, 10001, 10001));
    EXPECT_EQ(m->Perimeters.Count(), 4);
}

}  // namespace

namespace {

// The same cut whichever way the room and the cutter run.
TEST(RegionCutting, WindingOfRoomAndCutterDoesNotMatter) {
    for (bool roomCw : {false, true})
        for (bool cutterCw : {false, true}) {
            TScopedModel m;
            m->LevelHeights = {0, 45000, 300000, 0, 0, 0, 0};
            std::vector<TPoint2D> room = Rect(0, 0, 10000, 6000), cutter = Rect(-1000, -1000, 4000, 7000);
            // Reversing the open ring flips the winding; AddRoomRec then closes it on the new
            // first point.
            if (roomCw) std::reverse(room.begin(), room.end());
            if (cutterCw) std::reverse(cutter.begin(), cutter.end());
            AddRoomRec(*m, room, 2, 0);
            CutRoomsByPolygon(Model(), cutter, 300000);
            ASSERT_EQ(m->Rooms.Count(), 1) << roomCw << cutterCw;
            EXPECT_NEAR(RoomArea(m->Rooms[1]), 36000000, 1) << roomCw << cutterCw;
        }
}

}  // namespace

}  // namespace region_cutting_test
