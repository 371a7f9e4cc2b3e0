/*
 * Sorts small hand-made lists through index vectors and compares the resulting order of indices
 * with one worked out by hand. The sorters write their answer into the caller's vector, so the
 * lists keep their order and one vector can be passed to several calls in turn. Columns and
 * foundation legs take their coordinates from the shared building model, which the test extends
 * and then cuts back; the wall sorts look ids up in a list of walls instead.
 */
#include "report/filler/rows/index_sorts.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "calc/results/records/keisan_border_beam.h"
#include "calc/results/records/keisan_column_legs.h"
#include "calc/results/records/keisan_nvalues.h"
#include "calc/results/records/keisan_street.h"
#include "calc/results/parts/keisan_walls.h"
#include "geometry/number_lists.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "platform/exceptions.h"

namespace {

TEST(IndexSorts, WallLinesByPositionLeaveTheListAsItIs) {
    TList_KeisanStreetData lines;
    for (double p : {3.0, 1.0, 2.0, 1.00005}) {
        auto l = std::make_unique<TKeisanStreetData>();
        l->Position = p;
        lines.Add(std::move(l));
    }
    // Filled with -1 so that the expected 0 to 3 can come only from the sort, which needs no
    // prepared starting order.
    std::vector<int> index(4, -1);
    // The flag picks the direction: false puts 3.0 first, true puts it last. In both, index 1
    // stays ahead of index 3.
    SortWallLineIndex(lines, false, index);
    EXPECT_EQ(index, (std::vector<int>{0, 2, 1, 3}));  // 1 and 1.00005 are one position: kept as found
    SortWallLineIndex(lines, true, index);
    EXPECT_EQ(index, (std::vector<int>{1, 3, 2, 0}));
    EXPECT_EQ(lines.GetItem(0)->Position, 3.0);

    std::vector<int> shorter(2);
    // Two slots for four lines: an index shorter than the list is refused with an exception.
    EXPECT_THROW(SortWallLineIndex(lines, true, shorter), ERangeError);

    TList_BorderBeamQJiku none;
    std::vector<int> empty;
    // An empty list with an empty index is accepted; the test passes as long as nothing is thrown.
    SortBorderBeamAxes(none, true, empty);
}

TEST(IndexSorts, ModeTableM8OrdersColumnsByPosition) {
    // Hand-made: points a(0,0) b(0,5) c(3,0); mode -> expected order.
    struct TCase {
        int Mode;
        std::vector<int> Order;
    };
    // Modes 1 to 4 compare X first and 5 to 8 Y first, the other coordinate breaking ties. Mode 2
    // takes X ascending, then Y descending: a and b share X 0, so b (Y 5) leads, then a, then c,
    // giving {1, 0, 2}. Modes 0 and 9 expect the list order.
    const TCase cases[] = {{1, {0, 1, 2}}, {2, {1, 0, 2}}, {3, {2, 0, 1}}, {4, {2, 1, 0}}, {5, {0, 2, 1}},
                           {6, {2, 0, 1}}, {7, {1, 0, 2}}, {8, {1, 2, 0}}, {0, {0, 1, 2}}, {9, {0, 1, 2}}};
    BuildingModel& m = Model();
    // The model outlives this test, so its column count is kept here and put back at the end to
    // drop the appended columns.
    const int32_t saved = m.Columns.Count();
    TList_KeisanNValue values;
    for (const TPoint2D p : {TPoint2D{0, 0}, TPoint2D{0, 5}, TPoint2D{3, 0}}) {
        TColmRec c{};
        c.Pos = p;
        auto v = std::make_unique<TKeisanNValue>();
        v->ColumnIndex = m.Columns.Append(c);
        values.Add(std::move(v));
    }
    for (const TCase& c : cases) {
        std::vector<int> index(3);
        SortNValueColumns(Model(), values, c.Mode, index);
        EXPECT_EQ(index, c.Order) << c.Mode;
    }
    // A column missing from the model stays where it was.
    auto lost = std::make_unique<TKeisanNValue>();
    lost->ColumnIndex = 999999;
    values.Add(std::move(lost));
    std::vector<int> index(4);
    SortNValueColumns(Model(), values, 4, index);
    EXPECT_EQ(index, (std::vector<int>{2, 1, 0, 3}));  // the lost one is never exchanged

    // Foundation legs: X ascending, then the larger Y first.
    TList_KisoColmLeg legs;
    for (int32_t record : {1, 2, 3}) {
        auto l = std::make_unique<TKisoColmLeg>();
        // Column numbers count from one here: saved + 1 is point a, saved + 2 is b and saved + 3
        // is c.
        l->ColumnNo = saved + record;
        legs.Add(std::move(l));
    }
    std::vector<int> legIndex(3);
    SortFoundationLegs(Model(), legs, legIndex);
    EXPECT_EQ(legIndex, (std::vector<int>{1, 0, 2}));
    m.Columns.SetCount(saved);
}

TEST(IndexSorts, WallIdsOfALineByCoordinateKeepUnknownIdsInPlace) {
    TList_KeisanWall walls;
    // id, start X, start Y, end Y
    for (const auto& [id, sx, sy, ey] : {std::tuple{10, 5.0, 0.0, 9.0}, std::tuple{20, 1.0, 4.0, 2.0},
                                         std::tuple{30, 3.0, 7.0, 1.0}}) {
        auto w = std::make_unique<TKeisanWall>();
        w->WallIndex = id;
        w->StartX = sx;
        w->EndX = sx + 1;
        w->StartY = sy;
        w->EndY = ey;
        walls.Add(std::move(w));
    }
    TList_Longint ids;
    ids.AddArray({20, 99, 10, 30});
    std::vector<int> index(4);
    // Turns the indices into wall ids, so the expectations below read as ids and not as slots.
    auto order = [&] {
        std::vector<int> out;
        for (int i : index) out.push_back(ids.Items()[i]);
        return out;
    };
    SortWallIdsByCoordinate(ids, walls, 1, index);
    EXPECT_EQ(order(), (std::vector<int>{20, 99, 30, 10}));
    // Mode 5 goes by the smaller Y of each wall, not by its start: 10 has 0, 30 has 1 (its end)
    // and 20 has 2. Start Y alone would put 20 before 30. Id 99 has no wall and keeps the second
    // slot.
    SortWallIdsByCoordinate(ids, walls, 5, index);
    EXPECT_EQ(order(), (std::vector<int>{10, 99, 30, 20}));
    SortLineWalls(ids, walls, 1, index);  // larger Y descending: 10 (9), 30 (7), 20 (4)
    EXPECT_EQ(order(), (std::vector<int>{10, 99, 30, 20}));
    SortLineWalls(ids, walls, 0, index);  // smaller X ascending
    EXPECT_EQ(order(), (std::vector<int>{20, 99, 30, 10}));
}

}  // namespace
