#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

#include "geometry/exchange_sort.h"
#include "geometry/tolerance.h"

namespace {

constexpr double cEps = 1e-3;

// Heights ordered highest first or lowest first, two heights within the
// tolerance tying, as the member lists of the load directions are.
bool Higher(double P, double H) { return LessEps(P, H, cEps); }
bool Lower(double P, double H) { return LessEps(H, P, cEps); }

// The loop the tree stands for.
std::vector<int32_t> ComparedPairwise(const std::vector<double>& Keys, bool Highest) {
    std::vector<int32_t> order(Keys.size());
    std::iota(order.begin(), order.end(), 0);
    for (size_t p = 0; p + 1 < order.size(); ++p)
        for (size_t h = p + 1; h < order.size(); ++h) {
            const double a = Keys[static_cast<size_t>(order[p])], b = Keys[static_cast<size_t>(order[h])];
            if (Highest ? Higher(a, b) : Lower(a, b)) std::swap(order[p], order[h]);
        }
    return order;
}

// The tree keeps the plain greatest (or least) height, a NaN below all.
std::vector<int32_t> ThroughTheTree(const std::vector<double>& Keys, bool Highest) {
    std::vector<int32_t> order(Keys.size());
    std::iota(order.begin(), order.end(), 0);
    const auto higherFirst = [](double A, double B) { return !std::isnan(B) && (std::isnan(A) || A < B); };
    const auto lowerFirst = [](double A, double B) { return !std::isnan(B) && (std::isnan(A) || B < A); };
    if (Highest) ExchangeSortDescending(order, Keys, higherFirst, Higher, [](size_t) {});
    else ExchangeSortDescending(order, Keys, lowerFirst, Lower, [](size_t) {});
    return order;
}

// Worked by hand, highest first: 1.0001 is within the tolerance of 1.0006,
// 1.0006 of 1.0012, but 1.0001 is not of 1.0012. Pass 0 swaps place 0
// (1.0001) with place 3 (1.0012) over 1.0006, which ties with it; pass 1
// swaps place 1 (0) with 1.0006 at place 2, and 1.0006 ties with 1.0001 at
// place 3; pass 2 swaps 0 with 1.0001. A tree that kept its greatest by the
// tolerance would keep 1.0006 for places 2 and 3 and miss 1.0012 in pass 0.
TEST(ExchangeSortTolerance, HeightsThatTieInAChain) {
    const std::vector<double> keys = {1.0001, 0, 1.0006, 1.0012};
    const std::vector<int32_t> expected = {3, 2, 0, 1};
    EXPECT_EQ(ComparedPairwise(keys, true), expected);
    EXPECT_EQ(ThroughTheTree(keys, true), expected);
}

// Heights a little apart around a few levels, some lost (NaN), each order.
TEST(ExchangeSortTolerance, LeavesTheOrderOfThePairwiseLoop) {
    std::mt19937 random(220);
    for (int round = 0; round < 600; ++round) {
        const size_t n = std::uniform_int_distribution<size_t>(0, round < 300 ? 10 : 250)(random);
        const int levels = std::uniform_int_distribution<int>(1, 4)(random);
        std::uniform_int_distribution<int> level(0, levels);
        std::uniform_int_distribution<int> offset(0, 4);
        std::vector<double> keys(n);
        for (double& k : keys)
            k = offset(random) == 4 && round % 3 == 0 ? std::nan("") : level(random) * 2.5 + offset(random) * 0.45 * cEps;
        for (const bool highest : {true, false})
            ASSERT_EQ(ThroughTheTree(keys, highest), ComparedPairwise(keys, highest))
                << "round " << round << ", " << n << " heights, " << (highest ? "highest" : "lowest") << " first";
    }
}

}  // namespace
