#include "model/outlines/bearing_wall_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/tests/calc_geometry_fixture.h"

namespace {

struct Row {
    double coord, from, to;  // mm: the kept coordinate and the extent along it
    std::vector<int32_t> own, upper;
};

std::vector<Row> Table(const TWallLineList& lines, bool alongX) {
    std::vector<Row> t;
    for (const TWallLine& l : lines)
        t.push_back({(alongX ? l.Y1 : l.X1) / kMm, (alongX ? l.X1 : l.Y1) / kMm, (alongX ? l.X2 : l.Y2) / kMm,
                     l.OwnWalls, l.UpperWalls});
    return t;
}

bool operator==(const Row& a, const Row& b) {
    return a.coord == b.coord && a.from == b.from && a.to == b.to && a.own == b.own && a.upper == b.upper;
}
void PrintTo(const Row& r, std::ostream* os) {
    *os << "{" << r.coord << ", " << r.from << ".." << r.to << ", own " << r.own.size() << ", upper "
        << r.upper.size() << "}";
}

// A 7280 x 5460 storey with an interior wall line that bends by 60 mm,
// grid axes X 0 / 3640 / 7280, and a few walls of the storey above.
class WallLineHouse : public ::testing::Test {
protected:
    TCalcHouse h;
    void SetUp() override {
        for (double x : {0.0, 3640.0, 7280.0}) AddAxis(h.M->AxisPosX, x);
        for (double y : {0.0, 5460.0}) AddAxis(h.M->AxisPosY, y);
        h.Wall(0, 0, 3640, 0, 1);            // 1
        h.Wall(3640, 0, 7280, 0, 1);         // 2  same line as 1
        h.Wall(0, 0, 0, 5460, 1);            // 3
        h.Wall(7280, 0, 7280, 5460, 1);      // 4
        h.Wall(7280, 5460, 0, 5460, 1);      // 5  entered right to left
        h.Wall(3640, 0, 3640, 2730, 1, 1);   // 6  interior
        h.Wall(3700, 5460, 3700, 2730, 1, 1);  // 7  60 mm off the axis, end first
        h.Wall(1000, 1000, 2000, 2000, 1);   // 8  slanted: never a line
        h.Wall(0, 2730, 3640, 2730, 1, 3);   // 9  waist wall of the storey
        h.Wall(0, 0, 0, 5460, 2);            // 10 storey above
        h.Wall(7280, 0, 7280, 2730, 2, 5);   // 11 gable wall above
        h.Wall(0, 5460, 3640, 5460, 2, 3);   // 12 waist wall above
        h.Wall(5000, 0, 5000, 100, 2, 5);    // 13 gable wall above on no line
    }
    static void AddAxis(TRecordTable<TAxisPosRec>& t, double c) {
        TAxisPosRec a{};
        a.Coord = mm(c);
        t.Append(a);
    }
};

TEST_F(WallLineHouse, ProjectedAreaModeTable) {
    TWallLineList x, y;
    SearchWallLines(Model(), 0, 1, &x, &y, mm(1000));
    // Wall 7 joins the axis line 3640 (the line on the axis survives); the
    // waist wall 9 of the storey itself does not count, the one above does.
    const std::vector<Row> wantX = {
        {0, 0, 5460, {3}, {10}},
        {3640, 0, 5460, {6, 7}, {}},
        {7280, 0, 5460, {4}, {11}},
    };
    const std::vector<Row> wantY = {
        {0, 0, 7280, {1, 2}, {}},
        {5460, 0, 7280, {5}, {12}},
    };
    EXPECT_EQ(Table(x, false), wantX);
    EXPECT_EQ(Table(y, true), wantY);
}

TEST_F(WallLineHouse, WallLineModeCountsOnlyTheStorey) {
    TWallLineList x, y;
    SearchWallLines(Model(), 1, 1, &x, &y, mm(1000));
    const std::vector<Row> wantY = {
        {0, 0, 7280, {1, 2}, {}},
        {2730, 0, 3640, {9}, {}},
        {5460, 0, 7280, {5}, {}},
    };
    EXPECT_EQ(Table(y, true), wantY);
    ASSERT_EQ(x.size(), 3u);
    EXPECT_TRUE(x[0].UpperWalls.empty());
    // The gable wall above is still recorded on its line.
    EXPECT_EQ(x[2].UpperWalls, std::vector<int32_t>{11});
    SearchWallLines(Model(), 1, 1, &x, nullptr, mm(1000));  // one list missing: no effect
    EXPECT_EQ(x.size(), 3u);
}

TEST(SearchWallLines, NeighboursWithoutAxesMergeByWallCount) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, int>> lines;  // X in mm, number of walls on it
        double survivor;
        size_t walls;
    } cases[] = {
        {"more walls keep their coordinate", {{1000, 1}, {1300, 2}}, 1000 + 300, 3},
        {"more walls keep their coordinate (first)", {{1000, 2}, {1300, 1}}, 1000, 3},
        {"tie: the larger coordinate survives", {{1000, 1}, {1300, 1}}, 1300, 2},
        // 1000 into 1500 (tie), then 2000 (one wall) into 1500 (two).
        {"three in a row collapse pairwise", {{1000, 1}, {1500, 1}, {2000, 1}}, 1500, 3},
    };
    for (const Case& c : cases) {
        TCalcHouse h;
        for (auto [x, n] : c.lines)
            for (int i = 0; i < n; ++i) h.Wall(x, 3000.0 * i, x, 3000.0 * i + 2000, 1);
        TWallLineList lx, ly;
        SearchWallLines(Model(), 1, 1, &lx, &ly, mm(600));
        ASSERT_EQ(lx.size(), 1u) << c.name;
        EXPECT_DOUBLE_EQ(lx[0].X1, mm(c.survivor)) << c.name;
        EXPECT_DOUBLE_EQ(lx[0].X2, mm(c.survivor)) << c.name;
        EXPECT_EQ(lx[0].OwnWalls.size(), c.walls) << c.name;
        EXPECT_TRUE(ly.empty());
    }
}

