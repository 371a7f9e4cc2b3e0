/*
 * Checks the comma-separated files that TOU003Writer produces and the building summary that goes
 * with them. Run() is the usual path: it prepares a writer, collects the members one after another
 * and writes .KZA for members and their processing, .YGA for floor panels and .HGA for the
 * summary. A member gives a record with serial 0000, followed by the processing records that pass
 * the code list in the settings, sorted by position. Lengths go in as hundredths of a millimetre
 * and come out as millimetres. Later tests call the summary and the smaller helpers directly.
 */
#include "core/paths/open_project_testing.h"
#include "model/tables/scoped_model_testing.h"
#include "nc/OU003/ou003_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/settings/nc_machine_settings.h"
#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "errorcheck/error_kinds.h"
#include "machining/kako_record.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "nc/common/member_type_code.h"
#include "nc/common/tostem_records.h"
#include "nc/tests/kako_builder.h"
#include "nc/tests/nc_test_helpers.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "tests/support/master_rows.h"
#include "tests/support/scoped_global.h"

namespace ou003_writer_test {

using namespace nc_ou003;

namespace {

// Holds what a run reads: the project folder with its house code, a model, the build data, the
// settings and the material master. The scoped members are built in declaration order, so folder
// comes first; SetUp then fills in the values that the expected records rely on.
class OU003Writer : public ::testing::Test {
protected:
    void SetUp() override {
        ForceDirectories(Out());
        // Nine characters on purpose: the project code keeps eight, in capitals, which gives the
        // ABC12345 of the expected file names and records.
        SetHouseCode("abc123456");
        gMastSet = std::make_unique<TMastSet>();
        // Members with MaterialCode(7) find this row; its name yields the two fields ス and 甲. A
        // member without a material code leaves both fields empty.
        AddMasterRow(gMastSet->GetSheet(0), 7, "スギ?甲種");
        OpenBuildInfo().FloorCount = 2;
        // 910 mm. Half of it, 455 mm, is the divisor in the summary's GM rows.
        OpenBuildInfo().Module = 91000;
    }
    // The master is a global and not a scoped member, so it has to be released here or it would
    // outlive the test.
    void TearDown() override { gMastSet.reset(); }

    // Saves item 9 of the owner data into the project folder. A test that wants another code calls
    // this again before PrepareNcOutput.
    void SetHouseCode(const std::string& Code) {
        TBuilder b;
        b.SetItem(9, Code);
        b.Save(folder.Path());
    }
    std::string Out() const { return folder.Path() + "out/"; }
    std::string Bytes(const std::string& Name) const { return LoadFileBytes(Out() + Name); }
    // Takes pointers, so the builders must live until the call returns. The returned string is
    // path as WriteNcFiles left it: no longer the folder but the names of the files written.
    std::string Run(std::initializer_list<TKakoData*> Members) {
        TOU003Writer w{Model()};
        w.PrepareNcOutput(*set);
        for (TKakoData* k : Members) w.CollectNcMembers(*set, k->KakoKind == 0 || k->KakoKind == 6, env, *k, nullptr);
        std::string path = Out();
        w.WriteNcFiles(*set, path, 1);
        return path;
    }
    // The beam of the worked example: 3640 x 105 x 240 mm on floor 2 of 2.
    static TKakoBuilder Beam() {
        // Size takes length, height and width, while the record writes length, width and height:
        // 3640.00, 105.00, 240.00.
        TKakoBuilder b;
        b.MemberKind(1).Name("B1").Size(364000, 24000, 10500).MaterialCode(7).Level(2);
        b.StartAddress("い", "1").EndAddress("ろ", "1");
        b.Get().StartPt = {0, 0};
        b.Get().EndPt = {364000, 0};
        return b;
    }
    // Replaces the list of processing codes that reach the file; codes may be separated by commas
    // or blanks. A test expecting processing records has to call this before Run.
    void Pass(const std::string& Codes) { PassOnly(*set, Codes); }
    static std::vector<std::string> Lines(const std::string& Bytes) { return CrlfLines(Bytes); }

