// The two トステム formats (kinds 4 and 5) on a small house built from the
// model: a 3,640 mm sill along y = 1,820 mm with an anchor bolt 300 mm from
// its start and two hold-downs, one at the column 1,820 mm along and one
// 50 mm from the start (inside the 100 mm the machine drills from the end);
// the column, 1,000 mm from level 1 to level 2, stands under a roof face
// rising northwards at 5 in 10 (z = y / 2 mm), its head cut to it on its
// south side.
// Each writer's file is read back field by field, the members under their
// own numbers; the values are worked from the record layouts by hand.
// Besides, the records of a member end cut under a roof face and of a plain
// corner cut, which the model gives only on upper storeys under roof lines,
// on records filled as the machining build leaves them.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "core/paths/open_project_testing.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "core/settings/nc_joint_env.h"
#include "core/settings/nc_machine_settings.h"
#include "core/settings/nc_settings.h"
#include "core/settings/roof_settings.h"
#include "errorcheck/error_kinds.h"
#include "joints/runs/model_joint_rules.h"
#include "machining/kako_build.h"
#include "machining/kako_record.h"
#include "machining/nc_dispatch.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_appends.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "model/tables/scoped_model_testing.h"
#include "nc/OU003/ou003_writer.h"
#include "nc/OU005/ou005_writer.h"
#include "nc/OU002/ou002_writer.h"
#include "nc/coderecord/code_record_writer.h"
#include "nc/OU008/ou008_writer.h"
#include "nc/OU010/ou010_writer.h"
#include "nc/OU011/ou011_writer.h"
#include "nc/OU013/ou013_writer.h"
#include "nc/hundegger/ou007_writer.h"
#include "nc/hundegger/ou016_writer.h"
#include "nc/tests/kako_builder.h"
#include "nc/tests/nc_test_helpers.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "roof/framing/roof_framing_shapes.h"
#include "tests/support/scoped_global.h"

