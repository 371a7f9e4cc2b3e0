/*
 * Runs the OU008 writer on hand-built member records and compares the CSV bytes it leaves in a
 * private folder with lines worked out by hand. A run goes through PrepareNcOutput, one
 * CollectNcMembers per member and then WriteNcFiles, and the tests steer it through the machine
 * settings in set, which keep their values between runs of one test. Record lengths are in
 * hundredths of a millimetre and the output is in millimetres with one decimal, so 273000 is
 * written as 2730.0. An output line holds the member's head, its ASS position entries and, where a
 * KakoList row applies, its PRC processing entries. The record type and the shared text helpers
 * are also tested directly, without a writer.
 */
#include "core/paths/open_project_testing.h"
#include "nc/OU008/ou008_writer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/settings/nc_settings.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "errorcheck/error_kinds.h"
#include "model/tables/building_model.h"
#include "nc/common/nc_text.h"
#include "nc/tests/kako_builder.h"
#include "nc/tests/nc_test_helpers.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "tests/support/master_rows.h"
#include "tests/support/scoped_global.h"

namespace {

// The members depend on their order: folder must be built first, because dataDir and set take
// their paths from it, and it must be destroyed last.
class OU008Writer : public ::testing::Test {
protected:
    void SetUp() override {
        ForceDirectories(Out());
        SetOwner("見本邸");
        // The master tables are a global, so each test builds its own and TearDown drops it; no
        // row passes from one test to the next.
        gMastSet = std::make_unique<TMastSet>();
        // The "?" parts species from grade: code 7 is written as KND=スギ,GRD=特一, while code 8 has
        // no "?" and gives an empty GRD.
        AddMasterRow(gMastSet->GetSheet(0), 7, "スギ?特一");
        AddMasterRow(gMastSet->GetSheet(0), 8, "ヒノキ");
    }
    void TearDown() override { gMastSet.reset(); }

    // Saves the name into the folder that dataDir makes the open project. The writer takes both
    // the file name and the text of the 06 entry from it, so calling this again before a run
    // changes both.
    void SetOwner(const std::string& Name) {
        TBuilder b;
        b.SetItem(0, Name);
        b.Save(folder.Path());
    }
    std::string Out() const { return folder.Path() + "out/"; }
    std::string Bytes(const std::string& Rel) const { return LoadFileBytes(Out() + Rel); }

    // The standard beam: 2730.0 mm long with a 210 x 105 mm section, on storey 2, from ろ2 to ろ5.
    // It is returned by value, so the caller must keep the builder alive while Run works on the
    // pointer from Get().
    static TKakoBuilder Beam() {
        TKakoBuilder b;
        b.MemberKind(1).Name("B3").Size(273000, 21000, 10500).MaterialCode(7).Level(2).AlongY(false);
        b.StartAddress("ろ", "2").EndAddress("ろ", "5");
        return b;
    }
    // One run of the writer over the given members; IsPost per member kind.
    void Run(std::initializer_list<TKakoData*> Members) {
        // A new writer for each run, so members collected by an earlier run of the same test do
        // not turn up again.
        TOU008Writer w{Model()};
        w.PrepareNcOutput(*set);
        // Only kinds 0 and 6 are passed as posts; the other kinds in these tests go in as
        // horizontal members.
        for (TKakoData* k : Members) w.CollectNcMembers(*set, k->KakoKind == 0 || k->KakoKind == 6, env, *k, nullptr);
        std::string path = Out();
        w.WriteNcFiles(*set, path, 1);
        // WriteNcFiles gets the path in a variable, and this writer is expected to leave it as the
        // folder it was given.
        EXPECT_EQ(path, Out());
    }

