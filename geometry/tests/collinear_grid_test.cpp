#include "geometry/collinear_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace {

struct TSeg {
    TPoint2D P1, P2;
    bool Alive = true;
};

// By value: the points are packed, their fields not aligned for a reference.
void BoxOf(const TSeg& S, TPoint2D& Lo, TPoint2D& Hi) {
    const double x1 = S.P1.X, y1 = S.P1.Y, x2 = S.P2.X, y2 = S.P2.Y;
    Lo = {std::min(x1, x2), std::min(y1, y2)};
    Hi = {std::max(x1, x2), std::max(y1, y2)};
}

// A box that is not finite (std::min keeps a first value that is not a
// number, so an end of P2 that is not one still makes a finite box).
bool Odd(const TSeg& S) {
    TPoint2D lo, hi;
    BoxOf(S, lo, hi);
    return !std::isfinite(lo.X) || !std::isfinite(lo.Y) || !std::isfinite(hi.X) || !std::isfinite(hi.Y);
}

bool Meets(const TSeg& S, const TPoint2D& Lo, const TPoint2D& Hi) {
    TPoint2D lo, hi;
    BoxOf(S, lo, hi);
    return lo.X <= Hi.X && Lo.X <= hi.X && lo.Y <= Hi.Y && Lo.Y <= hi.Y;
}

// Distance of P from the line through A and B.
double OffLine(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P) {
    const double dx = B.X - A.X, dy = B.Y - A.Y;
    return std::fabs(dx * (P.Y - A.Y) - dy * (P.X - A.X)) / std::hypot(dx, dy);
}

// The whole walk of a query.
std::vector<int32_t> Walk(TCollinearGrid& Grid, const TPoint2D& A, const TPoint2D& B, const TPoint2D& Lo,
                          const TPoint2D& Hi) {
    std::vector<int32_t> got;
    Grid.QueryAlong(A, B, Lo, Hi);
    for (int32_t i = Grid.Next(); i >= 0; i = Grid.Next()) got.push_back(i);
    return got;
}

bool Has(const std::vector<int32_t>& Got, int32_t I) { return std::find(Got.begin(), Got.end(), I) != Got.end(); }

// Segments on a few lines of X and of Y (some a hair off them, some short
// enough to stand along both), slanted ones, ones on lines through a few
// points at small angles and a hair apart, points and one that is not
// finite; they grow, move and go as a fold would take them. Every query
// along a segment's own line answers only boxes that meet, every live
// segment with both ends within the lean of the line and the one not
// finite, the highest first and once each.
TEST(CollinearGrid, AnswersEverySegmentOnTheLineThatMeetsTheBox) {
    constexpr double cLean = 32;
    std::mt19937 rng(17);
    std::uniform_real_distribution<double> at(0, 2000000), len(0, 200000), hair(-cLean, cLean);
    std::uniform_int_distribution<int> line(0, 9);
    // Through (0, 0) and (2,000,000, 0): turned 0, 1e-5, 1e-4 and 1e-3
    // radians, and shifted 0, 1, 10, 11 and 33 units across.
    const double turns[] = {0, 1e-5, 1e-4, 1e-3, 0.4636476};
    const double shifts[] = {0, 1, 10, 11, 33, -32};
    std::uniform_int_distribution<int> turn(0, 4), shift(0, 5), pivot(0, 1);
    const auto make = [&](int Kind) {
        const double x = at(rng), y = at(rng), l = len(rng);
        const double lx = line(rng) * 182000.0, ly = line(rng) * 182000.0;
        switch (Kind % 7) {
            case 0: return TSeg{{x, ly}, {x + l, ly}};
            case 1: return TSeg{{lx, y}, {lx, y + l}};
            case 2: return TSeg{{x, ly + hair(rng)}, {x + l, ly + hair(rng)}};
            case 3: return TSeg{{lx + hair(rng), y}, {lx + hair(rng), y - l / 1000}};
            case 4: return TSeg{{x, y}, {x + l, y + l / 3}};
            case 5: {
                const double t = turns[turn(rng)], o = shifts[shift(rng)], px = pivot(rng) * 2000000.0;
                const double c = std::cos(t), s = std::sin(t), u = x - px;
                const auto on = [&](double U) { return TPoint2D{px + U * c - o * s, U * s + o * c}; };
                return TSeg{on(u), on(u + l)};
            }
            default: return TSeg{{x, y}, {x, y}};
        }
    };
    std::vector<TSeg> segs;
    for (int i = 0; i < 600; ++i) segs.push_back(make(i));
    segs[41] = {{NAN, 0}, {5, 5}};
    TCollinearGrid grid(cLean);
    for (const TSeg& s : segs) grid.Add(s.P1, s.P2);
    grid.Build();
    int answered = 0;
    for (int n = 0; n < 1500; ++n) {
        const int32_t k = static_cast<int32_t>(rng() % segs.size());
        TSeg& s = segs[static_cast<size_t>(k)];
        if (n % 7 == 0) {
            grid.Remove(k);
            s.Alive = false;
        } else if (n % 3 == 0 && s.Alive) {
            // Grows along its line, or moves somewhere else.
            TSeg to = n % 2 ? TSeg{s.P1, {s.P2.X + (s.P2.X - s.P1.X), s.P2.Y + (s.P2.Y - s.P1.Y)}} : make(n);
            if (n % 300 == 9) to.P2.Y = NAN;
            if (n % 300 == 39) to.P1.X = NAN;
            grid.Move(k, to.P1, to.P2);
            s.P1 = to.P1, s.P2 = to.P2;
        }
        const TSeg& q = segs[rng() % segs.size()];
        if (Odd(q) || !std::isfinite(q.P2.X) || !std::isfinite(q.P2.Y)) continue;
        TPoint2D lo, hi;
        BoxOf(q, lo, hi);
        const double reach = n % 2 ? 100 : 0;
        lo = {lo.X - reach, lo.Y - reach}, hi = {hi.X + reach, hi.Y + reach};
        const std::vector<int32_t> got = Walk(grid, q.P1, q.P2, lo, hi);
        ASSERT_TRUE(std::adjacent_find(got.begin(), got.end(), std::less_equal<>()) == got.end()) << n;
        for (const int32_t i : got) {
            const TSeg& g = segs[static_cast<size_t>(i)];
            ASSERT_TRUE(g.Alive) << n << " " << i;
            ASSERT_TRUE(Odd(g) || Meets(g, lo, hi)) << n << " " << i;
        }
        const bool point = q.P1.X == q.P2.X && q.P1.Y == q.P2.Y;
        for (int32_t i = 0; i < static_cast<int32_t>(segs.size()); ++i) {
            const TSeg& g = segs[static_cast<size_t>(i)];
            if (!g.Alive) continue;
            const bool must = Odd(g) || (!point && Meets(g, lo, hi) && OffLine(q.P1, q.P2, g.P1) <= cLean &&
                                         OffLine(q.P1, q.P2, g.P2) <= cLean);
            if (!must) continue;
            ++answered;
            ASSERT_TRUE(Has(got, i)) << n << " " << i;
        }
    }
    // Most queries find their own line's neighbours, not only the odd one.
    EXPECT_GT(answered, 3000);
    const std::vector<int32_t> got = Walk(grid, {0, 0}, {1, 0}, {NAN, 0}, {1, 1});
    EXPECT_EQ(static_cast<size_t>(std::count_if(segs.begin(), segs.end(), [](const TSeg& S) { return S.Alive; })),
              got.size());
}