namespace tostem_house_test {

namespace {

std::vector<std::string> Fields(const std::string& Line) {
    std::vector<std::string> r(1);
    for (char c : Line) {
        if (c == ',')
            r.emplace_back();
        else
            r.back() += c;
    }
    return r;
}

class TostemHouse : public ::testing::Test {
protected:
    void SetUp() override {
        ForceDirectories(Out());
        TBuilder b;
        b.SetItem(0, "見本邸");
        b.SetItem(9, "abc123456");
        b.Save(folder.Path());
        OpenBuildInfo().FloorCount = 2;
        Model().LevelHeights = {0, 0, 100000, 200000, 200000, 200000, 200000};
        gRoofClearance.RoofSpec = 2;  // posts cut to the roof planes
        RoofFaces();
        TColmRec c{};
        c.ColmType = 1;
        c.Width = c.Depth = 10500;
        c.FloorLo = 1;
        c.FloorHi = 2;
        c.JointNo1 = c.JointNo2 = -1;
        c.Pos = c.RefPoint = {182000, 182000};
        c.HeadFlag = 1;
        column = AddColm(Model(), c, false);
        Model().Columns[column].Name.set("K1001");  // as the numbering names it
        TSillRec s{};
        s.Width = s.Depth = 10500;
        s.JointNo1 = s.JointNo2 = -1;
        s.Line = {{0, 182000}, {364000, 182000}};
        s.Line2 = s.Line;
        sill = AddSill(Model(), s);
        Model().Sills[sill].Name.set("D1002");
        const Integer sillId = MemberIdFromIndex(Model(), OfsAddress(kBaseSill, sill));
        // The column stands on the sill with a plain tenon 45 mm long that
        // goes through it, as the tenon placement stores it.
        const Double tenon[1] = {1};
        Model().Columns[column].JointNo1 = AddKanaRec(Model(), sillId, 20, 1, tenon, 0, 0, 4500, -1, -1, 0, 0, 0);
        TAnkBoltRec a{};
        a.Owner = sillId;
        a.ID = 1;
        a.TypeCode = 1;
        a.X = 30000;
        a.Y = 182000;
        Model().AnkBolts.Append(a);
        for (const TPoint2D p : {TPoint2D{182000, 182000}, TPoint2D{5000, 182000}}) {
            THoldDownRec h{};
            h.HardwareCode = 1;
            h.HostID = sillId;
            h.UpperColumnID = p.X == 182000 ? MemberIdFromIndex(Model(), OfsAddress(kBaseColumn, column)) : 0;
            h.Machining = 1;
            h.Position = p;
            Model().HoldDowns.Append(h);
        }
        // A storey-2 beam of two halves along y = 0, spliced at 1,820 mm: a
        // gooseneck (鎌継手), male at the first half's end, female at the
        // second half's start.
        TBeamRec beam{};
        beam.Floor = 2;
        beam.Width = 10500;
        beam.Depth = 24000;
        beam.JointNo1 = beam.JointNo2 = -1;
        beam.Line = beam.Line2 = {{0, 0}, {182000, 0}};
        male = AddBeam(Model(), beam, 0, 0);
        beam.Line = beam.Line2 = {{182000, 0}, {364000, 0}};
        female = AddBeam(Model(), beam, 0, 0);
        Model().Beams[male].Name.set("B2001");
        Model().Beams[female].Name.set("B2002");
        const Integer maleId = MemberIdFromIndex(Model(), OfsAddress(kBaseBeam, male));
        const Integer femaleId = MemberIdFromIndex(Model(), OfsAddress(kBaseBeam, female));
        Model().Beams[male].JointNo2 = AddKanaRec(Model(), femaleId, 5, 0, {}, 0, 0, 0, -1, -1, 0, 0, 0);
        Model().Beams[female].JointNo1 = AddKanaRec(Model(), maleId, 6, 0, {}, 0, 0, 0, -1, -1, 0, 0, 0);
        // A storey-1 wall on the sill line, braced from its start to 1,000 mm
        // along, up to the storey-2 level 1,000 mm above: 45 degrees.
        TWallRec wall{};
        wall.FloorLo = wall.FloorHi = 1;
        wall.Thickness = 10500;
        wall.P1 = {0, 182000};
        wall.P2 = {364000, 182000};
        const int32_t wi = AddWall(Model(), wall, 0, false, std::span<const TPoint2D>{});
        THagaraRec brace{};
        brace.FrameKind = 7;
        brace.WallID = Model().Walls[wi].ID;
        brace.FloorLo = 1;
        brace.FloorHi = 2;
        brace.Width = 4500;
        brace.Depth = 9000;
        brace.P1 = {0, 182000};
        brace.P2 = {100000, 182000};
        braced = AddHagara(Model(), brace, false, false, false, false);
        Model().Hagara[braced].Name.set("S1003");
        set = NcTestSettings(folder.Path(), 4);
        set->EnvIni->AnchorNcOutput = 0;  // the precut drills the anchors
    }
    // The roof face over the post and, right after it, the planes 200 mm
    // above and 100 mm below it that bound the post head.
    void RoofFaces() {
        TRoofBodyRec body{};
        body.ID = 1;
        Model().RoofBodies.Append(body);
        TKetaRec keta{};
        keta.ID = 3;
        keta.SlopeNum = 5;
        keta.SlopeDen = 10;
        Model().Keta.Append(keta);
        const TPoint2D ring[5] = {{0, 0}, {364000, 0}, {364000, 364000}, {0, 364000}, {0, 0}};
        for (const auto& [layer, d] : {std::pair{Byte(0), 0.0}, std::pair{Byte(1), -200.0}, std::pair{Byte(1), 100.0}}) {
            TRoofFaceRec f{};
            f.Layer = layer;
            f.RoofBodyID = 1;
            f.KetaID = 3;
            f.PlaneB = -0.5;
            f.PlaneC = 1;
            f.PlaneD = d;
            f.PointCount = 4;
            for (size_t i = 0; i < 5; ++i) f.Outline.set(i, ring[i]);
            Model().RoofFaces.Append(f);
        }
    }
    std::string Out() const { return folder.Path() + "out/"; }
    void Build(int Base, int32_t Index, TKakoData& K) {
        ASSERT_EQ(MakeKakoData(Model(), KakoMode({0}), *set, OfsAddress(Base, Index), K), 0);
    }
    // The lines of the member file of one run of a writer over the column
    // and the sill, numbered 1001 and 1002 as a whole-building run hands
    // them in, the machine taking the codes Codes.
    std::vector<std::string> Run(INcWriter& W, int Kind, const std::string& Maker, const std::string& Codes,
                                 const std::string& File) {
        set->NcKind = static_cast<uint8_t>(Kind);
        set->MachineIni = std::make_unique<TMachineIni>(folder.Path() + "Master", Maker);
        PassOnly(*set, Codes);
        W.PrepareNcOutput(*set);
        auto k = std::make_unique<TKakoData>();
        Build(kBaseColumn, column, *k);
        W.SetMemberNumber(1001);
        W.CollectNcMembers(*set, true, env, *k, nullptr);
        Build(kBaseSill, sill, *k);
        W.SetMemberNumber(1002);
        W.CollectNcMembers(*set, false, env, *k, nullptr);
        std::string path = Out();
        W.WriteNcFiles(*set, path, 1);
        return CrlfLines(LoadFileBytes(Out() + File));
    }

