#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/removable_media.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/streams.h"
#include "project/project_transfer.h"
#include "tests/support/folder_tree.h"
#include "tests/support/scratch_folder.h"

namespace {

// Bytes that do not compress, so the archive is larger than a small volume.
std::string Noise(size_t n, uint32_t seed) {
    std::string s(n, '\0');
    for (char& c : s) {
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>(seed >> 24);
    }
    return s;
}

class Transfer : public ::testing::Test {
protected:
    TScratchFolder fScratch;
    void SetUp() override {
        ASSERT_FALSE(fScratch.Dir().empty());
        const std::string tmpl = fScratch.Dir();
        fRoot = PathFromUtf8(tmpl);
        fData = fRoot + "/データ/";
        fMedia = fRoot + "/転送/";
        ForceDirectories(fData);
        ForceDirectories(fMedia);
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(mrOk);
    }
    void TearDown() override {
        ScriptedDialogs().Reset();
    }
    // A small project: marker, building file, a plan file, a report folder
    // with an empty folder inside.
    void MakeProject(const std::string& root, const std::string& name) {
        std::string p = root + name;
        ForceDirectories(p + "/帳票/空");
        SaveFileBytes(p + "/Kolvanta", "");
        SaveFileBytes(p + "/BUILD.DAT", "QMT Kolvanta 建物情報ver010001\r\n91000\r\n2\r\n");
        SaveFileBytes(p + "/PlanData.prs", Noise(9000, 7));
        SaveFileBytes(p + "/帳票/壁量.txt", "壁量計算\r\n");
    }
    // Transfers Item from the media back into the fresh folder "別" of the
    // test, every question answered OK.
    bool BringBack(const std::string& Item, const TTransferOptions& Options, std::string& Folder,
                   std::vector<std::string>& List) {
        Folder = fRoot + "/別/";
        ForceDirectories(Folder);
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(mrOk);
        return TransferItems(true, {Item}, Folder, fMedia, List, Options);
    }
    int Count(const std::string& text) {
        int n = 0;
        for (const std::string& t : ScriptedDialogs().Texts())
            if (t.find(text) != std::string::npos) ++n;
        return n;
    }
    std::string fRoot, fData, fMedia;
};

// The platform's answer for a folder of the temporary disk: fixed, with room.
TEST(TransferDevice, TheTemporaryFolderIsAFixedDisk) {
    EXPECT_FALSE(IsOnRemovableDevice(SystemTempFolder()));
    EXPECT_FALSE(IsOnRemovableDevice("/nonexistent/folder"));
    EXPECT_GT(FreeSpaceOf(SystemTempFolder()), 0);
    EXPECT_EQ(FreeSpaceOf("/nonexistent/folder"), -1);
}

TEST(TransferNames, StripArchiveExt) {
    const std::pair<const char*, const char*> cases[] = {
        {"abc.LZH", "abc"}, {"abc.lzh", "abc"}, {"abc.000", "abc"}, {"abc", "abc"},
        {"物件.Lzh", "物件"}, {"LZH", "LZH"},   {"abc.001", "abc.001"},
    };
    for (auto [in, out] : cases) EXPECT_EQ(StripArchiveExt(in), out) << in;
}

// A folder, an archive and a volume of one name list as three items that all
// strip to it; reading one onto an existing project asks for another name.
TEST_F(Transfer, ListsAndANameInUse) {
    MakeProject(fMedia, "abc");
    SaveFileBytes(fMedia + "abc.LZH", "x");
    SaveFileBytes(fMedia + "abc.000", "x");
    SaveFileBytes(fMedia + "memo.txt", "x");
    ForceDirectories(fMedia + "nomarker");
    std::vector<std::string> items = ListTransferFolder(fMedia);
    EXPECT_EQ(items, (std::vector<std::string>{"abc", "abc.000", "abc.LZH"}));

    MakeProject(fData, "abc");
    std::vector<std::string> dataList = ListDataRoot(fData);
    std::vector<std::string> asked;
    TTransferOptions o;
    o.AskOtherName = [&](const std::string& caption, const std::string& prompt, std::string& name) {
        asked.push_back(caption + "|" + prompt);
        name = asked.size() == 1 ? "a/b" : "abc2";  // the first answer names no single folder
        return true;
    };
    ASSERT_TRUE(TransferItems(true, {"abc"}, fData, fMedia, dataList, o));
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], "[ abc ]を複写|違う工事名を入力してください");
    EXPECT_EQ(Count("工事名に[ \\/:,;*?\"<>| ]は使用できません"), 1);
    EXPECT_EQ(dataList, (std::vector<std::string>{"abc", "abc2"}));
    EXPECT_EQ(FolderTree(fData + "abc2"), FolderTree(fMedia + "abc"));
    // Cancel at the name question skips the item and copies nothing.
    o.AskOtherName = [](const std::string&, const std::string&, std::string&) { return false; };
    EXPECT_FALSE(TransferItems(true, {"abc"}, fData, fMedia, dataList, o));
    EXPECT_EQ(ListDataRoot(fData), (std::vector<std::string>{"abc", "abc2"}));
}

