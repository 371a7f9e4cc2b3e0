#include "machining/linemembers/roof_plane_stages.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "core/settings/nc_settings.h"
#include "core/settings/roof_settings.h"
#include "machining/kako_build.h"
#include "machining/tests/machining_fixture.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/edits/roof_upkeep.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/model_appends.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/string_list.h"
#include "tests/support/scoped_global.h"

namespace {

using namespace machining_fixture;

// A beam of 105 x 240 along X on storey 2, its top at the level (3300 mm).
class RoofStages : public ::testing::Test {
protected:
    void SetUp() override {
        Levels(*model);
        beam = AddBeam(Model(), BeamRec({0, 0}, {100000, 0}), 0, 0);
    }
    std::unique_ptr<TNCSet> Env(const std::string& Line) {
        TStringList ini;
        ini.Add("[仕口環境]");
        ini.Add(Line);
        ini.SaveToFile(folder.Path() + "env.ini");
        auto s = std::make_unique<TNCSet>(folder.Path() + "Master", folder.Path() + "env.ini",
                                          folder.Path() + "machine.ini");
        s->NcKind = 1;
        return s;
    }
    // A level hip along Y at X, its top Z over storey 2.
    void Hip(double X, double Z) {
        TRosuRec r{};
        r.Kind = kKindSumigi;
        r.Floor = 2;
        r.Width = r.Depth = 10500;
        r.Z1 = r.Z2 = Z;
        r.P1 = r.Q1 = {X, -50000}, r.P2 = r.Q2 = {X, 50000};
        AddRosu(Model(), r, false);
    }
    TKakoResultSet Build(TNCSet& Set) {
        return MakeKakoData(Model(), KakoMode({0}), Set, OfsAddress(kBaseBeam, beam), *kako);
    }

