#include <gtest/gtest.h>

#include <vector>

#include "roof/geometry/outline_overlap.h"

TEST(OutlineOverlap, SameFarAndCountedPoints) {
    const std::vector<TPoint2D> square{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}};
    const std::vector<TPoint2D> far{{5000, 5000}, {6000, 5000}, {6000, 6000}, {5000, 6000}, {5000, 5000}};
    EXPECT_TRUE(OutlinesOverlap(square, 5, square, 5, 1));
    EXPECT_FALSE(OutlinesOverlap(square, 5, far, 5, 1));
    // Points past the count are not read: a far square behind a near one.
    std::vector<TPoint2D> both = far;
    both.insert(both.begin(), square.begin(), square.end());
    EXPECT_FALSE(OutlinesOverlap(both, 5, far, 5, 1));
    EXPECT_TRUE(OutlinesOverlap(both, 5, square, 5, 1));
}
