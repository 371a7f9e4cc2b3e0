#include "geometry/box_grid.h"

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
// ones among them and those not finite (always); past 64 + 300 / 16 boxes
// read by every query (appended and moved together) an append is refused
// and changes nothing, and a Build takes in what was added after it. A grid
// of few boxes, read whole by every query, refuses the seventeenth.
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
    for (int n = 0;; ++n) {
        TBox b = random();
        if (n % 7 == 5) b.Lo.X = NAN;
        const size_t k = rng() % boxes.size();
        if (n % 3 == 2 && grid.Move(static_cast<int32_t>(k), b.Lo, b.Hi)) {
            boxes[k] = b;
            ++moved;
            check(n);
            continue;
        }
        if (!grid.Append(b.Lo, b.Hi)) break;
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
    EXPECT_GE(appended + moved, 64 + 300 / 16);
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
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(few.Append({0, 0}, {1, 1})) << i;
    EXPECT_FALSE(few.Append({0, 0}, {1, 1}));
    std::vector<int32_t> got;
    few.Query({0, 0}, {0, 0}, got);
    EXPECT_EQ(got.size(), 16u);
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
