#include "core/paths/open_project_testing.h"
#include "model/tables/scoped_model_testing.h"
#include "nc/OU005/ou005_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/settings/nc_machine_settings.h"
#include "core/settings/nc_settings.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "errorcheck/error_kinds.h"
#include "machining/kako_record.h"
#include "model/tables/element_records.h"
#include "model/tables/model_appends.h"
#include "model/tables/element_bases.h"
#include "machining/kako_build.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/level_heights.h"
#include "model/tables/roof_records.h"
#include "nc/tests/kako_builder.h"
#include "nc/tests/nc_test_helpers.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "tally/member_takeoff.h"
#include "tally/tally_records.h"
#include "tally/tally_services.h"
#include "tests/support/master_rows.h"
#include "tests/support/scoped_global.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"

namespace ou005_writer_test {

using namespace nc_ou005;

namespace {

struct TFakeForms : ITallyForms {
    bool answer = true;
    int dialogs = 0;
    bool ShowStockDialogForNc(const BuildingModel&) override {
        ++dialogs;
        return answer;
    }
    void ShowLauncherForNc(const BuildingModel&) override {}
};

class OU005Writer : public ::testing::Test {
protected:
    void SetUp() override {
        ForceDirectories(Out());
        TBuilder b;
        b.SetItem(9, "abc123456");
        b.Save(folder.Path());
        gMastSet = std::make_unique<TMastSet>();
        AddMasterRow(gMastSet->GetSheet(0), 7, "スギ?甲種");
        OpenBuildInfo().FloorCount = 2;
        gMastColmMetal = std::make_unique<TList_MetalData>();
        gMastBeamMetal = std::make_unique<TList_MetalData>();
        gMastMetal = std::make_unique<TList_MastGeneral>();
        AddMetalRow(*gMastColmMetal, 5, "柱金物", {{10, 1}, {0, 31}});
        AddMetalRow(*gMastColmMetal, 6, "柱金物2", {{10, 4}, {0, 32}});
        AddMetalRow(*gMastBeamMetal, 8, "梁金物", {{12, 11}, {0, 31}, {1, 2}});
        AddMetalRow(*gMastBeamMetal, 9, "羽子板", {{12, 1}});
        gMastMetal->NextCode = 31;
        for (const char* n : {"ホールダウン", "羽子板ボルト"}) {
            TMastGeneral g;
            g.SetName(n);
            gMastMetal->Append(g);
        }
    }
    void TearDown() override {
        gMastSet.reset();
        gMastColmMetal.reset();
        gMastBeamMetal.reset();
        gMastMetal.reset();
    }
    std::string Out() const { return folder.Path() + "out/"; }
    std::string Bytes(const std::string& Name) const { return LoadFileBytes(Out() + Name); }
    static std::vector<std::string> Lines(const std::string& Bytes) { return CrlfLines(Bytes); }
    void Pass(const std::string& Codes) { PassOnly(*set, Codes); }
    std::string Run(std::initializer_list<TKakoData*> Members, uint8_t NoHardwareList = 1) {
        w.PrepareNcOutput(*set);
        for (TKakoData* k : Members) w.CollectNcMembers(*set, k->KakoKind == 0 || k->KakoKind == 6, env, *k, nullptr);
        std::string path = Out();
        w.WriteNcFiles(*set, path, NoHardwareList);
        return path;
    }
    static TKakoBuilder Column(const std::string& Name) {
        TKakoBuilder b;
        b.MemberKind(0).KindCode(1).Name(Name).Size(270000, 10500, 10500).MaterialCode(7).Level(1);
        b.StartAddress("い", "1").EndAddress("い", "1");
        return b;
    }

    TPrivateFolder folder{"nuperaku-ou005-"};
    TScopedModel model;
    TScopedOpenProjectDir dataDir{folder.Path()};
    TScopedOpenProjectIniFile iniFile{folder.Path() + "環境.ini"};
    TScopedGlobal<std::string> debugDir{gDebugDir, folder.Path() + "debug/"};
    TScopedGlobal<TBuildInfoRec> info{OpenBuildInfo()};
    std::unique_ptr<TNCSet> set = Settings();
    std::unique_ptr<TNCSet> Settings() const {
        auto s = NcTestSettings(folder.Path(), 5);
        if (!s->MachineIni) s->MachineIni = std::make_unique<TMachineIni>(folder.Path() + "Master", "トステムＴＳ");
        return s;
    }
    TErrorEnvSet env;
    TOU005Writer w{Model()};
};

TEST_F(OU005Writer, EmptyFilesHoldOneEmptyLineAndTheFourPathsAreJoined) {
    TKakoBuilder beam;
    beam.MemberKind(1).Name("B1").Size(364000, 24000, 10500).MaterialCode(7).Level(2);
    beam.StartAddress("い", "1").EndAddress("ろ", "1");
    beam.Get().EndPt = {364000, 0};
    const std::string path = Run({&beam.Get()});
    EXPECT_EQ(Bytes("ABC12345.KZD"), "ABC12345,BE,2,0000,0,0000,ス,甲,3640.00,105.00,240.00,い１,ろ１,,,,,2,,,,,,,\r\n");
    EXPECT_EQ(Bytes("ABC12345.YGD"), "\r\n");
    EXPECT_EQ(Bytes("ABC12345.NGD"), "\r\n");
    EXPECT_FALSE(FileExists(Out() + "ABC12345.HGD"));  // the one-member check writes no hardware list
    EXPECT_EQ(path, Out() + "ABC12345.KZD\r" + Out() + "ABC12345.YGD\r" + Out() + "ABC12345.NGD\r" + Out() +
                        "ABC12345.HGD");
}

TEST_F(OU005Writer, InclinedEndsGiveH11OrH21) {
    Pass("PH11,PH21");
    auto a = Column("C1");
    a.Get().SlopedBlock.StartCutAngle = 0.1;
    a.Get().StartJoint.Code = 48;
    auto b = Column("C2");
    b.Get().SlopedBlock.StartCutAngle = 0.1;
    b.Get().StartJoint.Code = 5;
    Run({&a.Get(), &b.Get()});
    const auto l = Lines(Bytes("ABC12345.KZD"));
    ASSERT_EQ(l.size(), 4u);
    // 0.1 rad = 5.73 degrees, plus 90; the height less the placement value.
    EXPECT_EQ(l[1], "ABC12345,PK,1,0000,1,0001,PH11,F,0.00,い１,95.73,0.00,105.00,,,,,");
    EXPECT_EQ(l[3], "ABC12345,PK,1,0000,1,0001,PH21,F,0.00,い１,95.73,,,,,,,");
}

TEST_F(OU005Writer, OutputListFiltersAndHardwareNamesAreAppended) {
    Pass("PH11,P310");
    set->MachineIni->KanaList.Clear();
    set->MachineIni->KanaList.Add("金物A,P310,P311");
    auto a = Column("C1");
    a.Get().SlopedBlock.StartCutAngle = 0.1;  // H21: dropped, its serial stays used
    a.Get().EndJoint.Code = 1;
    a.Get().EndJoint.Values.set(0, 5);  // column type 1: 310
    auto b = Column("C2");
    b.Get().SlopedBlock.StartCutAngle = 0.1;
    b.Get().StartJoint.Code = 48;
    Run({&a.Get(), &b.Get()});
    const auto l = Lines(Bytes("ABC12345.KZD"));
    ASSERT_EQ(l.size(), 4u);
    // m = 1.5 + 75; width below 120 mm; offsets 0.
    EXPECT_EQ(l[1], "ABC12345,PK,1,0000,1,0002,P310,R,2700.00,い１,S,76.50,0,,0.0,0.0,,,金物A");
    EXPECT_EQ(l[3], "ABC12345,PK,1,0000,1,0001,PH11,F,0.00,い１,95.73,0.00,105.00,,,,,");

    // A P312 record is not listed by the hardware line: 18 fields.
    Pass("P312");
    auto c = Column("C3");
    c.Get().EndJoint.Code = 1;
    c.Get().EndJoint.Values.set(0, 6);  // column type 4: 312
    Run({&c.Get()});
    const auto m = Lines(Bytes("ABC12345.KZD"));
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[1], "ABC12345,PK,1,0000,1,0001,P312,R,2700.00,い１,S,76.50,0,,0.0,0.0,,");
}

// A column head fitting as the placement leaves it: its third value turns
// it (orientation 1: "E"), a fourth value not 0 drops the 1.5 mm, the height
// offset of 10 mm comes off at the head (75 - 10), and the two plan offsets
// (12 and 34 mm) close the record; an inclined end takes the housing depth
// (100 mm) into its second value, tan 0.1 x sin 0.1 x 100 = 1.00 mm.
TEST_F(OU005Writer, EndFittingTakesOrientationFlagAndOffsetsFromTheRecord) {
    Pass("P310,PH11");
    set->MachineIni->KanaList.Clear();
    auto a = Column("C1");
    TKanaRec& j = a.Get().EndJoint;
    j.Code = 1;
    j.Values.set(0, 5);  // column type 1: 310
    j.Values.set(2, 1);
    j.Values.set(3, 1);
    j.Real145 = 1200, j.Real153 = 3400, j.Real161 = 1000;
    auto b = Column("C2");
    b.Get().SlopedBlock.StartCutAngle = 0.1;
    b.Get().StartJoint.Code = 48;
    b.Get().StartJoint.Real145 = 10000;
    Run({&a.Get(), &b.Get()});
    const auto l = Lines(Bytes("ABC12345.KZD"));
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[1], "ABC12345,PK,1,0000,1,0001,P310,R,2700.00,い１,E,65.00,0,,-34.0,+12.0,,");
    EXPECT_EQ(l[3], "ABC12345,PK,1,0000,1,0001,PH11,F,0.00,い１,95.73,1.00,105.00,,,,,");
}

