#include <gtest/gtest.h>

#include <memory>

#include "core/masters/master_catalogue.h"
#include "joints/hardware/placement_driver.h"
#include "joints/schemes/scheme0.h"
#include "joints/schemes/scheme1.h"
#include "joints/schemes/scheme2.h"
#include "joints/schemes/scheme457.h"
#include "joints/tests/joint_fixtures.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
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
        Upper = OfsBaseValue(kBaseColumn) + P.M->Columns[AddColm(Model(), c, false)].ID;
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
        const Integer no = AddKanaRec(Model(), Member, 1, 0, v, 0, 0, 0, 0, 0, 0, 0, 0);
        SetMemberEndJointNo(Model(), Member, End, no);
        return no;
    }
    static TKanaRec Rec(Integer No) {
        TKanaRec k{};
        CopyKanaRec(Model(), No, k);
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
    PlaceMetalsByType(Model(), scheme, s, 0, nullptr, progress);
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

#include "joints/schemes/scheme3.h"
#include "model/tables/model_appends.h"

namespace {

// Scheme 3 on the portal: the 210 mm beam into the girder takes the first
// pattern of its class ("21"); its bolts pass the girder to the building's
// outer face (the outline runs along the girder), so its end gets the
// counterbore mark. A second beam into the girder with a locked end keeps
// its record as it was.
TEST(Scheme3Run, PatternCounterboreAndLockedEndOnThePortal) {
    for (bool withOutline : {true, false}) {
        TJointSettings settings;
        TPortal p;
        TScopedGlobal<std::unique_ptr<TList_MetalData>> beam{gMastBeamMetal, std::make_unique<TList_MetalData>()};
        TScopedGlobal<std::unique_ptr<TList_MetalData>> colm{gMastColmMetal, std::make_unique<TList_MetalData>()};
        for (Integer key : {11, 12, 21, 22}) {
            TMetalData r;
            r.SetCode(100 + key);
            r.SetInt(4, 2500);
            r.SetInt(12, key);
            gMastBeamMetal->AddCopy(r);
        }
        settings.Maker(3, {});
        TPerimeterRec outline{};
        outline.RegionKind = 0;
        outline.Floor = 1;
        const std::vector<TPoint2D> pts = {{0, 0}, {364000, 0}, {364000, 300000}, {0, 300000}, {0, 0}};
        const std::vector<Byte> attrs(pts.size(), 0);
        if (withOutline) AddPerimeter(Model(), outline, pts, attrs);
        const Integer locked = p.AddBeamAt({100000, 5250}, {100000, 150000}, 21000);
        auto joint = [](Integer Member, Byte End) {
            const std::array<Double, 3> v{-1, 0, 0};
            const Integer no = AddKanaRec(Model(), Member, 1, 0, v, 0, 0, 0, 0, 0, 0, 0, 0);
            SetMemberEndJointNo(Model(), Member, End, no);
            return no;
        };
        const Integer b = joint(p.Beam, 0), l = joint(locked, 0);
        SetMemberEndFlagBit(Model(), locked, 0, 0, 0);
        SetMemberEndCode(Model(), p.Beam, 0, 0);
        SetMemberEndCode(Model(), locked, 0, 0);
        TBeamRec g = p.M->Beams[1];
        g.Mark = 1;
        p.M->Beams[1] = g;
        InstallScheme3Family();
        TMetalPlaceSettings s;
        TNullProgressWindow progress;
        PlaceMetalsByType(Model(), 3, s, 0, nullptr, progress);
        SetHardwareSchemeFamily(3, nullptr);

        TKanaRec kb{}, kl{};
        CopyKanaRec(Model(), b, kb);
        CopyKanaRec(Model(), l, kl);
        EXPECT_EQ(kb.Values.get(0), 121);
        EXPECT_EQ(Integer(kb.Partner), p.Girder);
        EXPECT_DOUBLE_EQ(double(kb.Real161), 2500);
        Integer code = -9;
        GetMemberEndCode(Model(), p.Beam, 0, code);
        EXPECT_EQ(code, withOutline ? 1 : 0);  // off the outline the nut needs no counterbore
        EXPECT_EQ(kl.Values.get(0), -1);
        EXPECT_EQ(Integer(kl.Partner), locked);
        GetMemberEndCode(Model(), locked, 0, code);
        EXPECT_EQ(code, 0);
    }
}

}  // namespace