    TPrivateFolder folder{"nuperaku-ou003-"};
    TScopedModel model;
    TScopedOpenProjectDir dataDir{folder.Path()};
    TScopedGlobal<std::string> debugDir{gDebugDir, folder.Path() + "debug/"};
    TScopedGlobal<TBuildInfoRec> info{OpenBuildInfo()};
    std::unique_ptr<TNCSet> set = Settings();
    std::unique_ptr<TNCSet> Settings() const {
        auto s = NcTestSettings(folder.Path(), 4);
        // Tests change MachineIni directly, so it is created here when the settings come without
        // one.
        if (!s->MachineIni) s->MachineIni = std::make_unique<TMachineIni>(folder.Path() + "Master", "トステム");
        return s;
    }
    TErrorEnvSet env;
};

// Start and end differ in X alone, which gives the direction 2 at the end of the record. The
// member name B1 does not appear; its field is filled only when the debug marker exists. The
// returned path holds the three file names separated by carriage returns.
TEST_F(OU003Writer, BeamRecordWorkedByHand) {
    auto beam = Beam();
    const std::string path = Run({&beam.Get()});
    EXPECT_EQ(Bytes("ABC12345.KZA"),
              "ABC12345,BE,2,0000,0,0000,ス,甲,3640.00,105.00,240.00,い１,ろ１,,0.0,,0.0,,,,,2\r\n");
    EXPECT_EQ(Bytes("ABC12345.YGA"), "");
    EXPECT_EQ(Bytes("ABC12345.HGA"), "");  // an empty model counts nothing
    EXPECT_EQ(path, Out() + "ABC12345.KZA\r" + Out() + "ABC12345.YGA\r" + Out() + "ABC12345.HGA");
}

// Direction is 1 for a beam along Y and 3 for one that follows neither axis. The column's snap
// offset (-1000, 1500) becomes a letter and an amount for each axis, Y first: N 15.00, then W
// 10.00. The rafter's name A-12 is split at the hyphen into two fields.
TEST_F(OU003Writer, DirectionOffsetsAndRafterNames) {
    auto along = Beam();
    along.Get().EndPt = {0, 273000};
    auto skew = Beam();
    skew.Get().EndPt = {100000, 100000};
    TKakoBuilder col;
    col.MemberKind(0).KindCode(1).Name("C1").Size(270000, 10500, 10500).MaterialCode(7).Level(3);
    col.Get().SnapOffset = {-1000, 1500};
    TKakoBuilder rafter;
    rafter.MemberKind(12).Name("A-12").Size(400000, 9000, 4500).Level(3);
    rafter.StartAddress("は", "2").EndAddress("に", "3");
    Run({&along.Get(), &skew.Get(), &col.Get(), &rafter.Get()});
    const auto l = Lines(Bytes("ABC12345.KZA"));
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0].substr(l[0].size() - 2), ",1");
    EXPECT_EQ(l[1].substr(l[1].size() - 2), ",3");
    // Floor 3 of a two-storey house is the roof level "R".
    EXPECT_EQ(l[2], "ABC12345,PK,R,0000,0,0000,ス,甲,2700.00,105.00,105.00,,,N,15.00,W,10.00,,,,,");
    // A rafter gives its end address first.
    EXPECT_EQ(l[3], "ABC12345,DT,R,0000,0,0000,,,4000.00,45.00,90.00,に３,は２,,0.0,,0.0,,,A,12,");
}

TEST_F(OU003Writer, MemberNameWithDebugMarker) {
    ForceDirectories(gDebugDir);
    TStringList marker;
    // An empty list is saved, so the file has no content: its presence alone switches the name
    // field on.
    marker.SaveToFile(gDebugDir + "DebugNC");
    auto beam = Beam();
    beam.Get().Name = "梁 1";  // a blank makes the field quoted
    Run({&beam.Get()});
    EXPECT_EQ(Bytes("ABC12345.KZA"),
              "ABC12345,BE,2,0000,0,0000,ス,甲,3640.00,105.00,240.00,い１,ろ１,,0.0,,0.0,,,,\"梁 1\",2\r\n");
}

