/*
 * Checks how the joint at a beam's end is decided, from the direction and rule lookups up to whole
 * decisions on small models. Settings are written through the joint fixture, a model is built, and
 * a helper gathers one member's data, runs the decision and returns the work record with the
 * hardware offers. Lengths are in hundredths of a millimetre, so 24000 is 240 mm, while the
 * settings give whole millimetres. Mode 0 decides with candidates pruned and hardware offered,
 * mode 1 only finds the meeting members, and mode 2 decides without keeping a code that has no
 * size class. The last test drives the same decisions through model edits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/settings/nc_dimension_sets.h"
#include "core/paths/program_paths.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/scratch_folder.h"
#include "joints/decisions/beam_end_joints.h"
#include "joints/decisions/joint_environment.h"
#include "joints/decisions/joint_work_record.h"
#include "joints/runs/model_joint_rules.h"
#include "joints/tests/joint_fixtures.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/edits/edit_follow_up.h"
#include "model/edits/member_divide.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/model_appends.h"
#include "platform/ini_file.h"
#include "tests/support/scoped_global.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Sides and results are tabulated for the four reference rules. Rule 2 is the reverse of rule 0 in
// every row, but rules 1 and 3 agree for east, so one half of the table cannot be derived by
// flipping the other.
TEST(SpliceDirection, MaleByJointReferenceAndPartnerSide) {
    // Theta points from the member to its partner.
    struct Case {
        const char* side;
        double theta;
        bool male[4];  // 継手基準 0, 1, 2, 3
    } cases[] = {
        {"north", kPi / 2, {false, false, true, true}},
        {"south", 3 * kPi / 2, {true, true, false, false}},
        {"east", 0, {false, true, false, true}},
    };
    for (const Case& c : cases)
        for (int ref = 0; ref < 4; ++ref) {
            // The partner sees the joint from the opposite direction, wrapped into one turn: for
            // south, 3π/2 + π = 5π/2 becomes π/2.
            const double back = std::fmod(c.theta + kPi, 2 * kPi);
            EXPECT_EQ(SpliceMaleByDirection(c.theta, back, ref), c.male[ref]) << c.side << " " << ref;
        }
    // West lies in the half turn that takes the male piece under rule 0.
    EXPECT_TRUE(SpliceMaleByDirection(kPi, 0, 0));
}

// Covers how a rule key is read: a missing key or a negative value gives 0, and a larger value is
// cut to a byte, so 258 = 256 + 2 gives 2. Maker kind 6 answers 1 for the missing key 0_7_2, while
// kind 5 answers 0 there. That default does not reach 8_7_2, nor does it replace a stored 0.
TEST(JointEnvironment, RulesHalfLapsAndMakerDefault) {
    TJointSettings s;
    s.Rules({{"仕口配置1_1_2", "5"}, {"仕口配置1_2_0", "-3"}, {"仕口配置7_7_2", "0"}, {"仕口配置2_1_1", "258"},
             {"相欠き土台_L", "150"}});
    TMetalMaker type6, type5;
    type6.Kind = 6;
    type5.Kind = 5;
    struct Case {
        const TMetalMaker* maker;
        int a, b, s;
        Byte code;
    } cases[] = {
        {&type5, 1, 1, 2, 5}, {&type5, 1, 2, 0, 0}, {&type5, 1, 3, 0, 0},
        {&type5, 2, 1, 1, 2},  // only the low byte counts
        {&type6, 0, 7, 2, 1}, {&type6, 8, 7, 2, 0}, {&type5, 0, 7, 2, 0},
        {&type6, 7, 7, 2, 0},  // a rule of 0 stays 0
    };
    for (const Case& c : cases) EXPECT_EQ(ReadJointRule(*c.maker, c.a, c.b, c.s), c.code) << c.a << c.b << c.s;
    double l, h;
    // Code 88 takes its length from the key, 150 mm becoming 15000, and its height from the
    // default. Code 89 has no key here and shows the default length. A code without half-lap
    // dimensions gives -1 for both, so callers must test for a negative before using them.
    ReadHalfLapDims(88, l, h);
    EXPECT_EQ(l, 15000);
    EXPECT_EQ(h, 4500);
    ReadHalfLapDims(89, l, h);
    EXPECT_EQ(l, 13500);
    ReadHalfLapDims(2, l, h);
    EXPECT_EQ(l, -1.0);
    EXPECT_EQ(h, -1.0);
    // A change made after a read is seen by the next one.
    s.Rules({{"仕口配置1_1_2", "7"}, {"相欠き土台_L", "160"}});
    EXPECT_EQ(ReadJointRule(type5, 1, 1, 2), 7);
    ReadHalfLapDims(88, l, h);
    EXPECT_EQ(l, 16000);
}

struct TDecided {
    TShikuWorkRec W;
    TStringList Hardware;
};

// Runs one decision the way a caller would: the member's data is read first, the work record is
// cleared, and the end point is P1 for end 0 and P2 otherwise. The record and the hardware list
// come back together, so a test can look at both.
TDecided Decide(Integer Member, Byte End, Byte Mode) {
    TBuzaiInfoRec m;
    GetMemberInfo(Model(), Member, m);
    TDecided d;
    ClearShikuWorkRec(d.W);
    // The decision takes the member's top relative to its own storey level, so the level height is
    // subtracted from the absolute top.
    DecideBeamEndJoints(Model(), GetMemberKind(Model(), Member), Member, m.FloorS, m.Angle, m.W, m.H,
                        m.ZTopS - Model().LevelHeight(m.FloorS), End == 0 ? m.P1 : m.P2, d.W, d.Hardware, Mode);
    return d;
}

// Only the first CandidateCount entries are meaningful; the rest of the fixed array must not be
// compared.
std::vector<int> Candidates(const TShikuWorkRec& w) {
    return std::vector<int>(w.CandidateCodes.begin(), w.CandidateCodes.begin() + w.CandidateCount);
}

// Shared set-up for the tests on the portal model. S is declared before F, so the settings exist
// before the model is built and are still there when it is torn down.
class PortalJoints : public ::testing::Test {
protected:
    TJointSettings S;
    TPortal F;
    void SetUp() override {
        S.Maker(0, {"蟻", "鎌継手", "大入れ", "エリワ１", "エリワ２", "エリワ３"});
        // girder on a column face (負け), beam into girder (Ｔ字), splice
        S.Rules({{"仕口配置0_1_4", "54"}, {"仕口配置1_1_0", "2"}, {"仕口配置1_1_2", "5"}});
        S.SizeTable(0);
        S.SizeTable(2);
        S.Nabura("梁", "1,15,30");
        S.Nabura("柱", "0,5");  // too short: reads as none
    }
};

TEST_F(PortalJoints, CodesOwnersCandidatesAndLengthsPerEnd) {
    struct Case {
        const char* what;
        Integer member;
        Byte end;
        Byte code;
        Integer owner, alt, partner;
        std::vector<int> candidates;
        int sizeRank;
    } cases[] = {
        // depth 240 = 8 steps of 30 mm on a 105 column: エリワ２ asked, エリワ１ cut
        {"girder west end", F.Girder, 0, 53, F.Col[0], 0, 0, {0, 53, 54, 19}, -1},
        {"girder east end", F.Girder, 1, 53, F.Col[1], 0, 0, {0, 53, 54, 19}, -1},
        // top flush, bottom 30 mm above the girder's: sizes 240 (girder) and
        // 210 + 30 -> class B
        {"beam into girder", F.Beam, 0, 2, F.Girder, F.Girder, 0, {0, 2, 19}, 1},
        {"beam free end", F.Beam, 1, 0, 0, 0, 0, {0}, -1},
        {"sill end on column foot", F.Sill, 0, 0, 0, 0, 0, {0}, -1},
        // equal sections, partner east, nothing stored there: female
        {"west beam at the splice", F.West, 1, 6, 0, 0, F.East, {0, 5, 6}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TDecided d = Decide(c.member, c.end, 2);
        EXPECT_EQ(int(d.W.JointCode), int(c.code));
        EXPECT_EQ(d.W.MemberID, c.owner);
        EXPECT_EQ(d.W.AltPartnerID, c.alt);
        EXPECT_EQ(d.W.PartnerID, c.partner);
        EXPECT_EQ(Candidates(d.W), c.candidates);
        // A rank of -1 in the table means the rank is not checked for that row, not that -1 is
        // expected.
        if (c.sizeRank >= 0) {
            EXPECT_EQ(d.W.SizeRank, c.sizeRank);
        }
    }

    // Column-end lengths: depth 240 in steps of 30 mm, no dimension sets
    // for the shoulders; housing keys default to the depth.
    TDecided g = Decide(F.Girder, 0, 2);
    EXPECT_EQ(g.W.CodeDim1[53], 24000);
    EXPECT_EQ(g.W.CodeDim1[54], 24000);
    EXPECT_EQ(g.W.CodeDim1[55], 7800);  // (240 - 5) / 3 whole mm
    // The 84 mm is what two parts of 78 mm leave of the 240 mm depth.
    EXPECT_EQ(g.W.CodeDim2[55], 8400);
    EXPECT_EQ(g.W.CodeDim3[56], 7800);
    // With no housing keys set, the lengths follow from the depth of 240 mm: the whole for code 9,
    // half for 10, two thirds for 12 and one third for 18.
    EXPECT_EQ(g.W.CodeDim1[9], 24000);
    EXPECT_EQ(g.W.CodeDim2[10], 12000);
    EXPECT_EQ(g.W.CodeDim1[12], 16000);
    EXPECT_EQ(g.W.CodeDim3[18], 8000);
    EXPECT_EQ(g.W.DimP, 10500);
    EXPECT_EQ(g.W.DimX, 5250);  // half the column's width
    EXPECT_EQ(g.W.ExtFlag, 0);
    EXPECT_EQ(g.W.ExtDouble(0), 0);
    EXPECT_EQ(g.W.ExtDouble(1), 0);

    // T lengths against the girder.
    TDecided b = Decide(F.Beam, 0, 2);
    EXPECT_EQ(b.W.DimT, 0);
    // Negative because the beam ends above the girder's underside: 210 - 240 = -30 mm with the
    // tops flush.
    EXPECT_EQ(b.W.DimU, -3000);
    EXPECT_EQ(b.W.DimS, 24000);
    EXPECT_EQ(b.W.DimR, 5250);
    EXPECT_EQ(b.W.DimP, 10500);
    EXPECT_EQ(b.W.DimD, 1500);
    EXPECT_EQ(b.W.DimE, 0);
    EXPECT_EQ(b.W.DimX, 5250);
    EXPECT_EQ(b.W.ExtFlag, 1);  // なぶり of 梁
    EXPECT_EQ(b.W.ExtDouble(0), 1500);
    EXPECT_EQ(b.W.ExtDouble(1), 3000);

    // Splice lengths; beams have no half-lap keys.
    TDecided w = Decide(F.West, 1, 2);
    EXPECT_EQ(w.W.SpliceFlag, 1);
    EXPECT_EQ(w.W.WorkFlag, 0);
    EXPECT_EQ(w.W.DimS, 24000);
    EXPECT_EQ(w.W.DimA, 24000);
    EXPECT_EQ(w.W.DimB, 12000);
    EXPECT_EQ(w.W.EndOffset2, 0);
}

// The joint of West is decided and stored first, then East is decided against it. The two ends of
// a splice must get different halves, here 6 for West and 5 for East.
TEST_F(PortalJoints, SecondSpliceEndTakesTheComplementOfTheStoredOne) {
    TDecided w = Decide(F.West, 1, 2);
    ASSERT_EQ(w.W.JointCode, 6);
    TKanaRec k{};
    k.Code = w.W.JointCode;
    PackKanaRec(w.W, k);
    EXPECT_EQ(Integer(k.Partner), F.East);  // a splice belongs to the partner
    // The record is appended to the joint table and its number set on West's end; this link is
    // what lets the decision at East find the stored half.
    SetMemberEndJointNo(Model(), F.West, 1, AppendPackedKanaRec(Model(), k));
    TDecided e = Decide(F.East, 0, 2);
    EXPECT_EQ(e.W.JointCode, 5);
    EXPECT_EQ(e.W.PartnerID, F.West);
}

// Mode 1 fills in who meets whom and, for a beam into a girder, the girder's depth in DimS. The
// code stays 0, the only candidate is 0, and the other lengths checked here stay 0, so a caller
// must not read a joint out of such a record.
TEST_F(PortalJoints, ModeOneFindsOnlyTheMeetingMembers) {
    struct Case {
        const char* what;
        Integer member;
        Byte end;
        Integer owner, alt, partner;
        double dimS;
    } cases[] = {
        {"girder on column", F.Girder, 0, F.Col[0], 0, 0, 0},
        {"beam into girder", F.Beam, 0, F.Girder, F.Girder, 0, 24000},
        {"splice", F.West, 1, 0, 0, F.East, 0},
        {"free end", F.Beam, 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TDecided d = Decide(c.member, c.end, 1);
        EXPECT_EQ(d.W.JointCode, 0);
        EXPECT_EQ(d.W.MemberID, c.owner);
        EXPECT_EQ(d.W.AltPartnerID, c.alt);
        EXPECT_EQ(d.W.PartnerID, c.partner);
        EXPECT_EQ(d.W.DimS, c.dimS);
        EXPECT_EQ(Candidates(d.W), std::vector<int>{0});
        EXPECT_EQ(d.W.CodeDim1[53], 0);
        EXPECT_EQ(d.W.SpliceFlag, 0);
        EXPECT_EQ(d.W.DimR, 0);
    }
}

// Probes both edges of the two ID ranges that are left alone, 5000001 to 6000000 and 10000001 to
// 11000000. The IDs just outside must still be decided.
TEST_F(PortalJoints, JoistAndBraceRangesAreNotBeamEnds) {
    struct Case {
        Integer id;
        bool handedOff;
    } cases[] = {{5000001, true}, {6000000, true}, {6000001, false}, {10000001, true},
                 {11000000, true}, {11000001, false}, {4999999, false}};
    for (const Case& c : cases) {
        TShikuWorkRec w;
        ClearShikuWorkRec(w);
        w.MemberID = 77;  // a decision would overwrite it
        TStringList l;
        TBuzaiInfoRec g;
        GetMemberInfo(Model(), F.Girder, g);
        // The end point is the girder's start, where mode 1 finds a column, so a decision that
        // runs replaces the 77 in MemberID.
        DecideBeamEndJoints(Model(), 2, c.id, 2, 0, 10500, 24000, 0, g.P1, w, l, 1);
        EXPECT_EQ(w.MemberID == 77, c.handedOff) << c.id;
    }
}

// Adds a 105 mm wide beam and returns its member ID, which is the base for beams plus the record's
// own ID, not its table index. The line is the centre line, so a beam along y = 0 has its faces at
// y = ±5250. Z is the offset of the top from the storey level.
Integer AddBeamAt(TPoint2D a, TPoint2D b, double depth, double z = 0, Byte floor = 2) {
    TBeamRec r{};
    r.Line = {a, b};
    r.Width = 10500;
    r.Depth = depth;
    r.Z = z;
    r.Floor = floor;
    int32_t k = AddBeam(Model(), r, 0, 0);
    return OfsBaseValue(kBaseBeam) + Model().Beams[k].ID;
}

// The rule asks for code 2, but the height difference turns the result into 4, and the girder is
// still recorded as owner although the beam overlaps it.
TEST(BeamEndJoints, RaisedDovetailOwnsItsJointWhenOnlyTheHeightsMakeIt) {
    TJointSettings s;
    s.Maker(0, {"蟻", "兜蟻", "茶臼"});
    s.Rules({{"仕口配置1_1_0", "2"}});
    s.SizeTable(4);
    TScopedModel m;
    m->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
    const Integer girder = AddBeamAt({0, 0}, {364000, 0}, 24000);
    // Reaches 22.5 mm into the girder, so it does not butt against its face;
    // its top stands 45 mm above the girder's.
    const Integer beam = AddBeamAt({182000, 3000}, {182000, 150000}, 21000, 4500);
    TDecided d = Decide(beam, 0, 2);
    EXPECT_EQ(d.W.JointCode, 4);
    EXPECT_EQ(d.W.MemberID, girder);
    EXPECT_EQ(d.W.AltPartnerID, girder);
    EXPECT_EQ(d.W.DimR, 7500);  // 兜蟻条件庇
    EXPECT_EQ(d.W.DimT, 4500);
    // The beam's bottom is at 45 - 210 = -165 mm and the girder's at -240 mm, hence -75 mm.
    EXPECT_EQ(d.W.DimU, -7500);
    EXPECT_EQ(d.W.DimS, 24000);
    EXPECT_EQ(d.W.SizeRank, 0);
    EXPECT_EQ(Candidates(d.W), (std::vector<int>{0, 4}));
}

TEST(BeamEndJoints, StackedGirderReceivesAsOne) {
    TJointSettings s;
    s.Maker(0, {"蟻"});
    s.Rules({{"仕口配置1_1_0", "2"}});
    TScopedModel m;
    m->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
    const Integer low = AddBeamAt({0, 0}, {364000, 0}, 24000);
    // Its top at 150 mm less its depth of 150 mm puts its underside exactly on the top of the
    // lower girder, so the two form one face without a gap.
    const Integer up = AddBeamAt({0, 0}, {364000, 0}, 15000, 15000);
    const Integer beam = AddBeamAt({182000, 5250}, {182000, 150000}, 36000, 15000);
    // Mode 0 is used because no size table is set up here; mode 2 drops a code that has no size
    // class.
    TDecided d = Decide(beam, 0, 0);
    EXPECT_EQ(d.W.MemberID, up);
    EXPECT_EQ(d.W.AltPartnerID, low);
    // The two depths count as one: 240 + 150 = 390 mm. The upper girder owns the joint and the
    // lower one is kept as the alternative partner.
    EXPECT_EQ(d.W.DimS, 39000);
    EXPECT_EQ(d.W.JointCode, 2);
    EXPECT_EQ(d.W.DimU, -3000);  // the lower girder's bottom 30 mm below the beam's
}

// With placement type 10 the rule still asks for 54, yet the decision ends at 56 and all four
// shoulder codes stay candidates.
TEST(BeamEndJoints, ShoulderFamilyOfPlacementType10) {
    TJointSettings s;
    s.Maker(10, {"エリワ１", "エリワ２", "エリワ３", "エリワ４"});
    s.Rules({{"仕口配置0_1_4", "54"}});
    TScopedModel m;
    m->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
    TColmRec c{};
    c.Width = c.Depth = 10500;
    c.FloorLo = 1;
    c.FloorHi = 2;
    const Integer col = OfsBaseValue(kBaseColumn) + m->Columns[AddColm(Model(), c, false)].ID;
    const Integer beam = AddBeamAt({5250, 0}, {182000, 0}, 24000);
    TDecided d = Decide(beam, 0, 0);
    EXPECT_EQ(d.W.MemberID, col);
    EXPECT_EQ(d.W.JointCode, 56);
    EXPECT_EQ(Candidates(d.W), (std::vector<int>{0, 53, 54, 55, 56}));
    EXPECT_EQ(d.W.DimN, 300);
    EXPECT_EQ(d.W.CodeDim1[55], 5000);
    EXPECT_EQ(d.W.CodeDim2[55], 10600);
    EXPECT_EQ(d.W.CodeDim3[55], 5000);
    // DimO takes what the shoulder parts leave of the depth: 24000 - 20900 = 3100, or 31 mm.
    EXPECT_EQ(d.W.DimO, 24000 - (300 + 5000 + 10600 + 5000));
    EXPECT_EQ(d.W.DimH, 900);
    EXPECT_EQ(d.W.DimI, 0);

    // A 175 mm beam reads the housing keys of class 180; the defaults come
    // from its own depth.
    s.Rules({{"同横差し180_1", "100"}});
    // A second column 3 m away gives the shallow beam its own face to meet, clear of the first
    // joint.
    c.Pos = {0, 300000};
    AddColm(Model(), c, false);
    const Integer shallow = AddBeamAt({5250, 300000}, {100000, 300000}, 17500);
    TDecided h = Decide(shallow, 0, 0);
    EXPECT_EQ(h.W.CodeDim1[9], 10000);
    EXPECT_EQ(h.W.CodeDim1[14], 10000);
    EXPECT_EQ(h.W.CodeDim2[10], 8750);
    // A third of 17500 is cut to 5833 before it is doubled, so the value is 11666 and not 11667.
    EXPECT_EQ(h.W.CodeDim1[12], 5833 * 2);
    EXPECT_EQ(h.W.CodeDim3[18], 5833);
}

// Contrasts the chosen code with the candidate list: in mode 0 a code without a size class leaves
// the candidates but stays as the choice. Also checks that each kind of joint is offered only its
// own hardware.
TEST(BeamEndJoints, ModeZeroPrunesCandidatesAndOffersHardware) {
    TJointSettings s;
    s.Maker(0, {"蟻", "鎌継手", "蟻継手", "大入れ"});
    s.Rules({{"仕口配置1_1_0", "2"}, {"仕口配置1_1_2", "7"}});
    s.SizeTable(1);  // 蟻継手 has sizes for 240 mm, 鎌継手 and 蟻 none
    s.SmallTable(0);
    s.SmallTable(2);
    s.SmallTable(8);
    auto list = std::make_unique<TList_MetalData>();
    TMetalData beamHanger, splicePlate;
    beamHanger.Code = 21;
    beamHanger.Name = "BH";
    splicePlate.Code = 22;
    splicePlate.Name = "SP";
    // This value sets the splice plate apart from the hanger: the plate is offered at the splice
    // and the hanger at the beam into the girder.
    splicePlate.SetInt(11, 1);
    list->AddCopy(beamHanger);
    list->AddCopy(splicePlate);
    // The list replaces the global masters for the length of the test, so it must be complete
    // before it is moved in.
    TScopedGlobal<std::unique_ptr<TList_MetalData>> masters(gMastBeamMetal, std::move(list));
    TScopedModel m;
    m->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
    AddBeamAt({0, 0}, {364000, 0}, 24000);
    const Integer beam = AddBeamAt({182000, 5250}, {182000, 150000}, 21000);
    const Integer west = AddBeamAt({0, 300000}, {182000, 300000}, 24000);
    AddBeamAt({182000, 300000}, {364000, 300000}, 24000);

    TDecided t = Decide(beam, 0, 0);
    EXPECT_EQ(t.W.JointCode, 2);  // kept although no size class
    EXPECT_EQ(t.W.SizeRank, -1);
    EXPECT_EQ(Candidates(t.W), (std::vector<int>{0, 19, 1}));
    ASSERT_EQ(t.Hardware.Count(), 1);
    EXPECT_EQ(t.Hardware.Objects(0), 21);

    TDecided j = Decide(west, 1, 0);
    // The rule asks for 7 and the female piece is the code after it, as 6 follows 5 in the portal
    // tests.
    EXPECT_EQ(j.W.JointCode, 8);  // equal widths, partner east: female
    EXPECT_EQ(Candidates(j.W), (std::vector<int>{0, 7, 8, 1}));
    EXPECT_EQ(j.W.CodeSizeRank[7], 1);
    ASSERT_EQ(j.Hardware.Count(), 1);
    EXPECT_EQ(j.Hardware.Objects(0), 22);

    // Mode 2 drops the code without a class.
    EXPECT_EQ(Decide(beam, 0, 2).W.JointCode, 0);
}

// The bolts at an end are not decided here; the edits only need the call.
class TRulesWithoutBolts : public TModelJointRules {
public:
    int BoltCalls = 0;
    // Counts the calls and leaves a fresh record that carries only the member and the end, so the
    // edits have something valid to store.
    void PlaceHagoitaDefaults(BuildingModel&, Byte, Integer member, Byte end, Byte, TShikuEndRec& rec,
                              const TBoltAutoSettings&, const TShikuEndRec&) override {
        ++BoltCalls;
        rec = TShikuEndRec{};
        rec.Member = member;
        rec.End = end;
    }
};

TEST_F(PortalJoints, MemberEditsRebuildEndJointsThroughTheRules) {
    TRulesWithoutBolts rules;
    // Edits reach the joint rules through the installed object. It is declared after the rules, so
    // it is destroyed before them.
    TModelJointRulesScope scope(rules);
    // The depth-change follow-up decides the beam's ends again.
    RedecideMemberEndJoints(Model(), F.Beam, 21000, 21000);
    TBuzaiInfoRec m;
    GetMemberInfo(Model(), F.Beam, m);
    TKanaRec kt;
    CopyKanaRec(Model(), m.JointNoS, kt);
    EXPECT_EQ(kt.Code, 2);
    EXPECT_EQ(Integer(kt.Partner), F.Girder);
    EXPECT_EQ(Integer(kt.SizeIndex), 1);
    EXPECT_EQ(Double(kt.Real80), 1500);  // なぶり width of the girder
    // One call for each end of the beam.
    EXPECT_EQ(rules.BoltCalls, 2);

    // Dividing the girder at mid-span: both new ends meet in line.
    DivideMemberAtById(Model(), F.Girder, {182000, 0}, {182000, 0}, {182000, 0}, 1000, true);
    // The table counts from 1 and the new half is appended, so the last record is the second
    // piece.
    const Integer second = OfsBaseValue(kBaseBeam) + Model().Beams[Model().Beams.Count()].ID;
    TBuzaiInfoRec a, b;
    GetMemberInfo(Model(), F.Girder, a);
    GetMemberInfo(Model(), second, b);
    TKanaRec ka, kb;
    CopyKanaRec(Model(), a.JointNoE, ka);
    CopyKanaRec(Model(), b.JointNoS, kb);
    // The order matters: the first piece's end is decided and stored before the second piece's
    // start, which then takes the other half.
    EXPECT_EQ(ka.Code, 6);  // partner east, nothing stored yet
    EXPECT_EQ(kb.Code, 5);  // reads the stored female
    EXPECT_EQ(Integer(ka.Partner), second);
    EXPECT_EQ(Integer(kb.Partner), F.Girder);
    // Two more calls, for the two ends at the cut; the outer ends of the girder are not decided
    // again.
    EXPECT_EQ(rules.BoltCalls, 4);
}

}  // namespace