// Hand cases on y = 0 with a lean of 20: a segment lying inside the box's
// run, ones reaching over either end of it, one 20 off the line and one 21
// off (its box still meets), one across the line and one that was removed.
TEST(CollinearGrid, ALineQueryFindsWhatLiesInsideAndWhatReachesOverItsEnds) {
    TCollinearGrid grid(20);
    const TSeg segs[] = {
        {{-500, 0}, {-300, 0}},     // 0: left of the box
        {{-300, 0}, {100, 0}},      // 1: over the left end
        {{400, 0}, {600, 0}},       // 2: inside
        {{900, 20}, {1300, 20}},    // 3: over the right end, 20 off
        {{700, 21}, {800, 21}},     // 4: 21 off, its box meets
        {{500, -3000}, {500, 3000}},// 5: across
        {{200, 0}, {300, 0}},       // 6: removed
        {{0, 0}, {1000, 0}},        // 7: the query's own
    };
    for (const TSeg& s : segs) grid.Add(s.P1, s.P2);
    grid.Build();
    grid.Remove(6);
    std::vector<int32_t> got = Walk(grid, {0, 0}, {1000, 0}, {-100, -100}, {1100, 100});
    for (const int32_t must : {1, 2, 3, 7}) EXPECT_TRUE(Has(got, must)) << must;
    for (const int32_t never : {0, 5, 6}) EXPECT_FALSE(Has(got, never)) << never;
    // Grown over the box, the first one is answered; gone, none of it.
    grid.Move(0, {-500, 0}, {-100, 0});
    got = Walk(grid, {0, 0}, {1000, 0}, {-100, -100}, {1100, 100});
    EXPECT_TRUE(Has(got, 0));
    grid.Remove(0);
    grid.Remove(0);
    got = Walk(grid, {0, 0}, {1000, 0}, {-100, -100}, {1100, 100});
    EXPECT_FALSE(Has(got, 0));
    // The same along Y.
    TCollinearGrid turned(20);
    for (const TSeg& s : segs) turned.Add({s.P1.Y, s.P1.X}, {s.P2.Y, s.P2.X});
    turned.Build();
    got = Walk(turned, {0, 0}, {0, 1000}, {-100, -100}, {100, 1100});
    for (const int32_t must : {1, 2, 3, 7}) EXPECT_TRUE(Has(got, must)) << must;
    EXPECT_FALSE(Has(got, 0));
}

}  // namespace