TEST(OU003ProjectCode, FromTheHouseCode) {
    struct TCase {
        std::string In, Out;
    };
    // The code becomes part of file names, so a slash, a backslash or a leading dot gives an empty
    // result, which the caller has to treat as a refusal. An empty house code is a different case
    // and gives eight zeros.
    const TCase cases[] = {
        {"abc123456", "ABC12345"},
        {"", "00000000"},
        {"邸コードabcdefg", "邸コードABCD"},  // eight characters, not bytes
        {"a/b", ""},
        {"..", ""},
        {".abc", ""},
        {"ab\\c", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ProjectCodeOf(c.In), c.Out) << c.In;
}

// Collecting still works with such a code; the exception comes from WriteNcFiles, which leaves
// path as the folder it was given. Both names checked at the end stand for the same place, one
// level above the output folder.
TEST_F(OU003Writer, UnsafeHouseCodeWritesNothing) {
    SetHouseCode("../x");
    auto beam = Beam();
    TOU003Writer w{Model()};
    w.PrepareNcOutput(*set);
    w.CollectNcMembers(*set, false, env, beam.Get(), nullptr);
    std::string path = Out();
    EXPECT_THROW(w.WriteNcFiles(*set, path, 1), EInOutError);
    EXPECT_EQ(path, Out());
    EXPECT_FALSE(FileExists(Out() + "../x.KZA"));
    EXPECT_FALSE(FileExists(folder.Path() + "x.KZA"));
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
TEST(OU003Sort, KeysRoundHalfToEvenAndExchangeSortOrder) {
    EXPECT_EQ(PositionKey(100040.0), 100040);
    EXPECT_EQ(PositionKey(2.5), 2);
    EXPECT_EQ(PositionKey(3.5), 4);
    EXPECT_EQ(PositionKey(-0.4), 0);
    // Equal keys change places as the exchange sort leaves them.
    std::vector<TPendingLine> l = {{"a", 5}, {"b", 5}, {"c", 3}};
    // The first pass compares a with b (equal, no change) and then exchanges a with c, giving c,
    // b, a; the second pass leaves the equal pair alone. A stable sort would give "cab", so the
    // algorithm itself is part of the output format.
    ExchangeSortByKey(l);
    EXPECT_EQ(l[0].Line + l[1].Line + l[2].Line, "cba");
}

TEST(OU003Fields, CommaTextQuotesOnlyWhatNeedsIt) {
    // A blank, a comma, a quote or a tab puts a field in quotes, and a quote inside is doubled.
    // Empty fields stay empty without quotes, and double-byte text is left as it is.
    EXPECT_EQ(JoinCommaFields({"a", "", "い１", "a b", "x,y", "q\"t", "\t"}), "a,,い１,\"a b\",\"x,y\",\"q\"\"t\",\"\t\"");
}

// Serials are handed out before filtering and sorting. The brace takes 0001 and is then dropped,
// the notches take 0002 and 0003 in list order, and the sort by position puts 1000.40 (0003) ahead
// of 1000.60 (0002). Renumbering after the filter would break this test.
TEST_F(OU003Writer, FilteredRecordsKeepTheirSerialAndSortByPosition) {
    Pass("BC41");
    auto beam = Beam();
    TKakoData& k = beam.Get();
    auto* brace = k.HiuchiList.Add();  // C11: not in the list
    brace->SideUsed[1] = 1;
    brace->BraceType[1] = 3;
    brace->Pos = 50000;
    for (double pos : {100060.0, 100040.0}) {
        auto* s = k.SokuList.Add();
        s->NotchType = 0;
        s->Pos = pos;
        s->PartnerWidth = 10500;
        s->NotchDepth = 1500;
    }
    k.Length2 = k.Length;
    Run({&k});
    const auto l = Lines(Bytes("ABC12345.KZA"));
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[1], "ABC12345,BE,2,0000,1,0003,BC41,T,1000.40,,105.00,15.00,,,,,,");
    EXPECT_EQ(l[2], "ABC12345,BE,2,0000,1,0002,BC41,T,1000.60,,105.00,15.00,,,,,,");
}

TEST_F(OU003Writer, FaceJointsWithTheirHolePattern) {
    Pass("B021");
    // The joint finds its fitting through the first value of its record: the 8 set below is the
    // code of this row.
    TScopedGlobal<std::unique_ptr<TList_MetalData>> beams{gMastBeamMetal, std::make_unique<TList_MetalData>()};
    TMetalData hw;
    hw.SetCode(8);
    hw.SetName("梁受け");
    // Field 12 is the type of a beam fitting, which selects the digits 02 of the code B021. Field
    // 9 is the number of holes, matching the three positions set after it.
    hw.SetInt(12, 4);
    hw.SetInt(9, 3);
    for (int k = 0; k < 3; ++k) hw.SetPosA(k, TPoint3D{0, 30, 0});
    gMastBeamMetal->AddCopy(hw);
    auto beam = Beam();
    TMidJointRec m{};
    ClearMidJointRec(m);
    m.Pos = 100000;
    m.GridName.XName = "ろ";
    m.GridName.YName = "2";
    TKanaRec j{};
    j.Code = 1;
    j.Values.set(0, 8);
    for (size_t f : {0u, 1u}) {
        m.FaceUsed.set(f, 1);
        m.FaceJoint.set(f, j);
    }
    // Middle joints count from 1, and the count has to be set along with the record. Faces 0 and 1
    // of this one joint give two records, marked H and M, with the same hole pattern.
    beam.Get().MidJoints[1] = m;
    beam.Get().MidJointCount = 1;
    Run({&beam.Get()});
    const auto l = Lines(Bytes("ABC12345.KZA"));
    ASSERT_EQ(l.size(), 3u);
    // Three holes at 30 mm spacing on both faces: every hole matched, order mark 1.
    EXPECT_EQ(l[1], "ABC12345,BE,2,0000,1,0001,B021,H,1000.00,ろ２,0.00,0101,01,,,,,");
    EXPECT_EQ(l[2], "ABC12345,BE,2,0000,1,0002,B021,M,1000.00,ろ２,0.00,0101,01,,,,,");
}

// Covers fittings at both ends of a column, a beam and a 大引, with a brace on both sides of the
// beam. Serials follow the order start, end, brace sides; in the file the beam's end record, 0002,
// comes last because it lies at 3640.00.
TEST_F(OU003Writer, EndHardwareCodesAndAllowances) {
    Pass("P080,P130,B081,B020,O020,BC21,BC11");
    TScopedGlobal<std::unique_ptr<TList_MetalData>> cols{gMastColmMetal, std::make_unique<TList_MetalData>()};
    TScopedGlobal<std::unique_ptr<TList_MetalData>> beams{gMastBeamMetal, std::make_unique<TList_MetalData>()};
    // The type sits in field 10 for column fittings and in field 12 for beam fittings, so the
    // caller passes the field.
    auto add = [](TList_MetalData& L, Integer Code, int Field, Integer Type) {
        TMetalData m;
        m.SetCode(Code);
        m.SetInt(Field, Type);
        L.AddCopy(m);
    };
    add(*gMastColmMetal, 1, 10, 5);
    add(*gMastColmMetal, 2, 10, 3);
    add(*gMastBeamMetal, 3, 12, 12);
    add(*gMastBeamMetal, 4, 12, 4);
    auto joint = [](double Code) {
        TKanaRec j{};
        j.Code = 1;
        j.Values.set(0, Code);
        return j;
    };
    TKakoBuilder col;
    col.MemberKind(0).Name("C1").Size(270000, 10500, 10500).Level(1);
    col.Get().StartJoint = joint(1);
    col.Get().EndJoint = joint(2);
    auto beam = Beam();
    beam.Get().StartJoint = joint(3);
    beam.Get().EndJoint = joint(4);
    beam.Get().StartHardwareDepth = beam.Get().EndHardwareDepth = 1500;
    auto* brace = beam.Get().HiuchiList.Add();
    brace->Pos = 100000;
    // The brace arrays are indexed by side, -1 and 1. Side 1 has type 3 and gives BC11 on M; side
    // -1 keeps its default type and gives BC21 on H.
    brace->SideUsed[-1] = brace->SideUsed[1] = 1;
    brace->BraceType[1] = 3;
    brace->BoltDepth[-1] = brace->BoltDepth[1] = 1200;
    brace->BraceWidth[-1] = 9000, brace->BraceDepth[-1] = 9000, brace->LevelDiff[-1] = -500;
    brace->BoltPos[-1] = 4500, brace->BoltSide[-1] = 1, brace->NotchDepth = 1500;
    TKakoBuilder sleeper;
    sleeper.MemberKind(3).Name("O1").Size(91000, 9000, 9000).Level(1);
    sleeper.Get().StartJoint = joint(4);
    sleeper.Get().StartHardwareDepth = 1500;
    Run({&col.Get(), &beam.Get(), &sleeper.Get()});
    const auto l = Lines(Bytes("ABC12345.KZA"));
    ASSERT_EQ(l.size(), 10u);
    EXPECT_EQ(l[1], "ABC12345,PT,1,0000,1,0001,P080,F,0.00,,0.00,E,,,,,,");
    EXPECT_EQ(l[2], "ABC12345,PT,1,0000,1,0002,P130,R,2700.00,,S,,,,,,,");
    // Type 12 takes no allowance, type 4 one millimetre, on a 大引 two.
    EXPECT_EQ(l[4], "ABC12345,BE,2,0000,1,0001,B081,F,0.00,い１,15.00,,,,,,,");
    // The brace at 1000 mm: C21 with six values (90 / 2 + 5 = 50; 90 x √2 = 127.28), then C11.
    EXPECT_EQ(l[5], "ABC12345,BE,2,0000,1,0003,BC21,H,1000.00,,50.00,127.28,45.00,12.00,15.00,1,,");
    EXPECT_EQ(l[6], "ABC12345,BE,2,0000,1,0004,BC11,M,1000.00,,12.00,0,,,,,,");
    // Type 4 adds 1 mm to the depth: 15.00 + 1.00 = 16.00. On the 大引 below, the same fitting gives
    // 15.00 + 2.00 = 17.00.
    EXPECT_EQ(l[7], "ABC12345,BE,2,0000,1,0002,B020,R,3640.00,ろ１,16.00,,,,,,,");
    EXPECT_EQ(l[9], "ABC12345,OB,1,0000,1,0001,O020,F,0.00,,17.00,,,,,,,");
}

// The two hardware markers of a fitting are the joint record's second and
// third values: the first, on a column head, picks the codes of a column
// joined to a column above (table A'); the second, the fitting turned to the
// east, the side letter (the other way round for types 5 and 6), also on a
// column fitting standing on a beam.
TEST_F(OU003Writer, HardwareMarkersAreTheJointsSecondAndThirdValues) {
    Pass("P080,P130,P131,B131");
    TScopedGlobal<std::unique_ptr<TList_MetalData>> cols{gMastColmMetal, std::make_unique<TList_MetalData>()};
    for (auto [code, type] : {std::pair{1, 5}, std::pair{2, 3}}) {
        TMetalData m;
        m.SetCode(code);
        m.SetInt(10, type);
        gMastColmMetal->AddCopy(m);
    }
    auto joint = [](double Code, double Marker1, double Marker2) {
        TKanaRec j{};
        j.Code = 1;
        j.Values.set(0, Code);
        j.Values.set(1, Marker1);
        j.Values.set(2, Marker2);
        return j;
    };
    TKakoBuilder col;
    col.MemberKind(0).Name("C1").Size(270000, 10500, 10500).Level(1);
    // With marker 2 set, type 5 changes from the E of the previous test to S. At the head, type 3
    // changes from S to E, and marker 1 turns P130 into P131.
    col.Get().StartJoint = joint(1, 1, 1);  // the foot: marker 1 counts at the head only
    col.Get().EndJoint = joint(2, 1, 1);
    auto beam = Beam();
    TMidJointRec m{};
    ClearMidJointRec(m);
    m.Pos = 100000;
    m.FaceUsed.set(2, 1);
    // Face 2 gives the letter T. The 2 is looked up among the column fittings although the member
    // is a beam, hence B131.
    m.FaceJoint.set(2, joint(2, 0, 1));
    beam.Get().MidJoints[1] = m;
    beam.Get().MidJointCount = 1;
    Run({&col.Get(), &beam.Get()});
    const auto l = Lines(Bytes("ABC12345.KZA"));
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[1], "ABC12345,PT,1,0000,1,0001,P080,F,0.00,,0.00,S,,,,,,");
    EXPECT_EQ(l[2], "ABC12345,PT,1,0000,1,0002,P131,R,2700.00,,E,,,,,,,");
    EXPECT_EQ(l[4], "ABC12345,BE,2,0000,1,0001,B131,T,1000.00,,E,,,,,,,");
}

