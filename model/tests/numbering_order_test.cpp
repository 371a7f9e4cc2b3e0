#include <gtest/gtest.h>

#include <cmath>

#include "model/numbering/numbering_order.h"
#include "model/tests/numbering_fixture.h"

namespace numbering_order_test {

namespace {

TNumberingItems Items(std::initializer_list<std::pair<double, double>> pts, Double dir = 0) {
    TNumberingItems v;
    Integer i = 0;
    for (auto [x, y] : pts) v.push_back({++i, dir, x, y});
    return v;
}

std::vector<Integer> Indices(const TNumberingItems& v) {
    std::vector<Integer> r;
    for (const TNumberingItem& it : v) r.push_back(it.Index);
    return r;
}

using V = std::vector<Integer>;

}  // namespace

TEST(NumberingOrder, DirectionClasses) {
    const std::pair<Integer, Integer> cases[] = {{0, 0},     {224, 0},   {225, 450}, {900, 900}, {1350, 1350},
                                                 {1800, 0},  {2700, 900}, {3375, 0}, {3600, 0}};
    for (auto [a, c] : cases) EXPECT_EQ(DirectionClass(a), c) << a;
    EXPECT_EQ(DirectionClassOfLine({0, 0}, {0, -100}), 900);
}

TEST(NumberingOrder, RasterFromTheLayoutCorner) {
    TNumberingScope scope;
    gNumberingSettings = {};
    gNumberingSettings.OuterSearch = 0;
    auto items = Items({{91000, 91000}, {0, 91000}, {91000, 0}, {0, 0}});
    OrderForNumbering({}, items);
    EXPECT_EQ(Indices(items), (V{4, 3, 2, 1}));

    gNumberingSettings.CornerSignX = gNumberingSettings.CornerSignY = -1;
    items = Items({{91000, 91000}, {0, 91000}, {91000, 0}, {0, 0}});
    OrderForNumbering({}, items);
    EXPECT_EQ(Indices(items), (V{1, 2, 3, 4}));
}

TEST(NumberingOrder, SnappingAndTies) {
    TNumberingScope scope;
    gNumberingSettings = {};
    gNumberingSettings.OuterSearch = 0;
    gNumberingSettings.SearchAxis = 1;
    // 3000 apart in X: one column of the raster, the lower item first.
    auto items = Items({{3000, 91000}, {0, 0}});
    OrderForNumbering({}, items);
    EXPECT_EQ(Indices(items), (V{2, 1}));

    // Items at one position go in falling index order.
    gNumberingSettings.SearchAxis = 0;
    items = Items({{50000, 0}, {50000, 0}, {50000, 0}});
    OrderForNumbering({}, items);
    EXPECT_EQ(Indices(items), (V{3, 2, 1}));
}

TEST(NumberingOrder, PerimeterFirstLastAndOutside) {
    TNumberingScope scope;
    scope.Perimeter(1, TNumberingScope::Rect(0, 0, 364000, 273000));
    // 1 inner, 2 on the north edge, 3 at the lower left corner, 4 outside.
    auto fresh = [] { return Items({{182000, 136500}, {182000, 273000}, {0, 0}, {500000, 136500}}); };
    struct Case {
        Byte Outer;
        int8_t Turn;
        V Order;
    };
    const Case cases[] = {
        {1, 1, {3, 2, 1, 4}},   // perimeter counter-clockwise from the corner, inside, then outside
        {2, 1, {1, 4, 3, 2}},   // perimeter members last, even the one at the corner
        {0, 0, {3, 1, 4, 2}},   // plain raster
    };
    for (const Case& c : cases) {
        gNumberingSettings = {};
        gNumberingSettings.OuterSearch = c.Outer;
        gNumberingSettings.OuterTurn = c.Turn;
        TPerimeterLoops loops;
        BuildPerimeterLoops(Model(), 1, loops);
        SimplifyPerimeterLoops(loops);
        auto items = fresh();
        OrderForNumbering(loops, items);
        EXPECT_EQ(Indices(items), c.Order) << "outer search " << int(c.Outer);
    }
}

TEST(NumberingOrder, PerimeterTurnsAndStarts) {
    TNumberingScope scope;
    gNumberingSettings = {};
    // Drawn clockwise, starting at the upper right.
    scope.Perimeter(1, {{364000, 273000}, {364000, 0}, {0, 0}, {0, 273000}});
    TPerimeterLoops loops;
    BuildPerimeterLoops(Model(), 1, loops);
    ASSERT_EQ(loops.size(), 1u);
    const std::vector<TPoint2D>& p = loops[0].Points;
    ASSERT_EQ(p.size(), 5u);
    // Reversed to counter-clockwise and restarted at the lower left.
    const double want[5][2] = {{0, 0}, {364000, 0}, {364000, 273000}, {0, 273000}, {0, 0}};
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(p[k].X, want[k][0]) << k;
        EXPECT_EQ(p[k].Y, want[k][1]) << k;
    }
    // Clockwise: the loop runs up the west side first.
    gNumberingSettings.OuterTurn = -1;
    BuildPerimeterLoops(Model(), 1, loops);
    EXPECT_EQ(loops[0].Points[1].X, 0);
    EXPECT_EQ(loops[0].Points[1].Y, 273000);
    // Storeys without perimeter records have no loops; everything still gets ordered.
    gNumberingSettings.OuterTurn = 1;
    BuildPerimeterLoops(Model(), 2, loops);
    EXPECT_TRUE(loops.empty());
    auto items = Items({{10, 10}, {0, 0}});
    OrderForNumbering(loops, items);
    EXPECT_EQ(Indices(items), (V{2, 1}));
}