    TPrivateFolder folder{"nuperaku-tostem-"};
    TScopedModel model;
    TModelJointRulesScope rules;  // the full build names the ends by them
    TScopedOpenProjectDir dataDir{folder.Path()};
    TScopedGlobal<std::string> debugDir{gDebugDir, folder.Path() + "debug/"};
    TScopedGlobal<TBuildInfoRec> info{OpenBuildInfo()};
    TScopedGlobal<TClear> clear{gRoofClearance};
    std::unique_ptr<TNCSet> set;
    TErrorEnvSet env;
    int32_t column = 0, sill = 0, male = 0, female = 0, braced = 0;
};

// The post's south side runs eastwards along y = 1,767.5 mm, where the face
// stands at 883.75 mm: the head is cut 1,000 - 883.75 = 116.25 mm deep over
// 116.25 / 5 x 10 = 232.5 mm of run, so its offset from the post's middle is
// 52.5 - 232.5 = -180.00 mm; pitch 5 in 10 is 500, 5.00. The post stands
// square in the plan (north up the page, y growing northwards): the cut
// side faces the plan's south, so kind 5 names it 南 ("S").
// The hold-down at the column lies on the sill line 1,820 mm from its start:
// a G81 on the near face (手前, "H"), 0.00 mm across. The other, 50 mm from
// the start, and the anchor give no record.
TEST_F(TostemHouse, Kind5FileHoldsTheCutHeadAndTheSillsHoldDown) {
    nc_ou005::TOU005Writer w{Model()};
    const std::vector<std::string> l = Run(w, 5, "トステムＴＳ", "PJ21,FG81", "ABC12345.KZD");
    ASSERT_EQ(l.size(), 4u);
    const std::vector<std::string> post = Fields(l[0]), head = Fields(l[1]), sillLine = Fields(l[2]),
                                   hold = Fields(l[3]);
    ASSERT_EQ(post.size(), 25u);
    EXPECT_EQ(post[1], "PK");
    EXPECT_EQ(post[3], "1001");
    EXPECT_EQ(post[8], "1000.00");
    EXPECT_EQ(head, (std::vector<std::string>{"ABC12345", "PK", "1", "1001", "1", "0001", "PJ21", "S", "1000.00", "",
                                              "116.25", "-180.00", "", "", "", "", "", "5.00"}));
    ASSERT_EQ(sillLine.size(), 25u);
    EXPECT_EQ(sillLine[1], "FO");
    EXPECT_EQ(sillLine[3], "1002");
    EXPECT_EQ(hold, (std::vector<std::string>{"ABC12345", "FO", "1", "1002", "1", "0001", "FG81", "H", "1820.00", "",
                                              "0.00", "", "", "", "", "", "", ""}));
}

// Kind 4 writes the same head cut as A21 (no cross distances or pitch in its
// record), on the same south face 南 ("S"), and has no record for hold-down
// holes.
TEST_F(TostemHouse, Kind4FileHoldsTheCutHead) {
    nc_ou003::TOU003Writer w{Model()};
    const std::vector<std::string> l = Run(w, 4, "トステム", "PA21,FA21", "ABC12345.KZA");
    ASSERT_EQ(l.size(), 3u);
    const std::vector<std::string> post = Fields(l[0]), head = Fields(l[1]), sillLine = Fields(l[2]);
    ASSERT_EQ(post.size(), 22u);
    EXPECT_EQ(post[3], "1001");
    EXPECT_EQ(head, (std::vector<std::string>{"ABC12345", "PK", "1", "1001", "1", "0001", "PA21", "S", "1000.00", "",
                                              "116.25", "-180.00", "", "", "", "", "", ""}));
    ASSERT_EQ(sillLine.size(), 22u);
    EXPECT_EQ(sillLine[1], "FO");
    EXPECT_EQ(sillLine[3], "1002");
}

// The head cut is named by the plan's compass (north up the page, y
// growing northwards, x eastwards). The roof face over the post is turned
// to fall towards each point in turn, 5 in 10, standing 910 mm over the
// post's middle as the face above does: the side it falls to is cut
// 1,000 - (910 - 26.25) = 116.25 mm deep, offset -180.00 mm, pitch 5.00,
// and kinds 5 (J21) and 4 (A21) name that side by its own point.
TEST_F(TostemHouse, HeadCutIsNamedByThePlansCompass) {
    const struct {
        const char* Falls;
        double A, B, D;  // z = -(A x + B y + D) mm
    } cases[] = {{"S", 0, -0.5, 0}, {"E", 0.5, 0, -1820}, {"N", 0, 0.5, -1820}, {"W", -0.5, 0, 0}};
    for (const auto& c : cases) {
        for (int32_t i = 1; i <= 3; ++i) {
            TRoofFaceRec f = Model().RoofFaces[i];
            f.PlaneA = c.A;
            f.PlaneB = c.B;
            f.PlaneD = c.D + (i == 2 ? -200 : i == 3 ? 100 : 0);
            Model().RoofFaces[i] = f;
        }
        nc_ou005::TOU005Writer w5{Model()};
        const std::vector<std::string> l5 = Run(w5, 5, "トステムＴＳ", "PJ21", "ABC12345.KZD");
        ASSERT_EQ(l5.size(), 3u) << c.Falls;
        EXPECT_EQ(l5[1], std::string("ABC12345,PK,1,1001,1,0001,PJ21,") + c.Falls +
                             ",1000.00,,116.25,-180.00,,,,,,5.00");
        nc_ou003::TOU003Writer w4{Model()};
        const std::vector<std::string> l4 = Run(w4, 4, "トステム", "PA21", "ABC12345.KZA");
        ASSERT_EQ(l4.size(), 3u) << c.Falls;
        EXPECT_EQ(l4[1], std::string("ABC12345,PK,1,1001,1,0001,PA21,") + c.Falls + ",1000.00,,116.25,-180.00,,,,,,");
    }
}

// A hip (隅木) over the post's south-west corner, entered as the roof
// command stores it and given its outline by the framing shape update:
// 105 mm wide, 160 mm deep, its plan line running 3 west to 4 north from
// (1,887.5, 1,607.5) mm at level 2 + 0 to (87.5, 4,007.5) mm at level 2 +
// 2,250 mm, 3,000 mm in plan. The corner (1,767.5, 1,767.5) lies on its
// line 200 mm from its start; the post's middle (73.5 mm off the line) and
// its other corners (84, 63 and 147 mm off) lie outside its 52.5 mm half
// width. Over the corner the hip's line stands at 1,000 + 2,250 x 200 /
// 3,000 = 1,150 mm; it rises S = 2,250 / 300 = 7.5 in 10, so its underside
// lies 160 / 10 x sqrt(7.5^2 + 100) = 16 x 12.5 = 200 mm lower, at 950 mm:
// the head (1,000 mm) is cut 50 mm deep over 50 / 7.5 x 10 = 66.67 mm of
// run, at the pitch sqrt(2) x 7.5 = 10.61. The cut corner takes the place
// of the two sides beside it, the south side cut to the roof face among
// them. On the drawn plan (north up the page) the cut corner is the post's
// south-west one, its first, slot 5, which kind 5 names 南西 ("SW"), with
// 105 - 66.67 = 38.33 and 50.00. Its first figure measures along the side
// that starts at the cut corner, the south side (y = 1,767.5 mm), to that
// side's other end, the south-east corner at x = 1,872.5 mm: the hip's line
// meets the side at x = 1,887.5 - 3 / 4 x (1,767.5 - 1,607.5) = 1,767.5 mm,
// the cut corner itself, 105.00 mm away. Kind 4 has no corner record, so
// its post keeps no head record at all.
TEST_F(TostemHouse, HipOverACornerCutsItInsteadOfTheSidesBesideIt) {
    TRosuRec hip{};
    hip.ID = 1;
    hip.Kind = kKindSumigi;
    hip.Floor = 2;
    hip.Width = 10500;
    hip.Depth = 16000;
    hip.Z1 = 0;
    hip.Z2 = 225000;
    hip.P1 = {188750, 160750};
    hip.P2 = {8750, 400750};
    AddRosu(Model(), hip, false);
    UpdateRoofFramingShapes(Model(), nullptr);
    {
        nc_ou005::TOU005Writer w{Model()};
        const std::vector<std::string> l = Run(w, 5, "トステムＴＳ", "PJ21,PG21,PG11", "ABC12345.KZD");
        ASSERT_EQ(l.size(), 3u);
        EXPECT_EQ(Fields(l[0])[3], "1001");
        EXPECT_EQ(l[1], "ABC12345,PK,1,1001,1,0001,PG21,SW,1000.00,,105.00,38.33,50.00,,,,,10.61");
        EXPECT_EQ(Fields(l[2])[3], "1002");
    }
    nc_ou003::TOU003Writer w{Model()};
    const std::vector<std::string> l = Run(w, 4, "トステム", "PA21", "ABC12345.KZA");
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(Fields(l[0])[3], "1001");
    EXPECT_EQ(Fields(l[1])[3], "1002");
}

// Doubled-beam bolts (抱かせ梁ﾎﾞﾙﾄ) on the first storey-2 beam, entered as
// the bolt command stores them: one 910 mm along on the near side (side 2),
// its two bolts 60 mm and 60 + 120 mm up, and one 1,500 mm along on the far
// side (side 3, counterbored), a single bolt 80 mm up. Kind 4 writes each as
// a side cut C31 named by the other face (near side 1 -> F(0) 手前 "H", far
// side 0 -> F(1) 奥 "M"), at its position, with the first height and the
// step to the second when there is one.
TEST_F(TostemHouse, Kind4WritesTheDoubledBeamBoltsAsSideCuts) {
    const Integer beamId = MemberIdFromIndex(Model(), OfsAddress(kBaseBeam, male));
    AddBolt(Model(), NextFreeBoltNo(Model()), beamId, 2, 31, std::array<Double, 6>{6000, 12000, 0, -1, 0, 0},
            {91000, 0});
    AddBolt(Model(), NextFreeBoltNo(Model()), beamId, 3, 31, std::array<Double, 6>{8000, 0, 1, -1, 0, 0},
            {150000, 0});
    set->NcKind = 4;
    set->MachineIni = std::make_unique<TMachineIni>(folder.Path() + "Master", "トステム");
    PassOnly(*set, "BC31");
    nc_ou003::TOU003Writer w{Model()};
    w.PrepareNcOutput(*set);
    auto k = std::make_unique<TKakoData>();
    Build(kBaseBeam, male, *k);
    w.SetMemberNumber(2001);
    w.CollectNcMembers(*set, false, env, *k, nullptr);
    std::string path = Out();
    w.WriteNcFiles(*set, path, 1);
    const std::vector<std::string> l = CrlfLines(LoadFileBytes(Out() + "ABC12345.KZA"));
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(Fields(l[0])[3], "2001");
    EXPECT_EQ(l[1], "ABC12345,BE,2,2001,1,0001,BC31,H,910.00,,60.00,120.00,,,,,,");
    EXPECT_EQ(l[2], "ABC12345,BE,2,2001,1,0002,BC31,M,1500.00,,80.00,,,,,,,");
}

// Kind 1 names each member by its kind and name and writes the sill's two
// hold-down holes, both on its top face (上, "T") on the sill line (0 mm
// across), 50 and 1,820 mm from its start, in that order along it (the
// 1,820 one's record comes first), as "TP8" entries; the column's line
// holds no processing (kind 1 has no head cut).
TEST_F(TostemHouse, Kind1FileHoldsTheSillsHoldDownHoles) {
    TOU008Writer w{Model()};
    const std::vector<std::string> l = Run(w, 1, "城南", "TP8,E,TP8,0,,0", "見本邸.CSV");
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].rfind("NAM=管柱－K1001,SIZ=(1000.0 105.0 105.0),", 0), 0u) << l[0];
    EXPECT_EQ(l[0].find("PRC="), std::string::npos) << l[0];
    EXPECT_EQ(l[1].rfind("NAM=土台－D1002,SIZ=(3640.0 105.0 105.0),", 0), 0u) << l[1];
    const size_t prc = l[1].find(",PRC=");
    ASSERT_NE(prc, std::string::npos) << l[1];
    EXPECT_EQ(l[1].substr(prc), ",PRC=(TP8 1 50.0 0.0 0.0 0.0 0.0 0.0 0.0),PRC=(TP8 1 1820.0 0.0 0.0 0.0 0.0 0.0 0.0)");
}