// An empty list lets nothing through, rather than standing for no filter. The member's own record
// does not depend on the list and stays.
TEST_F(OU003Writer, EmptyFilterListDropsEveryProcessingRecord) {
    set->MachineIni->KakoList.Clear();
    auto beam = Beam();
    auto* s = beam.Get().SokuList.Add();
    s->Pos = 100000;
    s->PartnerWidth = 10500;
    Run({&beam.Get()});
    EXPECT_EQ(Lines(Bytes("ABC12345.KZA")).size(), 1u);
}

// With ZaiLong set, the start extension of 30 mm is added to positions measured from the start:
// 500.00 becomes 530.00 and 510.00 becomes 540.00. The second beam's record belongs to its end and
// stays at the length, 500.00.
TEST_F(OU003Writer, StartExtensionMovesOnlyRecordsMeasuredFromTheStart) {
    Pass("BC41 BA10");
    set->MachineIni->ZaiLong = 1;
    auto shifted = Beam();
    TKakoData& a = shifted.Get();
    a.StartExtension = 3000;
    a.Length2 = a.Length;
    auto* s = a.SokuList.Add();
    s->Pos = 50000;
    s->PartnerWidth = 10500;
    auto* s2 = a.SokuList.Add();
    s2->Pos = 51000;
    s2->PartnerWidth = 10500;
    auto atEnd = Beam();
    TKakoData& b = atEnd.Get();
    b.Length = 50000;
    b.StartExtension = 3000;
    b.EndJoint.Code = 30;
    b.EndHardwareDepth = 6000;
    Run({&a, &b});
    const auto l = Lines(Bytes("ABC12345.KZA"));
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[1], "ABC12345,BE,2,0000,1,0001,BC41,T,530.00,,105.00,0.00,,,,,,");
    EXPECT_EQ(l[2], "ABC12345,BE,2,0000,1,0002,BC41,T,540.00,,105.00,0.00,,,,,,");
    EXPECT_EQ(l[4], "ABC12345,BE,2,0000,1,0001,BA10,R,500.00,ろ１,0.00,180.00,,,,,,");
}

