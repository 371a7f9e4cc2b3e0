/*
 * Checks the hardware take-off on small models and masters built inside each test. The base
 * fixture swaps the global hardware masters for empty ones, and its helpers add rows to them;
 * tests then call a part of TJointHardwareTakeOff directly and read the outcome through Lines,
 * which sums gPreDataList by name. The derived fixture adds storey heights and beams, mostly to
 * run MakeMemberTally over a whole model. Masters must be filled before the take-off that uses
 * them, and a test with several cases clears gPreDataList between them because records accumulate
 * there.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/masters/general_masters.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/owner_info.h"
#include "model/access/joint_store.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_appends.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "tally/joint_hardware.h"
#include "tally/member_takeoff.h"
#include "tally/tally_summary.h"
#include "tally/tests/tally_fixture.h"

namespace {

using Masters = std::unique_ptr<TList_MastGeneral>;
using Metals = std::unique_ptr<TList_MetalData>;

// The hardware masters of one maker folder, put back when the test ends.
class JointHardwareTest : public TallyTest {
protected:
    // The scoped members are built in their declared order, so gMetalPath already points into the
    // test's own folder when the body creates it. Maker kind 1 is the starting point; a test that
    // needs another kind sets it itself.
    JointHardwareTest()
        : fMetalPath(gMetalPath, fRoot.Path() + "MetalParts/M/"),
          fJoints(fRoot.Path() + "仕口設定.ini"),
          fMetal(gMastMetal, std::make_unique<TList_MastGeneral>("\\MastMetal.CSV")),
          fKata(gMastKataBolt, std::make_unique<TList_MastGeneral>("\\MastKataBolt.CSV")),
          fHago(gMastHagoBolt, std::make_unique<TList_MastGeneral>("\\MastHagoBolt.CSV")),
          fHoleDown(gMastHoleDown, std::make_unique<TList_MastGeneral>("\\MastHoleDown.CSV")),
          fBoltMast(gMastBoltMastFile, std::make_unique<TList_MastGeneral>("\\MastBoltMastFile.CSV")),
          fPart(gMastHoleDownPartFile, std::make_unique<TList_MastGeneral>("\\MastHoleDownPartFile.CSV")),
          fBeam(gMastBeamMetal, std::make_unique<TList_MetalData>("\\MastBeamMetal.CSV")),
          fColm(gMastColmMetal, std::make_unique<TList_MetalData>("\\MastColmMetal.CSV")),
          fMaker(gMetalMaker, std::make_unique<TMetalMaker>()) {
        ForceDirectories(gMetalPath);
        // A settings file with a single comment line: it exists but sets no key, so a test sees
        // only the keys it writes itself.
        TStringList empty;
        empty.Add(";");
        empty.SaveToFile(gIniSFile);
        gMetalMaker->Kind = 1;
        Metal("");  // code 0: the fittings list's empty first row
    }

    // A fitting; its code is its position.
    static Integer Metal(const std::string& Name, Integer Price = 0, Integer InPieces = 0) {
        TMastGeneral m;
        m.SetName(Name);
        m.SetPrice(Price);
        m.SetInt(0, InPieces);
        return gMastMetal->Get(gMastMetal->Append(m))->Code;
    }
    // Ints maps a field number to its value, so a row lists only the fields its test needs; the
    // returned code is what other rows and joints refer to.
    static Integer General(TList_MastGeneral& List, const std::string& Name, std::map<int, Integer> Ints = {},
                           Integer Price = 0) {
        TMastGeneral m;
        m.SetName(Name);
        m.SetPrice(Price);
        for (auto [i, v] : Ints) m.SetInt(i, v);
        return List.Get(List.Append(m))->Code;
    }
    // Writes the rows to a file under gMetalPath instead of a global list, for masters the fixture
    // holds no global for.
    static void SetMaster(const char* File, const std::vector<std::map<int, Integer>>& Rows) {
        TList_MastGeneral list(File);
        for (const auto& r : Rows) General(list, "", r);
        list.SaveToFolder(gMetalPath);
    }
    static void MetalRow(TList_MetalData& List, Integer Code, std::map<int, Integer> Ints) {
        TMetalData d;
        d.SetCode(Code);
        d.SetName("金物" + IntToStr(Code));
        for (auto [i, v] : Ints) d.SetInt(i, v);
        List.AddCopy(d);
    }

    // Hardware lines of the list by name: count, member type. The members
    // themselves have no stock row here: they are listed without one.
    std::map<std::string, std::pair<Integer, int>> Lines() {
        std::map<std::string, std::pair<Integer, int>> out;
        for (int i = 0; i < gPreDataList->Count(); ++i) {
            const TPreData& r = Rec(i);
            if (r.Category != 5 && r.MasterIndex < 0) continue;
            EXPECT_EQ(r.Category, 5);
            // Records with one name are added up and the last one's member type is kept, so a
            // count of 2 may come from one record or two.
            out[r.Name.str()] = {out[r.Name.str()].first + r.Count, r.MemberType};
        }
        return out;
    }

    // Value 0 is the code of the row in the beam or post metal master and value 1 the placement;
    // code 1 marks the joint as a metal one.
    static TKanaRec MetalJoint(Integer Code, double Placement = 0) {
        TKanaRec k{};
        k.Code = 1;
        k.Values.set(0, Code);
        k.Values.set(1, Placement);
        return k;
    }

    TScopedGlobal<std::string> fMetalPath;
    TScopedOpenProjectIniSFile fJoints;
    TScopedGlobal<Masters> fMetal, fKata, fHago, fHoleDown, fBoltMast, fPart;
    TScopedGlobal<Metals> fBeam, fColm;
    TScopedGlobal<std::unique_ptr<TMetalMaker>> fMaker;
    TScopedModel model;
};

TEST_F(JointHardwareTest, APullBoltGivesOneBoltAndTwoWashers) {
    const Integer bolt = General(*gMastKataBolt, "片引きﾎﾞﾙﾄ M12", {}, 350);
    TShikuEndRec rec{};
    rec.Member = 2000001;
    rec.End = 0;
    // Two slots are in use and both name the same bolt, but only the slot of kind 1 may count, so
    // the expected total is 1.
    rec.InUse.set(0, 1);
    rec.BoltKind.set(0, 1);
    rec.NameCode.set(0, bolt);
    rec.InUse.set(1, 1);  // kind 102: the counterpart of a bolt of the other end
    rec.BoltKind.set(1, 102);
    rec.NameCode.set(1, bolt);
    AddShikuEnd(Model(), rec);
    TJointHardwareTakeOff t(Model(), 0);
    t.TakeOffThroughBolts(2000001, 1);
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines["片引きﾎﾞﾙﾄ M12"], std::make_pair(Integer{1}, 21));
    EXPECT_EQ(lines["座金"], std::make_pair(Integer{2}, 1));
    EXPECT_EQ(Rec(0).UnitPrice, 350);
    EXPECT_EQ(t.DebugList().Count(), 1);  // through bolts write no debug line; the washers do
}

TEST_F(JointHardwareTest, AReinforcementColumnBoltWithItsNutsAndAdhesive) {
    const Integer mb = Metal("MB150 ボルト", 900, 1);
    const Integer plain = Metal("六角ボルト");
    struct Case {
        Integer code;
        std::map<std::string, Integer> expect;
    };
    // Bolt and washers are expected for both fittings; nuts and adhesive only for the first, which
    // differs in name and in its unit field.
    for (const Case& c : {Case{mb, {{"MB150 ボルト", 2}, {"ナット", 2}, {"座金", 2}, {"接着剤", 1}}},
                          Case{plain, {{"六角ボルト", 2}, {"座金", 2}}}}) {
        // Both lists are emptied because each case adds its own bolts; left in place, those of the
        // first case would be taken off again in the second.
        gPreDataList->Clear();
        model->Bolts.Clear();
        const Double values[6] = {45500, 30000, 2, static_cast<Double>(c.code), 0, 0};
        // The column is 10500 square at (0, 0): X 1000 falls inside, 90000 does not. The 2 in
        // values[2] agrees with the two bolts expected.
        AddBolt(Model(), 1, 6000001, 0, 63, values, {1000, 0});
        AddBolt(Model(), 1, 6000002, 0, 63, values, {90000, 0});  // outside the column
        TBuzaiInfoRec info{};
        info.P1 = {0, 0};
        info.W = info.H = 10500;
        TJointHardwareTakeOff t(Model(), 0);
        t.TakeOffReinforcementColumnHardware(info);
        auto lines = Lines();
        ASSERT_EQ(lines.size(), c.expect.size()) << c.code;
        for (auto [name, n] : c.expect) {
            EXPECT_EQ(lines[name].first, n) << name;
            EXPECT_EQ(lines[name].second, 41) << name;
        }
    }
}

TEST_F(JointHardwareTest, HoldDownsCountTheirSetEnds) {
    const Integer hd = General(*gMastHoleDown, "HD-20", {}, 1200);
    const Integer none = General(*gMastHoleDown, "HD-15");
    THoldDownRec d{};
    d.HostID = 1;
    d.HardwareCode = hd;
    d.UpperColumnID = 6000001;
    d.LowerColumnID = 6000002;
    // Both column IDs are set, so this record is worth two pieces. The next one has neither and
    // must leave no line, and the third belongs to host 2.
    model->HoldDowns.Append(d);
    d.HardwareCode = none;
    d.UpperColumnID = d.LowerColumnID = 0;
    model->HoldDowns.Append(d);
    d.HostID = 2;  // another host
    d.HardwareCode = hd;
    d.UpperColumnID = 6000003;
    model->HoldDowns.Append(d);
    TJointHardwareTakeOff t(Model(), 0);
    t.TakeOffHoldDowns(1);
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines["HD-20"], std::make_pair(Integer{2}, 0));
}

TEST_F(JointHardwareTest, BeamEndsAndPostEndsByPlacement) {
    const Integer hanger = Metal("梁受金物", 0, 1), screw = Metal("ビス"), plate = Metal("プレート");
    const Integer post = Metal("柱脚金物");
    // Fitting and count sit side by side: hanger 1, screw 0, and at fields 17 and 18 plate 0. The
    // screw with count 0 gets no line while the plate gets one.
    MetalRow(*gMastBeamMetal, 5, {{0, hanger}, {1, 1}, {2, screw}, {3, 0}, {17, plate}, {18, 0}});
    MetalRow(*gMastColmMetal, 8, {{0, post}});
    TKakoData kako;
    TJointHardwareTakeOff t(Model(), 0);
    // A beam: items with a count, the third named only; placement 1 is the
    // partner's.
    t.TakeOffEndJointHardware(1, kako, {}, MetalJoint(5), MetalJoint(5, 1), 10500);
    auto lines = Lines();
    EXPECT_EQ(lines.size(), 2u);
    // A count of 2 would show that the joint with placement 1 had been taken as well.
    EXPECT_EQ(lines["梁受金物"], std::make_pair(Integer{1}, 1));
    EXPECT_EQ(lines["プレート"].first, 0);  // merged lines keep count 0
    EXPECT_EQ(lines.count("ビス"), 0u);
    // The hanger was created with InPieces 1, which this master reads as 本.
    EXPECT_EQ(Rec(0).UnitName.str(), "本");
    // A post: placement 2 is the lower post's head.
    gPreDataList->Clear();
    t.TakeOffEndJointHardware(0, kako, {}, MetalJoint(8), MetalJoint(8, 2), 0);
    lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines["柱脚金物"], std::make_pair(Integer{1}, 0));
    // A joint of another kind adds nothing but its debug line.
    gPreDataList->Clear();
    const int before = t.DebugList().Count();
    TKanaRec dovetail{};
    dovetail.Code = 2;
    t.TakeOffEndJointHardware(1, kako, {}, dovetail, TKanaRec{}, 0);
    EXPECT_EQ(gPreDataList->Count(), 0);
    ASSERT_EQ(t.DebugList().Count(), before + 1);
    EXPECT_EQ(t.DebugList()[before], ",蟻,1");
}

TEST_F(JointHardwareTest, PinsOfABeamEndFollowTheFaceMarks) {
    const Integer hanger = Metal("梁受金物");
    const Integer plain = Metal("ドリフトピン"), stop = Metal("ドリフトピン STOP"), warm = Metal("ドリフトピン 断熱");
    // Field 10 asks for three pins. Which pin is used comes from the set below, where a part code
    // (部位) of 1 goes with beam ends and 0 fits them too; the last row, part 2, must not be picked.
    MetalRow(*gMastBeamMetal, 5, {{0, hanger}, {1, 1}, {10, 3}});
    // 最小値, 最大値 (mm), 種類, pin, 部位
    SetMaster("\\MastPinSet.CSV", {{{0, 90}, {1, 120}, {2, 0}, {3, plain}, {4, 0}},
                                   {{0, 90}, {1, 120}, {2, 2}, {3, stop}, {4, 1}},
                                   {{0, 90}, {1, 120}, {2, 3}, {3, warm}, {4, 1}},
                                   {{0, 90}, {1, 120}, {2, 0}, {3, stop}, {4, 2}}});
    TJointHardwareTakeOff t(Model(), 0);
    TKakoData kako;
    struct Case {
        int face0, face2;
        const char* pin;
    };
    // Mark 2 on one face outweighs mark 1 on the other and picks kind 2, mark 1 alone picks kind
    // 3, and no mark picks kind 0. The two lines expected are the hanger and the pin.
    for (const Case& c : {Case{0, 0, "ドリフトピン"}, Case{2, 1, "ドリフトピン STOP"}, Case{0, 1, "ドリフトピン 断熱"}}) {
        gPreDataList->Clear();
        tally_kako::TFaceMarks marks{};
        marks[0][0] = c.face0;
        marks[0][2] = c.face2;
        t.TakeOffEndJointHardware(1, kako, marks, MetalJoint(5), TKanaRec{}, 10500);
        auto lines = Lines();
        EXPECT_EQ(lines[c.pin].first, 3) << c.pin;
        EXPECT_EQ(lines.size(), 2u) << c.pin;
    }
    // 120 mm lies outside 90 <= w < 120.
    gPreDataList->Clear();
    t.TakeOffEndJointHardware(1, kako, {}, MetalJoint(5), TKanaRec{}, 12000);
    EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(JointHardwareTest, FaceMarksFromTheMemberFaceCodes) {
    TBuzaiInfoRec info{};
    info.SideData[0] = 11;  // storey 1, axis 0, side 1, kind 1
    info.SideData[3] = 22;  // storey 2, axis 1, side 2, kind 2
    const tally_kako::TFaceMarks post = tally_kako::FaceMarksOf(info, true);
    // The first index is the storey less one. The tens digit of a code is the side, the units
    // digit the kind, and the face is axis + 2 * (side - 1): 11 on axis 0 gives face 0, 22 on axis
    // 1 gives 1 + 2 = 3.
    EXPECT_EQ(post[0][0], 1);
    EXPECT_EQ(post[1][3], 2);
    EXPECT_EQ(post[0][2] + post[1][1], 0);
    // For a beam the code comes from AttrA: 21 is side 2, kind 1, hence face 2. SideData[0] still
    // holds 11, so the 0 at face 0 shows it is not read.
    info.AttrA = 21;
    const tally_kako::TFaceMarks beam = tally_kako::FaceMarksOf(info, false);
    EXPECT_EQ(beam[0][2], 1);
    EXPECT_EQ(beam[0][0], 0);
}

TEST_F(JointHardwareTest, BoltHolesThroughTheHoldDownMasterAndTheReplacement) {
    const Integer m16 = General(*gMastBoltMastFile, "M16 ボルト", {{0, 1}}, 120);
    const Integer m12 = General(*gMastBoltMastFile, "M12 ボルト", {{0, 1}}, 80);
    // member height (tenths) from, to; length from, to; position; bolt
    General(*gMastHoleDownPartFile, "", {{0, 2000}, {1, 2500}, {2, 0}, {3, 1000}, {4, 1}, {5, m16}});
    TKakoData kako;
    // 24000 hundredths of a millimetre are 2400 tenths, inside the rule's 2000 to 2500, and
    // SubKind 1 matches its position 1.
    kako.Height = 24000;
    // Holes are filled from slot 1, so a count of 2 covers slots 1 and 2.
    kako.HoleCount = 2;
    THoleRec h{};
    h.HoleClass = 3;
    h.SubKind = 1;
    h.Value1 = 5000;
    kako.Holes[1] = h;
    h.SubKind = 3;  // a position code of 3 or more gives nothing
    kako.Holes[2] = h;
    {
        TJointHardwareTakeOff t(Model(), 0);
        t.TakeOffHoleHardware(1, kako, {});
        auto lines = Lines();
        ASSERT_EQ(lines.size(), 1u);  // no washer flag: no washers
        EXPECT_EQ(lines["M16 ボルト"], std::make_pair(Integer{1}, 1));
    }
    TMemIniFile ini(gIniSFile);
    // A replacement takes a switch and a key ending in the old bolt's code whose value is the new
    // code.
    ini.WriteBool("金物配置", "ボルト変更チェック", true);
    ini.WriteInteger("金物配置", "ボルト変更" + IntToStr(m16), m12);
    ini.UpdateFile();
    gPreDataList->Clear();
    // A new object is made after the file is written, so the change is seen whether the settings
    // are read at construction or later.
    TJointHardwareTakeOff t(Model(), 0);
    EXPECT_EQ(t.GetBoltMasterIndex(m16), 1);
    t.TakeOffHoleHardware(1, kako, {});
    EXPECT_EQ(Lines().count("M12 ボルト"), 1u);
}

// The bolt master's own unit field: 0 is 本, 1 is 個 (as its page offers
// them), unlike the fittings master where 1 means 本.
TEST_F(JointHardwareTest, BoltUnitsAsTheBoltMasterDefinesThem) {
    struct Case {
        Integer unit;
        const char* expected;
    };
    for (const Case& c : {Case{0, "本"}, Case{1, "個"}}) {
        gMastBoltMastFile->Clear();
        gMastHoleDownPartFile->Clear();
        gPreDataList->Clear();
        const Integer bolt = General(*gMastBoltMastFile, "M12 ボルト", {{0, c.unit}}, 80);
        General(*gMastHoleDownPartFile, "", {{0, 2000}, {1, 2500}, {2, 0}, {3, 1000}, {4, 1}, {5, bolt}});
        TKakoData kako;
        kako.Height = 24000;
        kako.HoleCount = 1;
        THoleRec h{};
        h.HoleClass = 3;
        h.SubKind = 1;
        h.Value1 = 5000;
        kako.Holes[1] = h;
        TJointHardwareTakeOff t(Model(), 0);
        t.TakeOffHoleHardware(1, kako, {});
        ASSERT_EQ(gPreDataList->Count(), 1) << c.unit;
        EXPECT_EQ(Rec(0).UnitName.str(), c.expected) << c.unit;
    }
}

class HardwareTallyTest : public JointHardwareTest {
protected:
    // In hundredths of a millimetre: 500, 3300 and 6100 mm, the last repeated for the remaining
    // entries.
    HardwareTallyTest() { model->LevelHeights = {0, 50000, 330000, 610000, 610000, 610000, 610000}; }
    // Adds a storey 2 beam 105 by 240 mm and returns its ID; callers add 2000000 to refer to it as
    // a member. It has a stock row only if the test adds a master with codes 1, 2, 4.
    Integer Beam(const TPoint2D& A, const TPoint2D& B, Integer StartJoint, Cardinal Flags = 0) {
        TBeamRec b{};
        b.Floor = 2;
        b.Width = 10500;
        b.Depth = 24000;
        b.JointNo1 = StartJoint;
        b.JointNo2 = -1;
        b.Line = b.Line2 = {A, B};
        b.MatCode1 = 1;
        b.MatCode2 = 2;
        b.MatCode3 = 4;
        AddBeam(*model, b, 0, 0);
        // The table counts from 1, so the beam just added is at Count. Flags, joint and name are
        // set on the stored record, so they hold whatever AddBeam put there.
        const int32_t i = model->Beams.Count();
        model->Beams[i].Flags = Flags;
        model->Beams[i].JointNo1 = StartJoint;
        model->Beams[i].Name = "B" + IntToStr(i);
        return model->Beams[i].ID;
    }
};

TEST_F(HardwareTallyTest, TheTakeOffListsMembersAndTheirHardware) {
    const Integer hanger = Metal("梁受金物", 1500, 0);
    MetalRow(*gMastBeamMetal, 5, {{0, hanger}, {1, 1}});
    gMasterDataList->AddMaster(1, 1, 2, 4, -1, TStringList());
    const Double hw[7] = {5, 0, 0, 0, 0, 0, 0};
    const Integer j1 = AddKanaRec(Model(), 0, 1, 0, hw, 0, 0, 0, -1, -1, 0, 0, 0);
    const Integer j2 = AddKanaRec(Model(), 0, 1, 0, hw, 0, 0, 0, -1, -1, 0, 0, 0);
    Beam({0, 0}, {91000, 0}, j1);
    Beam({0, 91000}, {91000, 91000}, j2, 0x200000);  // a dummy: hardware only
    MakeMemberTally(Model(), 0, false);
    // The dummy beam has no record of its own, so only the first beam is listed.
    ASSERT_EQ(gPreDataList->Count(), 1);  // no hardware without the request
    gPreDataList->Clear();
    MakeMemberTally(Model(), 0, true);
    ASSERT_EQ(gPreDataList->Count(), 2);
    EXPECT_EQ(Rec(0).Category, 0);
    EXPECT_EQ(Rec(0).LayoutName.str(), "B1");
    EXPECT_EQ(Rec(1).Category, 5);
    EXPECT_EQ(Rec(1).Name.str(), "梁受金物");
    // One hanger from each beam, the dummy included, merged into one record.
    EXPECT_EQ(Rec(1).Count, 2);
    EXPECT_EQ(Rec(1).UnitPrice, 1500);
    EXPECT_EQ(Rec(1).MemberType, 1);
    MakeHardwareTally(3);
    ASSERT_EQ(gPreDataList->Count(), 3);
    EXPECT_EQ(Rec(2).ReportKind, 3);
    EXPECT_EQ(Rec(2).Count, 2);
}

// The take-off reads the building it is handed, its joints and its grid
// names, even while another document is open.
TEST_F(HardwareTallyTest, TheTakeOffReadsTheBuildingHandedInWhileAnotherIsOpen) {
    const Integer hanger = Metal("梁受金物", 1500, 0);
    MetalRow(*gMastBeamMetal, 5, {{0, hanger}, {1, 1}});
    gMasterDataList->AddMaster(1, 1, 2, 4, -1, TStringList());
    const Double hw[7] = {5, 0, 0, 0, 0, 0, 0};
    Beam({0, 0}, {91000, 0}, AddKanaRec(Model(), 0, 1, 0, hw, 0, 0, 0, -1, -1, 0, 0, 0));
    for (const auto& [table, label, at] :
         {std::tuple{&model->AxisPosX, "1", 0.0}, {&model->AxisPosX, "2", 91000.0}, {&model->AxisPosY, "い", 0.0}}) {
        TAxisPosRec a{};
        a.Label = label;
        a.Coord = at;
        table->Append(a);
    }
    TScopedGlobal<Byte> corner(OpenBuildInfo().LayoutCorner, 0);
    // From here Model() is this second document. The grid lines and the joint were added only to
    // model, so finding them below proves which one was read.
    TScopedModel open;
    ASSERT_NE(&Model(), &*model);
    MakeMemberTally(*model, 0, true);
    ASSERT_EQ(gPreDataList->Count(), 2);
    EXPECT_EQ(Rec(0).GridText.str(), "1い～2い");
    EXPECT_EQ(Rec(1).Name.str(), "梁受金物");
    EXPECT_EQ(Rec(1).Count, 1);
}

// A hold-down fastened with lag screws between a first-storey post and the
// post above it, turned together. The hold-down master row has four hole
// spacings (100 mm each) and no fifth: each post is drilled four times, and
// every hole on a post's face centre takes one ﾗｸﾞｽｸﾘｭｰ, 4 x 2 = 8 at any
// angle. The input set the hardware 150 mm south of the centres, on the
// face's centre; set 20 mm aside it is bolted through instead: no screws.
TEST_F(HardwareTallyTest, HoldDownLagScrewsAtAnyAngleOfThePosts) {
    // One stock for the square section, whatever the turn (width and depth
    // codes alike).
    gMasterDataList->AddMaster(0, 1, 2, 2, -1, TStringList());
    const Integer code = General(*gMastHoleDown, "引き寄せ金物",
                                 {{3, 1000}, {4, 1000}, {5, 1000}, {6, 1000}, {10, 1}});
    struct Case {
        double Angle, Aside;  // tenths of a degree, mm
        Integer Screws;
    };
    for (const Case& c : {Case{0, 0, 8}, Case{20, 0, 8}, Case{300, 0, 8}, Case{450, 0, 8}, Case{-20, 0, 8},
                          Case{300, 20, 0}}) {
        model->Columns.Clear();
        model->HoldDowns.Clear();
        gPreDataList->Clear();
        Integer ids[2] = {};
        // Two posts stacked at one point, from storey 1 to 2 and 2 to 3. Their material codes 1,
        // 2, 2 are those of the master added above.
        for (Byte storey : {Byte(1), Byte(2)}) {
            TColmRec col{};
            col.Width = col.Depth = 10500;
            col.FloorLo = storey;
            col.FloorHi = static_cast<Byte>(storey + 1);
            col.JointNo1 = col.JointNo2 = -1;
            col.Pos = col.RefPoint = {91000, 91000};
            col.Angle = c.Angle;
            col.MatCode1 = 1, col.MatCode2 = 2, col.MatCode3 = 2;
            ids[storey - 1] = 6000000 + model->Columns[AddColm(Model(), col, false)].ID;
        }
        THoldDownRec h{};
        h.HardwareCode = code;
        h.LowerColumnID = ids[0];
        h.UpperColumnID = ids[1];
        // Given in model axes and not turned with the posts. Only the last case moves X, by 20 *
        // 100 = 2000 units.
        h.Position = {91000 + c.Aside * 100, 91000 - 15000};
        AddHoldDown(Model(), h);
        MakeMemberTally(Model(), 0, true);
        Integer screws = 0;
        for (int i = 0; i < gPreDataList->Count(); ++i)
            if (Rec(i).Name.str() == "ﾗｸﾞｽｸﾘｭｰ") screws += Rec(i).Count;
        EXPECT_EQ(screws, c.Screws) << c.Angle << " " << c.Aside;
    }
}

TEST_F(HardwareTallyTest, BoltRecordsGiveHardwareWithoutTheRequest) {
    const Integer anchor = Metal("ホールダウン用ボルト", 300, 1);
    MetalRow(*gMastColmMetal, 9, {{0, anchor}});
    // The beam has no joint, so hardware can only come from the bolt records; the 9 in their
    // values names the row in gMastColmMetal.
    const Integer beam = 2000000 + Beam({0, 0}, {91000, 0}, -1);
    const Double values[6] = {0, 0, 0, 9, 0, 0};
    const Double raised[6] = {100, 0, 0, 9, 0, 0};
    AddBolt(Model(), 1, beam, 1, 45, values, {45500, 0});
    AddBolt(Model(), 2, beam, 1, 45, raised, {45500, 0});  // not at the first height
    AddBolt(Model(), 3, beam, 0, 45, values, {45500, 0});  // side byte 0
    // Hardware is not asked for, yet the first bolt's anchor must be listed. The beam itself has
    // no stock row here, so Lines passes over it.
    MakeMemberTally(Model(), 0, false);
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines["ホールダウン用ボルト"], std::make_pair(Integer{1}, 1));
}

}  // namespace

namespace {

TEST_F(HardwareTallyTest, PostPinsByStoreyMarksDressedFacesAndInsulation) {
    const Integer plain = Metal("ピン"), dressed = Metal("化粧ピン"), stop = Metal("STOPピン"), warm = Metal("断熱ピン");
    SetMaster("\\MastPinSet.CSV", {{{0, 90}, {1, 120}, {2, 0}, {3, plain}, {4, 2}},
                                   {{0, 90}, {1, 120}, {2, 1}, {3, dressed}, {4, 2}},
                                   {{0, 90}, {1, 120}, {2, 2}, {3, stop}, {4, 0}},
                                   {{0, 90}, {1, 120}, {2, 3}, {3, warm}, {4, 2}},
                                   {{0, 90}, {1, 120}, {2, 1}, {3, warm}, {4, 1}}});
    // In the rows above part code 2 goes with posts and 0 fits them as well; the last row, kind 1
    // for part 1, would give 断熱ピン for a dressed face and must not be picked.
    TKakoData kako;
    kako.Width = kako.Height = 10500;
    kako.StartTop = 50000;
    kako.PostFlags = 1u << 5;  // face 1 dressed
    THoleRec h{};
    h.HoleClass = 5;
    h.HoleKind = 2;
    h.X = 100000;  // 1500 mm above the foot: storey 1
    // One hole on each of the four faces, so one pin each. Opposite faces, 0 with 2 and 1 with 3,
    // are expected to share a pin kind, and a mark or dressing on just one of them is enough.
    const int faces[] = {1, 0, 2, 3};
    kako.HoleCount = 4;
    for (int i = 0; i < 4; ++i) {
        h.Face = static_cast<Byte>(faces[i]);
        kako.Holes[i + 1] = h;
    }
    tally_kako::TFaceMarks marks{};
    marks[0][0] = 2;  // face 0 of storey 1 a STOP face
    {
        TJointHardwareTakeOff t(Model(), 0);
        t.TakeOffHoleHardware(0, kako, marks);
        auto lines = Lines();
        EXPECT_EQ(lines["化粧ピン"].first, 2);  // faces 1 and 3 by the dressed face
        EXPECT_EQ(lines["STOPピン"].first, 2);  // faces 0 and 2 by the STOP mark
        EXPECT_EQ(lines.size(), 2u);
    }
    // Without marks and dressed faces: the insulation setting for faces 1
    // and 3, nothing special for faces 0 and 2.
    TMemIniFile ini(gDataDir + "/DataWork.ini");
    ini.WriteBool("建物仕様", "断熱仕様", true);
    ini.UpdateFile();
    // kako is used again, so the dressed face has to be cleared, and the marks are passed empty.
    kako.PostFlags = 0;
    gPreDataList->Clear();
    TJointHardwareTakeOff t(Model(), 0);
    t.TakeOffHoleHardware(0, kako, {});
    auto lines = Lines();
    EXPECT_EQ(lines["断熱ピン"].first, 2);
    EXPECT_EQ(lines["ピン"].first, 2);
}

TEST_F(HardwareTallyTest, PanelJointPinsOnBothSides) {
    gMetalMaker->Kind = 7;
    const Integer a = Metal("パネルピンA"), b = Metal("パネルピンB");
    // kind, hardware, pin 1..3 with counts, parent range (mm)
    SetMaster("\\MastJSPinSet.CSV", {{{0, 0}, {1, 5}, {2, a}, {3, 4}, {4, 0}, {5, 1}, {8, 200}, {9, 300}},
                                     {{0, 0}, {1, 5}, {2, b}, {3, 9}, {8, 100}, {9, 200}}});
    SetMaster("\\MastJSPinSelfSet.CSV", {{{0, 0}, {1, 5}, {2, b}, {3, 2}, {8, 100}, {9, 110}}});
    const Integer beam = 2000000 + Beam({0, 0}, {91000, 0}, -1);
    const Double hw[7] = {5, 0, 0, 0, 0, 0, 0};
    const Integer joint = AddKanaRec(Model(), beam, 1, 0, hw, 0, 0, 0, -1, -1, 0, 0, 0);
    TJointHardwareTakeOff t(Model(), 0);
    // The partner's side is looked up by the beam's depth: 24000 is 240 mm, in 200 to 300, so A
    // with 4 pins and not B with 9. The member's own side uses the second file, where 105 mm falls
    // in 100 to 110. The second pin of the first row has code 0, the blank fitting, and gives no
    // line.
    t.TakeOffPanelJointHardware(0, 0, "C1", joint, -1, 10500);
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines["パネルピンA"], std::make_pair(Integer{4}, 0));  // the 240 mm beam's side
    EXPECT_EQ(lines["パネルピンB"], std::make_pair(Integer{2}, 0));  // the 105 mm column's side
    ASSERT_EQ(t.DebugList().Count(), 2);
    EXPECT_EQ(t.DebugList()[0], ",C1,相手側,パネルピンA,4");
    EXPECT_EQ(t.DebugList()[1], ",C1,自材側,パネルピンB,2");
}

}  // namespace

namespace {

TEST_F(HardwareTallyTest, TheDebugMarkerDumpsTheHardwareLines) {
    // Moves the marker folder into the test's own root, so a real marker file cannot influence the
    // first run.
    TScopedGlobal<std::string> debugDir(gDebugDir, fRoot.Path() + "_Debug/");
    ForceDirectories(gDebugDir);
    const Integer hanger = Metal("梁受金物");
    MetalRow(*gMastBeamMetal, 5, {{0, hanger}, {1, 1}});
    gMasterDataList->AddMaster(1, 1, 2, 4, -1, TStringList());
    const Double hw[7] = {5, 0, 0, 0, 0, 0, 0};
    Beam({0, 0}, {91000, 0}, AddKanaRec(Model(), 0, 1, 0, hw, 0, 0, 0, -1, -1, 0, 0, 0));
    Beam({0, 91000}, {91000, 91000}, AddKanaRec(Model(), 0, 1, 0, hw, 0, 0, 0, -1, -1, 0, 0, 0), 0x200000);
    const std::string list = gDataDir + "/KanaDebugList.csv";
    MakeMemberTally(Model(), 0, true);
    EXPECT_FALSE(FileExists(list));  // only with the marker
    TStringList().SaveToFile(gDebugDir + "Debug_SyukeiKana");
    MakeMemberTally(Model(), 0, true);
    TStringList lines;
    lines.LoadFromFile(list);
    ASSERT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines[0], "B1,梁受金物,1");
    // The dummy beam's own name, B2, is replaced by ダミー.
    EXPECT_EQ(lines[1], "ダミー,梁受金物,1");
    EXPECT_TRUE(FileExists(gDataDir + "/KanaDebugZagane.csv"));
}

}  // namespace
