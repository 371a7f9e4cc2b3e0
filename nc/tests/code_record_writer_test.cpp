/*
 * Checks what the code record writers put on disk and the small functions they are built from.
 * Whole runs compare files byte for byte: records and print lines, each with one file for beams
 * and one for columns, beside the project file and the material and grade tables. Tests closer to
 * the code emit single records in a fixed order: prepare the writer, initialise the parameters,
 * set the position, look up the machining code, emit. The last test goes through the dispatch that
 * picks a writer by kind and metal maker type. Full-width characters count as two bytes in the
 * field widths.
 */
#include "nc/coderecord/code_record_writer.h"

#include <gtest/gtest.h>

#include "machining/nc_field_values.h"
#include "model/tables/building_model.h"
#include "nc/tests/code_record_fixture.h"
#include "nc/nc_writers.h"
#include "platform/exceptions.h"

namespace code_record_writer_test {

using namespace nc_coderec;

namespace {

const char* const cHgExt[] = {".HGA", ".HGB", ".HGC", ".HGD", ".HGE", ".HGF",
                              ".HGG", ".HGH", ".HGI", ".HGJ", ".HGK"};

class CodeRecordWriter : public CodeRecordFixture {};

TEST_F(CodeRecordWriter, EmptyRunWritesTheProjectFileAndEmptyFiles) {
    TOU001Writer w{Model()};
    Run(w, {});
    // The project name is filled with blanks to 40 bytes: its four characters take 8 and leave 32.
    EXPECT_EQ(Bytes("BUKKEN.COD"), "00123\r\n2\r\nテスト邸" + std::string(32, ' ') + "\r\n" + std::string(10, ' ') + "\r\n");
    EXPECT_EQ(Bytes("00123.JCT"), "000,不明\r\n");
    EXPECT_EQ(Bytes("00123.TCT"), "000,不明\r\n");
    for (const char* e : {".KDH", ".KDV", ".BDH", ".BDV"}) {
        ASSERT_TRUE(Exists(std::string("00123") + e)) << e;
        EXPECT_EQ(Bytes(std::string("00123") + e), "") << e;
    }
    for (const char* e : cHgExt) {
        ASSERT_TRUE(Exists(std::string("00123") + e)) << e;
        EXPECT_EQ(Bytes(std::string("00123") + e), "") << e;
    }
    for (const char* e : {".JDH", ".JDV", ".DNO"}) EXPECT_FALSE(Exists(std::string("00123") + e)) << e;
}

TEST_F(CodeRecordWriter, MarkAndDebugFilesOnlyWhenAsked) {
    Ini().JDFile = 1;
    SetDebugMarker();
    auto beam = BeamKako();
    TOU001Writer w{Model()};
    Run(w, {{beam.get(), false}});
    EXPECT_EQ(Bytes("00123.DNO"), "0000,B3\r\n");
    EXPECT_EQ(Bytes("00123.JDH"), "0000,Y,2,0,0,ろ二,2,3640,ろ六\r\n");
    EXPECT_EQ(Bytes("00123.JDV"), "");
}

TEST_F(CodeRecordWriter, ProjectCodeTakesTheLastFiveBytes) {
    struct {
        const char* Code;
        const char* Expected;
    } const cases[] = {{"123", "00123"}, {"", "00000"}, {"ABCDEFG", "CDEFG"}};
    for (const auto& c : cases) {
        SetHouseCode(c.Code);
        TOU001Writer w{Model()};
        w.PrepareNcOutput(*set);
        EXPECT_EQ(w.ProjectCode(), c.Expected) << c.Code;
    }
}

// The last five bytes name the files: a lead byte before a separator hides
// nothing, and a name starting with "." would be a hidden file.
TEST_F(CodeRecordWriter, AProjectCodeThatIsNoFileNameStopsTheRun) {
    for (const char* code : {"ab/cd", "0..", "a\\b", "12\t34", "\x81/abc", "9\x81/ab", ".abcd", "12:34"}) {
        SetHouseCode(code);
        TOU001Writer w{Model()};
        auto beam = BeamKako();
        EXPECT_THROW(Run(w, {{beam.get(), false}}), EInOutError) << code;
        // The run has to fail before it writes anything, so even the project file must be missing.
        EXPECT_FALSE(Exists("BUKKEN.COD")) << code;
    }
}

TEST_F(CodeRecordWriter, BeamHeaderAndPrintLines) {
    auto beam = BeamKako();
    beam->SnapOffset = {-150, 250};
    auto column = std::make_unique<TKakoData>();
    column->KakoKind = 0;
    column->Floor = 1;
    column->TypeByte = 2;
    column->Name = "C1";
    column->Length = 290000;
    column->Width = 10500;
    column->Height = 10500;
    column->MasterCode = 9;
    column->StartGridName.XName = "い";
    column->StartGridName.YName = "一";
    TOU001Writer w{Model()};
    Run(w, {{beam.get(), false}, {column.get(), true}});
    // seq 0, 3640.0 mm, 105, 240, names, Y +2.5, X -1.5, floor 2, use 03,
    // material 1, grade 1, glued 0, flag 0, 0.
    EXPECT_EQ(Bytes("00123.KDH"),
              "\r\n0000036400105240ろ二      ろ六      +025-015203001001000\r\n");
    // The column continues the beam's numbering: sequence 0001, and 002 for material and grade,
    // whose entries were added after those of the beam. Its empty end name is ten blanks.
    EXPECT_EQ(Bytes("00123.KDV"), "\r\n0001029000105105い一      " + std::string(10, ' ') + "+000+000159002002100\r\n");
    EXPECT_EQ(Bytes("00123.BDH"), "0000,Y,2,0,ろ二,3640,ろ六\r\n");
    EXPECT_EQ(Bytes("00123.BDV"), "0001,Y,1,0,い一\r\n");
    EXPECT_EQ(Bytes("00123.JCT"), "000,不明\r\n001,スギ\r\n002,ベイマツ集成材\r\n");
    EXPECT_EQ(Bytes("00123.TCT"), "000,不明\r\n001,特一\r\n002,E95\r\n");
}

TEST_F(CodeRecordWriter, HeaderRecordCarriesTheMemberNumberWithFaceInfo) {
    Ini().FaceInfo = 1;
    auto beam = BeamKako();
    TOU001Writer w{Model()};
    Run(w, {{beam.get(), false}});
    const std::string kdh = Bytes("00123.KDH");
    // The record is 56 bytes plus the name, right-aligned in 5, between the leading and the
    // closing line end.
    ASSERT_EQ(kdh.size(), 2u + 61u + 2u);
    EXPECT_EQ(kdh.substr(2 + 56, 5), "   B3");
}

TEST_F(CodeRecordWriter, LongMaterialPartsFindTheirOwnCutEntry) {
    // 21 bytes of material: cut before the character the 20th byte would
    // split, and found again by the next member.
    AddMasterRow(gMastSet->GetSheet(0), 11, "Aベイマツ乾燥材ＫＤ材?特一");
    TOU001Writer w{Model()};
    auto a = BeamKako(), b = BeamKako();
    a->MasterCode = b->MasterCode = 11;
    Run(w, {{a.get(), false}, {b.get(), false}});
    // The text is 1 + 8 + 6 + 4 + 2 bytes, and without its last character 19 remain. If the lookup
    // compared the full text, the second member would add an entry 002.
    EXPECT_EQ(Bytes("00123.JCT"), "000,不明\r\n001,Aベイマツ乾燥材ＫＤ\r\n");
}

TEST_F(CodeRecordWriter, RoofMembersWriteOnlyTheirHgLines) {
    auto hip = std::make_unique<TKakoData>();
    hip->KakoKind = 9;
    hip->Floor = 2;
    hip->Name = "H1";
    hip->Width = 10500;
    hip->Height = 18000;
    hip->Length2 = 420000;
    hip->MasterCode = 7;
    hip->StartJoint.Code = 29;
    hip->StartJoint.Real145 = 3000;
    hip->StartJoint.Real161 = 6000;
    hip->EndJoint.Code = 30;
    hip->EndJoint.Real145 = 2500;
    hip->EndJoint.Real161 = 9000;
    TOU001Writer w{Model()};
    Run(w, {{hip.get(), false}});
    // Height less Real161 gives 180 - 60 = 120 and 180 - 90 = 90; the last number of both joint
    // lines is Real145, 30 and 25 mm.
    EXPECT_EQ(Bytes("00123.HGK"), "*,0,2Ｆ隅木,1,1,105,180,4200,H1\r\nF,4,120.0,30.0\r\nR,4,90.0,25.0\r\n");
    EXPECT_EQ(Bytes("00123.KDH"), "");
    EXPECT_EQ(Bytes("00123.BDH"), "");
}

TEST_F(CodeRecordWriter, RafterJointAngleOfZeroWritesZero) {
    auto rafter = std::make_unique<TKakoData>();
    rafter->KakoKind = 12;
    rafter->Height = 4500;
    rafter->SlopedBlock.EndCodes = {1, 2};
    rafter->SlopedBlock.PlanOutlineHigh = 4;
    // An angle of 0 is a setting like any other and must not fall back to 45. The 45 that stays in
    // the first line is the Height of 4500.
    for (double angle : {45.0, 0.0}) {
        set->EnvIni->TaruJointAngle = angle;
        TOU001Writer w{Model()};
        Run(w, {{rafter.get(), false}});
        EXPECT_EQ(Bytes("00123.HGE"), angle == 45 ? "*,0,0Ｆ垂木,0,0,0,45,0,0\r\nF,4,45.0,45.0\r\nR,4,45.0,45.0\r\n"
                                                  : "*,0,0Ｆ垂木,0,0,0,45,0,0\r\nF,4,0.0,0.0\r\nR,4,0.0,0.0\r\n")
            << angle;
    }
}

// Values are hundredths of a millimetre: with one decimal 1250 is 12.5 and is written as 125, with
// none 10500 is 105. 5049.999999999997 lies a hair under 50.5 and still rounds up to 51.
TEST(CodeRecordFields, FormatNumberField) {
    struct {
        int Width, Decimals;
        double Value;
        const char* Expected;
    } const cases[] = {{6, 1, 364000, "036400"}, {4, 0, 10500, "0105"}, {3, 1, 1250, "125"},
                       {4, 0, 0, "0000"},   {4, 0, 5049.999999999997, "0051"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumberField(c.Width, c.Decimals, '0', c.Value), c.Expected) << c.Value;
    // Seven digits in six: refused, not cut to the last six.
    EXPECT_THROW(FormatNumberField(6, 0, '0', 123456700), ENcFieldValue);
}

// Equal positions do not keep their order. B1 at the front is exchanged with A at the end, which
// leaves it behind B2, and the equal pair is not swapped again. A stable sort would give A, B1,
// B2.
TEST(CodeRecordFields, SortIsTheExchangeSort) {
    TList_NCTempData l;
    l.Add(-1, 500, "B1");
    l.Add(-1, 500, "B2");
    l.Add(-1, 100, "A");
    l.Sort();
    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(l.Items(0).Text, "A");
    EXPECT_EQ(l.Items(1).Text, "B2");
    EXPECT_EQ(l.Items(2).Text, "B1");
}

TEST(CodeRecordFields, KanjiNumerals) {
    // Tens and hundreds are added up, 二十三 as 2 * 10 + 3. Two digits in a row are not joined, so 五五
    // is 5 and not 55.
    for (const auto& [in, out] : std::initializer_list<std::pair<const char*, const char*>>{
             {"い三", "い3"}, {"二十三い", "23い"}, {"百五", "105"}, {"ろ十", "ろ10"}, {"五五", "5"}, {"は", "は"}})
        EXPECT_EQ(KanjiNumeralsToDigits(in), out) << in;
}

class CodeRecordWorkArea : public CodeRecordFixture {
protected:
    // Emits one record and returns its text, or an empty string unless the buffer holds exactly
    // one. Tests call it repeatedly on one writer, so it relies on PrepareNcOutput emptying the
    // buffers.
    std::string EmitOne(TCodeRecordWriter& W, TKakoData& K, bool Vertical, double Position, bool Keep) {
        W.PrepareNcOutput(*set);
        TCodeRecordMember m(W, *set, Vertical, 0, K);
        m.InitNcParam(0, "", "");
        m.Param().Position = Position;
        EXPECT_TRUE(m.LookupMachiningCode("1A", "", ""));
        m.EmitNcParam(Keep);
        const auto& b = W.Buffer(Vertical ? cListKdv : cListKdh);
        return b.Count() == 1 ? b.Items(0).Text : std::string();
    }
};

TEST_F(CodeRecordWorkArea, ProcessingEntryWithoutLabel) {
    auto k = BeamKako();
    TOU001Writer w{Model()};
    w.PrepareNcOutput(*set);
    TCodeRecordMember m(w, *set, false, 0, *k);
    m.InitNcParam(0, "", "");
    // Blanks around the code are ignored while case counts. With an empty label the entry's own
    // label is used.
    ASSERT_TRUE(m.LookupMachiningCode(" 1A ", "", "F"));
    EXPECT_EQ(m.Param().Fields[0], "AB");
    EXPECT_EQ(m.Param().Fields[11], "ラベル      ");
    EXPECT_EQ(m.Param().Fields[12], "12   ");
    EXPECT_FALSE(m.LookupMachiningCode("1a", "", "F"));
    // A label of more than 12 bytes is cut; with face info the face follows.
    Ini().FaceInfo = 1;
    ASSERT_TRUE(m.LookupMachiningCode("1A", "羽子板ボルト２", "F"));
    // Six characters fill the 12 bytes, so neither ２ nor the face letter F has room.
    EXPECT_EQ(m.Param().Fields[11], "羽子板ボルト");
    // A double-byte character on the 12th byte is left out, not split.
    ASSERT_TRUE(m.LookupMachiningCode("1A", "A羽子板ボルト", "F"));
    EXPECT_EQ(m.Param().Fields[11], "A羽子板ボル ");
    ASSERT_TRUE(m.LookupMachiningCode("1A", "", "F"));
    EXPECT_EQ(m.Param().Fields[11], "ラベルF     ");
}

TEST_F(CodeRecordWorkArea, PositionShiftAndMirror) {
    auto k = BeamKako();
    k->StartExtension = 5000;
    TOU001Writer w{Model()};
    Ini().ZaiLong = 1;
    // With ZaiLong the extension of 5000 at the start is added, giving 105000, written as 010500;
    // Keep set to true leaves the position as given.
    EXPECT_EQ(EmitOne(w, *k, false, 100000, false).substr(2, 6), "010500");
    EXPECT_EQ(EmitOne(w, *k, false, 100000, true).substr(2, 6), "010000");
    Ini().ZaiLong = 0;
    Ini().BeamFR = 1;
    k->Length = 400000;
    w.PrepareNcOutput(*set);
    EXPECT_EQ(EmitOne(w, *k, false, 0, false).substr(2, 6), "040000");
    // The buffer's own position is mirrored too, 400000 - 0, not just the text.
    EXPECT_EQ(w.Buffer(cListKdh).Items(0).Position, 400000);
    // A column run keeps its positions with 梁FR.
    EXPECT_EQ(EmitOne(w, *k, true, 0, false).substr(2, 6), "000000");
}

TEST_F(CodeRecordWorkArea, RecordIs58Bytes) {
    auto k = BeamKako();
    TOU001Writer w{Model()};
    // Two bytes of key, six of position, one letter, eight fields of four, a label of 12 and a
    // last field of 5 make 58.
    EXPECT_EQ(EmitOne(w, *k, false, 364000, true), "AB036400S" + std::string(32, '0') + "ラベル      12   ");
}

TEST_F(CodeRecordWorkArea, PrintLinesOfAMarkText) {
    auto k = BeamKako();
    Ini().PrintHorzMiddle = 5000;
    TOU001Writer w{Model()};
    w.PrepareNcOutput(*set);
    TCodeRecordMember m(w, *set, false, 0, *k);
    struct {
        const char* Text;
        double Pos;
    } const marks[] = {{"ろ二", 100000}, {"は三", 200000}, {"に四", 362000}};
    for (const auto& mk : marks) {
        m.InitNcParam(5, mk.Text, "大入れ");
        m.Param().Position = mk.Pos;
        ASSERT_TRUE(m.LookupMachiningCode("1F", "", ""));
        m.EmitNcParam(false);
    }
    const auto& bdh = w.Buffer(cListBdh);
    // The start name gives no print line; past the end it goes back.
    ASSERT_EQ(bdh.Count(), 2);
    // 2000 mm plus the 50 of PrintHorzMiddle is 2050. For the third mark 3620 + 50 = 3670 passes
    // the length of 3640, so 50 is taken off instead: 3570.
    EXPECT_EQ(bdh.Items(0).Text, "2050,は三");
    EXPECT_EQ(bdh.Items(1).Text, "3570,に四");
    const auto& jdh = w.Buffer(cListJdh);
    // Two lines per mark, one for each text; the start name is kept here.
    ASSERT_EQ(jdh.Count(), 6);
    EXPECT_EQ(jdh.Items(0).Text, "1,1050,ろ二");
    EXPECT_EQ(jdh.Items(1).Text, "5,1050,大入れ");
}

}  // namespace

namespace {

TEST_F(CodeRecordWriter, TheDispatchRunsTheFormOfTheMetalMaker) {
    RegisterNcWriters();
    for (const char* f : {"OU001", "OU004", "OU009"}) EXPECT_TRUE(IsNcWriterRegistered(f)) << f;
    struct {
        uint8_t Kind;
        int MetalType;
        const char* Form;
    } const cases[] = {{2, 0, "OU001"}, {2, 2, "OU004"}, {2, 4, "OU004"}, {8, 4, "OU009"}};
    // Metal maker types 2 and 4 turn kind 2 over to OU004, while kind 8 stays with OU009 even
    // under type 4.
    for (const auto& c : cases) {
        TNcOutputRun run(Model(), c.MetalType);
        PrepareNcOutputByKind(run, c.Kind, *set);
        auto beam = BeamKako();
        EXPECT_TRUE(CollectNcMembersByKind(run, c.Kind, *set, false, env, *beam, nullptr));
        std::string path = Out();
        WriteNcFilesByKind(run, c.Kind, *set, path, 0);
        EXPECT_NE(dynamic_cast<TCodeRecordWriter*>(run.Writer(c.Form)), nullptr) << c.Form;
        EXPECT_EQ(Bytes("00123.BDH"), "0000,Y,2,0,ろ二,3640,ろ六\r\n") << c.Form;
    }
}

}  // namespace

}  // namespace code_record_writer_test