// A seat with rise 0 is skipped before it gets a serial, so the seat that follows is 0001; a
// record dropped by the code list would have used its number up.
TEST_F(OU003Writer, RafterSeatsOfBeamsAndSlopingBeams) {
    Pass("BA41,AC42,AC51");
    auto beam = Beam();
    for (double slope : {0.0, 400.0}) {
        auto* t = beam.Get().TaruList[0].Add();
        t->SeatLength = 1000, t->Rise = slope, t->Drop = 300, t->Centre = 91000;
    }
    TKakoBuilder sloping;
    sloping.MemberKind(11).Name("N1").Size(400000, 24000, 10500).Level(2);
    sloping.Get().EndPt = {400000, 0};
    // The sloping beam is written from its other end: the start angle, 90 degrees, appears at
    // 4000.00 with R, and the end angle, 60 degrees, at 0.00 with F.
    sloping.Get().SlopedBlock.StartCutAngle = std::acos(-1.0) / 2;
    sloping.Get().SlopedBlock.EndCutAngle = std::acos(-1.0) / 3;
    auto* seat = sloping.Get().TaruList[1].Add();
    seat->Rise = 400, seat->SeatLength = 4500, seat->Centre = 100000;
    Run({&beam.Get(), &sloping.Get()});
    const auto l = Lines(Bytes("ABC12345.KZA"));
    ASSERT_EQ(l.size(), 6u);
    // Slope 0 writes no seat; slope 4 in 10: 52.50 - 10 x 10.00 / 4 = 27.50.
    EXPECT_EQ(l[1], "ABC12345,BE,2,0000,1,0001,BA41,H,910.00,,10.00,27.50,3.00,,,,,");
    EXPECT_EQ(l[2], "ABC12345,AB,2,0000,0,0000,,,4000.00,105.00,240.00,,,,0.0,,0.0,,,,,2");
    // End 1 (foot symbol) at 0 with its own angle; the seat at 4000 - 1000 mm:
    // atan 0.4 = 21.80 degrees and 4.5 x 4 = 18.00.
    EXPECT_EQ(l[3], "ABC12345,AB,2,0000,1,0002,AC51,F,0.00,,60.00,,,,,,,");
    // The 24.23 equals half the seat length of 45 mm measured along the slope: 22.5 x √(1 + 0.4²).
    EXPECT_EQ(l[4], "ABC12345,AB,2,0000,1,0003,AC42,T,3000.00,,21.80,24.23,18.00,,,,,");
    EXPECT_EQ(l[5], "ABC12345,AB,2,0000,1,0001,AC51,R,4000.00,,90.00,,,,,,,");
}

// The angle brace has one record for the whole piece, with its three values in the order they are
// stored and no end letter. The rafter has one per end; serial 0001 lies at 4000.00, so sorting
// puts 0002 first.
TEST_F(OU003Writer, AngleBraceAndRafterEnds) {
    Pass("QE11,DC80,DC81");
    TKakoBuilder brace;
    brace.MemberKind(17).Name("H1").Size(60000, 9000, 9000).Level(2);
    brace.Get().EndValues.Hiuchi = {4500, 6000, 1200};
    TKakoBuilder rafter;
    rafter.MemberKind(12).Name("3").Size(400000, 4500, 4500).Level(2);
    rafter.Get().SlopedBlock.EndCodes = {2, 1};
    Run({&brace.Get(), &rafter.Get()});
    const auto l = Lines(Bytes("ABC12345.KZA"));
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[1], "ABC12345,HB,2,0000,1,0001,QE11,,0.00,,45.00,60.00,12.00,,,,,");
    EXPECT_EQ(l[3], "ABC12345,DT,2,0000,1,0002,DC81,F,0.00,,45.00,,,,,,,");
    EXPECT_EQ(l[4], "ABC12345,DT,2,0000,1,0001,DC80,R,4000.00,,45.00,,,,,,,");
}

// The hip is also written from its other end: the start depth of 30 mm comes out at 5000.00 under
// R, the end joint at 0.00 under F. Joint code 30 gives CC60 and 29 gives CC61.
TEST_F(OU003Writer, HipSeatEnds) {
    Pass("CC61,CC60");
    TKakoBuilder hip;
    hip.MemberKind(9).Name("S1").Size(500000, 10500, 10500).Level(3);
    hip.Get().StartJoint.Code = 30;
    hip.Get().StartHardwareDepth = 3000;
    hip.Get().EndJoint.Code = 29;
    Run({&hip.Get()});
    const auto l = Lines(Bytes("ABC12345.KZA"));
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[1], "ABC12345,CH,R,0000,1,0002,CC61,F,0.00,,0.00,0.00,,,,,,");
    EXPECT_EQ(l[2], "ABC12345,CH,R,0000,1,0001,CC60,R,5000.00,,0.00,30.00,,,,,,");
}

