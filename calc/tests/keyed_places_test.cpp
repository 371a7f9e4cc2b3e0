#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "calc/members/keyed_places.h"
#include "geometry/tolerance.h"

namespace {

constexpr double cEps = 1e-4;
const double cNaN = std::numeric_limits<double>::quiet_NaN();

// The walk the tree replaces: the first place whose key lies at or below
// Key with the next at or above it.
size_t Walked(const std::vector<double>& Keys, const std::vector<int32_t>& Order, double Key) {
    for (size_t j = 0; j + 1 < Order.size(); ++j)
        if (LessEqEps(Keys[static_cast<size_t>(Order[j])], Key, cEps) &&
            LessEqEps(Key, Keys[static_cast<size_t>(Order[j + 1])], cEps))
            return j;
    return Order.size();
}

TKeyedPlaces Listed(const std::vector<double>& Keys) {
    TKeyedPlaces places(Keys);
    for (size_t i = 0; i < Keys.size(); ++i) places.Insert(places.Size(), static_cast<int32_t>(i));
    return places;
}

// Heights in mm along the list, the key, and the place worked by hand.
struct TCase {
    const char* Name;
    std::vector<double> Keys;
    double Key;
    size_t Place;
};

TEST(KeyedPlaces, TheFirstPlaceAtOrBelowBeforeOneAtOrAbove) {
    const std::vector<TCase> cases = {
        // 0 <= 4000 but 3000 < 4000; 3000 <= 4000 <= 6000.
        {"between two", {0, 3000, 6000}, 4000, 1},
        // 0, 0 is no pair for 3000; 0 <= 3000 <= 3000 at 1.
        {"an equal next", {0, 0, 3000, 6000}, 3000, 1},
        // 3000 lies both at or below and at or above 3000: the pair at 0.
        {"an equal first", {0, 3000, 0, 6000}, 3000, 0},
        // 3000.00005 is within 0.0001 of 3000, so at or below it; 0 is not
        // at or above it: the next pair, 0 and 6000.
        {"within the tolerance", {3000.00005, 0, 6000}, 3000, 1},
        // 2999.9 is 0.1 below: at or below, not at or above.
        {"beyond the tolerance", {0, 2999.9, 3000.2}, 3000, 1},
        // Nothing at or below 3000.
        {"all above", {6000, 6000}, 3000, 2},
        // Falling: 6000 is above 4000, and after 3000 nothing is at or above.
        {"falling", {6000, 3000, 0}, 4000, 3},
        // A NaN is neither: no pair holds it, and 0 before it pairs with nothing.
        {"a NaN between", {0, cNaN, 6000}, 3000, 3},
        {"a NaN passed", {0, cNaN, 0, 6000}, 3000, 2},
        {"NaN first", {cNaN, 0, 6000}, 3000, 1},
        // A NaN key is at or below nothing.
        {"a NaN key", {0, 3000, 6000}, cNaN, 3},
        {"one entry", {0}, 0, 1},
        {"none", {}, 0, 0},
    };
    for (const TCase& c : cases) {
        const TKeyedPlaces places = Listed(c.Keys);
        EXPECT_EQ(places.InsertionPlace(c.Key, cEps), c.Place) << c.Name;
    }
}

// Entries put in where the walk puts them, over lists of a few heights
// (ties decide the places), some within the tolerance of each other, a NaN
// and infinities among them now and then: every place the same as the
// walk's, every entry's place where the list holds it.
TEST(KeyedPlaces, AnswersAsTheWalkAlongTheList) {
    std::mt19937 random(240);
    for (int round = 0; round < 300; ++round) {
        const size_t n = std::uniform_int_distribution<size_t>(1, round < 150 ? 12 : 400)(random);
        std::vector<double> values = {0, 2800, 2800.00005, 2800.0002, 5600, 8400};
        if (round % 5 == 0) values.push_back(cNaN);
        if (round % 7 == 0) values.push_back(std::numeric_limits<double>::infinity());
        if (round % 11 == 0) values.push_back(-std::numeric_limits<double>::infinity());
        const size_t spread = std::uniform_int_distribution<size_t>(1, values.size() - 1)(random);
        std::uniform_int_distribution<size_t> pick(0, spread);
        std::vector<double> keys(n);
        for (double& k : keys) k = values[pick(random)];
        const size_t first = std::uniform_int_distribution<size_t>(0, n)(random);
        TKeyedPlaces places(keys);
        std::vector<int32_t> walked;
        for (size_t i = 0; i < n; ++i) {
            const int32_t e = static_cast<int32_t>(i);
            size_t at = walked.size();
            if (i >= first) {
                at = Walked(keys, walked, keys[i]);
                ASSERT_EQ(places.InsertionPlace(keys[i], cEps), at) << "round " << round << ", entry " << i;
            }
            places.Insert(at, e);
            walked.insert(walked.begin() + static_cast<std::ptrdiff_t>(at), e);
        }
        ASSERT_EQ(places.Entries(), walked) << "round " << round;
        for (size_t j = 0; j < walked.size(); ++j) ASSERT_EQ(places.PlaceOf(walked[j]), j) << "round " << round;
    }
}

}  // namespace
