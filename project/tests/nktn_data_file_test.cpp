#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "platform/streams.h"
#include "project/nktn_data_file.h"

namespace {

struct TPack {
    std::string b;
    TPack& u8(int v) {
        b.push_back(static_cast<char>(v & 0xFF));
        return *this;
    }
    TPack& i32(int64_t v) {
        uint32_t u = static_cast<uint32_t>(v);
        for (int k = 0; k < 4; ++k) u8(static_cast<int>(u >> (8 * k)));
        return *this;
    }
    TPack& d(double v) {
        char raw[8];
        std::memcpy(raw, &v, 8);
        b.append(raw, 8);
        return *this;
    }
    TPack& raw(const std::string& s) {
        b += s;
        return *this;
    }
};

std::string Header(const char* digits) {
    std::string h = "QMT Kolvanta 軒天ver";
    EXPECT_EQ(h.size(), 20u);
    h += digits;
    h.append(64 - h.size(), '\0');
    return h;
}

// One item with one face of two points and one empty face, padded by `extra`.
std::string Item(int id, int extra) {
    TPack body;
    body.i32(id).i32(2).i32(12).u8(2).i32(-1).i32(2);
    body.i32(2).d(1).d(2).d(3).i32(5).d(4).d(5).d(6).i32(0);
    body.i32(0);
    body.b.append(static_cast<size_t>(extra), '\x7F');
    TPack rec;
    rec.i32(4 + static_cast<int64_t>(body.b.size())).raw(body.b);
    return rec.b;
}

TNktnFileData ItemData(int id) {
    TNktnFileData d;
    TNktnFileItem it;
    it.ID = id;
    it.Flags = 2;
    it.RoofFaceNo = 12;
    it.Storey = 2;
    it.LoadSettingId = -1;
    it.Faces = {{{1, 2, 3, 5}, {4, 5, 6, 0}}, {}};
    d.Items.push_back(it);
    return d;
}

TEST(NktnDataFile, WriterBytes) {
    TNktnFileData empty;
    empty.LastID = 9;
    EXPECT_EQ(NktnFileImage(empty), TPack().raw(Header("010002")).i32(0).i32(4).i32(9).b);
    TNktnFileData one = ItemData(3);
    one.LastID = 3;
    EXPECT_EQ(NktnFileImage(one), TPack().raw(Header("010002")).i32(1).raw(Item(3, 0)).i32(4).i32(3).b);
}

TEST(NktnDataFile, ReadsEveryVersion) {
    struct Case {
        const char* name;
        std::string bytes;
        Integer lastId;
    };
    const Case cases[] = {
        {"current", TPack().raw(Header("010002")).i32(1).raw(Item(3, 0)).i32(4).i32(20).b, 20},
        {"longer record", TPack().raw(Header("010002")).i32(1).raw(Item(3, 6)).i32(4).i32(20).b, 20},
        {"10001 without the pair", TPack().raw(Header("010001")).i32(1).raw(Item(3, 0)).b, 3},
        {"pair missing", TPack().raw(Header("010002")).i32(1).raw(Item(3, 0)).b, 3},
        {"another magic is read as current",
         TPack().raw(std::string(20, 'X') + "010001" + std::string(38, '\0')).i32(1).raw(Item(3, 0)).i32(4).i32(8).b,
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TNktnFileData d;
        d.LastID = 1;
        ASSERT_EQ(ReadNktnFileBytes(c.bytes, d), 1);
        TNktnFileData expect = ItemData(3);
        expect.LastID = c.lastId;
        EXPECT_EQ(d, expect);
    }
}

TEST(NktnDataFile, DamagedFilesChangeNothing) {
    std::string good = TPack().raw(Header("010002")).i32(1).raw(Item(3, 0)).i32(4).i32(20).b;
    std::string hugeCount = good;
    std::memcpy(&hugeCount[64], "\xFF\xFF\xFF\x7F", 4);
    std::string shortLength = good;
    shortLength[68] = 30;  // the record claims fewer bytes than its faces take
    std::string digits = good;
    digits[21] = 'z';
    for (const std::string& bad : {good.substr(0, 100), hugeCount, shortLength, digits, good.substr(0, 64)}) {
        TNktnFileData d = ItemData(77);
        EXPECT_EQ(ReadNktnFileBytes(bad, d), -1);
        EXPECT_EQ(d, ItemData(77));
    }
}

TEST(NktnDataFile, FolderRoundTrip) {
    char tmpl[] = "/tmp/nktn_data_test_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    std::string folder = PathFromUtf8(tmpl) + "/物件/下";
    TNktnFileData d;
    EXPECT_EQ(ReadNktnFile(folder, "", d), 0);
    TNktnFileData one = ItemData(4);
    one.LastID = 6;
    ASSERT_EQ(WriteNktnFile(folder, "", one), 1);
    EXPECT_TRUE(FileExists(folder + "/Nktn.prs"));
    ASSERT_EQ(ReadNktnFile(folder, "", d), 1);
    EXPECT_EQ(d, one);
    std::filesystem::remove_all(tmpl);
}

}  // namespace