    TPrivateFolder folder{"nuperaku-ou008-"};
    TScopedOpenProjectDir dataDir{folder.Path()};
    std::unique_ptr<TNCSet> set = Settings();
    // An empty joint settings file and no machine files: every value takes
    // its default.
    std::unique_ptr<TNCSet> Settings() const {
        return NcTestSettings(folder.Path(), 1);
    }
    TErrorEnvSet env;
};

// With default settings an ASS entry is a digit, a two-digit code, a position in mm and a text.
// Here 00 and 02 carry the start and end addresses at 0 and at the length, 05 the member name, 06
// the owner and 01 the storey.
TEST_F(OU008Writer, BeamLineWorkedByHand) {
    auto beam = Beam();
    Run({&beam.Get()});
    EXPECT_EQ(Bytes("見本邸.CSV"),
              "NAM=梁－B3,SIZ=(2730.0 210.0 105.0),KND=スギ,GRD=特一,"
              "ASS=(1 00 0.0 ろ2,1 02 2730.0 ろ5,1 05 0.0 B3,1 06 0.0 見本邸,1 01 2730.0 2F)\r\n");
}

TEST_F(OU008Writer, ColumnEntriesOfBothSetsAndMirror) {
    TKakoBuilder col;
    col.MemberKind(0).KindCode(1).Name("C1").Size(270000, 10500, 10500).MaterialCode(8).Level(1);
    // With no end address the 12 entry is still written, only with an empty text after its
    // position.
    col.StartAddress("い", "1").EndAddress("", "");
    // 5000 is 50.0 mm. It moves the printed address in from the end: to 2700 - 50 = 2650.0 in the
    // mirrored run, and to 50.0 in the second run, which is not mirrored.
    set->MachineIni->PrintVertEnd = 5000;
    set->MachineIni->ColmFR = 1;
    Run({&col.Get()});
    // Set B, mirrored: 00 at L - T, 10 at L, 12 at 0, names at 0, storey at L.
    EXPECT_EQ(Bytes("見本邸.CSV"),
              "NAM=管柱－C1,SIZ=(2700.0 105.0 105.0),KND=ヒノキ,GRD=,"
              "ASS=(0 00 2650.0 い1,0 10 2700.0 い1,0 12 0.0 ,0 05 0.0 C1,0 06 0.0 見本邸,0 02 2700.0 1F)\r\n");

    // This value selects the other entry set, in which storey and address share one text, such as
    // "1Fい1".
    set->MachineIni->FeedDirection = 1;
    set->MachineIni->ColmFR = 0;
    auto beam = Beam();
    // With one half of the start address blank, the whole address is left out: the start entry
    // reads "2F", not "2Fろ", while the end still gives "2Fろ5".
    beam.StartAddress("ろ", "").AlongY(true);
    Run({&col.Get(), &beam.Get()});
    // The file is replaced, not appended to: it holds just the two members of this run, in the
    // order they were collected.
    EXPECT_EQ(Bytes("見本邸.CSV"),
              "NAM=管柱－C1,SIZ=(2700.0 105.0 105.0),KND=ヒノキ,GRD=,"
              "ASS=(0 02 50.0 1Fい1,0 05 0.0 C1,0 06 0.0 見本邸)\r\n"
              "NAM=梁－B3,SIZ=(2730.0 210.0 105.0),KND=スギ,GRD=特一,"
              "ASS=(0 02 0.0 2F,0 00 2730.0 2Fろ5,0 05 0.0 B3,0 06 0.0 見本邸)\r\n");
}

TEST_F(OU008Writer, FolderSplitByGroup) {
    // With the split on, the output goes into one subfolder per member group, each with its own
    // file named after the owner.
    set->MachineIni->FolderSplit = 1;
    TKakoBuilder strut, post, joist;
    strut.MemberKind(6).Name("T1").Size(90000, 9000, 9000).Level(3);
    post.MemberKind(0).KindCode(0).Name("P1").Size(600000, 12000, 12000).Level(1);
    joist.MemberKind(7).Name("J1").Size(90000, 4500, 4500);
    auto beam = Beam();
    Run({&strut.Get(), &beam.Get(), &joist.Get(), &post.Get()});
    // Without mirroring and with no print distance set, 00 and 10 stand at 0.0, and 12, the names
    // and the storey at the length, here 900.0. No material was given, so KND and GRD stay empty.
    const std::string strutLine =
        "NAM=小屋束－T1,SIZ=(900.0 90.0 90.0),KND=,GRD=,"
        "ASS=(0 00 0.0 ,0 10 0.0 ,0 12 900.0 ,0 05 900.0 T1,0 06 900.0 見本邸,0 02 900.0 3F)\r\n";
    const std::string postLine =
        "NAM=通柱－P1,SIZ=(6000.0 120.0 120.0),KND=,GRD=,"
        "ASS=(0 00 0.0 ,0 10 0.0 ,0 12 6000.0 ,0 05 6000.0 P1,0 06 6000.0 見本邸,0 02 6000.0 1F)\r\n";
    // The strut (kind 6) shares the 通柱 file with the through post (kind 0, KindCode 0), in the
    // order of collection. KindCode 1 is what makes a 管柱, so that file stays empty here.
    EXPECT_EQ(Bytes("通柱/見本邸.CSV"), strutLine + postLine);
    EXPECT_EQ(Bytes("管柱/見本邸.CSV"), "");
    // rfind with position 0 is a "starts with" test: only the opening of this file is fixed, not
    // what may follow the beam.
    EXPECT_EQ(Bytes("横架材/見本邸.CSV").rfind("NAM=梁－B3,", 0), 0u);
    // Groups without a member still get their file, empty.
    for (const char* f : {"屋根材", "パネル", "その他"}) {
        EXPECT_TRUE(FileExists(Out() + f + "/見本邸.CSV")) << f;
        EXPECT_EQ(Bytes(std::string(f) + "/見本邸.CSV"), "") << f;
    }
}

TEST_F(OU008Writer, NoMemberGivesEmptyFile) {
    Run({});
    // Existence is checked apart from the content, so an empty file is told from none at all.
    EXPECT_TRUE(FileExists(Out() + "見本邸.CSV"));
    EXPECT_EQ(Bytes("見本邸.CSV"), "");
}

TEST_F(OU008Writer, BlankProcessingNameServesAnEndWithoutHardware) {
    // The first field is the name to match and the second the code that is printed. The blank name
    // serves both ends of the beam, which have no hardware, so E1 appears twice; the row for "X"
    // matches nothing and E2 is not written.
    set->MachineIni->KakoList.Add(",E1,M1,0,,0");
    set->MachineIni->KakoList.Add("X,E2,M2,0,,0");
    auto beam = Beam();
    Run({&beam.Get()});
    const std::string line = Bytes("見本邸.CSV");
    EXPECT_NE(line.find("2F),PRC=(E1 1 0.0 0.0 0.0 0.0 0.0 0.0 0.0),PRC=(E1 1 0.0 0.0 0.0 0.0 0.0 0.0 0.0)\r\n"),
              std::string::npos);
}

// The three rows lack the sixth field, hold 256 where the limit is that of a byte, and hold a
// letter where a number belongs. PrepareNcOutput accepts them; the error comes when a member is
// collected.
TEST_F(OU008Writer, BadProcessingLineEndsTheCheck) {
    for (const char* bad : {",E1,M1,0,", ",E1,M1,256,,0", ",E1,M1,x,,0"}) {
        // The settings outlive the loop pass, so the previous bad row has to go for each one to be
        // tested alone.
        set->MachineIni->KakoList.Clear();
        set->MachineIni->KakoList.Add(bad);
        auto beam = Beam();
        TOU008Writer w{Model()};
        w.PrepareNcOutput(*set);
        EXPECT_THROW(w.CollectNcMembers(*set, false, env, beam.Get(), nullptr), EConvertError) << bad;
    }
}

TEST_F(OU008Writer, NotchBraceAndRafterSeatEntries) {
    // Names beginning with "@" stand for a kind of work, not for a piece of hardware: notch, brace
    // and rafter seat. No blank-name row is listed, so the beam's ends add no PRC entry.
    for (const char* l : {"@NB,e,NB,0,,0", "@HB,e,HB,0,,0", "@MT1,e,MT1,0,,0"}) set->MachineIni->KakoList.Add(l);
    auto beam = Beam();
    TKakoData& k = beam.Get();
    // A housing on the front face: depth 210 - 90 = 120 mm; one with no depth gives nothing.
    k.MidJointCount = 2;
    // MidJoints is filled from index 1 up to MidJointCount. The second housing has a partner only
    // 90 mm deep at level 90 mm, so its depth is 90 - 90 = 0 and the output holds a single NB
    // entry.
    for (int i = 1; i <= 2; ++i) {
        TMidJointRec& p = k.MidJoints[i];
        ClearMidJointRec(p);
        p.Pos = 50000 * i;
        p.FaceUsed.set(0, 1);
        TKanaRec kana{};
        kana.Code = 19;
        p.FaceJoint.set(0, kana);
        p.PartnerDepth.set(0, i == 1 ? 21000 : 9000);
        p.PartnerLevel.set(0, 9000);
        p.PartnerWidth.set(0, 10500);
    }
    TBeamHiuchi* b = k.HiuchiList.Add();
    b->Pos = 150000;
    b->NotchDepth = 3000;
    // The side arrays are indexed by -1 and 1, not from 0; this brace uses side -1 only.
    b->SideUsed[-1] = 1;
    b->BraceType[-1] = 0;
    TKanaRec brace{};
    brace.Code = 50;
    b->BraceJoint[-1] = brace;
    // The 90 mm brace width comes out as 127.3, which is 90 times the square root of 2. The 30.0
    // before it in the entry is the notch depth.
    b->BraceWidth[-1] = 9000;
    b->BraceDepth[-1] = 9000;
    b->LevelDiff[-1] = 1000;
    // The two lists are the two sides of the beam: their entries carry the half width 105 / 2 =
    // 52.5 with opposite signs.
    TBeamTaru* t0 = k.TaruList[0].Add();
    t0->SeatLength = 4500, t0->Rise = 400, t0->Drop = 1000, t0->Centre = 100000;
    // Before the start: width 45/2 - 10 = 12.5 mm, position halfway into it, 6.25 mm.
    TBeamTaru* t1 = k.TaruList[1].Add();
    // The seat would reach from -10 - 22.5 = -32.5 to 12.5 mm, and only the part on the beam is
    // written. Its middle, 6.25, is rounded away from zero to 6.3.
    t1->SeatLength = 4500, t1->Rise = 400, t1->Drop = 1000, t1->Centre = -1000;
    Run({&k});
    EXPECT_EQ(Bytes("見本邸.CSV"),
              "NAM=梁－B3,SIZ=(2730.0 210.0 105.0),KND=スギ,GRD=特一,"
              "ASS=(1 00 0.0 ろ2,1 02 2730.0 ろ5,1 05 0.0 B3,1 06 0.0 見本邸,1 01 2730.0 2F),"
              "PRC=(NB 1 500.0 0.0 120.0 105.0 0.0 0.0 0.0),"
              "PRC=(HB 1 1500.0 30.0 35.0 127.3 0.0 0.0 0.0),"
              "PRC=(MT1 1 1000.0 27.5 0.0 45.0 52.5 10.0 0.0),"
              "PRC=(MT1 1 6.3 -27.5 0.0 12.5 -52.5 10.0 0.0)\r\n");
}

// A column's foot fitting: the record's plan offsets (12 and 34 mm) and its
// variant pick value 4 and 5 and the side of the face text, the post's face
// flags (8 and 11 mark the north and west corners) the corner mark "C".
TEST_F(OU008Writer, ColumnFootFittingTakesItsOffsetsVariantAndCornerFromTheRecord) {
    // Swaps in an empty hardware list for this test; the scoped object puts the former one back
    // when the test ends, so it has to stay a named local.
    TScopedGlobal<std::unique_ptr<TList_MetalData>> colm{gMastColmMetal, std::make_unique<TList_MetalData>()};
    AddMetalRow(*gMastColmMetal, 3, "HD15", {});
    // Makes the printed code carry the face text: the row's "E" is followed by "C" at a corner,
    // the side letter and "F".
    set->MachineIni->FaceInfo = 1;
    set->MachineIni->KakoList.Add("HD15,E,M,0,,0");
    struct Case {
        double Variant;
        Cardinal Flags;
        const char* Entry;
    };
    // Variant 1 writes the offsets as 12 and -34, variant 0 as 34 and 12. Bit 11 turns east to
    // west under variant 1, but under variant 0 the side stays south and only the "C" is added.
    const Case cases[] = {
        {1, 0, "PRC=(EEF 1 0.0 0.0 0.0 0.0 12.0 -34.0 0.0)"},
        {0, 0, "PRC=(ESF 1 0.0 0.0 0.0 0.0 34.0 12.0 0.0)"},
        {1, 1u << 11, "PRC=(ECWF 1 0.0 0.0 0.0 0.0 12.0 -34.0 0.0)"},
        {0, 1u << 8, "PRC=(ECNF 1 0.0 0.0 0.0 0.0 34.0 12.0 0.0)"},
        {0, 1u << 11, "PRC=(ECSF 1 0.0 0.0 0.0 0.0 34.0 12.0 0.0)"},
    };
    for (const Case& c : cases) {
        TKakoBuilder col;
        col.MemberKind(0).KindCode(1).Name("C7").Size(270000, 10500, 10500).Level(1);
        TKakoData& k = col.Get();
        k.StartJoint.Code = 1;
        // Slot 0 names the hardware by its master code, the 3 added above; through it the fitting
        // gets the name "HD15" that the KakoList row is matched on.
        k.StartJoint.Values.set(0, 3);
        k.StartJoint.Values.set(2, c.Variant);
        k.StartJoint.Real145 = 1200;
        k.StartJoint.Real153 = 3400;
        k.PostFlags = c.Flags;
        Run({&k});
        EXPECT_NE(Bytes("見本邸.CSV").find(c.Entry), std::string::npos) << c.Entry << "\n" << Bytes("見本邸.CSV");
    }
}

// A beam's housing on the front face with the machine working from the
// stock (ZaiLong 1): the entry moves by the record's start extension
// (25 mm) and its values are the joint's depth (OffsetA, 15 mm) and the
// notch depth 210 - 20 (the joint's side value) - 90 = 100 mm; the end
// entries stay where they are.
TEST_F(OU008Writer, StockAllowanceAndHousingValuesComeFromTheRecord) {
    set->MachineIni->ZaiLong = 1;
    set->MachineIni->KakoList.Add("@NB,e,NB,0,,0");
    // The blank name gives an E0 entry for each end. They stand before the notch and stay at 0.0,
    // which shows that the start extension moves the notch alone: 500 + 25 = 525.0.
    set->MachineIni->KakoList.Add(",E0,M0,0,,0");
    auto beam = Beam();
    TKakoData& k = beam.Get();
    k.StartExtension = 2500;
    k.MidJointCount = 1;
    TMidJointRec& p = k.MidJoints[1];
    ClearMidJointRec(p);
    p.Pos = 50000;
    p.FaceUsed.set(0, 1);
    TKanaRec kana{};
    kana.Code = 19;
    // Slot 1 is the side value, 20 mm here, that is taken off the notch depth.
    kana.Values.set(1, 2000);
    kana.Real145 = 1500;
    p.FaceJoint.set(0, kana);
    p.PartnerDepth.set(0, 21000);
    p.PartnerLevel.set(0, 9000);
    p.PartnerWidth.set(0, 10500);
    Run({&k});
    const std::string line = Bytes("見本邸.CSV");
    EXPECT_NE(line.find("PRC=(E0 1 0.0 0.0 0.0 0.0 0.0 0.0 0.0),PRC=(E0 1 0.0 0.0 0.0 0.0 0.0 0.0 0.0),"
                        "PRC=(NB 1 525.0 15.0 100.0 105.0 0.0 0.0 0.0)"),
              std::string::npos)
        << line;
}

// A column joined on its south face by a beam's fitting: the face's bearing
// flag (MarkOnly) selects the bearing entries, and the fitting's height
// offset (30 mm) less the hardware's reference depth (50 mm) is value 3.
TEST_F(OU008Writer, ColumnJointPointBearingAndHeightOffsetFromTheRecord) {
    TScopedGlobal<std::unique_ptr<TList_MetalData>> beamHw{gMastBeamMetal, std::make_unique<TList_MetalData>()};
    AddMetalRow(*gMastBeamMetal, 5, "羽子板", {{TBeamHardwareColumns::ReferenceDepth, 5000}});
    set->MachineIni->KakoList.Add("羽子板,e,HK,0,,0");
    set->MachineIni->KakoList.Add("BR,e,BR,0,,0");
    // Ties the fitting to the bearing entry: when the face is flagged, 羽子板 is written as BR
    // instead of HK, and the 10 is added to value 3.
    set->MachineIni->MotaseList.Add("羽子板,1,BR,10,1");
    for (int bearing : {0, 1}) {
        TKakoBuilder col;
        col.MemberKind(0).KindCode(1).Name("C7").Size(270000, 10500, 10500).Level(1);
        TKakoData& k = col.Get();
        k.MidJointCount = 1;
        TMidJointRec& p = k.MidJoints[1];
        ClearMidJointRec(p);
        // Pos and PartnerLevel differ on purpose. The plain entry stands at the partner's level,
        // 2400.0, with 30 - 50 = -20.0; the bearing entry stands at the column's length and uses
        // Pos in its value: 10 - 20 + 200 = 190.0.
        p.Pos = 250000;
        p.FaceUsed.set(0, 1);
        p.MarkOnly.set(0, static_cast<Byte>(bearing));
        TKanaRec kana{};
        kana.Code = 1;
        kana.Values.set(0, 5);
        kana.Real161 = 3000;
        p.FaceJoint.set(0, kana);
        p.PartnerLevel.set(0, 240000);
        Run({&k});
        const std::string line = Bytes("見本邸.CSV");
        // Bearing: at L with value 3 = 10 + (30 - 50) + (2700 - 2500) mm.
        const char* entry = bearing ? "PRC=(BR 1 2700.0 0.0 0.0 190.0 0.0 0.0 0.0)"
                                    : "PRC=(HK 1 2400.0 0.0 0.0 -20.0 0.0 0.0 0.0)";
        EXPECT_NE(line.find(entry), std::string::npos) << bearing << "\n" << line;
    }
}

// A column fitting standing on a beam (placement kind 7, column hardware of
// kind 50): the face passed to the lookup names the joining member's end,
// the far end ("R") when the record's PartnerEnd is set, else the start ("F").
TEST_F(OU008Writer, ColumnFittingOnABeamNamesThePartnersEnd) {
    TScopedGlobal<std::unique_ptr<TList_MetalData>> colm{gMastColmMetal, std::make_unique<TList_MetalData>()};
    TScopedGlobal<std::unique_ptr<TMetalMaker>> maker{gMetalMaker, std::make_unique<TMetalMaker>()};
    // The placement kind is read from a global, so the test installs its own object for as long as
    // it runs.
    gMetalMaker->Kind = 7;
    AddMetalRow(*gMastColmMetal, 4, "柱金物", {{TColumnHardwareColumns::Kind, 50}});
    set->MachineIni->FaceInfo = 1;
    set->MachineIni->KakoList.Add("柱金物,e,K,0,,0");
    for (int end : {0, 1}) {
        auto beam = Beam();
        TKakoData& k = beam.Get();
        k.MidJointCount = 1;
        TMidJointRec& p = k.MidJoints[1];
        ClearMidJointRec(p);
        p.Pos = 100000;
        // The flag, the partner's end and the joint are stored per face and must use the same
        // index, here 2.
        p.FaceUsed.set(2, 1);
        p.PartnerEnd.set(2, static_cast<ShortInt>(end));
        TKanaRec kana{};
        kana.Code = 1;
        kana.Values.set(0, 4);
        p.FaceJoint.set(2, kana);
        Run({&k});
        // The code is the row's "K", then "R" or "F" for the partner's end; the closing "T" is the
        // same in both cases. The search stops after the position 1000.0, so the values behind it
        // are not fixed here.
        const std::string code = end ? "PRC=(KRT 1 1000.0 " : "PRC=(KFT 1 1000.0 ";
        EXPECT_NE(Bytes("見本邸.CSV").find(code), std::string::npos) << end << "\n" << Bytes("見本邸.CSV");
    }
}

// Only entries equal in the whole text are dropped, so "a" stays beside "A", and the rest keep
// their order. Equal PRC entries must both survive, since the two ends of a member can give the
// same one.
TEST(OU008Record, EqualPositionEntriesKeepTheFirst) {
    TNCData d;
    d.Reset();
    // Head is written after "NAM=" as it stands, so a bare name gives a line without SIZ, KND and
    // GRD.
    d.Head = "梁－B1";
    for (const char* e : {"1 01 10.0 A", "1 05 0.0 B", "1 01 10.0 A", "1 01 10.0 a", "1 05 0.0 B"}) d.Positions.Add(e);
    d.Processes.Add("P 1 0.0 0.0 0.0 0.0 0.0 0.0 0.0");
    d.Processes.Add("P 1 0.0 0.0 0.0 0.0 0.0 0.0 0.0");
    d.RemoveDuplicatePositions();
    EXPECT_EQ(d.ToLine(),
              "NAM=梁－B1,ASS=(1 01 10.0 A,1 05 0.0 B,1 01 10.0 a),PRC=(P 1 0.0 0.0 0.0 0.0 0.0 0.0 0.0),"
              "PRC=(P 1 0.0 0.0 0.0 0.0 0.0 0.0 0.0)");
}

TEST_F(OU008Writer, UnsafeOwnerNameWritesNothing) {
    for (const char* owner : {"../x", "", "  ", "a/b", ".hidden", "x\\y"}) {
        SetOwner(owner);
        auto beam = Beam();
        TOU008Writer w{Model()};
        w.PrepareNcOutput(*set);
        // Preparing and collecting still work with such a name; the refusal comes from
        // WriteNcFiles, before it has created anything.
        w.CollectNcMembers(*set, false, env, beam.Get(), nullptr);
        std::string path = Out();
        try {
            w.WriteNcFiles(*set, path, 1);
            ADD_FAILURE() << owner;
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.Message(), cNcUnsafeOwnerNameMessage) << owner;
        }
        EXPECT_TRUE(ListFolder(Out(), "*", faAnyFile).empty()) << owner;
        // "../x" seen from the output folder would land one level up, where the listing of that
        // folder does not look.
        EXPECT_FALSE(FileExists(folder.Path() + "x.CSV"));
    }
}