TEST_F(OU005Writer, StartExtensionMovesRecordsThatAllowIt) {
    Pass("BD31,B260");
    set->MachineIni->ZaiLong = 1;
    TKakoBuilder beam;
    beam.MemberKind(1).Name("B1").Size(50000, 24000, 10500).Level(1);
    TKakoData& k = beam.Get();
    k.StartExtension = 3000;
    auto* brace = k.HiuchiList.Add();
    brace->SideUsed[1] = 1;
    brace->BraceType[1] = 2;
    brace->BoltDepth[1] = 1000;
    brace->Pos = 50000;
    k.EndJoint.Code = 1;
    k.EndJoint.Values.set(0, 9);  // beam type 1: 260
    Run({&k});
    const auto l = Lines(Bytes("ABC12345.KZD"));
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[1], "ABC12345,BE,1,0000,1,0001,B260,R,500.00,,0.00,0,,0,,,,");
    EXPECT_EQ(l[2], "ABC12345,BE,1,0000,1,0002,BD31,M,530.00,,10.00,0,,,,,,");
}

TEST_F(OU005Writer, BeamEndHardwareOfType11) {
    Pass("B210");
    TKakoBuilder beam;
    beam.MemberKind(1).Name("B1").Size(364000, 24000, 12000).Level(1);
    beam.Get().StartJoint.Code = 1;
    beam.Get().StartJoint.Values.set(0, 8);
    beam.Get().StartHasHardware = 1;
    Run({&beam.Get()});
    const auto l = Lines(Bytes("ABC12345.KZD"));
    ASSERT_EQ(l.size(), 2u);
    // No height offset: 0 - 0.5; a 120 mm beam has width class 1.
    EXPECT_EQ(l[1], "ABC12345,BE,1,0000,1,0001,B210,F,0.00,,-0.50,1,,1,,,,");
}

// A post cut under the roof on its south side and notched for a window
// sill on its east face. The head cut: 116.25 mm down, reaching 232.5 mm
// in, so 52.5 - 232.5 = -180 mm from the centre; a rafter crosses 30 mm
// along the side; pitch 5. The notch: 45 mm wide centred 900 mm up, so it
// starts at 877.5 mm, 15 mm deep.
TEST_F(OU005Writer, PostHeadCutAndWindowNotch) {
    Pass("PJ21,PD11");
    auto post = Column("C1");
    TKakoData& k = post.Get();
    TPostTopCutGroup& g = k.PostTopCut;
    g.TopCutOn[1] = 255;
    g.TopCutRise[1] = 11625;
    g.TopCutRun[1] = 23250;
    g.TopCutPitch[1] = 500;
    TTopCutCross c{};
    c.Count = 1;
    c.Dist.set(0, 3000);
    g.TopCutCross[1] = c;
    k.ColmWinCount = 1;
    TNotchItem n{};
    n.AtHeight = 90000;
    n.Slope = 10500;
    n.Span = 4500;
    n.Depth = 1500;
    n.Side = 1;
    k.ColmWin[1] = n;
    Run({&k});
    const auto l = Lines(Bytes("ABC12345.KZD"));
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[1], "ABC12345,PK,1,0000,1,0002,PD11,E,877.50,,45.00,15.00,,,,,,");
    EXPECT_EQ(l[2], "ABC12345,PK,1,0000,1,0001,PJ21,S,2700.00,,116.25,-180.00,30.00,,,,,5.00");
}

TEST_F(OU005Writer, DefaultRafterRecordAndSecondaryMembers) {
    Pass("DJ51,QI41,QK21,QI12");
    TKakoBuilder rafter;
    rafter.MemberKind(12).Name("A-3").Size(400000, 4500, 4500).Level(3).StartAddress("は", "2");
    TKakoBuilder tie;
    tie.MemberKind(22).Name("X-1-2").Size(91000, 4500, 10500).Level(2);
    tie.Get().SlopedBlock.EndCutAngle = std::acos(-1.0) / 2;
    TKakoBuilder stud;
    stud.MemberKind(20).KindCode(2).Name("M1").Size(240000, 4500, 3000).Level(1);
    stud.Get().SlopedBlock.EndCutAngle = std::acos(-1.0) / 2;  // square: no I12
    Run({&rafter.Get(), &tie.Get(), &stud.Get()});
    const auto l = Lines(Bytes("ABC12345.KZD"));
    ASSERT_EQ(l.size(), 7u);
    EXPECT_EQ(l[0], "ABC12345,DT,R,0000,0,0000,,,4000.00,45.00,45.00,,は２,,,A,3,,,,,,,,L");
    EXPECT_EQ(l[1], "ABC12345,DT,R,0000,1,0001,DJ51,F,0.00,は２,90.00,90.00,,,,,,0.00");
    EXPECT_EQ(l[2], "ABC12345,AT,2,0000,0,0000,,,910.00,105.00,45.00,,,,,1,2,2,,,,,,,U");
    EXPECT_EQ(l[3], "ABC12345,AT,2,0000,1,0002,QI41,F,0.00,,0.00,,,,,,,");
    EXPECT_EQ(l[4], "ABC12345,AT,2,0000,1,0003,QI41,B,910.00,,90.00,,,,,,,");
    EXPECT_EQ(l[5], "ABC12345,MO,1,0000,0,0000,,,2400.00,30.00,45.00,,,,,,,,,,,,0,2,U");
    EXPECT_EQ(l[6], "ABC12345,MO,1,0000,1,0001,QK21,,0.00,,,,,,,,,");
}

