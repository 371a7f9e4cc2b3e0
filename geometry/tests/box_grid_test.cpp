#include "geometry/box_grid.h"
#include "geometry/box_grid_testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

struct TBox {
    TPoint2D Lo, Hi;
};

bool Meet(const TBox& A, const TBox& B) {
    return A.Lo.X <= B.Hi.X && B.Lo.X <= A.Hi.X && A.Lo.Y <= B.Hi.Y && B.Lo.Y <= A.Hi.Y;
}

// Long and short boxes, points, a box that is not finite and an inverted
// one (both answered always); every query answers exactly the boxes a full
// scan finds, in the order they came.
TEST(BoxGrid, AnswersWhatAFullScanFindsInOrder) {
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> at(-50000, 550000), len(0, 200000);
    std::vector<TBox> boxes;
    for (int i = 0; i < 400; ++i) {
        const TPoint2D p{at(rng), at(rng)};
        const double w = i % 3 == 0 ? 0 : len(rng), h = i % 5 == 0 ? 0 : len(rng) / 20;
        boxes.push_back(i % 2 ? TBox{p, {p.X + w, p.Y + h}} : TBox{p, {p.X + h, p.Y + w}});
    }
    boxes[17] = {{NAN, 0}, {NAN, 10}};
    boxes[23] = {{2147483647.0, 2147483647.0}, {-2147483647.0, -2147483647.0}};
    TBoxGrid grid;
    for (const TBox& b : boxes) grid.Add(b.Lo, b.Hi);
    grid.Build();
    std::vector<int32_t> got;
    for (int q = 0; q < 300; ++q) {
        const TPoint2D p{at(rng) * 1.4 - 100000, at(rng) * 1.4 - 100000};
        const TBox query = q % 4 == 0 ? TBox{p, p} : TBox{p, {p.X + len(rng) / 4, p.Y + len(rng) / 4}};
        grid.Query(query.Lo, query.Hi, got);
        std::vector<int32_t> want;
        for (int32_t i = 0; i < static_cast<int32_t>(boxes.size()); ++i)
            if (i == 17 || i == 23 || Meet(boxes[static_cast<size_t>(i)], query)) want.push_back(i);
        ASSERT_EQ(got, want) << q;
    }
}

// Moved boxes are answered where they are now, never where they were; a
// move the grid cannot take (to or from a box it does not lay out, or too
// many) changes nothing.
TEST(BoxGrid, MovedBoxesAreAnsweredWhereTheyAreNow) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> at(0, 500000), len(0, 50000);
    std::vector<TBox> boxes;
    for (int i = 0; i < 300; ++i) {
        const TPoint2D p{at(rng), at(rng)};
        boxes.push_back({p, {p.X + len(rng), p.Y + len(rng)}});
    }
    boxes[9] = {{NAN, 0}, {NAN, 0}};
    TBoxGrid grid;
    for (const TBox& b : boxes) grid.Add(b.Lo, b.Hi);
    grid.Build();
    int refused = 0;
    for (int n = 0; n < 120; ++n) {
        const int32_t k = static_cast<int32_t>(rng() % boxes.size());
        const TPoint2D p{at(rng), at(rng)};
        TBox to{p, {p.X + len(rng), p.Y + len(rng)}};
        if (n % 10 == 3) to.Lo.X = NAN;
        if (grid.Move(k, to.Lo, to.Hi))
            boxes[static_cast<size_t>(k)] = to;
        else
            ++refused;
        TPoint2D lo, hi;
        grid.Box(k, lo, hi);
        EXPECT_EQ(std::memcmp(&lo, &boxes[static_cast<size_t>(k)].Lo, sizeof lo), 0);
        std::vector<int32_t> got;
        for (int q = 0; q < 20; ++q) {
            const TPoint2D c{at(rng), at(rng)};
            const TBox query{c, {c.X + len(rng), c.Y + len(rng)}};
            grid.Query(query.Lo, query.Hi, got);
            std::vector<int32_t> want;
            for (int32_t i = 0; i < static_cast<int32_t>(boxes.size()); ++i)
                if (i == 9 || Meet(boxes[static_cast<size_t>(i)], query)) want.push_back(i);
            ASSERT_EQ(got, want) << n << " " << q;
        }
    }
    // Twelve moves to a box that is not finite, the one from it, and those
    // beyond the grid's limit of 64 + 300 / 16 moved items.
    EXPECT_GE(refused, 12);
    EXPECT_FALSE(grid.Move(9, {0, 0}, {1, 1}));
}

