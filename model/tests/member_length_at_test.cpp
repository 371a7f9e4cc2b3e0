/*
 * Checks the distance from P, looking towards Q, to the near face of a single column or beam, with
 * 0 expected when the member lies behind or its number is unknown.
 */
#include <gtest/gtest.h>

#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/scoped_model_testing.h"

namespace {

TEST(MemberLengthAt, DistanceToTheNearFaceAlongTheLine) {
    TScopedModel m;
    TColmRec c{};
    c.ID = 1;
    c.Width = c.Depth = 10000;  // 100 mm square at the origin
    m->Columns.Append(c);
    TBeamRec b{};
    b.ID = 1;
    b.Width = 12000;
    b.Line = {{0, -100000}, {0, 100000}};  // 120 wide along Y
    m->Beams.Append(b);
    struct TCase {
        const char* Name;
        TPoint2D P, Q;
        Integer Member;
        double Want;
    };
    // Lengths are in 1/100 mm. At 45° the line meets the column at its corner (-5000, -5000), so
    // the distance is 95000 times the square root of 2, or 134350.29; from the east the beam's
    // face is at X 6000, leaving 50000 - 6000.
    const TCase cases[] = {
        {"column from the west", {-100000, 0}, {0, 0}, 6000001, 95000},
        {"column at 45°", {-100000, -100000}, {0, 0}, 6000001, 134350.29},
        {"beam from inside, towards +X: its far face", {0, 0}, {100, 0}, 2000001, 6000},
        {"beam from the east", {50000, 20000}, {0, 20000}, 2000001, 44000},
        {"looking away", {50000, 0}, {100000, 0}, 2000001, 0},
        {"no such member", {0, 0}, {100, 0}, 2000009, 0},
    };
    for (const TCase& t : cases) EXPECT_NEAR(MemberLengthAt(Model(), t.P, t.Q, t.Member), t.Want, 0.1) << t.Name;
}

}  // namespace
