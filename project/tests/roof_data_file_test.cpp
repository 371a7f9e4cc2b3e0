/*
 * Builds roof data files byte by byte, reads them into a model and compares the records, then
 * checks the writer against bytes laid out the same way. RoofFile joins a 64-byte header, 18
 * tables and, for newer versions, a block of incline ceilings; a test supplies the tables it cares
 * about and the rest go out empty. The version digits decide which fields a record holds, so
 * digits, record length and block must agree in each file. Reader and writer take no model
 * argument: they work on the scoped model in force, which a refused file must leave unchanged.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "model/tables/scoped_model_testing.h"
#include "project/roof_data_file.h"
#include "tests/support/byte_builder.h"

namespace roof_data_file_test {

namespace {

// The size check guards the encoding: 屋根 must take two bytes per character. In UTF-8 the text
// would be 22 bytes long and the digits would start too late. The six digits fill offsets 20 to
// 25, and zeros follow up to 64, where table 1 begins.
std::string Header(const char* digits) {
    std::string h = "QMT Kolvanta 屋根ver";  // CP932: 20 bytes
    EXPECT_EQ(h.size(), 20u);
    h += digits;
    h.append(64 - h.size(), '\0');
    return h;
}

// Record length of each table in the current layout, indexed by table number; entry 0 only shifts
// the numbering to start at 1. RoofFile writes these lengths even for empty tables.
const int kSizes[19] = {0, 121, 954, 953, 1, 59, 882, 181, 236, 190, 170, 495, 442, 846, 291, 32, 55, 53, 558};

// records must hold count times size bytes; RoofFile writes all three as given and does not
// compare them. For table 4 the count is not written at all.
struct TTableBytes {
    int count;
    int size;
    std::string records;
};

// A whole file: tables not given are empty; table 4 takes the count of table 3.
std::string RoofFile(const char* digits, std::map<int, TTableBytes> tables, bool inclineBlock) {
    TByteBuilder p;
    p.raw(Header(digits));
    for (int n = 1; n <= 18; ++n) {
        auto it = tables.find(n);
        if (n == 4) {
            // Table 4 stores an element size and then one element per roof face, with no count of
            // its own. Writing a count here would shift every later table by four bytes.
            p.i32(it == tables.end() ? 1 : it->second.size);
            if (it != tables.end()) p.raw(it->second.records);
            continue;
        }
        if (it == tables.end()) p.i32(0).i32(kSizes[n]);
        else p.i32(it->second.count).i32(it->second.size).raw(it->second.records);
    }
    // 16 is the length of this block header, 7 the last identifier given out and 0 the number of
    // entries. The flag must match the digits: files from 010022 on carry the block, older ones
    // end after table 18.
    if (inclineBlock) p.i32(16).i32(1).i32(7).i32(0);
    return p.b;
}

// Table 1 record, current layout (121 bytes).
std::string KetaRecord(int id) {
    // text(20, ...) takes 21 bytes, as the total shows: 3 single bytes, 21, 5 single bytes, 88 for
    // eleven doubles and 4 for the last integer make 121. The identifier lands at offset 25.
    TByteBuilder p;
    p.u8(0).u8(1).u8(2).text(20, "桁").u8(5).u8(id).u8(0).u8(1).u8(0);
    p.f64(270000).f64(45000).f64(0).f64(0).f64(0).f64(4).f64(10).f64(0).f64(0).f64(91000).f64(0);
    p.i32(0x10);
    EXPECT_EQ(p.b.size(), 121u);
    return p.b;
}

// gtest builds a new fixture for each test, so every test starts with its own model and the same
// building information.
class RoofDataFile : public ::testing::Test {
protected:
    TScopedModel model;
    void SetUp() override {
        // Cleared first so that no value of an earlier test remains. Module gets 91000, the same
        // number the tests expect as PurlinPitch from files too old to store one.
        OpenBuildInfo() = TBuildInfoRec{};
        OpenBuildInfo().Module = 91000;

    }

    // Returns the result code and puts the file version into v, for example 10017 for the digits
    // 010017. The records arrive in the fixture's model.
    Byte Read(const std::string& bytes, Integer& v) { return ReadRoofDataBytes(bytes, v); }
};

// A roof face as version 10017 stored it (884 bytes): the fields of later
// versions take their stated defaults.
TEST_F(RoofDataFile, RoofFaceOfVersion10017GetsTheDefaultsOfLaterFields) {
    TByteBuilder f;
    f.u8(0).u8(2).text(20, "面").u8(1).u8(0).u8(3).i16(12);
    f.f64(0.5).f64(0).f64(-1).f64(270000).i32(2);
    // The outline has a fixed room of 816 bytes, 51 points of two doubles, whatever the point
    // count says. Two points take 32 bytes here and zeros fill the other 784.
    f.f64(0).f64(0).f64(91000).f64(0).zeros(816 - 32);
    f.i32(0x44);
    ASSERT_EQ(f.b.size(), 884u);
    std::string file = RoofFile("010017", {{1, {1, 121, KetaRecord(3)}}, {3, {1, 884, f.b}}, {4, {1, 1, "\x01"}}}, false);
    Integer v = -1;
    ASSERT_EQ(Read(file, v), cRoofReadOk);
    EXPECT_EQ(v, 10017);
    ASSERT_EQ(model->RoofFaces.Count(), 1);
    TRoofFaceRec r = model->RoofFaces[1];
    // The unary plus hands gtest a plain value instead of a reference to the field, and widens a
    // Byte to int so that a failure prints a number rather than a character.
    EXPECT_EQ(+r.Floor, 2);
    EXPECT_EQ(r.Name.str(), "面");
    EXPECT_EQ(+r.Layer, 1);
    EXPECT_EQ(+r.KetaID, 3);
    EXPECT_EQ(+r.FaceNo, 12);
    EXPECT_EQ(+r.PlaneA, 0.5);
    EXPECT_EQ(+r.PlaneD, 270000);
    EXPECT_EQ(+r.PointCount, 2);
    EXPECT_EQ(+r.Outline[1].X, 91000);
    EXPECT_EQ(+r.Flags, 0x44u);
    for (Integer x : {r.LoadCode, r.FinishLoadCode, r.PurlinLoadCode, r.Reserved76, r.DiaphragmCode, r.RoofingCode,
                      r.RafterMaterialCode, r.RafterWidthCode, r.RafterDepthCode, r.EaveJointCode, r.PurlinJointCode})
        EXPECT_EQ(x, -1);
    EXPECT_EQ(+r.UseRafterInfo, 0);
    EXPECT_EQ(+r.RafterWidth, 0);
    EXPECT_EQ(+r.RafterDepth, 0);
    EXPECT_EQ(+r.PurlinPitch, 91000);
    // Par is the byte from table 4 that belongs to the face of the same index. Tables count from
    // 1.
    EXPECT_EQ(+model->RoofFaces.Par(1), 1);
}

// Each gate of the roof face: fields of the version read, later ones defaulted.
TEST_F(RoofDataFile, RoofFaceGates) {
    // The versions lie on and just before the gates; 10020, for instance, must still lack the
    // fields of 10021. The record grows from 888 bytes to 941 at 10021, 949 at 10023 and 953 at
    // 10024, which is the current length.
    for (int version : {10018, 10020, 10021, 10023, 10024, 10030}) {
        SCOPED_TRACE(version);
        TByteBuilder f;
        f.u8(0).u8(1).text(20, "").u8(1).u8(0).u8(3).i16(12).f64(0).f64(0).f64(0).f64(0).i32(0).zeros(816).i32(0);
        f.i32(9);  // f9
        // Each field gets a number of its own, so a read from a neighbour's offset shows up as the
        // wrong number. 18 is missing from the row because RoofingCode came later and sits at the
        // end of the record.
        if (version >= 10021) {
            f.i32(14).i32(15).i32(16).i32(17).u8(1).i32(20).i32(21).i32(22).f64(23).f64(24).i32(25).i32(26);
        }
        if (version >= 10023) f.f64(45500);
        if (version >= 10024) f.i32(18);
        std::string digits = "0" + std::to_string(version);
        std::string file = RoofFile(digits.c_str(),
                                    {{1, {1, 121, KetaRecord(3)}}, {3, {1, int(f.b.size()), f.b}}, {4, {1, 1, "\x01"}}},
                                    version >= 10022);
        Integer v = 0;
        ASSERT_EQ(Read(file, v), cRoofReadOk);
        TRoofFaceRec r = model->RoofFaces[1];
        // One flag covers the whole group, since all these fields arrived together; below 10021
        // the codes must come out as -1 but the two rafter sizes as 0.
        bool g21 = version >= 10021;
        EXPECT_EQ(+r.LoadCode, 9);
        EXPECT_EQ(+r.FinishLoadCode, g21 ? 14 : -1);
        EXPECT_EQ(+r.DiaphragmCode, g21 ? 17 : -1);
        EXPECT_EQ(+r.UseRafterInfo, g21 ? 1 : 0);
        EXPECT_EQ(+r.RafterDepthCode, g21 ? 22 : -1);
        EXPECT_EQ(+r.RafterDepth, g21 ? 24 : 0);
        EXPECT_EQ(+r.PurlinJointCode, g21 ? 26 : -1);
        EXPECT_EQ(+r.PurlinPitch, version >= 10023 ? 45500 : 91000);
        EXPECT_EQ(+r.RoofingCode, version >= 10024 ? 18 : -1);
    }
}

// Framing members at the gates 10026 .. 10030 and with four bytes more than
// the current record (a newer writer).
TEST_F(RoofDataFile, FramingMemberGates) {
    struct Case {
        const char* digits;
        size_t bytes;  // record length of that version
        Byte f28;
        Double f29;
        Double f30;
        Cardinal kerabaCut1;
    };
    // The lengths follow from what each version appended: 187 plus four doubles is 219, plus a
    // byte and a double is 228, plus two integers is 236. The last case adds four bytes that no
    // known field uses. Below 010028 the reader must supply 255 and 2400 itself.
    const Case cases[] = {
        {"010026", 187, 255, 2400.0, 0, 0},
        {"010027", 219, 255, 2400.0, 11, 0},
        {"010028", 228, 7, 30.5, 11, 0},
        {"010030", 236, 7, 30.5, 11, 99},
        {"010030", 240, 7, 30.5, 11, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digits + std::string(" ") + std::to_string(c.bytes));
        TByteBuilder m;
        m.i32(41).u8(0).u8(18).u8(2).text(20, "母屋").i32(1).i32(2).i32(3);
        m.f64(105).f64(105).i32(-1).i32(-1).u8(0).u8(0).f64(280000).f64(280000).u8(255).u8(0).i32(0).i32(0);
        m.f64(0).f64(0).f64(91000).f64(0).f64(0).f64(0).f64(91000).f64(0);  // centre and reference line
        m.i32(0x8).f64(91000).u8(0).f64(0).f64(0).u8(0).u8(0);    // 156 f3, 160 f10, 168 f23, f24, f25, f26, f27
        if (c.bytes >= 219) m.f64(11).f64(12).f64(13).f64(14);
        if (c.bytes >= 228) m.u8(7).f64(30.5);
        if (c.bytes >= 236) m.i32(99).i32(98);
        // Adds nothing for the lengths up to 236 and four bytes for 240. The count is unsigned, so
        // the fields above must not exceed c.bytes.
        m.zeros(c.bytes - m.b.size());
        std::string file = RoofFile(c.digits, {{1, {1, 121, KetaRecord(1)}}, {8, {1, int(c.bytes), m.b}}},
                                    std::string(c.digits) >= "010022");
        Integer v = 0;
        ASSERT_EQ(Read(file, v), cRoofReadOk);
        ASSERT_EQ(model->Rosu.Count(), 1);
        TRosuRec r = model->Rosu[1];
        EXPECT_EQ(+r.ID, 41);
        EXPECT_EQ(+r.Kind, 18);
        EXPECT_EQ(r.Name.str(), "母屋");
        EXPECT_EQ(+r.Width, 105);
        EXPECT_EQ(+r.P2.X, 91000);
        EXPECT_EQ(+r.Flags, 0x8u);
        EXPECT_EQ(+r.Length, 91000);
        EXPECT_EQ(+r.Reserved123, c.f28);
        EXPECT_EQ(+r.Reserved124, c.f29);
        double f30;
        // The bytes are copied out because the field is not declared as a double. The expected 11
        // is the first of the four doubles that 010027 appended; for 010026 it must be zero.
        std::memcpy(&f30, r.EndData1, 8);
        EXPECT_EQ(f30, c.f30);
        EXPECT_EQ(+r.KerabaCut1, c.kerabaCut1);
        EXPECT_EQ(+model->RosuKindCount[1], 1);  // kind 18 recounted
    }
}

// Rafters and roof boards of 10026 get end specs 100 and end cuts (1, 1).
TEST_F(RoofDataFile, RafterAndBoardOfVersion10026) {
    TByteBuilder t;  // rafter, 136 bytes: up to f5 at 127 and f20 (10026) at 128
    t.i32(5).u8(0).u8(33).u8(1).text(20, "").i32(0).i32(0).i32(0).i16(4).f64(45).f64(90).i32(0).i32(0);
    t.f64(0).f64(0).u8(0).f64(0).f64(0).f64(1000).f64(0).i32(0).f64(3000).u8(2).f64(6.5);
    ASSERT_EQ(t.b.size(), 136u);
    // Rafter and board both come to 136 bytes but differ in field order: the rafter starts with
    // its identifier, while the board keeps its own at offset 124, just before the length.
    TByteBuilder b;  // roof board, 136 bytes
    b.u8(0).u8(35).u8(0).u8(1).text(20, "").i32(0).i32(0).i32(0).i16(4).f64(24).f64(180).f64(0).i32(0).i32(0);
    b.f64(0).f64(0).u8(0).f64(0).f64(0).f64(500).f64(0).i32(0).i32(77).f64(500);
    ASSERT_EQ(b.b.size(), 136u);
    std::string file = RoofFile(
        "010026", {{1, {1, 121, KetaRecord(1)}}, {9, {1, 136, t.b}}, {10, {1, 136, b.b}}}, true);
    Integer v = 0;
    ASSERT_EQ(Read(file, v), cRoofReadOk);
    TTaruRec r = model->Taru[1];
    EXPECT_EQ(+r.ID, 5);
    EXPECT_EQ(+r.Method, 2);
    EXPECT_EQ(+r.FaceNo, 4);
    EXPECT_EQ(+r.P2.X, 1000);
    EXPECT_EQ(+r.Length, 3000);
    double f20;
    // 96 is an offset within TTaruRec in memory; in the file the same double stands at 128. Moving
    // a field in the struct ahead of it breaks this line.
    std::memcpy(&f20, reinterpret_cast<const char*>(&r) + 96, 8);
    EXPECT_EQ(f20, 6.5);
    EXPECT_EQ(+r.EndSpec1.Code, 100);
    EXPECT_EQ(+r.EndSpec2.Code, 100);
    EXPECT_EQ(+r.EndCut1.B1, 1);
    EXPECT_EQ(+r.EndCut1.B2, 1);
    EXPECT_EQ(+r.EndCut2.B1, 1);
    EXPECT_EQ(+r.EndCut2.B2, 1);
    TRoofBoardRec q = model->RoofBoards[1];
    EXPECT_EQ(+q.ID, 77);
    EXPECT_EQ(+q.Length, 500);
    EXPECT_EQ(+q.EndSpec1.Code, 100);
    EXPECT_EQ(+q.EndSpec2.Code, 100);
    EXPECT_EQ(+model->TaruKindCount, 1);
    EXPECT_EQ(+model->RoofBoardKindCount[0], 1);
}

// Roof lines before 10017 number themselves; regions of 10011 .. 10024 store
// the kind one lower.
TEST_F(RoofDataFile, LineIdentifiersAndRegionKinds) {
    // From 10017 the line carries its identifier (here 10 times its place).
    auto line = [](double x, int id) {
        TByteBuilder p;
        p.u8(0).u8(1).u8(3).f64(x).f64(0).f64(100).f64(x + 10).f64(0).f64(200).i32(0);
        // Zero means that no identifier is written. The record is then 55 bytes long instead of
        // 59, and the size handed to RoofFile must change with it.
        if (id) p.i32(id);
        return p.b;
    };
    auto region = [](int kind) {
        TByteBuilder p;
        p.u8(0).u8(kind).u8(1).text(20, "").u8(0).u8(3).zeros(816).i32(0);
        return p.b;
    };
    struct Case {
        const char* digits;
        Byte stored, read;
    };
    // The shift touches 62 but not 63: a stored 62 reads as 63 up to 010024 and as 62 from 010025,
    // while 63 in a 010016 file stays 63.
    for (Case c : {Case{"010016", 62, 63}, Case{"010024", 62, 63}, Case{"010025", 62, 62}, Case{"010016", 63, 63}}) {
        SCOPED_TRACE(c.digits);
        bool ids = std::string(c.digits) >= "010017";
        std::string file = RoofFile(c.digits,
                                    {{1, {1, 121, KetaRecord(1)}},
                                     {5, {2, ids ? 59 : 55, line(0, ids ? 10 : 0) + line(50, ids ? 20 : 0)}},
                                     {13, {1, 846, region(c.stored)}}},
                                    std::string(c.digits) >= "010022");
        Integer v = 0;
        ASSERT_EQ(Read(file, v), cRoofReadOk);
        ASSERT_EQ(model->RoofLines.Count(), 2);
        // Without stored identifiers the place in the table is used, giving 1 and 2. The stored 10
        // and 20 differ from the places, so numbering over them would be noticed.
        EXPECT_EQ(+model->RoofLines[1].ID, ids ? 10 : 1);
        EXPECT_EQ(+model->RoofLines[2].ID, ids ? 20 : 2);
        EXPECT_EQ(+model->RoofLines[2].P1.X, 50);
        EXPECT_EQ(+model->RoofLines[2].Z1, 100);
        EXPECT_EQ(+model->RoofLines[2].P2.X, 60);
        EXPECT_EQ(+model->RoofLines[2].Z2, 200);
        EXPECT_EQ(+model->RoofRegions[1].Kind, c.read);
    }
}

// Records before 10011: integers widen to doubles; the split value of table 1.
TEST_F(RoofDataFile, OlderLayoutsConvert) {
    // The old table 1 record is 69 bytes long with one offset value and 73 with two, the form the
    // 010005 case uses. Coordinates and sizes are 32-bit integers here.
    auto keta = [](int kind, bool twoValues) {
        TByteBuilder p;
        p.u8(0).u8(0).u8(1).text(20, "古").u8(2).u8(9).u8(0).u8(0).u8(kind).i32(500).i32(30);
        if (twoValues) p.i32(11).i32(22);
        else p.i32(700);
        p.i32(0).i16(4).i16(10).i32(1).i32(2).i32(3).i32(4).i32(0x20);
        return p.b;
    };
    auto line = [](int x) {
        TByteBuilder p;
        p.u8(0).u8(1).u8(6).i32(x).i32(2).i32(300).i32(x + 5).i32(4).i32(400).i32(0);
        return p.b;
    };
    struct Case {
        const char* digits;
        int kind;
        bool two;
        Double height, off0, off1;
        Byte kindAfter;
    };
    // The single value 700 is placed by kind: PosOffset[1] for kinds 1 and 2, PosOffset[0] for
    // kind 3, dropped for kind 4. Kinds 2 and 3 then turn into 0. With two stored values, 11 and
    // 22 go straight to the two offsets and kind 3 is kept.
    const Case cases[] = {
        {"010002", 1, false, 0, 0, 500, 1},   // before 10003 the height goes to the offset
        {"010004", 1, false, 500, 0, 700, 1},
        {"010004", 2, false, 500, 0, 700, 0},
        {"010004", 3, false, 500, 700, 0, 0},
        {"010004", 4, false, 500, 0, 0, 4},
        {"010005", 3, true, 500, 11, 22, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.digits) + " kind " + std::to_string(c.kind));
        std::string k = keta(c.kind, c.two);
        // An old roof line is three bytes and seven integers, 31 in all, with no identifier, so
        // the second line must read back with ID 2.
        std::string file = RoofFile(c.digits, {{1, {1, int(k.size()), k}}, {5, {2, 31, line(7) + line(9)}}}, false);
        Integer v = 0;
        ASSERT_EQ(Read(file, v), cRoofReadOk);
        TKetaRec r = model->Keta[1];
        EXPECT_EQ(+r.Floor, 1);
        EXPECT_EQ(r.Name.str(), "古");
        EXPECT_EQ(+r.ID, 9);
        EXPECT_EQ(+r.PosType, c.kindAfter);
        EXPECT_EQ(+r.Height, c.height);
        EXPECT_EQ(+r.Overhang, 30);
        EXPECT_EQ(+r.PosOffset[0], c.off0);
        EXPECT_EQ(+r.PosOffset[1], c.off1);
        EXPECT_EQ(+r.SlopeNum, 4);
        EXPECT_EQ(+r.SlopeDen, 10);
        EXPECT_EQ(+r.P2.Y, 4);
        EXPECT_EQ(+r.Flags, 0x20u);
        ASSERT_EQ(model->RoofLines.Count(), 2);
        EXPECT_EQ(+model->RoofLines[2].ID, 2);
        EXPECT_EQ(+model->RoofLines[2].P1.X, 9);
        EXPECT_EQ(+model->RoofLines[2].Z1, 300);
        EXPECT_EQ(+model->RoofLines[2].P2.X, 14);
        EXPECT_EQ(+model->RoofLines[2].Z2, 400);
        EXPECT_EQ(+model->RoofLines[2].LineKind, 6);
    }
}

// Struts of the older layout at each of its gates.
TEST_F(RoofDataFile, OlderStrutGates) {
    // The record grows from 91 bytes at 10001 to 99 at 10004, 113 at 10009 and 121 at 10010. No
    // table 1 is needed, because struts are kept without it.
    for (int version : {10001, 10004, 10009, 10010}) {
        SCOPED_TRACE(version);
        TByteBuilder p;
        p.i32(3).u8(0).u8(0).text(20, "束").i32(1).i32(2).i32(3).i32(105).i32(106).i16(45).i32(-1).i32(-1);
        p.i32(1000).i32(2000).u8(1).u8(2).u8(0).u8(0).u8(0).i32(7).i32(9).i32(500).i32(600).i32(0x30).u8(1);
        if (version >= 10004) p.f64(1234.5);
        if (version >= 10006) p.raw(std::string(12, 'A'));
        if (version >= 10008) p.u8(8);
        if (version >= 10009) p.u8(9);
        if (version >= 10010) p.i32(1500).i32(2500);
        std::string digits = "0" + std::to_string(version);
        std::string file = RoofFile(digits.c_str(), {{7, {1, int(p.b.size()), p.b}}}, false);
        Integer v = 0;
        ASSERT_EQ(Read(file, v), cRoofReadOk);
        ASSERT_EQ(model->Tuka.Count(), 1);
        TTukaRec r = model->Tuka[1];
        EXPECT_EQ(+r.ID, 3);
        EXPECT_EQ(r.Name.str(), "束");
        EXPECT_EQ(+r.Width, 105);
        EXPECT_EQ(+r.Depth, 106);
        EXPECT_EQ(+r.Angle, 45);
        EXPECT_EQ(+r.Z1, 1000);
        EXPECT_EQ(+r.Z2, 2000);
        EXPECT_EQ(+r.Floor2, 2);
        EXPECT_EQ(+r.Pos.X, 500);
        EXPECT_EQ(+r.Pos.Y, 600);
        EXPECT_EQ(+r.Flags, 0x30u);
        EXPECT_EQ(+r.FootWins, 1);
        // The 10001 record holds 7 and 9 at these places as well, yet they must not be taken over.
        // This gate is about the meaning of the bytes, not about the record length.
        EXPECT_EQ(+r.HardwareBits1, version < 10002 ? 0u : 7u);
        EXPECT_EQ(+r.HardwareBits2, version < 10002 ? 0u : 9u);
        EXPECT_EQ(+r.Length, version >= 10004 ? 1234.5 : 0);
        EXPECT_EQ(+r.Reserved129[0], version >= 10006 ? 'A' : 0);
        EXPECT_EQ(+r.Reserved141, version >= 10008 ? 8 : 0);
        EXPECT_EQ(+r.Reserved142, version >= 10009 ? 9 : 0);
        // Files that lack the saved heights get them from Z1 and Z2, so 1000 and 2000 appear in
        // place of 1500 and 2500.
        EXPECT_EQ(+r.SavedZ1, version >= 10010 ? 1500 : 1000);
        EXPECT_EQ(+r.SavedZ2, version >= 10010 ? 2500 : 2000);
    }
}

// Without table 1 only struts, ridge beams and purlins stay.
TEST_F(RoofDataFile, NoTableOneKeepsOnlyStrutsRidgesAndPurlins) {
    // The kind also serves as the identifier, and zeros fill the record to its 236 bytes.
    auto rosu = [](int kind) {
        TByteBuilder p;
        p.i32(kind).u8(0).u8(kind).zeros(236 - 6);
        return p.b;
    };
    TByteBuilder face;
    face.zeros(953);
    TByteBuilder tuka;
    tuka.i32(3).zeros(181 - 4);
    // Kind 19 stands between the two kinds that stay, so the test also shows that the table closes
    // the gap and keeps the order.
    std::string file = RoofFile("010030",
                                {{3, {1, 953, face.b}},
                                 {4, {1, 1, "\x01"}},
                                 {7, {1, 181, tuka.b}},
                                 {8, {3, 236, rosu(17) + rosu(19) + rosu(18)}}},
                                true);
    Integer v = 0;
    ASSERT_EQ(Read(file, v), cRoofReadOk);
    EXPECT_EQ(+model->RoofFaces.Count(), 0);
    EXPECT_EQ(+model->Tuka.Count(), 1);
    ASSERT_EQ(model->Rosu.Count(), 2);
    EXPECT_EQ(+model->Rosu[1].Kind, 17);
    EXPECT_EQ(+model->Rosu[2].Kind, 18);
}

// What the writer puts out, assembled from the layout: header, the roof line
// record in its file order, table 4 as size and bytes, the empty incline block.
TEST_F(RoofDataFile, WriterBytes) {
    TRoofLineRec l{};
    l.ID = 8;
    l.Mark = 0;
    l.Flags = 0x11;
    l.Floor = 2;
    l.LineKind = 4;
    l.Z1 = 1.5;
    l.Z2 = 2.5;
    l.P1 = {10, 20};
    l.P2 = {30, 40};
    // Table 1 stays empty in this test. The writer puts the line and the face out all the same; it
    // is the reader that drops faces when table 1 is empty.
    model->RoofLines.Append(l);
    TRoofFaceRec f{};
    f.FaceNo = 3;
    int32_t i = model->RoofFaces.Append(f);
    // This byte goes to table 4, so it must be set at the index that Append returned for the face.
    model->RoofFaces.Par(i) = 1;
    model->Lists.InclineCeilling.LastId = 5;

    TByteBuilder expect;
    expect.raw(Header("010030"));
    expect.i32(0).i32(121).i32(0).i32(954);
    TByteBuilder face;
    face.u8(0).u8(0).text(20, "").u8(0).u8(0).u8(0).i16(3).f64(0).f64(0).f64(0).f64(0).i32(0).zeros(816).i32(0);
    face.i32(0).i32(0).i32(0).i32(0).i32(0).u8(0).i32(0).i32(0).i32(0).f64(0).f64(0).i32(0).i32(0).f64(0).i32(0);
    ASSERT_EQ(face.b.size(), 953u);
    expect.i32(1).i32(953).raw(face.b);
    // Table 4 is the element size 1 followed by the one byte of Par. The face count stands in
    // table 3 and is not repeated.
    expect.i32(1).u8(1);
    expect.i32(1).i32(59);
    // The file order differs from the order of the assignments above: each height follows its own
    // point, and flags and identifier close the record.
    expect.u8(0).u8(2).u8(4).f64(10).f64(20).f64(1.5).f64(30).f64(40).f64(2.5).i32(0x11).i32(8);
    for (int n = 6; n <= 18; ++n) expect.i32(0).i32(kSizes[n]);
    expect.i32(16).i32(1).i32(5).i32(0);
    EXPECT_EQ(RoofDataImage(), expect.b);
}

TEST_F(RoofDataFile, WriteThenReadGivesTheSameTablesWithStrutHeightsAligned) {
    TTukaRec t{};
    t.ID = 2;
    t.Z1 = 100;
    t.Z2 = 200;
    t.SavedZ1 = 1;
    t.Pos = {5, 6};
    t.Pos2 = {7, 8};
    model->Tuka.Append(t);
    // Without a record in table 1 the reader would keep struts, ridge beams and purlins only, and
    // the roof body below would be lost.
    model->Keta.Append(TKetaRec{});
    TRoofBodyRec b{};
    b.Name.set("本体");
    b.PointCount = 3;
    b.Outline.set(2, {9, 9});
    model->RoofBodies.Append(b);
    TRoofRec558 p{};
    p.Texts[17].set("品番");
    model->RoofRec558.Append(p);
    std::string image = RoofDataImage();
    // Building the image changes the model itself: SavedZ1 was 1 and now equals Z1. The byte
    // comparison of the strut further down relies on this having happened.
    EXPECT_EQ(+model->Tuka[1].SavedZ1, 100);

    // From here on the new scoped model receives what is read, while the first one keeps the
    // written records for comparison.
    TScopedModel other;
    Integer v = 0;
    ASSERT_EQ(ReadRoofDataBytes(image, v), cRoofReadOk);
    EXPECT_EQ(v, 10030);
    ASSERT_EQ(other->Tuka.Count(), 1);
    // Compares the whole record, including fields that no other line names. The records start out
    // value-initialised, so untouched fields are zero on both sides.
    EXPECT_EQ(std::memcmp(&other->Tuka[1], &model->Tuka[1], sizeof(TTukaRec)), 0);
    EXPECT_EQ(std::memcmp(&other->RoofBodies[1], &model->RoofBodies[1], sizeof(TRoofBodyRec)), 0);
    EXPECT_EQ(other->RoofRec558[1].Texts[17].str(), "品番");
    EXPECT_EQ(RoofDataImage(), image);
}

// The roof line record in its file order, read back through the same file
// with the table growth of the model's own tables.
TEST_F(RoofDataFile, RoofLineFileOrderAndRoundTrip) {
    model->Keta.Append(TKetaRec{});  // roof lines hang on a girder line
    int32_t i = model->RoofLines.Append();
    TRoofLineRec l{};
    l.ID = 7;
    l.Mark = 1;
    l.Flags = 1024;
    l.Floor = 2;
    l.LineKind = 3;
    l.Z1 = 11;
    l.Z2 = 22;
    l.P1 = TPoint2D{1, 2};
    l.P2 = TPoint2D{3, 4};
    model->RoofLines[i] = l;
    model->Tuka.Append(TTukaRec{});
    TTukaRec t = model->Tuka[1];
    t.Z1 = 500;
    model->Tuka[1] = t;

    std::string image = RoofDataImage();
    EXPECT_DOUBLE_EQ(+model->Tuka[1].SavedZ1, 500) << "saved heights refreshed on save";
    // Behind the header: table 1 with one record, tables 2 and 3 empty,
    // table 4 the element size only.
    const char* p = image.data() + 64 + 8 + 121 + 8 * 2 + 4;
    int32_t count, size;
    std::memcpy(&count, p, 4);
    std::memcpy(&size, p + 4, 4);
    EXPECT_EQ(+count, 1);
    EXPECT_EQ(+size, 59);
    // Mark, floor, kind, x1, y1, Z1, x2, y2, Z2, flags, identifier.
    TByteBuilder want;
    want.u8(1).u8(2).u8(3).f64s({1.0, 2.0, 11.0, 3.0, 4.0, 22.0}).i32(1024).i32(7);
    // Skips the count and the record length. The 59 bytes are three single bytes, six doubles and
    // two integers.
    EXPECT_EQ(std::string(p + 8, 59), want.b);

    TScopedModel fresh;
    Integer v = 0;
    ASSERT_EQ(ReadRoofDataBytes(image, v), cRoofReadOk);
    ASSERT_EQ(fresh->RoofLines.Count(), 1);
    EXPECT_DOUBLE_EQ(+fresh->RoofLines[1].Z1, 11);
    EXPECT_DOUBLE_EQ(+fresh->RoofLines[1].P2.Y, 4);
    EXPECT_EQ(+fresh->Tuka.Count(), 1);
    // The read must not leave the tables with another way of growing than the model's own.
    EXPECT_TRUE(fresh->Tuka.Growth() == TTableGrowth::WhenFull);
    EXPECT_TRUE(fresh->RoofLines.Growth() == TTableGrowth::WhenFull);
}

// A current file whose roof line records are longer than the layout: the
// known fields are read and the unknown tail skipped; the same file cut
// short is refused and leaves the tables as they were.
TEST_F(RoofDataFile, LongerRecordsAreSkippedAndDamageLeavesTablesAlone) {
    // Four bytes longer than the 59 of the layout. The stated size of 63 is what lets the reader
    // step over the tail and find the next table.
    std::string rec(63, '\0');
    rec[2] = 9;  // line kind
    int32_t id = 5;
    std::memcpy(&rec[55], &id, 4);  // identifier, last known field
    rec[59] = 0x7F;                 // unknown trailing bytes
    std::string file = RoofFile("010030", {{1, {1, 121, KetaRecord(1)}}, {5, {1, 63, rec}}}, true);
    Integer v = 0;
    ASSERT_EQ(Read(file, v), cRoofReadOk);
    ASSERT_EQ(model->RoofLines.Count(), 1);
    EXPECT_EQ(+model->RoofLines[1].LineKind, 9);
    EXPECT_EQ(+model->RoofLines[1].ID, 5);

    // Table 1 ends at 193, tables 2 to 4 take 20 bytes and the head of table 5 another 8, up to
    // 221. The cut at 233 leaves 12 of the record's 63 bytes.
    EXPECT_EQ(Read(file.substr(0, 64 + 8 + 121 + 40), v), cRoofReadDamaged);
    EXPECT_EQ(+model->RoofLines.Count(), 1) << "a damaged file leaves the tables as they were";
}

// The incline-ceiling block from its layout: header of 16 bytes, records of
// stated length (a longer record skips its extra bytes), points without tags.
TEST_F(RoofDataFile, InclineCeilingsFromTheirBlock) {
    TByteBuilder block;
    block.i32(16).i32(1).i32(9).i32(2);
    // The stated length counts its own four bytes: 25 fixed bytes, two points of three doubles for
    // 48 and 3 surplus bytes make 76.
    block.i32(25 + 48 + 3).i32(4).i32(0x400).u8(2).f64(1.25).i32(2).f64(1).f64(2).f64(0).f64(3).f64(4).f64(0).raw("abc");
    block.i32(25).i32(9).i32(0).u8(1).f64(0).i32(0);
    // RoofFile is told to leave its own block out, because it would write an empty one ahead of
    // this one.
    std::string file = RoofFile("010022", {}, false) + block.b;
    Integer v = 0;
    ASSERT_EQ(Read(file, v), cRoofReadOk);
    const TList_InclineCeilling& l = model->Lists.InclineCeilling;
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l.LastId, 9);
    // GetItem and the points count from 0, unlike the model's tables, which count from 1.
    EXPECT_EQ(l.GetItem(0).ID, 4);
    EXPECT_EQ(l.GetItem(0).Flags, 0x400);
    EXPECT_EQ(+l.GetItem(0).Storey, 2);
    EXPECT_EQ(l.GetItem(0).Value, 1.25);
    ASSERT_EQ(l.GetItem(0).Points.Count(), 2);
    EXPECT_EQ(+l.GetItem(0).Points.Item(1).X, 3);
    EXPECT_EQ(l.GetItem(1).Points.Count(), 0);
    // Written back: the same block without the extra bytes.
    TByteBuilder expect;
    expect.i32(16).i32(1).i32(9).i32(2);
    expect.i32(25 + 48).i32(4).i32(0x400).u8(2).f64(1.25).i32(2).f64(1).f64(2).f64(0).f64(3).f64(4).f64(0);
    expect.i32(25).i32(9).i32(0).u8(1).f64(0).i32(0);
    std::string image = RoofDataImage();
    // The block is the last thing in the file, so comparing the tail of that length is enough.
    EXPECT_EQ(image.substr(image.size() - expect.b.size()), expect.b);

    // Before 10022 there is no block: the list is emptied, its counter stays.
    ASSERT_EQ(Read(RoofFile("010021", {}, false), v), cRoofReadOk);
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(l.LastId, 9);
    // A point count beyond the record: the file is refused, the list kept.
    model->Lists.InclineCeilling.AddFromPlanPoints(1, 0, {});
    TByteBuilder bad;
    // The record states 25 bytes, which leaves no room for points, but claims three; they would
    // need 25 + 72 = 97.
    bad.i32(16).i32(1).i32(9).i32(1).i32(25).i32(4).i32(0).u8(2).f64(0).i32(3);
    EXPECT_EQ(Read(RoofFile("010030", {}, false) + bad.b, v), cRoofReadDamaged);
    EXPECT_EQ(l.Count(), 1);
}

// Damaged files are refused and leave the tables as they were.
TEST_F(RoofDataFile, DamagedFilesChangeNothing) {
    // A strut already in the model shows whether a refused file touched the tables.
    model->Tuka.Append(TTukaRec{});
    std::string good = RoofFile("010030", {{1, {1, 121, KetaRecord(1)}}}, true);
    std::string hugeCount = good;
    // Offset 64 is the count of table 1, set here to the largest signed 32-bit value. It has to be
    // refused by comparison with the bytes at hand.
    std::memcpy(&hugeCount[64], "\xFF\xFF\xFF\x7F", 4);
    std::string shortRecords = RoofFile("010030", {{1, {1, 100, KetaRecord(1).substr(0, 100)}}}, true);
    std::string badDigits = good;
    // Offset 22 is the third of the six version digits.
    badDigits[22] = 'x';
    struct Case {
        const char* name;
        std::string bytes;
        Byte result;
    };
    const Case cases[] = {
        {"cut in table 1", good.substr(0, 64 + 8 + 60), cRoofReadDamaged},
        {"cut before the incline block", good.substr(0, good.size() - 16), cRoofReadDamaged},
        {"header only", good.substr(0, 64), cRoofReadDamaged},
        {"huge count", hugeCount, cRoofReadDamaged},
        {"record size below the layout", shortRecords, cRoofReadDamaged},
        {"version digits", badDigits, cRoofReadDamaged},
        {"another kind of file", "QMT Kolvanta 平面ver010093" + std::string(100, '\0'), cRoofReadNotRead},
        {"empty", "", cRoofReadNotRead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Integer v = -1;
        EXPECT_EQ(Read(c.bytes, v), c.result);
        // The version is reset to 0 on every refusal, even where the digits were readable; v
        // starts at -1 so that a value left alone would show.
        EXPECT_EQ(v, 0);
        EXPECT_EQ(+model->Tuka.Count(), 1);
        // Most of these files describe a table 1 record, so a partly loaded file would leave a
        // count of 1 here.
        EXPECT_EQ(+model->Keta.Count(), 0);
    }
    // Where the bytes end inside a value, the detail says so.
    for (size_t cut : {size_t(64), size_t(64 + 6)}) {
        SCOPED_TRACE(cut);
        Integer v = -1;
        std::string why;
        EXPECT_EQ(ReadRoofDataBytes(good.substr(0, cut), v, &why), cRoofReadDamaged);
        EXPECT_EQ(why, "ファイルが途中で終わっています");
    }
    Integer v = 0;
    // The uncut file still reads after all the refusals, so the failures above come from the
    // changes made to it.
    EXPECT_EQ(Read(good, v), cRoofReadOk);
}

}  // namespace

}  // namespace roof_data_file_test
