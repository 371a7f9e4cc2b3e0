/*
 * Builds the machining record of single members in a small model and compares it with values
 * worked out by hand. Most tests add an element, pass its address with a mode and settings to
 * MakeKakoData and read the record it fills. That record may be used again for the next member, so
 * clearing it is part of what is tested. The counterbore rule is instead run directly on a record
 * filled by hand. Lengths are in hundredths of a millimetre.
 */
#include "machining/kako_build.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/settings/environment_globals.h"
#include "core/masters/master_catalogue.h"
#include "machining/tests/machining_fixture.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/tables/element_bases.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/scoped_global.h"

namespace {

using namespace machining_fixture;

// The storey levels are set before every test because heights come from them: a sleeper's top on
// storey 1 is 50000, and a column from there to 330000 is 280000 long.
class KakoBuild : public ::testing::Test {
protected:
    void SetUp() override { Levels(*model); }
    std::unique_ptr<TNCSet> Set(uint8_t Kind) { return Settings(folder, Kind); }

    TScopedModel model;
    TPrivateFolder folder{"nuperaku-kako-"};
    std::unique_ptr<TKakoData> kako = std::make_unique<TKakoData>();
};

TEST_F(KakoBuild, SleeperEndCodeTwoExtendsItsStart) {
    const TPoint2D a{91000, 182000}, b{455000, 182000};
    int32_t n = AddSleeper(Model(), SillRec(a, b), 0, 0);
    TSillRec s = model->Sleepers[n];
    s.EndFlags1 = 0x20;  // end code 2 at the start
    model->Sleepers[n] = s;
    auto set = Set(1);
    EXPECT_EQ(MakeKakoData(Model(), KakoMode({0}), *set, OfsAddress(kBaseSleeper, n), *kako), 0);
    EXPECT_EQ(kako->KakoKind, 3);
    EXPECT_EQ(kako->MemberClass, 2);
    // 大引きクリア２, 124.5 mm by default, beyond the start only.
    EXPECT_NEAR(V(kako->StartPt.X), 91000 - 12450, 1e-6);
    EXPECT_NEAR(V(kako->EndPt.X), 455000, 1e-6);
    // The start point itself moves here, so Length includes the extension. With the joists' end
    // joints further down Length stays as drawn and only Length2 grows.
    EXPECT_NEAR(kako->Length, 364000 + 12450, 1e-6);
    EXPECT_NEAR(kako->StartTop, 50000, 1e-6);  // storey 1
}

TEST_F(KakoBuild, GridOffsetOnlyAlongTheAxes) {
    auto set = Set(1);
    // 45 degrees: no offset.
    int32_t diag = AddBeam(Model(), BeamRec({0, 0}, {91000, 91000}), 0, 0);
    MakeKakoData(Model(), KakoMode({1}), *set, OfsAddress(kBaseBeam, diag), *kako);
    EXPECT_EQ(V(kako->SnapOffset.X), 0);
    EXPECT_EQ(V(kako->SnapOffset.Y), 0);
    // 90 degrees, 3 mm beside the grid line: ±300 by the sign of 梁Y.
    int32_t along = AddBeam(Model(), BeamRec({91300, 0}, {91300, 182000}), 0, 0);
    // The beam runs along Y at x = 91300. The nearest grid line is one 910 mm module from the
    // origin, at 91000, so 300 remains across the member and nothing along it.
    MakeKakoData(Model(), KakoMode({1}), *set, OfsAddress(kBaseBeam, along), *kako);
    EXPECT_NEAR(std::fabs(V(kako->SnapOffset.X)), 300, 1e-6);
    EXPECT_EQ(V(kako->SnapOffset.Y), 0);
    const double plus = kako->SnapOffset.X;
    // The cast stores -1 as 255 in a byte, so the build has to read the setting as signed for the
    // offset to change sides.
    set->MachineIni->BeamY = static_cast<uint8_t>(-1);
    MakeKakoData(Model(), KakoMode({1}), *set, OfsAddress(kBaseBeam, along), *kako);
    EXPECT_NEAR(V(kako->SnapOffset.X), -plus, 1e-6);
}

// The rows and lists filled between the two builds belong to features this column lacks. The
// second build would not overwrite them by itself, so they vanish only if the whole record is
// cleared first.
TEST_F(KakoBuild, TwoBuildsInOneRecordLeaveNothingOfTheFirst) {
    auto set = Set(1);
    int32_t beam = AddBeam(Model(), BeamRec({0, 0}, {182000, 0}), 0, 0);
    int32_t column = AddColm(Model(), ColumnRec({0, 0}, 1), false);
    MakeKakoData(Model(), KakoMode({0}), *set, OfsAddress(kBaseBeam, beam), *kako);
    // What the first member's builders might have left.
    kako->HoleCount = 4;
    kako->MidJointCount = 2;
    kako->MidJoints[1].AboveId.set(2, 6000001);
    kako->MidJoints[1].FaceUsed.set(2, 255);
    kako->HiuchiList.Add();
    kako->SokuList.Add();
    kako->DouBList.Add();
    kako->StartPartnerDepth[1] = 700;
    kako->HipCutCount = 1;

    EXPECT_EQ(MakeKakoData(Model(), KakoMode({0}), *set, OfsAddress(kBaseColumn, column), *kako), 0);
    EXPECT_EQ(kako->KakoKind, 0);
    EXPECT_EQ(kako->MemberId, MemberIdFromIndex(Model(), OfsAddress(kBaseColumn, column)));
    EXPECT_EQ(kako->HoleCount, 0);
    EXPECT_EQ(kako->MidJointCount, 0);
    EXPECT_EQ(kako->HipCutCount, 0);
    // An absent member is marked by -1, not 0, so zeroing the record's memory would not be enough
    // to clear it.
    EXPECT_EQ(kako->MidJoints[1].AboveId.get(2), -1);
    EXPECT_EQ(kako->MidJoints[1].FaceUsed.get(2), 0);
    EXPECT_EQ(kako->HiuchiList.Count() + kako->SokuList.Count() + kako->DouBList.Count(), 0);
    EXPECT_EQ(kako->StartPartnerDepth[1], 0);
    // The column's own values.
    EXPECT_EQ(kako->MemberClass, 11);  // not a through column, lower storey 1
    EXPECT_NEAR(kako->Length, 330000 - 50000, 1e-6);
}

TEST_F(KakoBuild, AFailedBuildSaysWhy) {
    auto set = Set(1);
    int32_t beam = AddBeam(Model(), BeamRec({0, 0}, {182000, 0}, 9), 0, 0);  // no storey 9
    try {
        MakeKakoData(Model(), KakoMode({0}), *set, OfsAddress(kBaseBeam, beam), *kako);
        // Reached only when nothing was thrown; without it a build that succeeds would pass the
        // test unnoticed.
        ADD_FAILURE() << "the build of a beam on a missing storey went through";
    } catch (const EKakoBuildError& E) {
        // The stock English text of the range check is said in Japanese.
        EXPECT_EQ(E.Message(), "部材の値が範囲を超えています（Range check error）。");
    }
    // A base without machining: a cleared record with its identifier.
    int32_t wall = AddWall(Model(), TWallRec{}, 0, false, {});
    // Kind 5 is put in beforehand so that the 0 read afterwards can only come from the call.
    kako->KakoKind = 5;
    EXPECT_EQ(MakeKakoData(Model(), KakoMode({0}), *set, OfsAddress(kBaseWall, wall), *kako), 0);
    EXPECT_EQ(kako->KakoKind, 0);
    EXPECT_EQ(kako->MemberId, MemberIdFromIndex(Model(), OfsAddress(kBaseWall, wall)));
}

// The master is replaced by an empty list, so code 77 cannot be found. That is not a failure: the
// build still returns 0, with -1 as the master code and no length.
TEST_F(KakoBuild, BraceMissingFromItsMasterHasNoLength) {
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> master(gMastHiuchi, std::make_unique<TList_MastGeneral>());
    auto set = Set(1);
    THiuchiRec h{};
    h.MasterCode = 77;
    h.Floor = 2;
    h.Width = 9000;
    h.Depth2 = 9000;
    h.Line = {{0, 0}, {60000, 60000}};
    model->Hiuchi.Append(h);
    EXPECT_EQ(MakeKakoData(Model(), KakoMode({0}), *set, OfsAddress(kBaseHiuchi, 1), *kako), 0);
    EXPECT_EQ(kako->KakoKind, 17);
    EXPECT_EQ(kako->MasterCode, -1);
    EXPECT_EQ(kako->Length, 0);
    // 火打ち切欠深さ 15 mm: 1500 / √2 rounded half up.
    EXPECT_EQ(kako->EndValues.Hiuchi.BraceNotchOffset, 1061);
    // The seat is the brace's own width less the notch, 9000 - 1061 = 7939. It comes from the
    // element, which is why it is there even without a master row.
    EXPECT_EQ(kako->EndValues.Hiuchi.BraceSeatWidth, 9000 - 1061);
}

TEST_F(KakoBuild, JoistsOfKindFiveTakeTheDefaultEndJoint) {
    TJoistRec j{};
    j.Floor = 2;
    j.Width = 4500;
    j.Depth = 4500;
    // With -1 at both ends the joist has no joint record of its own, so code 19 and its depth of
    // 1500 come from the settings.
    j.JointNo1 = j.JointNo2 = -1;
    j.Line = {{0, 0}, {91000, 0}};
    int32_t n = AddJoist(Model(), j);
    auto set = Set(5);
    MakeKakoData(Model(), KakoMode({0}), *set, OfsAddress(kBaseJoist, n), *kako);
    EXPECT_EQ(kako->KakoKind, 7);
    EXPECT_EQ(V(kako->StartJoint.Code), 19);
    EXPECT_EQ(V(kako->EndJoint.Code), 19);
    EXPECT_EQ(V(kako->StartJoint.Real145), 1500);  // 根太欠き
    // 大入れ adds its depth beyond both ends.
    EXPECT_NEAR(kako->StartExtension, 1500, 1e-6);
    EXPECT_NEAR(kako->Length, 91000, 1e-6);
    // The joint's depth counts once for each end: 91000 + 2 x 1500 = 94000.
    EXPECT_NEAR(kako->Length2, 91000 + 2 * 1500, 1e-6);
    EXPECT_EQ(kako->StartTop, 0);
}

// The rule gets only the record and one number, so it finds the seat sizes through the global
// metal master, which is why a list with a single row is installed here.
TEST(CounterboreRule, OnceFromTheFirstJointThatFitsAndNeverOnTopHolesOfLineMembers) {
    TScopedGlobal<std::unique_ptr<TList_MetalData>> master(gMastBeamMetal, std::make_unique<TList_MetalData>());
    auto row = std::make_unique<TMetalData>();
    row->SetCode(5);
    row->SetInt(14, 4000);   // seat width
    row->SetInt(15, 12000);  // seat height: 12000 / 100 mm
    row->SetInt(16, 300);    // extra counterbore: 3 mm
    gMastBeamMetal->Add(std::move(row));
    auto k = std::make_unique<TKakoData>();
    k->Clear();
    // Marks one face of a middle joint as used and gives it metal code 5, the code of the master
    // row above; that link leads to the seat and the extra counterbore.
    auto joint = [&](int m, int face, double level, double depth, double pos) {
        TMidJointRec& r = k->MidJoints[m];
        r.FaceUsed.set(static_cast<size_t>(face), 255);
        TKanaRec j{};
        j.Values.set(0, 5);
        r.FaceJoint.set(static_cast<size_t>(face), j);
        r.PartnerLevel.set(static_cast<size_t>(face), level);
        r.PartnerDepth.set(static_cast<size_t>(face), depth);
        r.Pos = pos;
    };
    auto hole = [&](int i, Byte face, double x, double z) {
        THoleRec h{};
        h.HoleClass = 1;
        h.Face = face;
        h.X = x;
        h.Z = z;
        h.Counterbore = 2100;
        k->Holes[i] = h;
    };

    // A column: the hole on face 0 looks at face 2; two joints fit, the first counts.
    k->KakoKind = 0;
    // Both joints give the same seat, 30000 - 10000 = 20000 up to 20000 + 12000 = 32000. The hole
    // at 25000 lies inside both and still gains 300 once: 2400, not 2700.
    k->MidJointCount = 2;
    joint(1, 2, 30000, 10000, 0);  // seat from 20000 to 32000
    joint(2, 2, 30000, 10000, 0);
    hole(1, 0, 25000, 0);
    hole(2, 0, 90000, 0);  // far above the seat
    k->HoleCount = 2;
    ApplyCounterboreRule(*k, 5000);
    EXPECT_EQ(V(k->Holes[1].Counterbore), 2100 + 300);
    EXPECT_EQ(V(k->Holes[2].Counterbore), 2100);

    // A beam: a hole on the top face has no opposite side and stays.
    k->KakoKind = 1;
    // The count of 1 puts the second joint of the column case out of play. Both holes are written
    // afresh, so their counterbores start from 2100 again. Faces pair differently here: 1 is
    // opposite 0, while on the column 0 was opposite 2.
    k->MidJointCount = 1;
    joint(1, 0, -10000, 0, 50000);
    hole(1, 2, 50000, 5000);
    hole(2, 1, 50000, 5000);  // side face 1 looks at face 0
    ApplyCounterboreRule(*k, 5000);
    EXPECT_EQ(V(k->Holes[1].Counterbore), 2100);
    EXPECT_EQ(V(k->Holes[2].Counterbore), 2100 + 300);
}

}  // namespace