// Kind 3 drills the column's through tenon into the sill's top face (上, 1)
// at the column, 1,820 mm along: P1010 with the tenon table's 30 x 90 mm
// and, the tenon going through, the sill's whole depth of 105 mm.
TEST_F(TostemHouse, Kind3SillTakesTheColumnsTenonThroughIt) {
    set->NcKind = 3;
    set->MachineIni = std::make_unique<TMachineIni>(folder.Path() + "Master", "シンクス");
    NumberFaceMarks(*set->MachineIni);
    set->HozoSet->Rows.Clear();
    set->HozoSet->Rows.Add("105,30,90,0,0");
    TOU002Writer w{Model()};
    w.PrepareNcOutput(*set);
    auto k = std::make_unique<TKakoData>();
    Build(kBaseSill, sill, *k);
    w.CollectNcMembers(*set, false, env, *k, nullptr);
    std::vector<std::string> tenon;
    for (const auto& l : w.MemberLines())
        if (Fields(l).size() > 3 && Fields(l)[3] == "P1010") tenon = Fields(l);
    ASSERT_EQ(tenon.size(), 17u);
    EXPECT_EQ(tenon[0], "1");
    EXPECT_EQ(tenon[2], "1820");
    EXPECT_EQ(tenon[6], "5");
    EXPECT_EQ(tenon[12], "30");
    EXPECT_EQ(tenon[14], "90");
    EXPECT_EQ(tenon[16], "105");
}