// Out to a fixed folder as one archive (checked by lhasa), back in under the
// same name into another data root: the same files, byte for byte.
TEST_F(Transfer, ArchiveOutAndBackIn) {
    MakeProject(fData, "邸A");
    TTransferOptions fixed;
    fixed.IsRemovable = [](std::string_view) { return false; };
    fixed.VolumeSize = 100;  // never split on a fixed disk, whatever the size
    std::vector<std::string> mediaList = ListTransferFolder(fMedia);
    ASSERT_TRUE(TransferItems(false, {"邸A"}, fMedia, fData, mediaList, fixed));
    EXPECT_EQ(ListTransferFolder(fMedia), (std::vector<std::string>{"邸A.LZH"}));
    EXPECT_EQ(Count("コピー完了!"), 1);
    int status = -1;
    ASSERT_EQ(RunProgram("lhasa", {"tq", fMedia + "邸A.LZH"}, "", true, {}, &status), 0);
    EXPECT_EQ(status, 0);

    std::string other;
    std::vector<std::string> list;
    ASSERT_TRUE(BringBack("邸A.LZH", fixed, other, list));
    EXPECT_EQ(FolderTree(other + "邸A"), FolderTree(fData + "邸A"));
    EXPECT_EQ(Count("コピー完了!"), 1);

    // A damaged archive: a failure message, never "コピー完了!", nothing made.
    SaveFileBytes(fMedia + "壊.LZH", LoadFileBytes(fMedia + "邸A.LZH").substr(0, 200));
    ScriptedDialogs().Reset();
    EXPECT_FALSE(TransferItems(true, {"壊.LZH"}, other, fMedia, list, fixed));
    EXPECT_EQ(Count("コピー完了!"), 0);
    EXPECT_EQ(Count("ファイルのコピーに失敗しました!"), 1);
    EXPECT_FALSE(DirectoryExists(other + "壊"));
}

