/*
 * Runs one fixed segment along X through a table of second segments and compares the answer of
 * Seg_RelationPlan with the one in the row. Rows tend to come in pairs on either side of a limit,
 * so a change in a tolerance or in the handling of end points shows up as one named row.
 */
#include "geometry/segment_relation.h"

#include <gtest/gtest.h>

namespace {

TEST(SegRelationPlan, TableOfRelations) {
    const TLine3D a{{0, 0, 0}, {1000, 0, 500}};  // heights play no part
    struct TCase {
        const char* What;
        TLine3D B;
        int Relation;
        bool Expected;
    } cases[] = {
        {"inside", {{200, 0, 0}, {800, 0, 0}}, 1, true},
        {"the same, reversed", {{1000, 0, 0}, {0, 0, 0}}, 1, true},
        {"reaching out by the gap", {{0, 0, 0}, {1000.0001, 0, 0}}, 1, true},
        {"reaching out beyond the gap", {{0, 0, 0}, {1000.01, 0, 0}}, 1, false},
        {"beside the line by the tolerance", {{200, 0.0001, 0}, {800, 0.0001, 0}}, 1, true},
        {"beside the line beyond it", {{200, 0.01, 0}, {800, 0.01, 0}}, 1, false},
        {"slanted", {{200, 0, 0}, {800, 5, 0}}, 1, false},
        {"overlapping", {{800, 0, 0}, {1500, 0, 0}}, 4, true},
        {"touching at an end does not overlap", {{1000, 0, 0}, {1500, 0, 0}}, 4, false},
        {"touching at an end touches", {{1000, 0, 0}, {1500, 0, 0}}, 0, true},
        {"apart", {{1100, 0, 0}, {1500, 0, 0}}, 0, false},
        {"an unknown relation", {{200, 0, 0}, {800, 0, 0}}, 7, false},
    };
    for (const TCase& c : cases) EXPECT_EQ(Seg_RelationPlan(a, c.B, c.Relation, 1e-4, 1e-4), c.Expected) << c.What;
    // In plan both segments shrink to the point (5, 5), and relation 1 is refused although the
    // points coincide.
    EXPECT_FALSE(Seg_RelationPlan({{5, 5, 0}, {5, 5, 9}}, {{5, 5, 0}, {5, 5, 0}}, 1, 1e-4, 1e-4));
}

}  // namespace
