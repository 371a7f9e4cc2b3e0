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

// The face of TFourTenthsFace is 3,000 mm deep from its eave on Y 0.
TEST(BargeCrossRafters, BoundsOnOneLineOrNoRoomOnTheFaceAreRefusedWithAMessage) {
    TFourTenthsFace f;
    struct TCase {
        const char* Name;
        TPoint2D A, B;
        double Width;  // the rafter's, hundredths of a mm
        const char* Says;
    };
    const TCase cases[] = {
        // Both bounds taken from the edge on X 0, or from it and a point
        // a hair along it.
        {"one line", {0, 0}, {0, 0}, 4500, cBargeRafterRangeMessage},
        {"one line, other ends", {0, 0}, {0, 300000}, 4500, cBargeRafterRangeMessage},
        // Bounds on X 0 and X 1,820: the positions as in the case above,
        // 1,000 - 557.09, 1,000, then 3 more steps below 2,977.5: 5.
        {"half the face across", {0, 0}, {182000, 0}, 4500, nullptr},
        // A 4,000 mm wide rafter leaves its centre no room on a 3,000 mm
        // face: from 2,000 to 1,000 mm.
        {"wider than the face", {0, 0}, {364000, 0}, 400000, cBargeRafterNoneMessage},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        for (int twice = 0; twice < 2; ++twice) {
            f.r.M->Taru.Clear();
            ScriptedDialogs().Reset();
            TRoofGridSection s = Rafter();
            s.Width = c.Width;
            const bool placed = PlaceBargeCrossRafters(Model(), false, {0, 100000}, c.A, c.B, f.face, f.keta, 60000, s);
            EXPECT_EQ(placed, c.Says == nullptr);
            EXPECT_EQ(f.r.M->Taru.Count(), c.Says ? 0 : 5);
            EXPECT_EQ(ScriptedDialogs().LastText(), c.Says ? std::string(c.Says) : std::string());
        }
    }
}

}  // namespace
