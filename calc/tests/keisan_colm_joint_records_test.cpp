/*
 * Checks how column joint records are stored, rounded, searched and written to bytes. Fill helpers
 * load a joint and its nested records with values from one running counter, and the tests save it,
 * load it back and save it again to compare the bytes. Other tests build the expected bytes by
 * hand, so a change of layout shows even when reader and writer change together. The rest cover
 * rounding modes, index limits, damaged input and the trip through a whole result file.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "calc/results/records/keisan_colm_joints.h"
#include "calc/results/main/keisan_main.h"
#include "calc/tests/record_bytes.h"
#include "geometry/tolerance.h"
#include "model/tables/element_bases.h"
#include "platform/exceptions.h"
#include "platform/streams.h"

namespace {

// Loads one sense record. The order of the calls decides which counter value lands in which field,
// and two records filled in turn get different values, which a later check on Plus and Minus
// relies on.
void FillPair(TColmJointDataPM& P, TCounter& C) {
    P.SetNWallRatioMinus(C.Next());
    P.SetNWallRatioPlus(C.Next());
    P.SetLoadSideWallLength(C.Next());
    P.SetOppositeWallLength(C.Next());
    P.SetLoadSideWallQa(C.Next() + 0.123456789);
    P.SetOppositeWallQa(C.Next());
    for (int e = 0; e < 2; ++e) {
        P.SetRequiredQN(e, C.Next());
        P.SetRequiredT(e, C.Next());
        P.SetTa(e, C.Next());
        P.SetTensionValue(e, C.Next());
        // The tens digit names the check and the units digit the end: 10 and 11 for tension, 20
        // and 21 for shear, 30 and 31 for both together. A flag read from the wrong place
        // therefore gives itself away.
        P.SetTensionOk(e, static_cast<uint8_t>(10 + e));
        P.SetShearValue(e, C.Next());
        P.SetShearOk(e, static_cast<uint8_t>(20 + e));
        P.SetTensionShearValue(e, C.Next());
        P.SetTensionShearOk(e, static_cast<uint8_t>(30 + e));
    }
}

// Loads one wall record, including both entries of each two-value field.
void FillWall(TColmJointWall& W, TCounter& C) {
    W.SetWallOfsIndex(OfsBaseValue(kBaseWall) + C.NextInt());
    W.SetShareRatio(C.Next());
    for (int s = 0; s < 2; ++s) {
        // Kind runs 1, 2 while connection runs 2, 1, so exchanging the two fields, or the two
        // entries of one field, changes the bytes.
        W.SetBraceKind(s, static_cast<uint8_t>(1 + s));
        W.SetBraceConnection(s, static_cast<uint8_t>(2 - s));
        W.SetReductionCmuFoot(s, C.Next());
        W.SetReductionCmuHead(s, C.Next());
        W.SetShearQ(s, C.Next());
        W.SetWallRatio(s, C.Next());
        W.SetEffectiveWallRatio(s, C.Next());
    }
}

// Loads one end of the joint, top or bottom, with text, numbers and lists. The three hold-down
// lists get two entries each, so that an entry has its id, name and capacity at the same index.
void FillTopBtm(TColmJointTopBtm& T, TCounter& C, int32_t Kind) {
    T.SetJointKind(Kind);
    T.SetMetalName("かど金物CP-L");
    T.SetMetalSymbol("(ろ)");
    T.SetMetalTa(C.Next());
    T.SetMetalQa(C.Next());
    T.SetJointQa(C.Next());
    T.HoldDownIds.Add(OfsBaseValue(kBaseHoldDown) + C.NextInt());
    T.HoldDownIds.Add(OfsBaseValue(kBaseHoldDown) + C.NextInt());
    T.HoldDownNames.Add("HD-B15");
    T.HoldDownNames.Add("HD-B20");
    T.HoldDownTa.Add(C.Next());
    T.HoldDownTa.Add(C.Next());
    T.SetTa(C.Next());
    T.SetQa(C.Next());
    T.SetIndependentFlag(255);
    // The added 0.0625 is 1/16, which binary floating point holds exactly, so the later comparison
    // can ask for equality.
    T.SetExponentN(C.Next() + 0.0625);
}

// Loads a whole joint, down to the records nested in its four method records and its two
// directions. The joint must already have its rounding mode, because the wall records created here
// copy it.
void FillJoint(TColmJoint& J, TCounter& C) {
    J.SetOfsIndex(OfsBaseValue(kBaseColumn) + C.NextInt());
    J.SetStorey(2);
    J.SetOutCorner(255);
    J.SetDeadLoadG(C.Next());
    J.SetLiveLoadP(C.Next());
    J.SetHoldDownN(C.Next());
    J.SetFoundationLink(7);
    // The ends get different kinds, -1 and 0x83 (131), so swapped ends would show. The negative
    // one also proves that the sign survives the file.
    FillTopBtm(*J.Top, C, -1);
    FillTopBtm(*J.Bottom, C, 0x83);

    // Y is filled before X here and in the loops below. The order just decides which counter
    // values each direction receives.
    for (auto* xy : {J.NeedTSyou->DirY.get(), J.NeedTSyou->DirX.get()}) {
        xy->CounterWeights.Add(C.NextInt());
        xy->SetWallMinus(-1);
        xy->SetWallPlus(OfsBaseValue(kBaseWall) + C.NextInt());
        xy->SetBraceMinus(255);
        xy->SetBracePlus(3);
        xy->SetOrthoColumnCount(2);
        xy->SetOrthoColumn1(OfsBaseValue(kBaseColumn) + C.NextInt());
        xy->SetOrthoColumn2(-1);
        xy->SetOrthoRatio1(C.Next());
        xy->SetOrthoRatio2(C.Next());
        // 0.001953125 is 1/512, again an exact binary fraction, and far finer than two decimals.
        xy->SetOrthoFootN(C.Next() + 0.001953125);
        xy->SetOrthoHeadN(C.Next());
        for (auto* pm : {xy->Plus.get(), xy->Minus.get()}) {
            pm->AddTd(C.Next());
            pm->AddTu(C.Next());
            pm->SetRequiredTD(C.Next());
            pm->SetRequiredTU(C.Next());
        }
    }

    J.NeedTNomal->SetPressEffectB(0.8);
    // AddShare puts a column and its ratio into two parallel lists. One pair is added here and two
    // in the next method record, so different list lengths pass through the file.
    J.NeedTNomal->AddShare(OfsBaseValue(kBaseColumn) + C.NextInt(), C.Next());
    J.NeedTNomal->UpperColumns.Add(C.NextInt());
    for (auto* xy : {J.NeedTNomal->DirY.get(), J.NeedTNomal->DirX.get()}) {
        xy->SetBeamTopGap(C.Next());
        for (auto* pm : {xy->Plus.get(), xy->Minus.get()}) {
            pm->SetDQa(C.Next());
            pm->SetStoreyT(C.Next());
            pm->SetUpperT(C.Next());
            pm->SetTensionT(C.Next());
            pm->SetRequiredTN(C.Next());
        }
    }

    J.NeedTNVal->SetPressEffectB(0.5);
    J.NeedTNVal->SetPressForceL(1.6);
    J.NeedTNVal->AddShare(OfsBaseValue(kBaseColumn) + C.NextInt(), C.Next());
    J.NeedTNVal->AddShare(OfsBaseValue(kBaseColumn) + C.NextInt(), C.Next());
    J.NeedTNVal->UpperColumns.Add(C.NextInt());
    for (auto* xy : {J.NeedTNVal->DirY.get(), J.NeedTNVal->DirX.get()}) {
        xy->SetBeamTopGap(C.Next());
        for (auto* pm : {xy->Plus.get(), xy->Minus.get()}) {
            pm->SetWallRatioDiffA(C.Next());
            pm->SetStoreyT(C.Next());
            pm->SetUpperT(C.Next());
            pm->SetTensionT(C.Next());
            pm->SetNValue(C.Next());
            pm->SetRequiredTN(C.Next());
        }
    }

    J.NeedTRMen->SetVerticalLoadNw(C.Next());
    for (auto* xy : {J.NeedTRMen->DirY.get(), J.NeedTRMen->DirX.get()}) {
        xy->SetFrameIndex(-1);
        xy->SetFramePosition(2);
        xy->SetOrthoWallShare(C.Next());
        xy->AddShare(OfsBaseValue(kBaseColumn) + C.NextInt(), C.Next());
        xy->UpperColumns.Add(C.NextInt());
        for (auto* pm : {xy->Plus.get(), xy->Minus.get()}) {
            // One wall goes on each side, so neither list is empty and a mix-up of the two would
            // change the bytes.
            for (auto* list : {&pm->LoadSideWalls, &pm->OppositeWalls}) {
                auto w = std::make_unique<TColmJointNeedTRMenWayWall>(J.RoundingMode);
                for (int e = 0; e < 2; ++e) {
                    w->SetDQa(e, C.Next());
                    w->SetHeightH(e, C.Next());
                    w->SetInflectionRatioB(e, C.Next());
                }
                list->Add(std::move(w));
            }
            for (int e = 0; e < 2; ++e) {
                pm->SetNA(e, C.Next());
                pm->SetRequiredPullOutT(e, C.Next());
            }
            pm->SetStoreyQG(C.Next());
            pm->SetUpperQG(C.Next());
            pm->SetAddedAxialNM(C.Next());
        }
    }

    // The walls are moved into their lists, so the lists own them from then on.
    for (auto* data : {J.DataY.get(), J.DataX.get()}) {
        for (auto* list : {&data->WallsMinus, &data->WallsPlus}) {
            auto w = std::make_unique<TColmJointWall>(J.RoundingMode);
            FillWall(*w, C);
            list->Add(std::move(w));
        }
        FillPair(*data->Plus, C);
        FillPair(*data->Minus, C);
    }
}

// Sizes are taken from newly created records, where strings and lists are empty. A field added,
// dropped or changed in width moves at least one of these numbers.
TEST(KeisanColmJoints, EmptyFormSizesFollowTheLayout) {
    // Joint head 35, two ends of 77, the method records 240 + 224 + 264 + 342
    // and two directions of 320.
    EXPECT_EQ(Save(TColmJoint(0)).size(), 1899u);
    EXPECT_EQ(Save(TColmJointTopBtm(0)).size(), 77u);
    EXPECT_EQ(Save(TColmJointNeedTSyouWay(0)).size(), 240u);
    EXPECT_EQ(Save(TColmJointNeedTNomalWay(0)).size(), 224u);
    EXPECT_EQ(Save(TColmJointNeedTNValWay(0)).size(), 264u);
    EXPECT_EQ(Save(TColmJointNeedTRMenWay(0)).size(), 342u);
    // Three 32-bit numbers, for the mode and two empty wall lists, come before two sense records:
    // 12 + 2 × 154 = 320.
    EXPECT_EQ(Save(TColmJointData(0)).size(), 320u);
    EXPECT_EQ(Save(TColmJointDataPM(0)).size(), 154u);
    EXPECT_EQ(Save(TColmJointWall(0)).size(), 100u);
    EXPECT_EQ(Save(TColmJointNeedTRMenWayWall(0)).size(), 52u);
}

// Compares two small records with bytes written by hand. Both start with their rounding mode, and
// two-value fields are stored field by field, index 0 then index 1, not one end after the other.
TEST(KeisanColmJoints, WallAndSenseRecordsMatchTheLayoutBytes) {
    TColmJointWall w(2);
    w.SetWallOfsIndex(19000005);
    w.SetShareRatio(0.25);
    w.SetBraceKind(0, 3);
    w.SetBraceKind(1, 1);
    w.SetBraceConnection(0, 2);
    w.SetBraceConnection(1, 1);
    w.SetReductionCmuFoot(0, 0.5);
    w.SetReductionCmuFoot(1, 0.75);
    w.SetReductionCmuHead(0, 1.0);
    w.SetReductionCmuHead(1, 1.25);
    w.SetShearQ(0, 1000.5);
    w.SetShearQ(1, 2000.25);
    w.SetWallRatio(0, 2.5);
    w.SetWallRatio(1, 4.0);
    w.SetEffectiveWallRatio(0, 1.5);
    w.SetEffectiveWallRatio(1, 3.5);
    TByteBuilder b;
    // Mode, wall index, share ratio and four flag bytes take 20 bytes. The ten doubles that follow
    // bring the record to 100.
    b.i32(2).i32(19000005).f64(0.25).u8(3).u8(1).u8(2).u8(1);
    b.f64(0.5).f64(0.75).f64(1.0).f64(1.25).f64(1000.5).f64(2000.25).f64(2.5).f64(4.0).f64(1.5).f64(3.5);
    EXPECT_EQ(Save(w), b.b);

    TColmJointNeedTRMenWayWall r(1);
    r.SetDQa(0, 10.5);
    r.SetDQa(1, 11.5);
    r.SetHeightH(0, 2.75);
    r.SetHeightH(1, 2.875);
    r.SetInflectionRatioB(0, 0.5);
    r.SetInflectionRatioB(1, 0.25);
    TByteBuilder rb;
    rb.i32(1).f64(10.5).f64(11.5).f64(2.75).f64(2.875).f64(0.5).f64(0.25);
    EXPECT_EQ(Save(r), rb.b);
    EXPECT_EQ(r.GetDQa(1), 11.5);  // index 1 is the head
}

// Pins down the order of the parts inside a joint and the frame the list puts around each item.
// The joint's own fields get values, while the nested records stay as created.
TEST(KeisanColmJoints, JointListMatchesTheLayoutBytes) {
    TList_ColmJoint list;
    auto j = std::make_unique<TColmJoint>(0);
    j->SetOfsIndex(6000012);
    j->SetStorey(1);
    j->SetOutCorner(255);
    j->SetDeadLoadG(1234.5);
    j->SetLiveLoadP(600.25);
    j->SetHoldDownN(1834.75);
    j->SetFoundationLink(255);
    list.Add(std::move(j));

    TByteBuilder pm;  // a sense record in its creation state
    pm.i32(0);
    for (int i = 0; i < 6; ++i) pm.f64(0);
    // Four values for each of the two ends, all stored before the first pair of flags.
    for (int i = 0; i < 8; ++i) pm.f64(0);
    pm.u8(0).u8(0).f64(0).f64(0).u8(0).u8(0).f64(0).f64(0).u8(0).u8(0);
    TByteBuilder topBtm;
    // An empty string or list takes a single 32-bit zero, which gives 77 bytes in all for one end.
    topBtm.i32(0).i32(0).i32(0).i32(0).f64(0).f64(0).f64(0).i32(0).i32(0).i32(0).f64(0).f64(0).u8(0).f64(0);

    TByteBuilder item;
    item.i32(0).i32(6000012).u8(1).u8(255).f64(1234.5).f64(600.25).f64(1834.75).u8(255);
    item.b += topBtm.b + topBtm.b;
    // The method records are saved by their own code, so this test fixes their place within the
    // joint but not their inner layout.
    item.b += Save(TColmJointNeedTSyouWay(0)) + Save(TColmJointNeedTNomalWay(0)) + Save(TColmJointNeedTNValWay(0)) +
              Save(TColmJointNeedTRMenWay(0));
    for (int d = 0; d < 2; ++d) {
        item.i32(0).i32(0).i32(0);
        item.b += pm.b + pm.b;
    }
    TByteBuilder all;
    // The list writes its count, then a length before each item. That length includes its own four
    // bytes, so this joint of 1899 bytes is announced as 1903.
    all.i32(1).i32(static_cast<int32_t>(item.b.size()) + 4);
    all.b += item.b;

    TMemoryStream s;
    list.SaveToStream(s);
    EXPECT_EQ(s.Bytes(), all.b);
}

// Both joints draw on the same counter, so the second holds other values than the first. They also
// use different rounding modes, 0 and 2.
TEST(KeisanColmJoints, EveryFieldRoundTrips) {
    TList_ColmJoint list;
    TCounter c;
    for (int32_t mode : {0, 2}) {
        auto j = std::make_unique<TColmJoint>(mode);
        FillJoint(*j, c);
        list.Add(std::move(j));
    }
    TMemoryStream s;
    list.SaveToStream(s);
    const std::string bytes = s.Bytes();

    TList_ColmJoint back;
    TMemoryStream in(bytes);
    back.LoadFromStream(10009, in);
    ASSERT_EQ(back.Count(), 2);
    TMemoryStream again;
    back.SaveToStream(again);
    EXPECT_EQ(again.Bytes(), bytes);

    // Equal bytes cannot reveal a field that both writer and reader leave out, so fields from
    // various depths are also compared with the original or with the value the helper set.
    const TColmJoint& a = *list.GetItem(1);
    const TColmJoint& b = *back.GetItem(1);
    EXPECT_EQ(b.RoundingMode, 2);
    EXPECT_EQ(b.OfsIndex, a.OfsIndex);
    EXPECT_EQ(b.Top->JointKind, -1);
    EXPECT_EQ(b.Bottom->HoldDownNames[1], "HD-B20");
    EXPECT_EQ(b.Top->ExponentN, a.Top->ExponentN);
    EXPECT_EQ(b.NeedTSyou->DirX->WallMinus, -1);
    EXPECT_EQ(b.NeedTNVal->ShareRatios.Count(), 2);
    EXPECT_EQ(b.NeedTRMen->DirX->Minus->OppositeWalls.GetItem(0)->GetInflectionRatioB(1),
              a.NeedTRMen->DirX->Minus->OppositeWalls.GetItem(0)->GetInflectionRatioB(1));
    EXPECT_EQ(b.DataX->Minus->GetTensionShearOk(1), 31);
    EXPECT_EQ(b.DataY->WallsPlus.GetItem(0)->GetEffectiveWallRatio(1),
              a.DataY->WallsPlus.GetItem(0)->GetEffectiveWallRatio(1));
    // The two senses were filled with different values. Equal ones would mean that one record had
    // been read into both.
    EXPECT_NE(b.DataY->Plus->GetRequiredT(0), b.DataY->Minus->GetRequiredT(0));
}

// The mode given to the constructor governs rounding inside the setters, so a getter returns the
// rounded number. For 1.2345, modes 0 and 2 give 1.23 and mode 1 gives 1.24.
TEST(KeisanColmJoints, SettersRoundWithTheRecordsMode) {
    struct TCase {
        int32_t Mode;
        double Expected;
    };
    for (const TCase& t : {TCase{0, 1.23}, TCase{1, 1.24}, TCase{2, 1.23}}) {
        TColmJointDataPM pm(t.Mode);
        pm.SetRequiredT(1, 1.2345);  // digit -3 keeps two decimals
        EXPECT_NEAR(pm.GetRequiredT(1), t.Expected, 1e-12) << t.Mode;
    }
    TColmJointWall w(0);
    // The third decimal is a 5 here, and mode 0 takes it up to 10.01.
    w.SetShearQ(0, 10.005);
    EXPECT_NEAR(w.GetShearQ(0), 10.01, 1e-12);
    // Not every setter rounds: this one keeps all the decimals it is given.
    TColmJointTopBtm unrounded(0);
    unrounded.SetMetalTa(1.23456789);
    EXPECT_EQ(unrounded.MetalTa, 1.23456789);

    // The constructor accepts a mode that rounding cannot use, and the error appears at the first
    // call that has to round. AddShare must fail before it touches either list, or a column would
    // be left without its ratio.
    TColmJointNeedTNomalWay badMode(256);
    EXPECT_THROW(badMode.SetPressEffectB(1), ERangeError);
    EXPECT_THROW(badMode.AddShare(6000001, 1.0), ERangeError);
    EXPECT_EQ(badMode.ShareColumns.Count(), 0);  // both lists stay in step
    EXPECT_EQ(badMode.ShareRatios.Count(), 0);
}

// Two-value fields accept index 0 or 1. Both neighbours of that range, -1 and 2, must throw, in
// getters as well as setters.
TEST(KeisanColmJoints, EndAndSenseIndexesAreChecked) {
    TColmJointDataPM pm(0);
    TColmJointWall w(0);
    TColmJointNeedTRMenWayWall rw(0);
    TColmJointNeedTRMenWayPM rpm(0);
    TColmJoint j(0);
    EXPECT_THROW(pm.SetTa(2, 1), ERangeError);
    EXPECT_THROW(pm.GetShearOk(-1), ERangeError);
    EXPECT_THROW(w.SetBraceKind(2, 1), ERangeError);
    EXPECT_THROW(w.GetShearQ(2), ERangeError);
    EXPECT_THROW(rw.GetDQa(2), ERangeError);
    EXPECT_THROW(rpm.SetNA(-1, 1), ERangeError);
    EXPECT_THROW(j.GetMaxRequiredT(2), ERangeError);
}

TEST(KeisanColmJoints, MaxRequiredTensionAndLookup) {
    TColmJoint j(0);
    // The maximum runs over both directions and both senses for one end. With -5 in one record and
    // 0 in the other three, the answer is 0.
    j.DataY->Plus->SetRequiredT(0, -5);
    j.DataX->Minus->SetRequiredT(0, 0);
    EXPECT_EQ(j.GetMaxRequiredT(0), 0.0);

    // Values set for end 1 must not mix with those of end 0. Here the four records hold 0, 100,
    // 300 and 200, so the result is 300.
    j.DataY->Minus->SetRequiredT(1, 100);
    j.DataX->Plus->SetRequiredT(1, 300);
    j.DataX->Minus->SetRequiredT(1, 200);
    EXPECT_EQ(j.GetMaxRequiredT(1), 300.0);

    TList_ColmJoint list;
    // All three joints share one id and the last two also share a storey. The search must match
    // both parts and return the first hit, index 1, or -1 when either part fails.
    for (uint8_t storey : {1, 2, 2}) {
        auto item = std::make_unique<TColmJoint>(0);
        item->SetOfsIndex(6000007);
        item->SetStorey(storey);
        list.Add(std::move(item));
    }
    EXPECT_EQ(list.IndexOfIdAndFlag(6000007, 2), 1);
    EXPECT_EQ(list.IndexOfIdAndFlag(6000007, 3), -1);
    EXPECT_EQ(list.IndexOfIdAndFlag(6000008, 1), -1);
}

TEST(KeisanColmJoints, ReaderSkipsUnknownTrailingBytesAndRejectsBadCounts) {
    TColmJointWall w(1);
    w.SetWallOfsIndex(19000003);
    std::string item = Save(w) + std::string(6, '\x7F');  // fields a newer writer added
    TByteBuilder list;
    // The announced length covers the extra bytes too: 100 for the record, 6 added and 4 for the
    // length itself make 110. The reader uses it to find the end of the item.
    list.i32(1).i32(static_cast<int32_t>(item.size()) + 4);
    list.b += item;
    list.i32(12345);  // what follows the list
    TList_ColmJointWall back;
    TMemoryStream s(list.b);
    back.LoadFromStream(10009, s);
    ASSERT_EQ(back.Count(), 1);
    EXPECT_EQ(back.GetItem(0)->WallOfsIndex, 19000003);
    // Reading this number intact proves that the reader stopped exactly at the end of the item and
    // did not run short or over.
    EXPECT_EQ(s.ReadInt32(), 12345);

    // The three inputs are a huge count with nothing behind it, a negative count, and one item
    // that claims 100000 bytes where just four remain. Each must throw and leave the list empty.
    for (const std::string& bad : {TByteBuilder().i32(0x7FFFFFFF).b, TByteBuilder().i32(-1).b,
                                   TByteBuilder().i32(1).i32(100000).i32(0).b}) {
        TList_ColmJoint joints;
        TMemoryStream b(bad);
        EXPECT_ANY_THROW(joints.LoadFromStream(10009, b));
        EXPECT_EQ(joints.Count(), 0);
    }
}

// Takes a filled joint through the complete result file instead of the list stream alone. The
// rounding mode travels with the record, so the loaded joint reports 1 without being told.
TEST(KeisanColmJoints, SectionRoundTripsThroughTheResultFileAndClears) {
    TKeisanMain k;
    k.SetCalculated(255);
    TCounter c;
    auto j = std::make_unique<TColmJoint>(1);
    FillJoint(*j, c);
    k.ColmJoints.Add(std::move(j));
    const std::string file = k.SaveToBytes();

    TKeisanMain back;
    ASSERT_TRUE(back.LoadFromBytes(file));
    ASSERT_EQ(back.ColmJoints.Count(), 1);
    EXPECT_EQ(back.ColmJoints.GetItem(0)->RoundingMode, 1);
    // Saving the loaded result again must give the same file, which covers the joint fields not
    // checked by name here.
    EXPECT_TRUE(back.SaveToBytes() == file);
    back.Clear();
    EXPECT_EQ(back.ColmJoints.Count(), 0);
}

}  // namespace
