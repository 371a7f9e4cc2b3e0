/*
 * Tests that build the machining record of a horizontal member and check the holes, lap notches,
 * housings and end names it receives. Some run MakeKakoData through Build, which refills the
 * shared record; others create a TKakoBuild on a record of their own, set by hand the fields a
 * step reads and call that step. Lengths in the records are hundredths of a millimetre, so 10500
 * is 105 mm. Holes and MidJoints are read from index 1, but SokuList from 0.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/settings/nc_dimension_sets.h"
#include "core/settings/nc_joint_env.h"
#include "machining/kako_build.h"
#include "machining/tests/machining_fixture.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/tables/element_bases.h"
#include "model/tables/scoped_model_testing.h"
#include "model/tables/strip_plates.h"
#include "tests/support/scoped_global.h"

namespace {

using namespace machining_fixture;

// A beam 4 m long, west to east, 105 x 240 mm at storey 2.
class LineMemberHoles : public ::testing::Test {
protected:
    void SetUp() override {
        Levels(*model);
        beam = AddBeam(Model(), BeamRec({0, 0}, {400000, 0}), 0, 0);
        // Bolts and plates name their host by identifier, not by table index. OfsAddress joins the
        // beam base and the index into the address that is translated here, so the beam has to be
        // stored first.
        beamId = MemberIdFromIndex(Model(), OfsAddress(kBaseBeam, beam));
    }
    TKakoResultSet Build(TKakoMode Mode = KakoMode({0})) {
        return MakeKakoData(Model(), Mode, *set, OfsAddress(kBaseBeam, beam), *kako);
    }

    TScopedModel model;
    TPrivateFolder folder{"nuperaku-line-holes-"};
    // Member initialisers run in declaration order: Settings writes joints.ini into folder, so
    // folder has to stay above this line.
    std::unique_ptr<TNCSet> set = Settings(folder, 1);
    std::unique_ptr<TKakoData> kako = std::make_unique<TKakoData>();
    int32_t beam = 0;
    Integer beamId = 0;
};

// The bolt's height comes from Params 0, and the depth of 24000 is a strict limit: 23999 is
// drilled, 24000 gives no hole and no error. For Z = 12000 the hole has Z2 = 12000 + 3000 = 15000
// and Aux2 = 15000 + 2000 = 17000, from Params 1 and 5.
TEST_F(LineMemberHoles, DoubledBeamBoltsOnlyInsideTheDepth) {
    struct Case {
        double Z;
        double Counterbored;
        bool Drilled;
    };
    // 120 mm counterbored, 0.01 mm under the top, and exactly the depth.
    for (const Case c : {Case{12000, 1.0, true}, Case{23999, 0, true}, Case{24000, 0, false}}) {
        // A model per case limits the hole count to this case's bolt. The beam goes in through
        // Model() and the bolt through local, so the test depends on Model() returning local while
        // it lives.
        TScopedModel local;
        Levels(*local);
        beam = AddBeam(Model(), BeamRec({0, 0}, {400000, 0}), 0, 0);
        TBoltRec b{};
        b.Host = MemberIdFromIndex(Model(), OfsAddress(kBaseBeam, beam));
        b.Code = 31;
        b.Side = 2;
        b.X = 150000;
        b.Params.set(0, c.Z);
        b.Params.set(1, 3000);
        b.Params.set(2, c.Counterbored);
        b.Params.set(5, 2000);
        local->Bolts.Append(b);
        ASSERT_EQ(Build(), 0);
        ASSERT_EQ(kako->HoleCount, c.Drilled ? 1 : 0) << c.Z;
        if (!c.Drilled) continue;
        const THoleRec& h = kako->Holes[1];
        EXPECT_EQ(V(h.HoleClass), 2);
        EXPECT_EQ(V(h.Face), 1);
        EXPECT_NEAR(V(h.X), 150000, 1e-6);
        EXPECT_NEAR(V(h.Z2), c.Z + 3000, 1e-6);
        EXPECT_NEAR(V(h.Aux1), 0, 1e-6);
        EXPECT_NEAR(V(h.Aux2), c.Z + 5000, 1e-6);
        EXPECT_NEAR(V(h.Counterbore), c.Counterbored == 1.0 ? 2000 : 0, 1e-6);
        EXPECT_EQ(V(h.Dir), c.Counterbored == 1.0 ? 1 : -1);
        EXPECT_EQ(V(h.OwnerCode), -1);
    }
}

// A lap is two bolt records of code 32 with one BoltNo, hosted by the two crossing beams. The
// notch takes its width from the partner, 12000 or 10500 here, so the other half must be found
// first; lap 3 has none and is dropped without an error.
TEST_F(LineMemberHoles, LapNotchesInPositionOrderAndOnlyWithBothHalves) {
    const int32_t cross1 = AddBeam(Model(), BeamRec({300000, -50000}, {300000, 50000}), 0, 0);
    TBeamRec wide = BeamRec({100000, -50000}, {100000, 50000});
    wide.Width = 12000;
    const int32_t cross2 = AddBeam(Model(), wide, 0, 0);
    auto lap = [&](Integer No, Integer Host, double X, double Depth, Byte Type) {
        TBoltRec b{};
        b.BoltNo = No;
        b.Host = Host;
        b.Code = 32;
        b.Side = Type;
        b.X = X;
        b.Params.set(0, Depth);
        model->Bolts.Append(b);
    };
    lap(1, beamId, 300000, 4000, 1);
    lap(1, MemberIdFromIndex(Model(), OfsAddress(kBaseBeam, cross1)), 300000, 4000, 2);
    lap(2, beamId, 100000, 6000, 1);  // nearer the start, recorded second
    lap(2, MemberIdFromIndex(Model(), OfsAddress(kBaseBeam, cross2)), 100000, 6000, 2);
    lap(3, beamId, 200000, 5000, 1);  // its other half is missing
    ASSERT_EQ(Build(), 0);
    ASSERT_EQ(kako->SokuList.Count(), 2);
    EXPECT_NEAR(kako->SokuList.GetItem(0)->Pos, 100000, 1e-6);
    EXPECT_NEAR(kako->SokuList.GetItem(0)->PartnerWidth, 12000, 1e-6);
    EXPECT_NEAR(kako->SokuList.GetItem(0)->NotchDepth, 6000, 1e-6);
    EXPECT_NEAR(kako->SokuList.GetItem(1)->Pos, 300000, 1e-6);
    EXPECT_NEAR(kako->SokuList.GetItem(1)->PartnerWidth, 10500, 1e-6);
    EXPECT_EQ(kako->SokuList.GetItem(1)->NotchType, 1);
}

// The Owner field, 17, selects the records, so no sill has to exist. Type 3 gives an OwnerCode
// ending in that type, 38000003, and type -2 gives -1.
TEST_F(LineMemberHoles, AnchorBoltsOfASill) {
    TKakoData k;
    TKakoBuild b(Model(), KakoMode({0}), *set, OfsAddress(kBaseBeam, beam), k);
    // The hole is owned by the anchor's type (its master code), not by the
    // record: records 9 and 10 of types 3 and none.
    for (const auto& [id, type] : {std::pair{9, 3}, std::pair{10, -2}}) {
        TAnkBoltRec a{};
        a.Owner = 17;
        a.ID = id;
        a.TypeCode = type;
        a.X = type > 0 ? 30000 : 250000;
        a.Y = 0;
        model->AnkBolts.Append(a);
    }
    b.AddAnchorBoltHoles(17, {0, 0});
    ASSERT_EQ(k.HoleCount, 2);
    EXPECT_EQ(V(k.Holes[1].OwnerCode), 38000003);
    EXPECT_EQ(V(k.Holes[2].OwnerCode), -1);
    EXPECT_NEAR(V(k.Holes[2].X), 250000, 1e-6);
    EXPECT_EQ(V(k.Holes[1].Face), 2);
    EXPECT_NEAR(V(k.Holes[1].Radius), 1600, 1e-6);
}

// The master row holds tenths of a millimetre for the distance and whole millimetres for the hole:
// 600 becomes X = 6000 at the start and 400000 - 6000 = 394000 at the end, and a 12 mm hole
// becomes a radius of 600.
TEST_F(LineMemberHoles, StripPlateOnBothSidesHasNoCounterbore) {
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> plates(gMastTanzakuMetal, std::make_unique<TList_MastGeneral>());
    auto* row = gMastTanzakuMetal->Get(gMastTanzakuMetal->Add(std::make_unique<TMastGeneral>()));
    row->Code = 4;
    row->SetInt(0, 600);  // 60 mm from the end
    row->SetInt(1, 12);   // 12 mm hole
    const Integer other =
        MemberIdFromIndex(Model(), OfsAddress(kBaseBeam, AddBeam(Model(), BeamRec({400000, 0}, {800000, 0}), 0, 0)));
    const std::array<Integer, 1> masters{4};
    const std::array<Double, 1> heights{12000};
    const std::array<Byte, 1> both{2}, one{0}, bored{1};
    // Each member is followed by its end number: end 1 of this beam, end 0 of the other. The next
    // call names this beam second, with its end 0. Although the end plate is added first, the
    // start plate's hole comes out as number 1.
    OpenTanzakuList().Add(beamId, 1, other, 0, 1, masters, heights, both, bored);
    OpenTanzakuList().Add(other, 1, beamId, 0, 1, masters, heights, one, bored);
    ASSERT_EQ(Build(), 0);
    TList_Tanzaku none;
    OpenTanzakuList().TakeFrom(none);
    ASSERT_EQ(kako->HoleCount, 2);
    // The start plate: this beam is its second member, side 0 turned to 1.
    EXPECT_EQ(V(kako->Holes[1].Face), 1);
    EXPECT_NEAR(V(kako->Holes[1].X), 6000, 1e-6);
    EXPECT_NEAR(V(kako->Holes[1].Counterbore), 2100, 1e-6);
    EXPECT_EQ(V(kako->Holes[1].Dir), 1);
    // The end plate on both sides: face 0, no counterbore.
    EXPECT_EQ(V(kako->Holes[2].Face), 0);
    EXPECT_NEAR(V(kako->Holes[2].X), 400000 - 6000, 1e-6);
    EXPECT_NEAR(V(kako->Holes[2].Counterbore), 0, 1e-6);
    EXPECT_EQ(V(kako->Holes[2].Dir), -1);
    EXPECT_NEAR(V(kako->Holes[2].Radius), 600, 1e-6);
    EXPECT_NEAR(V(kako->Holes[2].Z), 12000, 1e-6);
}

// NormalizeMidJoints turns side joints of codes 3 and 2 into code 19 when they leave less of the
// member than DropHousingMinRest, and rewrites level and depth to match. One record has BelowId
// set, the other AboveId.
TEST_F(LineMemberHoles, SideJointsBecomeHousings) {
    TJointDimRec dims;
    set->GetArikamaSet(8).GetJointDims(dims, 0, 0, 0, 0, 0);
    const double v40 = dims[40], rest = set->DropHousingMinRest;
    ASSERT_NEAR(rest, 3000, 1e-6);
    TKakoData k;
    k.Clear();
    k.Height = 24000;
    TKakoBuild b(Model(), KakoMode({0}), *set, OfsAddress(kBaseBeam, beam), k);
    b.FindOrAddMidJoint(10000, 0, {10000, 0});
    b.FindOrAddMidJoint(20000, 0, {20000, 0});
    TMidJointRec& mortise = k.MidJoints[1];
    TKanaRec j{};
    j.Code = 3;  // 茶臼, 10 mm of it left: nothing above takes the remaining width
    j.Values.set(0, 7);
    mortise.FaceJoint.set(0, j);
    mortise.BelowId.set(0, 5);
    mortise.PartnerLevel.set(0, v40 - 1000);
    TMidJointRec& dovetail = k.MidJoints[2];
    j.Code = 2;  // 蟻 deeper than the member less the remaining width
    dovetail.FaceJoint.set(0, j);
    dovetail.AboveId.set(0, 6);
    dovetail.PartnerDepth.set(0, v40 + 30000);
    dovetail.PartnerLevel.set(0, 500);
    b.NormalizeMidJoints();
    // With 1000 left against a minimum of 3000, the housing starts 3000 under the top and runs to
    // the underside: 24000 - 3000 = 21000 deep. The old value 7 is cleared and value 3 becomes 2.
    EXPECT_NEAR(k.MidJoints[1].PartnerLevel.get(0), -3000, 1e-6);
    EXPECT_NEAR(k.MidJoints[1].PartnerDepth.get(0), 24000 - 3000, 1e-6);
    EXPECT_EQ(k.MidJoints[1].FaceJoint.get(0).Code, 19);
    EXPECT_EQ(k.MidJoints[1].FaceJoint.get(0).Values.get(3), 2.0);
    EXPECT_EQ(k.MidJoints[1].FaceJoint.get(0).Values.get(0), 0.0);
    // Taking v40 off the depth leaves 30000; the 500 by which the partner stood above the top is
    // cut off as well, giving 29500 and a level of 0.
    EXPECT_NEAR(k.MidJoints[2].PartnerDepth.get(0), 29500, 1e-6);
    EXPECT_NEAR(k.MidJoints[2].PartnerLevel.get(0), 0, 1e-6);
    EXPECT_EQ(k.MidJoints[2].FaceJoint.get(0).Code, 19);
}

// The result is the larger of the limit passed in and the gap between the member's side and the
// post's near face. Half of 10500 puts the side at -5250; the first post reaches from -16750 to
// -6250, a gap of 1000, and the second ends at -5250, a gap of 0.
TEST_F(LineMemberHoles, PartnerFootprintLimitsOnlyWhenWhollyBeyondTheSide) {
    TKakoData k;
    k.StartPt = {0, 0};
    k.EndPt = {400000, 0};
    k.Width = 10500;
    TKakoBuild b(Model(), KakoMode({0}), *set, OfsAddress(kBaseBeam, beam), k);
    // Side 0 runs along y = -52.5 mm; a post wholly south of it reaches 10 mm
    // beyond, one touching the side does not limit.
    const Integer beyond =
        MemberIdFromIndex(Model(), OfsAddress(kBaseColumn, AddColm(Model(), ColumnRec({100000, -11500}, 1), false)));
    const Integer touching =
        MemberIdFromIndex(Model(), OfsAddress(kBaseColumn, AddColm(Model(), ColumnRec({200000, -10500}, 1), false)));
    EXPECT_NEAR(b.LimitByPartnerOutline(0, beyond, 0), 1000, 1e-6);
    EXPECT_NEAR(b.LimitByPartnerOutline(0, beyond, 2000), 2000, 1e-6);
    EXPECT_NEAR(b.LimitByPartnerOutline(0, touching, 0), 0, 1e-6);
}

}  // namespace

namespace {

using namespace machining_fixture;

// An end takes the grid name of a mid joint no farther from it than EndNumberingDistance. The
// start's neighbour is 91000 away and the end's 100000: a reach of 100000 moves both names, the
// end's exactly on the limit, and 90000 moves neither.
TEST_F(LineMemberHoles, EndNamesMoveToAMidJointNearTheEnd) {
    for (auto [x, label] : {std::pair{0.0, "1"}, std::pair{91000.0, "2"}, std::pair{300000.0, "3"},
                            std::pair{400000.0, "4"}}) {
        TAxisPosRec a{};
        a.Label.set(label);
        a.Coord = x;
        model->AxisPosX.Append(a);
    }
    TAxisPosRec y{};
    y.Label.set("A");
    model->AxisPosY.Append(y);
    // Beams framing into its north side at 910 mm from the start and at
    // 1000 mm from the end.
    AddBeam(*model, BeamRec({91000, 100000}, {91000, 5250}), 0, 0);
    AddBeam(*model, BeamRec({300000, 100000}, {300000, 5250}), 0, 0);
    TGridNameRec atStart{}, atFirst{}, atEnd{}, atSecond{};
    MakeGridName(Model(), {0, 0}, atStart);
    MakeGridName(Model(), {91000, 0}, atFirst);
    MakeGridName(Model(), {400000, 0}, atEnd);
    MakeGridName(Model(), {300000, 0}, atSecond);
    ASSERT_NE(atStart.XName.str(), atFirst.XName.str());
    struct Case {
        double Reach;
        const TGridNameRec &Start, &End;
    };
    for (const Case& c : {Case{100000, atFirst, atSecond}, Case{90000, atStart, atEnd}}) {
        set->EnvIni->EndNumberingDistance = c.Reach;
        ASSERT_EQ(Build(), 0);
        EXPECT_EQ(kako->StartGridName.XName.str(), c.Start.XName.str()) << c.Reach;
        EXPECT_EQ(kako->EndGridName.XName.str(), c.End.XName.str()) << c.Reach;
        EXPECT_EQ(kako->StartGridName.YName.str(), "A");
    }
}

}  // namespace

namespace {

using namespace machining_fixture;

// AddHoleRec looks for an opposite hole before it stores a new one. Here 50000 - 1000 and 51000 -
// 2000 both give 49000, so the second hole is folded into the first, which keeps its face, loses
// its counterbore and is marked Merged.
TEST_F(LineMemberHoles, OppositeBoltHolesMergeByTheirDistanceFromTheCorner) {
    TKakoData k;
    TKakoBuild b(Model(), KakoMode({0}), *set, OfsAddress(kBaseBeam, beam), k);
    // Equal X - Z, mirrored Y, faces 0 and 2, both counterbored.
    THoleRec a{}, c{};
    a.Face = 0, a.X = 50000, a.Z = 1000, a.Y = 3000, a.Counterbore = 2100;
    c.Face = 2, c.X = 51000, c.Z = 2000, c.Y = -3000, c.Counterbore = 2100;
    b.AddHoleRec(0, a);
    b.AddHoleRec(0, c);
    ASSERT_EQ(k.HoleCount, 1);
    EXPECT_EQ(V(k.Holes[1].Counterbore), 0);
    EXPECT_EQ(V(k.Holes[1].Merged), 1);
    EXPECT_EQ(V(k.Holes[1].Face), 0);
    // The same pair in mode 1 stays two holes.
    TKakoData k1;
    TKakoBuild b1(Model(), KakoMode({0}), *set, OfsAddress(kBaseBeam, beam), k1);
    b1.AddHoleRec(1, a);
    b1.AddHoleRec(1, c);
    EXPECT_EQ(k1.HoleCount, 2);
}

}  // namespace

namespace {

using namespace machining_fixture;

// For machine kind 5 a joist of type 2 gets a housing of code 19 with Real145 = 1500 in place of
// its stored joint. Both joists use joint 801, so the joist type alone makes the difference.
TEST_F(LineMemberHoles, JoistsOfKindFiveMeetALedgerWithTheDefaultHousing) {
    TJoistLedgerRec l{};
    l.Floor = 2;
    l.Width = 4500;
    l.Depth = 10500;
    l.JointNo1 = l.JointNo2 = -1;
    l.Line = {{0, 500000}, {364000, 500000}};
    const int32_t ledger = AddJoistLedger(Model(), l);
    TKanaRec stored{};
    stored.JointNo = 801;
    stored.Code = 2;
    model->Kana.Append(stored);
    for (Byte type : {Byte{2}, Byte{1}}) {
        TJoistRec j{};
        j.Floor = 2;
        j.JoistType = type;
        j.Width = j.Depth = 4500;
        const double x = type == 2 ? 100000 : 200000;
        // The joists stop at 502250, the ledger's axis at 500000 plus half its width of 4500, so
        // they touch its north side, face 1.
        j.Line = {{x, 600000}, {x, 502250}};
        const int32_t n = AddJoist(*model, j);
        TJoistRec r = model->Joists[n];
        r.JointNo1 = -1;
        r.JointNo2 = 801;
        model->Joists[n] = r;
    }
    auto kind5 = Settings(folder, 5);
    ASSERT_EQ(MakeKakoData(Model(), KakoMode({0}), *kind5, OfsAddress(kBaseJoistLedger, ledger), *kako), 0);
    ASSERT_EQ(kako->MidJointCount, 2);
    const TKanaRec first = kako->MidJoints[1].FaceJoint.get(1);
    EXPECT_EQ(kako->MidJoints[1].FaceUsed.get(1), 255);
    EXPECT_EQ(first.Code, 19);  // 大入れ by 根太欠き
    EXPECT_NEAR(first.Real145, 1500, 1e-6);
    EXPECT_EQ(kako->MidJoints[2].FaceJoint.get(1).Code, 2);  // type 1 keeps its stored joint
    EXPECT_NEAR(V(kako->MidJoints[1].PartnerLevel.get(1)), 0, 1e-6);
}

}  // namespace
