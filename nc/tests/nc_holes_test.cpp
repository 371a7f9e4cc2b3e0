// Holes of the machining record in the NC files: the record's hole table as
// the writers read it, and the kind-1 drilling entries worked by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/paths/open_project_testing.h"
#include "core/settings/nc_settings.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "core/settings/roof_settings.h"
#include "model/tables/level_heights.h"
#include "errorcheck/error_kinds.h"
#include "joints/runs/model_joint_rules.h"
#include "machining/kako_build.h"
#include "machining/single_member_check.h"
#include "model/access/element_address.h"
#include "model/tables/element_bases.h"
#include "model/tables/building_model.h"
#include "model/tables/model_appends.h"
#include "model/tables/scoped_model_testing.h"
#include "nc/OU002/ou002_writer.h"
#include "nc/OU008/ou008_writer.h"
#include "nc/nc_writers.h"
#include "nc/OU013/ou013_writer.h"
#include "nc/common/kako_fields.h"
#include "nc/tests/kako_builder.h"
#include "nc/tests/nc_test_helpers.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/streams.h"
#include "tests/support/scoped_global.h"

namespace nc_holes_test {

using nc_ou013::TOU013Writer;

namespace {

THoleRec Hole(Byte Class, Byte Kind, Byte Face, double X, double Y, double Z) {
    THoleRec h{};
    h.HoleClass = Class;
    h.HoleKind = Kind;
    h.Face = Face;
    h.X = X;
    h.Y = Y;
    h.Z = Z;
    h.Radius = 600;
    h.OwnerCode = -1;
    return h;
}

void AddHole(TKakoData& K, const THoleRec& H) { K.Holes[++K.HoleCount] = H; }

TEST(CutItems, EveryFieldOfAHoleAndNothingElse) {
    auto k = std::make_unique<TKakoData>();
    THoleRec h = Hole(0, 0, 2, 30000, 1500, 0);
    h.SubKind = 9;  // no counterpart
    h.EndNo = 1;
    h.Counterbore = 2000;
    h.Radius = 1600;
    h.Z2 = 4000, h.Aux1 = 5000, h.Aux2 = 6000;
    h.OwnerCode = nc_fields::cAnchorHardwareBase + 3;
    AddHole(*k, h);
    AddHole(*k, Hole(6, 0, 0, 1, 0, 0));  // no class the writers know
    AddHole(*k, Hole(1, 2, 4, 1, 0, 0));  // no face of the member
    AddHole(*k, Hole(5, 3, 3, 90000, -2000, 7000));
    const std::vector<nc_fields::TCutItem> items = nc_fields::CutItems(*k);
    ASSERT_EQ(items.size(), 2u);
    const nc_fields::TCutItem& a = items[0];
    EXPECT_EQ(a.Kind, 0);
    EXPECT_EQ(a.SubKind, 0);
    EXPECT_EQ(a.EndIndex, 1);
    EXPECT_EQ(a.Flags, 2);
    EXPECT_DOUBLE_EQ(a.Pos, 30000);
    EXPECT_DOUBLE_EQ(a.Offset, 1500);
    EXPECT_DOUBLE_EQ(a.Depth, 2000);
    EXPECT_DOUBLE_EQ(a.CutParam, 1600);
    EXPECT_DOUBLE_EQ(a.Across, 0);
    EXPECT_DOUBLE_EQ(a.Across2, 4000);
    EXPECT_DOUBLE_EQ(a.Across3, 5000);
    EXPECT_DOUBLE_EQ(a.Across4, 6000);
    EXPECT_EQ(a.HardwareRef, 38000003);
    EXPECT_EQ(items[1].Kind, 5);
    EXPECT_EQ(items[1].SubKind, 3);
    EXPECT_EQ(items[1].Flags, 3);
}

class NcHoles : public ::testing::Test {
protected:
    void SetUp() override {
        ForceDirectories(Out());
        TBuilder b;
        b.SetItem(0, "見本邸");
        b.Save(folder.Path());
        set->MachineIni->FaceInfo = 1;  // the face symbol follows each code
        for (const char* l : {"G0,e,G0,0,,0", "TP8,e,TP8,0,,0"}) set->MachineIni->KakoList.Add(l);
    }
    std::string Out() const { return folder.Path() + "out/"; }
    // The processing entries of one kind-1 run over one member.
    std::vector<std::string> Kind1(TKakoData& K) {
        TOU008Writer w{Model()};
        w.PrepareNcOutput(*set);
        w.CollectNcMembers(*set, K.KakoKind == 0 || K.KakoKind == 6, env, K, nullptr);
        std::string path = Out();
        w.WriteNcFiles(*set, path, 1);
        const std::string text = LoadFileBytes(Out() + "見本邸.CSV");
        std::vector<std::string> out;
        for (size_t at = text.find("PRC=("); at != std::string::npos; at = text.find("PRC=(", at + 1))
            out.push_back(text.substr(at + 5, text.find(')', at) - at - 5));
        return out;
    }