// A wall drawn a millimetre off square is the wall of its line: the west
// wall of a 3640 x 2730 storey, its north end moved across by 0.1, 1 and
// 52.5 mm (half its 105 mm thickness) either way, stays on the line X 0 of
// the square walls, its extent the line's; 53 mm across it is slanted and
// on no line. The south wall's east end moved across likewise.
TEST(SearchWallLines, AWallALittleOffSquareStaysOnItsLine) {
    for (const double off : {0.1, -0.1, 1.0, -1.0, 52.5, -52.5, 53.0}) {
        SCOPED_TRACE(off);
        TCalcHouse h;
        h.Wall(0, 0, 0, 1820, 1);           // 1
        h.Wall(0, 1820, off, 2730, 1);      // 2 off square
        h.Wall(0, 0, 1820, 0, 1);           // 3
        h.Wall(1820, 0, 3640, off, 1);      // 4 off square
        TWallLineList x, y;
        SearchWallLines(Model(), 1, 1, &x, &y, mm(600));
        const bool square = std::fabs(off) <= 52.5;
        const std::vector<int32_t> west = square ? std::vector<int32_t>{1, 2} : std::vector<int32_t>{1};
        const std::vector<int32_t> south = square ? std::vector<int32_t>{3, 4} : std::vector<int32_t>{3};
        const std::vector<Row> wantX = {{0, 0, square ? 2730.0 : 1820.0, west, {}}};
        const std::vector<Row> wantY = {{0, 0, square ? 3640.0 : 1820.0, south, {}}};
        EXPECT_EQ(Table(x, false), wantX);
        EXPECT_EQ(Table(y, true), wantY);
    }
}

// A storey-2 wall drawn a millimetre off the storey-1 wall below it, by an
// axis at X 0: storey 1 gathers both onto the axis, but storey 2's lone
// line keeps its wall's place, so lines of two storeys on one place need
// not share a position.
TEST(SearchWallLines, ALoneUpperLineKeepsItsWallsPlace) {
    for (const double off : {0.1, 1.0, -1.0, 5.0}) {
        SCOPED_TRACE(off);
        TCalcHouse h;
        TAxisPosRec a{};
        h.M->AxisPosX.Append(a);  // X 0
        h.Wall(0, 0, 0, 2730, 1);
        h.Wall(off, 0, off, 2730, 2);
        TWallLineList x1, y1, x2, y2;
        SearchWallLines(Model(), 0, 1, &x1, &y1, mm(150));
        SearchWallLines(Model(), 0, 2, &x2, &y2, mm(150));
        ASSERT_EQ(x1.size(), 1u);
        ASSERT_EQ(x2.size(), 1u);
        EXPECT_DOUBLE_EQ(x1[0].X1, 0);
        EXPECT_EQ(x1[0].OwnWalls, std::vector<int32_t>{1});
        EXPECT_EQ(x1[0].UpperWalls, std::vector<int32_t>{2});
        EXPECT_DOUBLE_EQ(x2[0].X1, mm(off));
    }
}

TEST(MergeWallLines, ExtentCoversBothAndWallsAppendInOrder) {
    TCalcHouse h;
    TWallLineList l(2);
    l[0] = {mm(100), mm(500), mm(100), mm(900), {7}, {1}};
    l[1] = {mm(200), mm(-300), mm(200), mm(0), {}, {2, 3}};
    MergeWallLines(false, 0, 1, l);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_DOUBLE_EQ(l[0].X1, mm(200));
    EXPECT_DOUBLE_EQ(l[0].Y1, mm(-300));
    EXPECT_DOUBLE_EQ(l[0].Y2, mm(900));
    EXPECT_EQ(l[0].OwnWalls, (std::vector<int32_t>{2, 3, 1}));
    EXPECT_EQ(l[0].UpperWalls, std::vector<int32_t>{7});
}

TEST(SnapWallLineToAxis, AxisPositionThenAxisLineOfTheStorey) {
    TCalcHouse h;
    TAxisLineRec a{};
    a.Kind = 1;  // storey
    a.P1 = {mm(2000), mm(0)};
    a.P2 = {mm(2000), mm(5000)};
    h.M->AxisLines.Append(a);
    TWallLine l{mm(2050), mm(1000), mm(2050), mm(3000), {}, {1}};
    EXPECT_FALSE(SnapWallLineToAxis(Model(), 2, false, l, mm(100)));  // another storey's line
    EXPECT_TRUE(SnapWallLineToAxis(Model(), 1, false, l, mm(100)));
    EXPECT_DOUBLE_EQ(l.X1, mm(2000));
    EXPECT_DOUBLE_EQ(l.X2, mm(2000));
    TAxisPosRec p{};
    p.Coord = mm(2030);
    h.M->AxisPosX.Append(p);
    l.X1 = l.X2 = mm(2050);
    EXPECT_TRUE(SnapWallLineToAxis(Model(), 1, false, l, mm(100)));  // positions come first
    EXPECT_DOUBLE_EQ(l.X1, mm(2030));
    l.X1 = l.X2 = mm(2150);
    EXPECT_FALSE(SnapWallLineToAxis(Model(), 1, false, l, mm(100)));  // 120 mm: beyond the distance
}

}  // namespace