// Kind 16 cuts the same mortise ("0502") through the sill's 105 mm.
TEST_F(TostemHouse, Kind16SillTakesTheColumnsTenonThroughIt) {
    set->NcKind = 16;
    set->HozoSet->Rows.Clear();
    set->HozoSet->Rows.Add("105,30,90,0,0");
    nc_hundegger::THundeggerClock clock = [] { return nc_hundegger::TCivilDate{2000, 1, 1}; };
    nc_hundegger::TOU016Writer w(Model(), clock);
    w.PrepareNcOutput(*set);
    auto k = std::make_unique<TKakoData>();
    Build(kBaseSill, sill, *k);
    w.CollectNcMembers(*set, false, env, *k, nullptr);
    std::vector<std::string> mortises;
    const TStringList& all = w.File()->Lines();
    for (int i = 0; i < all.Count(); ++i)
        if (all[i].size() > 11 && all[i].substr(7, 4) == "0502") mortises.push_back(all[i]);
    ASSERT_EQ(mortises.size(), 1u);
    // Reals from column 16, 8 wide, in tenths of a millimetre: width 30 mm, depth 105 mm.
    EXPECT_EQ(std::stol(mortises[0].substr(15 + 8 * 3, 8)), 300);
    EXPECT_EQ(std::stol(mortises[0].substr(15 + 8 * 4, 8)), 1050);
}

// Kind 12 writes the sill, by its name, as one piece of 3,640 mm with its two hold-down
// holes on the top face as code-43 records at 1,820 and 50 mm, on the sill
// line (0 mm across).
TEST_F(TostemHouse, Kind12SillPieceHoldsItsHoldDownHoles) {
    TScopedGlobal<std::string> tmp{gTmpPath, folder.Path() + "tmp/"};
    ForceDirectories(gTmpPath);
    set->NcKind = 12;
    nc_ou013::TOU013Writer w{Model()};
    w.PrepareNcOutput(*set);
    auto k = std::make_unique<TKakoData>();
    Build(kBaseSill, sill, *k);
    w.CollectNcMembers(*set, false, env, *k, nullptr);
    std::string path = gTmpPath;
    w.WriteNcFiles(*set, path, 0);
    const TStringList& l = w.FileLines();
    ASSERT_GE(l.Count(), 2);
    EXPECT_EQ(l[1].rfind("#D1002,105,105,3640,", 0), 0u) << l[1];
    EXPECT_NE(l.IndexOf("1820,43,3,0,0,0,0"), -1) << l.Text();
    EXPECT_NE(l.IndexOf("50,43,3,0,0,0,0"), -1) << l.Text();
}

// Kinds 2 and 8 write the sill's face joint of the column's tenon as "4A"
// at the column, 1,820 mm along, and the column's foot as "6A" with the
// plain tenon's digit 2, both with the tenon length, 45 mm, as P1.
TEST_F(TostemHouse, Kind2And8RecordTheColumnsTenonInBothMembers) {
    set->MachineIni = std::make_unique<TMachineIni>(folder.Path() + "Master", "田辺鉄工所");
    set->MachineIni->KakoList.Add("4A,4A,ホゾ,?");
    set->MachineIni->KakoList.Add("6A,6A,ホゾ,?");
    for (int kind : {2, 8}) {
        set->NcKind = static_cast<uint8_t>(kind);
        auto k = std::make_unique<TKakoData>();
        Build(kBaseSill, sill, *k);
        int point = 0;
        for (int i = 1; i <= k->MidJointCount; ++i)
            if (k->MidJoints[i].FaceUsed.get(2) && k->MidJoints[i].FaceJoint.get(2).Code == 20) point = i;
        ASSERT_GT(point, 0) << kind;
        std::unique_ptr<nc_coderec::TCodeRecordWriter> w;
        std::unique_ptr<nc_coderec::TCodeRecordMember> m;
        if (kind == 2) {
            w = std::make_unique<nc_coderec::TOU001Writer>(Model());
            w->PrepareNcOutput(*set);
            m = std::make_unique<nc_coderec::TCodeRecordMember>(*w, *set, false, 0, *k);
        } else {
            w = std::make_unique<nc_coderec::TOU009Writer>(Model());
            w->PrepareNcOutput(*set);
            m = std::make_unique<nc_coderec::TKind8Member>(*w, *set, false, 0, *k, false);
        }
        m->BuildJointItemFace(k->MidJoints[point], 2);
        const auto& f = m->Param().Fields;
        EXPECT_EQ(f[0], "4A") << kind;
        EXPECT_EQ(f[1], "018200") << kind;
        EXPECT_EQ(f[3], "0045") << kind;
        auto c = std::make_unique<TKakoData>();
        Build(kBaseColumn, column, *c);
        std::unique_ptr<nc_coderec::TCodeRecordMember> foot =
            kind == 2 ? std::make_unique<nc_coderec::TCodeRecordMember>(*w, *set, true, 0, *c)
                      : std::make_unique<nc_coderec::TKind8Member>(*w, *set, true, 0, *c, false);
        foot->BuildEndJointRecord(0);
        const auto& e = foot->Param().Fields;
        EXPECT_EQ(e[0], "6A") << kind;
        EXPECT_EQ(e[2], "2") << kind;
        EXPECT_EQ(e[3], "0045") << kind;
    }
}