    TPrivateFolder folder{"nuperaku-ncholes-"};
    TScopedOpenProjectDir dataDir{folder.Path()};
    std::unique_ptr<TNCSet> set = NcTestSettings(folder.Path(), 1);
    TErrorEnvSet env;
};

// A beam 2730 mm long, 105 x 210 mm: faces H (near), M (far), T, B.
TEST_F(NcHoles, Kind1DrillingOfABeamWorkedByHand) {
    TKakoBuilder b;
    b.MemberKind(1).Name("B3").Size(273000, 21000, 10500).Level(2);
    TKakoData& k = b.Get();
    // Through from the far side at 1500 mm, 120 mm up, a second bolt 150 mm up:
    // both sides, both heights.
    THoleRec through = Hole(2, 0, 1, 150000, 0, 12000);
    through.Z2 = 15000;
    AddHole(k, through);
    // Counterbored from the near side: one entry, "Z" before the face.
    THoleRec bored = Hole(0, 0, 0, 60000, 0, 9000);
    bored.Counterbore = 2000;
    AddHole(k, bored);
    // A hold-down from the top, 15 mm off the centre line.
    AddHole(k, Hole(3, 1, 2, 200000, 1500, 0));
    // Not drilled by the kind-1 machine: a hardware hole, a unique hole
    // from the bottom, a pin from the side.
    AddHole(k, Hole(1, 0, 0, 10000, 0, 5000));
    AddHole(k, Hole(3, 3, 3, 20000, 0, 0));
    AddHole(k, Hole(5, 0, 1, 30000, 0, 5000));
    EXPECT_EQ(Kind1(k), (std::vector<std::string>{
                            "G0M 1 1500.0 0.0 0.0 0.0 0.0 120.0 0.0",
                            "G0H 1 1500.0 0.0 0.0 0.0 0.0 120.0 0.0",
                            "G0M 1 1500.0 0.0 0.0 0.0 0.0 150.0 0.0",
                            "G0H 1 1500.0 0.0 0.0 0.0 0.0 150.0 0.0",
                            "G0ZH 1 600.0 0.0 0.0 0.0 0.0 90.0 0.0",
                            "TP8T 1 2000.0 0.0 0.0 0.0 15.0 0.0 0.0",
                        }));
}

// A post: plain bolt holes only; the side follows the face and the
// counterbore, the offset turns with the side.
TEST_F(NcHoles, Kind1DrillingOfAPostWorkedByHand) {
    TKakoBuilder b;
    b.MemberKind(0).Name("C1").Size(273000, 10500, 10500).Level(1);
    TKakoData& k = b.Get();
    AddHole(k, Hole(0, 0, 0, 100000, 2000, 0));  // through from S: side S
    AddHole(k, Hole(0, 0, 3, 110000, 2000, 0));  // through from W: side E, offset turned
    THoleRec bored = Hole(0, 0, 1, 120000, 2000, 0);
    bored.Counterbore = 2000;  // counterbored from E: side W
    AddHole(k, bored);
    AddHole(k, Hole(2, 0, 0, 130000, 2000, 0));  // a doubled-beam class: none on a post
    EXPECT_EQ(Kind1(k), (std::vector<std::string>{
                            "TP8S 1 1000.0 0.0 0.0 0.0 20.0 0.0 0.0",
                            "TP8E 1 1100.0 0.0 0.0 0.0 -20.0 0.0 0.0",
                            "TP8ZW 1 1200.0 0.0 0.0 0.0 20.0 0.0 0.0",
                        }));
}

// From the model to the files: a beam 4 m long with one doubled-beam bolt
// 1500 mm from its start, 120 mm up, through from the far side. Kind 1
// drills it from both sides, kind 3 from the other side; kind 12, which
// builds each piece itself, writes one hole record at 1500 mm, 120 mm up.
class NcHolesFromTheModel : public NcHoles {
protected:
    void SetUp() override {
        NcHoles::SetUp();
        Model().LevelHeights = {0, 50000, 330000, 610000, 610000, 610000, 610000};
        TBeamRec r{};
        r.Floor = 2;
        r.Width = 10500;
        r.Depth = 24000;
        r.JointNo1 = r.JointNo2 = -1;
        r.Line = {{0, 0}, {400000, 0}};
        r.Line2 = r.Line;
        beam = AddBeam(Model(), r, 0, 0);
        TBoltRec bolt{};
        bolt.Host = MemberIdFromIndex(Model(), OfsAddress(kBaseBeam, beam));
        bolt.Code = 31;
        bolt.Side = 2;  // the far side
        bolt.X = 150000;
        bolt.Params.set(0, 12000);
        Model().Bolts.Append(bolt);
    }
    TScopedModel model;
    TModelJointRulesScope rules;  // the full build names the ends by them
    int32_t beam = 0;
};

// A sill 3640 mm long with two anchor bolts 300 and 3000 mm from its start:
// the hole table holds both, drilled from the top, owned by the anchors' types.
// The kind-1, kind-3 and kind-12 machines drill nothing from a sill's top.
TEST_F(NcHolesFromTheModel, AnchorBoltsOfASillAndTheWritersThatTakeThem) {
    TSillRec r{};
    r.Width = r.Depth = 10500;
    r.JointNo1 = r.JointNo2 = -1;
    r.Line = {{0, 200000}, {364000, 200000}};
    r.Line2 = r.Line;
    const int32_t sill = AddSill(Model(), r);
    for (const auto& [id, x] : {std::pair{3, 30000.0}, std::pair{4, 300000.0}}) {
        TAnkBoltRec a{};
        a.Owner = MemberIdFromIndex(Model(), OfsAddress(kBaseSill, sill));
        a.ID = id;
        a.TypeCode = id - 2;  // the anchor-bolt master codes 1 and 2
        a.X = x;
        a.Y = 200000;
        Model().AnkBolts.Append(a);
    }
    ASSERT_TRUE(set->EnvIni);
    set->EnvIni->AnchorNcOutput = 0;  // the anchors are drilled by the precut
    auto k = std::make_unique<TKakoData>();
    ASSERT_EQ(MakeKakoData(Model(), KakoMode({0}), *set, OfsAddress(kBaseSill, sill), *k), 0);
    const std::vector<nc_fields::TCutItem> items = nc_fields::CutItems(*k);
    ASSERT_EQ(items.size(), 2u);
    const struct {
        double Pos;
        Integer Ref;
    } worked[] = {{30000, 38000001}, {300000, 38000002}};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(items[i].Pos, worked[i].Pos, 1e-6);
        EXPECT_EQ(items[i].Flags, 2);  // from the top
        EXPECT_EQ(items[i].Kind, 0);
        EXPECT_NEAR(items[i].CutParam, 1600, 1e-6);
        EXPECT_EQ(items[i].HardwareRef, worked[i].Ref);
    }
    for (const std::string& e : Kind1(*k)) EXPECT_EQ(e.find("G0"), std::string::npos) << e;
    for (const std::string& e : Kind1(*k)) EXPECT_EQ(e.find("TP8"), std::string::npos) << e;
}

TEST_F(NcHolesFromTheModel, ADoubledBeamBoltReachesTheKind1AndKind12Files) {
    auto k = std::make_unique<TKakoData>();
    ASSERT_EQ(MakeKakoData(Model(), KakoMode({0}), *set, OfsAddress(kBaseBeam, beam), *k), 0);
    ASSERT_EQ(k->HoleCount, 1);
    const std::vector<std::string> entries = Kind1(*k);
    ASSERT_GE(entries.size(), 2u);
    const std::vector<std::string> drilled(entries.end() - 2, entries.end());
    EXPECT_EQ(drilled, (std::vector<std::string>{"G0M 1 1500.0 0.0 0.0 0.0 0.0 120.0 0.0",
                                                 "G0H 1 1500.0 0.0 0.0 0.0 0.0 120.0 0.0"}));

    // Kind 3 drills it from the near side (face 2) at 1500 mm, 120 mm up,
    // through (1 mm).
    {
        TScopedGlobal<TBuildInfoRec> info{OpenBuildInfo()};
        OpenBuildInfo().FloorCount = 2;
        auto set3 = NcTestSettings(folder.Path(), 3, "シンクス");
        NumberFaceMarks(*set3->MachineIni);
        TOU002Writer w3{Model()};
        w3.PrepareNcOutput(*set3);
        w3.CollectNcMembers(*set3, false, env, *k, nullptr);
        const std::vector<std::string>& lines = w3.MemberLines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), "2,0,1500,P0960,0,0,4,0,120,0,0,0,0,0,1"), lines.end());
    }

    TBuilder owner;
    owner.SetItem(9, "B705");
    owner.Save(folder.Path());
    TScopedGlobal<std::string> tmp{gTmpPath, folder.Path() + "tmp/"};
    ForceDirectories(gTmpPath);
    auto set12 = NcTestSettings(folder.Path(), 12);
    TOU013Writer w{Model()};
    w.PrepareNcOutput(*set12);
    w.CollectNcMembers(*set12, false, env, *k, nullptr);
    std::string path = gTmpPath;
    w.WriteNcFiles(*set12, path, 0);
    EXPECT_NE(w.FileLines().IndexOf("1500,10,120,0,0,0,0"), -1) << w.FileLines().Text();
}