// A stud 2400 mm long, 30 mm wide, on plywood on its left face, crossed by
// a brace and a rail. Worked by hand:
//   E71 (the brace, left): width 60, depth 92 mm; the brace rises 3 in 4, so
//     on the two faces the notch's lower edge moves s = 0.75 x 30 / 2 =
//     11.25 mm: 1200 - 60 / 2 -+ 11.25 = 1158.75 and 1181.25 mm.
//   E81 (plywood, left): its height 12 mm and 間柱ｸﾘｱ4 3 mm.
//   E91 (the rail, right): at 900.004 mm, rounded to 900 mm; 16 and 5 mm.
TEST_F(OU005Writer, StudNotchesOfABraceThePlywoodAndARail) {
    Pass("QK21,QE71,QE81,QE91");
    set->EnvIni->StudClear4 = 300;
    TKakoBuilder stud;
    stud.MemberKind(20).KindCode(2).Name("M1").Size(240000, 4500, 3000).Level(1);
    TKakoData& k = stud.Get();
    k.SlopedBlock.EndCutAngle = std::acos(-1.0) / 2;  // square head: no I12
    TNotchItem brace{};
    brace.AtHeight = 120000;
    brace.Slope = std::atan(0.75);
    brace.Span = 6000;
    brace.Depth = 9200;
    brace.Side = 0;
    k.BraceNotches[++k.BraceNotchCount] = brace;
    k.StudFootState = 1;
    k.PlywoodNotchHeight = 1200;
    TNotchItem rail{};
    rail.AtHeight = 90000.4;
    rail.Span = 1600;
    rail.Depth = 500;
    rail.Side = 1;
    k.RailNotches[++k.RailNotchCount] = rail;
    Run({&k});
    const auto l = Lines(Bytes("ABC12345.KZD"));
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[1], "ABC12345,MO,1,0000,1,0001,QK21,,0.00,,,,,,,,,");
    // The member's records in position order, each keeping its serial.
    EXPECT_EQ(l[2], "ABC12345,MO,1,0000,1,0003,QE81,L,0.00,,12.00,3.00,,,,,,");
    EXPECT_EQ(l[3], "ABC12345,MO,1,0000,1,0004,QE91,R,900.00,,16.00,5.00,,,,,,");
    EXPECT_EQ(l[4], "ABC12345,MO,1,0000,1,0002,QE71,L,2400.00,,60.00,92.00,1158.75,1181.25,,,,");
}

// The same records from the model through machining: a wall 1,820 mm
// along X from level 1 (0) to level 2 (2,400 mm), a stud 30 x 105 mm at
// its middle, a brace 45 x 90 mm rising over the whole wall, and a 12 mm
// floor panel under the wall's south face only. Worked by hand:
//   E71: the brace crosses the stud at 910 / 1,820 x 2,400 = 1,200 mm,
//     slope 2,400 in 1,820 (cos = 1,820 / 3,012.04 = 0.604241); with the
//     clearances 5 mm each side across and 3 mm deep: span (2 x 5 + 90) /
//     0.604241 = 165.50 mm, depth 45 + 3 = 48 mm; on the two faces the
//     lower edge moves 30 / 2 x 2,400 / 1,820 = 19.78 mm: 1,200 - 82.75
//     -+ 19.78 = 1,097.47 and 1,137.03 mm.
//   E81: plywood on one face: 12 mm and 間柱ｸﾘｱ4 3 mm.
// A wall drawn along +X counts as reversed (its direction lies outside 45
// to 225 degrees), so its faces are named from the other side: the south
// face, the brace's and the plywood's, is the stud's right.
TEST_F(OU005Writer, StudNotchesOfABracedWallOnPlywoodComeFromMachining) {
    Pass("QK21,QE71,QE81,QE91");
    OpenBuildInfo().FloorCount = 2;
    OpenBuildInfo().BL = {0, 0, 240000, 240000, 0, 0, 0};
    DeriveBuildingLevels(Model());
    TNCEnvIni& e = *set->EnvIni;
    e.StudBraceNotch = 1;
    e.BraceClear = {0, 0, 300, 500};
    e.StudClear1 = e.StudClear5 = 0;
    e.StudClear4 = 300;
    TWallRec wall{};
    wall.FloorLo = wall.FloorHi = 1;
    wall.P1 = {0, 0};
    wall.P2 = {182000, 0};
    const Integer wallId = Model().Walls[AddWall(Model(), wall, 0, false, std::span<const TPoint2D>{})].ID;
    THagaraRec stud{};
    stud.FrameKind = 0;
    stud.WallID = wallId;
    stud.FloorLo = 1, stud.FloorHi = 2;
    stud.Width = 3000, stud.Depth = 10500;
    stud.P1 = stud.P2 = {91000, 0};
    const int32_t studIndex = AddHagara(Model(), stud, false, false, false, false);
    THagaraRec brace{};
    brace.FrameKind = 7;
    brace.WallID = wallId;
    brace.FloorLo = 1, brace.FloorHi = 2;
    brace.Width = 4500, brace.Depth = 9000;
    brace.P1 = {0, 0};
    brace.P2 = {182000, 0};
    AddHagara(Model(), brace, false, false, false, false);
    TFlplRec ply{};
    ply.Floor = 1;
    ply.Thickness = 1200;
    ply.Layout1 = {-50000, -50000};
    ply.Layout2 = {250000, -100};
    const int32_t pi = Model().Floors.Append(ply);
    TFlplShapeRec shape{};
    const TPoint2D ring[4] = {{-50000, -50000}, {250000, -50000}, {250000, -100}, {-50000, -100}};
    shape.PointCount = 4;
    for (size_t k = 0; k < 4; ++k) shape.Outline.set(k, ring[k]);
    Model().Floors.Par(pi) = shape;

    auto kako = std::make_unique<TKakoData>();
    ASSERT_EQ(MakeKakoData(Model(), KakoMode({0}), *set, OfsAddress(kBaseHagara, studIndex), *kako), 0);
    ASSERT_EQ(kako->BraceNotchCount, 1);
    ASSERT_EQ(kako->StudFootState, 2);
    Run({kako.get()});
    std::vector<std::string> e71, e81;
    for (const std::string& line : Lines(Bytes("ABC12345.KZD"))) {
        if (line.find(",QE71,") != std::string::npos) e71.push_back(line.substr(line.find(",QE71,")));
        if (line.find(",QE81,") != std::string::npos) e81.push_back(line.substr(line.find(",QE81,")));
    }
    EXPECT_EQ(e71, std::vector<std::string>{",QE71,R,2400.00,,165.50,48.00,1097.47,1137.03,,,,"});
    EXPECT_EQ(e81, std::vector<std::string>{",QE81,R,0.00,,12.00,3.00,,,,,,"});
}

TEST_F(OU005Writer, BeamFaceHardwareWithItsHolePattern) {
    Pass("B221,B211");
    for (Integer type : {22, 21}) {
        gMastBeamMetal = std::make_unique<TList_MetalData>();
        TMetalData hw;
        hw.SetCode(8);
        hw.SetName("梁受け");
        hw.SetInt(12, type);
        hw.SetInt(9, 3);
        for (int k = 0; k < 3; ++k) hw.SetPosA(k, TPoint3D{0, 30, 0});
        gMastBeamMetal->AddCopy(hw);
        TKakoBuilder beam;
        beam.MemberKind(1).Name("B1").Size(364000, 24000, 10500).Level(1);
        TMidJointRec m{};
        ClearMidJointRec(m);
        m.Pos = 100000;
        m.GridName.XName = "ろ";
        m.GridName.YName = "2";
        TKanaRec j{};
        j.Code = 1;
        j.Values.set(0, 8);
        m.FaceUsed.set(0, 1);
        m.FaceJoint.set(0, j);
        beam.Get().MidJoints[1] = m;
        beam.Get().MidJointCount = 1;
        Run({&beam.Get()});
        const auto l = Lines(Bytes("ABC12345.KZD"));
        ASSERT_EQ(l.size(), 2u);
        // Nothing matched on the facing side; type 22 puts the class second.
        EXPECT_EQ(l[1], type == 22 ? "ABC12345,BE,1,0000,1,0001,B221,H,1000.00,ろ２,0.00,010101,,,,,,"
                                   : "ABC12345,BE,1,0000,1,0001,B221,H,1000.00,ろ２,0.00,101010,,,,,,");
    }
}

