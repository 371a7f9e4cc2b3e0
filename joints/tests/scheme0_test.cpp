/*
 * Drives the scheme 0 placers on a small portal and reads back what they write to the joint
 * records. A typical test stores a joint at a member end, lists that end in a junction slot, runs
 * one placer and copies the record again by its number. The hardware lists are globals replaced
 * for each test, and beam codes are 100 + key, so an expected code shows which key was chosen. The
 * key rule for two opposite sides is also tested alone, without a model.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "joints/schemes/scheme0.h"
#include "joints/tests/joint_fixtures.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"

namespace {

using TKeys = std::array<Integer, 2>;
using TOffsets = std::array<double, 2>;

// Index 0 and 1 are the two opposite sides throughout, so Keys[0] and Offsets[0] belong to
// Classes[0]. Offsets are in hundredths of a mm.
struct TPairCase {
    bool Flag;
    TKeys Classes, Keys;
    TOffsets Offsets;
};

TEST(PickPairKeys0, KeysAndOffsetsOfTwoOppositeClasses) {
    // In these rows Flag true gives even keys and false odd ones. Where class 1 meets a higher
    // class, the higher side drops by 1400 and both keys end in the same digit: with true, (3, 1)
    // gives 30 and 10, while (1, 2) gives 12 and 22.
    const std::vector<TPairCase> cases = {
        // Worked by hand.
        {false, {2, 1}, {21, 11}, {-1400, 0}},
        {true, {1, 5}, {12, 32}, {0, -1400}},
        {true, {4, 4}, {0, 0}, {0, 0}},
        // The rule's own table, both columns.
        {true, {1, 1}, {10, 12}, {0, 0}},
        {false, {1, 1}, {11, 13}, {0, 0}},
        {true, {2, 3}, {20, 32}, {0, 0}},
        {false, {2, 3}, {21, 33}, {0, 0}},
        {true, {1, 2}, {12, 22}, {0, -1400}},
        {false, {1, 2}, {13, 23}, {0, -1400}},
        {true, {3, 1}, {30, 10}, {-1400, 0}},
        {false, {3, 1}, {31, 11}, {-1400, 0}},
        {true, {0, 2}, {0, 22}, {0, 0}},
        {false, {0, 2}, {0, 23}, {0, 0}},
        {true, {0, 1}, {0, 12}, {0, 0}},
    };
    for (const TPairCase& c : cases) {
        // The starting values occur in no expected result, so a row of zeros passes only if the
        // picker really writes them.
        TKeys keys{-9, -9};
        TOffsets offsets{7, 7};
        PickPairKeys0(c.Flag, c.Classes, keys, offsets);
        EXPECT_EQ(keys, c.Keys) << c.Flag << " " << c.Classes[0] << "," << c.Classes[1];
        EXPECT_EQ(offsets, c.Offsets) << c.Flag << " " << c.Classes[0] << "," << c.Classes[1];
    }
}

// Size classes: 210 mm deep → 1, 240 mm → 2. Beam hardware: key → number
// 100 + key, reference height 30 mm. Column hardware 501 serves the columns
// below and above together, 508 is the stacked kind, 507 the foot kind.
class TScheme0 : public ::testing::Test {
protected:
    TJointSettings Settings;
    TPortal P;
    // Members are initialised before the constructor body runs, so the globals already hold these
    // empty lists when the body fills them.
    TScopedGlobal<std::unique_ptr<TList_MetalData>> Beam{gMastBeamMetal, std::make_unique<TList_MetalData>()};
    TScopedGlobal<std::unique_ptr<TList_MetalData>> Colm{gMastColmMetal, std::make_unique<TList_MetalData>()};
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> Size{gMastMetalSize, std::make_unique<TList_MastGeneral>()};
    TMetalPlaceSettings S;

    TScheme0() {
        // Key 1 has to stay first: a later test removes it with Delete(0).
        for (Integer key : {1, 2, 10, 11, 12, 13, 20, 21, 22, 23}) {
            TMetalData r;
            r.SetCode(100 + key);
            r.SetInt(4, 3000);
            r.SetInt(12, key);
            gMastBeamMetal->AddCopy(r);
        }
        auto colm = [](Integer code, int idx, Integer v) {
            TMetalData r;
            r.SetCode(code);
            r.SetInt(idx, v);
            gMastColmMetal->AddCopy(r);
        };
        colm(501, 3, 2);
        colm(502, 3, 0);
        colm(508, 10, 8);
        colm(507, 10, 7);
        // The two ranges meet at 230. The depths used here, 210 and 240, lie clear of that edge,
        // so no test settles its class.
        AddMetalSizeClass(1, 200, 230);
        AddMetalSizeClass(2, 230, 260);
        // Only default 4 names a record in the column list. The six numbers differ, so taking the
        // wrong default shows in the expected code.
        S.ColumnMetalDefault1 = 601;
        S.ColumnMetalDefault2 = 602;
        S.ColumnMetalDefault3 = 603;
        S.ColumnMetalDefault4 = 501;
        S.ColumnMetalDefault5 = 605;
        S.ColumnMetalDefault6 = 606;
    }
    // A hardware joint (or another code) at a member end.
    Integer Joint(Integer Member, Byte End, Byte Code = 1) {
        const std::array<Double, 3> v{-1, 0, 0};
        const Integer no = AddKanaRec(Model(), Member, Code, 0, v, 0, 0, 0, 0, 0, 0, 0, 0);
        // The end refers to its joint by number, so the record must be stored first.
        SetMemberEndJointNo(Model(), Member, End, no);
        return no;
    }
    // Returns a copy, so call it again after a placer has run; an earlier copy does not change.
    static TKanaRec Rec(Integer No) {
        TKanaRec k{};
        CopyKanaRec(Model(), No, k);
        return k;
    }
};

TEST_F(TScheme0, HostPlacerKeysBeamsByClassAndColumnsByDefaults) {
    // West (240, class 2) in slot 0, Beam (210, class 1) in slot 1, the
    // columns below and above.
    const Integer w = Joint(P.West, 1), b = Joint(P.Beam, 0), c0 = Joint(P.Col[0], 1), c1 = Joint(P.Col[1], 0);
    TJunctionList list;
    TJunctionItem& it = list.AddItem();
    // MemberEnd runs parallel to MemberId and must name the ends given to Joint, or the placer
    // would not reach those records.
    it.MemberId = {P.West, P.Beam, P.Col[0], P.Col[1]};
    it.MemberEnd = {1, 0, 1, 0};
    PlaceHostMetals0(Model(), S, P.Girder, list, 89.96 * M_PI / 180);

    // (2, 1), flag true: keys 20 and 10, the class-2 side 14 mm lower.
    EXPECT_EQ(Rec(w).Values.get(0), 120);
    EXPECT_DOUBLE_EQ(double(Rec(w).Real161), 3000 - 1400);
    EXPECT_EQ(Integer(Rec(w).Partner), P.Girder);
    EXPECT_EQ(Rec(b).Values.get(0), 110);
    EXPECT_DOUBLE_EQ(double(Rec(b).Real161), 3000);
    // Portal columns are not through columns: slot 2 default 4 (501, which
    // serves both), slot 3 then takes the same with S2 = 2.
    EXPECT_EQ(Rec(c0).Values.get(0), 501);
    EXPECT_EQ(Rec(c0).Values.get(1), 1);
    EXPECT_EQ(Rec(c0).Values.get(2), 1);  // 89.96° rounds to 900 tenths
    EXPECT_EQ(Rec(c1).Values.get(0), 501);
    EXPECT_EQ(Rec(c1).Values.get(1), 2);
}

TEST_F(TScheme0, LockedSlotKeepsItsRecordButItsClassStillCounts) {
    const Integer w = Joint(P.West, 1), b = Joint(P.Beam, 0);
    TJunctionList list;
    TJunctionItem& it = list.AddItem();
    it.MemberId = {P.Beam, P.West, 0, 0};
    it.MemberEnd = {0, 1, 0, 0};
    it.EndLocked = {1, 0, 0, 0};
    PlaceHostMetals0(Model(), S, P.Girder, list, 0);
    // -1 is the value of a joint that has received no hardware. Partner likewise still names the
    // beam itself, not the girder.
    EXPECT_EQ(Rec(b).Values.get(0), -1);  // locked
    EXPECT_EQ(Integer(Rec(b).Partner), P.Beam);
    EXPECT_EQ(Rec(w).Values.get(0), 122);  // (1, 2): key 22, 14 mm lower
    // Key 22 would also come from classes (0, 2), but without an offset. The height 3000 - 1400 =
    // 1600 is what proves that the locked beam's class 1 was counted.
    EXPECT_DOUBLE_EQ(double(Rec(w).Real161), 1600);
}

TEST_F(TScheme0, EndPlacerUsesKeyOneAndWritesNothingWithoutIt) {
    const Integer e = Joint(P.East, 0), w = Joint(P.West, 1, 0);
    PlaceEndMetals0(Model(), 0, P.East, P.West, true);
    EXPECT_EQ(Rec(e).Values.get(0), 101);
    EXPECT_EQ(Rec(e).Values.get(1), 1);
    EXPECT_EQ(Integer(Rec(e).Partner), P.West);
    PlaceEndMetals0(Model(), 1, P.West, P.East, false);  // not a hardware joint
    EXPECT_EQ(Rec(w).Values.get(0), -1);
    // Removes number 101, the only record with key 1. The check then needs a new joint, because
    // the first one already holds 101.
    gMastBeamMetal->Delete(0);
    const Integer e2 = Joint(P.East, 1);
    PlaceEndMetals0(Model(), 1, P.East, P.West, false);
    EXPECT_EQ(Rec(e2).Values.get(0), -1);
}

TEST_F(TScheme0, SingleHardwareServesBothFacesOfAMarkedPair) {
    const Integer a = Joint(P.West, 1), c = Joint(P.East, 0);
    TJunctionList list;
    TJunctionItem& it = list.AddItem();
    it.Marked = 1;
    it.MemberId = {0, P.West, 0, P.East};
    it.MemberEnd = {0, 1, 0, 0};
    S.MpbOption = 1;
    S.ColumnWinLose = 0;
    PlaceColumnMetals0(Model(), S, P.Col[0], list);
    EXPECT_EQ(Rec(a).Values.get(0), 102);
    EXPECT_EQ(Integer(Rec(a).Code), 1);
    // Joint created this record with code 1, so 0 means the second face gave up its own hardware,
    // though its partner is still set to the column.
    EXPECT_EQ(Integer(Rec(c).Code), 0);
    EXPECT_EQ(Integer(Rec(c).Partner), P.Col[0]);
}

TEST_F(TScheme0, ColumnFacePairsTakeEvenOrOddKeys) {
    // Two class-2 beams on faces 0/2 (pair equal to 柱勝ち負け) and 1/3.
    const Integer f0 = Joint(P.West, 1), f2 = Joint(P.East, 0), f1 = Joint(P.Girder, 0), f3 = Joint(P.Girder, 1);
    TJunctionList list;
    TJunctionItem& it = list.AddItem();
    // The girder fills two slots, and only MemberEnd tells its two joint records apart.
    it.MemberId = {P.West, P.Girder, P.East, P.Girder};
    it.MemberEnd = {1, 0, 0, 1};
    PlaceColumnMetals0(Model(), S, P.Col[0], list);
    // Classes (2, 2) give keys 20 and 22 on one pair, 21 and 23 on the other, so no two faces
    // share a code.
    EXPECT_EQ(Rec(f0).Values.get(0), 120);
    EXPECT_EQ(Rec(f2).Values.get(0), 122);
    EXPECT_EQ(Rec(f1).Values.get(0), 121);
    EXPECT_EQ(Rec(f3).Values.get(0), 123);
}

TEST_F(TScheme0, StackedAndFootHardware) {
    const Integer lo = Joint(P.Col[0], 1), up = Joint(P.Col[1], 0);
    PlaceStackedColumnMetals0(Model(), S, P.Col[0], P.Col[1]);
    EXPECT_EQ(Rec(lo).Values.get(0), 508);
    EXPECT_EQ(Rec(lo).Values.get(1), 1);
    EXPECT_EQ(Rec(lo).Values.get(2), 1);
    EXPECT_EQ(Rec(up).Values.get(1), 2);
    const Integer foot = Joint(P.Col[0], 0);
    // The same call runs twice on one record. The first must leave it at -1, so that the second
    // shows MpbOption alone enables the write.
    PlaceColumnFinishMetals0(Model(), S, P.Col[0], 500, -700, 900);
    EXPECT_EQ(Rec(foot).Values.get(0), -1);  // MPB option off
    S.MpbOption = 1;
    PlaceColumnFinishMetals0(Model(), S, P.Col[0], 500, -700, 900);
    EXPECT_EQ(Rec(foot).Values.get(0), 507);
    EXPECT_EQ(Rec(foot).Values.get(2), 1);
    EXPECT_DOUBLE_EQ(double(Rec(foot).Real145), 500);
    EXPECT_DOUBLE_EQ(double(Rec(foot).Real153), -700);
}

}  // namespace
