#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

#include "geometry/exchange_sort.h"

namespace {

// The loop itself, pass by pass.
std::vector<int32_t> ComparedPairwise(const std::vector<int32_t>& Class) {
    std::vector<int32_t> order(Class.size());
    std::iota(order.begin(), order.end(), 0);
    for (size_t p = 0; p + 1 < order.size(); ++p)
        for (size_t q = p + 1; q < order.size(); ++q)
            if (Class[static_cast<size_t>(order[q])] < Class[static_cast<size_t>(order[p])]) std::swap(order[p], order[q]);
    return order;
}

// Worked by hand. {1, 1, 0}: the first pass swaps place 0 with the 0 at
// place 2, past the second 1, so the two 1s end the other way round.
// {2, 1, 2, 0}: pass 0 finds 1 at place 1 (the 2 goes there), then 0 at
// place 3 (the 1 goes there): 0, 2, 2, 1 by entry 3, 0, 2, 1; pass 1 finds
// nothing below 2 before the 1 at place 3: 3, 1, 2, 0; pass 2 leaves it.
TEST(ExchangeSortByClass, EqualClassesEndWhereThePassesPutThem) {
    struct TCase {
        std::vector<int32_t> Class;
        std::vector<int32_t> Order;
    };
    const TCase cases[] = {
        {{}, {}},
        {{5}, {0}},
        {{1, 1, 0}, {2, 1, 0}},
        {{2, 1, 2, 0}, {3, 1, 2, 0}},
        {{0, 0, 0}, {0, 1, 2}},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(ComparedPairwise(c.Class), c.Order);
        EXPECT_EQ(ExchangeSortByClass(c.Class), c.Order);
    }
}

TEST(ExchangeSortByClass, AgreesWithThePairwiseLoop) {
    std::mt19937 random(220);
    for (int round = 0; round < 800; ++round) {
        const size_t n = std::uniform_int_distribution<size_t>(0, round < 400 ? 12 : 400)(random);
        // Few classes (many ties) up to nearly every entry its own.
        const int32_t classes = std::uniform_int_distribution<int32_t>(1, round % 4 == 0 ? 400 : 6)(random);
        std::uniform_int_distribution<int32_t> value(0, classes - 1);
        std::vector<int32_t> cls(n);
        for (int32_t& c : cls) c = value(random);
        // ExchangeSortByClass takes the classes numbered from 0 up without gaps.
        std::vector<int32_t> sorted = cls;
        std::sort(sorted.begin(), sorted.end());
        sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
        for (int32_t& c : cls) c = static_cast<int32_t>(std::lower_bound(sorted.begin(), sorted.end(), c) - sorted.begin());
        ASSERT_EQ(ExchangeSortByClass(cls), ComparedPairwise(cls)) << "round " << round << ", " << n << " entries";
    }
}

// Through a strict weak order on the entries: by the first of two keys.
TEST(ExchangeSortStrictWeak, AgreesWithThePairwiseLoop) {
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        const size_t n = std::uniform_int_distribution<size_t>(0, 200)(random);
        std::uniform_int_distribution<int> value(0, 5);
        std::vector<std::pair<int, int>> keys(n);
        for (auto& k : keys) k = {value(random), value(random)};
        const auto before = [&](int32_t A, int32_t B) {
            return keys[static_cast<size_t>(A)].first < keys[static_cast<size_t>(B)].first;
        };
        std::vector<int32_t> expected(n);
        std::iota(expected.begin(), expected.end(), 0);
        for (size_t p = 0; p + 1 < n; ++p)
            for (size_t q = p + 1; q < n; ++q)
                if (before(expected[q], expected[p])) std::swap(expected[p], expected[q]);
        ASSERT_EQ(ExchangeSortStrictWeak(static_cast<int32_t>(n), before), expected) << "round " << round;
    }
}

}  // namespace
