/*
 * Checks that ExchangeSortDescending yields exactly the permutation a plain quadratic exchange
 * loop yields, ties included, and not merely some descending order. Both helpers start from the
 * indices 0 to n - 1 and return them rearranged, leaving the keys alone, so their results compare
 * directly. Random keys and fixed shapes of input go through both.
 */
#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

#include "geometry/exchange_sort.h"

namespace {

using TKey = std::array<int, 3>;

// The loop the tree replaces, as the load paths ran it.
std::vector<int32_t> ComparedPairwise(const std::vector<TKey>& Keys) {
    std::vector<int32_t> order(Keys.size());
    std::iota(order.begin(), order.end(), 0);
    // Swapping over a distance isn't stable: keys 1, 1, 2 start as order 0, 1, 2 and end as 2, 1,
    // 0, where a stable descending sort gives 2, 0, 1. Testing pos + 1 keeps an empty list from
    // wrapping size() - 1 round.
    for (size_t pos = 0; pos + 1 < order.size(); ++pos)
        for (size_t h = pos + 1; h < order.size(); ++h)
            if (Keys[static_cast<size_t>(order[pos])] < Keys[static_cast<size_t>(order[h])]) std::swap(order[pos], order[h]);
    return order;
}

std::vector<int32_t> ThroughTheTree(const std::vector<TKey>& Keys, std::vector<size_t>* Positions = nullptr) {
    std::vector<int32_t> order(Keys.size());
    std::iota(order.begin(), order.end(), 0);
    ExchangeSortDescending(
        order, Keys, [](const TKey& A, const TKey& B) { return A < B; },
        [&](size_t Pos) {
            if (Positions) Positions->push_back(Pos);
        });
    return order;
}

// Ties decide where equal keys end up, so the keys come from a few values.
TEST(ExchangeSort, LeavesTheOrderOfThePairwiseLoop) {
    std::mt19937 random(153);
    for (int round = 0; round < 400; ++round) {
        const size_t n = std::uniform_int_distribution<size_t>(0, round < 200 ? 12 : 300)(random);
        const int spread = std::uniform_int_distribution<int>(1, 5)(random);
        // Three components of 0 to spread allow 8 to 216 distinct keys, so a round of more than
        // 216 keys must repeat some.
        std::uniform_int_distribution<int> value(0, spread);
        std::vector<TKey> keys(n);
        for (TKey& k : keys) k = {value(random), value(random), value(random)};
        ASSERT_EQ(ThroughTheTree(keys), ComparedPairwise(keys)) << "round " << round << ", " << n << " keys";
    }
}

TEST(ExchangeSort, RunsAndEdgesOfTheInput) {
    std::vector<std::vector<TKey>> cases = {{}, {{1, 1, 1}}, {{1, 0, 0}, {2, 0, 0}}, {{2, 0, 0}, {1, 0, 0}}};
    std::vector<TKey> rising, falling, same, sawtooth;
    for (int i = 0; i < 70; ++i) {
        rising.push_back({i / 10, i % 10, 0});
        falling.push_back({7 - i / 10, 9 - i % 10, 0});
        same.push_back({3, 3, 3});
        // Repeats after 21 entries, so each key occurs three or four times among the 70.
        sawtooth.push_back({1, i % 7, i % 3});
    }
    cases.insert(cases.end(), {rising, falling, same, sawtooth});
    for (size_t c = 0; c < cases.size(); ++c) {
        std::vector<size_t> positions;
        EXPECT_EQ(ThroughTheTree(cases[c], &positions), ComparedPairwise(cases[c])) << "case " << c;
        // Every position but the last is reported once, in order.
        std::vector<size_t> expected(cases[c].size() < 2 ? 0 : cases[c].size() - 1);
        // For 70 keys this is 0 to 68; with none or one it stays empty.
        std::iota(expected.begin(), expected.end(), size_t{0});
        EXPECT_EQ(positions, expected) << "case " << c;
    }
}

}  // namespace
