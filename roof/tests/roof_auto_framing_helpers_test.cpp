// Valleys cut at the eave lines, hips carried to them and 転止 along a
// ridge stretched to the nearest rafters.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/shapes/point_helpers.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "roof/placement/roof_auto_framing_helpers.h"
#include "roof/tests/roof_fixture.h"

namespace {

// A face over (0,0)-(1000000,0)-(1000000,500000)-(0,500000), eave along
// +x, rising 3/10 to y = 500000.
struct TOneFace {
    TRoofFixture r;
    int32_t keta = 0, face = 0, body = 0;
    TOneFace() {
        keta = r.Eave({0, 0}, {1000000, 0});
        body = r.RoofBody(0, 0);
        r.Faces(keta, {{0, 0}, {1000000, 0}, {1000000, 500000}, {0, 500000}}, 0, 0);
        face = r.Face(keta, 1);
    }
};

TEST(ValleyCut, AValleyOverTheEaveEndsOnItAndOneOnItStays) {
    TOneFace f;
    std::vector<TPoint2D> former, crossings;
    TPoint2D a{500000, -100000}, b{500000, 300000};
    EXPECT_EQ(CutValleyAtEaveLines(Model(), f.face, a, b, 0, former, crossings), 1);
    EXPECT_NEAR(a.Y, 0, 1e-6);
    EXPECT_NEAR(b.Y, 300000, 1e-6);
    ASSERT_EQ(former.size(), 1u);
    EXPECT_NEAR(former[0].Y, -100000, 1e-6);
    ASSERT_EQ(crossings.size(), 1u);
    EXPECT_NEAR(crossings[0].Y, 0, 1e-6);
    // Its lower end already on the eave line: unchanged, 0.
    EXPECT_EQ(CutValleyAtEaveLines(Model(), f.face, a, b, 0, former, crossings), 0);
    EXPECT_NEAR(a.Y, 0, 1e-6);
}

TEST(HipExtension, AHipRunsOnToTheEaveLineAndOnePointingAwayStays) {
    TOneFace f;
    TPoint2D a{500000, 100000}, b{500000, 400000};  // the upper end given second
    ExtendHipToEaveLine(Model(), f.body, f.face, a, b);
    EXPECT_NEAR(a.Y, 400000, 1e-6);  // the upper end first
    EXPECT_NEAR(b.Y, 0, 1e-6);
    EXPECT_NEAR(b.X, 500000, 1e-6);
    // Running along the eave it meets no eave line ahead.
    TPoint2D c{200000, 400000}, d{200000 + 1, 400000};
    const TPoint2D c0 = c, d0 = d;
    ExtendHipToEaveLine(Model(), f.body, f.face, c, d);
    EXPECT_TRUE((Pt_IsNear(c, c0) && Pt_IsNear(d, d0)) || (Pt_IsNear(c, d0) && Pt_IsNear(d, c0)));
}

TEST(ValleyCut, AValleyThatWouldCollapseIsLeftAsItWas) {
    TOneFace f;
    std::vector<TPoint2D> former, crossings;
    TPoint2D a{500000, -100000}, b{500000, 0};  // its upper end on the eave line
    EXPECT_EQ(CutValleyAtEaveLines(Model(), f.face, a, b, 0, former, crossings), 0);
    EXPECT_NEAR(a.Y, -100000, 1e-6);
    EXPECT_NEAR(b.Y, 0, 1e-6);
    EXPECT_TRUE(former.empty());
    EXPECT_TRUE(crossings.empty());
}

TEST(KoroAlongRidge, EndsReachTheNearestRaftersWithinTheRidgeWidth) {
    TOneFace f;
    BuildingModel& m = *f.r.M;
    TRosuRec ridge{};
    ridge.Kind = 11;
    ridge.Floor = f.r.Storey;
    ridge.Width = 12000;
    ridge.P1 = {100000, 250000};
    ridge.P2 = {900000, 250000};
    const int32_t index = m.Rosu.Append(ridge);
    // Rafters across the ridge line beyond each end: 50 mm and 300 mm off
    // the start, 80 mm off the end.
    for (double x : {95000.0, 70000.0, 908000.0}) {
        TTaruRec t{};
        t.Kind = 33;
        t.Floor = f.r.Storey;
        t.P1 = {x, 0};
        t.P2 = {x, 500000};
        m.Taru.Append(t);
    }
    TKoroSection s;
    s.Width = s.Height = 9000;
    const int32_t before = m.Rosu.Count();
    ASSERT_GT(PlaceKoroAlongRidge(Model(), index, s), 0);
    ASSERT_GT(m.Rosu.Count(), before);
    const TRosuRec k = m.Rosu[before + 1];
    const TPoint2D a = k.P1, b = k.P2;
    EXPECT_EQ(int(k.Kind), 26);
    EXPECT_NEAR(std::min(a.X, b.X), 95000, 1e-6);
    EXPECT_NEAR(std::max(a.X, b.X), 908000, 1e-6);
}

}  // namespace
