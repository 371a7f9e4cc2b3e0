#include <gtest/gtest.h>

#include <vector>

#include "joints/hardware/placement_driver.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/model_appends.h"
#include "model/tables/roof_records.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/progress.h"

namespace {

// Notes which column heads the driver hands to the roof-head placer.
class TRoofHeads : public IHardwareSchemeFamily {
public:
    std::vector<Integer> Heads;
    void PlaceColumnTopRoof(THardwareRun&, Integer Column, bool, double) override { Heads.push_back(Column); }
};

// Two upper-floor columns under one hip rafter (laid level so that both
// heads meet it at the roof level, 5800 mm): the west one at the eave
// corner, 90 mm inside the south eave girder line, the east one 3 m along,
// over nothing but a girder line of the floor below.
class TRoofHeadRun : public ::testing::TestWithParam<int> {
protected:
    TScopedModel M;
    Integer West = 0, East = 0;

    TRoofHeadRun() {
        M->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
        for (double x : {0.0, 300000.0}) {
            TColmRec c{};
            c.Pos = {x, 0};
            c.Width = c.Depth = 10500;
            c.ColmType = 1;
            c.FloorLo = 2;
            c.FloorHi = 3;
            const int32_t k = AddColm(Model(), c, false);
            TColmRec r = M->Columns[k];
            r.Mark = 1;
            M->Columns[k] = r;
            (x == 0 ? West : East) = OfsAddress(kBaseColumn, r.ID);
        }
        TRosuRec hip{};
        hip.ID = 1;
        hip.Kind = kKindSumigi;
        hip.Floor = 3;
        hip.Width = hip.Depth = 10500;
        hip.P1 = {-50000, 0};
        hip.P2 = {350000, 0};
        hip.JointNo1 = hip.JointNo2 = -1;
        M->Rosu.Append(hip);
        Girder(3, {-20000, -9000}, {200000, -9000});
        Girder(2, {250000, 0}, {350000, 0});
    }
    void Girder(Byte Floor, TPoint2D A, TPoint2D B) {
        TKetaRec k{};
        k.ID = static_cast<Byte>(M->Keta.Count() + 1);
        k.Floor = Floor;
        k.KetaKind = kKetaEave;
        k.P1 = A;
        k.P2 = B;
        M->Keta.Append(k);
    }
};

// Scheme 1 puts roof hardware only on a head near an eave girder line of the
// column's upper floor; the other schemes on every head under a hip.
TEST_P(TRoofHeadRun, RoofHeadHardwareNearAnEaveLineOnly) {
    const int scheme = GetParam();
    TRoofHeads family;
    SetHardwareSchemeFamily(scheme, &family);
    TNullProgressWindow progress;
    PlaceMetalsByType(Model(), scheme, TMetalPlaceSettings{}, 0, nullptr, progress);
    SetHardwareSchemeFamily(scheme, nullptr);
    const std::vector<Integer> want = scheme == 1 ? std::vector<Integer>{West} : std::vector<Integer>{West, East};
    EXPECT_EQ(family.Heads, want);
}

INSTANTIATE_TEST_SUITE_P(Schemes, TRoofHeadRun, ::testing::Values(1, 2));

}  // namespace
