/*
 * Pins down the byte format of the soffit file Nktn.prs and how its reader and writer behave.
 * Expected files are built byte by byte with Header and Item, while FillItem builds the same
 * content as a list, so both directions can be checked without one vouching for the other. Flat
 * turns a list into plain values for comparison. Reading and writing files return 1 on success and
 * -1 on failure, and reading returns 0 when there is nothing to read; a failed read must leave the
 * caller's list untouched.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "model/tables/object_lists.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "project/nktn_data_file.h"
#include "tests/support/byte_builder.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/scratch_folder.h"

namespace nktn_data_file_test {

namespace {

std::string Header(const char* digits) {
    std::string h = "QMT Kolvanta 軒天ver";
    // 20 bytes hold only if each of the two kanji takes two bytes: 13 + 4 + 3. The version digits
    // therefore start at offset 20, and zeros fill the header up to 64.
    EXPECT_EQ(h.size(), 20u);
    h += digits;
    h.append(64 - h.size(), '\0');
    return h;
}

// One item with one face of two points and one empty face, padded by `extra`.
std::string Item(int id, int extra) {
    TByteBuilder body;
    // Identifier, flags, roof face number, storey as one byte, load setting, number of faces.
    body.i32(id).i32(2).i32(12).u8(2).i32(-1).i32(2);
    // A face is its point count followed by three doubles and a tag for each point.
    body.i32(2).f64(1).f64(2).f64(3).i32(5).f64(4).f64(5).f64(6).i32(0);
    body.i32(0);
    body.b.append(static_cast<size_t>(extra), '\x7F');
    TByteBuilder rec;
    // The length counts its own 4 bytes. With extra = 0 the body is 21 + 60 + 4 = 85 bytes, so the
    // field says 89.
    rec.i32(4 + static_cast<int64_t>(body.b.size())).raw(body.b);
    return rec.b;
}

// What one soffit list holds, comparable with ==.
struct TFlat {
    std::vector<std::tuple<Integer, Integer, Integer, int, Integer, std::vector<std::vector<std::tuple<double, double, double, int32_t>>>>> items;
    Integer lastId = 0;
    bool operator==(const TFlat&) const = default;
};

TFlat Flat(const TList_Nktn& l) {
    TFlat f;
    f.lastId = l.LastId;
    for (int32_t i = 0; i < l.Count(); ++i) {
        const TNktn& it = l.GetItem(i);
        std::vector<std::vector<std::tuple<double, double, double, int32_t>>> faces;
        for (int32_t k = 0; k < it.Faces.Count(); ++k) {
            // Added before the points are read, so an empty face still counts as a face in the
            // comparison.
            faces.emplace_back();
            const TList_Point3D& p = it.Faces.Face(k);
            for (int32_t j = 0; j < p.Count(); ++j)
                {
                TPoint3D q = p.Item(j);
                faces.back().emplace_back(+q.X, +q.Y, +q.Z, p.Tag(j));
            }
        }
        f.items.emplace_back(it.ID, it.Flags, it.RoofFaceNo, int(it.Storey), it.LoadSettingId, faces);
    }
    return f;
}

// The list Item(id, 0) stands for.
void FillItem(TList_Nktn& l, int id) {
    // Clear leaves LastId as it is, so tests that depend on the counter set it themselves.
    l.Clear();
    TNktn it;
    it.ID = id;
    it.Flags = 2;
    it.RoofFaceNo = 12;
    it.Storey = 2;
    it.LoadSettingId = -1;
    TList_Point3D& f = it.Faces.Face(it.Faces.AddFace());
    f.AddPoint(1, 2, 3, 5);
    f.AddPoint(4, 5, 6, 0);
    it.Faces.AddFace();
    l.Add(it);
}

TEST(NktnDataFile, WriterBytes) {
    TList_Nktn empty;
    empty.LastId = 9;
    // After the items comes a pair: the length 4 and then LastId. An empty list thus takes 64 + 4
    // + 8 = 76 bytes.
    EXPECT_EQ(SoffitFileImage(empty), TByteBuilder().raw(Header("010002")).i32(0).i32(4).i32(9).b);
    TList_Nktn one;
    FillItem(one, 3);
    one.LastId = 3;
    EXPECT_EQ(SoffitFileImage(one), TByteBuilder().raw(Header("010002")).i32(1).raw(Item(3, 0)).i32(4).i32(3).b);
}

TEST(NktnDataFile, ReadsEveryVersion) {
    struct Case {
        const char* name;
        std::string bytes;
        Integer lastId;
    };
    // The record length lets a reader step over 6 unknown bytes. Without the pair, or with a
    // counter of 1 below identifier 3, LastId becomes the highest identifier, 3. With a foreign
    // magic the digits 010001 do not count, and the pair is read, giving 8.
    const Case cases[] = {
        {"current", TByteBuilder().raw(Header("010002")).i32(1).raw(Item(3, 0)).i32(4).i32(20).b, 20},
        {"longer record", TByteBuilder().raw(Header("010002")).i32(1).raw(Item(3, 6)).i32(4).i32(20).b, 20},
        {"10001 without the pair", TByteBuilder().raw(Header("010001")).i32(1).raw(Item(3, 0)).b, 3},
        {"pair missing", TByteBuilder().raw(Header("010002")).i32(1).raw(Item(3, 0)).b, 3},
        {"counter below the identifiers", TByteBuilder().raw(Header("010002")).i32(1).raw(Item(3, 0)).i32(4).i32(1).b, 3},
        {"another magic is read as current",
         TByteBuilder().raw(std::string(20, 'X') + "010001" + std::string(38, '\0')).i32(1).raw(Item(3, 0)).i32(4).i32(8).b,
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TList_Nktn d;
        // Old content with higher numbers shows that a read replaces both the items and LastId:
        // neither 50 nor 60 may survive.
        FillItem(d, 50);
        d.LastId = 60;
        ASSERT_EQ(ReadSoffitFileBytes(c.bytes, d), 1);
        TList_Nktn expect;
        FillItem(expect, 3);
        expect.LastId = c.lastId;
        EXPECT_EQ(Flat(d), Flat(expect));
    }
}

TEST(NktnDataFile, DamagedFilesChangeNothing) {
    std::string good = TByteBuilder().raw(Header("010002")).i32(1).raw(Item(3, 0)).i32(4).i32(20).b;
    std::string hugeCount = good;
    // The item count sits right after the header; these bytes make it 2147483647, far more than
    // the file can hold.
    std::memcpy(&hugeCount[64], "\xFF\xFF\xFF\x7F", 4);
    std::string shortLength = good;
    // Offset 68 is the low byte of the first record's length, 89 before the change.
    shortLength[68] = 30;  // the record claims fewer bytes than its faces take
    std::string digits = good;
    digits[21] = 'z';
    // The cut at 100 falls inside the record, which spans bytes 68 to 156; the cut at 64 leaves a
    // header without an item count.
    for (const std::string& bad : {good.substr(0, 100), hugeCount, shortLength, digits, good.substr(0, 64)}) {
        TList_Nktn d;
        FillItem(d, 77);
        d.LastId = 80;
        TFlat before = Flat(d);
        EXPECT_EQ(ReadSoffitFileBytes(bad, d), -1);
        EXPECT_EQ(Flat(d), before);
    }
}

TEST(NktnDataFile, FolderRoundTrip) {
    TScratchFolder scratch;
    const std::string tmpl = scratch.Dir();
    ASSERT_FALSE(tmpl.empty());
    // Neither level of this folder exists yet: the read finds nothing, and the write has to create
    // both.
    std::string folder = PathFromUtf8(tmpl) + "/物件/下";
    TList_Nktn d;
    FillItem(d, 9);
    TFlat before = Flat(d);
    EXPECT_EQ(ReadSoffitFile(d, folder, ""), 0);
    EXPECT_EQ(Flat(d), before);
    TList_Nktn one;
    FillItem(one, 4);
    one.LastId = 6;
    ASSERT_EQ(WriteSoffitFile(one, folder, ""), 1);
    EXPECT_TRUE(FileExists(folder + "/Nktn.prs"));
    ASSERT_EQ(ReadSoffitFile(d, folder, ""), 1);
    EXPECT_EQ(Flat(d), Flat(one));
}

// A file-size limit at the write (SIGXFSZ ignored, as a full disk): the
// failure says which file and why, and the previous file stays.
TEST(NktnDataFile, AFailedWriteSaysTheFileAndWhy) {
    TScratchFolder scratch;
    const std::string folder = PathFromUtf8(scratch.Dir());
    TList_Nktn one;
    FillItem(one, 4);
    ASSERT_EQ(WriteSoffitFile(one, folder, ""), 1);
    const std::string before = LoadFileBytes(folder + "/Nktn.prs");
    std::string detail;
    {
        // 16 bytes are less than the header alone, so the write cannot complete. The block ends
        // the limit before the results are checked.
        TFileSizeLimit limit(16);
        EXPECT_EQ(WriteSoffitFile(one, folder, "", &detail), -1);
    }
    EXPECT_NE(detail.find(folder + "/Nktn.prs"), std::string::npos) << detail;
    EXPECT_NE(detail.find(WriteFailureReason(EFBIG)), std::string::npos) << detail;
    EXPECT_EQ(LoadFileBytes(folder + "/Nktn.prs"), before);
}

// Identifiers keep rising over an emptied list; a list copy keeps short faces.
TEST(NktnDataFile, ListCounterAndExactCopies) {
    TList_Nktn l;
    TList_Face3D faces;
    // A face with a single point must be copied as it is, neither dropped nor filled up.
    faces.Face(faces.AddFace()).AddPoint(1, 1, 1, 4);
    EXPECT_EQ(l.Add(3, 1, faces), 0);
    EXPECT_EQ(l.GetItem(0).ID, 1);
    EXPECT_EQ(l.GetItem(0).LoadSettingId, -1);
    l.Clear();
    l.Add(3, 1, faces);
    // The counter went on over Clear: 2, not 1 again, so an identifier is not given out twice.
    EXPECT_EQ(l.GetItem(0).ID, 2);
    TNktn copy = l.GetItem(0);
    ASSERT_EQ(copy.Faces.Count(), 1);
    EXPECT_EQ(copy.Faces.Face(0).Count(), 1);
    EXPECT_EQ(copy.Faces.Face(0).Tag(0), 4);
    copy.Clear();
    EXPECT_EQ(copy.ID, -1);
    EXPECT_EQ(copy.RoofFaceNo, -1);
    EXPECT_EQ(copy.Faces.Count(), 0);
}

}  // namespace

TEST(NktnDataFile, EmptyFolderIsNoProject) {
    TList_Nktn list;
    TList_Face3D faces;
    // An item without faces is enough here; what counts is that the list still has it after the
    // read.
    list.Add(3, 1, faces);
    EXPECT_EQ(WriteSoffitFile(list, "", ""), -1);
    EXPECT_EQ(ReadSoffitFile(list, "", ""), 0);
    EXPECT_EQ(list.Count(), 1);  // left as it was
}

}  // namespace nktn_data_file_test
