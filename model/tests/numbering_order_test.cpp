#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "geometry/tolerance.h"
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

// The order without perimeters by its plain definition: in index order each
// coordinate pulls every other within 50 mm (5000) onto itself, then again
// and again the first pending item in raster order from the layout corner
// is taken, a later item taking over from an earlier one at its place or
// before it (the sign of a difference under ZeroEps counting as none).
int Sign(double D) { return std::fabs(D) < ZeroEps ? 0 : (D >= 0 ? 1 : -1); }

bool Before(const TNumberingItem& A, const TNumberingItem& B, int Axis) {
    const int c1 = 1 - Axis, c2 = Axis;
    const auto at = [](const TNumberingItem& It, int C) { return C == 0 ? It.X : It.Y; };
    const int s1 = c1 == 0 ? gNumberingSettings.CornerSignX : gNumberingSettings.CornerSignY;
    const int s2 = c2 == 0 ? gNumberingSettings.CornerSignX : gNumberingSettings.CornerSignY;
    const int d = Sign(at(B, c1) - at(A, c1));
    if (d == s1) return false;
    if (d != 0) return true;
    return Sign(at(B, c2) - at(A, c2)) != s2;
}

TNumberingItems PlainOrder(TNumberingItems Items) {
    for (size_t j = 0; j < Items.size(); ++j)
        for (size_t k = 0; k < Items.size(); ++k) {
            if (k == j) continue;
            for (double TNumberingItem::*c : {&TNumberingItem::X, &TNumberingItem::Y}) {
                const double a = Items[j].*c;
                if (Items[k].*c != a && LessEqEps(std::fabs(a - Items[k].*c), 5000, 1e-4L)) Items[k].*c = a;
            }
        }
    std::vector<int> state(Items.size(), 1);  // 1 pending, 2 taken
    TNumberingItems out;
    const auto pass = [&](int Axis, const Double* Dir) {
        for (size_t i = 0; i < Items.size(); ++i)
            if (state[i] == 0) state[i] = 1;
        if (Dir)
            for (size_t i = 0; i < Items.size(); ++i)
                if (state[i] == 1 && !EqualEps(Items[i].DirClass, *Dir, 1e-4L)) state[i] = 0;
        for (;;) {
            size_t first = Items.size();
            for (size_t i = 0; i < Items.size(); ++i)
                if (state[i] == 1 && (first == Items.size() || Before(Items[first], Items[i], Axis))) first = i;
            if (first == Items.size()) return;
            state[first] = 2;
            out.push_back(Items[first]);
        }
    };
    const int axis = gNumberingSettings.SearchAxis;
    if (gNumberingSettings.AlignDirections) {
        const Double first = axis == 0 ? 0 : 900, second = axis == 0 ? 900 : 0;
        pass(first == 0 ? 0 : 1, &first);
        pass(second == 0 ? 0 : 1, &second);
    }
    pass(axis, nullptr);
    return out;
}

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

// Values in a chain each 40 mm from the next: the first pulls its
// neighbour, the third, now 80 mm from both, pulls the fourth.
TEST(NumberingOrder, SnappingRunsInIndexOrder) {
    TNumberingScope scope;
    gNumberingSettings = {};
    gNumberingSettings.OuterSearch = 0;
    struct Case {
        std::vector<double> X, Snapped;
    };
    const Case cases[] = {
        {{0, 4000, 8000, 12000}, {0, 0, 8000, 8000}},
        {{12000, 8000, 4000, 0}, {12000, 12000, 4000, 4000}},
        // 50 mm pulls, 50.01 mm does not; a value pulled pulls from its new place.
        {{0, 5000, 10001}, {0, 0, 10001}},
        {{5000, 0, 10000}, {5000, 5000, 5000}},
        {{0, 5001}, {0, 5001}},
    };
    for (const Case& c : cases) {
        TNumberingItems items;
        for (size_t i = 0; i < c.X.size(); ++i) items.push_back({static_cast<Integer>(i + 1), 0, c.X[i], 0});
        OrderForNumbering({}, items);
        std::vector<double> snapped(c.X.size());
        for (const TNumberingItem& it : items) snapped[static_cast<size_t>(it.Index - 1)] = it.X;
        EXPECT_EQ(snapped, c.Snapped) << c.X[0] << " " << c.X[1];
    }
}

// Members of a grid of 455 mm with some 50 mm off, some exactly 50 mm off,
// some a hair beyond and some at one place: for every layout corner, search
// axis and direction pass the order is that of the plain definition.
TEST(NumberingOrder, TheOrderIsThatOfThePlainDefinition) {
    TNumberingScope scope;
    std::mt19937 rng(257);
    const double offsets[] = {0, 0, 0, 1, 2500, -2500, 4999, -5000, 5000, 5000.00005, 5001, -9000, 45500};
    std::uniform_int_distribution<int> cell(0, 11), off(0, std::size(offsets) - 1), dir(0, 3), count(1, 160);
    for (int round = 0; round < 40; ++round) {
        TNumberingItems items;
        const int n = count(rng);
        for (int i = 1; i <= n; ++i)
            items.push_back({i, static_cast<Double>(450 * dir(rng)), cell(rng) * 45500.0 + offsets[off(rng)],
                             cell(rng) * 45500.0 + offsets[off(rng)]});
        for (int corner = 0; corner < 4; ++corner)
            for (int axis = 0; axis < 2; ++axis)
                for (bool align : {false, true}) {
                    gNumberingSettings = {};
                    gNumberingSettings.OuterSearch = 0;
                    gNumberingSettings.CornerSignX = corner % 2 ? -1 : 1;
                    gNumberingSettings.CornerSignY = corner / 2 ? -1 : 1;
                    gNumberingSettings.SearchAxis = static_cast<Byte>(axis);
                    gNumberingSettings.AlignDirections = align;
                    const TNumberingItems want = PlainOrder(items);
                    TNumberingItems got = items;
                    OrderForNumbering({}, got);
                    ASSERT_EQ(got.size(), want.size());
                    for (size_t k = 0; k < got.size(); ++k) {
                        ASSERT_EQ(got[k].Index, want[k].Index)
                            << "round " << round << " corner " << corner << " axis " << axis << " at " << k;
                        ASSERT_EQ(got[k].X, want[k].X);
                        ASSERT_EQ(got[k].Y, want[k].Y);
                    }
                }
    }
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
