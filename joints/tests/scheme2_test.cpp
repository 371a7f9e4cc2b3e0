/*
 * Checks how scheme 2 picks hardware for opposite members as a pair, and how its placers carry
 * that choice into joint records. Depth goes through a size class to a key and then to a master
 * row, so the fixture installs a size master beside the beam and column masters. The column under
 * a host also depends on the beam hardware, because the room left below the lowest bolt decides
 * its kind. Tests bind unfilled records to member ends, run a placer and read the records back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "joints/schemes/scheme2.h"
#include "joints/tests/joint_fixtures.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/tables/scoped_model_testing.h"

namespace scheme2_test {

namespace {

// Index 0 and index 1 of each array are the two opposite sides, so Keys[0] belongs to Classes[0]
// and Levels[0]. A class of 0 means that side has no member and expects key 0.
struct TPairCase {
    bool Flag;
    std::array<Integer, 2> Classes;
    std::array<double, 2> Levels;
    std::array<Integer, 2> Keys;
};

// The level 0 rows follow 10 × class + 1, plus 1 when the flag is false, plus 5 for the smaller
// class or, between equals, for the second side. So true with {2, 3} gives 21 + 5 = 26 and 31. A
// class 1 member at -3300 takes key 7 beside a class 2 member at level 0, and key 2 when both
// sides are class 1 at that level.
TEST(PickPairKeys2, KeysOfTwoOppositeClassesAndLevels) {
    const std::vector<TPairCase> cases = {
        // Worked by hand.
        {false, {3, 3}, {0, 0}, {32, 37}},
        {true, {1, 1}, {-3300, -3300}, {2, 2}},
        {true, {2, 1}, {0, -3300}, {21, 7}},
        // The rule's own table.
        {true, {1, 1}, {0, 0}, {11, 16}},
        {false, {1, 1}, {0, 0}, {12, 17}},
        {true, {2, 3}, {0, 0}, {26, 31}},
        {false, {2, 3}, {0, 0}, {27, 32}},
        {true, {3, 2}, {0, 0}, {31, 26}},
        {false, {3, 2}, {0, 0}, {32, 27}},
        {true, {2, 0}, {0, 0}, {21, 0}},
        {false, {2, 0}, {0, 0}, {22, 0}},
        {true, {1, 2}, {-3300, 0}, {7, 21}},
        {false, {1, 2}, {-3300, 0}, {7, 22}},
    };
    for (const TPairCase& c : cases) {
        // Neither start value is an expected result, so both outputs must be written for both
        // sides, even for an empty one.
        std::array<Integer, 2> keys{-9, -9};
        std::array<double, 2> offsets{5, 5};
        PickPairKeys2(c.Flag, c.Classes, c.Levels, keys, offsets);
        EXPECT_EQ(keys, c.Keys) << c.Flag << " " << c.Classes[0] << "," << c.Classes[1];
        EXPECT_EQ(offsets, (std::array<double, 2>{0, 0}));
    }
}

// Size classes 210 → 1, 240 → 2. Beam hardware 100 + key, 30 mm down,
// two bolts 60 and 90 mm apart. Column rows: 301 kind 1 (serves the column
// above too), 303 kind 3.
class TScheme2 : public ::testing::Test {
protected:
    TJointSettings Settings;
    TPortal P;
    TScopedGlobal<std::unique_ptr<TList_MetalData>> Beam{gMastBeamMetal, std::make_unique<TList_MetalData>()};
    TScopedGlobal<std::unique_ptr<TList_MetalData>> Colm{gMastColmMetal, std::make_unique<TList_MetalData>()};
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> Size{gMastMetalSize, std::make_unique<TList_MastGeneral>()};
    TMetalPlaceSettings S;

    // Beam rows exist for keys 1, 11, 16, 21 and 26 and no others, so a choice outside these
    // leaves a record at -1. Size limits are in millimetres while member depths are in hundredths,
    // and the classes need the size master installed above.
    TScheme2() {
        for (Integer key : {1, 11, 16, 21, 26}) {
            TMetalData r;
            r.SetCode(100 + key);
            r.SetInt(4, 3000);
            r.SetInt(9, 2);
            r.PosA[0] = {0, 60, 0};
            r.PosA[1] = {0, 90, 0};
            r.SetInt(12, key);
            gMastBeamMetal->AddCopy(r);
        }
        auto colm = [](Integer code, Integer kind, Integer both) {
            TMetalData r;
            r.SetCode(code);
            r.SetInt(10, kind);
            r.SetInt(3, both);
            gMastColmMetal->AddCopy(r);
        };
        colm(301, 1, 0);
        colm(303, 3, 0);
        AddMetalSizeClass(1, 200, 230);
        AddMetalSizeClass(2, 230, 260);
    }
    // Code 1 makes a hardware joint; another code gives a record that the end placer must leave
    // alone.
    Integer Joint(Integer Member, Byte End, Byte Code = 1) {
        const std::array<Double, 3> v{-1, 0, 0};
        const Integer no = AddKanaRec(Model(), Member, Code, 0, v, 0, 0, 0, 0, 0, 0, 0, 0);
        SetMemberEndJointNo(Model(), Member, End, no);
        return no;
    }
    static TKanaRec Rec(Integer No) {
        TKanaRec k{};
        CopyKanaRec(Model(), No, k);
        return k;
    }
};

// Host depth D, beam class 2 at level 0: lowest bolt 30 + 60 + 90 = 180 mm.
TEST_F(TScheme2, ColumnUnderTheHostChosenByTheRoomBelowTheLowestBolt) {
    struct TCase {
        double Depth;
        Integer Hardware;
        double T3;
    };
    // Room below the bolt at 180 mm: a 240 mm host leaves 60 and takes kind 3 with 10 mm in
    // Real161, 260 leaves 80 and takes kind 1 with 0, and 220 leaves 40 and takes kind 1 with -10
    // mm.
    for (const TCase& c : {TCase{24000, 303, 1000}, TCase{26000, 301, 0}, TCase{22000, 301, -1000}}) {
        // Each depth gets its own model, so no filled record carries over. Member ids have to come
        // from p, built after it, and not from the fixture's P.
        TScopedModel m;
        TPortal p;
        const Integer w = Joint(p.West, 1), col = Joint(p.Col[0], 1);
        TJunctionList list;
        TJunctionItem& it = list.AddItem();
        it.MemberId = {p.West, 0, p.Col[0], 0};
        it.MemberEnd = {1, 0, 1, 0};
        PlaceHostMetals2(Model(), S, p.Girder, list, M_PI / 2, c.Depth);
        // 240 mm capped at a 220 mm host is class 1.
        EXPECT_EQ(Rec(w).Values.get(0), c.Depth < 24000 ? 111 : 121) << c.Depth;
        EXPECT_DOUBLE_EQ(double(Rec(w).Real161), 3000);
        EXPECT_EQ(Rec(col).Values.get(0), c.Hardware) << c.Depth;
        EXPECT_DOUBLE_EQ(double(Rec(col).Real161), c.T3) << c.Depth;
        EXPECT_EQ(Rec(col).Values.get(2), 1);  // host at 90°
        EXPECT_EQ(Integer(Rec(col).Partner), p.Girder);
    }
}

TEST_F(TScheme2, ColumnHardwareServingBothGivesTheUpperColumnTheFirstRow) {
    gMastColmMetal->Get(1)->SetInt(10, 1);  // 303 kind 1 would be second
    // Both rows are now kind 1, so the order of the constructor's colm calls decides and 301 is
    // found first. The 2 in slot 3 makes that row serve the upper column as well, whose second
    // value stays 0 where the lower one gets 1.
    gMastColmMetal->Get(0)->SetInt(3, 2);
    const Integer lo = Joint(P.Col[0], 1), up = Joint(P.Col[1], 0), locked = Joint(P.Beam, 0);
    TJunctionList list;
    TJunctionItem& it = list.AddItem();
    it.MemberId = {P.Beam, 0, P.Col[0], P.Col[1]};
    it.MemberEnd = {0, 0, 1, 0};
    it.EndLocked = {1, 0, 0, 0};
    PlaceHostMetals2(Model(), S, P.Girder, list, 0, 24000);
    EXPECT_EQ(Rec(locked).Values.get(0), -1);
    EXPECT_EQ(Rec(lo).Values.get(0), 301);
    EXPECT_EQ(Rec(lo).Values.get(1), 1);
    EXPECT_EQ(Rec(lo).Values.get(2), 0);
    EXPECT_EQ(Rec(up).Values.get(0), 301);
    EXPECT_EQ(Rec(up).Values.get(1), 0);
}

TEST_F(TScheme2, EndAndStackedPlacers) {
    const Integer e = Joint(P.East, 0), other = Joint(P.West, 1, 5);
    // Here the partner comes before the member that receives the hardware: this call fills East's
    // end 0 with West as partner, and the next one aims at West's end 1, whose code 5 keeps it
    // unfilled.
    PlaceEndMetals2(Model(), 0, true, P.West, P.East);
    PlaceEndMetals2(Model(), 1, false, P.East, P.West);
    EXPECT_EQ(Rec(e).Values.get(0), 101);
    EXPECT_EQ(Rec(e).Values.get(1), 1);
    EXPECT_EQ(Integer(Rec(e).Partner), P.West);
    EXPECT_EQ(Rec(other).Values.get(0), -1);  // not a hardware joint
    const Integer lo = Joint(P.Col[0], 1), up = Joint(P.Col[1], 0);
    // Each column becomes the other's partner, the second value tells lower (1) from upper (2),
    // and the offset of 900 sets the third to 1.
    PlaceStackedColumnMetals2(Model(), P.Col[0], P.Col[1], 900);
    EXPECT_EQ(Rec(lo).Values.get(0), 301);
    EXPECT_EQ(Rec(lo).Values.get(1), 1);
    EXPECT_EQ(Rec(lo).Values.get(2), 1);
    EXPECT_EQ(Integer(Rec(lo).Partner), P.Col[1]);
    EXPECT_EQ(Rec(up).Values.get(1), 2);
    EXPECT_EQ(Integer(Rec(up).Partner), P.Col[0]);
}

TEST_F(TScheme2, ColumnFacesFramedFromBothDirectionsTakeTheWinLoseFlag) {
    const Integer f0 = Joint(P.West, 1), f1 = Joint(P.Girder, 0);
    TJunctionList list;
    TJunctionItem& it = list.AddItem();
    it.MemberId = {P.West, P.Girder, 0, 0};
    it.MemberEnd = {1, 0, 0, 0};
    // Faces 0 and 1 belong to different pairs, and each pair has one 240 mm member of class 2 and
    // an empty side. Setting 0 gives pair 0 the flag and key 21, and pair 1 no flag and key 22.
    S.ColumnWinLose = 0;
    PlaceColumnMetals2(Model(), S, P.Col[0], list);
    EXPECT_EQ(Rec(f0).Values.get(0), 121);  // pair 0 = 柱勝ち負け: flag true
    EXPECT_EQ(Rec(f1).Values.get(0), -1);   // key 22 has no row
}

}  // namespace

}  // namespace scheme2_test