// A hold-down bolted through a 105 x 105 post on storey 1: kind 3 drills
// its hole from the face opposite the hardware. The input set the hardware
// 150 mm east of the centre, on the east face's centre, or 20 mm north of
// that; the master's one spacing puts the hole 100 mm up the post. Worked
// by hand for every angle of the post, the turned post as the unturned:
// the hole on the east face (side 1), drilled from the west slot, 100 mm
// from the foot, offset 0 or +20 mm along the face (side 1 keeps the sign).
// The turned outline alone would put a 30-degree post's hole on its south
// face 150 sin 60 = 129.9 mm off centre, off the post.
TEST_F(NcHolesFromTheModel, AHoldDownHoleOfATurnedPostInTheKind3File) {
    auto hd = std::make_unique<TList_MastGeneral>();
    auto row = std::make_unique<TMastGeneral>();
    row->Code = 5;
    row->Ints[3] = 1000;  // 100 mm, in tenths
    hd->Add(std::move(row));
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> master(gMastHoleDown, std::move(hd));
    TScopedGlobal<TBuildInfoRec> info{OpenBuildInfo()};
    OpenBuildInfo().FloorCount = 2;
    auto set3 = NcTestSettings(folder.Path(), 3, "シンクス");
    NumberFaceMarks(*set3->MachineIni);
    // The pattern record: the west slot (4), 100 mm up, P0980, no
    // counterbore depth, the offset along the face, the 100 tool (1).
    const struct {
        double Aside;
        const char* Line;
    } worked[] = {{0, "4,0,100,P0980,0,0,3,0,0,3,0,0,1"}, {20, "4,0,100,P0980,0,0,3,0,0,3,20,0,1"}};
    for (const auto& [aside, line] : worked) {
        for (const double angle : {0.0, 20.0, 300.0, 450.0, -20.0}) {
            Model().Columns.Clear();
            Model().HoldDowns.Clear();
            TColmRec c{};
            c.ColmType = 1;
            c.Width = c.Depth = 10500;
            c.FloorLo = 1;
            c.FloorHi = 2;
            c.JointNo1 = c.JointNo2 = -1;
            c.Pos = c.RefPoint = {91000, 91000};
            c.Angle = angle;
            const int32_t at = AddColm(Model(), c, false);
            THoldDownRec h{};
            h.HardwareCode = 5;
            h.UpperColumnID = MemberIdFromIndex(Model(), OfsAddress(kBaseColumn, at));
            h.Position = {91000 + 15000, 91000 + aside * 100};
            AddHoldDown(Model(), h);
            auto k = std::make_unique<TKakoData>();
            ASSERT_EQ(MakeKakoData(Model(), KakoMode({0}), *set3, OfsAddress(kBaseColumn, at), *k), 0);
            TOU002Writer w3{Model()};
            w3.PrepareNcOutput(*set3);
            w3.CollectNcMembers(*set3, true, env, *k, nullptr);
            std::vector<std::string> drilled;
            for (const std::string& l : w3.MemberLines())
                if (l.find(",P0980,") != std::string::npos) drilled.push_back(l);
            EXPECT_EQ(drilled, std::vector<std::string>{line}) << angle << " " << aside;
        }
    }
}