// The spliced beam in kinds 2 and 8: the male half's far end at 1,820 mm
// "0A", the female half's start "0B", each with its width and depth.
TEST_F(TostemHouse, Kind2And8RecordBothEndsOfTheSplice) {
    set->MachineIni = std::make_unique<TMachineIni>(folder.Path() + "Master", "田辺鉄工所");
    set->MachineIni->KakoList.Add("0A,0A,鎌オス,?");
    set->MachineIni->KakoList.Add("0B,0B,鎌メス,?");
    for (int kind : {2, 8}) {
        set->NcKind = static_cast<uint8_t>(kind);
        std::unique_ptr<nc_coderec::TCodeRecordWriter> w;
        if (kind == 2)
            w = std::make_unique<nc_coderec::TOU001Writer>(Model());
        else
            w = std::make_unique<nc_coderec::TOU009Writer>(Model());
        w->PrepareNcOutput(*set);
        for (const auto& [index, end, key, pos] :
             {std::tuple{male, 1, "0A", "018200"}, std::tuple{female, 0, "0B", "000000"}}) {
            auto k = std::make_unique<TKakoData>();
            Build(kBaseBeam, index, *k);
            std::unique_ptr<nc_coderec::TCodeRecordMember> m =
                kind == 2 ? std::make_unique<nc_coderec::TCodeRecordMember>(*w, *set, false, 0, *k)
                          : std::make_unique<nc_coderec::TKind8Member>(*w, *set, false, 0, *k, false);
            m->BuildEndJointRecord(end);
            const auto& f = m->Param().Fields;
            EXPECT_EQ(f[0], key) << kind;
            EXPECT_EQ(f[1], pos) << kind << key;
            EXPECT_EQ(f[3], "0105") << kind << key;
            EXPECT_EQ(f[4], "0240") << kind << key;
        }
    }
}

// The spliced beam in kind 16: the gooseneck's male record "1710" at the
// first half's far end, the female "1714" at the second half's start.
TEST_F(TostemHouse, Kind16WritesBothEndsOfTheSplice) {
    set->NcKind = 16;
    nc_hundegger::THundeggerClock clock = [] { return nc_hundegger::TCivilDate{2000, 1, 1}; };
    for (const auto& [index, code] : {std::pair{male, "1710"}, std::pair{female, "1714"}}) {
        nc_hundegger::TOU016Writer w(Model(), clock);
        w.PrepareNcOutput(*set);
        auto k = std::make_unique<TKakoData>();
        Build(kBaseBeam, index, *k);
        w.CollectNcMembers(*set, false, env, *k, nullptr);
        int found = 0;
        const TStringList& all = w.File()->Lines();
        for (int i = 0; i < all.Count(); ++i) found += all[i].size() > 11 && all[i].substr(7, 4) == code;
        EXPECT_EQ(found, 1) << code;
    }
}

// Kind 10 heads each member with the digits of its name, its section and
// length and its kind, and prints the number 300 mm from its start.
TEST_F(TostemHouse, Kind10NamesEveryMemberByItsNumber) {
    TScopedGlobal<std::string> tmp{gTmpPath, folder.Path() + "tmp/"};
    ForceDirectories(gTmpPath);
    set->NcKind = 10;
    nc_ou011::TOU011Writer w{Model()};
    w.PrepareNcOutput(*set);
    for (const auto& [base, index] : {std::pair{kBaseColumn, column}, std::pair{kBaseSill, sill},
                                      std::pair{kBaseBeam, male}, std::pair{kBaseBeam, female}}) {
        auto k = std::make_unique<TKakoData>();
        Build(base, index, *k);
        w.CollectNcMembers(*set, base == kBaseColumn, env, *k, nullptr);
    }
    std::string path = folder.Path() + "out/";
    w.WriteNcFiles(*set, path, 1);
    const std::vector<std::string> l = CrlfLines(LoadFileBytes(gTmpPath + "~QMTHOUSE_NC/NCDAT.DAM"));
    // The first five fields of every member line.
    std::vector<std::vector<std::string>> heads;
    for (const auto& line : l) {
        const std::vector<std::string> f = Fields(line);
        if (line.rfind("#", 0) == 0 && f.size() >= 5) heads.emplace_back(f.begin(), f.begin() + 5);
    }
    EXPECT_EQ(heads, (std::vector<std::vector<std::string>>{{"#1001", "105", "105", "1000", "柱"},
                                                            {"#1002", "105", "105", "3640", "土台"},
                                                            {"#2001", "105", "240", "1820", "梁"},
                                                            {"#2002", "105", "240", "1820", "梁"}}));
    for (const char* print : {"300,91,1,1001", "300,91,1,1002", "300,91,1,2001", "300,91,1,2002"})
        EXPECT_NE(std::find(l.begin(), l.end(), print), l.end()) << print;
}

