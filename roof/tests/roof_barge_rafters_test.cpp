// Barge cross rafters: along the eave, one plan step of the pitch along the
// slope apart, within the face.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "platform/scripted_dialogs_testing.h"
#include "model/edits/roof_upkeep.h"
#include "roof/geometry/post_snapshot.h"
#include "roof/placement/roof_barge_rafters.h"
#include "roof/tests/roof_fixture.h"

namespace {

struct TFourTenthsFace {
    TRoofFixture r;
    int32_t keta = 0, face = 0;
    TFourTenthsFace() {
        keta = r.Eave({0, 0}, {364000, 0}, 0, 400, 1000);
        r.RoofBody(0, 0);
        r.Faces(keta, {{0, 0}, {364000, 0}, {364000, 300000}, {0, 300000}}, 0, 0);
        face = r.Face(keta, RoofMemberCategory(33));
        BuildPostSnapshot(Model(), r.Storey);
    }
};

TRoofGridSection Rafter() {
    TRoofGridSection s;
    s.Material = 1, s.WidthCode = 2, s.HeightCode = 3;
    s.Width = s.Height = 4500;
    return s;
}

TEST(BargeCrossRafters, PlanPitchIsThePitchAlongTheSlopeSeenFromAbove) {
    EXPECT_NEAR(BargeRafterPlanPitch(60000, 4, 10), 55709.0, 0.5);  // 600 x 10 / sqrt(116)
    EXPECT_NEAR(BargeRafterPlanPitch(60000, 4, 10) / 100, 557.09, 0.005);
    EXPECT_NEAR(BargeRafterPlanPitch(45500, 4, 10) / 100, 422.46, 0.005);
    EXPECT_EQ(BargeRafterPlanPitch(0, 4, 10), 0);
    EXPECT_EQ(BargeRafterPlanPitch(60000, 4, 0), 0);
}

TEST(BargeCrossRafters, RaftersRunAlongTheEaveAtThePlanPitchWithinTheFace) {
    TFourTenthsFace f;
    ASSERT_GT(f.face, 0);
    ASSERT_TRUE(
        PlaceBargeCrossRafters(Model(), false, {0, 100000}, {0, 0}, {364000, 0}, f.face, f.keta, 60000, Rafter()));
    const BuildingModel& m = *f.r.M;
    const double step = 60000 * 10 / std::sqrt(116.0);
    std::set<long> ys;
    for (int32_t i = 1; i <= m.Taru.Count(); ++i) {
        const TTaruRec t = m.Taru[i];
        const TPoint2D a = t.P1, b = t.P2;
        SCOPED_TRACE(i);
        EXPECT_EQ(int(t.Method), 5);
        EXPECT_NEAR(a.Y, b.Y, 1e-6);  // along the eave
        EXPECT_NEAR(std::min(a.X, b.X), 0, 1e-6);
        EXPECT_NEAR(std::max(a.X, b.X), 364000, 1e-6);
        EXPECT_GT(a.Y, 2250);
        EXPECT_LT(a.Y, 300000 - 2250);
        const double k = (a.Y - 100000) / step;
        EXPECT_NEAR(k, std::round(k), 1e-9);
        ys.insert(std::lround(a.Y));
    }
    // 100000 - 1 step, 100000, then up to 100000 + 3 steps.
    EXPECT_EQ(ys.size(), 5u);
    EXPECT_EQ(m.Taru.Count(), 5);
}

TEST(BargeCrossRafters, ANilPitchOrSlopeRunIsRefusedWithAMessage) {
    TFourTenthsFace f;
    EXPECT_FALSE(PlaceBargeCrossRafters(Model(), false, {0, 100000}, {0, 0}, {364000, 0}, f.face, f.keta, 0, Rafter()));
    EXPECT_EQ(ScriptedDialogs().LastText(), cBargeRafterPitchMessage);
    f.r.M->Keta[f.keta].SlopeDen = 0;
    ScriptedDialogs().Reset();
    EXPECT_FALSE(
        PlaceBargeCrossRafters(Model(), false, {0, 100000}, {0, 0}, {364000, 0}, f.face, f.keta, 60000, Rafter()));
    EXPECT_EQ(ScriptedDialogs().LastText(), cBargeRafterPitchMessage);
    EXPECT_EQ(f.r.M->Taru.Count(), 0);
}

}  // namespace