// To a removable target the archive goes out in volumes, one disk each; a
// removable source is read back volume by volume.
TEST_F(Transfer, SplitVolumesOutAndBackIn) {
    MakeProject(fData, "邸B");
    TTransferOptions floppy;
    floppy.IsRemovable = [](std::string_view) { return true; };
    floppy.VolumeSize = 2048;
    int freeCalls = 0;
    floppy.FreeSpace = [&](std::string_view) { return ++freeCalls == 2 ? Int64(10) : Int64(1) << 40; };
    std::vector<std::string> mediaList;
    ASSERT_TRUE(TransferItems(false, {"邸B"}, fMedia, fData, mediaList, floppy));
    // Only the first volume is listed: it stands for the set.
    EXPECT_EQ(ListTransferFolder(fMedia), (std::vector<std::string>{"邸B.000"}));

    std::string first = LoadFileBytes(fMedia + "邸B.000");
    ASSERT_EQ(first.size(), 2048u);
    EXPECT_EQ(first[0], 10);
    EXPECT_EQ(first.substr(1, 10), "QMT FDB001");
    int32_t count = 0;
    std::memcpy(&count, first.data() + 11, 4);
    EXPECT_GE(count, 5);  // 9000 noisy bytes in 2048-byte volumes
    Int64 total = 0;
    for (int n = 0; n < count; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, ".%03d", n);
        Int64 size = FileSizeOf(fMedia + "邸B" + name);
        ASSERT_GT(size, 0) << name;
        if (n + 1 < count) {
            EXPECT_EQ(size, 2048);
        }
        total += size;
    }
    EXPECT_EQ(FileSizeOf(fMedia + "邸B." + std::string(count < 10 ? "00" : "0") + std::to_string(count)), -1);
    EXPECT_EQ(Count("FDを挿入してください。　[1/" + std::to_string(count) + "]"), 1);
    EXPECT_EQ(Count("FDを入れ替えてください。　[2/" + std::to_string(count) + "]"), 2);  // asked again after the full disk
    EXPECT_EQ(Count("空き容量が足りません"), 1);  // then the same disk again
    EXPECT_EQ(Count("処理が完了しました。"), 1);

    // Joined: the volumes without the header are the archive lhasa accepts.
    std::string joined = fRoot + "/joined.LZH";
    ASSERT_TRUE(JoinFromMedia(fMedia, "邸B", joined, floppy));
    EXPECT_EQ(FileSizeOf(joined), total - 15);
    int status = -1;
    ASSERT_EQ(RunProgram("lhasa", {"tq", joined}, "", true, {}, &status), 0);
    EXPECT_EQ(status, 0);

    std::string other;
    std::vector<std::string> list;
    ASSERT_TRUE(BringBack("邸B.000", floppy, other, list));
    EXPECT_EQ(FolderTree(other + "邸B"), FolderTree(fData + "邸B"));
    EXPECT_EQ(Count("FDを挿入してください。　[*.000]"), 1);
    EXPECT_EQ(Count("FDを入れ替えてください。　(2/" + std::to_string(count) + ")   [*.001]"), 1);

    // Cancel at a disk question ends the transfer with nothing copied.
    std::string third = fRoot + "/三/";
    ForceDirectories(third);
    ScriptedDialogs().Reset();
    ScriptedDialogs().QueueAnswer(mrOk);
    ScriptedDialogs().QueueAnswer(mrCancel);
    std::vector<std::string> none;
    EXPECT_FALSE(TransferItems(true, {"邸B.000"}, third, fMedia, none, floppy));
    EXPECT_FALSE(DirectoryExists(third + "邸B"));
    EXPECT_EQ(Count("コピー完了!"), 0);
}

// Sizes at the volume edges: one byte below a volume goes whole; exactly one
// volume's size needs a second volume of 15 bytes.
TEST_F(Transfer, VolumeEdges) {
    TTransferOptions floppy;
    floppy.IsRemovable = [](std::string_view) { return true; };
    floppy.FreeSpace = [](std::string_view) { return Int64(1) << 40; };
    floppy.VolumeSize = 1000;
    struct Case {
        size_t size;
        std::vector<Int64> volumes;  // empty: copied whole
    };
    const Case cases[] = {
        {999, {}},
        {1000, {1000, 15}},
        {1980, {1000, 995}},
        {1990, {1000, 1000, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        std::string work = fRoot + "/w" + std::to_string(c.size) + "/";
        std::string out = fRoot + "/o" + std::to_string(c.size) + "/";
        ForceDirectories(work);
        ForceDirectories(out);
        std::string bytes = Noise(c.size, 3);
        SaveFileBytes(work + "p.LZH", bytes);
        ASSERT_TRUE(SplitToMedia(work, "p.LZH", out, "q.LZH", floppy));
        EXPECT_FALSE(FileExists(work + "p.LZH"));
        if (c.volumes.empty()) {
            EXPECT_EQ(LoadFileBytes(out + "q.LZH"), bytes);
            continue;
        }
        for (size_t n = 0; n < c.volumes.size(); ++n)
            EXPECT_EQ(FileSizeOf(out + "q.00" + std::to_string(n)), c.volumes[n]) << n;
        ASSERT_TRUE(JoinFromMedia(out, "q", out + "back.LZH", floppy));
        EXPECT_EQ(LoadFileBytes(out + "back.LZH"), bytes);
    }
}

}  // namespace
