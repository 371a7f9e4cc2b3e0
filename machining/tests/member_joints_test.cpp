/*
 * Tests of how a member's machining record collects what its neighbours and end records put on it:
 * joints along its length, bolt and hardware holes, braces, rafter seats and end data. The shared
 * girder is drawn from east to west and the build turns it, so data of the drawn end appear at the
 * start. Tests either run MakeKakoData over the model or call one step of TKakoBuild on a record
 * they fill themselves. Mid joint faces are 0 and 1 for the sides, 2 for the top and 3 for the
 * underside; lengths are hundredths of a millimetre.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/settings/nc_joint_env.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "joints/runs/model_joint_rules.h"
#include "machining/kako_build.h"
#include "machining/tests/machining_fixture.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/services/edit_services.h"
#include "model/tables/element_bases.h"
#include "model/tables/roof_records.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/scoped_global.h"

namespace {

using namespace machining_fixture;

// A girder on two columns, drawn from east to west, at storey 2 (top
// 3300 mm, 105 x 240 mm).
class MemberJoints : public ::testing::Test {
protected:
    void SetUp() override {
        Levels(*model);
        TColmRec c = ColumnRec({0, 0}, 1);
        c.Z2 = -24000;  // the head carries the girder's underside
        AddColm(Model(), c, false);
        c.Pos = c.RefPoint = {364000, 0};
        AddColm(Model(), c, false);
        // Joint 501 belongs to the second drawn end, at x = 0, so it has to turn up as StartJoint
        // once the girder is turned.
        TKanaRec drawnEnd{};
        drawnEnd.JointNo = 501;
        drawnEnd.Code = 19;
        model->Kana.Append(drawnEnd);
        girder = AddBeam(*model, BeamRec({364000, 0}, {0, 0}), 0, 0);
        TBeamRec g = model->Beams[girder];
        g.JointNo2 = 501;
        model->Beams[girder] = g;
        girderId = MemberIdFromIndex(Model(), OfsAddress(kBaseBeam, girder));
    }
    std::unique_ptr<TNCSet> Set(uint8_t Kind = 1) { return Settings(folder, Kind); }
    TKakoResultSet Build(TKakoMode Mode, TNCSet& S) {
        return MakeKakoData(Model(), Mode, S, OfsAddress(kBaseBeam, girder), *kako);
    }

    TScopedModel model;
    // A mode 0 build needs the joint rules for the end names and throws EKakoBuildError when none
    // are installed.
    TModelJointRulesScope rules;
    TPrivateFolder folder{"nuperaku-joints-"};
    std::unique_ptr<TKakoData> kako = std::make_unique<TKakoData>();
    int32_t girder = 0;
    Integer girderId = 0;
};

// The positions 182000 and 182050 are 50 apart, inside the 1 mm within which a free face of an
// existing record is taken, so both side beams land in one record on faces 0 and 1. The beam
// ending at 5350 misses the side at 5250 by 100 and gives no joint.
TEST_F(MemberJoints, ReversedGirderTakesBothSideBeamsInOneRecord) {
    // North side (face 1 once turned west to east) and south side, 0.5 mm
    // apart along the girder; a third beam stops 1.0 mm short of the side.
    AddBeam(Model(), BeamRec({182000, 100000}, {182000, 5250}), 0, 0);
    AddBeam(Model(), BeamRec({182050, -100000}, {182050, -5250}), 0, 0);
    AddBeam(Model(), BeamRec({273000, 100000}, {273000, 5350}), 0, 0);
    auto set = Set();
    ASSERT_EQ(Build(KakoMode({0}), *set), 0);
    EXPECT_EQ(kako->Reversed, 255);
    EXPECT_EQ(V(kako->StartJoint.JointNo), 501);
    EXPECT_NEAR(V(kako->StartPt.X), 0, 1e-6);
    int sides = 0, posts = 0;
    for (int i = 1; i <= kako->MidJointCount; ++i) {
        const TMidJointRec& r = kako->MidJoints[i];
        if (r.FaceUsed.get(0) != 0 || r.FaceUsed.get(1) != 0) {
            ++sides;
            EXPECT_EQ(r.FaceUsed.get(0), 255);
            EXPECT_EQ(r.FaceUsed.get(1), 255);
            EXPECT_NEAR(V(r.Pos), 182050, 1e-6);
            EXPECT_NEAR(r.PartnerWidth.get(0), 10500, 1e-6);
            EXPECT_NEAR(r.PartnerLevel.get(1), 0, 1e-6);
        }
        if (r.FaceUsed.get(3) == 255) ++posts;
    }
    EXPECT_EQ(sides, 1);
    EXPECT_EQ(posts, 2);  // the two columns under it
}

// A hold-down closer than 10000 to the start counts as an end hole: 9900 gives HoleKind 1 and sets
// StartHoldDown, while 10000 gives kind 0 and leaves the flag at 0.
TEST_F(MemberJoints, HoldDownNearTheStartIsAnEndHole) {
    auto set = Set();
    struct Case {
        double Along;
        Byte Kind;
        double StartFlag;
    };
    for (const Case c : {Case{9900, 1, 1.0}, Case{10000, 0, 0.0}}) {
        TKakoData k;
        k.MemberId = girderId;
        k.Length = 364000;
        // This model contains the hold-down but no girder, so the identifier and length are put
        // into k by hand and the axis is passed to AddHoldDownHoles.
        TScopedModel local;
        Levels(*local);
        TKakoBuild b(*local, KakoMode({0}), *set, OfsAddress(kBaseBeam, girder), k);
        THoldDownRec hd{};
        hd.HostID = girderId;
        hd.Position = {c.Along, 0};
        local->HoldDowns.Append(hd);
        b.AddHoldDownHoles(girderId, {0, 0}, {364000, 0});
        ASSERT_EQ(k.HoleCount, 1) << c.Along;
        EXPECT_EQ(V(k.Holes[1].HoleKind), c.Kind) << c.Along;
        EXPECT_EQ(V(k.Holes[1].HoleClass), 3);
        EXPECT_NEAR(V(k.Holes[1].X), c.Along, 1e-6);
        EXPECT_EQ(k.EndValues.Line.StartHoldDown, c.StartFlag) << c.Along;
        EXPECT_EQ(k.EndValues.Line.EndHoldDown, 0.0);
    }
}

// Two braces meet the girder at the same point from opposite sides. They share one HiuchiList
// entry, with SideUsed indexed by -1 and 1, and one bolt hole. The drop of 6000 appears as a level
// of -6000, measured upwards, and as a hole Z of 6000, measured down from the top.
TEST_F(MemberJoints, BracesFromBothSidesShareOnePlaceAndOneHole) {
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> hiuchi(gMastHiuchi, std::make_unique<TList_MastGeneral>());
    auto* row = gMastHiuchi->Get(gMastHiuchi->Add(std::make_unique<TMastGeneral>()));
    row->Code = 7;
    row->SetInt(3, 1);  // a type that keeps the bolt at the crossing
    row->SetInt(5, 1);  // bolted
    for (double side : {5250.0, -5250.0}) {
        THiuchiRec h{};
        h.MasterCode = 7;
        h.Floor = 2;
        h.Width = 9000;
        h.Depth2 = 9000;
        h.Drop = 6000;  // 60 mm under the girder's top
        h.JointNo1 = h.JointNo2 = -1;
        h.Line = {{100000, side}, {191000, side * 19}};
        model->Hiuchi.Append(h);
    }
    auto set = Set();
    ASSERT_EQ(Build(KakoMode({0}), *set), 0);
    ASSERT_EQ(kako->HiuchiList.Count(), 1);
    const TBeamHiuchi* item = kako->HiuchiList.GetItem(0);
    EXPECT_EQ(item->SideUsed[-1], 255);
    EXPECT_EQ(item->SideUsed[1], 255);
    EXPECT_NEAR(item->Pos, 100000, 1e-6);
    EXPECT_NEAR(item->LevelDiff[1], -6000, 1e-6);
    ASSERT_EQ(kako->HoleCount, 1);
    EXPECT_EQ(V(kako->Holes[1].Mark), 0);
    EXPECT_NEAR(V(kako->Holes[1].X), 100000, 1e-6);
    EXPECT_NEAR(V(kako->Holes[1].Z), 6000, 1e-6);
    EXPECT_EQ(V(kako->Holes[1].Spare), 1);
}

// Mode 2 skips the mid joints, holes, braces and end names, though it still turns the member. The
// mode 0 build at the end shows what was skipped: the side beam and the two columns make three mid
// joints, and the hold-down makes one hole.
TEST_F(MemberJoints, ModeTwoRunsOnlyTheSeatsAndEndHardware) {
    AddBeam(Model(), BeamRec({182000, 100000}, {182000, 5250}), 0, 0);
    THoldDownRec hd{};
    hd.HostID = girderId;
    hd.Position = {50000, 0};
    model->HoldDowns.Append(hd);
    auto set = Set();
    {
        // The end names need the joint rules; mode 2 never asks for them.
        TScopedInstall<IModelJointRules> none(SetModelJointRules, nullptr, TryModelJointRules());
        EXPECT_EQ(Build(KakoMode({2}), *set), 0);
        EXPECT_THROW(Build(KakoMode({0}), *set), EKakoBuildError);
        EXPECT_EQ(Build(KakoMode({2}), *set), 0);
    }
    EXPECT_EQ(kako->Reversed, 255);
    EXPECT_EQ(kako->MidJointCount, 0);
    EXPECT_EQ(kako->HoleCount, 0);
    EXPECT_EQ(kako->HiuchiList.Count(), 0);
    EXPECT_EQ(kako->EndValues.Line.StartHoldDown, 0.0);
    ASSERT_EQ(Build(KakoMode({0}), *set), 0);
    EXPECT_EQ(kako->MidJointCount, 3);
    EXPECT_EQ(kako->HoleCount, 1);
}

// The turned directions run from 135 to 315 degrees, both boundaries included. 90 and 270 both set
// AlongY, but of the two only 270 is turned, so a member along Y runs from south to north.
TEST_F(MemberJoints, ReversalAtTheBoundaryDirections) {
    auto set = Set();
    struct Case {
        TPoint2D A, B;
        Byte Reversed, AlongY;
    };
    // 135.0 and 315.0 degrees turn; 134.9 and 315.1 do not; both directions
    // of the Y axis run along it.
    const double c = 100000;
    auto at = [&](double Deg) {
        const double r = Deg * 3.14159265358979323846 / 180;
        return TPoint2D{500000 + c * std::cos(r), 500000 + c * std::sin(r)};
    };
    const TPoint2D o{500000, 500000};
    for (const Case t : {Case{o, at(135.0), 255, 0}, Case{o, at(315.0), 255, 0}, Case{o, at(134.9), 0, 0},
                         Case{o, at(315.1), 0, 0}, Case{o, at(90.0), 0, 1}, Case{o, at(270.0), 255, 1}}) {
        const int32_t n = AddBeam(Model(), BeamRec(t.A, t.B), 0, 0);
        ASSERT_EQ(MakeKakoData(Model(), KakoMode({2}), *set, OfsAddress(kBaseBeam, n), *kako), 0);
        EXPECT_EQ(kako->Reversed, t.Reversed) << t.B.X << "," << t.B.Y;
        EXPECT_EQ(kako->AlongY, t.AlongY) << t.B.X << "," << t.B.Y;
    }
}

// FindOrAddMidJoint returns an index counted from 1, or 0 with MidJointTableFull set when a new
// record would be the hundredth. A full table still serves lookups: 5099.99 is 99.99 from record 6
// at 5000 and uses its free face 3, while 5100 is 100 away, needs a new record and gets 0.
TEST_F(MemberJoints, MidJointTableStopsAtNinetyNine) {
    auto set = Set();
    TKakoData k;
    TKakoBuild b(Model(), KakoMode({0}), *set, OfsAddress(kBaseBeam, girder), k);
    for (int i = 0; i < 99; ++i) EXPECT_EQ(b.FindOrAddMidJoint(i * 1000.0, 2, {i * 1000.0, 0}), i + 1);
    EXPECT_EQ(b.Result, 0);
    EXPECT_EQ(b.FindOrAddMidJoint(200000, 2, {200000, 0}), 0);
    EXPECT_EQ(b.Result, KakoBit(MidJointTableFull));
    EXPECT_EQ(k.MidJointCount, 99);
    // A free face of a record within 1 mm is taken; an exact millimetre is not.
    EXPECT_EQ(b.FindOrAddMidJoint(5099.99, 3, {5100, 0}), 6);
    EXPECT_EQ(b.FindOrAddMidJoint(5100, 3, {5100, 0}), 0);
}

// SubCount claims nine pins, but five are filled in and five are drilled, without an error bit.
// The fifth has an offset of -5000, which becomes Z = 5000 below the top.
TEST_F(MemberJoints, PinCountAboveFiveUsesFivePins) {
    auto set = Set();
    TKakoData k;
    k.Height = 24000;
    TKakoBuild b(Model(), KakoMode({0}), *set, OfsAddress(kBaseBeam, girder), k);
    TKanaRec j{};
    j.SubCount = 9;
    for (size_t p = 0; p < 5; ++p) j.Subs.set(p, TKanaSubEntry{2, -1000.0 * (p + 1)});
    b.AddJointPinHoles(1, j, 0, 0, 0, 50000, 0);
    EXPECT_EQ(b.Result, 0);
    EXPECT_EQ(k.HoleCount, 5);
    EXPECT_EQ(V(k.Holes[5].HoleClass), 5);
    EXPECT_NEAR(V(k.Holes[5].Z), 5000, 1e-6);
}

// Mode 0 moves the candidates into the hole table and leaves their list empty after the call.
// Sixty places with two holes each would give 120 holes; the table stops at 100 and sets
// HoleTableFull, and the calls still return true.
TEST_F(MemberJoints, HardwareCandidatesDoNotFillOverABuild) {
    TScopedGlobal<std::unique_ptr<TList_MetalData>> beamMetal(gMastBeamMetal, std::make_unique<TList_MetalData>());
    TMetalData item;
    item.Code = 12;
    item.SetInt(9, 2);
    // The heights are steps in millimetres, each added to the one before: 30 gives Z = 3000, then
    // 30 + 40 gives 7000.
    item.SetPosA(0, {10, 30, 0});
    item.SetPosA(1, {-10, 40, 0});
    gMastBeamMetal->AddCopy(item);
    auto set = Set();
    TKakoData k;
    k.Height = 24000;
    k.Width = 10500;
    TKakoBuild b(Model(), KakoMode({0}), *set, OfsAddress(kBaseBeam, girder), k);
    TKanaRec j{};
    j.Code = 1;
    j.Values.set(0, 12);
    // 60 hardware places, two holes each, along a long member.
    for (int i = 0; i < 60; ++i) EXPECT_TRUE(b.AddMetalHardwareHoles(0, 0, j, i * 5000.0, 24000, 0, 0, 24000));
    EXPECT_EQ(b.CandidateCount, 0);
    EXPECT_EQ(k.HoleCount, 100);
    EXPECT_EQ(b.Result, KakoBit(HoleTableFull));
    // Mode 1 keeps what lies in the member for its caller.
    TKakoBuild c(Model(), KakoMode({0}), *set, OfsAddress(kBaseBeam, girder), k);
    EXPECT_TRUE(c.AddMetalHardwareHoles(1, 0, j, 0, 24000, 0, 0, 24000));
    EXPECT_EQ(c.CandidateCount, 2);
    EXPECT_NEAR(V(c.Candidates[1].Z), 3000, 1e-6);
    EXPECT_NEAR(V(c.Candidates[2].Z), 7000, 1e-6);  // running sum of the heights
}

}  // namespace

namespace {

using namespace machining_fixture;

// A rafter of 4/10 pitch crossing the girder, its underside at the girder's
// top over the centre line: 21 mm deep at the low side face.
class RafterSeats : public MemberJoints {
protected:
    void AddRafter() {
        TKetaRec g{};
        g.ID = 2;
        g.SlopeNum = 400;
        g.SlopeDen = 1000;
        model->Keta.Append(g);
        // The pitch is reached by numbers: the rafter's FaceNo 3 names this face, and the face's
        // KetaID 2 names the record with the slope of 400 to 1000.
        TRoofFaceRec f{};
        f.Layer = 0;
        f.FaceNo = 3;
        f.KetaID = 2;
        f.Floor = 2;
        model->RoofFaces.Append(f);
        TTaruRec r{};
        r.ID = 9;
        r.Floor = 2;
        r.FaceNo = 3;
        r.Width = 4500;
        r.Depth = 4500;
        const double d = 4500 / 10.0 * std::sqrt(116.0);  // the depth measured vertically
        // d is 4500 times the square root of 1.16, about 4847. Over 200000 of run the rafter rises
        // 80000, so above the girder's axis its top is at d and its underside at 0, the girder's
        // top.
        r.Z1 = d - 40000;
        r.Z2 = d + 40000;
        r.P1 = {182000, -100000};
        r.P2 = {182000, 100000};
        const int32_t i = model->Taru.Append(r);
        TRosuExtRec x{};
        x.OwnerID = 9;
        x.PointCount = 4;  // four corners, the closing point after them, as the roof build stores it
        const TPoint2D ring[5] = {{179750, -100000}, {184250, -100000}, {184250, 100000}, {179750, 100000},
                                  {179750, -100000}};
        for (size_t p = 0; p < 5; ++p) x.Outline.set(p, ring[p]);
        model->Taru.Par(i) = x;
    }
};

TEST_F(RafterSeats, ModeTwoCutsTheSeatUnlessSwitchedOff) {
    AddRafter();
    auto set = Set();
    ASSERT_EQ(Build(KakoMode({2}), *set), 0);
    // At the north face the rafter's underside is 2100 above the girder's top, so list 1 stays
    // empty. At the south face, 5250 from the axis, it is 0.4 * 5250 = 2100 below the top, and a
    // seat is cut there.
    EXPECT_EQ(kako->TaruList[1].Count(), 0);
    ASSERT_EQ(kako->TaruList[0].Count(), 1);  // the downhill side
    const TBeamTaru* seat = kako->TaruList[0].GetItem(0);
    EXPECT_NEAR(seat->Centre, 182000, 1e-6);
    EXPECT_NEAR(seat->Drop, 0.4 * 5250, 1e-3);
    EXPECT_NEAR(seat->Rise, 400, 1e-6);
    EXPECT_NEAR(seat->SeatLength, 4500, 1e-6);
    set->EnvIni->TaruUnderNotch = 1;
    ASSERT_EQ(Build(KakoMode({2}), *set), 0);
    EXPECT_EQ(kako->TaruList[0].Count(), 0);
}

}  // namespace

namespace {

using namespace machining_fixture;

// The foot must be less than 10 from the girder's top: the post at 9 stands on it, the one at 10
// is ignored. The stored joint 601 reaches face 2 with its code and Real161.
TEST_F(MemberJoints, PostsStandOnTheTopWithinATenthOfAMillimetre) {
    TKanaRec tenon{};
    tenon.JointNo = 601;
    tenon.Code = 20;
    tenon.Real161 = 6000;
    model->Kana.Append(tenon);
    struct Case {
        double X, Foot;
    };
    for (const Case c : {Case{100000, 9}, Case{200000, 10}}) {
        TColmRec p = ColumnRec({c.X, 0}, 1, 2, 3);
        p.Z1 = c.Foot;
        const int32_t n = AddColm(*model, p, false);
        TColmRec q = model->Columns[n];
        q.JointNo1 = 601;
        model->Columns[n] = q;
    }
    auto set = Set();
    ASSERT_EQ(Build(KakoMode({0}), *set), 0);
    int onTop = 0;
    for (int i = 1; i <= kako->MidJointCount; ++i) {
        const TMidJointRec& r = kako->MidJoints[i];
        if (r.FaceUsed.get(2) == 0) continue;
        ++onTop;
        EXPECT_NEAR(V(r.Pos), 100000, 1e-6);
        EXPECT_EQ(r.FaceJoint.get(2).Code, 20);
        EXPECT_NEAR(r.FaceJoint.get(2).Real161, 6000, 1e-6);
        EXPECT_NEAR(r.PartnerWidth.get(2), 10500, 1e-6);
        EXPECT_EQ(r.NearEnd.get(0), 0);
    }
    EXPECT_EQ(onTop, 1);
}

// A stud with bit 0x1000 gets a place on the top face. Its joint code also needs the wall: the
// stud of wall 77 gets 27, while the one naming wall 99, which is not stored, keeps its place with
// code 0. With StudB at 0 neither gets a place.
TEST_F(MemberJoints, StudsStandOnTheTopWhenTheirFootIsLetIn) {
    TWallRec w{};
    w.ID = 77;
    model->Walls.Append(w);
    auto stud = [&](double X, Integer Wall) {
        THagaraRec h{};
        h.WallID = Wall;
        h.FrameKind = 0;
        h.FloorLo = 2;
        h.FloorHi = 3;
        h.Width = 3000;
        h.Depth = 10500;
        h.Flags = 0x1000;  // the foot is let in
        h.P1 = h.P2 = {X, 0};
        model->Hagara.Append(h);
    };
    stud(120000, 77);
    stud(240000, 99);  // its wall is gone
    auto set = Set();
    ASSERT_EQ(Build(KakoMode({0}), *set), 0);
    std::vector<std::pair<double, Byte>> found;
    for (int i = 1; i <= kako->MidJointCount; ++i) {
        const TMidJointRec& r = kako->MidJoints[i];
        if (r.FaceUsed.get(2) == 0) continue;
        found.emplace_back(V(r.Pos), r.FaceJoint.get(2).Code);
        EXPECT_NEAR(r.PartnerWidth.get(2), 3000, 1e-6);
        EXPECT_NEAR(r.PartnerDepth.get(2), 10500, 1e-6);
        EXPECT_EQ(r.MarkOnly.get(2), 0);
    }
    ASSERT_EQ(found.size(), 2u);
    EXPECT_NEAR(found[0].first, 120000, 1e-6);
    EXPECT_EQ(found[0].second, 27);  // 大壁間柱 by 間柱深さ柱脚
    EXPECT_EQ(found[1].second, 0);
    // Without a stud depth at the foot nothing is let in.
    set->EnvIni->StudB = 0;
    ASSERT_EQ(Build(KakoMode({0}), *set), 0);
    for (int i = 1; i <= kako->MidJointCount; ++i) EXPECT_EQ(kako->MidJoints[i].FaceUsed.get(2), 0);
}

}  // namespace

namespace {

using namespace machining_fixture;

// Two bolts stored with the side beam's end give the girder three holes: one for the first bolt,
// and for the other a pair record plus a hole from the top. The master's 12 is a diameter in
// millimetres, hence the radius of 600. The pair's Counterbore is 5250 + 2400 + 2250 = 9900.
TEST_F(MemberJoints, BoltsAtASidePartnersEndDrillTheGirder) {
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> kata(gMastKataBolt, std::make_unique<TList_MastGeneral>());
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> megane(gMastMeganeBolt, std::make_unique<TList_MastGeneral>());
    auto* k1 = gMastKataBolt->Get(gMastKataBolt->Add(std::make_unique<TMastGeneral>()));
    k1->Code = 3;
    k1->SetInt(1, 12);
    auto* k4 = gMastMeganeBolt->Get(gMastMeganeBolt->Add(std::make_unique<TMastGeneral>()));
    k4->Code = 5;
    k4->SetInt(1, 16);
    const int32_t side = AddBeam(Model(), BeamRec({182000, 100000}, {182000, 5250}), 0, 0);
    // The record hangs on the side beam's end 1, where it meets the girder. Both used slots name
    // the girder as partner, which ties the bolts to the girder's build.
    TShikuEndRec r = EndBolts(MemberIdFromIndex(Model(), OfsAddress(kBaseBeam, side)), 1);
    r.CoreOffset = 500;
    SetEndBolt(r, 0, girderId, kEndBoltKatabiki, 3);
    r.Height.set(0, 12000);
    SetEndBolt(r, 6, girderId, kEndBoltMegane, 5);
    r.Height.set(6, 8000);
    model->ShikuEnds.Append(r);
    auto set = Set();
    ASSERT_EQ(Build(KakoMode({0}), *set), 0);
    ASSERT_EQ(kako->HoleCount, 3);
    const THoleRec& pull = kako->Holes[1];
    EXPECT_EQ(V(pull.Face), 1);  // the north side
    EXPECT_NEAR(V(pull.X), 182000, 1e-6);
    EXPECT_NEAR(V(pull.Y), 500, 1e-6);
    EXPECT_NEAR(V(pull.Z), 12000, 1e-6);
    EXPECT_NEAR(V(pull.Radius), 600, 1e-6);
    EXPECT_EQ(V(pull.Mark), 2);
    EXPECT_EQ(V(pull.Dir), -1);
    // The メガネボルト: a never-merged pair record and the bolt hole from the top.
    const THoleRec& pair = kako->Holes[2];
    EXPECT_EQ(V(pair.HoleKind), 4);
    EXPECT_EQ(V(pair.HoleClass), 4);
    EXPECT_NEAR(V(pair.Counterbore), 5250 + 2400 + 4500 / 2, 1e-6);  // half the width, 仕口ボルトＧ, Ｆ/2
    EXPECT_NEAR(V(pair.Value1), 4500, 1e-6);
    EXPECT_NEAR(V(pair.Value2), 1500, 1e-6);
    const THoleRec& top = kako->Holes[3];
    EXPECT_EQ(V(top.HoleKind), 0);
    EXPECT_EQ(V(top.Face), 2);
    EXPECT_NEAR(V(top.Y), -2400, 1e-6);
    EXPECT_NEAR(V(top.Radius), 900, 1e-6);
    EXPECT_NEAR(V(top.Counterbore), 18000, 1e-6);
}

}  // namespace

namespace {

using namespace machining_fixture;

// A hip is turned by height, not by compass: its direction of 45 degrees would leave a beam as
// drawn, but Z1 = 60000 is above Z2 = 20000, so the start becomes the low end at x = 300000.
TEST_F(MemberJoints, AHipRunsUphillAndTakesNoJointsAlongIt) {
    // Drawn from its high end; a beam ends against it and a lap-joint bolt
    // pair sits on it.
    TRosuRec h{};
    h.ID = 4;
    h.Kind = kKindSumigi;
    h.Floor = 2;
    h.Width = h.Depth = 10500;
    h.JointNo1 = h.JointNo2 = -1;
    h.Z1 = 60000;
    h.Z2 = 20000;
    h.P1 = {100000, 100000};
    h.P2 = {300000, 300000};
    h.Q1 = h.P1, h.Q2 = h.P2;
    const int32_t n = model->Rosu.Append(h);
    const Integer hip = MemberIdFromIndex(Model(), OfsAddress(kBaseRosu, n));
    for (Integer host : {hip, girderId}) {
        TBoltRec b{};
        b.BoltNo = 8;
        b.Host = host;
        b.Code = 32;
        b.X = b.Y = 200000;
        model->Bolts.Append(b);
    }
    auto set = Set();
    ASSERT_EQ(MakeKakoData(Model(), KakoMode({0}), *set, OfsAddress(kBaseRosu, n), *kako), 0);
    EXPECT_EQ(kako->KakoKind, 9);
    EXPECT_EQ(kako->Reversed, 255);
    EXPECT_NEAR(V(kako->StartPt.X), 300000, 1e-6);
    EXPECT_EQ(kako->MidJointCount, 0);
    EXPECT_EQ(kako->SokuList.Count(), 0);
    EXPECT_EQ(kako->HiuchiList.Count(), 0);
}

}  // namespace

namespace {

using namespace machining_fixture;

// The seat depth is read from the joint at the partner's drawn start, and the member's direction
// picks the field: along X gives Real145, 1500, along Y gives Real153, 2500, and a diagonal gives
// 0.
TEST_F(MemberJoints, EndHardwareDepthFromThePartnersJoint) {
    TScopedGlobal<std::unique_ptr<TMetalMaker>> maker(gMetalMaker, std::make_unique<TMetalMaker>());
    gMetalMaker->Kind = 0;
    TScopedGlobal<std::unique_ptr<TList_MetalData>> beamMetal(gMastBeamMetal, std::make_unique<TList_MetalData>());
    TMetalData item;
    item.Code = 12;
    item.SetInt(12, 2);  // the seat depth comes from the partner's joint
    gMastBeamMetal->AddCopy(item);
    TKanaRec partnerStart{};
    partnerStart.JointNo = 701;
    partnerStart.Real145 = 1500;
    partnerStart.Real153 = 2500;
    model->Kana.Append(partnerStart);
    TBeamRec g = model->Beams[girder];
    g.JointNo1 = 701;
    model->Beams[girder] = g;
    auto set = Set();
    TKakoData k;
    TKakoBuild b(Model(), KakoMode({0}), *set, OfsAddress(kBaseBeam, girder), k);
    TKanaRec j{};
    j.Code = 1;
    j.Partner = girderId;
    j.Values.set(0, 12);
    struct Case {
        TPoint2D End;
        double Depth;
    };
    for (const Case c : {Case{{300000, 0}, 1500}, Case{{0, 300000}, 2500}, Case{{300000, 300000}, 0}}) {
        // b works on k itself and not on a copy, so moving the ends here is enough for the next
        // call.
        k.StartPt = {0, 0};
        k.EndPt = c.End;
        EXPECT_NEAR(b.GetEndHardwareDepth(0, j), c.Depth, 1e-6) << c.End.X << "," << c.End.Y;
    }
    gMetalMaker->Kind = 10;
    EXPECT_NEAR(b.GetEndHardwareDepth(0, j), 0, 1e-6);
    j.Code = 0;
    EXPECT_FALSE(b.TestEndHardware(j, {0, 0}));
}

}  // namespace
