/*
 * Checks that ExchangeSortOrder sorts keys in place and returns the order that a plain exchange
 * sort gives. That sort is not stable, so equal keys may change places, and the exact order of
 * ties is what matters here. Hand-worked cases come first, then random keys are compared with a
 * direct double loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "geometry/exchange_sort.h"

namespace {

// The procedure itself, pass by pass.
std::vector<uint32_t> PlainExchangeSort(std::vector<int64_t>& Keys) {
    std::vector<uint32_t> pos(Keys.size());
    for (size_t i = 0; i < pos.size(); ++i) pos[i] = static_cast<uint32_t>(i);
    for (size_t i = 0; i < Keys.size(); ++i)
        for (size_t j = i + 1; j < Keys.size(); ++j)
            if (Keys[j] < Keys[i]) std::swap(Keys[i], Keys[j]), std::swap(pos[i], pos[j]);
    // Entry k is the original index of the key that ended at place k.
    return pos;
}

TEST(ExchangeSortOrder, EqualKeysEndWhereThePassesPutThem) {
    struct TCase {
        std::vector<int64_t> Keys;
        std::vector<uint32_t> Order;
    };
    // Worked by hand: in {2, 2, 1} the first pass swaps the first 2 with
    // the 1, past the second 2.
    const TCase cases[] = {
        {{}, {}},
        {{5}, {0}},
        {{2, 2, 1}, {2, 1, 0}},
        {{3, 1, 2, 1}, {1, 3, 2, 0}},
        {{1, 2, 3}, {0, 1, 2}},
        {{3, 2, 1}, {2, 1, 0}},
        {{INT64_MAX, INT64_MIN, INT64_MAX}, {1, 0, 2}},
    };
    for (const TCase& c : cases) {
        // The sort changes its argument, so it works on a copy of the const case.
        std::vector<int64_t> keys = c.Keys;
        EXPECT_EQ(ExchangeSortOrder(keys), c.Order);
        EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    }
}

TEST(ExchangeSortOrder, AgreesWithThePlainPassesOnManyTies) {
    std::mt19937 rng(11);
    for (int round = 0; round < 200; ++round) {
        std::vector<int64_t> keys(rng() % 70);
        // Only six values, -3 to 2, so any list of more than six keys must contain ties.
        for (int64_t& k : keys) k = static_cast<int64_t>(rng() % 6) - 3;
        std::vector<int64_t> plain = keys;
        const std::vector<uint32_t> expected = PlainExchangeSort(plain);
        EXPECT_EQ(ExchangeSortOrder(keys), expected);
        EXPECT_EQ(keys, plain);
    }
}

}  // namespace
