#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/settings/roof_settings.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "model/tables/scoped_model_testing.h"
#include "roof/geometry/flat_roof.h"
#include "tests/support/scoped_global.h"

// 450 mm on a 2/10 slope with 150 mm of roof: cos = 10/√104, sin = 2/√104.
TEST(FlatRoof, PlanOverhangByMeasuringMethod) {
    TScopedGlobal<TRoofSettings> keep{gRoofSettings};
    const struct {
        Byte method, eaveEnd;
        double expected;
    } cases[] = {{0, 0, 441.261}, {1, 0, 470.678}, {2, 0, 450}, {3, 0, 479.417}, {1, 1, 441.261}, {3, 1, 450}};
    for (const auto& c : cases) {
        SCOPED_TRACE(+c.method);
        gRoofSettings.EaveReference = c.method;
        EXPECT_NEAR(FlatRoofPlanOverhang(c.eaveEnd, 450, 2, 10, 150), c.expected, 0.001);
    }
    gRoofSettings.EaveReference = 0;
    EXPECT_EQ(FlatRoofPlanOverhang(0, 450, 0, 0, 150), 0);
}

namespace {

TFlatRoofSpec RectangleSplitAtX() {
    TFlatRoofSpec s;
    s.DivisionStart = {500000, -1000000};
    s.DivisionEnd = {500000, 2000000};
    s.DuctUpper = true;
    s.DuctWidth = 30000;
    s.DuctHeight = 0;
    s.SlopeNum = 100;
    s.SlopeDen = 1000;
    s.ThickTop = 9000;
    s.Storey = 1;
    s.Outline = {{0, 0}, {1000000, 0}, {1000000, 600000}, {0, 600000}};
    s.Attributes.FinishLoadCode = s.Attributes.PurlinLoadCode = -1;
    return s;
}

}  // namespace

// Two mono-pitch parts either side of the duct band, each with its eave on
// the band, its ridge opposite and two verges.
TEST(FlatRoof, RectangleDividedInTwoParts) {
    TScopedModel m;
    EXPECT_EQ(GenerateFlatRoof(Model(), RectangleSplitAtX()), 2);
    ASSERT_EQ(m->RoofBodies.Count(), 2);
    ASSERT_EQ(m->Keta.Count(), 8);
    std::map<Byte, std::map<Byte, int>> kinds;  // body -> kind -> count
    std::map<Byte, double> eaveX;
    for (int32_t i = 1; i <= m->Keta.Count(); ++i) {
        const TKetaRec k = m->Keta[i];
        ++kinds[k.RoofBodyID][k.KetaKind];
        EXPECT_EQ(k.Mark, 0);
        EXPECT_TRUE(k.Flags & 0x800);
        if (k.KetaKind == 0) {
            EXPECT_EQ(k.Name.str(), "軒桁線");
            eaveX[k.RoofBodyID] = k.P1.X;
            EXPECT_DOUBLE_EQ(double(k.P1.X), double(k.P2.X));
        }
    }
    for (int32_t b = 1; b <= 2; ++b) {
        const TRoofBodyRec body = m->RoofBodies[b];
        EXPECT_EQ(body.Name.str(), "屋根本体" + std::to_string(body.ID));
        EXPECT_EQ(kinds[body.ID][0], 1);
        EXPECT_EQ(kinds[body.ID][3], 1);
        EXPECT_EQ(kinds[body.ID][1], 2);
    }
    // The eaves lie on the two band lines, 30 mm apart.
    ASSERT_EQ(eaveX.size(), 2u);
    const double e1 = eaveX.begin()->second, e2 = std::next(eaveX.begin())->second;
    EXPECT_NEAR(std::fabs(e1 - e2), 30000, 1e-6);
    EXPECT_NEAR(std::max(e1, e2), 500000, 1e-6);
    EXPECT_EQ(m->RoofFaces.Count(), 6);
    EXPECT_GE(m->RoofLines.Count(), 8);
    // Each part rises at 1/10 from its eave on the band.
    for (int32_t i = 1; i <= m->RoofFaces.Count(); ++i) {
        const TRoofFaceRec f = m->RoofFaces[i];
        if (f.Layer != 0) continue;
        const TKetaRec k = m->Keta[FindKeta(Model(), f.KetaID)];
        const double x = k.P1.X > 490000 ? 900000.0 : 100000.0;
        const double run = std::fabs(x - double(k.P1.X));
        EXPECT_NEAR(PlaneHeightAt(x / 100, 3000, f.PlaneA, f.PlaneB, f.PlaneC, f.PlaneD), run / 10, 0.01);
    }
}

// Eave and body identifiers are all distinct.
TEST(FlatRoof, IdentifiersAreDistinct) {
    TScopedModel m;
    ASSERT_EQ(GenerateFlatRoof(Model(), RectangleSplitAtX()), 2);
    std::map<int, int> ids;
    for (int32_t i = 1; i <= m->Keta.Count(); ++i) ++ids[m->Keta[i].ID];
    EXPECT_EQ(ids.size(), 8u);
    EXPECT_NE(m->RoofBodies[1].ID, m->RoofBodies[2].ID);
}

