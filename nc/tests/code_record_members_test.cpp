/*
 * Checks, field by field, the machining records a beam or column yields in the standard, metal
 * maker and kind 8 forms. A typical test puts joint, hole or notch data on a member in hundredths
 * of a millimetre, prepares a writer, sets a member object on it and calls one Build method. The
 * result is read from Param(), which keeps the last record built, or from the writer's buffers,
 * with beams and columns in separate lists. Hardware tests need rows in the global metal masters
 * first. The last group runs one mixed beam through the three writers and compares their files.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "core/masters/general_masters.h"
#include "machining/nc_field_values.h"
#include "model/tables/building_model.h"
#include "nc/tests/code_record_fixture.h"
#include "tests/support/master_rows.h"

namespace code_record_members_test {

using namespace nc_coderec;

namespace {

// Gives each test its own empty beam and column metal masters. They are globals, so a row left by
// one test would otherwise answer a lookup in the next.
class CodeRecordMembers : public CodeRecordFixture {
protected:
    void SetUp() override {
        CodeRecordFixture::SetUp();
        gMastBeamMetal = std::make_unique<TList_MetalData>();
        gMastColmMetal = std::make_unique<TList_MetalData>();
    }
    void TearDown() override {
        gMastBeamMetal.reset();
        gMastColmMetal.reset();
        CodeRecordFixture::TearDown();
    }
    // The joint has no sizes of its own: Values[0] names the row of the metal master by its code,
    // and Real161 is the value the tests below call Extra[2].
    static TKanaRec Hardware(double Code, double Extra2) {
        TKanaRec j{};
        j.Code = 1;
        j.Values.set(0, Code);
        j.Real161 = Extra2;
        return j;
    }
    static void SetFace(TMidJointRec& Item, int Face, const TKanaRec& J, double SizeA, double SizeB, double Level) {
        const auto f = static_cast<size_t>(Face);
        Item.FaceUsed.set(f, 1);
        Item.FaceJoint.set(f, J);
        Item.PartnerWidth.set(f, SizeA);
        Item.PartnerDepth.set(f, SizeB);
        Item.PartnerLevel.set(f, Level);
        Item.AboveId.set(f, -1);
        Item.BelowId.set(f, -1);
    }
};

// Hand-worked: d = field 4 - Extra[2], then -25 mm for class 0.
TEST_F(CodeRecordMembers, MetalMakerSideHardwareOffset) {
    SetMetalMakerType(4);
    struct {
        Integer Field4, Field12;
        double Extra2, D;
        // The rows work out as 10000 - 4000 = 6000, then 10000 - 4000 - 2500 = 3500, then 3000 -
        // 4000 - 2500 = -3500. A field 12 of 21 brings the 25 mm deduction and 15 does not.
        const char* P4;
    } const cases[] = {{10000, 15, 4000, 6000, "+060"}, {10000, 21, 4000, 3500, "+035"}, {3000, 21, 4000, -3500, "-035"}};
    for (const auto& c : cases) {
        // A new list per case, because a second row with code 5 would leave it open which of the
        // two the lookup finds.
        gMastBeamMetal = std::make_unique<TList_MetalData>();
        AddMetalRow(*gMastBeamMetal, 5, "羽子板ボルト", {{4, c.Field4}, {12, c.Field12}});
        const TKanaRec j = Hardware(5, c.Extra2);
        EXPECT_DOUBLE_EQ(TMetalMakerMember::HardwareOffset(j), c.D) << c.Field12;
        auto beam = BeamKako();
        TMidJointRec item{};
        item.Pos = 100000;
        SetFace(item, 0, j, 10500, 12000, -3000);
        TOU004Writer w{Model()};
        w.PrepareNcOutput(*set);
        TMetalMakerMember m(w, *set, false, 0, *beam);
        m.BuildJointItemFace(item, 0);
        const auto& f = m.Param().Fields;
        EXPECT_EQ(f[0], "BB");
        EXPECT_EQ(f[3], "HB120");
        EXPECT_EQ(f[4], "-030");  // the level, plainly signed
        EXPECT_EQ(f[6], c.P4) << c.Field12;
        EXPECT_EQ(f[9], "0015");  // default counterbore depth
        EXPECT_EQ(f[11], "ﾊｺﾞｲﾀ       ");
        EXPECT_EQ(f[12], "ｸﾚﾃｯｸ");
        EXPECT_EQ(w.Buffer(cListKdh).Count(), 1);
    }
    // A hardware without a master record is of class 1 and gives no record.
    EXPECT_EQ(TMetalMakerMember::HardwareSizeClass(99), 1);
}

TEST_F(CodeRecordMembers, MetalMakerHardwareNotInTheListDropsThatFaceOnly) {
    SetMetalMakerType(4);
    AddMetalRow(*gMastBeamMetal, 5, "羽子板ボルト", {{4, 10000}});
    AddMetalRow(*gMastBeamMetal, 6, "名無し金物", {{4, 10000}});
    auto beam = BeamKako();
    TMidJointRec item{};
    item.Pos = 100000;
    SetFace(item, 0, Hardware(6, 0), 10500, 12000, 0);
    SetFace(item, 1, Hardware(5, 0), 10500, 12000, 0);
    TOU004Writer w{Model()};
    w.PrepareNcOutput(*set);
    TMetalMakerMember m(w, *set, false, 0, *beam);
    // Face 0 is dropped for its name, faces 2 and 3 were never set, and face 1 still gives its
    // record, so one failed face does not end the work on the point.
    for (int a = 0; a < 4; ++a) m.BuildJointItemFace(item, a);
    ASSERT_EQ(w.Buffer(cListKdh).Count(), 1);
    EXPECT_EQ(w.Buffer(cListKdh).Items(0).Text.substr(0, 9), "BB010000M");
}

// Type 2 column foot: +20 mm for field 10 = 3, then Extra[2].
TEST_F(CodeRecordMembers, MetalMakerColumnEndHardware) {
    SetMetalMakerType(2);
    AddMetalRow(*gMastColmMetal, 8, "ホールダウン", {{10, 3}, {4, 2}});
    AddMetalRow(*gMastColmMetal, 9, "ホールダウン", {{10, 0}, {4, 0}});
    auto column = BeamKako();
    column->KakoKind = 0;
    column->Length = 290000;
    TOU004Writer w{Model()};
    w.PrepareNcOutput(*set);
    TMetalMakerMember m(w, *set, true, 0, *column);
    // The member object works on the column it was given, so a joint assigned after construction
    // is still seen by the next Build call.
    column->StartJoint = Hardware(8, 500);
    m.BuildEndJointRecord(0);
    EXPECT_EQ(m.Param().Fields[0], "DC");
    EXPECT_EQ(m.Param().Fields[3], "HD+25");
    EXPECT_EQ(m.Param().Fields[5], "1100");
    EXPECT_EQ(m.Param().Fields[12], "HSﾒﾀﾙ");
    column->EndJoint = Hardware(9, 500);
    m.BuildEndJointRecord(1);
    // At the far end Extra[2] is taken off where the start added it: 0 - 500 gives -05. At the
    // start 2000 + 500 gave +25.
    EXPECT_EQ(m.Param().Fields[3], "HD-05");
    EXPECT_EQ(m.Param().Fields[5], "0000");
    EXPECT_EQ(m.Param().Fields[1], "029000");
    // Under ｸﾚﾃｯｸ the master name takes "$" when Values[1] is 1.
    SetMetalMakerType(4);
    TKanaRec j = Hardware(9, 0);
    j.Values.set(1, 1);
    column->StartJoint = j;
    // The metal maker type is read while the record is built, so the change to 4 takes effect on a
    // member made under type 2.
    m.BuildEndJointRecord(0);
    EXPECT_EQ(m.Param().Fields[0], "DB");
    EXPECT_EQ(m.Param().Fields[3], "HS+00");
}

// Kind 8 writes the angle in tenths of a degree with a sign, also for zero; the standard record
// keeps 0000. 0.1745 rad is 9.998 degrees, which rounds to 10.0 and is written as +100.
TEST_F(CodeRecordMembers, SlantedHoleAngleOfKind8) {
    struct {
        double Angle;
        const char* Kind8, *Kind2;
    } const cases[] = {{-0.1745, "-100", "0000"}, {0, "+000", "0000"}, {0.1745, "+100", "0000"}};
    for (const auto& c : cases) {
        auto beam = BeamKako();
        THoleRec h{};
        h.HoleClass = 0;
        h.Face = 2;
        h.X = 50000;
        h.Value3 = c.Angle;
        TOU009Writer w8{Model()};
        w8.PrepareNcOutput(*set);
        TKind8Member m8(w8, *set, false, 0, *beam, false);
        m8.BuildHoleRecord(h);
        EXPECT_EQ(m8.Param().Fields[0], "QQ");
        EXPECT_EQ(m8.Param().Fields[6], c.Kind8) << c.Angle;
        EXPECT_EQ(m8.Param().Fields[8], "000C");
        TOU001Writer w2{Model()};
        w2.PrepareNcOutput(*set);
        TCodeRecordMember m2(w2, *set, false, 0, *beam);
        m2.BuildHoleRecord(h);
        EXPECT_EQ(m2.Param().Fields[6], c.Kind2);
    }
}

TEST_F(CodeRecordMembers, EndJointRecords) {
    auto beam = BeamKako();
    TOU001Writer w{Model()};
    w.PrepareNcOutput(*set);
    TCodeRecordMember m(w, *set, false, 0, *beam);
    // A dovetail with Extra[0] exactly 0: "1A"; the smallest offset: "1B".
    TKanaRec j{};
    j.Code = 2;
    j.Values.set(0, 3000);
    j.Values.set(1, 24000);
    j.Real161 = -1500;
    beam->StartJoint = j;
    m.BuildEndJointRecord(0);
    EXPECT_EQ(m.Param().Fields[0], "AB");
    EXPECT_EQ(m.Param().Fields[5], "0030");
    EXPECT_EQ(m.Param().Fields[6], "-015");
    // Real145 is Extra[0], and the comparison with 0 is exact. With a tolerance there, this joint
    // would fall back to the 1A entry, which is written as AB.
    j.Real145 = 0.00001;
    beam->EndJoint = j;
    m.BuildEndJointRecord(1);
    EXPECT_EQ(m.Param().Fields[0], "1B");
    EXPECT_EQ(m.Param().Fields[1], "036400");
    EXPECT_EQ(m.Param().Fields[5], "000M");
    // No joint: no record.
    const int before = w.Buffer(cListKdh).Count();
    beam->StartJoint = TKanaRec{};
    m.BuildEndJointRecord(0);
    EXPECT_EQ(w.Buffer(cListKdh).Count(), before);
}

// Two bolts on one end, the higher one stored first. The beam is 240 mm deep, so heights of 120
// and 30 give 240 - 120 = 120 and 240 - 30 = 210 in the third field of the 4P records, which here
// keep the order of the slots. The 1U records carry the height itself, lower one first.
TEST_F(CodeRecordMembers, EndBoltsSmallestHeightFirst) {
    auto beam = BeamKako();
    TShikuEndRec e{};
    e.InUse.set(0, 1);
    e.BoltKind.set(0, 2);
    e.Height.set(0, 12000);
    e.InUse.set(1, 1);
    e.BoltKind.set(1, 4);
    e.Height.set(1, 3000);
    beam->StartShikuEnd = e;
    TOU001Writer w{Model()};
    w.PrepareNcOutput(*set);
    TCodeRecordMember m(w, *set, false, 0, *beam);
    m.BuildEndPartnerRecords(0);
    const auto& b = w.Buffer(cListKdh);
    ASSERT_EQ(b.Count(), 4);
    EXPECT_EQ(b.Items(0).Text.substr(0, 9 + 12), "4P000000T005700570120");
    EXPECT_EQ(b.Items(1).Text.substr(0, 9 + 12), "4P000000B005700570210");
    EXPECT_EQ(b.Items(2).Text.substr(0, 13), "1U000000F0030");
    EXPECT_EQ(b.Items(3).Text.substr(0, 13), "1U000000F0120");
}

// In these rows P7 starts with U when the level is at or above the column's top, with L when the
// partner's underside (level less depth) is below the foot, and with M otherwise. 10000 - 12000 is
// below 0, so that row is L. In the last row both hold, as 280000 reaches the top and 280000 -
// 300000 is below the foot, and the letter is M.
TEST_F(CodeRecordMembers, ColumnHousingOfKind8) {
    struct {
        double Level, SizeB;
        double Position;
        // P4 is the level less the recorded position, which stops at the column's end: 300000 -
        // 280000 = 20000 gives +200. The 150 behind the letter is Real145 of 1500 in tenths of a
        // millimetre.
        const char* P4, *P7;
    } const cases[] = {{300000, 12000, 280000, "+200", "U150"},
                       {280000, 12000, 280000, "+000", "U150"},
                       {0, 12000, 0, "+000", "L150"},
                       {10000, 12000, 0, "+100", "L150"},
                       {100000, 12000, 100000, "+000", "M150"},
                       {280000, 300000, 280000, "+000", "M150"}};
    for (const auto& c : cases) {
        auto column = BeamKako();
        column->KakoKind = 0;
        column->Length = column->Length2 = 280000;
        TMidJointRec item{};
        TKanaRec j{};
        j.Code = 19;
        j.Real145 = 1500;
        SetFace(item, 1, j, 10500, c.SizeB, c.Level);
        TOU009Writer w{Model()};
        w.PrepareNcOutput(*set);
        TKind8Member m(w, *set, true, 0, *column, false);
        m.BuildJointItemFace(item, 1);
        EXPECT_DOUBLE_EQ(m.Param().Position, c.Position) << c.Level;
        EXPECT_EQ(m.Param().Fields[6], c.P4) << c.Level;
        EXPECT_EQ(m.Param().Fields[9], c.P7) << c.Level;
    }
    // The standard rule for the first case.
    auto column = BeamKako();
    column->KakoKind = 0;
    column->Length = column->Length2 = 280000;
    TMidJointRec item{};
    TKanaRec j{};
    j.Code = 19;
    SetFace(item, 1, j, 10500, 12000, 300000);
    TOU001Writer w{Model()};
    w.PrepareNcOutput(*set);
    TCodeRecordMember m(w, *set, true, 0, *column);
    m.BuildJointItemFace(item, 1);
    EXPECT_DOUBLE_EQ(m.Param().Position, 280000);
    EXPECT_EQ(m.Param().Fields[6], "+200");
    EXPECT_EQ(m.Param().Fields[9], "000R");
}

TEST_F(CodeRecordMembers, HolesOfKind8) {
    // A sloped beam reads its holes from the far end and keeps the face.
    auto sloped = BeamKako();
    sloped->KakoKind = 11;
    sloped->Length2 = 400000;
    THoleRec h{};
    h.Face = 2;
    h.X = 50000;
    TOU009Writer w8{Model()};
    w8.PrepareNcOutput(*set);
    TKind8Member m8(w8, *set, false, 0, *sloped, false);
    // Each writer gets its own copy, because BuildHoleRecord writes the turned position back into
    // the hole: 400000 - 50000 = 350000. A shared record would hand the second writer a hole
    // already moved.
    THoleRec h8 = h;
    m8.BuildHoleRecord(h8);
    EXPECT_DOUBLE_EQ(m8.Param().Position, 350000);
    EXPECT_DOUBLE_EQ(h8.X, 350000);
    EXPECT_EQ(m8.Param().Fields[2], "T");
    TOU001Writer w2{Model()};
    w2.PrepareNcOutput(*set);
    TCodeRecordMember m2(w2, *set, false, 0, *sloped);
    THoleRec h2 = h;
    m2.BuildHoleRecord(h2);
    EXPECT_DOUBLE_EQ(m2.Param().Position, 50000);
    EXPECT_EQ(m2.Param().Fields[2], "B");
    // A side hole before the start moves by its cross offset.
    auto beam = BeamKako();
    THoleRec side{};
    side.Face = 0;
    side.X = -2000;
    side.Y = 10000;
    TKind8Member s8(w8, *set, false, 0, *beam, false);
    s8.BuildHoleRecord(side);
    EXPECT_DOUBLE_EQ(s8.Param().Position, 8000);
    EXPECT_EQ(s8.Param().Fields[3], "F000");
    // Kind 1 keeps it before the start: its zero-padded position field has no
    // room for the minus sign, and the record is refused.
    TCodeRecordMember s2(w2, *set, false, 0, *beam);
    EXPECT_THROW(s2.BuildHoleRecord(side), ENcFieldValue);
}

// In these rows the letter follows the lowest bit set in Faces: bit 0 is S, bit 1 is E, bit 2 is
// N. So 0b0101 gives S although bit 2 is set too.
TEST_F(CodeRecordMembers, ColumnNotches) {
    struct {
        Integer Faces;
        const char* Face;
    } const cases[] = {{0b0101, "S"}, {0b1100, "N"}, {0b0010, "E"}};
    for (const auto& c : cases) {
        auto column = BeamKako();
        column->KakoKind = 0;
        column->ColmNukiCount = 1;
        TNukiPassRec n{};
        n.Faces = c.Faces;
        n.Width = 1500;
        n.Depth = 10500;
        n.Height = 100000;
        n.FaceOffset = -2500;
        column->ColmNuki[1] = n;
        TOU001Writer w{Model()};
        w.PrepareNcOutput(*set);
        TCodeRecordMember m(w, *set, true, 0, *column);
        // This runs the whole member, and the checks read what is left in Param(). They hold only
        // while the notch is the last record written there.
        m.BuildMemberCodeRecords();
        EXPECT_EQ(m.Param().Fields[2], c.Face) << c.Faces;
        EXPECT_DOUBLE_EQ(m.Param().Position, 100000 - 5250);
        EXPECT_EQ(m.Param().Fields[3], "0105");
    }
}

// An empty Key stands for no record. Code 53 is known on a column but not on a beam, 51 not even
// on a column, and 44 gives its record on a beam.
TEST_F(CodeRecordMembers, JointCodesOnlyKind8Knows) {
    struct {
        int Code;
        bool Vertical;
        const char* Key;
        const char* P5;
    } const cases[] = {{53, true, "7A", "0000"}, {56, true, "7A", "0001"}, {60, true, "7B", "0000"},
                       {53, false, "", "0000"},  {51, true, "", "0000"},    {44, false, "4C", "0000"}};
    for (const auto& c : cases) {
        auto member = BeamKako();
        member->KakoKind = c.Vertical ? 0 : 1;
        TMidJointRec item{};
        item.Pos = 120000;
        TKanaRec j{};
        j.Code = static_cast<Byte>(c.Code);
        j.Values.set(0, 3000);
        j.Values.set(1, 4500);
        SetFace(item, 0, j, 10500, 12000, 150000);
        TOU009Writer w8{Model()};
        w8.PrepareNcOutput(*set);
        TKind8Member m8(w8, *set, c.Vertical, 0, *member, false);
        m8.BuildJointItemFace(item, 0);
        const int emitted = w8.Buffer(c.Vertical ? cListKdv : cListKdh).Count();
        EXPECT_EQ(emitted, c.Key[0] ? 1 : 0) << c.Code;
        if (!c.Key[0]) continue;
        EXPECT_EQ(m8.Param().Fields[0], c.Key) << c.Code;
        if (c.Code == 44) {
            EXPECT_EQ(m8.Param().Fields[3], "1500");
            continue;
        }
        EXPECT_EQ(m8.Param().Fields[5], "0030");
        EXPECT_EQ(m8.Param().Fields[6], "0045");
        EXPECT_EQ(m8.Param().Fields[7], c.P5) << c.Code;
        EXPECT_EQ(m8.Param().Fields[8], "0120");
        TOU001Writer w2{Model()};
        w2.PrepareNcOutput(*set);
        TCodeRecordMember m2(w2, *set, c.Vertical, 0, *member);
        m2.BuildJointItemFace(item, 0);
        EXPECT_EQ(w2.Buffer(cListKdv).Count(), 0) << c.Code;
    }
}

// A face whose joining member ends in hardware is left to that hardware's
// holes in kinds 2 and 8: no record of its own, where a dovetail face of the
// same point gives one.
TEST_F(CodeRecordMembers, AFaceJoinedByHardwareGivesNoRecordOfItsOwn) {
    AddMetalRow(*gMastBeamMetal, 5, "羽子板ボルト", {{4, 10000}});
    auto beam = BeamKako();
    TMidJointRec item{};
    item.Pos = 120000;
    SetFace(item, 0, Hardware(5, 0), 10500, 12000, 0);
    TKanaRec dovetail{};
    dovetail.Code = 2;
    SetFace(item, 1, dovetail, 10500, 12000, -3000);
    TOU001Writer w2{Model()};
    w2.PrepareNcOutput(*set);
    TCodeRecordMember m2(w2, *set, false, 0, *beam);
    TOU009Writer w8{Model()};
    w8.PrepareNcOutput(*set);
    TKind8Member m8(w8, *set, false, 0, *beam, true);
    // The list needs one element type, hence the cast of the derived pointer to that of the base.
    for (TCodeRecordMember* m : {&m2, static_cast<TCodeRecordMember*>(&m8)}) {
        TCodeRecordWriter& w = m == &m2 ? static_cast<TCodeRecordWriter&>(w2) : w8;
        m->BuildJointItemFace(item, 0);
        EXPECT_EQ(w.Buffer(cListKdh).Count(), 0);
        m->BuildJointItemFace(item, 1);
        EXPECT_EQ(w.Buffer(cListKdh).Count(), 1);
    }
}

TEST_F(CodeRecordMembers, DovetailSideAndEndHousingOfKind8) {
    // "2B" writes the level less the linked depth in kind 8 only.
    auto beam = BeamKako();
    TMidJointRec item{};
    item.Pos = 120000;
    TKanaRec j{};
    j.Code = 2;
    j.Real145 = 5000;
    SetFace(item, 1, j, 10500, 12000, -3000);
    TOU001Writer w2{Model()};
    w2.PrepareNcOutput(*set);
    TCodeRecordMember m2(w2, *set, false, 0, *beam);
    m2.BuildJointItemFace(item, 1);
    TOU009Writer w8{Model()};
    w8.PrepareNcOutput(*set);
    // With true as the last argument, kind 8 puts 0001 into P7 of the face record, which is
    // Fields[9].
    TKind8Member m8(w8, *set, false, 0, *beam, true);
    m8.BuildJointItemFace(item, 1);
    // Face 1 keeps v = 5000: the start letter.
    EXPECT_EQ(m2.Param().Fields[0], "2B");
    EXPECT_EQ(m2.Param().Fields[5], "000F");
    EXPECT_EQ(m2.Param().Fields[6], "-030");
    EXPECT_EQ(m8.Param().Fields[6], "-030");
    EXPECT_EQ(m8.Param().Fields[9], "0001");
    // "1F": the allowance in P8, in P7 for kind 8.
    TKanaRec h{};
    h.Code = 19;
    h.Real145 = 2500;
    beam->StartJoint = h;
    m2.BuildEndJointRecord(0);
    EXPECT_EQ(m2.Param().Fields[10], "0250");
    EXPECT_EQ(m2.Param().Fields[9], "0000");
    // The end housing uses P7 for its allowance, 2500 as 0250 in tenths, so the 0001 mark does not
    // appear there although the member object is the same.
    m8.BuildEndJointRecord(0);
    EXPECT_EQ(m8.Param().Fields[9], "0250");
    EXPECT_EQ(m8.Param().Fields[10], "0000");
}

TEST_F(CodeRecordMembers, MetalMakerHoleMasks) {
    // Adds one master row with its holes. The count is taken from the list's size and goes into
    // the field the caller names, so count and positions agree; B picks the second set of
    // positions.
    const auto addHoles = [](TList_MetalData& List, Integer Code, int CountField, bool B,
                             std::initializer_list<std::pair<double, double>> Holes) {
        TMetalData m;
        m.SetCode(Code);
        m.SetName("穴" + std::to_string(Code));
        m.SetInt(CountField, static_cast<Integer>(Holes.size()));
        int i = 0;
        for (const auto& [x, y] : Holes) {
            if (B) m.SetPosB(i++, {x, y, 0});
            else m.SetPosA(i++, {x, y, 0});
        }
        List.AddCopy(m);
    };
    addHoles(*gMastBeamMetal, 5, 9, false, {{10, 30}, {20, 50}});
    addHoles(*gMastBeamMetal, 6, 9, false, {{-10, 30}, {-20, 50}});
    addHoles(*gMastBeamMetal, 7, 9, false, {{-10, 30}, {-20, 60}});
    addHoles(*gMastBeamMetal, 8, 9, false, {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    addHoles(*gMastBeamMetal, 9, 9, false, {{0, 200}});
    addHoles(*gMastColmMetal, 3, 5, true, {{0, 40}});
    // A digit is 1 when that hole of the first hardware finds no partner in the second, a partner
    // having the opposite x and the same y. Hole (20, 50) meets (-20, 50) of row 6 but not (-20,
    // 60) of row 7, so there the second digit turns to 1.
    EXPECT_EQ(TMetalMakerMember::HoleMatchMask(0, 0, Hardware(5, 0), Hardware(6, 0)), "0000");
    EXPECT_EQ(TMetalMakerMember::HoleMatchMask(0, 0, Hardware(5, 0), Hardware(7, 0)), "0100");
    // Six holes still give four digits: the mask does not grow with the hole count.
    EXPECT_EQ(TMetalMakerMember::HoleMatchMask(0, 0, Hardware(8, 0), Hardware(5, 0)), "1111");
    EXPECT_EQ(TMetalMakerMember::HoleMatchMask(0, 0, TKanaRec{}, Hardware(5, 0)), "0000");
    // Face 3 of a 240 mm beam: the own hole at 240 - 40 = 200 meets a side hole at 200.
    const TKanaRec own = Hardware(3, 0);
    // Here 0000 means that the holes meet and 0001 that they are clear. The height of 24000 is in
    // hundredths of a millimetre but hole positions in the master are in millimetres, so it counts
    // as 240.
    EXPECT_EQ(TMetalMakerMember::ColumnHoleClearMark(own, Hardware(9, 0), TKanaRec{}, 0, 0, 24000), "0000");
    EXPECT_EQ(TMetalMakerMember::ColumnHoleClearMark(own, Hardware(5, 0), TKanaRec{}, 0, 0, 24000), "0001");
    // Face 2: the own hole stays at 40.
    EXPECT_EQ(TMetalMakerMember::ColumnHoleClearMark(own, Hardware(9, 0), TKanaRec{}, 0, 0, 0), "0001");
}

// Hardware on face 2 or 3 is looked up in the column master, so the row goes there although the
// member is a beam.
TEST_F(CodeRecordMembers, MetalMakerTopAndBottomHardware) {
    SetMetalMakerType(4);
    AddMetalRow(*gMastColmMetal, 8, "ホールダウン", {});
    struct {
        int Face;
        double Extra2;
        // The sign turns with the face: 1500 is -15 on face 2 and +15 on face 3. Zero is written
        // as 000 without a sign.
        const char* P1;
    } const cases[] = {{2, 1500, "HD-15"}, {3, 1500, "HD+15"}, {2, 0, "HD000"}};
    for (const auto& c : cases) {
        auto beam = BeamKako();
        TMidJointRec item{};
        item.Pos = 100000;
        SetFace(item, c.Face, Hardware(8, c.Extra2), 10500, 12000, 0);
        TOU004Writer w{Model()};
        w.PrepareNcOutput(*set);
        TMetalMakerMember m(w, *set, false, 0, *beam);
        m.BuildJointItemFace(item, c.Face);
        EXPECT_EQ(m.Param().Fields[0], "CB");
        EXPECT_EQ(m.Param().Fields[3], c.P1) << c.Face;
        EXPECT_EQ(m.Param().Fields[4], "0001");
    }
}

// One beam with one face of each shared family, a brace notch and a strut
// seat, through all three writers.
class CodeRecordForms : public CodeRecordMembers {
protected:
    std::unique_ptr<TKakoData> Member() {
        auto beam = BeamKako();
        beam->StartGridName.YName = "2";
        beam->EndGridName.YName = "6";
        const int codes[] = {2, 33, 3, 4, 46};
        beam->MidJointCount = 5;
        for (int i = 0; i < 5; ++i) {
            TMidJointRec item{};
            item.Pos = 50000.0 * (i + 1);
            item.GridName.XName = "は";
            item.GridName.YName = std::to_string(i + 3);
            TKanaRec j{};
            j.Code = static_cast<Byte>(codes[i]);
            j.Values.set(0, 3000);
            j.Values.set(1, 4500);
            j.Real161 = 1200;
            SetFace(item, i % 2, j, 10500, 12000, -1500);
            beam->MidJoints[i + 1] = item;
        }
        TBeamHiuchi* brace = beam->HiuchiList.Add();
        brace->Pos = 80000;
        brace->NotchDepth = 1500;
        // The side arrays take -1 as an index. One side is filled, so the brace gives one record.
        brace->SideUsed[-1] = 1;
        brace->BraceType[-1] = 0;
        brace->BraceWidth[-1] = 9000;
        brace->BraceDepth[-1] = 9000;
        brace->LevelDiff[-1] = 12000;
        TKanaRec bj{};
        bj.Code = 50;
        brace->BraceJoint[-1] = bj;
        TBeamSoku* seat = beam->SokuList.Add();
        seat->NotchType = 0;
        seat->Pos = 300000;
        seat->PartnerWidth = 9000;
        seat->NotchDepth = 3000;
        return beam;
    }
    // Runs one writer and reads its files back at once, since the next run writes under the same
    // names.
    std::map<std::string, std::string> Files(TCodeRecordWriter& W) {
        auto beam = Member();
        Run(W, {{beam.get(), false}});
        std::map<std::string, std::string> files;
        for (const char* e : {".KDH", ".KDV", ".BDH", ".BDV", ".JCT", ".TCT", ".HGA", ".HGK"})
            files[e] = Bytes(std::string("00123") + e);
        return files;
    }
    // The length picks the lines: a record is 58 bytes, a header 56, or 61 with face info, and the
    // separating line is empty.
    static std::vector<std::string> RecordLines(const std::string& Kdh) {
        TStringList l;
        l.SetText(Kdh);
        std::vector<std::string> r;
        for (int i = 0; i < l.Count(); ++i)
            if (l[i].size() == 58) r.push_back(l[i]);
        return r;
    }
};

TEST_F(CodeRecordForms, TheThreeWritersShareTheirRecords) {
    SetMetalMakerType(4);
    TOU001Writer w1{Model()};
    const auto kind2 = Files(w1);
    TOU004Writer w4{Model()};
    const auto metal = Files(w4);
    // With the finish on, kind 8 would mark P7 and its .KDH could not equal the other two.
    SetExposedFinish(false);
    TOU009Writer w9{Model()};
    const auto kind8 = Files(w9);
    EXPECT_EQ(kind2, metal);
    EXPECT_EQ(kind2, kind8);
    const auto records = RecordLines(kind2.at(".KDH"));
    // Five joint faces, the brace notch and the strut seat make seven.
    ASSERT_EQ(records.size(), 7u);
    // Hand-worked: the dovetail at 500 mm on face 0, level -15 mm.
    EXPECT_EQ(records[0], "2A005000H01050120-0150030+000000000000000蟻          " + std::string(5, ' '));
    std::set<std::string> keys;
    for (const auto& r : records) keys.insert(r.substr(0, 2));
    EXPECT_EQ(keys, (std::set<std::string>{"2A", "2C", "2D", "2E", "23", "3B", "5Q"}));
}

TEST_F(CodeRecordForms, ExposedFinishMarksP7Only) {
    TOU001Writer w1{Model()};
    const auto kind2 = RecordLines(Files(w1).at(".KDH"));
    SetExposedFinish(true);
    TOU009Writer w9{Model()};
    const auto kind8 = RecordLines(Files(w9).at(".KDH"));
    ASSERT_EQ(kind8.size(), kind2.size());
    ASSERT_EQ(kind8.size(), 7u);
    for (size_t i = 0; i < kind2.size(); ++i) {
        std::string expected = kind2[i];
        // P7 is the seventh four-byte field after nine leading bytes, so it starts at offset 33.
        expected.replace(9 + 6 * 4, 4, "0001");
        EXPECT_EQ(kind8[i], expected) << i;
    }
}

TEST_F(CodeRecordForms, MetalMakerEmptyRunFiles) {
    // JDFile 1 makes the standard writer produce .JDH and .JDV; here they stay absent for both
    // values.
    for (int jd : {0, 1}) {
        Ini().JDFile = static_cast<uint8_t>(jd);
        for (bool debug : {false, true}) {
            if (debug) SetDebugMarker();
            TOU004Writer w{Model()};
            Run(w, {});
            for (const char* e : {"BUKKEN.COD", "00123.KDH", "00123.KDV", "00123.BDH", "00123.BDV", "00123.JCT",
                                  "00123.TCT", "00123.HGA", "00123.HGK"})
                EXPECT_TRUE(Exists(e)) << e;
            EXPECT_FALSE(Exists("00123.JDH"));
            EXPECT_FALSE(Exists("00123.JDV"));
            EXPECT_EQ(Exists("00123.DNO"), debug);
            EXPECT_EQ(Bytes("00123.TCT"), "000,不明\r\n");
        }
        // Marker and file are removed because the next value of JDFile starts with a pass without
        // debug, where a .DNO left behind would fail the check.
        DeleteFile(Debug() + "DebugNC");
        DeleteFile(Out() + "00123.DNO");
    }
}

}  // namespace

}  // namespace code_record_members_test