// Kinds 7 and 16 start each member's part with its number and name (column
// 8) and, on the second line, its width, height and length in tenths of a
// millimetre (columns 34, 42 and 50).
TEST_F(TostemHouse, Kind7And16PartsCarryEachMembersNameAndSizes) {
    nc_hundegger::THundeggerClock clock = [] { return nc_hundegger::TCivilDate{2000, 1, 1}; };
    for (int kind : {7, 16}) {
        set->NcKind = static_cast<uint8_t>(kind);
        std::unique_ptr<nc_hundegger::TOU007Writer> w =
            kind == 7 ? std::make_unique<nc_hundegger::TOU007Writer>(Model(), clock)
                      : std::make_unique<nc_hundegger::TOU016Writer>(Model(), clock);
        w->PrepareNcOutput(*set);
        for (const auto& [base, index] : {std::pair{kBaseColumn, column}, std::pair{kBaseSill, sill},
                                          std::pair{kBaseBeam, male}, std::pair{kBaseBeam, female}}) {
            auto k = std::make_unique<TKakoData>();
            Build(base, index, *k);
            w->CollectNcMembers(*set, base == kBaseColumn, env, *k, nullptr);
        }
        const TStringList& l = w->File()->Lines();
        const struct {
            const char *Part, *Name, *Sizes;
        } parts[] = {{"000001", "K1001", "  1050  1050 10000"},
                     {"000002", "D1002", "  1050  1050 36400"},
                     {"000003", "B2001", "  1050  2400 18200"},
                     {"000004", "B2002", "  1050  2400 18200"}};
        for (const auto& p : parts) {
            int at = -1;
            for (int i = 0; i + 1 < l.Count(); ++i)
                if (l[i].rfind(p.Part, 0) == 0 && l[i].substr(7, 5) == p.Name) at = i;
            ASSERT_GE(at, 0) << kind << " " << p.Name;
            const std::string two = l[at + 1];
            EXPECT_EQ(two.substr(33, 6) + two.substr(41, 6) + two.substr(49, 6), p.Sizes) << kind << " " << p.Name;
        }
    }
}

// Kind 9 writes the wall's brace (file "D") with its end cuts: at 45
// degrees and 90 mm deep each of the four figures is half the depth, 45 mm,
// written in tenths.
TEST_F(TostemHouse, Kind9WritesTheBraceWithItsEndCuts) {
    set->NcKind = 9;
    nc_ou010::TOU010Writer w;
    w.PrepareNcOutput(*set);
    auto k = std::make_unique<TKakoData>();
    Build(kBaseHagara, braced, *k);
    ASSERT_EQ(k->KakoKind, 15);
    w.CollectNcMembers(*set, false, env, *k, nullptr);
    std::string path = Out();
    w.WriteNcFiles(*set, path, 1);
    const std::string d = LoadFileBytes(Out() + "H23456.AD");
    EXPECT_NE(d.find("\r\n 0000   450   450     0   450   450     0\r\n"), std::string::npos) << d;
}

// A second-storey beam 3,640 mm long, 240 mm deep, with both ends under a
// roof face: its start's corners under one face (kind 2) 40 and 60 mm below
// its top, 30 mm at the end point, 450 mm from the end to the nearest
// crossing; its end's corners under two faces (kind 1), 80 mm at the end
// point, 200 mm to the crossing; pitch 4 in 10 (400).
//   kind 5: J31 at the start: DropB 60, DropA 40, the distance 450 and the
//     pitch 4.00; J30 at the end: the drop 80, the distance 200, 4.00.
//   kind 4: A31 and A30 with the same values and no pitch.
TEST_F(TostemHouse, EndsCutUnderARoofFace) {
    TKakoBuilder beam;
    beam.MemberKind(1).Name("B2001").Size(364000, 24000, 10500).Level(2);
    beam.Get().EndPt = {364000, 0};
    TRoofEdgeCutRec start{};
    start.CutKind = 2;
    start.EdgeDist = 45000;
    start.Drop = 3000;
    start.DropA = 4000;
    start.DropB = 6000;
    start.Pitch = 400;
    TRoofEdgeCutRec end{};
    end.CutKind = 1;
    end.EdgeDist = 20000;
    end.Drop = end.DropA = end.DropB = 8000;
    end.Pitch = 400;
    beam.Get().StartRoofCut = start;
    beam.Get().EndRoofCut = end;
    const auto run = [&](INcWriter& W, int Kind, const std::string& Maker, const std::string& Codes,
                         const std::string& File) {
        set->NcKind = static_cast<uint8_t>(Kind);
        set->MachineIni = std::make_unique<TMachineIni>(folder.Path() + "Master", Maker);
        PassOnly(*set, Codes);
        W.PrepareNcOutput(*set);
        W.SetMemberNumber(2001);
        W.CollectNcMembers(*set, false, env, beam.Get(), nullptr);
        std::string path = Out();
        W.WriteNcFiles(*set, path, 1);
        return CrlfLines(LoadFileBytes(Out() + File));
    };
    nc_ou005::TOU005Writer w5{Model()};
    const std::vector<std::string> l5 = run(w5, 5, "トステムＴＳ", "BJ30,BJ31", "ABC12345.KZD");
    ASSERT_EQ(l5.size(), 3u);
    EXPECT_EQ(Fields(l5[0])[3], "2001");
    EXPECT_EQ(l5[1], "ABC12345,BE,2,2001,1,0001,BJ31,F,0.00,,60.00,40.00,450.00,,,,,4.00");
    EXPECT_EQ(l5[2], "ABC12345,BE,2,2001,1,0002,BJ30,R,3640.00,,80.00,200.00,,,,,,4.00");
    nc_ou003::TOU003Writer w4{Model()};
    const std::vector<std::string> l4 = run(w4, 4, "トステム", "BA30,BA31", "ABC12345.KZA");
    ASSERT_EQ(l4.size(), 3u);
    EXPECT_EQ(l4[1], "ABC12345,BE,2,2001,1,0001,BA31,F,0.00,,60.00,40.00,450.00,,,,,");
    EXPECT_EQ(l4[2], "ABC12345,BE,2,2001,1,0002,BA30,R,3640.00,,80.00,200.00,,,,,,");
    // An end whose drops all reach the member's height is no step: no record.
    end.Drop = end.DropA = end.DropB = 24000;
    beam.Get().EndRoofCut = end;
    nc_ou003::TOU003Writer again{Model()};
    EXPECT_EQ(run(again, 4, "トステム", "BA30,BA31", "ABC12345.KZA").size(), 2u);
}

