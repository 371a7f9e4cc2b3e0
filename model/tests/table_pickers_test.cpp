/*
 * Checks the pickers that turn a plan point into the 1-based index of a table record, with 0 for
 * no hit, and the lookups that do the same from an ID. Each test builds a fresh two-bay model,
 * edits or appends records through f.M, and searches Model(), which sees those edits. Searches
 * filter by properties such as flags, storey or kind, then compare distances or test containment.
 * Apart from stacked columns, ties go to the earlier record, so the expected numbers depend on the
 * order of appending.
 */
#include <gtest/gtest.h>

#include "model/picking/table_pickers.h"
#include "model/tests/two_bay_fixture.h"

namespace {

// Sets bits 0 to 12, so that the kind filter does not decide the cases that use it.
TByteSet AllColumnKinds() {
    TByteSet s;
    for (int k = 0; k <= 12; ++k) s.set(static_cast<size_t>(k));
    return s;
}

struct TColumnCase {
    const char* what;
    TPoint2D point;
    Byte storey;
    Byte mode;
    Double dist;
    Integer expect;  // 1-based column index, 0 = none
};

// Columns of the two-bay fixture: 1..3 along い, 4..6 along ろ, storeys 1 to 2.
TEST(TablePickers, ColumnsNearestAndStoreyModes) {
    // The cases rely on column 1 standing at the origin and column 2 at x = 182000. From {181000,
    // 1000} column 2 is about 1414 away, well within 15000.
    TTwoBayModel f;
    const TColumnCase cases[] = {
        {"nearest of six", {181000, 1000}, 0, 0, 15000, 2},
        {"beyond the search distance", {91000, 91000}, 0, 0, 15000, 0},
        {"exactly at the distance is not found", {2, 0}, 0, 0, 2, 0},
        {"just past the tolerance is found", {2, 0}, 0, 0, 2.0002, 1},
        {"tie between 1 and 2 goes to the first", {91000, 0}, 0, 0, 100000, 1},
        {"mode 2 at storey 2: lo < L <= up", {0, 0}, 2, 2, 100, 1},
        {"mode 2 at storey 1: not above the lower storey", {0, 0}, 1, 2, 100, 0},
        {"mode 1 at storey 2 without continuation", {0, 0}, 2, 1, 100, 0},
    };
    // This picker takes the distance before the mode, while FindNearest_Columns takes the mode
    // first. In mode 2 a column from storey 1 to 2 matches storey 2, since 1 < 2 <= 2, but not
    // storey 1.
    for (const auto& c : cases)
        EXPECT_EQ(FindNearest_ColumnsOfKinds(Model(), AllColumnKinds(), c.point, c.storey, c.dist, c.mode, 0), c.expect)
            << c.what;
}

TEST(TablePickers, ColumnFiltersAndResultForm) {
    TTwoBayModel f;
    const TPoint2D p{100, 0};
    // A last argument of 1 asks for the column's ID instead of its index.
    EXPECT_EQ(FindNearest_Columns(Model(), p, 0, 0, 1000, 1), f.Col[0]);  // the OfsID
    f.M->Columns[1].HeadFlag = 1;
    // The same mode 1 search at storey 2 finds nothing while HeadFlag keeps its fixture value.
    EXPECT_EQ(FindNearest_Columns(Model(), p, 2, 1, 1000, 0), 1);  // continuation byte set
    TByteSet other;
    other.set(5);
    EXPECT_EQ(FindNearest_ColumnsOfKinds(Model(), other, p, 0, 1000, 0, 0), 0);
    // Bit 2048 takes the column out of the search although it is near enough and still shown.
    f.M->Columns[1].Flags |= 2048;
    EXPECT_EQ(FindNearest_Columns(Model(), p, 0, 0, 1000, 0), 0);
    // Bit 2048 has to be cleared as well, otherwise it alone would explain the miss and the shown
    // bit would go untested.
    f.M->Columns[1].Flags &= ~Cardinal(2048 | kFlagDisplayed);
    EXPECT_EQ(FindNearest_Columns(Model(), p, 0, 0, 1000, 0), 0);  // mode 0 needs the shown bit
    EXPECT_EQ(FindNearest_Columns(Model(), p, 2, 2, 1000, 0), 1);  // storey modes do not
}

TEST(TablePickers, StackedColumnsTakeTheHighestBottom) {
    // Both columns are 500 from the point, so only the bottom height can decide. Running both
    // orders rules out a picker that simply keeps the first or the last of them.
    for (bool higherFirst : {false, true}) {
        TTwoBayModel f;
        TColmRec c = f.M->Columns[1];
        c.ID = 99;
        c.Z1 = higherFirst ? 0 : 10000;
        f.M->Columns[1].Z1 = higherFirst ? 10000 : 0;
        const int32_t k = f.M->Columns.Append(c);
        const Integer higher = higherFirst ? 1 : k;
        EXPECT_EQ(FindNearest_Columns(Model(), {0, 500}, 0, 0, 1000, 0), higher) << higherFirst;
    }
}

TEST(TablePickers, LineAndPointTables) {
    TTwoBayModel f;
    // The sill along い from 0 to 364000.
    EXPECT_EQ(FindNearest_Sills(Model(), {200000, 900}, 1, 1000), 1);
    // The limit itself is excluded: 900 is below 1000, but a sill exactly 1000 away is not found.
    EXPECT_EQ(FindNearest_Sills(Model(), {200000, 1000}, 1, 1000), 0);
    f.M->Sills[1].Flags &= ~Cardinal(kFlagDisplayed);
    EXPECT_EQ(FindNearest_Sills(Model(), {200000, 900}, 1, 1000), 0);
    EXPECT_EQ(FindNearest_Sills(Model(), {200000, 900}, 0, 1000), 1);  // any sill without only-shown
    // Unlike the shown bit, 4096 excludes the sill even when hidden ones are allowed.
    f.M->Sills[1].Flags |= 4096;
    EXPECT_EQ(FindNearest_Sills(Model(), {200000, 900}, 0, 1000), 0);

    // Hold-downs at equal distance: the earlier one.
    for (Double x : {1000.0, -1000.0, 500.0}) {
        const int32_t k = f.M->HoldDowns.Append();
        f.M->HoldDowns[k].Position = {x, 50000};
        f.M->HoldDowns[k].Flags = kFlagDisplayed;
    }
    // The third hold-down is 500 away and beats the two at 1000. Once its shown bit is gone, those
    // two tie and index 1 wins; a limit of 1000 then excludes both.
    EXPECT_EQ(FindNearest_HoldDowns(Model(), {0, 50000}, 2000), 3);
    f.M->HoldDowns[3].Flags = 0;
    EXPECT_EQ(FindNearest_HoldDowns(Model(), {0, 50000}, 2000), 1);
    EXPECT_EQ(FindNearest_HoldDowns(Model(), {0, 50000}, 1000), 0);

    // Joists by type set.
    f.M->Joists[1].JoistType = 3;
    TSmallSet kinds;
    // An empty set means no filter, not no match. Once it has members, the joist's type 3 must be
    // among them.
    EXPECT_EQ(FindNearest_Joists(Model(), {91500, 1000}, 0, kinds, 1000), 1);
    kinds.set(2);
    EXPECT_EQ(FindNearest_Joists(Model(), {91500, 1000}, 0, kinds, 1000), 0);
    kinds.set(3);
    EXPECT_EQ(FindNearest_Joists(Model(), {91500, 1000}, 0, kinds, 1000), 1);
}

TEST(TablePickers, CanopyKindModuloTenAndPlainCompare) {
    TTwoBayModel f;
    const int32_t k = f.M->Canopies.Append();
    TCanopyRec& c = f.M->Canopies[k];
    c.Attr12 = 2;
    c.Attr13 = 13;
    c.P1 = {0, 0};
    c.P2 = {10000, 0};
    // The arguments 2 and 3 are compared with Attr12 and with Attr13 modulo 10, so 13 counts as 3.
    // The point lies 100 from the canopy line.
    EXPECT_EQ(FindNearest_Canopies(Model(), {5000, 100}, 2, 3, 200), 1);
    EXPECT_EQ(FindNearest_Canopies(Model(), {5000, 100}, 2, 3, 100.00001), 1);  // plain: no tolerance
    EXPECT_EQ(FindNearest_Canopies(Model(), {5000, 100}, 1, 3, 200), 0);
    EXPECT_EQ(FindNearest_Canopies(Model(), {5000, 100}, 2, 1, 200), 0);
}

TEST(TablePickers, RoomsAndFloorPanelsContainment) {
    TTwoBayModel f;
    const TPoint2D sq[] = {{0, 0}, {100000, 0}, {100000, 100000}, {0, 100000}};
    // Both rooms share one outline and differ only in their label point, 100 units apart, so
    // containment picks the first and the label search can tell them apart.
    for (int i = 0; i < 2; ++i) {
        const int32_t k = f.M->Rooms.Append();
        TRoomRec& r = f.M->Rooms[k];
        r.Flags = kFlagDisplayed;
        r.Floor = 1;
        r.PointCount = 4;
        for (size_t j = 0; j < 4; ++j) r.Outline.set(j, sq[j]);
        r.AttrPoint = {50000.0 + i * 100, 50000};
    }
    EXPECT_EQ(FindRoomAt(Model(), {50000, 50000}, 0, 0), 1);
    EXPECT_EQ(FindRoomAt(Model(), {100000, 50000}, 0, 0), 1);  // on the edge counts
    EXPECT_EQ(FindRoomAt(Model(), {150000, 50000}, 0, 0), 0);
    f.M->Rooms[1].PointCount = 41;  // damaged count: skipped, never read past the record
    EXPECT_EQ(FindRoomAt(Model(), {50000, 50000}, 0, 0), 2);
    Double best = 0;
    // The best distance comes back through the reference: 0 when the point is on the label of room
    // 2, and the search limit itself when nothing is found.
    EXPECT_EQ(FindNearest_RoomLabels(Model(), {50100, 50000}, 1, best, 1000), 2);
    EXPECT_DOUBLE_EQ(best, 0);
    EXPECT_EQ(FindNearest_RoomLabels(Model(), {50100, 50000}, 2, best, 1000), 0);
    EXPECT_DOUBLE_EQ(best, 1000);

    const int32_t k = f.M->Floors.Append();
    TFlplRec& fp = f.M->Floors[k];
    fp.Flags = kFlagDisplayed;
    fp.Floor = 1;    // the storey, as the floor input writes it
    fp.FloorNo = 0;  // the level kind the input leaves
    fp.TongueFlag = 4;
    fp.Layout1 = {0, 0};
    fp.Layout2 = {100000, 100000};
    TFlplShapeRec& s = f.M->Floors.Par(k);
    s.PointCount = 5;
    // The fifth point repeats the first through j % 4, which closes the ring; the room outlines
    // above are stored with four points and no repeat.
    for (size_t j = 0; j < 5; ++j) s.Outline.set(j, sq[j % 4]);
    EXPECT_EQ(FindFloorAt(Model(), {50000, 50000}, 0, 1, 10, 0), 1);
    // A last argument of 0 accepts any tongue flag; 4 agrees with this panel and 1 does not.
    EXPECT_EQ(FindFloorAt(Model(), {50000, 50000}, 0, 1, 10, 4), 1);
    EXPECT_EQ(FindFloorAt(Model(), {50000, 50000}, 0, 1, 10, 1), 0);
    EXPECT_EQ(FindFloorAt(Model(), {50000, 50000}, 0, 2, 10, 0), 0);
    // On the edge is not inside: the box-edge distance 0 is below 10.
    EXPECT_EQ(FindFloorAt(Model(), {100000, 50000}, 0, 1, 10, 0), 1);
    // This point is 20 outside the box, beyond the limit of 10.
    EXPECT_EQ(FindFloorAt(Model(), {100020, 50000}, 0, 1, 10, 0), 0);
}

TEST(TablePickers, FloorOpeningsInsideOrNearestEdge) {
    TTwoBayModel f;
    for (int i = 0; i < 2; ++i) {
        const int32_t k = f.M->FloorOpenings.Append();
        TFloorOpeningRec& o = f.M->FloorOpenings[k];
        o.Floor = 1;    // the storey the opening input writes
        o.FloorNo = 0;  // its level kind
        o.Flags = kFlagDisplayed | (i == 1 ? 8192u : 0u);
        o.Corner = {i * 50000.0, 0};
        o.SizeX = 40000;
        o.SizeY = 40000;
    }
    // The openings span x 0 to 40000 and 50000 to 90000. This point is 10000 from the nearest edge
    // with a limit of only 10, so being inside is enough on its own.
    EXPECT_EQ(FindNearest_FloorOpenings(Model(), {60000, 20000}, 0, 1, 10, 0), 2);     // inside the second
    EXPECT_EQ(FindNearest_FloorOpenings(Model(), {45000, 20000}, 0, 1, 10000, 0), 1);  // 5000 from both: the first
    EXPECT_EQ(FindNearest_FloorOpenings(Model(), {40000, 20000}, 0, 1, 10, 0), 1);     // on the edge: distance 0
    // The same tie as above now goes to the second opening, because only that one carries bit
    // 8192.
    EXPECT_EQ(FindNearest_FloorOpenings(Model(), {45000, 20000}, 0, 1, 10000, 8192), 2);
    EXPECT_EQ(FindNearest_FloorOpenings(Model(), {60000, 20000}, 0, 2, 10, 0), 0);
}

TEST(TablePickers, LookupsById) {
    TTwoBayModel f;
    // ID 7 is stored twice, at positions 1 and 3, to show that the first match wins. The expected
    // indexes require both tables to start empty.
    for (Integer id : {7, 9, 7}) {
        f.M->Walls[f.M->Walls.Append()].ID = id;
        f.M->Openings[f.M->Openings.Append()].ID = id;
    }
    EXPECT_EQ(FindWallIndexByID(Model(), 7), 1);
    EXPECT_EQ(FindWallIndexByID(Model(), 9), 2);
    EXPECT_EQ(FindOpeningByID(Model(), 9), 2);
    EXPECT_EQ(FindOpeningByID(Model(), 8), 0);
}

}  // namespace