TEST_F(OU005Writer, RoofMembersBargeBoardsAndFascias) {
    Pass("DH80,VH71,QI51,QI61,QI71");
    TKakoBuilder rafter;
    rafter.MemberKind(12).Name("5").Size(300000, 4500, 4500).Level(3);
    rafter.Get().SlopedBlock.StartSpliceCode = 2;
    rafter.Get().PitchRatio = 400;
    TKakoBuilder valley;
    valley.MemberKind(10).Name("V1").Size(500000, 10500, 10500).Level(3);
    valley.Get().EndJoint.Code = 29;
    TKakoBuilder barge;
    barge.MemberKind(18).Name("K-1").Size(300000, 18000, 2400).Level(3);
    TKakoBuilder fascia;
    fascia.MemberKind(19).Name("N-1").Size(300000, 18000, 2400).Level(3);
    fascia.Get().SlopedBlock.PlanOutlineHigh = 1;  // two points: no angles
    Run({&rafter.Get(), &valley.Get(), &barge.Get(), &fascia.Get()});
    const auto l = Lines(Bytes("ABC12345.KZD"));
    ASSERT_EQ(l.size(), 11u);
    // Eave kind 2 at the start: the joint angle of the default settings.
    EXPECT_EQ(l[1], "ABC12345,DT,R,0000,1,0001,DH80,R,3000.00,,45.00,,,,,,,4.00");
    EXPECT_EQ(l[3], "ABC12345,VH,R,0000,1,0001,VH71,F,0.00,,0.00,0.00,,,,,,0.00");
    EXPECT_EQ(l[5], "ABC12345,HF,R,0000,1,0001,QI51,,0.00,,,,,,,,,");
    EXPECT_EQ(l[6], "ABC12345,HF,R,0000,1,0002,QI61,F,0.00,,0.00,,,,,,,0.00");
    EXPECT_EQ(l[7], "ABC12345,HF,R,0000,1,0003,QI61,R,3000.00,,0.00,,,,,,,0.00");
    EXPECT_EQ(l[9], "ABC12345,HN,R,0000,1,0001,QI71,F,0.00,,0.00,0.00,,,,,,0.00");
    EXPECT_EQ(l[10], "ABC12345,HN,R,0000,1,0002,QI71,R,3000.00,,0.00,0.00,,,,,,0.00");
}

// The marking line of a rafter: the first cut line of kind 100, from the
// head (3000 - 1000 mm), its angle 180 - 135 degrees, at the mark's grid
// address; an end line before it and a second mark after it are not written,
// and with a record written the rafter gets no default record.
TEST_F(OU005Writer, RoofMarkingLineFromTheHead) {
    Pass("DG61,DJ51");
    TKakoBuilder rafter;
    rafter.MemberKind(12).Name("5").Size(300000, 4500, 4500).Level(3);
    TKakoData& k = rafter.Get();
    k.PitchRatio = 400;
    const auto cut = [&](Byte Flag2, TPoint2D P, TPoint2D Q) {
        TSlopedCut c{};
        c.Kind = 3, c.Flag1 = Flag2 == 100 ? 5 : 1, c.Flag2 = Flag2, c.P1 = P, c.P2 = Q;
        k.SlopedBlock.Cuts[++k.SlopedBlock.CutCount] = c;
    };
    cut(1, {0, 0}, {0, 4500});
    cut(100, {100000, 0}, {90000, 10000});
    cut(100, {200000, 0}, {200000, 4500});
    k.SlopedBlock.MarkGridName.XName = "ろ";
    k.SlopedBlock.MarkGridName.YName = "二";
    Run({&k});
    const auto l = Lines(Bytes("ABC12345.KZD"));
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[1], "ABC12345,DT,R,0000,1,0001,DG61,R,2000.00,ろ二,45.00,,,,,,,4.00");
}

TEST_F(OU005Writer, SlopingBeamEndsAndHardware) {
    Pass("AD51,A232,A230,A231");
    AddMetalRow(*gMastBeamMetal, 12, "受け", {{12, 31}});
    TKakoBuilder beam;
    beam.MemberKind(11).Name("N1").Size(400000, 24000, 10500).Level(2);
    TKakoData& k = beam.Get();
    k.PitchRatio = 400;
    k.SlopedBlock.StartCutAngle = k.SlopedBlock.EndCutAngle = std::acos(-1.0) / 2;
    k.StartJoint.Code = 1;
    k.StartJoint.Values.set(0, 12);
    TMidJointRec m{};
    ClearMidJointRec(m);
    m.Pos = 200000;
    TKanaRec j{};
    j.Values.set(0, 12);
    m.FaceJoint.set(0, j);
    k.MidJoints[1] = m;
    k.MidJointCount = 1;
    Run({&k});
    const auto l = Lines(Bytes("ABC12345.KZD"));
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[1], "ABC12345,AB,2,0000,1,0003,AD51,F,0.00,,90.00,,,,,,,4.00");
    // Pitch 4: arctan 0.4 + 90 = 111.80.
    EXPECT_EQ(l[2], "ABC12345,AB,2,0000,1,0004,A231,M,2000.00,,111.80,0.00,,,,,,4.00");
    EXPECT_EQ(l[3], "ABC12345,AB,2,0000,1,0001,AD51,R,4000.00,,90.00,,,,,,,4.00");
    EXPECT_EQ(l[4], "ABC12345,AB,2,0000,1,0002,A232,R,4000.00,,90.00,0.50,0,,0,,,4.00");
}

TEST_F(OU005Writer, HolePatternKeepsSixRecordsAndSaysSo) {
    Pass("B221");
    gMastBeamMetal = std::make_unique<TList_MetalData>();
    TMetalData hw;
    hw.SetCode(8);
    hw.SetInt(12, 22);
    hw.SetInt(9, 1);
    hw.SetPosA(0, TPoint3D{0, 30, 0});
    gMastBeamMetal->AddCopy(hw);
    TKakoBuilder beam;
    beam.MemberKind(1).Name("B1").Size(364000, 24000, 10500).Level(1);
    TKanaRec j{};
    j.Code = 1;
    j.Values.set(0, 8);
    // One joint on face 0 and seven at the same place on the facing side.
    for (int i = 1; i <= 8; ++i) {
        TMidJointRec m{};
        ClearMidJointRec(m);
        m.Pos = 100000;
        m.FaceUsed.set(i == 1 ? 0 : 1, 1);
        m.FaceJoint.set(i == 1 ? 0 : 1, j);
        beam.Get().MidJoints[i] = m;
    }
    beam.Get().MidJointCount = 8;
    Run({&beam.Get()});
    const auto l = Lines(Bytes("ABC12345.KZD"));
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(l[1], "ABC12345,BE,1,0000,1,0001,B221,H,1000.00,,0.00,01,,,,,,");
    ASSERT_EQ(w.Notes().size(), 1u);
    EXPECT_EQ(w.Notes()[0], cHolePatternCutNote);
}