// A post corner cut plainly (kind 0) at corner 6, south-east: G11 with the
// rise, the run twice and the pitch. A corner cut by a hip (kind 1) at
// corner 7, north-east, is G21: the footprint drawn around the corner's
// view of the post's middle, (-52.5, -52.5) mm, has its corners 1 to 4 at
// (-105, -105), (0, -105), (0, 0) and (-105, 0); the side that starts at
// the cut corner 3 runs along y = 0 to corner 4, and the hip's line
// x + y = 0 meets it at (0, 0), 105 mm from corner 4; then 105 - 40 = 65 mm,
// the rise 70 mm and the pitch. A hold-down hole 20 mm to the far side of a sill names
// the far face.
TEST_F(TostemHouse, Kind5CornerCutAndAHoldDownOffTheSillLine) {
    TKakoBuilder post;
    post.MemberKind(0).KindCode(1).Name("K1001").Size(270000, 10500, 10500).Level(1);
    post.StartAddress("い", "1");
    TPostTopCutGroup& g = post.Get().PostTopCut;
    g.TopCutOn[6] = g.TopCutOn[7] = 255;
    g.TopCutKind[6] = 0;
    g.TopCutKind[7] = 1;
    g.TopCutRise[6] = 5000;
    g.TopCutRun[6] = 10000;
    g.TopCutPitch[6] = 500;
    g.TopCutRise[7] = 7000;
    g.TopCutRun[7] = 4000;
    g.TopCutPitch[7] = 707;
    g.TopCutLine[7] = {TPoint2D{-20000, 20000}, TPoint2D{20000, -20000}};
    TKakoBuilder sillK;
    sillK.MemberKind(2).Name("D1001").Size(364000, 10500, 10500).Level(1);
    THoleRec h{};
    h.HoleClass = kHoleHoldDown;
    h.Face = 2;
    h.X = 91000;
    h.Y = 2000;
    h.Radius = 850;
    sillK.Get().Holes[++sillK.Get().HoleCount] = h;
    set->NcKind = 5;
    set->MachineIni = std::make_unique<TMachineIni>(folder.Path() + "Master", "トステムＴＳ");
    PassOnly(*set, "PG11,PG21,FG81");
    nc_ou005::TOU005Writer w{Model()};
    w.PrepareNcOutput(*set);
    w.CollectNcMembers(*set, true, env, post.Get(), nullptr);
    w.CollectNcMembers(*set, false, env, sillK.Get(), nullptr);
    std::string path = Out();
    w.WriteNcFiles(*set, path, 1);
    const std::vector<std::string> l = CrlfLines(LoadFileBytes(Out() + "ABC12345.KZD"));
    ASSERT_EQ(l.size(), 5u);
    // The one-member check's number.
    EXPECT_EQ(l[1], "ABC12345,PK,1,0000,1,0001,PG11,SE,2700.00,い１,50.00,100.00,100.00,,,,,5.00");
    EXPECT_EQ(l[2], "ABC12345,PK,1,0000,1,0002,PG21,NE,2700.00,い１,105.00,65.00,70.00,,,,,7.07");
    EXPECT_EQ(l[4], "ABC12345,FO,1,0000,1,0001,FG81,M,910.00,,20.00,,,,,,,");
}

// The whole-building run's number of a member is its name's digits.
TEST(MemberNumberOfName, TheDigitsOfTheName) {
    const struct {
        const char* Name;
        int Number;
    } cases[] = {{"K1001", 1001}, {"B2012", 2012}, {"12", 12}, {"A-12", 12}, {"0012", 12},
                 {"", 0},         {"柱", 0},       {"X", 0},   {"1234567890", 0}, {"123456789", 123456789}};
    for (const auto& c : cases) EXPECT_EQ(MemberNumberOfName(c.Name), c.Number) << c.Name;
}

}  // namespace

}  // namespace tostem_house_test
