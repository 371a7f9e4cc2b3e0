#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "model/access/member_info.h"
#include "report/filler/rows/index_sorts.h"
#include "report/filler/rows/member_sorts.h"

namespace {

// Values a hundred-thousandth of a millimetre apart tie within the
// report's 1e-4 and compare unlike exact values; 1e-4 apart they do not.
TEST(MemberSortTies, ValuesCompareExactlyWhenNoneLieWithinTheTolerance) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        std::vector<double> Values;
        bool Exact;
    } cases[] = {
        {{}, true},
        {{3, 1, 2, 1}, true},
        {{0, 0.00005}, false},
        {{0.0001, 0}, true},
        {{5, std::nan("")}, false},
        {{inf, inf, 0}, true},
    };
    for (const auto& c : cases) {
        std::vector<double> v = c.Values;
        EXPECT_EQ(ExactUnderTolerance(v, 1e-4), c.Exact) << v.size() << " values";
    }
}

TBuzaiInfoRec Line(double SX, double SY, double EX, double EY) {
    TBuzaiInfoRec m{};
    m.P1 = {SX, SY};
    m.P2 = {EX, EY};
    return m;
}

// Plan order A over members of a grid drawn in any order, many of them
// on the same lines (ties), each way: the order the exchanges leave, ties
// included, whether found pair by pair or through the classes.
TEST(MemberSortTies, PlanOrderThroughTheClassesLeavesTheExchangesOrder) {
    std::mt19937 random(41);
    std::uniform_int_distribution<int> cell(0, 4), kind(0, 2);
    for (int round = 0; round < 60; ++round) {
        std::vector<TBuzaiInfoRec> m;
        const int n = std::uniform_int_distribution<int>(0, 150)(random);
        for (int i = 0; i < n; ++i) {
            const double x = cell(random) * 91000, y = cell(random) * 91000;
            const int k = kind(random);
            m.push_back(k == 0 ? Line(x, y, x, y + 91000) : k == 1 ? Line(x + 91000, y, x, y) : Line(x, y, x + 91000, y + 91000));
        }
        std::vector<double> values;
        for (const TBuzaiInfoRec& r : m) values.insert(values.end(), {r.P1.X, r.P1.Y, r.P2.X, r.P2.Y});
        ASSERT_TRUE(ExactUnderTolerance(values, 1e-4));
        const auto before = [&](int A, int B) {
            return PlanOrderABefore(m[static_cast<size_t>(A)], m[static_cast<size_t>(B)]);
        };
        std::vector<int> pairwise(m.size()), classes(m.size());
        ExchangeIndexSort(pairwise, n, before);
        ExchangeIndexSort(classes, n, before, true);
        ASSERT_EQ(classes, pairwise) << "round " << round << ", " << n << " members";
    }
}

}  // namespace
