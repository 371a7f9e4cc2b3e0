// The ceiling underlay area layout through the harness: outline, base point,
// page, and the area the generation stores.

#include "commands/ceiling_underlay_commands.h"

#include <gtest/gtest.h>

#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_appends.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scoped_global.h"

namespace {

class CeilingUnderlayArea : public ::testing::Test {
protected:
    CeilingUnderlayArea() {
        H.Core.SetGridDivision(0);
        H.Box.ZoomToWorldRect(false, -50000, -50000, 550000, 450000);
        H.Core.PlanRepainted();
        TBuildInfoRec b = gBuildInfo;
        b.FloorCount = 2;
        b.CL[1] = 240000;
        gBuildInfo = b;
    }
    void DrawArea() {
        H.Click({0, 0});
        H.Click({182000, 182000});
        H.Click({50000, 50000});  // the base point
    }
    std::vector<int32_t> Areas() {
        std::vector<int32_t> out;
        for (int32_t i = 1; i <= H.Model->Perimeters.Count(); ++i) {
            const int kind = H.Model->Perimeters[i].RegionKind;
            if (kind >= 9 && kind <= 11) out.push_back(i);
        }
        return out;
    }
    static void Pitches(TClplSitajiValues& v) {
        v.JoistPitch = v.BearerPitch = 45500;
        v.HangerPitch = v.HangerBearerPitch = 91000;
        v.Joist = v.EdgeJoist = v.JoistBearer = v.Hanger = v.HangerBearer = v.SupportBeam = {1, 1, 1, -1, 4500, 3000, 0};
    }
    TScopedGlobal<TBuildInfoRec> Info{gBuildInfo};
    TCommandHarness H;
};

TEST_F(CeilingUnderlayArea, WithoutARoomTheStoreysCeilingHeightIsProposed) {
    H.Start(cOpClplSitaji_Inp);
    double proposed = 0;
    bool joists = false, hangers = false;
    H.Panel.QueueEdit<TClplSitajiValues>([&](TClplSitajiValues& v) {
        proposed = v.Height;
        joists = v.WithJoists, hangers = v.WithHangers;
        Pitches(v);
    });
    DrawArea();
    EXPECT_DOUBLE_EQ(proposed, 240000);
    EXPECT_TRUE(joists);
    EXPECT_TRUE(hangers);
    ASSERT_EQ(Areas().size(), 1u);
    EXPECT_EQ(H.Model->Perimeters[Areas()[0]].RegionKind, 10);
    EXPECT_GT(H.Model->Hagara.Count(), 0);
}

TEST_F(CeilingUnderlayArea, TheHangerLayoutTakesTheSoffitSwitchReversed) {
    TRoomRec r{};
    r.Floor = 1;
    r.Attr671 = 250000;
    const std::vector<TPoint2D> ring = {{100000, 100000}, {300000, 100000}, {300000, 300000}, {100000, 300000}};
    AddRoom(r, ring, "");
    H.Start(cOpClplSitaji_Inp2);
    double proposed = 0;
    H.Panel.QueueEdit<TClplSitajiValues>([&](TClplSitajiValues& v) {
        proposed = v.Height;
        EXPECT_FALSE(v.WithJoists);
        v.UnderlayKind = 0;
        Pitches(v);
    });
    DrawArea();
    EXPECT_DOUBLE_EQ(proposed, 250000);  // the overlapping room's ceiling
    ASSERT_EQ(Areas().size(), 1u);
    const TPerimeterRec a = H.Model->Perimeters[Areas()[0]];
    const int kind = a.RegionKind, soffit = a.Attr9;
    EXPECT_EQ(kind, 11);
    EXPECT_EQ(soffit, 1);
}

TEST_F(CeilingUnderlayArea, ACancelledPageKeepsTheBasePointStep) {
    H.Start(cOpClplSitaji_Inp1);
    H.Panel.QueueCancel();
    DrawArea();
    EXPECT_TRUE(Areas().empty());
    EXPECT_EQ(H.Step().Flag7, 1);
}

}  // namespace