// Panels go to .YGA and leave .KZA empty. Cutouts change the type from YB to YG and add a GF11
// record apiece, position first and then size, although the structure holds the size first. The
// length and width come from StartPt and EndPt: 910.00, not the 1000.00 of the second reference
// point.
TEST_F(OU003Writer, FloorPanelsWithAndWithoutCutouts) {
    TKakoBuilder cut;
    cut.MemberKind(13).Name("12").Size(0, 2800, 0).MaterialCode(7).Level(2);
    TKakoData& a = cut.Get();
    a.Height = 2800;
    a.StartPt = {0, 0}, a.EndPt = {182000, 91000};
    a.PanelRefPt = {0, 0}, a.PanelRefPt2 = {182000, 100000};
    a.PanelCutoutCount = 2;
    a.PanelCutouts[1] = TPanelCutout{12000, 12000, {10000, 20000}};
    a.PanelCutouts[2] = TPanelCutout{5000, 6000, {50000, 60000}};
    TKakoBuilder whole;
    whole.MemberKind(13).Name("3").Size(0, 2800, 0).Level(1);
    TKakoData& b = whole.Get();
    b.StartPt = b.PanelRefPt = {0, 0};
    b.EndPt = b.PanelRefPt2 = {91000, 91000};
    b.PanelMark = 1;
    Run({&a, &b});
    EXPECT_EQ(Bytes("ABC12345.KZA"), "");
    EXPECT_EQ(Bytes("ABC12345.YGA"),
              "ABC12345,YG,2,0012,0,0000,ス,甲,1820.00,910.00,28.00,0,5,1,2\r\n"
              "ABC12345,YG,2,0012,1,0001,GF11,100.00,200.00,120.00,120.00\r\n"
              "ABC12345,YG,2,0012,1,0002,GF11,500.00,600.00,50.00,60.00\r\n"
              "ABC12345,YB,1,0003,0,0000,,,910.00,910.00,28.00,0,0,2,1\r\n");
}

// The name becomes a four-digit number while the member is being collected, so the conversion
// error arises before WriteNcFiles is reached.
TEST_F(OU003Writer, PanelNameThatIsNoNumberStopsTheRun) {
    TKakoBuilder p;
    p.MemberKind(13).Name("A1");
    TOU003Writer w{Model()};
    w.PrepareNcOutput(*set);
    EXPECT_THROW(w.CollectNcMembers(*set, false, env, p.Get(), nullptr), EConvertError);
}

// The kind alone is not enough for some members: kind 0 with sub 1 is PA for variant 2 and PK for
// variant 0. Combinations without a code give an empty string instead of an error.
TEST(OU003TypeCode, TableOfKinds) {
    struct TCase {
        int Kind, Sub, Variant;
        const char* Code;
    };
    const TCase cases[] = {{0, 1, 2, "PA"}, {0, 1, 0, "PK"}, {0, 2, 0, "PB"}, {0, 10, 0, "PJ"}, {0, 0, 0, "PT"},
                           {1, 2, 0, "BM"}, {1, 0, 0, "BE"}, {7, 0, 0, "ND"}, {8, 0, 0, ""},     {12, 0, 0, "DT"},
                           {31, 0, 0, "NG"}, {20, 5, 0, "MO"}, {20, 3, 0, "MP"}, {29, 0, 0, "IC"}, {34, 6, 0, "GX"},
                           {32, 7, 0, ""},   {35, 4, 0, "KP"}, {33, 1, 0, ""},   {36, 0, 0, ""}};
    for (const auto& c : cases) EXPECT_EQ(MemberTypeCode(c.Kind, c.Sub, c.Variant), c.Code) << c.Kind << "/" << c.Sub;
}

// ------------------------------------------------------------ summary

class OU003Summary : public OU003Writer {
protected:
    void AddOutline(std::initializer_list<TPoint2D> Points, int Floor = 1) {
        TPerimeterRec r{};
        r.RegionKind = 0;
        r.Floor = static_cast<Byte>(Floor);
        r.PointCount = static_cast<Integer>(Points.size());
        size_t i = 0;
        for (const auto& p : Points) r.Outline.set(i++, p);
        // The first point is stored once more behind the last to close the ring; PointCount does
        // not include it.
        r.Outline.set(i, *Points.begin());
        model->Perimeters.Append(r);
    }
    void AddColumn(double X, double Y) {
        TColmRec c{};
        c.FloorLo = 1;
        c.Width = 10500;
        c.Pos = {X, Y};
        model->Columns.Append(c);
    }
    std::string Summary() {
        TStringList l;
        BuildBuildingSummary(Model(), *set, "ABC12345", l);
        return l.Text();
    }
};

// The winding must not matter, so the same rectangle is tried both ways round. The perimeter is 2
// x (9100 + 7280) = 32760 mm. The column at x = 5000 stands 50 mm inside the edge, less than half
// its 105 mm width, and still counts as standing on it; the one in the middle does not.
TEST_F(OU003Summary, RectangleGivesHalfModulesAndLengthInEitherWinding) {
    OpenBuildInfo().FloorCount = 1;
    // 9100 x 7280 mm with eight columns on its edges, one inside.
    for (const TPoint2D& p : {TPoint2D{0, 0}, TPoint2D{910000, 0}, TPoint2D{910000, 728000}, TPoint2D{0, 728000},
                              TPoint2D{455000, 0}, TPoint2D{910000, 364000}, TPoint2D{455000, 728000},
                              TPoint2D{5000, 364000}, TPoint2D{455000, 364000}})
        AddColumn(p.X, p.Y);
    AddOutline({{0, 0}, {910000, 0}, {910000, 728000}, {0, 728000}});
    // Trunc(32760 / 455) - 8 = 64.
    EXPECT_EQ(Summary(), "ABC12345,GM,1,,64\r\nABC12345,GI,1,,32760\r\n");
    model->Perimeters.DeleteAt(1);
    AddOutline({{0, 0}, {0, 728000}, {910000, 728000}, {910000, 0}});
    EXPECT_EQ(Summary(), "ABC12345,GM,1,,64\r\nABC12345,GI,1,,32760\r\n");
}