TEST(NumberingOrder, SimplifiedLoopsLoseSmallJogs) {
    TNumberingScope scope;
    gNumberingSettings = {};
    scope.Perimeter(1, {{0, 0}, {364000, 0}, {364000, 3000}, {368000, 3000}, {368000, 273000}, {0, 273000}});
    TPerimeterLoops loops;
    BuildPerimeterLoops(Model(), 1, loops);
    SimplifyPerimeterLoops(loops);
    ASSERT_EQ(loops.size(), 1u);
    for (const TPoint2D& p : loops[0].Points) {
        EXPECT_TRUE(p.X == 0 || p.X == 364000) << p.X;
        EXPECT_TRUE(p.Y == 0 || p.Y == 273000) << p.Y;
    }
}

TEST(NumberingOrder, DirectionPasses) {
    TNumberingScope scope;
    gNumberingSettings = {};
    gNumberingSettings.OuterSearch = 0;
    gNumberingSettings.AlignDirections = true;
    TNumberingItems items = {{1, 900, 0, 0}, {2, 450, 10000, 10000}, {3, 0, 50000, 90000},
                             {4, 0, 90000, 0}, {5, 900, 20000, 90000}};
    OrderForNumbering({}, items);
    EXPECT_EQ(Indices(items), (V{4, 3, 1, 5, 2}));
    // Columns of the raster first: members along Y lead, in columns of equal X.
    gNumberingSettings.SearchAxis = 1;
    items = {{1, 900, 0, 0}, {2, 450, 10000, 10000}, {3, 0, 50000, 90000}, {4, 0, 90000, 0}, {5, 900, 20000, 90000}};
    OrderForNumbering({}, items);
    EXPECT_EQ(Indices(items), (V{1, 5, 4, 3, 2}));
}

TEST(NumberingOrder, AlongTheEave) {
    TNumberingScope scope;
    gNumberingSettings = {};
    // A line running west from (409500, 318500): rafters from x = 364000 on.
    auto items = Items({{0, 227500}, {182000, 227500}, {364000, 227500}});
    OrderAlongEave({409500, 318500}, items, static_cast<Double>(cPi));
    EXPECT_EQ(Indices(items), (V{3, 2, 1}));
    gNumberingSettings.OuterTurn = -1;
    items = Items({{0, 227500}, {182000, 227500}, {364000, 227500}});
    OrderAlongEave({409500, 318500}, items, static_cast<Double>(cPi));
    EXPECT_EQ(Indices(items), (V{1, 2, 3}));
}

}  // namespace numbering_order_test