// The one-member check of a post cut to the roof when the roof is built to
// its lines: the kind-1 file is written into the check's folder.
TEST_F(NcHolesFromTheModel, TheOneMemberCheckOfAPostUnderTheRoofWritesItsFile) {
    RegisterNcWriters();
    ScriptedDialogs().Reset();
    TScopedGlobal<TClear> clear(gRoofClearance);
    gRoofClearance.RoofSpec = 1;
    TScopedGlobal<std::string> tmp{gTmpPath, folder.Path() + "tmp/"};
    TColmRec c{};
    c.ColmType = 1;
    c.Width = c.Depth = 10500;
    c.FloorLo = 1;
    c.FloorHi = 2;
    c.JointNo1 = c.JointNo2 = -1;
    c.Pos = c.RefPoint = {91000, 91000};
    c.HeadFlag = 1;
    const Integer post = MemberIdFromIndex(Model(), OfsAddress(kBaseColumn, AddColm(Model(), c, false)));
    std::string out;
    EXPECT_TRUE(RunSingleMemberNcCheck(Model(), *set, env, post, nullptr, &out));
    EXPECT_TRUE(FileExists(out + "見本邸.CSV")) << out;
    // Only the note that the checking program is not set.
    EXPECT_EQ(ScriptedDialogs().LastText(), "NCCheckJ.exeが設定されていない。");
}

}  // namespace

}  // namespace nc_holes_test
