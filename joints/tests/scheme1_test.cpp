/*
 * Checks the scheme 1 hardware rules in two layers: the pure key choice from size and position,
 * then the placers that turn a key or column kind into a master row and write its code to a joint
 * record. The fixture fills the global masters with rows whose codes encode their key or kind, so
 * an expected 106 reads as key 6. Placer tests bind an unfilled record to a member end, describe
 * the junction in a list, call the placer and read the record back by number. Records and end
 * codes live in one shared model, so loops renew or reset them before each case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "joints/schemes/scheme1.h"
#include "joints/tests/joint_fixtures.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"

namespace {

// The cases are brace lists in this field order, so a field inserted in the middle shifts the
// values after it. Lengths are in hundredths of a millimetre: 10500 is 105 mm.
struct TKeyCase {
    Integer Category;
    double Width, Depth;
    Integer Kinds;
    TSideCode Side;
    Integer Key;
};

// With width 10500, category 1 and neither kinds nor side codes, the key grows with depth: 12000
// gives 2, 21000 gives 6, 27000 gives 10. At 21000 a first side byte of 3, a third of 4, or kinds
// 16 or 2 raises 6 to 8, while a second side byte of 1 or kinds 4 does not. At 18000, or at width
// 9000, side 3 with kinds 16 still gives 6.
TEST(PickHorizontalKey1, KeysByDepthWidthAndPerimeter) {
    const std::vector<TKeyCase> cases = {
        {1, 10500, 12000, 0, {0, 0, 0}, 2},   {8, 10500, 12000, 0, {0, 0, 0}, 4},
        {9, 10500, 12000, 0, {0, 0, 0}, 4},   {1, 10500, 15000, 0, {3, 0, 0}, 6},
        {1, 10500, 18000, 16, {3, 0, 0}, 6},  {1, 9000, 21000, 16, {3, 0, 0}, 6},
        {1, 10500, 21000, 0, {0, 0, 0}, 6},   {1, 10500, 21000, 0, {3, 0, 0}, 8},
        {1, 10500, 21000, 0, {0, 0, 4}, 8},   {1, 10500, 21000, 0, {0, 1, 0}, 6},
        {1, 10500, 21000, 16, {0, 0, 0}, 8},  {1, 10500, 21000, 2, {0, 0, 0}, 8},
        {1, 10500, 21000, 4, {0, 0, 0}, 6},   {1, 10500, 27000, 0, {0, 0, 0}, 10},
        {8, 10500, 30000, 0, {0, 0, 0}, 10},
    };
    for (const TKeyCase& c : cases) {
        // Starting from -1 proves that the call writes the offset itself, since the expected 0
        // cannot be left over.
        double h = -1;
        EXPECT_EQ(PickHorizontalKey1(c.Category, false, c.Kinds, c.Width, c.Depth, 0, c.Side, h), c.Key)
            << c.Category << " " << c.Width << "x" << c.Depth << " kinds " << c.Kinds;
        EXPECT_EQ(h, 0);
    }
}

// The second argument selects the end of the sloped beam. At the same 240 mm depth, true gives key
// 7 and false gives key 6, each with its own offset returned through the last argument. In the
// first call the -3000 lowers 155 mm to 125 mm.
TEST(PickHorizontalKey1, SlopedBeamByItsEnd) {
    double h = 0;
    EXPECT_EQ(PickHorizontalKey1(12, true, 0, 10500, 24000, -3000, {}, h), 7);
    EXPECT_DOUBLE_EQ(h, 15500 - 3000);
    EXPECT_EQ(PickHorizontalKey1(12, false, 0, 10500, 24000, -300, {}, h), 6);
    EXPECT_DOUBLE_EQ(h, 200);
}

// Beam hardware: key k → number 100 + k, height offset 30 mm. Column
// hardware: kind q → 700 + q.
class TScheme1 : public ::testing::Test {
protected:
    TJointSettings Settings;
    TPortal P;
    // The masters must be installed before the constructor body runs, because BeamRow and ColmRow
    // append through the globals. Member initialisation comes first, so the empty lists are
    // already in place by then.
    TScopedGlobal<std::unique_ptr<TList_MetalData>> Beam{gMastBeamMetal, std::make_unique<TList_MetalData>()};
    TScopedGlobal<std::unique_ptr<TList_MetalData>> Colm{gMastColmMetal, std::make_unique<TList_MetalData>()};
    TMetalPlaceSettings S;

    // Gives codes 101 to 116 for keys 1 to 16 and 701 to 707 for kinds 1 to 7. Kind 8 has no row
    // here, and the low-bolt test depends on that until it adds one.
    TScheme1() {
        for (Integer key = 1; key <= 16; ++key) BeamRow(100 + key, key, 3000);
        for (Integer kind : {1, 2, 3, 4, 5, 6, 7}) ColmRow(700 + kind, kind);
    }
    // Height is in hundredths of a millimetre but Steps are in whole millimetres: 15000 with {30,
    // 35} puts the last bolt at 150 + 30 + 35 = 215 mm. Each step is the distance from the bolt
    // before it, and slot 9 must match the number of steps written.
    static void BeamRow(Integer Code, Integer Key, Integer Height, std::vector<double> Steps = {}) {
        TMetalData r;
        r.SetCode(Code);
        r.SetInt(4, Height);
        r.SetInt(12, Key);
        r.SetInt(9, static_cast<Integer>(Steps.size()));
        for (size_t i = 0; i < Steps.size(); ++i) r.SetPosA(int(i), {0, Steps[i], 0});
        gMastBeamMetal->AddCopy(r);
    }
    static void ColmRow(Integer Code, Integer Kind) {
        TMetalData r;
        r.SetCode(Code);
        r.SetInt(10, Kind);
        gMastColmMetal->AddCopy(r);
    }
    // An S1 of -1 marks a record still waiting for hardware, while a value such as 333 or 555
    // plays hardware chosen earlier. Each call adds a record and points the member end at it, so a
    // loop that calls this again starts from an unfilled record.
    Integer Joint(Integer Member, Byte End, double S1 = -1) {
        const std::array<Double, 3> v{S1, 0, 0};
        const Integer no = AddKanaRec(Model(), Member, 1, 0, v, 0, 0, 0, 0, 0, 0, 0, 0);
        SetMemberEndJointNo(Model(), Member, End, no);
        return no;
    }
    // Returns a copy, so read it again after a placer has run. Changing the copy does not change
    // the model; the low-bolt test therefore writes its edited record back.
    static TKanaRec Rec(Integer No) {
        TKanaRec k{};
        CopyKanaRec(Model(), No, k);
        return k;
    }
    static Integer EndJoint(Integer Member, Byte End) {
        Integer no = 0;
        GetMemberEndJointNo(Model(), Member, End, no);
        return no;
    }
};

// A sill junction 30 mm from the start: the 105 mm member in slot 0 at an
// outer corner on an upper-floor edge (byte 0 = 2), a column on top.
TEST_F(TScheme1, SillCornerKeysTheCornerAndCreatesTheSillEndRecord) {
    // The S1 fields are full hardware codes: 115 is beam key 15 and 706 is column kind 6.
    struct TCase {
        double AngleDeg;
        double S1Member, S1Column, S1Sill;
    };
    // Turning the host by 180 degrees mirrors the corner, so each of the three choices changes:
    // beam key 15 becomes 13, column kind 6 becomes 5 and sill key 14 becomes 12.
    for (const TCase& c : std::vector<TCase>{{0, 115, 706, 114}, {180, 113, 705, 112}}) {
        const Integer b = Joint(P.Beam, 0), col = Joint(P.Col[1], 0);
        // The sill end must have no joint here, since the creation of its record is what is
        // tested. Without this reset the second pass would find the record made by the first.
        SetMemberEndJointNo(Model(), P.Sill, 0, 0);
        TJunctionList list;
        TJunctionItem& it = list.AddItem();
        it.Pos = 3000;
        it.MemberId = {P.Beam, 0, 0, P.Col[1]};
        it.MemberEnd = {0, 0, 0, 0};
        it.SideCode[0] = {2, 0, 0};
        // Host length and junction position share one unit, so 3000 on a 364000 sill is 30 mm
        // along 3640 mm. The second argument is 1 for the sill and 0 in the girder tests.
        PlaceHostMetals1(Model(), 1, P.Sill, 364000, c.AngleDeg * M_PI / 180, list);
        EXPECT_EQ(Rec(b).Values.get(0), c.S1Member) << c.AngleDeg;
        EXPECT_EQ(Integer(Rec(b).Partner), P.Sill);
        EXPECT_EQ(Rec(col).Values.get(0), c.S1Column) << c.AngleDeg;
        EXPECT_EQ(Integer(Rec(col).Partner), P.Col[1]);  // owner kept when set
        const Integer own = EndJoint(P.Sill, 0);
        // Stops the test when no record was made, because the reads below need a real record
        // number.
        ASSERT_GT(own, 0);
        EXPECT_EQ(int(Rec(own).Code), 1);
        EXPECT_EQ(Integer(Rec(own).Partner), 0);
        EXPECT_EQ(Rec(own).Values.get(0), c.S1Sill) << c.AngleDeg;
        EXPECT_DOUBLE_EQ(double(Rec(own).Real161), 3000);
        EXPECT_EQ(Integer(Rec(own).SizeIndex), -1);
    }
}

TEST_F(TScheme1, SillWithoutColumnOnTopTakesTheGeneralKeys) {
    TSillRec r{};
    r.Line = {{0, 100000}, {364000, 100000}};
    r.Width = r.Depth = 9000;
    // A member id is the base value of its kind plus the ID of the table row. AddSleeper returns
    // an index into Sleepers, which cannot serve as a member id by itself.
    const Integer sleeper = OfsBaseValue(kBaseSleeper) + P.M->Sleepers[AddSleeper(Model(), r, 0, 0)].ID;
    const Integer b = Joint(P.Beam, 0), s = Joint(sleeper, 0);
    // Taken before the placer runs, so the last check compares with whatever joint the sill end
    // already had. Slot 3 stays 0 for no column on top, and that keeps the corner rule and its new
    // record out of play.
    const Integer sillEnd = EndJoint(P.Sill, 0);
    TJunctionList list;
    TJunctionItem& it = list.AddItem();
    it.Pos = 3000;
    it.MemberId = {P.Beam, sleeper, 0, 0};
    it.Level = {0, -3800, 0, 0};
    it.SideCode[0] = {2, 0, 0};
    PlaceHostMetals1(Model(), 1, P.Sill, 364000, 0, list);
    EXPECT_EQ(Rec(b).Values.get(0), 102);
    EXPECT_EQ(Rec(s).Values.get(0), 116);  // a sleeper 38 mm below the top
    EXPECT_EQ(EndJoint(P.Sill, 0), sillEnd);  // nothing created
}

// Beams: column kinds by the wall-change bit and the perimeter code; S3 by
// the host's direction, opposite for kind 4; filled records left alone.
TEST_F(TScheme1, ColumnKindsUnderAndOverABeam) {
    struct TCase {
        Integer Kinds;
        TSideCode Side;
        double Below, Above;
        double S3Below, S3Above;
    };
    // Bit 4 alone moves both columns from kind 1 to kind 3. Adding bit 8 turns just the upper one
    // into kind 4, and its S3 flips from 1 to 0. In the last row the second side byte of 1 does
    // the work of bit 4 and bit 8 again lifts the upper column to 4.
    const std::vector<TCase> cases = {
        {0, {0, 0, 0}, 701, 701, 1, 1},
        {4, {0, 0, 0}, 703, 703, 1, 1},
        {4 | 8, {0, 0, 0}, 703, 704, 1, 0},
        {0, {1, 1, 0}, 703, 703, 1, 1},  // upper column's lower floor is 1
        {0, {1, 0, 0}, 701, 701, 1, 1},
        {8, {3, 1, 0}, 703, 704, 1, 0},
    };
    for (const TCase& c : cases) {
        const Integer lo = Joint(P.Col[0], 1), up = Joint(P.Col[1], 0), kept = Joint(P.Beam, 1, 555);
        TJunctionList list;
        TJunctionItem& it = list.AddItem();
        // Slots 0 and 1 take the members meeting the host from its two sides, slot 2 the column
        // below and slot 3 the one above. An id of 0 is an empty slot. The lower column joins with
        // its top, end 1, and the upper with its foot, end 0.
        it.MemberId = {0, 0, P.Col[0], P.Col[1]};
        it.MemberEnd = {0, 0, 1, 0};
        it.Kinds = {0, 0, c.Kinds, c.Kinds};
        it.SideCode = {TSideCode{}, TSideCode{}, c.Side, c.Side};
        // A second junction carries the record already filled with 555, to show that the placer
        // skips it while still filling the first junction.
        TJunctionItem& other = list.AddItem();
        other.MemberId = {0, 0, P.Beam, 0};
        other.MemberEnd = {0, 0, 1, 0};
        PlaceHostMetals1(Model(), 0, P.Girder, 353500, M_PI / 2, list);
        EXPECT_EQ(Rec(lo).Values.get(0), c.Below) << c.Kinds;
        EXPECT_EQ(Rec(up).Values.get(0), c.Above) << c.Kinds;
        EXPECT_EQ(Rec(lo).Values.get(2), c.S3Below) << c.Kinds;
        EXPECT_EQ(Rec(up).Values.get(2), c.S3Above) << c.Kinds;
        EXPECT_EQ(Integer(Rec(lo).Partner), P.Girder);
        EXPECT_EQ(Rec(kept).Values.get(0), 555);
    }
}

// West's kinds value 2 at 240 mm depth gives key 8 instead of 6, as in the key table above. East
// is locked, so its record keeps the unfilled -1.
TEST_F(TScheme1, BeamSlotsByKeyAndLockedSlotKept) {
    const Integer w = Joint(P.West, 1), e = Joint(P.East, 0);
    TJunctionList list;
    TJunctionItem& it = list.AddItem();
    it.MemberId = {P.West, P.East, 0, 0};
    it.MemberEnd = {1, 0, 0, 0};
    it.Kinds = {2, 0, 0, 0};
    it.EndLocked = {0, 1, 0, 0};
    PlaceHostMetals1(Model(), 0, P.Girder, 353500, 0, list);
    EXPECT_EQ(Rec(w).Values.get(0), 108);  // 240 deep carrying beam
    EXPECT_EQ(Rec(e).Values.get(0), -1);   // locked
}

TEST_F(TScheme1, LowSideBoltsFlagTheEndOrMoveToTheNextKey) {
    // 240 mm host; hardware 150 mm down with bolts 30 and 35 mm apart: the
    // last bolt 215 mm down, 25 mm above the bottom.
    BeamRow(900, 20, 15000, {30, 35});
    // Row 901 holds the key after 900's, so it is the one a move must land on. Its bolts sit at
    // the same heights, so the flag is expected to clear on the move itself and not on a gain in
    // clearance.
    BeamRow(901, 21, 15000, {30, 35});
    BeamRow(910, 30, 15000, {30, 20});  // 200 mm down: 40 mm above
    EXPECT_TRUE(BoltsNearHostBottom(Model(), P.Girder, 15000, 900));
    EXPECT_FALSE(BoltsNearHostBottom(Model(), P.Girder, 15000, 910));
    EXPECT_FALSE(BoltsNearHostBottom(Model(), P.Girder, 15000, 105));  // no bolt positions
    // A code without a master row counts as having no low bolts.
    EXPECT_FALSE(BoltsNearHostBottom(Model(), P.Girder, 15000, 4242));

    // Builds the junction afresh for each scenario and returns the record numbers of the beam end,
    // the lower column and the upper column. Top 0 means no column above, and the third number is
    // then 0 too.
    auto run = [&](Integer Top) {
        const Integer w = Joint(P.West, 1, 900), lo = Joint(P.Col[0], 1), up = Top ? Joint(Top, 0) : 0;
        // The low-bolt check works from the height stored in the record, which Joint does not set.
        // The copy is edited and written back at its index, since FindKanaRec turns a record
        // number into a position in Kana.
        TKanaRec k = Rec(w);
        k.Real161 = 15000;
        P.M->Kana[FindKanaRec(Model(), w)] = k;
        // The flag is raised beforehand, so finding it cleared in the last scenario shows that the
        // check takes it down when the hardware moves to the next key.
        SetMemberEndFlagBit(Model(), P.West, 1, 1, 1);
        TJunctionList list;
        TJunctionItem& it = list.AddItem();
        it.MemberId = {P.West, 0, P.Col[0], Top};
        it.MemberEnd = {1, 0, 1, 0};
        TRoofCrossings none;
        CheckLowBoltMetals1(Model(), P.Girder, list, none);
        return std::array<Integer, 3>{w, lo, up};
    };
    // Bit number 1 of the end flags is mask 2, the same bit that run raises.
    auto flagBit = [&] {
        TBuzaiInfoRec m;
        GetMemberInfo(Model(), P.West, m);
        return (m.EndFlagsE & 2u) != 0;
    };
    // A column on top: the end is flagged, the hardware stays.
    auto r = run(P.Col[1]);
    EXPECT_TRUE(flagBit());
    EXPECT_EQ(Rec(r[0]).Values.get(0), 900);
    // No kind-8 column hardware either: flagged as well.
    r = run(0);
    EXPECT_TRUE(flagBit());
    // With a kind-8 row and no column on top: the next key's row.
    ColmRow(708, 8);
    r = run(0);
    EXPECT_FALSE(flagBit());
    EXPECT_EQ(Rec(r[0]).Values.get(0), 901);
}

// Faces 0..3 of a column, every member 105 wide and 210 or 240 deep
// (key 6; key 7 with its face flag).
TEST_F(TScheme1, ColumnFaceFlagsByOccupancyAndWinLose) {
    struct TCase {
        std::array<bool, 4> On;
        int WinLose;
        std::array<double, 4> S1;
    };
    // With three faces framed, the opposite two get the flag whatever the win-lose setting. With
    // four, setting 1 flags faces 0 and 2 and setting 0 flags faces 1 and 3. Two adjacent faces
    // follow the setting as well, but two opposite faces have no crossing member and both keep key
    // 6. The -2 stands at faces that are not framed and is not compared.
    const std::vector<TCase> cases = {
        {{true, true, true, false}, 0, {107, 106, 107, -2}},
        {{true, true, true, false}, 1, {107, 106, 107, -2}},
        {{true, true, true, true}, 1, {107, 106, 107, 106}},
        {{true, true, true, true}, 0, {106, 107, 106, 107}},
        {{true, false, true, false}, 1, {106, -2, 106, -2}},
        {{true, false, true, false}, 0, {106, -2, 106, -2}},
        {{true, true, false, false}, 1, {107, 106, -2, -2}},
        {{true, true, false, false}, 0, {106, 107, -2, -2}},
    };
    // The index is the face number, so West and East are opposite at 0 and 2, and Beam and Girder
    // at 1 and 3.
    const std::array<Integer, 4> members{P.West, P.Beam, P.East, P.Girder};
    for (const TCase& c : cases) {
        std::array<Integer, 4> recs{};
        TJunctionList list;
        TJunctionItem& it = list.AddItem();
        for (size_t f = 0; f < 4; ++f) {
            if (!c.On[f]) continue;
            recs[f] = Joint(members[f], 1);
            it.MemberId[f] = members[f];
            it.MemberEnd[f] = 1;
        }
        S.ColumnWinLose = c.WinLose;
        PlaceColumnMetals1(Model(), S, P.Col[0], list);
        for (size_t f = 0; f < 4; ++f) {
            if (!c.On[f]) continue;
            EXPECT_EQ(Rec(recs[f]).Values.get(0), c.S1[f]) << "face " << f << " winlose " << c.WinLose;
            EXPECT_EQ(Integer(Rec(recs[f]).Partner), P.Col[0]);
        }
    }
}

// Occupied faces are judged one by one: the filled record keeps 333 while the opposite one is
// still given key 6.
TEST_F(TScheme1, FilledFaceRecordKeepsItsHardware) {
    const Integer a = Joint(P.West, 1, 333), b = Joint(P.East, 0);
    TJunctionList list;
    TJunctionItem& it = list.AddItem();
    it.MemberId = {P.West, 0, P.East, 0};
    it.MemberEnd = {1, 0, 0, 0};
    PlaceColumnMetals1(Model(), S, P.Col[0], list);
    EXPECT_EQ(Rec(a).Values.get(0), 333);
    EXPECT_EQ(Rec(b).Values.get(0), 106);
}

TEST_F(TScheme1, StackedKindsAndS3) {
    struct TCase {
        bool Listed, BeamAtTop;
        TSideCode Side;
        double Offset;
        double Kind, S3;
    };
    // S3 follows the offset, 1 for 900 and 0 for 0, except for kind 4, where it is reversed: 900
    // gives 0 and 0 gives 1. A listed column gets kind 4 with a beam at the top and 7 without. An
    // unlisted one gets 2 with a beam, otherwise 7 for a second side byte of 2 and 1 in the other
    // rows.
    const std::vector<TCase> cases = {
        {true, true, {0, 0, 0}, 900, 704, 0},  {true, true, {0, 0, 0}, 0, 704, 1},
        {false, false, {0, 2, 0}, 0, 707, 0},  {false, false, {3, 0, 0}, 0, 701, 0},
        {false, true, {3, 0, 0}, 900, 702, 1}, {true, false, {0, 0, 0}, 900, 707, 1},
        {false, false, {0, 0, 0}, 0, 701, 0},
    };
    for (const TCase& c : cases) {
        const Integer lo = Joint(P.Col[0], 1, 444), up = Joint(P.Col[1], 0);
        // The call takes BeamAtTop before Listed, the reverse of the order in TCase. Both are
        // bool, so a swap would compile.
        PlaceStackedColumnMetals1(Model(), P.Col[0], c.Side, c.Offset, c.BeamAtTop, c.Listed, P.Col[1]);
        EXPECT_EQ(Rec(lo).Values.get(0), c.Kind);  // overwritten even when filled
        EXPECT_EQ(Rec(lo).Values.get(1), 1);
        EXPECT_EQ(Rec(lo).Values.get(2), c.S3);
        EXPECT_EQ(Rec(up).Values.get(0), c.Kind);
        EXPECT_EQ(Rec(up).Values.get(1), 2);
        EXPECT_EQ(Rec(up).Values.get(2), c.S3);
    }
    // The two ends are treated differently: a filled lower record is overwritten, as the 444 above
    // shows, but a filled upper record keeps its 555.
    const Integer lo = Joint(P.Col[0], 1), up = Joint(P.Col[1], 0, 555);
    PlaceStackedColumnMetals1(Model(), P.Col[0], {}, 0, false, false, P.Col[1]);
    EXPECT_EQ(Rec(lo).Values.get(0), 701);
    EXPECT_EQ(Rec(up).Values.get(0), 555);
}

TEST_F(TScheme1, ColumnHeadUnderAHipGetsARecordWhenItHasNone) {
    SetMemberEndJointNo(Model(), P.Col[0], 1, 0);
    PlaceColumnTopRoofMetals1(Model(), P.Col[0], false, 900);
    Integer no = EndJoint(P.Col[0], 1);
    ASSERT_GT(no, 0);
    EXPECT_EQ(int(Rec(no).Code), 1);
    EXPECT_EQ(Integer(Rec(no).Partner), 0);
    EXPECT_EQ(Rec(no).Values.get(0), 701);
    EXPECT_EQ(Rec(no).Values.get(1), 1);
    EXPECT_EQ(Rec(no).Values.get(2), 1);
    // The second call must reuse the record made by the first and replace its values: the flag
    // turns kind 1 into 2, and offset 0 turns S3 from 1 to 0.
    PlaceColumnTopRoofMetals1(Model(), P.Col[0], true, 0);
    EXPECT_EQ(EndJoint(P.Col[0], 1), no);
    EXPECT_EQ(Rec(no).Values.get(0), 702);
    EXPECT_EQ(Rec(no).Values.get(2), 0);
}

TEST_F(TScheme1, EndHardwareOwnedByThePartner) {
    const Integer w = Joint(P.West, 1);
    PlaceEndMetals1(Model(), 1, P.West, P.East, true);
    EXPECT_EQ(Rec(w).Values.get(0), 101);
    EXPECT_EQ(Rec(w).Values.get(1), 1);
    EXPECT_EQ(Integer(Rec(w).Partner), P.East);
    EXPECT_DOUBLE_EQ(double(Rec(w).Real161), 3000);
    // The last argument lands in the second value as 1 or 0, and it is rewritten although the
    // record already holds hardware.
    PlaceEndMetals1(Model(), 1, P.West, P.East, false);
    EXPECT_EQ(Rec(w).Values.get(1), 0);
}

}  // namespace

namespace {

// Two beams into the girder from its two sides: hardware whose bolts
// pass through both shares the holes and needs no counterbore; an unmatched
// bolt marks the end (end code 1); a locked end is not marked.
TEST_F(TScheme1, CounterboresOfOppositeEnds) {
    struct TCase {
        std::vector<double> Steps8;
        bool LockWest;
        Integer West, Beam;  // end codes: 1 counterbore
    };
    // Key 6 has its last bolt at 30 + 60 + 60 = 150 mm. Key 8 with steps 60 and 60 matches it,
    // while 60 and 90 reach 180 mm, so each side has a bolt without a partner and both ends are
    // marked. Locking West keeps its code at 0 but does not spare the other beam.
    const std::vector<TCase> cases = {
        {{60, 60}, false, 0, 0},
        {{60, 90}, false, 1, 1},
        {{60, 90}, true, 0, 1},
    };
    for (const TCase& c : cases) {
        // A new list drops the fixture's rows, which have no bolt steps, so keys 6 and 8 have one
        // row each with the steps of this case.
        gMastBeamMetal = std::make_unique<TList_MetalData>();
        BeamRow(106, 6, 3000, {60, 60});
        BeamRow(108, 8, 3000, c.Steps8);
        // The model outlives the loop pass, so a mark left by the previous case has to be cleared
        // first.
        SetMemberEndCode(Model(), P.West, 1, 0);
        SetMemberEndCode(Model(), P.Beam, 0, 0);
        Joint(P.West, 1);
        Joint(P.Beam, 0);
        TJunctionList list;
        TJunctionItem& it = list.AddItem();
        it.Pos = 100000;
        it.MemberId = {P.West, P.Beam, 0, 0};
        it.MemberEnd = {1, 0, 0, 0};
        it.Kinds = {2, 0, 0, 0};  // the west beam carries: key 8
        it.EndLocked = {Byte(c.LockWest ? 1 : 0), 0, 0, 0};
        PlaceHostMetals1(Model(), 0, P.Girder, 353500, 0, list);
        // The -9 is no expected end code, so a read that delivered nothing could not pass for 0.
        Integer w = -9, b = -9;
        GetMemberEndCode(Model(), P.West, 1, w);
        GetMemberEndCode(Model(), P.Beam, 0, b);
        EXPECT_EQ(w, c.West) << c.Steps8[1] << " " << c.LockWest;
        EXPECT_EQ(b, c.Beam) << c.Steps8[1] << " " << c.LockWest;
    }
}

}  // namespace
