#include <gtest/gtest.h>

#include "calc/common/keisan_storey_regions.h"
#include "calc/wall_quantity/keisan_quarter_balance.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "tests/support/houses/extract_house.h"

namespace {

// Zone ratios decide the verdict through the wall-rate ratio; the
// coefficient of a zone counts the storeys standing over it.
TEST(QuarterBalance, ZoneCoefficientCountsTheStoreysAbove) {
    TExtractHouse h;
    OpenBuildInfo().FloorCount = 3;
    TCalcStoreyRegions regions;
    h.Env.BalanceFlpl = false;
    auto rect = [](double x1, double y1, double x2, double y2) {
        return TList_Point3D{{mm(x1), mm(y1), 0}, {mm(x2), mm(y1), 0}, {mm(x2), mm(y2), 0}, {mm(x1), mm(y2), 0},
                             {mm(x1), mm(y1), 0}};
    };
    regions.FloorOutlines[1] = rect(0, 0, 8000, 4000);
    regions.FloorOutlines[2] = rect(0, 0, 4000, 4000);
    regions.FloorOutlines[3] = rect(0, 0, 4000, 4000);
    TList_Face3D under, beside;
    under.AddPoints(rect(0, 0, 2000, 4000), 0);
    beside.AddPoints(rect(6000, 0, 8000, 4000), 0);
    h.Work.Kouzou.RoofSpec = 1;
    // Under two storeys: three-storey column 4 (0.50); beside: one storey (0.15).
    EXPECT_DOUBLE_EQ(ZoneUnitReqWall(Model(), 1, under, h.Work, h.Env, regions), 0.50);
    EXPECT_DOUBLE_EQ(ZoneUnitReqWall(Model(), 1, beside, h.Work, h.Env, regions), 0.15);
    // Storey 2 under storey 3: column 5 (0.39).
    EXPECT_DOUBLE_EQ(ZoneUnitReqWall(Model(), 2, under, h.Work, h.Env, regions), 0.39);
}

}  // namespace
