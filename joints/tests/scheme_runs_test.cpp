#include <gtest/gtest.h>

#include <memory>

#include "core/master_catalogue.h"
#include "joints/hardware/placement_driver.h"
#include "joints/schemes/scheme0.h"
#include "joints/schemes/scheme1.h"
#include "joints/schemes/scheme2.h"
#include "joints/schemes/scheme457.h"
#include "joints/tests/joint_fixtures.h"
#include "model/access/member_access.h"
#include "model/tables/joint_store.h"
#include "platform/progress.h"

namespace {

// The portal run through the driver: the two beams in line meet at x =
// 1820 mm (end placers) and a column stands on the west column (stacked
// placers); the east beam's west end is locked.
class TSchemeRun : public ::testing::TestWithParam<int> {
protected:
    TJointSettings Settings;
    TPortal P;
    TScopedGlobal<std::unique_ptr<TList_MetalData>> Beam{gMastBeamMetal, std::make_unique<TList_MetalData>()};
    TScopedGlobal<std::unique_ptr<TList_MetalData>> Colm{gMastColmMetal, std::make_unique<TList_MetalData>()};
    Integer Upper = 0;

    TSchemeRun() {
        TMetalData b;
        b.SetCode(101);
        b.SetInt(4, 2500);
        b.SetInt(12, 1);
        gMastBeamMetal->AddCopy(b);
        for (Integer kind : {1, 8}) {
            TMetalData r;
            r.SetCode(700 + kind);
            r.SetInt(10, kind);
            gMastColmMetal->AddCopy(r);
        }
        TColmRec c{};
        c.Pos = {0, 0};
        c.Width = c.Depth = 10500;
        c.ColmType = 1;
        c.FloorLo = 2;
        c.FloorHi = 3;
        Upper = OfsBaseValue(kBaseColumn) + P.M->Columns[AddColm(c, false)].ID;
        for (int32_t i : {3, 4}) {
            TBeamRec r = P.M->Beams[i];
            r.Mark = 1;
            if (i == 4) r.EndFlags1 |= 1;
            P.M->Beams[i] = r;
        }
        TColmRec lo = P.M->Columns[1];
        lo.Mark = 1;
        P.M->Columns[1] = lo;
    }
    Integer Joint(Integer Member, Byte End) {
        const std::array<Double, 3> v{-1, 0, 0};
        const Integer no = AddKanaRec(Member, 1, 0, v, 0, 0, 0, 0, 0, 0, 0, 0);
        SetMemberEndJointNo(Member, End, no);
        return no;
    }
    static TKanaRec Rec(Integer No) {
        TKanaRec k{};
        CopyKanaRec(No, k);
        return k;
    }
};

TEST_P(TSchemeRun, EndAndStackedHardwareOnThePortal) {
    const int scheme = GetParam();
    Settings.Maker(scheme, {});
    const Integer west = Joint(P.West, 1), east = Joint(P.East, 0), lo = Joint(P.Col[0], 1), up = Joint(Upper, 0);
    InstallScheme0Family();
    InstallScheme1Family();
    InstallScheme2Family();
    InstallScheme457Family();
    TMetalPlaceSettings s;
    TNullProgressWindow progress;
    PlaceMetalsByType(scheme, s, 0, nullptr, progress);
    SetHardwareSchemeFamily(0, nullptr);
    SetHardwareSchemeFamily(1, nullptr);
    SetHardwareSchemeFamily(2, nullptr);
    for (int k : {4, 5, 7}) SetHardwareSchemeFamily(k, nullptr);

    // West beam end 1 meets the east beam, which comes later: S2 = 0.
    // Schemes 0 and 1 keep the reference height, schemes 2, 4 and 5 write 0.
    EXPECT_EQ(Rec(west).Values.get(0), 101);
    EXPECT_EQ(Rec(west).Values.get(1), 0);
    EXPECT_EQ(Integer(Rec(west).Partner), P.East);
    EXPECT_DOUBLE_EQ(double(Rec(west).Real161), scheme <= 1 ? 2500 : 0);
    // Locked: unchanged.
    EXPECT_EQ(Rec(east).Values.get(0), -1);
    EXPECT_EQ(Integer(Rec(east).Partner), P.East);
    // Stacked: schemes 0, 4 and 5 the kind-8 row (4 and 5: no default
    // for the upper column), schemes 1 and 2 the kind-1 row (for scheme 1:
    // not listed, off the perimeter, no beams on both axes at the head);
    // S2 1 / 2.
    const double hw = scheme == 1 || scheme == 2 ? 701 : 708;
    EXPECT_EQ(Rec(lo).Values.get(0), hw);
    EXPECT_EQ(Rec(lo).Values.get(1), 1);
    EXPECT_EQ(Rec(up).Values.get(0), hw);
    EXPECT_EQ(Rec(up).Values.get(1), 2);
    // 柱勝ち負け 0: scheme 0 sets S3; the others take S3 from a head offset of 0.
    EXPECT_EQ(Rec(lo).Values.get(2), scheme == 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Schemes, TSchemeRun, ::testing::Values(0, 1, 2, 4, 5));

}  // namespace