    TScopedModel model;
    TPrivateFolder folder{"nuperaku-roof-stages-"};
    std::unique_ptr<TKakoData> kako = std::make_unique<TKakoData>();
    int32_t beam = 0;
};

// A level hip 105 mm deep: its underside exactly at the beam's top still
// seats on it, 0.1 mm higher it does not; "隅谷下欠き" 1 (the default)
// leaves the seats to the hip.
TEST_F(RoofStages, HipSeatsOnlyWhereItsUndersideReachesTheTop) {
    auto set = Env("隅谷下欠き=0");
    Hip(50000, 10500);
    Hip(70000, 10510);
    ASSERT_EQ(Build(*set), 0);
    ASSERT_EQ(kako->HipCutCount, 1);
    const THipCutRec c = kako->HipCuts[1];
    EXPECT_EQ(c.IsValley, 0);
    EXPECT_DOUBLE_EQ(c.CrossPos, 50000);
    EXPECT_DOUBLE_EQ(c.CutDepth, 0);
    EXPECT_DOUBLE_EQ(c.Overshoot, 0);
    EXPECT_DOUBLE_EQ(c.HipDir, 900);  // level: from its first end to its second
    EXPECT_EQ(c.Quadrant, 2);
    EXPECT_DOUBLE_EQ(c.HipSlope, 0);
    EXPECT_DOUBLE_EQ(c.HipWidth, 10500);

    auto defaults = Env("垂木下欠き=0");
    ASSERT_EQ(Build(*defaults), 0);
    EXPECT_EQ(kako->HipCutCount, 0);
}

// 10 mm beyond the beam's end the hip still seats on its 105 mm width,
// with the overshoot; an eleventh hip has no room.
TEST_F(RoofStages, HipBeyondTheEndAndTheEleventhHip) {
    auto set = Env("隅谷下欠き=0");
    Hip(101000, 10500 - 1000);
    ASSERT_EQ(Build(*set), 0);
    ASSERT_EQ(kako->HipCutCount, 1);
    const THipCutRec c = kako->HipCuts[1];
    EXPECT_DOUBLE_EQ(c.Overshoot2, 1000);
    EXPECT_DOUBLE_EQ(c.CutDepth, 1000);
    // The finishing pass puts a crossing beyond the end at the end.
    EXPECT_DOUBLE_EQ(c.CrossPosSigned, 101000);
    EXPECT_DOUBLE_EQ(c.CrossPos, 100000);

    for (int i = 0; i < 10; ++i) Hip(5000.0 + 9000 * i, 10500 - 1000);
    EXPECT_EQ(Build(*set), KakoBit(HipCutTableFull));
    EXPECT_EQ(kako->HipCutCount, 10);
}

// Under 屋根仕様 2 a roof face over the beam whose plane, kept two records
// on, lies 12.1 mm under the beam's top at its low side cuts a seat along
// that side over the whole length. A face at the end of the table has no
// plane record and cuts nothing.
class RoofPlaneSeats : public RoofStages {
protected:
    void SetUp() override {
        RoofStages::SetUp();
        TRoofBodyRec body{};
        body.Floor = 2, body.ID = 1, body.SlopeNum = 400, body.SlopeDen = 1000;
        model->RoofBodies.Append(body);
        TKetaRec k{};
        k.Floor = 2, k.RoofBodyID = 1, k.ID = 1, k.SlopeNum = 400, k.SlopeDen = 1000;
        k.P1 = {-50000, -50000}, k.P2 = {150000, -50000};
        AddKeta(*model, k, "桁");
        clear.emplace(gRoofClearance);
        gRoofClearance.RoofSpec = 2;
    }
    void Face(double PlaneB, double PlaneD) {
        TRoofFaceRec f{};
        f.Floor = 2, f.Layer = 0, f.RoofBodyID = 1, f.KetaID = 1, f.FaceNo = 1;
        f.PlaneB = PlaneB, f.PlaneC = -1, f.PlaneD = PlaneD;
        AddRoofFace(*model, f,
                    std::vector<TPoint2D>{{-50000, -50000}, {150000, -50000}, {150000, 50000}, {-50000, 50000}});
    }
    std::optional<TScopedGlobal<TClear>> clear;
};

TEST_F(RoofPlaneSeats, FaceOverTheWholeBeamCutsOneSeat) {
    auto set = Env("隅谷下欠き=1");
    Face(0, 0);
    Face(0, 0);
    ASSERT_EQ(Build(*set), 0);
    EXPECT_EQ(kako->TaruList[0].Count() + kako->TaruList[1].Count(), 0);  // no plane two on

    Face(0.4, -100);  // z = 0.4 y − 100 mm: 121 mm down at y = −52.5 mm
    ASSERT_EQ(Build(*set), 0);
    ASSERT_EQ(kako->TaruList[0].Count(), 1);
    EXPECT_EQ(kako->TaruList[1].Count(), 0);
    const TBeamTaru& t = *kako->TaruList[0].GetItem(0);
    EXPECT_DOUBLE_EQ(t.SeatLength, 100000);
    EXPECT_DOUBLE_EQ(t.Centre, 50000);
    EXPECT_NEAR(t.Drop, 12100, 1e-6);
    EXPECT_DOUBLE_EQ(t.Rise, 400);
}

// An upper-storey beam whose start lies 10 mm inside a verge (ケラバ) of a
// roof face, the face's top 50 mm above the beam's top and its underside
// below it: both start corners are cut to the roof plane less the roof
// build-up, "ケラバカット" 90 mm square to a 4寸 slope = 90 × √116 / 10 =
// 96.93 mm vertical. A cross girder 800 mm along gives the edge distance.
class UpperRoofCuts : public RoofStages {
protected:
    void SetUp() override {
        RoofStages::SetUp();
        TRoofBodyRec body{};
        body.Floor = 2, body.ID = 1;
        model->RoofBodies.Append(body);
        TKetaRec k{};
        k.Floor = 2, k.RoofBodyID = 1, k.ID = 1, k.SlopeNum = 400, k.SlopeDen = 1000, k.Overhang = 5000;
        k.P1 = {-1000, -50000}, k.P2 = {150000, -50000};
        AddKeta(*model, k, "桁");
        TKetaRec cross = k;
        cross.ID = 2, cross.P1 = {80000, -50000}, cross.P2 = {80000, 50000};
        AddKeta(*model, cross, "桁");
        for (Byte layer : {Byte(1), Byte(2)}) {
            TRoofFaceRec f{};
            f.Floor = 2, f.Layer = layer, f.RoofBodyID = 1, f.KetaID = layer == 1 ? 1 : 0, f.FaceNo = 1;
            f.PlaneC = -1, f.PlaneD = layer == 1 ? 50 : -200;  // z = 50 mm, -200 mm
            AddRoofFace(*model, f, std::vector<TPoint2D>{{-1000, -50000}, {150000, -50000}, {150000, 50000}, {-1000, 50000}});
        }
        TRoofLineRec verge{};
        verge.Floor = 2, verge.LineKind = 1;
        verge.P1 = {-1000, 50000}, verge.P2 = {-1000, -50000};
        model->RoofLines.Append(verge);
    }
};

TEST_F(UpperRoofCuts, StartCornersNearAVergeAreCutToTheRoofPlane) {
    auto set = Env("垂木下欠き=0");
    ASSERT_EQ(Build(*set), 0);
    const double k = 9693;  // 9000 / 10 × √116, rounded
    EXPECT_NEAR(900 * std::sqrt(116.0), 9693.3, 0.1);
    const TRoofEdgeCutRec r = kako->StartRoofCut;
    EXPECT_EQ(r.CutKind, 2);
    EXPECT_DOUBLE_EQ(r.EdgeDist, 80000);
    EXPECT_DOUBLE_EQ(r.DropA, 330000 - (335000 - k));
    EXPECT_DOUBLE_EQ(r.DropB, r.DropA);
    EXPECT_DOUBLE_EQ(r.Drop, r.DropA);
    EXPECT_DOUBLE_EQ(r.Pitch, 400);
    // The far end is nowhere near a verge.
    EXPECT_EQ(TRoofEdgeCutRec(kako->EndRoofCut).CutKind, 0);
    // A face without its eave line cuts nowhere (the other face decides).
    EXPECT_DOUBLE_EQ(RoofCutHeightAt(TKakoBuild(Model(), KakoMode({0}), *set, 0, *kako), 2, {0, 0}), 2147483647.0);
}

TEST_F(UpperRoofCuts, NoCutOnTheFirstStoreyOrAtAJointedEnd) {
    auto set = Env("垂木下欠き=0");
    // The same beam as a first-storey one, its top raised to the same height
    // and a cross girder of its storey: only its storey keeps it uncut.
    TBeamRec r = model->Beams[beam];
    r.Floor = 1;
    r.Z = 330000 - 50000;
    model->Beams[beam] = r;
    TKetaRec cross = model->Keta[2];
    cross.Floor = 1, cross.ID = 3;
    AddKeta(*model, cross, "桁");
    ASSERT_EQ(Build(*set), 0);
    EXPECT_EQ(TRoofEdgeCutRec(kako->StartRoofCut).CutKind, 0);
    EXPECT_DOUBLE_EQ(TRoofEdgeCutRec(kako->StartRoofCut).EdgeDist, 0);

    r.Floor = 2;
    r.Z = 0;
    const std::array<Double, 7> values{};
    r.JointNo1 = AddKanaRec(Model(), 0, 19, 0, values, 0, 0, 0, 0, 0, 0, 0, 0);
    model->Beams[beam] = r;
    ASSERT_EQ(Build(*set), 0);
    EXPECT_EQ(kako->StartJoint.Code, 19);
    EXPECT_EQ(TRoofEdgeCutRec(kako->StartRoofCut).CutKind, 0);
}

}  // namespace