// Parapet walls 105 mm thick round the 10 m × 6 m outline, no overhangs:
// each edge moved out by half the wall (52.5 mm), every later wall cut where
// the one before blocks it; the top 300 mm above the highest corner of the
// upper faces: the 5 m run at 1/10 rises 500 mm, the upper face lies
// 90·√1.01 = 90.449 mm above, so 890.449 mm; the bottom at the storey level.
TEST(FlatRoof, ParapetWallsStandRoundTheOutline) {
    TScopedModel m;
    TScopedGlobal<TRoofSettings> keep{gRoofSettings};
    gRoofSettings.EaveReference = 0;
    TFlatRoofSpec s = RectangleSplitAtX();
    s.Parapet = true;
    s.ParapetThickness = 10500;
    s.ParapetTop = 30000;
    s.ParapetBottom = 0;
    ASSERT_EQ(GenerateFlatRoof(Model(), s), 2);
    const struct {
        TPoint2D P1, P2;
    } walls[] = {{{-5250, -5250}, {1005250, -5250}},
                 {{1005250, 0}, {1005250, 605250}},
                 {{1000000, 605250}, {-5250, 605250}},
                 {{-5250, 600000}, {-5250, 0}}};
    ASSERT_EQ(m->Walls.Count(), 4);
    for (int32_t i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const TWallRec w = m->Walls[i];
        EXPECT_EQ(+w.WallType, 8);
        EXPECT_DOUBLE_EQ(double(w.Thickness), 10500);
        EXPECT_EQ(+w.FloorLo, 1);
        EXPECT_EQ(+w.FloorHi, 1);
        EXPECT_NEAR(double(w.Z1), 0, 1e-6);
        EXPECT_NEAR(double(w.Z2), 50000 + 9000 * std::sqrt(1.01) + 30000, 1e-3);
        EXPECT_NEAR(w.P1.X, walls[i - 1].P1.X, 1e-6);
        EXPECT_NEAR(w.P1.Y, walls[i - 1].P1.Y, 1e-6);
        EXPECT_NEAR(w.P2.X, walls[i - 1].P2.X, 1e-6);
        EXPECT_NEAR(w.P2.Y, walls[i - 1].P2.Y, 1e-6);
    }
}

// An edge along a wall-side roof line gets no parapet.
TEST(FlatRoof, NoParapetAlongAWallSideLine) {
    TScopedModel m;
    TScopedGlobal<TRoofSettings> keep{gRoofSettings};
    gRoofSettings.EaveReference = 0;
    TRoofLineRec line{};
    line.Floor = 1;
    line.LineKind = 8;
    line.P1 = {-5250, 300000};
    line.P2 = {-5250, 400000};
    m->RoofLines.Append(line);
    TFlatRoofSpec s = RectangleSplitAtX();
    s.Parapet = true;
    s.ParapetThickness = 10500;
    ASSERT_EQ(GenerateFlatRoof(Model(), s), 2);
    EXPECT_EQ(m->Walls.Count(), 3);
    for (int32_t i = 1; i <= m->Walls.Count(); ++i) EXPECT_GT(m->Walls[i].P1.X + m->Walls[i].P2.X, -10500);
}

// Eave-line IDs taken by the lowest-free rule (as 桁[入力] takes them)
// leave the counter behind them: a number the counter then reaches that an
// eave line holds is passed over for the lowest free one (桁屋根入力 after
// 桁[入力] gave its eave line an ID another line held, and the plan could
// not be saved).
TEST(FlatRoof, AnEaveLineIdTheCounterReachesThatALineHoldsIsPassedOver) {
    TScopedModel m;
    const auto hold = [](Integer V) {
        TKetaRec k{};
        k.ID = static_cast<Byte>(V);
        AddKeta(Model(), k, "桁");
    };
    for (Byte id : FreeKetaIds(Model(), 3)) hold(id);  // 1, 2 and 3
    ASSERT_EQ(m->FixID.GetCounter(kKindKeta), 0);
    // The counter reaches 1, held: the lowest free is 4; then 2, 3, 4 and
    // 5, each held by then: 5, 6, 7, 8.
    for (Integer want = 4; want <= 8; ++want) {
        const Integer got = NewKetaId(Model());
        EXPECT_EQ(got, want);
        hold(got);
    }
    // Past the held ones the counter's own number again: at 8, 9; and
    // FreeKetaIds still the lowest free, 10 and 11.
    m->FixID.SetCounter(kKindKeta, 8);
    EXPECT_EQ(+NewKetaId(Model()), 9);
    hold(9);
    EXPECT_EQ(FreeKetaIds(Model(), 2), (std::vector<Byte>{10, 11}));
}
