/*
 * Checks scheme 3, where hardware is chosen by comparing bolt patterns held as bit masks, one bit
 * for each height step. A depth class yields candidate patterns, the beam's level shifts them, and
 * the placers compare the candidates of the beams that meet. Opposite beams at a girder should
 * share steps, while the two directions at a column must not. The candidate's key, such as "31",
 * then selects the master row that the record receives, here code 131.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "joints/schemes/scheme3.h"
#include "joints/tests/joint_fixtures.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/tables/scoped_model_testing.h"

namespace {

// Bits 29 to 31 do not count as steps, so -1, with its 32 bits set, gives 29.
TEST(CountPatternBits, OnlyBitsZeroToTwentyEight) {
    EXPECT_EQ(CountPatternBits(0), 0);
    EXPECT_EQ(CountPatternBits(0b1011), 3);
    EXPECT_EQ(CountPatternBits(1 << 28), 1);
    EXPECT_EQ(CountPatternBits((1 << 29) | (1 << 30)), 0);
    EXPECT_EQ(CountPatternBits(-1), 29);
}

TEST(BoltCandidates, PatternsOfTheDepthClassShiftedByLevel) {
    // 65 = steps 0 and 6, 130 = steps 1 and 7; class 11 moves them two steps up.
    auto c = BoltCandidates(11, 0);
    // The size has to hold before the elements are indexed, so a failure ends the test here.
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].Key, "31");
    EXPECT_EQ(c[0].Mask, 65 << 2);
    EXPECT_EQ(c[1].Mask, 130 << 2);
    // Class 9 belongs to two families; a beam 60 mm down shifts two more.
    c = BoltCandidates(9, 6000);
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[2].Key, "21");
    EXPECT_EQ(c[2].Mask, 9 << 5);
    EXPECT_EQ(c[3].Mask, 18 << 5);
    // Toward the lower bits for a beam above the step.
    EXPECT_EQ(BoltCandidates(11, -3000)[0].Mask, 65 << 1);
    // Classes outside the pattern families give an empty list and no default pattern.
    EXPECT_TRUE(BoltCandidates(3, 0).empty());
    EXPECT_TRUE(BoltCandidates(16, 0).empty());
    // Starts non-zero to show that a refused combination also clears the mask. The accepted one
    // below is 193, steps 0, 6 and 7, moved up by one.
    int32_t m = 7;
    EXPECT_FALSE(BoltPatternMask(4, 1, 0, 0, m));
    EXPECT_EQ(m, 0);
    EXPECT_TRUE(BoltPatternMask(3, 6, 1, 0, m));
    EXPECT_EQ(m, 193 << 1);
}

// Beam hardware key → 100 + key; column rows kinds 3, 4, 2, 1.
class TScheme3 : public ::testing::Test {
protected:
    TJointSettings Settings;
    TPortal P;
    TScopedGlobal<std::unique_ptr<TList_MetalData>> Beam{gMastBeamMetal, std::make_unique<TList_MetalData>()};
    TScopedGlobal<std::unique_ptr<TList_MetalData>> Colm{gMastColmMetal, std::make_unique<TList_MetalData>()};
    TMetalPlaceSettings S;

    // There is a row for each candidate key the placer tests expect, so a wrong choice shows up as
    // another code and not as an unfilled record.
    TScheme3() {
        for (Integer key : {11, 12, 21, 22, 31, 32}) {
            TMetalData r;
            r.SetCode(100 + key);
            r.SetInt(4, 2500);
            r.SetInt(12, key);
            gMastBeamMetal->AddCopy(r);
        }
        for (Integer kind : {3, 4, 2, 1}) {
            TMetalData r;
            r.SetCode(400 + kind);
            r.SetInt(10, kind);
            gMastColmMetal->AddCopy(r);
        }
    }
    Integer Joint(Integer Member, Byte End) {
        const std::array<Double, 3> v{-1, 0, 0};
        const Integer no = AddKanaRec(Model(), Member, 1, 0, v, 0, 0, 0, 0, 0, 0, 0, 0);
        SetMemberEndJointNo(Model(), Member, End, no);
        return no;
    }
    static double S1(Integer No) {
        TKanaRec k{};
        CopyKanaRec(Model(), No, k);
        return k.Values.get(0);
    }
};

TEST_F(TScheme3, OppositeBeamsAtAGirderShareHoles) {
    struct TCase {
        double D0, D1;
        double Hw0, Hw1;
    };
    // 360/360: ("31","31") shares two steps, first in order. 240 (class 7:
    // "21" 9<<1, "22" 18<<1) against 360 (leads; 65<<2 = steps 2, 8; 130<<2 =
    // steps 3, 9): 18<<1 = steps 2, 5 shares step 2 with "31" → ("31", "22").
    for (const TCase& c : {TCase{36000, 36000, 131, 131}, TCase{24000, 36000, 122, 131}}) {
        // Both cases put their beams at the same places, so each needs its own model. The beams
        // and the girder must come from p, since ids of the fixture's P belong to the other model.
        TScopedModel m;
        TPortal p;
        const Integer a = p.AddBeamAt({0, 600000}, {100000, 600000}, c.D0);
        const Integer b = p.AddBeamAt({0, 700000}, {100000, 700000}, c.D1);
        const Integer ja = Joint(a, 1), jb = Joint(b, 0), col = Joint(p.Col[0], 1);
        TJunctionList list;
        TJunctionItem& it = list.AddItem();
        // The beams fill the opposite slots 0 and 1, one arriving with its end 1 and the other
        // with its end 0. The column in slot 2 gets kind 3 in both cases, whichever beam pattern
        // wins.
        it.MemberId = {a, b, p.Col[0], 0};
        it.MemberEnd = {1, 0, 1, 0};
        PlaceHostMetals3(Model(), S, p.Girder, list, 0);
        EXPECT_EQ(S1(ja), c.Hw0) << c.D0;
        EXPECT_EQ(S1(jb), c.Hw1) << c.D0;
        EXPECT_EQ(S1(col), 403);
    }
}

TEST_F(TScheme3, TwoDirectionsAtAColumnNeverBoltAtOneHeight) {
    // Four 300 mm beams (class 9): each face has 65, 130, 9<<3, 18<<3.
    std::array<Integer, 4> beam{}, joint{};
    for (int k = 0; k < 4; ++k) {
        // The beams lie 100 mm apart as separate members with equal depth, so the four faces start
        // from the same candidates and the pair order alone settles who chooses first.
        beam[static_cast<size_t>(k)] = P.AddBeamAt({0, 400000.0 + k * 10000}, {100000, 400000.0 + k * 10000}, 30000);
        joint[static_cast<size_t>(k)] = Joint(beam[static_cast<size_t>(k)], 1);
    }
    TJunctionList list;
    TJunctionItem& it = list.AddItem();
    // The index is the face: beams 0 and 2 form the first pair, and 1 and 3 the second.
    it.MemberId = beam;
    it.MemberEnd = {1, 1, 1, 1};
    PlaceColumnMetals3(Model(), S, P.Col[0], list);
    // Pair 0 takes its best option ("31","31" = 65); pair 1 the first best
    // one free of those steps ("32","32" = 130).
    EXPECT_EQ(S1(joint[0]), 131);
    EXPECT_EQ(S1(joint[2]), 131);
    EXPECT_EQ(S1(joint[1]), 132);
    EXPECT_EQ(S1(joint[3]), 132);
    const auto c = BoltCandidates(9, 0);
    // Steps 0 and 6 against steps 1 and 7: the two chosen patterns have no step in common, which
    // is why the second pair may use the other one.
    EXPECT_EQ(c[0].Mask & c[1].Mask, 0);
}

// The foot of a 105 mm column takes kind 1, read back as code 401.
TEST_F(TScheme3, ColumnFootKindBySection) {
    const Integer foot = Joint(P.Col[0], 0);
    PlaceColumnFinishMetals3(Model(), P.Col[0]);
    EXPECT_EQ(S1(foot), 401);  // 105 mm
}

}  // namespace