TEST_F(OU003Summary, OpeningsOnTheOutlineAndInside) {
    OpenBuildInfo().FloorCount = 1;
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> open{gMastOpen, std::make_unique<TList_MastGeneral>()};
    // The first row appended takes NextCode as its code, so 4 here has to match the NameCode of
    // the openings below.
    gMastOpen->NextCode = 4;
    TMastGeneral g;
    g.SetName("窓A");
    gMastOpen->Append(g);
    AddOutline({{0, 0}, {910000, 0}, {910000, 728000}, {0, 728000}});
    // Two openings lie on edges of the outline and are counted under GK; the third, at y = 300000,
    // lies inside and goes under NK.
    for (const auto& [a, b] : {std::pair<TPoint2D, TPoint2D>{{100000, 0}, {200000, 0}},
                               {{910000, 100000}, {910000, 200000}},
                               {{100000, 300000}, {200000, 300000}}}) {
        TOpeningRec o{};
        o.Level = 1;
        o.NameCode = 4;
        o.P1 = a;
        o.P2 = b;
        model->Openings.Append(o);
    }
    EXPECT_EQ(Summary(), "ABC12345,GK,1,窓A,2\r\nABC12345,NK,1,窓A,1\r\nABC12345,GM,1,,72\r\nABC12345,GI,1,,32760\r\n");
}

// The name field holds 20 bytes: a cut keeps whole double-byte characters
// and never leaves part of a number (a size that would read as another).
TEST_F(OU003Summary, OpeningNamesCutToTheirFieldOnCharactersAndWholeNumbers) {
    OpenBuildInfo().FloorCount = 1;
    const struct {
        const char* Name;
        const char* Written;
    } cases[] = {
        {"引違い窓 W1690×H117", "引違い窓 W1690×H117"},    // 20 bytes: fits
        {"引違い窓 W1690×H1170", "引違い窓 W1690×"},       // 21: H1170 would read H117
        {"片開き窓 W7800 H11700", "片開き窓 W7800"},      // the blank before the dropped word goes too
        {"あいうえおかきくけこさ", "あいうえおかきくけこ"},  // 22 bytes: ten characters
        {"ABCDEFGHIJKLMNOPQRS窓", "ABCDEFGHIJKLMNOPQRS"},  // the 20th byte would split 窓
        {"片開きドア ABCDEFGHIJKL", "片開きドア ABCDEFGHI"},  // a word without a number is cut
        {"1234567890123456789012", "12345678901234567890"},  // a name that is one number
    };
    for (const auto& c : cases) {
        // A new master list per case makes the name code 4 again. No outline is added, so the
        // opening counts as an inner one and its NK row is the whole summary.
        TScopedGlobal<std::unique_ptr<TList_MastGeneral>> open{gMastOpen, std::make_unique<TList_MastGeneral>()};
        gMastOpen->NextCode = 4;
        TMastGeneral g;
        g.SetName(c.Name);
        gMastOpen->Append(g);
        model->Openings.Clear();
        TOpeningRec o{};
        o.Level = 1;
        o.NameCode = 4;
        o.P1 = {100000, 300000};
        o.P2 = {200000, 300000};
        model->Openings.Append(o);
        EXPECT_EQ(Summary(), std::string("ABC12345,NK,1,") + c.Written + ",1\r\n") << PathToUtf8(c.Name);
    }
}

// The L shape turns inward once, at (100, 100). Walking the points backwards reverses the sign of
// the turns, and the count must stay the same.
TEST(OU003Corners, ReentrantCornersInBothWindings) {
    const std::vector<TPoint2D> rect = {{0, 0}, {100, 0}, {100, 50}, {0, 50}};
    const std::vector<TPoint2D> ell = {{0, 0}, {200, 0}, {200, 100}, {100, 100}, {100, 200}, {0, 200}};
    EXPECT_EQ(CountReentrantCorners(rect), 0);
    EXPECT_EQ(CountReentrantCorners({rect.rbegin(), rect.rend()}), 0);
    EXPECT_EQ(CountReentrantCorners(ell), 1);
    EXPECT_EQ(CountReentrantCorners({ell.rbegin(), ell.rend()}), 1);
}

// Floor 2 of a one-storey house is written as R. The outline measures 8000 mm, and 8000 / 455 =
// 17.58 is cut to 17. The IC row counts the one inward corner.
TEST_F(OU003Summary, LOutlineOnTheSecondFloorAndTheRoofLevel) {
    OpenBuildInfo().FloorCount = 1;
    AddOutline({{0, 0}, {200000, 0}, {200000, 100000}, {100000, 100000}, {100000, 200000}, {0, 200000}}, 2);
    EXPECT_EQ(Summary(), "ABC12345,GM,R,,17\r\nABC12345,IC,R,,1\r\nABC12345,GI,R,,8000\r\n");
}

TEST_F(OU003Summary, RafterVolumeAndAmountTexts) {
    // 4 m x 0.045 m x 0.09 m = 0.0162; the text form carries no trailing zeros.
    EXPECT_NEAR(RafterVolumeM3(400000, 4500, 9000), 0.0162, 1e-12);
    EXPECT_EQ(FloatToStrTrim(RafterVolumeM3(400000, 4500, 9000)), "0.0162");
}

