#include "machining/roof_members.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "core/settings/nc_settings.h"
#include "machining/kako_build.h"
#include "machining/tests/machining_fixture.h"
#include "model/access/element_address.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_records.h"
#include "model/tables/model_appends.h"
#include "model/tables/scoped_model_testing.h"

namespace {

using namespace machining_fixture;

// A floor panel of 24 mm on storey 2 (level 3300 mm) just under the level,
// so that the storey 1 columns (up to the level) pass through it.
class FloorPanelKako : public ::testing::Test {
protected:
    void SetUp() override { Levels(*model); }
    int32_t Panel(TPoint2D A, TPoint2D B, double Z = -2400) {
        TFlplRec r{};
        r.Floor = 2;
        r.Thickness = 2400;
        r.Z = Z;
        r.Layout1 = A, r.Layout2 = B;
        r.ID = model->Floors.Count() + 1;
        const int32_t i = model->Floors.Append(r);
        TFlplShapeRec shape{};
        const std::array<TPoint2D, 5> ring{A, TPoint2D{B.X, A.Y}, B, TPoint2D{A.X, B.Y}, A};
        shape.PointCount = 5;
        for (size_t k = 0; k < ring.size(); ++k) shape.Outline.set(k, ring[k]);
        model->Floors.Par(i) = shape;
        return i;
    }
    // A 105 x 120 column through storey 1, turned by Turn tenths of a degree.
    void Column(TPoint2D At, double Turn) {
        TColmRec c = ColumnRec(At, 1);
        c.Depth = 12000;
        c.Angle = Turn;
        AddColm(*model, c, false);
    }
    TKakoResultSet Build(int32_t Record) {
        return MakeKakoData(Model(), KakoMode({0}), *set, OfsAddress(kBaseFloor, Record), *kako);
    }

    TScopedModel model;
    TPrivateFolder folder{"nuperaku-floor-panel-"};
    std::unique_ptr<TNCSet> set = Settings(folder, 1);
    std::unique_ptr<TKakoData> kako = std::make_unique<TKakoData>();
};

// Each cut-out is the post's section with "床-柱欠きクリア" (5 mm) on each
// side; a half turn keeps the sizes, any other turn exchanges them.
TEST_F(FloorPanelKako, TurnedColumnsExchangeTheirCutoutSizes) {
    const int32_t p = Panel({-100000, -100000}, {900000, 100000});
    const std::array<double, 5> turns{0, 900, 450, 1800, 2700};
    for (size_t i = 0; i < turns.size(); ++i) Column({200000.0 * double(i), 0}, turns[i]);
    TFlplRec r = model->Floors[p];
    r.PanelCode = 7;  // the material
    r.MatCode4 = 44;  // the thickness code
    model->Floors[p] = r;
    ASSERT_EQ(Build(p), 0);
    EXPECT_EQ(kako->KakoKind, 13);
    EXPECT_EQ(kako->MasterCode, 7);
    ASSERT_EQ(kako->PanelCutoutCount, 5);
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(turns[size_t(i - 1)]);
        const TPanelCutout c = kako->PanelCutouts[i];
        const bool straight = i == 1 || i == 4;
        EXPECT_DOUBLE_EQ(c.SizeX, straight ? 11500 : 13000);
        EXPECT_DOUBLE_EQ(c.SizeY, straight ? 13000 : 11500);
        EXPECT_DOUBLE_EQ(c.Centre.X, 200000.0 * (i - 1));
        EXPECT_DOUBLE_EQ(c.Centre.Y, 0);
    }
    // No opening of another shape: the outline stays in SideOutline only.
    EXPECT_EQ(kako->OutlineHigh, 0);
    EXPECT_EQ(kako->SlopedBlock.SideOutlineHigh, 4);
}

TEST_F(FloorPanelKako, TouchingCutoutsInARowBecomeOne) {
    const int32_t p = Panel({-100000, -100000}, {100000, 100000});
    Column({0, 0}, 0);
    Column({11500, 0}, 0);  // its cut-out starts where the first one ends
    ASSERT_EQ(Build(p), 0);
    ASSERT_EQ(kako->PanelCutoutCount, 1);
    const TPanelCutout c = kako->PanelCutouts[1];
    EXPECT_DOUBLE_EQ(c.SizeX, 23000);
    EXPECT_DOUBLE_EQ(c.SizeY, 13000);
    EXPECT_DOUBLE_EQ(c.Centre.X, 5750);
}

// Twenty cut-outs fill the table; the 21st post is left out. A post that
// only reaches the panel's underside makes no cut-out.
TEST_F(FloorPanelKako, TableHoldsTwentyAndTouchingPostsCutNothing) {
    const int32_t p = Panel({-100000, -100000}, {2200000, 100000});
    for (int i = 0; i < 21; ++i) Column({100000.0 * i, 0}, 0);
    ASSERT_EQ(Build(p), 0);
    EXPECT_EQ(kako->PanelCutoutCount, 20);
    EXPECT_DOUBLE_EQ(TPanelCutout(kako->PanelCutouts[20]).Centre.X, 1900000);

    const int32_t above = Panel({-100000, -100000}, {100000, 100000}, 0);
    ASSERT_EQ(Build(above), 0);
    EXPECT_EQ(kako->PanelCutoutCount, 0);
}

// A rectangular opening is a cut-out; one with a skewed edge across the
// panel is cut from the outline instead, which then comes in member
// coordinates starting at its corner nearest the origin.
TEST_F(FloorPanelKako, SkewedOpeningIsCutFromTheOutline) {
    const int32_t p = Panel({0, 0}, {200000, 100000});
    TFloorOpeningRec box{};
    box.Floor = 2, box.Z = -1200, box.SizeX = 20000, box.SizeY = 10000, box.Corner = {20000, 20000};
    AddFloorOpening(
        Model(), box,
        std::vector<TPoint2D>{{20000, 20000}, {40000, 20000}, {40000, 30000}, {20000, 30000}, {20000, 20000}}, "");
    TFloorOpeningRec skew{};
    skew.Floor = 2, skew.Z = -1200, skew.ShapeFlag = 1;
    AddFloorOpening(Model(), skew,
                    std::vector<TPoint2D>{{150000, -10000}, {250000, -10000}, {250000, 50000}, {150000, -10000}}, "");
    ASSERT_EQ(Build(p), 0);
    ASSERT_EQ(kako->PanelCutoutCount, 1);
    EXPECT_DOUBLE_EQ(TPanelCutout(kako->PanelCutouts[1]).Centre.X, 30000);
    // The skewed edge (slope 0.6) leaves the bottom at x = 1666.67 mm and
    // the right side at y = 200 mm.
    ASSERT_EQ(kako->OutlineHigh, 5);
    EXPECT_DOUBLE_EQ(TPoint2D(kako->OutlinePts[0]).X, 0);
    EXPECT_DOUBLE_EQ(TPoint2D(kako->OutlinePts[0]).Y, 0);
    int found = 0;
    for (int i = 0; i < 5; ++i) {
        const TPoint2D q = kako->OutlinePts[i];
        if (q.X == 166667 && q.Y == 0) ++found;
        if (q.X == 200000 && q.Y == 20000) ++found;
    }
    EXPECT_EQ(found, 2);
}

}  // namespace
