// The span between two point members: centre line from face to face, the
// face lines beside it, and the pairs that cannot be spanned. Values worked
// by hand from the column sizes.

#include <gtest/gtest.h>

#include <array>

#include "model/outlines/member_pair.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/model_appends.h"
#include "model/tables/scoped_model_testing.h"

namespace {

TEST(MemberPairPolygonTest, PairsSpanFaceToFace) {
    TScopedModel m;
    auto add = [&](TPoint2D p, double w, double d) {
        TColmRec c{};
        c.Pos = p;
        c.Width = w;
        c.Depth = d;
        c.ColmType = 1;
        return OfsBaseValue(kBaseColumn) + m->Columns[AddColm(Model(), c, false)].ID;
    };
    const Integer a = add({0, 0}, 10500, 10500), b = add({364000, 0}, 12000, 12000), c = add({5000, 0}, 10500, 10500);
    std::array<TSegment2D, 3> lines{};
    ASSERT_TRUE(MemberPairPolygon(Model(), a, b, lines, 2));
    EXPECT_NEAR(lines[1].P1.X, 5250, 1e-6);
    EXPECT_NEAR(lines[1].P2.X, 358000, 1e-6);
    EXPECT_NEAR(lines[2].P1.Y, 5250, 1e-6);  // the narrower member sets the width
    EXPECT_NEAR(lines[0].P1.Y, -5250, 1e-6);
    // An open end stays where the centre line holds it.
    lines[1] = {{0, 0}, {0, 200000}};
    ASSERT_TRUE(MemberPairPolygon(Model(), a, 0, lines, 2));
    EXPECT_NEAR(lines[1].P1.Y, 5250, 1e-6);
    EXPECT_NEAR(lines[1].P2.Y, 200000, 1e-6);
    EXPECT_NEAR(lines[2].P1.X, -5250, 1e-6);
    // Overlapping faces, one spot, nothing at all, an unknown member: refused, lines untouched.
    const std::array<TSegment2D, 3> before = lines;
    EXPECT_FALSE(MemberPairPolygon(Model(), a, c, lines, 2));
    EXPECT_FALSE(MemberPairPolygon(Model(), a, a, lines, 2));
    EXPECT_FALSE(MemberPairPolygon(Model(), 0, 0, lines, 2));
    EXPECT_FALSE(MemberPairPolygon(Model(), a, OfsBaseValue(kBaseColumn) + 99, lines, 2));
    EXPECT_DOUBLE_EQ(lines[1].P2.Y, before[1].P2.Y);
}

}  // namespace
