/*
 * Tests reading and writing the binary joint data file against bytes packed independently of the
 * production writer. PackFile builds a complete file for a chosen version out of the record
 * routines; ReadKanaDataBytes loads it into the current model, and the tests compare fields or raw
 * bytes with what was packed. SaveKanaData and LoadKanaData take the same format through a scratch
 * project folder. The current model is global: making a TScopedModel redirects Model() to it, so
 * the order in which models are created decides where a load lands.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdlib.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "model/files/joint_data_file.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/joint_records.h"
#include "model/tables/scoped_model_testing.h"
#include "model/tables/strip_plates.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "platform/sysutils.h"
#include "tests/support/byte_builder.h"
#include "tests/support/scratch_folder.h"

// The expected bytes are packed here from the layout of KanaData.prs field by
// field, without the writer: a little-endian packer, the header text and one
// packing routine per record form with the version gates of the format.

namespace {

// Builds the 64-byte file head: 20 bytes of magic, six decimal digits, then zero bytes. The size
// check holds only if the two kanji take two bytes each (13 + 4 + 3), so it catches a build with
// another literal encoding; in UTF-8 the text would be 22 bytes long.
std::string Header(int version) {
    std::string h = "QMT Kolvanta 仕口ver";
    EXPECT_EQ(+h.size(), 20u);
    char digits[8];
    snprintf(digits, sizeof digits, "%06d", version);
    h += digits;
    h.resize(64, '\0');
    return h;
}

// Sample records, in memory terms. Lengths are whole numbers so that the old
// integer forms carry the same values.
constexpr Integer kBeam12 = OfsAddress(kBaseBeam, 12), kBeam3 = OfsAddress(kBaseBeam, 3),
                  kBeam5 = OfsAddress(kBaseBeam, 5);
// Gives the short address form of the stream: 2000012 becomes 2 * 10000 + 12 = 20012. It is
// one-to-one only while the number part stays below 10000; 2012345 would give 32345, the same as
// 3002345, so the packed samples use small numbers.
Integer Packed(Integer v) { return v / 1000000 * 10000 + v % 1000000; }

// One section of two records of one form; `extra` bytes follow each record.
std::string Section(const std::string& rec, int extra, int count = 2) {
    TByteBuilder p;
    // The stored record size counts the extra bytes, because the reader has to step by that size
    // and not by the size of the form it knows.
    p.i32(count).i32(static_cast<int32_t>(rec.size()) + extra);
    for (int i = 0; i < count; ++i) p.raw(rec + std::string(static_cast<size_t>(extra), '\x5A'));
    return p.b;
}

// Anchor bolt record. Up to 10005 the positions are 32-bit integers; after that they are doubles
// and later versions append fields at the end. The 10020 form is 9 + 20 + 12 + 8 + 1 = 50 bytes, a
// size that offsets in later tests rely on.
std::string AnkRec(int N) {
    TByteBuilder p;
    p.i32(7).i32(5).u8(1);
    if (N <= 10005)
        p.i32(123400).i32(-56700).i32(1026);
    else {
        p.f64(123400).f64(-56700).i32(1026);
        if (N >= 10017) p.i32(3).f64(5000);
        if (N >= 10018) p.f64(30000);
        if (N >= 10019) p.u8(1);
    }
    return p.b;
}

// A closed square, its first point repeated, with its edges along the axes.
const double kOutline[5][2] = {{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}, {0, 0}};
const double kLine[4] = {100, 100, 30100, 30100};  // 45 degrees

// Brace record. The integer forms gain tail fields at 10003, 10004 and 10005; the double forms
// begin with that whole tail and add the two end flags at 10008, which makes 193 bytes.
std::string HiuchiRec(int N) {
    TByteBuilder p;
    p.i32(2).u8(0).u8(2);
    if (N <= 10005) {
        p.i32(9000).i32(8000).i32(1500);
        for (auto& q : kOutline) p.i32(int(q[0])).i32(int(q[1]));
        p.i32(4).i32(-1).u8(1).u8(255);
        for (double v : kLine) p.i32(int(v));
        p.i32(1024);
        if (N >= 10003) p.i32(17).f64(777);
        if (N >= 10004) p.u8(3);
        if (N >= 10005) p.f64(0.25).f64(-0.5);
        return p.b;
    }
    p.f64(9000).f64(8000).f64(1500);
    for (auto& q : kOutline) p.f64(q[0]).f64(q[1]);
    p.i32(4).i32(-1).u8(1).u8(255);
    for (double v : kLine) p.f64(v);
    p.i32(1024).i32(17).f64(777).u8(3).f64(0.25).f64(-0.5);
    if (N >= 10008) p.i32(11).i32(22);
    return p.b;
}

// rawPartner: what the raw field holds (files from 10016); the stream form
// always names kBeam12.
std::string KanaRec(int N, Integer rawPartner = kBeam12) {
    TByteBuilder p;
    p.u8(1).u8(7).i32(3).u8(2);
    if (N <= 10005) {
        for (int k = 1; k <= 6; ++k) p.i32(1000 * k);
        // The integer forms hold the partner as a raw address; the short form appears only with
        // the double forms below.
        p.i32(145).i32(153).i32(161).i32(-9).i32(kBeam12);
        return p.b;
    }
    for (int k = 1; k <= 6; ++k) p.f64(1000 * k);
    // The seventh value goes into the middle of the record, so from 10012 on the later fields lie
    // eight bytes further along, and a reader cannot treat this form as the older one plus a tail.
    if (N >= 10012) p.f64(7000);
    p.f64(145).f64(153).f64(161).i32(-9).i32(Packed(kBeam12));
    if (N >= 10007) p.i32(1).i32(2);
    if (N >= 10009) p.u8(79).f64(80.5).f64(88.25);
    if (N >= 10016) p.i32(rawPartner);
    if (N >= 10020) {
        p.i32(2).u8(1).f64(1.5).u8(2).f64(2.5);
        // Five sub-entries are stored although the count says 2, so the record size does not
        // depend on the count.
        for (int k = 0; k < 3; ++k) p.u8(0).f64(0);
    }
    return p.b;
}

// Member end record. The byte fields hold ten times the field number plus the slot, so a 13 read
// back tells its origin: field 1, slot 3. Mixed-up fields or slots therefore show as a wrong
// number.
std::string ShikuRec(int N, Integer rawMember = kBeam3) {
    TByteBuilder p;
    p.u8(0).u8(1);
    if (N <= 10005) {
        p.i32(kBeam3);
        for (int k = 0; k < 6; ++k) p.i32(OfsBaseValue(kBaseColumn) + k + 1);
        for (int f = 0; f < 4; ++f)
            for (int k = 0; k < 6; ++k) p.u8(uint8_t(f * 10 + k));
        for (int k = 0; k < 6; ++k) p.i32(100 * (k + 1));
        for (int k = 0; k < 6; ++k) p.i32(30 + k);
        p.i32(0x55);
        return p.b;
    }
    p.i32(Packed(kBeam3));
    for (int k = 0; k < 6; ++k) p.i32(Packed(OfsBaseValue(kBaseColumn) + k + 1));
    for (int f = 0; f < 4; ++f)
        for (int k = 0; k < 6; ++k) p.u8(uint8_t(f * 10 + k));
    for (int k = 0; k < 6; ++k) p.f64(100 * (k + 1));
    for (int k = 0; k < 6; ++k) p.i32(30 + k);
    p.i32(0x55);
    if (N >= 10013) p.f64(-250);
    if (N >= 10014) {
        // Slots 6 and 7 follow as whole slots, one after the other, while the first six are stored
        // as one array per field. The reader has to bring both layouts into the same eight-slot
        // arrays.
        for (int k = 6; k < 8; ++k) {
            p.i32(Packed(OfsBaseValue(kBaseColumn) + k + 1));
            for (int f = 0; f < 4; ++f) p.u8(uint8_t(f * 10 + k));
            p.f64(100 * (k + 1)).i32(30 + k);
        }
        for (int k = 0; k < 8; ++k) p.i32(40 + k);
    }
    if (N >= 10016) {
        p.i32(rawMember);
        for (int k = 0; k < 8; ++k) p.i32(OfsBaseValue(kBaseColumn) + k + 1);
    }
    return p.b;
}

// Bolt record. The code can be chosen because what the loader does with the parameters before
// 10015 depends on it: code 45 loses the fifth, code 31 the fourth.
std::string BoltRec(int N, uint8_t code = 45) {
    TByteBuilder p;
    p.i32(1024).u8(1);
    if (N <= 10005) {
        p.i32(OfsBaseValue(kBaseColumn) + 4).u8(code);
        for (int k = 1; k <= 6; ++k) p.i32(100 * k);
        p.i32(5000).i32(6000);
        if (N >= 10002) p.i32(9);
        return p.b;
    }
    p.i32(Packed(OfsBaseValue(kBaseColumn) + 4)).u8(code);
    for (int k = 1; k <= 6; ++k) p.f64(100 * k);
    p.f64(5000).f64(6000).i32(9);
    if (N >= 10016) p.i32(OfsBaseValue(kBaseColumn) + 4);
    return p.b;
}

// A strip plate record of the form a writer of version N stored.
std::string PlateRec(int N, Integer rawMember1 = kBeam3) {
    TByteBuilder p;
    p.i32(0).i32(Packed(kBeam3)).u8(1).i32(Packed(kBeam5)).u8(0).u8(2);
    // Three plate places are stored though the plate count is 2; the third carries -1 and 0 as
    // filler.
    p.i32(5).i32(6).i32(-1).f64(10.5).f64(20.5).f64(0);
    if (N > 10010) p.u8(0).u8(1).u8(0).u8(1).u8(0).u8(0);
    // Raw addresses begin at 10015 here, one version earlier than in the joint, member end and
    // bolt records.
    if (N > 10014) p.i32(rawMember1).i32(kBeam5);
    return p.b;
}

// Joins the sections in file order. A section carries no tag, only count and size, so the reader
// knows it by its place alone. The plate section exists from 10010 on and holds a single record.
std::string PackFile(int N, int extra = 0, uint8_t boltCode = 45) {
    std::string f = Header(N);
    f += Section(AnkRec(N), extra);
    f += Section(HiuchiRec(N), extra);
    f += Section(KanaRec(N), extra);
    f += Section(ShikuRec(N), extra);
    f += Section(BoltRec(N, boltCode), extra);
    if (N >= 10010) f += Section(PlateRec(N), extra, 1);
    return f;
}

// A fresh temporary folder as the project folder, removed with its files.
class TProjectDir {
public:
    TProjectDir() {
        // Kept so that the destructor can give back the project folder that was open before.
        fOld = gDataDir;
        SetOpenProjectDirForTest(fPath);
    }
    ~TProjectDir() { SetOpenProjectDirForTest(fOld); }
    std::string File() const { return fPath + "/" + cKanaDataFileName; }

private:
    // fFolder must stay declared before fPath, whose initializer asks it for the folder. The
    // destructor body runs before the members go, so the old project folder is back in place
    // before the scratch folder disappears.
    TScratchFolder fFolder;
    std::string fPath = fFolder.Dir(), fOld;
};

// Compares the five record tables byte for byte, so fields that no test names count too. A
// differing count ends only the lambda for that table, and the other tables are still compared.
// Strip plates are left out; tests check them on their own.
void ExpectSameStore(const BuildingModel& a, const BuildingModel& b) {
    auto same = [](const auto& x, const auto& y, const char* name) {
        ASSERT_EQ(x.Count(), y.Count()) << name;
        // Tables are indexed from 1.
        for (int32_t i = 1; i <= x.Count(); ++i)
            EXPECT_EQ(std::memcmp(&x[i], &y[i], sizeof(x[i])), 0) << name << " record " << i;
    };
    same(a.AnkBolts, b.AnkBolts, "anchor bolts");
    same(a.Hiuchi, b.Hiuchi, "braces");
    same(a.Kana, b.Kana, "joints");
    same(a.ShikuEnds, b.ShikuEnds, "member ends");
    same(a.Bolts, b.Bolts, "bolts");
}

class JointDataFile : public ::testing::Test {
protected:
    void TearDown() override { OpenTanzakuList().Clear(); }
    // The current model until a test makes another TScopedModel.
    TScopedModel m;
};

}  // namespace

TEST_F(JointDataFile, CurrentFormLoadsFieldByFieldAndWritesTheSameBytes) {
    std::string file = PackFile(10020);
    Integer version = 0;
    ReadKanaDataBytes(Model(), file, version);
    EXPECT_EQ(+version, 10020);

    ASSERT_EQ(m->AnkBolts.Count(), 2);
    // The load sizes the table to exactly the stored count.
    EXPECT_EQ(m->AnkBolts.Capacity(), 2);
    TAnkBoltRec a = m->AnkBolts[1];
    // The unary plus turns a field into a plain value, because the gtest macros take their
    // arguments by reference and would print a byte as a character.
    EXPECT_EQ(+a.Owner, 7);
    EXPECT_EQ(+a.ID, 5);
    EXPECT_EQ(+a.Mark, 1);
    EXPECT_EQ(+a.X, 123400);
    EXPECT_EQ(+a.Y, -56700);
    EXPECT_EQ(+a.Flags, 1026u);
    EXPECT_EQ(+a.TypeCode, 3);
    EXPECT_EQ(+a.Washer, 5000);
    EXPECT_EQ(+a.Embedment, 30000);
    EXPECT_EQ(+a.Hook, 1);

    THiuchiRec h = m->Hiuchi[2];
    EXPECT_EQ(+h.MasterCode, 2);
    EXPECT_EQ(+h.Floor, 2);
    EXPECT_EQ(+h.Width, 9000);
    EXPECT_EQ(+h.Depth2, 8000);
    EXPECT_EQ(+h.Drop, 1500);
    EXPECT_EQ(+h.Outline.get(2).X, 10000);
    EXPECT_EQ(+h.Outline.get(3).Y, 10000);
    EXPECT_EQ(+h.JointNo1, 4);
    EXPECT_EQ(+h.JointNo2, -1);
    EXPECT_EQ(+h.Counterbore2, 255);
    TSegment2D line = h.Line;
    EXPECT_EQ(line.P2.X, 30100);
    EXPECT_EQ(+h.Flags, 1024u);
    EXPECT_EQ(+h.ID, 17);
    EXPECT_EQ(+h.Length, 777);
    EXPECT_EQ(+h.Finish, 3);
    EXPECT_EQ(+h.Angle1, 0.25);
    EXPECT_EQ(+h.Angle2, -0.5);
    EXPECT_EQ(+h.EndFlags1, 11u);
    EXPECT_EQ(+h.EndFlags2, 22u);

    TKanaRec k = m->Kana[1];
    EXPECT_EQ(+k.Mark, 1);
    EXPECT_EQ(+k.Byte1, 7);
    EXPECT_EQ(+k.JointNo, 3);
    EXPECT_EQ(+k.Code, 2);
    // Tables count from 1, but arrays inside a record from 0, so 1000 to 7000 sit at indexes 0 to
    // 6.
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(+k.Values.get(i), 1000.0 * (i + 1));
    EXPECT_EQ(+k.Real145, 145);
    EXPECT_EQ(+k.Real161, 161);
    EXPECT_EQ(+k.Int2, -9);
    EXPECT_EQ(+k.Partner, kBeam12);
    EXPECT_EQ(+k.SizeIndex, 1);
    EXPECT_EQ(+k.Index2, 2);
    EXPECT_EQ(+k.Byte79, 79);
    EXPECT_EQ(+k.Real80, 80.5);
    EXPECT_EQ(+k.Real88, 88.25);
    EXPECT_EQ(+k.SubCount, 2);
    EXPECT_EQ(+k.Subs.get(1).Value, 2.5);

    TShikuEndRec s = m->ShikuEnds[1];
    EXPECT_EQ(+s.End, 1);
    EXPECT_EQ(+s.Member, kBeam3);
    for (size_t j = 0; j < 8; ++j) {
        EXPECT_EQ(+s.Partner.get(j), OfsBaseValue(kBaseColumn) + Integer(j) + 1) << j;
        EXPECT_EQ(+s.InUse.get(j), j) << j;
        EXPECT_EQ(+s.BoltKind.get(j), 10 + j) << j;
        EXPECT_EQ(+s.PartnerCounterbore.get(j), 30 + j) << j;
        EXPECT_EQ(+s.Height.get(j), 100.0 * (j + 1)) << j;
        EXPECT_EQ(+s.NameCode.get(j), 30 + Integer(j)) << j;
        EXPECT_EQ(+s.BoltCode.get(j), 40 + Integer(j)) << j;
    }
    EXPECT_EQ(+s.Flags, 0x55u);
    EXPECT_EQ(+s.CoreOffset, -250);

    TBoltRec b = m->Bolts[2];
    EXPECT_EQ(+b.Flags, 1024u);
    EXPECT_EQ(+b.Side, 1);
    EXPECT_EQ(+b.Host, OfsBaseValue(kBaseColumn) + 4);
    EXPECT_EQ(+b.Code, 45);
    EXPECT_EQ(+b.Params.get(4), 500) << "stored value kept from 10015 on";
    EXPECT_EQ(+b.Y, 6000);
    EXPECT_EQ(+b.BoltNo, 9);

    ASSERT_EQ(OpenTanzakuList().Count(), 1);
    const TTanzaku& t = OpenTanzakuList().GetItem(0);
    EXPECT_EQ(+t.Member1, kBeam3);
    EXPECT_EQ(+t.End1, 1);
    EXPECT_EQ(+t.Member2, kBeam5);
    EXPECT_EQ(+t.PlateCount, 2);
    EXPECT_EQ(+t.MasterCodes[1], 6);
    EXPECT_EQ(+t.Heights[1], 20.5);
    EXPECT_EQ(+t.Faces[1], 1);
    EXPECT_EQ(+t.Counterbores[0], 1);

    // The writer stores the current form: the same bytes again.
    EXPECT_EQ(BuildKanaDataBytes(Model()), file);
}

// Each gate: what a file of that version gives for the fields it names.
TEST_F(JointDataFile, VersionGates) {
    // The versions are loaded into the same model one after another, so the unchanged counts also
    // show that a load replaces the store instead of adding to it. 10006 is the first version with
    // lengths as doubles.
    for (int N : {10006, 10007, 10008, 10009, 10010, 10011, 10012, 10013, 10014, 10015, 10016, 10017, 10018,
                  10019, 10020}) {
        SCOPED_TRACE(N);
        Integer version = 0;
        ReadKanaDataBytes(Model(), PackFile(N), version);
        EXPECT_EQ(+version, N);

        TKanaRec k = m->Kana[1];
        // A field the file lacks does not always become 0: the two indexes become -1, which cannot
        // be mistaken for a stored index.
        EXPECT_EQ(+k.SizeIndex, N >= 10007 ? 1 : -1);
        EXPECT_EQ(+k.Index2, N >= 10007 ? 2 : -1);
        EXPECT_EQ(+k.Byte79, N >= 10009 ? 79 : 0);
        EXPECT_EQ(+k.Real88, N >= 10009 ? 88.25 : 0);
        EXPECT_EQ(+k.Values.get(5), 6000);
        EXPECT_EQ(+k.Values.get(6), N >= 10012 ? 7000 : 0);
        EXPECT_EQ(+k.Real161, 161);
        EXPECT_EQ(+k.Partner, kBeam12);
        EXPECT_EQ(+k.SubCount, N >= 10020 ? 2 : 0);

        THiuchiRec h = m->Hiuchi[1];
        EXPECT_EQ(+h.EndFlags1, N >= 10008 ? 11u : 0u);
        EXPECT_EQ(+h.EndFlags2, N >= 10008 ? 22u : 0u);
        EXPECT_EQ(+h.ID, 17);

        TShikuEndRec s = m->ShikuEnds[1];
        EXPECT_EQ(+s.CoreOffset, N >= 10013 ? -250 : 0);
        EXPECT_EQ(+s.InUse.get(7), N >= 10014 ? 7 : 0);
        EXPECT_EQ(+s.Partner.get(6), N >= 10014 ? OfsBaseValue(kBaseColumn) + 7 : 0);
        EXPECT_EQ(+s.NameCode.get(6), N >= 10014 ? 36 : 0);
        EXPECT_EQ(+s.BoltCode.get(0), N >= 10014 ? 40 : -1);
        EXPECT_EQ(+s.Member, kBeam3);
        EXPECT_EQ(+s.Partner.get(5), OfsBaseValue(kBaseColumn) + 6);

        TBoltRec b = m->Bolts[1];
        // The file holds 500 here in each version; below 10015 the loader replaces it with -1.
        EXPECT_EQ(+b.Params.get(4), N >= 10015 ? 500 : -1) << "code 45: fifth parameter";
        EXPECT_EQ(+b.Host, OfsBaseValue(kBaseColumn) + 4);

        TAnkBoltRec a = m->AnkBolts[1];
        EXPECT_EQ(+a.TypeCode, N >= 10017 ? 3 : -1);
        // Files without these fields get working defaults, 4500 and 25000, rather than 0.
        EXPECT_EQ(+a.Washer, N >= 10017 ? 5000 : 4500);
        EXPECT_EQ(+a.Embedment, N >= 10018 ? 30000 : 25000);
        EXPECT_EQ(+a.Hook, N >= 10019 ? 1 : 255);

        ASSERT_EQ(OpenTanzakuList().Count(), N >= 10010 ? 1 : 0);
        if (N >= 10010) {
            const TTanzaku& t = OpenTanzakuList().GetItem(0);
            // A 10010 file carries no faces: the two plates in use get 2, while the unused third
            // place stays 0.
            EXPECT_EQ(+t.Faces[0], N > 10010 ? 0 : 2);
            EXPECT_EQ(+t.Faces[1], N > 10010 ? 1 : 2);
            EXPECT_EQ(+t.Faces[2], 0);
            EXPECT_EQ(+t.Counterbores[0], N > 10010 ? 1 : 0);
            EXPECT_EQ(+t.Member1, kBeam3);
            EXPECT_EQ(+t.Member2, kBeam5);
        }
    }
}

TEST_F(JointDataFile, CodeThirtyOneBoltsGetTheirFourthParameterUnsetBefore10015) {
    Integer version = 0;
    ReadKanaDataBytes(Model(), PackFile(10014, 0, 31), version);
    EXPECT_EQ(m->Bolts[1].Params.get(3), -1);
    // The fifth parameter of the same record survives, so which one is unset depends on the bolt
    // code.
    EXPECT_EQ(m->Bolts[1].Params.get(4), 500);
    ReadKanaDataBytes(Model(), PackFile(10015, 0, 31), version);
    EXPECT_EQ(m->Bolts[1].Params.get(3), 400);
}

// From 10016 the raw addresses win over the stream forms; before, the stream
// forms are converted.
TEST_F(JointDataFile, RawAddressesWinFrom10016) {
    // The raw numbers differ from the packed ones on purpose, so the result tells which was read.
    // At 10015 a joint record has no raw field yet and must give kBeam12.
    for (int N : {10015, 10016}) {
        SCOPED_TRACE(N);
        std::string f = Header(N) + Section(AnkRec(N), 0) + Section(HiuchiRec(N), 0) +
                        Section(KanaRec(N, 9000077), 0) + Section(ShikuRec(N, 9000078), 0) +
                        Section(BoltRec(N), 0) + Section(PlateRec(N, 9000079), 0, 1);
        Integer version = 0;
        ReadKanaDataBytes(Model(), f, version);
        EXPECT_EQ(+m->Kana[1].Partner, N >= 10016 ? 9000077 : kBeam12);
        EXPECT_EQ(+m->ShikuEnds[1].Member, N >= 10016 ? 9000078 : kBeam3);
        EXPECT_EQ(+OpenTanzakuList().GetItem(0).Member1, 9000079) << "strip plates: raw from 10015";
    }
}

TEST_F(JointDataFile, OldFormsAreConverted) {
    for (int N : {10001, 10002, 10003, 10004, 10005}) {
        SCOPED_TRACE(N);
        Integer version = 0;
        ReadKanaDataBytes(Model(), PackFile(N), version);
        EXPECT_EQ(+version, N);

        TAnkBoltRec a = m->AnkBolts[1];
        EXPECT_EQ(+a.X, 123400);
        EXPECT_EQ(+a.Y, -56700);
        EXPECT_EQ(+a.Flags, 1026u);
        // Fields missing from the integer forms become 0, unlike in the double forms: a 10006 file
        // gives type code -1 and washer 4500.
        EXPECT_EQ(+a.TypeCode, 0);
        EXPECT_EQ(+a.Washer, 0);
        EXPECT_EQ(+a.Hook, 0);

        THiuchiRec h = m->Hiuchi[2];
        EXPECT_EQ(+h.Width, 9000);
        EXPECT_EQ(+h.Drop, 1500);
        EXPECT_EQ(+h.Outline.get(1).X, 10000);
        EXPECT_EQ(+h.ID, N >= 10003 ? 17 : 2) << "missing identifier: position in the section";
        EXPECT_EQ(+h.Length, N >= 10003 ? 777 : 0);
        EXPECT_EQ(+h.Finish, N >= 10004 ? 3 : 0);
        if (N >= 10005) {
            EXPECT_EQ(+h.Angle1, 0.25);
        } else {
            // Outline edges along the axes, centre line at 45 degrees.
            EXPECT_NEAR(std::fabs(h.Angle1), M_PI / 4, 1e-12);
            EXPECT_NEAR(std::fabs(h.Angle2), M_PI / 4, 1e-12);
        }

        TKanaRec k = m->Kana[1];
        EXPECT_EQ(+k.Values.get(5), 6000);
        EXPECT_EQ(+k.Real153, 153);
        EXPECT_EQ(+k.Partner, kBeam12) << "old forms hold raw addresses";
        EXPECT_EQ(+k.SizeIndex, 0);
        EXPECT_EQ(+k.Index2, 0);

        TShikuEndRec s = m->ShikuEnds[1];
        EXPECT_EQ(+s.Member, kBeam3);
        EXPECT_EQ(+s.Height.get(5), 600);
        EXPECT_EQ(+s.BoltCode.get(0), 0);

        TBoltRec b = m->Bolts[2];
        // As with the brace identifier, a missing bolt number becomes the position in the section,
        // 2 for the second record.
        EXPECT_EQ(+b.BoltNo, N >= 10002 ? 9 : 2);
        EXPECT_EQ(+b.X, 5000);
        EXPECT_EQ(+b.Params.get(4), -1);
        EXPECT_EQ(OpenTanzakuList().Count(), 0);
    }
}

TEST_F(JointDataFile, LongerRecordsOfANewerWriterAreSkippedOver) {
    Integer version = 0;
    // Seven filler bytes follow each record while the version stays 10020, so the stored size is
    // the only sign that they have to be stepped over.
    ReadKanaDataBytes(Model(), PackFile(10020, 7), version);
    std::string plain = PackFile(10020);
    // The new model becomes the current one, so the plain file loads beside m and not over it.
    TScopedModel other;
    ReadKanaDataBytes(Model(), plain, version);
    ExpectSameStore(*m, *other);
    EXPECT_EQ(+m->Kana[2].SubCount, 2);
}

TEST_F(JointDataFile, Version10009EndsAfterTheBoltSection) {
    // A plate left from earlier work: the load has to drop it although the file has no plate
    // section.
    OpenTanzakuList().Add(1, 0, 2, 1, 1, std::array<Integer, 1>{1}, std::array<Double, 1>{0},
                     std::array<Byte, 1>{0}, std::array<Byte, 1>{0});
    // If the reader went on past the bolts, this text would be taken for a section head.
    std::string f = PackFile(10009) + "whatever follows";
    Integer version = 0;
    ReadKanaDataBytes(Model(), f, version);
    EXPECT_EQ(+version, 10009);
    EXPECT_EQ(OpenTanzakuList().Count(), 0);
}

// A short or damaged file is reported and the store stays as it was.
TEST_F(JointDataFile, DamagedFilesAreReportedAndChangeNothing) {
    const std::string good = PackFile(10020);
    // Offsets of the fields to damage. The first section's count follows the 64-byte header. The
    // brace record size comes after a section head of 8, two anchor bolts of 50 and the brace
    // count: 64 + 8 + 100 + 4 = 176.
    const size_t ankCount = 64, hiuchiSize = 64 + 8 + 100 + 4;
    auto setI32 = [](std::string f, size_t at, int32_t v) {
        std::memcpy(f.data() + at, &v, 4);
        return f;
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    // With only the last byte missing, five sections are whole when the fault appears, so the
    // reader may change the store only after parsing the entire file. The size -193 is the right
    // brace size with its sign turned, so a reader that used the magnitude would accept it.
    std::vector<Case> cases = {
        {"empty file", ""},
        {"header cut short", good.substr(0, 40)},
        {"header only", good.substr(0, 64)},
        {"cut inside the anchor bolts", good.substr(0, 64 + 8 + 60)},
        {"cut inside the strip plates", good.substr(0, good.size() - 1)},
        {"count beyond the file", setI32(good, ankCount, 1000000)},
        {"negative count", setI32(good, ankCount, -1)},
        {"stored size below the form", setI32(good, ankCount + 4, 40)},
        {"zero size with a count", setI32(good, ankCount + 4, 0)},
        {"negative brace size", setI32(good, hiuchiSize, -193)},
        {"another magic", "QMT Kolvanta 平面ver" + good.substr(20)},
        {"version not a number", good.substr(0, 20) + "01x020" + good.substr(26)},
        {"version before the first", Header(9999) + good.substr(64)},
    };
    // What is in the store before must survive every failed load.
    Integer version = 0;
    // The store starts from a 10016 file so that even one record taken from a damaged 10020 file
    // would show: the washer would turn from 4500 into 5000.
    ReadKanaDataBytes(Model(), PackFile(10016), version);
    // Creating this model redirects Model(), so the second load fills it as the reference copy.
    // SetModel then points back at m, the store that the failing loads must leave alone.
    TScopedModel before;
    ReadKanaDataBytes(Model(), PackFile(10016), version);
    SetModel(&*m);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A value no load gives, so the 0 below proves that the version is reset even when the
        // read throws.
        version = 123;
        EXPECT_THROW(ReadKanaDataBytes(Model(), c.bytes, version), EReadError);
        EXPECT_EQ(+version, 0);
        ExpectSameStore(*m, *before);
        EXPECT_EQ(OpenTanzakuList().Count(), 1);
    }
    // This model was made last and is destroyed first, so it is made current again before the
    // scopes unwind.
    SetModel(&*before);
}

TEST_F(JointDataFile, SaveAndLoadRoundTripRecordForRecord) {
    TProjectDir dir;
    // Every byte of every record set, marks and displayed flags included; no
    // byte above 0x3F, so that every position and angle is a small number a
    // drawing can hold, as the reader of the file asks.
    uint8_t seed = 1;
    // Only the stored byte is masked. The seed keeps all eight bits, so the sequence does not
    // collapse: from 1 it goes to 48, then to 251, which is stored as 59.
    auto fill = [&](auto& table, int n) {
        for (int i = 0; i < n; ++i) {
            int32_t k = table.Append();
            auto* p = reinterpret_cast<uint8_t*>(&table[k]);
            // The two high bytes of a little-endian double are then at most 0x3F3F, which keeps it
            // from being negative, infinite or NaN and holds it below 0.0005.
            for (size_t j = 0; j < sizeof(table[k]); ++j) p[j] = (seed = uint8_t(seed * 37 + 11)) & 0x3F;
        }
    };
    fill(m->AnkBolts, 3);
    fill(m->Hiuchi, 2);
    fill(m->Kana, 4);
    fill(m->ShikuEnds, 2);
    fill(m->Bolts, 3);
    // Addresses the stream form can carry or not: the raw form wins.
    m->Kana[1].Partner = 2012345;
    m->Bolts[1].Host = 6000017;
    // The second member's number part is 10000, just too large for the short form: 2010000 would
    // pack to 30000, the same as 3000000. Only the raw field can bring it back.
    OpenTanzakuList().Add(2000003, 1, 2010000, 0, 3, std::array<Integer, 3>{4, 5, 6},
                     std::array<Double, 3>{1.5, 2.5, 3.5}, std::array<Byte, 3>{0, 1, 2},
                     std::array<Byte, 3>{0, 1, 0});
    OpenTanzakuList().GetItem(0).Flags = 1024 | 2;

    SaveKanaData(Model());
    std::string stored = LoadFileBytes(dir.File());
    EXPECT_EQ(stored.substr(0, 64), Header(10020));
    // The stream form of the joint partner 2,012,345 does not exist: -1.
    size_t kanaSection = 64 + 8 + 3 * 50 + 8 + 2 * 193;
    // The joint section starts at 64 + 158 + 394 = 616. After its 8-byte head, the first record
    // has the packed partner at byte 91 (7 + 56 + 24 + 4) and the raw one at 120.
    int32_t packed = 0, raw = 0;
    std::memcpy(&packed, stored.data() + kanaSection + 8 + 91, 4);
    std::memcpy(&raw, stored.data() + kanaSection + 8 + 120, 4);
    EXPECT_EQ(packed, -1);
    EXPECT_EQ(raw, 2012345);

    // Takes over as the current model, so the load fills it while m keeps the originals to compare
    // with.
    TScopedModel loaded;
    TList_Tanzaku saved;
    saved.TakeFrom(m->Tanzaku);
    Integer version = 0;
    LoadKanaData(Model(), version);
    EXPECT_EQ(+version, 10020);
    ExpectSameStore(*loaded, *m);
    EXPECT_EQ(loaded->Kana.Capacity(), 4);
    ASSERT_EQ(OpenTanzakuList().Count(), 1);
    // ExpectSameStore leaves the plates out, so both lists are serialized and their bytes
    // compared.
    TMemoryStream a, b;
    OpenTanzakuList().SaveToStream(a);
    saved.SaveToStream(b);
    EXPECT_EQ(a.Bytes(), b.Bytes());
    EXPECT_EQ(+OpenTanzakuList().GetItem(0).Member2, 2010000);
}

TEST_F(JointDataFile, NoFileMeansAnEmptyStore) {
    TProjectDir dir;
    Integer version = 5;
    // The store is filled first, because a missing file has to empty it without an exception;
    // otherwise the joints of the project loaded before would remain.
    ReadKanaDataBytes(Model(), PackFile(10020), version);
    LoadKanaData(Model(), version);
    EXPECT_EQ(+version, 0);
    EXPECT_EQ(m->Kana.Count(), 0);
    EXPECT_EQ(m->AnkBolts.Capacity(), 0);
    EXPECT_EQ(OpenTanzakuList().Count(), 0);

    SetOpenProjectDirForTest("");
    EXPECT_THROW(SaveKanaData(Model()), EInOutError);
}

TEST_F(JointDataFile, ADamagedFileOnDiskIsReportedAndKeptForTheUser) {
    TProjectDir dir;
    // Two whole anchor bolts end at byte 172 and the first brace record spans 180 to 372, so the
    // cut at 300 falls inside that brace.
    std::string bad = PackFile(10020).substr(0, 300);
    SaveFileBytes(dir.File(), bad);
    Integer version = 0;
    EXPECT_THROW(LoadKanaData(Model(), version), EReadError);
    EXPECT_EQ(LoadFileBytes(dir.File()), bad);
}

// A hardware joint's code and a crossing's fitting code no master could
// carry (beyond any row's number, NaN): the load still refuses the file,
// saying the code as a code with the member, its end and the master, not
// as a dimension.
TEST_F(JointDataFile, AHardwareCodeNoMasterCouldCarryIsSaidAsACode) {
    TProjectDir dir;
    const std::string file = PackFile(10020);
    // Said is text the message must contain: which record, the member end for a joint, the number
    // as stored, and the master list that has no such row.
    struct TCase {
        const char* Name;
        std::function<void(BuildingModel&)> Set;
        std::string Said;
    };
    // Turns the first joint into a hardware joint with its code in Values[0] and appends a column
    // whose JointNo2 repeats the joint's number. That link is what lets the message name the
    // column's head.
    const auto joint = [](double V) {
        return [V](BuildingModel& B) {
            TKanaRec k = B.Kana[1];
            k.Code = kJointHardware;
            k.Values.set(0, V);
            B.Kana[1] = k;
            // The joint at a column's head.
            TColmRec c{};
            c.JointNo2 = k.JointNo;
            B.Columns.Append(c);
        };
    };
    // For a crossing the code sits in Params[0], and the 1 in Params[1] leads the message to the
    // beam master instead of the column master.
    const auto crossing = [](double V) {
        return [V](BuildingModel& B) {
            TBoltRec b = B.Bolts[1];
            b.Side = 1;
            b.Code = kBoltCrossingHardware;
            b.Params.set(0, V);
            b.Params.set(1, 1);  // a beam fitting
            B.Bolts[1] = b;
        };
    };
    const std::vector<TCase> cases = {
        {"column head 2147483647", joint(2147483647.0),
         "仕口の1件目（柱[1]の柱頭）の金物の番号 2147483647 は柱金物マスター（MastColmMetal.CSV）のどの行にもない番号です"},
        {"column head NaN", joint(std::numeric_limits<double>::quiet_NaN()),
         "仕口の1件目（柱[1]の柱頭）の金物の番号 nan は柱金物マスター（MastColmMetal.CSV）のどの行にもない番号です"},
        {"crossing 1e300", crossing(1e300),
         "ボルトの1件目の金物の番号 1e+300 は梁金物マスター（MastBeamMetal.CSV）のどの行にもない番号です"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The joint file holds no columns, so a column appended in one case would still be there
        // in the next if the model were shared.
        TScopedModel fresh;
        Integer version = 0;
        ReadKanaDataBytes(Model(), file, version);
        c.Set(Model());
        // Saving writes the bad code without complaint, which leaves the refusal to the load.
        SaveKanaData(Model());
        try {
            LoadKanaData(Model(), version);
            ADD_FAILURE() << "loaded";
        } catch (const EReadError& e) {
            EXPECT_NE(e.Message().find(c.Said), std::string::npos) << e.Message();
            // This wording belongs to the message about coordinates and dimensions, which would
            // mislead the user here.
            EXPECT_EQ(e.Message().find("座標・寸法"), std::string::npos) << e.Message();
        }
        // A refused LoadKanaData leaves an empty store, whereas ReadKanaDataBytes keeps the old
        // one when the file is damaged.
        EXPECT_EQ(Model().Kana.Count(), 0);
    }
}

// Each Double of the five joint records, listed from their declarations:
// NaN or +∞ put into each in turn, saved, is refused at the next load
// naming the record, and the store is left empty rather than half read.
TEST_F(JointDataFile, NaNOrInfinityInAnyDoubleOfARecordIsRefusedAtTheLoad) {
    TProjectDir dir;
    const std::string file = PackFile(10020);
    using TSet = std::function<void(BuildingModel&, double)>;
    struct Case {
        const char* field;
        const char* record;
        TSet set;
    };
    // The first record of a table, changed by f.
    const auto first = [](auto Table, auto f) -> TSet {
        // Both functions are captured by value, because the setter is stored in the case list and
        // runs after first has returned. The record is copied, changed and written back.
        return [Table, f](BuildingModel& B, double v) {
            auto r = Table(B)[1];
            f(r, v);
            Table(B)[1] = r;
        };
    };
    // This helper and the four after it tie a record type to its table, so the case list needs
    // only the assignment. The accessor returns auto& because a returned copy of the table would
    // lose the write.
    const auto ank = [&](void (*f)(TAnkBoltRec&, double)) {
        return first([](BuildingModel& B) -> auto& { return B.AnkBolts; }, f);
    };
    const auto hiuchi = [&](void (*f)(THiuchiRec&, double)) {
        return first([](BuildingModel& B) -> auto& { return B.Hiuchi; }, f);
    };
    const auto kana = [&](void (*f)(TKanaRec&, double)) {
        return first([](BuildingModel& B) -> auto& { return B.Kana; }, f);
    };
    const auto end = [&](void (*f)(TShikuEndRec&, double)) {
        return first([](BuildingModel& B) -> auto& { return B.ShikuEnds; }, f);
    };
    const auto bolt = [&](void (*f)(TBoltRec&, double)) {
        return first([](BuildingModel& B) -> auto& { return B.Bolts; }, f);
    };
    // Values, Height and Params are tried at their first and last index, so a check that stops
    // short of either end would be noticed.
    std::vector<Case> cases = {
        {"Washer", "ｱﾝｶｰﾎﾞﾙﾄ", ank([](TAnkBoltRec& r, double v) { r.Washer = v; })},
        {"Embedment", "ｱﾝｶｰﾎﾞﾙﾄ", ank([](TAnkBoltRec& r, double v) { r.Embedment = v; })},
        {"X", "ｱﾝｶｰﾎﾞﾙﾄ", ank([](TAnkBoltRec& r, double v) { r.X = v; })},
        {"Y", "ｱﾝｶｰﾎﾞﾙﾄ", ank([](TAnkBoltRec& r, double v) { r.Y = v; })},
        {"Width", "火打ち", hiuchi([](THiuchiRec& r, double v) { r.Width = v; })},
        {"Depth2", "火打ち", hiuchi([](THiuchiRec& r, double v) { r.Depth2 = v; })},
        {"Drop", "火打ち", hiuchi([](THiuchiRec& r, double v) { r.Drop = v; })},
        {"Angle1", "火打ち", hiuchi([](THiuchiRec& r, double v) { r.Angle1 = v; })},
        {"Angle2", "火打ち", hiuchi([](THiuchiRec& r, double v) { r.Angle2 = v; })},
        {"Outline[4].Y", "火打ち", hiuchi([](THiuchiRec& r, double v) {
             // The point is a copy of the array element, so it has to be set back. Line and Subs
             // below follow the same pattern.
             TPoint2D p = r.Outline.get(4);
             p.Y = v;
             r.Outline.set(4, p);
         })},
        {"Length", "火打ち", hiuchi([](THiuchiRec& r, double v) { r.Length = v; })},
        {"Line.P2.X", "火打ち", hiuchi([](THiuchiRec& r, double v) {
             TSegment2D s = r.Line;
             s.P2.X = v;
             r.Line = s;
         })},
        {"Values[0]", "仕口", kana([](TKanaRec& r, double v) { r.Values.set(0, v); })},
        {"Values[6]", "仕口", kana([](TKanaRec& r, double v) { r.Values.set(6, v); })},
        {"Real80", "仕口", kana([](TKanaRec& r, double v) { r.Real80 = v; })},
        {"Real88", "仕口", kana([](TKanaRec& r, double v) { r.Real88 = v; })},
        {"Real145", "仕口", kana([](TKanaRec& r, double v) { r.Real145 = v; })},
        {"Real153", "仕口", kana([](TKanaRec& r, double v) { r.Real153 = v; })},
        {"Real161", "仕口", kana([](TKanaRec& r, double v) { r.Real161 = v; })},
        {"Subs[4].Value", "仕口", kana([](TKanaRec& r, double v) {
             // The sample joint uses two sub-entries and index 4 lies beyond them, so even an
             // unused entry must be finite.
             TKanaSubEntry e = r.Subs.get(4);
             e.Value = v;
             r.Subs.set(4, e);
         })},
        {"Height[0]", "仕口のボルト", end([](TShikuEndRec& r, double v) { r.Height.set(0, v); })},
        {"Height[7]", "仕口のボルト", end([](TShikuEndRec& r, double v) { r.Height.set(7, v); })},
        {"CoreOffset", "仕口のボルト", end([](TShikuEndRec& r, double v) { r.CoreOffset = v; })},
        {"Params[0]", "ボルト", bolt([](TBoltRec& r, double v) { r.Params.set(0, v); })},
        {"Params[5]", "ボルト", bolt([](TBoltRec& r, double v) { r.Params.set(5, v); })},
        {"X", "ボルト", bolt([](TBoltRec& r, double v) { r.X = v; })},
        {"Y", "ボルト", bolt([](TBoltRec& r, double v) { r.Y = v; })},
    };
    for (const Case& c : cases) {
        for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
            SCOPED_TRACE(std::string(c.record) + " " + c.field + (std::isnan(bad) ? " NaN" : " +inf"));
            Integer version = 0;
            // Reading the good bytes again removes the bad value of the previous turn, so the
            // first fault the load meets is the one set here.
            ReadKanaDataBytes(Model(), file, version);
            c.set(Model(), bad);
            SaveKanaData(Model());
            try {
                LoadKanaData(Model(), version);
                ADD_FAILURE() << "loaded";
            } catch (const EReadError& e) {
                // The message has to give the kind of record and its position, the first, and then
                // say that no drawing holds such a value.
                EXPECT_NE(e.Message().find(std::string(c.record) + "の1件目の"), std::string::npos) << e.Message();
                EXPECT_NE(e.Message().find("は図面にない値です"), std::string::npos) << e.Message();
            }
            EXPECT_EQ(Model().Kana.Count(), 0);
        }
    }
}
