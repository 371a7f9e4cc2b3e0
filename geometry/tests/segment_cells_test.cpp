#include "geometry/segment_cells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

using TCells = std::set<std::pair<int64_t, int64_t>>;

TCells Crossed(TPoint2D A, TPoint2D B, double Cell, double Margin, bool* Filed = nullptr) {
    TCells cells;
    int visits = 0;
    const bool filed = ForEachCellCrossed(A, B, Cell, Margin, 1000000, [&](int64_t x, int64_t y) {
        cells.insert({x, y});
        ++visits;
    });
    EXPECT_EQ(static_cast<size_t>(visits), cells.size()) << "a cell visited twice";
    if (Filed) *Filed = filed;
    return cells;
}

// Whether the segment meets the closed box (clipped against its slabs).
bool SegmentMeetsBox(TPoint2D A, TPoint2D B, TPoint2D Lo, TPoint2D Hi) {
    double t0 = 0, t1 = 1;
    const double d[2] = {B.X - A.X, B.Y - A.Y}, a[2] = {A.X, A.Y}, lo[2] = {Lo.X, Lo.Y}, hi[2] = {Hi.X, Hi.Y};
    for (int k = 0; k < 2; ++k) {
        if (d[k] == 0) {
            if (a[k] < lo[k] || a[k] > hi[k]) return false;
            continue;
        }
        double u = (lo[k] - a[k]) / d[k], v = (hi[k] - a[k]) / d[k];
        if (u > v) std::swap(u, v);
        t0 = std::max(t0, u), t1 = std::min(t1, v);
        if (t0 > t1) return false;
    }
    return true;
}

// A 1 km wall at 45°, a quarter metre off the cells' corners: each metre
// column holds the two cells its stretch of the line rises through, the
// first and the last column one and two (hand count 2 + 999 × 2 + 1 =
// 2,001), where its box holds 1,001 × 1,001; a wall twice as long, twice as
// many, not four times.
TEST(SegmentCells, ALongDiagonalCrossesCellsInProportionToItsLength) {
    const TCells km = Crossed({0.25, 0.5}, {1000.25, 1000.5}, 1, 0);
    EXPECT_EQ(km.size(), 2001u);
    EXPECT_TRUE(km.count({0, 0}) && km.count({0, 1}) && km.count({999, 1000}) && km.count({1000, 1000}));
    EXPECT_FALSE(km.count({0, 2}) || km.count({2, 0}) || km.count({1000, 999}));
    const TCells twoKm = Crossed({0.25, 0.5}, {2000.25, 2000.5}, 1, 0);
    EXPECT_EQ(twoKm.size(), 4001u);
    // Drawn the other way, the same cells.
    EXPECT_EQ(Crossed({1000.25, 1000.5}, {0.25, 0.5}, 1, 0), km);
}

// Along an axis, on a cell's edge, and a point: the cells either side of
// an edge it lies on, the edges included.
TEST(SegmentCells, AnAxisLineAPointAndAnEdgeAsCountedByHand) {
    EXPECT_EQ(Crossed({0.5, 0.5}, {3.5, 0.5}, 1, 0), (TCells{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(Crossed({0.5, 1}, {0.5, 1}, 1, 0), (TCells{{0, 0}, {0, 1}}));
    EXPECT_EQ(Crossed({0.5, 2.5}, {0.5, 0.5}, 1, 0), (TCells{{0, 0}, {0, 1}, {0, 2}}));
    // Widened by a tenth, the cells within a tenth of it.
    EXPECT_EQ(Crossed({0.5, 0.95}, {1.5, 0.95}, 1, 0.1), (TCells{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    EXPECT_EQ(Crossed({-0.5, -0.5}, {-0.5, -0.5}, 1, 0), (TCells{{-1, -1}}));
}

// Random segments, widened or not: exactly the cells whose box, grown by
// the margin, the segment meets.
TEST(SegmentCells, AnswersWhatEveryCellOfTheBoxSays) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> at(-20, 20);
    for (int q = 0; q < 400; ++q) {
        const TPoint2D a{at(rng), at(rng)}, b{at(rng), at(rng)};
        const double margin = q % 3 == 0 ? 0 : std::fabs(at(rng)) / 20;
        const TCells got = Crossed(a, b, 1, margin);
        TCells want;
        for (int64_t x = -25; x <= 25; ++x)
            for (int64_t y = -25; y <= 25; ++y) {
                const double X = static_cast<double>(x), Y = static_cast<double>(y);
                if (SegmentMeetsBox(a, b, {X - margin, Y - margin}, {X + 1 + margin, Y + 1 + margin})) want.insert({x, y});
            }
        EXPECT_EQ(got, want) << q;
    }
}

// A damaged record: not finite, or crossing more cells than the bound,
// files nothing and says so.
TEST(SegmentCells, PastTheBoundOrNotFiniteFilesNothing) {
    bool filed = true;
    EXPECT_TRUE(Crossed({0, 0}, {NAN, 3}, 1, 0, &filed).empty());
    EXPECT_FALSE(filed);
    EXPECT_TRUE(Crossed({0, 0}, {INFINITY, 3}, 1, 0, &filed).empty());
    EXPECT_FALSE(filed);
    EXPECT_TRUE(Crossed({0, 0}, {1e300, 3}, 1, 0, &filed).empty());
    EXPECT_FALSE(filed);
    // 1,000,001 columns along X, and a diagonal of 500,001 columns of two.
    EXPECT_TRUE(Crossed({0.5, 0.5}, {1000000.5, 0.5}, 1, 0, &filed).empty());
    EXPECT_FALSE(filed);
    EXPECT_TRUE(Crossed({0.25, 0.5}, {500000.25, 500000.5}, 1, 0, &filed).empty());
    EXPECT_FALSE(filed);
    EXPECT_EQ(Crossed({0.5, 0.5}, {999999.5, 0.5}, 1, 0, &filed).size(), 1000000u);
    EXPECT_TRUE(filed);
}

}  // namespace