// Boxes appended to a built grid are answered at once, in order, moved
// ones among them and those not finite (always), well past 64 + 300 / 16
// boxes read by every query (where appends were once refused); an Add after
// the Build refuses an append until the next Build takes it in. A grid of
// few boxes, read whole by every query, takes a seventeenth and more.
TEST(BoxGrid, AppendedBoxesAreAnsweredAtOnce) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> at(0, 500000), len(0, 50000);
    const auto random = [&] {
        const TPoint2D p{at(rng), at(rng)};
        return TBox{p, {p.X + len(rng), p.Y + len(rng)}};
    };
    std::vector<TBox> boxes;
    for (int i = 0; i < 300; ++i) boxes.push_back(random());
    TBoxGrid grid;
    for (const TBox& b : boxes) grid.Add(b.Lo, b.Hi);
    grid.Build();
    const auto check = [&](int Step) {
        std::vector<int32_t> got;
        for (int q = 0; q < 20; ++q) {
            const TBox query = random();
            grid.Query(query.Lo, query.Hi, got);
            std::vector<int32_t> want;
            for (int32_t i = 0; i < static_cast<int32_t>(boxes.size()); ++i) {
                const TBox& b = boxes[static_cast<size_t>(i)];
                if (std::isnan(b.Lo.X) || Meet(b, query)) want.push_back(i);
            }
            ASSERT_EQ(got, want) << Step << " " << q;
        }
    };
    int appended = 0, moved = 0;
    for (int n = 0; n < 700; ++n) {
        TBox b = random();
        if (n % 7 == 5) b.Lo.X = NAN;
        const size_t k = rng() % boxes.size();
        if (n % 3 == 2 && grid.Move(static_cast<int32_t>(k), b.Lo, b.Hi)) {
            boxes[k] = b;
            ++moved;
            check(n);
            continue;
        }
        ASSERT_TRUE(grid.Append(b.Lo, b.Hi)) << n;
        boxes.push_back(b);
        ++appended;
        // An appended box moved again is answered where it is now.
        if (n % 5 == 4 && !std::isnan(b.Lo.X)) {
            const TBox to = random();
            ASSERT_TRUE(grid.Move(static_cast<int32_t>(boxes.size()) - 1, to.Lo, to.Hi));
            boxes.back() = to;
        }
        check(n);
    }
    EXPECT_GE(appended, 400);
    EXPECT_GE(moved, 64 + 300 / 16);
    EXPECT_EQ(grid.Count(), static_cast<int32_t>(boxes.size()));
    const TBox last = random();
    grid.Add(last.Lo, last.Hi);
    boxes.push_back(last);
    EXPECT_FALSE(grid.Append(last.Lo, last.Hi));  // one added and not laid out
    grid.Build();
    check(-1);
    EXPECT_TRUE(grid.Append(last.Lo, last.Hi));
    boxes.push_back(last);
    check(-2);

    TBoxGrid few;
    few.Build();
    for (int i = 0; i < 40; ++i) EXPECT_TRUE(few.Append({i * 10.0, 0}, {i * 10.0 + 1, 1})) << i;
    std::vector<int32_t> got;
    few.Query({0, 0}, {1000, 0}, got);
    EXPECT_EQ(got.size(), 40u);
    few.Query({15, 0}, {35, 1}, got);
    EXPECT_EQ(got, (std::vector<int32_t>{2, 3}));
}

// A table that grows one record at a time with a look-up after each: the
// appended boxes are filed into cells as they come, so a query tests about
// as many boxes with 20,000 as with 2,000 (read by every query, the
// appended would have been up to 64 + n / 16: 1,314 at n = 20,000), and
// answers what a full scan finds. Random boxes of up to a cell's size, and
// boxes on a 910 mm lattice with queries on its lines, a millimetre (100
// units) inside and a millimetre off; the grid starts from a few, from one
// and from none.
TEST(BoxGrid, BoxesAppendedOneByOneKeepQueriesShort) {
    for (const unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 rng(seed);
        constexpr double cLattice = 91000;
        std::uniform_int_distribution<int> line(0, 140);
        std::uniform_real_distribution<double> at(0, 140 * cLattice), len(0, cLattice);
        const auto onLattice = [&] { return line(rng) * cLattice; };
        const int first = seed == 1 ? 200 : seed == 2 ? 1 : 0;
        std::vector<TBox> boxes;
        TBoxGrid grid;
        const auto next = [&](int I) {
            if (I % 2 == 0) {
                // A lattice bay's side or the bay, corners on the lines.
                const TPoint2D p{onLattice(), onLattice()};
                return I % 4 == 0 ? TBox{p, {p.X + cLattice, p.Y}} : TBox{p, {p.X + cLattice, p.Y + cLattice}};
            }
            const TPoint2D p{at(rng), at(rng)};
            return TBox{p, {p.X + len(rng), p.Y + len(rng) / 4}};
        };
        for (int i = 0; i < first; ++i) {
            boxes.push_back(next(i));
            grid.Add(boxes.back().Lo, boxes.back().Hi);
        }
        grid.Build();
        std::vector<int32_t> got, want;
        double testedEarly = 0, testedLate = 0;
        int most = 0;
        constexpr int cAppends = 20000;
        for (int i = first; i < cAppends; ++i) {
            boxes.push_back(next(i));
            ASSERT_TRUE(grid.Append(boxes.back().Lo, boxes.back().Hi));
            // A point on a lattice line or crossing, a millimetre either
            // side of one, or a box of a bay.
            const double off = (i % 3 - 1) * 100.0;
            const TPoint2D p{onLattice() + off, i % 5 == 0 ? at(rng) : onLattice() - off};
            const TBox query = i % 7 == 0 ? TBox{p, {p.X + cLattice, p.Y + cLattice}} : TBox{p, p};
            grid.Query(query.Lo, query.Hi, got);
            const int tested = BoxesTestedByLastQuery(grid);
            if (i >= 1000 && i < 3000) testedEarly += tested;
            if (i >= cAppends - 2000) {
                testedLate += tested;
                most = std::max(most, tested);
            }
            if (i % 10 == 0 || i >= cAppends - 200) {
                want.clear();
                for (int32_t k = 0; k < static_cast<int32_t>(boxes.size()); ++k)
                    if (Meet(boxes[static_cast<size_t>(k)], query)) want.push_back(k);
                ASSERT_EQ(got, want) << seed << " " << i;
            }
        }
        // 20,000 boxes over 140 x 140 bays hold about one a bay: a query
        // reads a few cells of a few boxes each and the 63 at most not yet
        // filed. Ten times the boxes, the same tested within a half.
        EXPECT_LT(testedLate / 2000, 1.5 * (testedEarly / 2000) + 10) << seed;
        EXPECT_LT(most, 64 + 64) << seed;
    }
}