// A hip cut at corner 7 (north-east) of a 105 post: the side G21 measures
// runs from the footprint's corner 3 at (0, 0) to corner 4 at (-105, 0)
// (footprint around the corner's view of the middle, as the tostem house
// works out). The hip x + y = 0 meets it at (0, 0), 105 mm from corner 4;
// a hip along y = -20 runs beside it and meets it nowhere: no distance to
// write, so no record, and the run says which post lost its cut.
TEST_F(OU005Writer, AHipAlongTheMeasuredSideGivesNoCornerRecordAndSaysSo) {
    const struct {
        const char* what;
        std::array<TPoint2D, 2> hip;
        const char* record;  // "" for none
    } cases[] = {
        {"across the side", {TPoint2D{-20000, 20000}, TPoint2D{20000, -20000}},
         "ABC12345,PK,1,0000,1,0001,PG21,NE,2700.00,い１,105.00,65.00,70.00,,,,,7.07"},
        {"along the side", {TPoint2D{-20000, -2000}, TPoint2D{20000, -2000}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Pass("PG21");
        auto post = Column("K1001");
        TPostTopCutGroup& g = post.Get().PostTopCut;
        g.TopCutOn[7] = 255;
        g.TopCutKind[7] = 1;
        g.TopCutRise[7] = 7000;
        g.TopCutRun[7] = 4000;
        g.TopCutPitch[7] = 707;
        g.TopCutLine[7] = c.hip;
        Run({&post.Get()});
        std::vector<std::string> records;
        for (const std::string& line : Lines(Bytes("ABC12345.KZD")))
            if (line.find(",PG21,") != std::string::npos) records.push_back(line);
        if (*c.record) {
            EXPECT_EQ(records, std::vector<std::string>{c.record});
            EXPECT_TRUE(w.Notes().empty());
        } else {
            EXPECT_TRUE(records.empty()) << records.front();
            EXPECT_EQ(w.Notes(), std::vector<std::string>{std::string(cCornerCutAlongSideNote) + "K1001（い1）"});
        }
    }
}

TEST(OU005Boards, StandardBoardWithinATenthOfAMillimetre) {
    const double W = 182000, H = 91000;
    EXPECT_TRUE(IsStandardBoard({{0, 0}, {90995, 0}, {90995, 182005}, {0, 182005}}, W, H));
    EXPECT_FALSE(IsStandardBoard({{0, 0}, {90989, 0}, {90989, 182005}, {0, 182005}}, W, H));
    EXPECT_FALSE(IsStandardBoard({{0, 0}, {90995, 0}, {90995, 182005}}, W, H));
    // A skewed edge from the second corner on.
    EXPECT_FALSE(IsStandardBoard({{0, 0}, {90995, 0}, {90995, 182005}, {2000, 182005}}, W, H));
}

TEST_F(OU005Writer, BoardsOfAtMostEightCornersArePanelsHaveGfRecords) {
    TKakoBuilder board;
    board.MemberKind(14).Name("R-7").Level(3);
    TKakoData& b = board.Get();
    const TPoint2D corners[] = {{0, 0}, {90995, 0}, {90995, 182005}, {0, 182005}};
    b.OutlineHigh = 4;
    for (int i = 0; i < 4; ++i) b.OutlinePts[i] = corners[i];
    TKakoBuilder nine;
    nine.MemberKind(14).Name("9");
    nine.Get().OutlineHigh = 9;
    TKakoBuilder panel;
    panel.MemberKind(13).Name("4").Size(0, 2800, 0).Level(1);
    TKakoData& p = panel.Get();
    p.EndPt = p.PanelRefPt2 = {91000, 91000};
    p.PanelCutoutCount = 1;
    p.PanelCutouts[1] = TPanelCutout{12000, 12000, {0, 0}};
    p.OutlineHigh = 3;
    p.OutlinePts[0] = {0, 0}, p.OutlinePts[1] = {91000, 0}, p.OutlinePts[2] = {0, 91000};
    Run({&board.Get(), &nine.Get(), &panel.Get()});
    // Nominal sizes unknown to the masters: 0, so never standard.
    EXPECT_EQ(Bytes("ABC12345.NGD"),
              "ABC12345,NG,R,0000,R,7,,,0.00,0.00,0.00,4,0.00,0.00,909.95,0.00,909.95,1820.05,0.00,1820.05,,,,,,,,\r\n");
    EXPECT_EQ(Bytes("ABC12345.YGD"),
              "ABC12345,YG,1,0004,0,0000,,,910.00,910.00,28.00,0,0,1,2,,,,\r\n"
              "ABC12345,YG,1,0004,1,0001,GF31,0.00,0.00,120.00,120.00,,,,,,,\r\n"
              "ABC12345,YG,1,0004,1,0002,GF41,0.00,0.00,910.00,0.00,0.00,910.00,,,,,3\r\n");
}

// The board record's nominal width, height and thickness are the names of
// the rows of MastSet1 to MastSet3 its codes name (here row 0) read as
// millimetres: a name that is no size, or no row 0, refuses the NC output
// naming the master and the row, once the model holds roof sheathing;
// plain sizes, or no sheathing, pass.
TEST_F(OU005Writer, TheBoardsNominalSizesMustBeSizesOnceTheModelHasSheathing) {
    EXPECT_EQ(BoardNominalSizeProblem(Model(), "NC出力を実行できません"), "") << "no masters read";
    for (int s = 1; s <= 3; ++s) AddMasterRow(gMastSet->GetSheet(s), 0, s == 3 ? "12" : "910");
    // Rows past 0 are no board's: a name that is no size there passes.
    AddMasterRow(gMastSet->GetSheet(1), 1, "1e3");
    AddMasterRow(gMastSet->GetSheet(2), 1, "105");
    TRoplRec board{};
    board.Kind = kKindNojiGohan;
    struct Case {
        int Sheet;
        const char* Name;  // nullptr: no row 0
        const char* Named;  // nullptr: passes
    } const cases[] = {
        {1, "910", nullptr},
        {1, "1.5e1", "幅マスター（MastSet1.CSV）の番号0の行の名前「1.5e1」はmmの寸法の数値ではないためNC出力を実行できません"},
        {2, "1820mm", "せいマスター（MastSet2.CSV）の番号0の行の名前「1820mm」はmmの寸法の数値ではないため"},
        {3, "", "定尺・厚みマスター（MastSet3.CSV）の番号0の行の名前「」はmmの寸法の数値ではないため"},
        {3, "-12", "定尺・厚みマスター（MastSet3.CSV）の番号0の行の名前「-12」"},
        {3, "12.5", nullptr},
        {2, nullptr, "せいマスター（MastSet2.CSV）に番号0の行がないためNC出力を実行できません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Sheet) + (c.Name ? c.Name : " none"));
        TMastSheet& sheet = gMastSet->GetSheet(c.Sheet);
        TMastSheet kept;
        kept.Assign(sheet);
        if (c.Name) sheet.Rows.Get(sheet.IndexOfCode(0))->Name = c.Name;
        else sheet.DeleteRow(sheet.IndexOfCode(0));
        Model().Ropl.SetCount(0);
        EXPECT_EQ(BoardNominalSizeProblem(Model(), "NC出力を実行できません"), "") << "no sheathing";
        Model().Ropl.Append(board);
        const std::string said = BoardNominalSizeProblem(Model(), "NC出力を実行できません");
        if (c.Named) EXPECT_NE(said.find(c.Named), std::string::npos) << said;
        else EXPECT_EQ(said, "");
        sheet.Assign(kept);
        Model().Ropl.SetCount(0);
    }
}

TEST_F(OU005Writer, HardwareListCountsItemsPerNameAndFloor) {
    TFakeForms forms;
    TScopedInstall<ITallyForms> install(SetTallyForms, &forms);
    auto c1 = Column("C1");
    c1.Get().StartHasHardware = 1;
    c1.Get().StartJoint.Code = 1;
    c1.Get().StartJoint.Values.set(0, 5);
    c1.Get().EndHasHardware = 1;
    c1.Get().EndJoint = c1.Get().StartJoint;
    auto c2 = Column("C2");
    c2.Get().Floor = 2;
    c2.Get().StartHasHardware = 1;
    c2.Get().StartJoint = c1.Get().StartJoint;
    TKakoBuilder beam;
    beam.MemberKind(1).Name("B1").Size(364000, 24000, 10500).Level(1);
    beam.Get().StartHasHardware = 1;
    beam.Get().StartJoint.Code = 1;
    beam.Get().StartJoint.Values.set(0, 8);  // two of part 31
    Run({&c1.Get(), &c2.Get(), &beam.Get()}, 0);
    EXPECT_EQ(forms.dialogs, 1);
    EXPECT_EQ(Bytes("ABC12345.HGD"),
              "ABC12345,TS,,,0.00,0.00,0.00,1,ホールダウン,4\r\n"
              "ABC12345,TS,,,0.00,0.00,0.00,2,ホールダウン,1\r\n");
    EXPECT_TRUE(w.Notes().empty());

    forms.answer = false;
    Run({}, 0);
    EXPECT_EQ(Bytes("ABC12345.HGD"), "\r\n");
    ASSERT_EQ(w.Notes().size(), 1u);
    EXPECT_EQ(w.Notes()[0], cStockSelectCancelledNote);
}

TEST_F(OU005Writer, HardwareListTakesTheTallysStockTakeOff) {
    TFakeForms forms;
    TScopedInstall<ITallyForms> install(SetTallyForms, &forms);
    {
        TMemIniFile ini(gIniFile);
        ini.WriteString("集計", "端切り寸法", "10");
        ini.WriteString("集計", "クリア寸法", "3");
        ini.WriteString("集計", "有効桁数", "6");  // lengths kept to the millimetre
        ini.UpdateFile();
    }
    AddMasterRow(gMastSet->GetSheet(0), 1, "ヒノキ?特一");
    std::vector<TKakoBuilder> cols;
    for (int i = 1; i <= 2; ++i) {
        TColmRec c{};
        c.ID = i;
        c.FloorLo = c.FloorHi = 1;
        c.MatCode1 = 1, c.MatCode2 = 2, c.MatCode3 = 3;
        c.Width = c.Depth = 10500;
        c.Length = 199000;
        model->Columns.Append(c);
        cols.push_back(Column("C" + std::to_string(i)));
        cols.back().Get().Length = 199000;
        cols.back().Get().MemberId = 6000000 + i;
    }
    w.PrepareNcOutput(*set);
    // A stock master of 4000 mm for the columns' section: two pieces of
    // 1990 mm take 10 + 1990 + 3 + 1990 + 3 = 3996 mm of one stock length.
    TStringList stock;
    stock.Add("4000,-1,1,0,0,0,0");
    gMasterDataList->AddMaster(0, 1, 2, 3, -1, stock);
    for (auto& c : cols) w.CollectNcMembers(*set, true, env, c.Get(), nullptr);
    std::string path = Out();
    w.WriteNcFiles(*set, path, 0);
    EXPECT_EQ(Bytes("ABC12345.HGD"), "ABC12345,WD,ヒ,特,105.00,105.00,4000.00,,柱,1\r\n");
    EXPECT_EQ(gPreDataList, nullptr);  // the tally's lists are released
}

TEST_F(OU005Writer, PinsOfBeamEndHardwareFromTheMakersPinSets) {
    TFakeForms forms;
    TScopedInstall<ITallyForms> install(SetTallyForms, &forms);
    TScopedGlobal<std::string> metal{gMetalPath, folder.Path() + "metal"};
    ForceDirectories(gMetalPath);
    {
        TList_MastGeneral pins("\\MastPinSet.CSV");
        TMastGeneral row;
        row.SetName("ピン");
        for (const auto& [i, v] : {std::pair<int, Integer>{0, 90}, {1, 120}, {2, 0}, {3, 32}}) row.SetInt(i, v);
        pins.Append(row);
        pins.SaveToFolder(gMetalPath);
    }
    gMastBeamMetal = std::make_unique<TList_MetalData>();
    AddMetalRow(*gMastBeamMetal, 8, "梁金物", {{12, 11}, {10, 2}});
    TKakoBuilder beam;
    beam.MemberKind(1).Name("B1").Size(364000, 24000, 10500).Level(1);
    beam.Get().StartHasHardware = beam.Get().EndHasHardware = 1;
    beam.Get().StartJoint.Code = beam.Get().EndJoint.Code = 1;
    beam.Get().StartJoint.Values.set(0, 8);
    beam.Get().EndJoint.Values.set(0, 8);
    TKakoBuilder wide = Column("C1");  // a column takes no pins from its ends
    Run({&beam.Get(), &wide.Get()}, 0);
    // Two pins at each end of the 105 mm beam (90 <= 105 < 120, no face marks).
    EXPECT_EQ(Bytes("ABC12345.HGD"), "ABC12345,DP,,,0.00,0.00,0.00,1,羽子板ボルト,4\r\n");
}

// The maker's bolt and pin sets as its master editor writes them: pins by
// member size and finish class (種類), bolts by size, sides (金物) and
// counterbore class (座彫); each names a fitting of the hardware master.
class OU005HoleFasteners : public OU005Writer {
protected:
    void SetUp() override {
        OU005Writer::SetUp();
        ForceDirectories(gMetalPath);
        for (const char* n : {"ボルト", "座彫ボルト", "断熱ボルト", "両引きボルト", "長座彫ボルト", "ピン一般", "ピン断熱",
                              "ピンSTOP", "ピン120"}) {
            TMastGeneral g;
            g.SetName(n);
            gMastMetal->Append(g);  // codes 33 to 41
        }
        Save("\\MastPinSet.CSV", {{90, 120, 0, 38}, {90, 120, 3, 39}, {90, 120, 2, 40}, {120, 150, 0, 41}});
        Save("\\MastBoltSet.CSV", {{90, 120, 0, 0, 33}, {90, 120, 0, 1, 34}, {90, 300, 0, 2, 35}, {90, 120, 1, 0, 36},
                                    {240, 300, 0, 1, 37}});
    }
    static void Save(const char* File, std::initializer_list<std::initializer_list<Integer>> Rows) {
        TList_MastGeneral list(File);
        for (const auto& r : Rows) {
            TMastGeneral row;
            row.SetName("行");
            int i = 0;
            for (Integer v : r) row.SetInt(i++, v);
            list.Append(row);
        }
        list.SaveToFolder(gMetalPath);
    }
    // A hole as the machining build leaves a hardware's bolt (fixing 0) or
    // pin (fixing 2): class, fixing, face, counterbore, both-sided.
    static void Hole(TKakoData& K, Byte Class, Byte Fixing, Byte Face, double Counterbore = 0, Byte Both = 0) {
        THoleRec h{};
        h.HoleClass = Class;
        h.HoleKind = Fixing;
        h.Face = Face;
        h.X = 50000;
        h.Counterbore = Counterbore;
        h.Merged = Both;
        K.Holes[++K.HoleCount] = h;
    }
    std::vector<std::string> HardwareLines(std::initializer_list<TKakoData*> Members) {
        Run(Members, 0);
        return Lines(Bytes("ABC12345.HGD"));
    }

    TFakeForms forms;
    TScopedInstall<ITallyForms> install{SetTallyForms, &forms};
    TScopedGlobal<std::string> metal{gMetalPath, folder.Path() + "metal"};
    TScopedGlobal<std::unique_ptr<TMetalMaker>> maker{gMetalMaker, nullptr};  // a maker of no type
};

// A beam 105 mm wide and 240 mm deep whose face 0 is marked 1 (断熱) on its
// storey, and a post 105 mm by 120 mm whose face 3 is marked 1: the class
// of each hole worked from its face, its counterbore and the facing mark.
TEST_F(OU005HoleFasteners, BoltsAndPinsOfHardwareHolesFromTheMakersSets) {
    TBeamRec b{};
    b.Floor = 1;
    b.Width = 10500;
    b.Depth = 24000;
    b.JointNo1 = b.JointNo2 = -1;
    b.Line = b.Line2 = {{0, 0}, {364000, 0}};
    const int32_t bi = AddBeam(Model(), b, 0, 0);
    b = Model().Beams[bi];
    b.AttrA = 11;  // face 0, mark 1, as the face mark input stores it
    Model().Beams[bi] = b;
    TColmRec c{};
    c.FloorLo = c.FloorHi = 1;
    c.Width = 10500;
    c.Depth = 12000;
    c.JointNo1 = c.JointNo2 = -1;
    const int32_t ci = AddColm(Model(), c, false);
    c = Model().Columns[ci];
    c.SideData[1] = 21;  // storey 1, second axis, far side: face 3, mark 1
    Model().Columns[ci] = c;

    TKakoBuilder beam;
    beam.MemberKind(1).Name("B1").Size(364000, 24000, 10500).Level(1);
    beam.Get().MemberId = MemberIdFromIndex(Model(), OfsAddress(kBaseBeam, bi));
    TKakoData& B = beam.Get();
    Hole(B, 1, 0, 0);           // 105 mm, no counterbore: ボルト
    Hole(B, 1, 0, 3, 500);      // 240 mm, counterbored, face 2's mark 0: 長座彫ボルト
    Hole(B, 1, 0, 2);           // 240 mm, facing face 0 marked 1: class 2, 断熱ボルト
    Hole(B, 1, 0, 0, 500, 1);   // both sides: class 0, 両引きボルト
    Hole(B, 1, 2, 1);           // pin, marks 1 | 0 = 1: class 3, ピン断熱
    Hole(B, 0, 0, 0);           // a plain bolt of a joint, no hardware
    Hole(B, 1, 5, 0);           // a through hole
    Hole(B, 5, 2, 0);           // not a hardware hole
    auto post = Column("C1");
    post.Size(270000, 12000, 10500);
    post.Get().MemberId = MemberIdFromIndex(Model(), OfsAddress(kBaseColumn, ci));
    TKakoData& C = post.Get();
    Hole(C, 1, 2, 1);  // faces 1 and 3 give 3: ピン断熱 (105 mm)
    Hole(C, 1, 2, 0);  // faces 0 and 2 give 0; 120 mm: ピン120
    Hole(C, 1, 0, 1);  // facing face 3, marked 1: 断熱ボルト
    Hole(C, 1, 0, 3);  // facing face 1, mark 0: ボルト
    Hole(C, 1, 0, 0);  // 120 mm lies past the 90-120 rows: nothing
    EXPECT_EQ(HardwareLines({&B, &C}), (std::vector<std::string>{
                                           "ABC12345,DP,,,0.00,0.00,0.00,1,ボルト,2",
                                           "ABC12345,DP,,,0.00,0.00,0.00,1,長座彫ボルト,1",
                                           "ABC12345,DP,,,0.00,0.00,0.00,1,断熱ボルト,2",
                                           "ABC12345,DP,,,0.00,0.00,0.00,1,両引きボルト,1",
                                           "ABC12345,DP,,,0.00,0.00,0.00,1,ピン断熱,2",
                                           "ABC12345,DP,,,0.00,0.00,0.00,1,ピン120,1",
                                       }));

    // A maker of type 0 counterbores every bolt: the beam's first hole takes
    // the counterbored row.
    TKakoBuilder plain;
    plain.MemberKind(1).Name("B2").Size(364000, 24000, 10500).Level(2);
    Hole(plain.Get(), 1, 0, 0);
    gMetalMaker = std::make_unique<TMetalMaker>();
    gMetalMaker->Kind = 0;
    const std::vector<std::string> counterbored = HardwareLines({&plain.Get()});
    EXPECT_EQ(counterbored, std::vector<std::string>{"ABC12345,DP,,,0.00,0.00,0.00,2,座彫ボルト,1"});
}

// The plan's own hardware: the column fittings of two crossings (the
// record of the member each names), the hold-downs on the floor of the
// column they hold, and two brace fittings for each brace of a wall.
TEST_F(OU005Writer, CrossingFittingsHoldDownsAndBraceFittingsPerFloor) {
    TFakeForms forms;
    TScopedInstall<ITallyForms> install(SetTallyForms, &forms);
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> holdDowns{gMastHoleDown, std::make_unique<TList_MastGeneral>()};
    gMastHoleDown->NextCode = 1;
    for (const char* n : {"HD-15", "HD-25", ""}) {
        TMastGeneral g;
        g.SetName(n);
        gMastHoleDown->Append(g);  // codes 1, 2, 3
    }
    TSillRec s{};
    s.Width = s.Depth = 10500;
    s.JointNo1 = s.JointNo2 = -1;
    s.Line = s.Line2 = {{0, 0}, {364000, 0}};
    const Integer sill = MemberIdFromIndex(Model(), OfsAddress(kBaseSill, AddSill(Model(), s)));
    TBeamRec b{};
    b.Floor = 2;
    b.Width = 10500;
    b.Depth = 24000;
    b.JointNo1 = b.JointNo2 = -1;
    b.Line = b.Line2 = {{0, 0}, {364000, 0}};
    const Integer upper = MemberIdFromIndex(Model(), OfsAddress(kBaseBeam, AddBeam(Model(), b, 0, 0)));
    b.Line = b.Line2 = {{100000, -100000}, {100000, 100000}};
    const Integer lower = MemberIdFromIndex(Model(), OfsAddress(kBaseBeam, AddBeam(Model(), b, 0, 0)));
    // Crossings as 横材中間加工設定 writes them: fitting, 0, upright, depth,
    // the member carrying it (1 the upper), pull.
    auto crossing = [&](Integer Up, Integer Low, Byte Code, std::array<Double, 6> V) {
        const Integer n = NextFreeBoltNo(Model());
        AddBolt(Model(), n, Up, 1, Code, V, {100000, 0});
        AddBolt(Model(), n, Low, 0, Code, V, {100000, 0});
    };
    crossing(upper, lower, 1, {5, 0, 1, 0, 1, 0});   // on the upper beam, floor 2: ホールダウン
    crossing(upper, sill, 1, {6, 0, 0, 0, 0, 0});    // on the sill, floor 1: 羽子板ボルト
    crossing(upper, lower, 1, {6, 1, 0, 0, 1, 0});   // a beam fitting's code: none
    crossing(upper, lower, 32, {5, 0, 0, 0, 1, 0});  // a lap cut: none
    auto holdDown = [&](Integer Code, Integer Host, Integer Up, Integer Low) {
        THoldDownRec h{};
        h.HardwareCode = Code;
        h.HostID = Host;
        h.UpperColumnID = Up;
        h.LowerColumnID = Low;
        AddHoldDown(Model(), h);
    };
    holdDown(1, sill, 6000001, 0);         // the post on the sill: floor 1
    holdDown(2, upper, 6000002, 6000003);  // the post above, floor 2, and the one below, floor 1
    holdDown(1, upper, 0, 6000004);        // the post below: floor 1
    holdDown(3, sill, 6000005, 0);         // no name
    holdDown(1, sill, 0, 0);               // no post
    auto wall = [&](Byte Floor, Cardinal Braces) {
        TWallRec w{};
        w.FloorLo = w.FloorHi = Floor;
        w.Thickness = 10500;
        w.P1 = {0, 0};
        w.P2 = {182000, 0};
        AddWall(Model(), w, Braces, true, std::span<const TPoint2D>{});
    };
    wall(1, 0x800 | 0x2000);  // two braces: 4
    wall(1, 0);
    wall(2, 0x1000);
    wall(2, 0x800 | 0x1000 | 0x2000 | 0x4000);
    Run({}, 0);
    EXPECT_EQ(Lines(Bytes("ABC12345.HGD")), (std::vector<std::string>{
                                                 "ABC12345,TS,,,0.00,0.00,0.00,1,羽子板ボルト,1",
                                                 "ABC12345,HD,,,0.00,0.00,0.00,1,HD-15,2",
                                                 "ABC12345,HD,,,0.00,0.00,0.00,1,HD-25,1",
                                                 "ABC12345,MS,,,0.00,0.00,0.00,1,ｽｼﾞｶｲｶﾅﾓﾉ,4",
                                                 "ABC12345,TS,,,0.00,0.00,0.00,2,ホールダウン,1",
                                                 "ABC12345,HD,,,0.00,0.00,0.00,2,HD-25,1",
                                                 "ABC12345,MS,,,0.00,0.00,0.00,2,ｽｼﾞｶｲｶﾅﾓﾉ,10",
                                             }));
}

// The fittings of crossings, in the tally and in kind 5's hardware list:
// the two records of a crossing as 横材中間加工設定 writes them, with value 0
// the fitting's code and value 4 the side of the member that carries it.
// Worked from that layout: each 金物 crossing lists its fitting once, on the
// carrying member's floor, named by the column master's fitting; 加工なし
// and a lap cut list nothing, not the fitting of the master's code 0.
//   - fitting 5 carried by the upper beam (floor 2): ホールダウン;
//   - fitting 6 carried by the lower member, a sill (floor 1): 羽子板ボルト;
//   - fitting 0 carried by the upper beam: （い）短ほぞ差し・かすがい打ち;
//   - 加工なし and a lap cut 32 mm deep: nothing.
TEST_F(OU005Writer, CrossingFittingsAreTheSameInTheTallyAndTheHardwareList) {
    TFakeForms forms;
    TScopedInstall<ITallyForms> install(SetTallyForms, &forms);
    TMastGeneral plain;
    plain.SetName("（い）短ほぞ");
    const Integer part = gMastMetal->Get(gMastMetal->Append(plain))->Code;
    AddMetalRow(*gMastColmMetal, 0, "柱頭柱脚（い）", {{0, part}});
    TSillRec s{};
    s.Width = s.Depth = 10500;
    s.JointNo1 = s.JointNo2 = -1;
    s.Line = s.Line2 = {{0, 0}, {364000, 0}};
    const Integer sill = MemberIdFromIndex(Model(), OfsAddress(kBaseSill, AddSill(Model(), s)));
    TBeamRec b{};
    b.Floor = 2;
    b.Width = 10500;
    b.Depth = 24000;
    b.JointNo1 = b.JointNo2 = -1;
    b.Line = b.Line2 = {{0, 0}, {364000, 0}};
    const Integer upper = MemberIdFromIndex(Model(), OfsAddress(kBaseBeam, AddBeam(Model(), b, 0, 0)));
    b.Line = b.Line2 = {{100000, -100000}, {100000, 100000}};
    const Integer lower = MemberIdFromIndex(Model(), OfsAddress(kBaseBeam, AddBeam(Model(), b, 0, 0)));
    auto crossing = [&](Integer Up, Integer Low, Byte Code, std::array<Double, 6> V) {
        const Integer n = NextFreeBoltNo(Model());
        AddBolt(Model(), n, Up, 1, Code, V, {100000, 0});
        AddBolt(Model(), n, Low, 0, Code, V, {100000, 0});
    };
    crossing(upper, lower, 1, {5, 0, 1, 0, 1, 0});
    crossing(upper, sill, 1, {6, 0, 0, 0, 0, 0});
    crossing(upper, lower, 1, {0, 0, 1, 0, 1, 0});
    crossing(upper, lower, 0, {0, 0, 0, 0, 0, 0});
    crossing(upper, lower, 32, {3200, 0, 0, 0, 0, 0});
    const std::map<std::string, Integer> worked{
        {"ホールダウン", 1}, {"羽子板ボルト", 1}, {"（い）短ほぞ", 1}};

    InitTallyLists();
    MakeMemberTally(Model(), 0, false);
    std::map<std::string, Integer> tally;
    for (int i = 0; i < gPreDataList->Count(); ++i) {
        const TPreData& r = *gPreDataList->GetItem(i);
        if (r.Category == 5) tally[r.Name.str()] += r.Count;
    }
    FreeTallyLists();
    EXPECT_EQ(tally, worked);

    Run({}, 0);
    const std::vector<std::string> lines = Lines(Bytes("ABC12345.HGD"));
    std::map<std::string, Integer> listed;
    for (const std::string& l : lines) {
        TStringList f;
        f.SetCommaText(l);
        if (f.Count() >= 10 && f[1] == "TS") listed[f[8]] += StrToIntDef(f[9], 0);
    }
    EXPECT_EQ(listed, worked);
    // The sill's fitting on floor 1, the upper beam's on floor 2.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "ABC12345,TS,,,0.00,0.00,0.00,1,羽子板ボルト,1"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "ABC12345,TS,,,0.00,0.00,0.00,2,ホールダウン,1"), lines.end());
}

TEST(OU005Entries, EqualEntriesAddUp) {
    std::vector<THardwareEntry> e;
    THardwareEntry a;
    a.Code = "TS", a.Floor = "1", a.Name = "金物", a.Quantity = 2;
    AddHardwareEntry(e, a);
    AddHardwareEntry(e, a);
    a.Floor = "2";
    AddHardwareEntry(e, a);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(HardwareEntryLine("X", e[0]), "X,TS,,,0.00,0.00,0.00,1,金物,4");
}

// The board record's nominal width, height and thickness are the names of
// the rows the board's own width, height and thickness codes name (its
// roof record), not row 0 of each sheet: a 1820 x 910 x 12 board on rows
// 4, 5 and 6 is standard and says those sizes while row 0 of each sheet is
// no size. A code of the board that no row carries, or whose row's name is
// no size, refuses the output naming the board; a code of none (-1) is the
// nominal 0 the format gives a size the masters do not know.
TEST_F(OU005Writer, TheBoardRecordReadsTheBoardsOwnSizeRows) {
    for (int s = 1; s <= 3; ++s) AddMasterRow(gMastSet->GetSheet(s), 0, "1e3");  // no board's row
    AddMasterRow(gMastSet->GetSheet(1), 4, "1820");
    AddMasterRow(gMastSet->GetSheet(2), 5, "910");
    AddMasterRow(gMastSet->GetSheet(3), 6, "12");
    TRoplRec r{};
    r.ID = 7;
    r.Kind = kKindNojiGohan;
    r.WidthCode = 4;
    r.DepthCode = 5;
    r.ThickCode = 6;
    Model().Ropl.Append(r);
    EXPECT_EQ(BoardNominalSizeProblem(Model(), "NC出力を実行できません"), "");
    const auto record = [&] {
        TKakoBuilder board;
        board.MemberKind(14).Name("R-7").Level(3);
        TKakoData& b = board.Get();
        b.MemberId = OfsAddress(kBaseRopl, 7);
        const TPoint2D corners[] = {{0, 0}, {90995, 0}, {90995, 182005}, {0, 182005}};
        b.OutlineHigh = 4;
        for (int i = 0; i < 4; ++i) b.OutlinePts[i] = corners[i];
        Run({&b});
        return Bytes("ABC12345.NGD");
    };
    // X 909.95 within 0.10 mm of the height 910, Y 1820.05 of the width 1820.
    EXPECT_EQ(record(), "ABC12345,NB,R,0000,R,7,,,1820.00,910.00,12.00,4,0.00,0.00,909.95,0.00,909.95,1820.05,0.00,"
                        "1820.05,,,,,,,,\r\n");

    AddMasterRow(gMastSet->GetSheet(1), 8, "1.82e3");
    AddMasterRow(gMastSet->GetSheet(2), 8, "910mm");
    AddMasterRow(gMastSet->GetSheet(3), 8, "");
    AddMasterRow(gMastSet->GetSheet(3), 9, "0");
    AddMasterRow(gMastSet->GetSheet(1), 9, "1820.0");
    struct Case {
        int Sheet;
        Integer Code;
        const char* Named;  // nullptr: passes
    } const cases[] = {
        {1, 8, "幅マスター（MastSet1.CSV）の番号8の行の名前「1.82e3」はmmの寸法の数値ではないためNC出力を実行できません"},
        {1, 9, "幅マスター（MastSet1.CSV）の番号9の行の名前「1820.0」"},
        {2, 8, "せいマスター（MastSet2.CSV）の番号8の行の名前「910mm」"},
        {3, 8, "定尺・厚みマスター（MastSet3.CSV）の番号8の行の名前「」"},
        {3, 9, "定尺・厚みマスター（MastSet3.CSV）の番号9の行の名前「0」"},
        {2, 10, "せいマスター（MastSet2.CSV）に番号10の行がないためNC出力を実行できません"},
        {1, 999, "幅マスター（MastSet1.CSV）に番号999の行がないため"},
        {3, 2147483647, "定尺・厚みマスター（MastSet3.CSV）に番号2147483647の行がないため"},
        {2, -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Sheet) + " code " + std::to_string(c.Code));
        TRoplRec b = r;
        (c.Sheet == 1 ? b.WidthCode : c.Sheet == 2 ? b.DepthCode : b.ThickCode) = c.Code;
        Model().Ropl[1] = b;
        const std::string said = BoardNominalSizeProblem(Model(), "NC出力を実行できません");
        if (!c.Named) {
            EXPECT_EQ(said, "");
            EXPECT_EQ(record(), "ABC12345,NG,R,0000,R,7,,,1820.00,0.00,12.00,4,0.00,0.00,909.95,0.00,909.95,1820.05,"
                                "0.00,1820.05,,,,,,,,\r\n");
            continue;
        }
        EXPECT_NE(said.find(c.Named), std::string::npos) << said;
        EXPECT_NE(said.find("屋根データ（RoofData.prs）の野地合板[1]"), std::string::npos) << said;
        EXPECT_NE(said.find("野地合板の入力"), std::string::npos) << said;
    }
    Model().Ropl.SetCount(0);
}

}  // namespace

}  // namespace ou005_writer_test