// The named rows follow the records' identifiers, the order the program
// appends them: openings 1 (窓B) and 2 (窓A) on the outline, walls 1 (壁B)
// and 2 (壁A); a plan file holding them the other way round, as another
// program may write it, gives the same rows.
TEST_F(OU003Summary, NamedRowsFollowTheIdentifiersWhateverTheRecordOrder) {
    OpenBuildInfo().FloorCount = 1;
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> open{gMastOpen, std::make_unique<TList_MastGeneral>()};
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> walls{gMastWall, std::make_unique<TList_MastGeneral>()};
    gMastOpen->NextCode = 4;
    gMastWall->NextCode = 1;
    for (const char* name : {"窓A", "窓B"}) {
        TMastGeneral g;
        g.SetName(name);
        gMastOpen->Append(g);
    }
    for (const char* name : {"壁A", "壁B"}) {
        TMastGeneral g;
        g.SetName(name);
        gMastWall->Append(g);
    }
    AddOutline({{0, 0}, {910000, 0}, {910000, 728000}, {0, 728000}});
    for (Integer id : {1, 2}) {
        TOpeningRec o{};
        o.ID = id;
        o.Level = 1;
        // NextCode 4 makes 窓A 4 and 窓B 5, so identifier 1 is 窓B. The walls are crossed in the same
        // way: if rows followed the master codes, the A names would come first.
        o.NameCode = id == 1 ? 5 : 4;
        o.P1 = {100000.0 * (2 * id - 1), 0};
        o.P2 = {100000.0 * (2 * id), 0};
        model->Openings.Append(o);
        TWallRec w{};
        w.ID = id;
        w.FloorLo = 1;
        w.Attr65 = id == 1 ? 2 : 1;
        model->Walls.Append(w);
    }
    // 32,760 mm of outline, no column on it: Trunc(32760 / 455) = 72.
    const std::string want = "ABC12345,GK,1,窓B,1\r\nABC12345,GK,1,窓A,1\r\nABC12345,GM,1,,72\r\n"
                             "ABC12345,TH,1,壁B,1\r\nABC12345,TH,1,壁A,1\r\nABC12345,GI,1,,32760\r\n";
    EXPECT_EQ(Summary(), want);
    // Whole records change places, identifiers included, so the stored order alone is different.
    std::swap(model->Openings.Rec(1), model->Openings.Rec(2));
    std::swap(model->Walls.Rec(1), model->Walls.Rec(2));
    EXPECT_EQ(Summary(), want);
}

TEST_F(OU003Summary, WallsOfTypeFourAndManyNamesOnOneFloor) {
    OpenBuildInfo().FloorCount = 1;
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> walls{gMastWall, std::make_unique<TList_MastGeneral>()};
    gMastWall->NextCode = 1;
    // More names than the format's table of 100 holds: the table grows.
    for (int i = 1; i <= 120; ++i) {
        TMastGeneral g;
        g.SetName("壁" + std::to_string(i));
        gMastWall->Append(g);
        // No identifier is set, so the walls share the default one; rows with equal identifiers
        // are expected in the order they were appended.
        TWallRec w{};
        w.FloorLo = 1;
        w.Attr65 = i;  // the wall master code
        // Only the first wall is of type 4. The BN row is therefore its length alone, 45050
        // hundredths or 450.5 mm, not the sum over the 120 walls.
        w.WallType = i == 1 ? 4 : 0;
        w.P1 = {0, 0};
        w.P2 = {0, 45050};
        model->Walls.Append(w);
    }
    TStringList l;
    BuildBuildingSummary(Model(), *set, "ABC12345", l);
    ASSERT_EQ(l.Count(), 121);
    EXPECT_EQ(l[0], "ABC12345,TH,1,壁1,1");
    EXPECT_EQ(l[119], "ABC12345,TH,1,壁120,1");
    EXPECT_EQ(l[120], "ABC12345,BN,1,,450.5");
}

}  // namespace

}  // namespace ou003_writer_test

// The floor panels' numbers go into a four-digit field: a name that is no
// number 0..9999 (erased by 床合板[割付番号消去], or left by another program)
// is named before any record is written; a panel left out of the
// machining is not asked about.
TEST(TostemPanelNumbers, ANameThatIsNoFourDigitNumberIsNamed) {
    // A leading blank is accepted, as " 12" shows; a sign, an exponent or a decimal point is not,
    // even where the value would be a whole number.
    const struct {
        const char* Name;
        bool Fits;
    } cases[] = {{"1", true},    {"0", true},      {"9999", true}, {" 12", true}, {"", false},
                 {"10000", false}, {"-1", false}, {"A1", false},   {"1e0", false}, {"1.5", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        BuildingModel m;
        // A valid panel goes first so that the message has to name the second one, by its position
        // counted from 1.
        TFlplRec fit{};
        fit.Name.set("3");
        m.Floors.Append(fit);
        TFlplRec r{};
        r.Name.set(c.Name);
        m.Floors.Append(r);
        const std::string why = nc_tostem::FloorPanelNumberProblem(m, "NC出力を実行できません");
        if (c.Fits) {
            EXPECT_EQ(why, "");
            continue;
        }
        EXPECT_NE(why.find(std::string("床合板[2]の割付番号「") + c.Name + "」"), std::string::npos) << why;
        EXPECT_NE(why.find("NC出力を実行できません"), std::string::npos) << why;
        EXPECT_NE(why.find("床合板[割付番号]"), std::string::npos) << why;
        // The same bad name with this bit set must no longer be reported.
        r.Flags = 1u << 21;  // left out of the machining
        m.Floors[2] = r;
        EXPECT_EQ(nc_tostem::FloorPanelNumberProblem(m, "NC出力を実行できません"), "");
    }
}