TEST(BoxGrid, EdgesTouchingMeetAndAnOpenQueryMeetsAll) {
    TBoxGrid grid;
    grid.Add({0, 0}, {100, 100});
    grid.Add({300, 0}, {400, 100});
    grid.Build();
    std::vector<int32_t> got;
    grid.Query({100, 100}, {100, 100}, got);
    EXPECT_EQ(got, (std::vector<int32_t>{0}));
    grid.Query({150, 0}, {250, 100}, got);
    EXPECT_TRUE(got.empty());
    grid.Query({NAN, 0}, {NAN, 0}, got);
    EXPECT_EQ(got, (std::vector<int32_t>{0, 1}));
    grid.Query({500, 0}, {-500, 100}, got);
    EXPECT_EQ(got, (std::vector<int32_t>{0, 1}));
    TBoxGrid empty;
    empty.Build();
    empty.Query({0, 0}, {1, 1}, got);
    EXPECT_TRUE(got.empty());
}

// Sets of every size around the point where queries stop reading every item
// and start reading cells: points (many on one spot), short and long boxes,
// one that is not finite, queried at points widened by a reach and by boxes;
// a grid cleared and filled again answers only its new items.
TEST(BoxGrid, PointsAndFewItemsAnswerWhatAFullScanFinds) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> at(-1000, 91000), len(0, 3000), reach(0, 40);
    TBoxGrid grid;
    std::vector<int32_t> got;
    for (const int count : {0, 1, 2, 15, 16, 17, 40, 3000}) {
        std::vector<TBox> boxes;
        for (int i = 0; i < count; ++i) {
            TPoint2D p{at(rng), at(rng)};
            if (i % 7 == 3 && i > 0) p = boxes[static_cast<size_t>(i - 1)].Lo;
            const double w = i % 4 == 0 ? len(rng) : 0, h = i % 4 == 0 ? len(rng) / 10 : 0;
            boxes.push_back({p, {p.X + w, p.Y + h}});
        }
        if (count > 5) boxes[5] = {{0, INFINITY}, {10, INFINITY}};
        grid.Clear();
        for (const TBox& b : boxes) grid.Add(b.Lo, b.Hi);
        grid.Build();
        ASSERT_EQ(grid.Count(), count);
        for (int q = 0; q < 400; ++q) {
            // Half the queries at an item's own place.
            size_t own = count > 0 ? rng() % boxes.size() : 0;
            if (own == 5) own = 0;
            const TPoint2D p = count > 0 && q % 2 ? boxes[own].Lo : TPoint2D{at(rng), at(rng)};
            const double r = q % 5 == 0 ? 0 : reach(rng);
            const TBox query = q % 3 == 0 ? TBox{p, {p.X + len(rng), p.Y + len(rng)}}
                                          : TBox{{p.X - r, p.Y - r}, {p.X + r, p.Y + r}};
            if (q % 3 == 0) grid.Query(query.Lo, query.Hi, got);
            else grid.QueryNear(p, r, got);
            std::vector<int32_t> want;
            for (int32_t i = 0; i < count; ++i)
                if ((count > 5 && i == 5) || Meet(boxes[static_cast<size_t>(i)], query)) want.push_back(i);
            ASSERT_EQ(got, want) << count << " " << q;
        }
    }
}

}  // namespace