TEST(NcText, HelpersOfTheWriters) {
    EXPECT_EQ(NcMm1(273000), "2730.0");
    EXPECT_EQ(NcMm1(5), "0.1");    // 0.05 mm rounds away from zero
    EXPECT_EQ(NcMm1(-5), "-0.1");
    // The limit counts bytes, and ろ takes two: ten of them fill 20 exactly. With an "a" in front,
    // nine make 19 bytes and the tenth would be split, so it is dropped whole.
    EXPECT_EQ(NcCutBytes("ろろろろろろろろろろ", 20), "ろろろろろろろろろろ");
    EXPECT_EQ(NcCutBytes("aろろろろろろろろろろ", 20), "aろろろろろろろろろ");  // no half character
    EXPECT_TRUE(NcIsSafeFileName("見本邸"));
    EXPECT_TRUE(NcIsSafeFileName("表示"));  // trail byte 0x5C is no separator
    // Two dots in a row are refused even inside a name without a separator, and so is a control
    // character such as a tab.
    EXPECT_FALSE(NcIsSafeFileName("a..b"));
    EXPECT_FALSE(NcIsSafeFileName("a\tb"));
    // Lone lead bytes (no trail byte after them) hide nothing behind them.
    EXPECT_FALSE(NcIsSafeFileName("\x81/\x81."));
    // A name that ends in a lead byte is refused as well, as its last character is incomplete.
    EXPECT_FALSE(NcIsSafeFileName("H\x82"));
}

}  // namespace
