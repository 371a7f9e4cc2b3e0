// A write that fails names the file and the reason: a full disk, the
// file-size limit. The previous file stays as it was.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <string>

#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "platform/tests/platform_test_support.h"

namespace write_failure_messages_test {

namespace {

// The file-size limit of this process lowered for the object's lifetime,
// SIGXFSZ ignored so that a write past it fails with EFBIG.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t Bytes) {
        ::getrlimit(RLIMIT_FSIZE, &fOld);
        rlimit lowered = fOld;
        lowered.rlim_cur = Bytes;
        fOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        fSet = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~TFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &fOld);
        std::signal(SIGXFSZ, fOldHandler);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;
    bool Set() const { return fSet; }

private:
    rlimit fOld{};
    void (*fOldHandler)(int) = SIG_DFL;
    bool fSet = false;
};

template <class Fn>
std::string WriteErrorOf(Fn Write) {
    try {
        Write();
    } catch (const EWriteError& e) {
        return e.Message();
    }
    return "(no error)";
}

TEST(WriteFailureMessages, AFileSizeLimitNamesTheFileAndKeepsTheOldOne) {
    TempFolder dir;
    const std::string path = dir.path() + "平面データ.prs";
    SaveFileBytes(path, "old");
    std::string message;
    {
        TFileSizeLimit limit(4096);
        ASSERT_TRUE(limit.Set());
        message = WriteErrorOf([&] { SaveFileBytes(path, std::string(10000, 'x')); });
    }
    EXPECT_EQ(message, "ファイル " + path + " に書き込めません（ファイルの大きさが上限を超えます）");
    EXPECT_EQ(LoadFileBytes(path), "old");
    EXPECT_EQ(ListFolder(dir.path(), "*", faAnyFile).size(), 1u) << "no temporary file is left";
}

// /dev/full answers every write as a full disk does.
TEST(WriteFailureMessages, AFullDiskNamesTheFileAndTheReason) {
    if (!FileExists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    TFileStream full("/dev/full", fmOpenWrite);
    EXPECT_EQ(WriteErrorOf([&] { full.WriteBytes(std::string(100, 'x')); }),
              "ファイル /dev/full に書き込めません（ディスクの空き容量が足りません）");
}

// A name longer than the file system takes (255 bytes): creating, writing
// over, copying to and reading it say so, in Japanese.
TEST(WriteFailureMessages, ANameTooLongSaysSo) {
    TempFolder dir;
    const std::string path = dir.path() + std::string(300, 'a') + ".csv";
    const std::string tooLong = "（ファイル名が長すぎます）";
    std::string created;
    try {
        SaveFileBytes(path, "x");
    } catch (const EFCreateError& e) {
        created = e.Message();
    }
    EXPECT_EQ(created, "ファイル " + path + " を作成できません" + tooLong);
    try {
        TFileStream f(path, fmCreate);
        created.clear();
    } catch (const EFCreateError& e) {
        created = e.Message();
    }
    EXPECT_EQ(created, "ファイル " + path + " を作成できません" + tooLong);
    std::string opened;
    try {
        LoadFileBytes(path);
    } catch (const EFOpenError& e) {
        opened = e.Message();
    }
    EXPECT_EQ(opened, "ファイル " + path + " を開けません" + tooLong);
    SaveFileBytes(dir.path() + "a.csv", "x");
    TakeCopyFailure();
    EXPECT_FALSE(CopyFile(dir.path() + "a.csv", path, false));
    EXPECT_EQ(TakeCopyFailure(), "ファイル " + path + " に書き込めません" + tooLong);
    // A folder copy is made beside its target under the target's name and
    // a few bytes more: for a 251-byte name that sibling is too long.
    ASSERT_TRUE(ForceDirectories(dir.path() + "元"));
    SaveFileBytes(dir.path() + "元/a.csv", "x");
    const std::string target = dir.path() + std::string(251, 'b');
    EXPECT_FALSE(ReplaceTreeByVerifiedCopy(dir.path() + "元", target, TOldCopy::Delete));
    EXPECT_EQ(TakeCopyFailure(), "フォルダ " + target + "~new0 を作成できません" + tooLong);
}

}  // namespace

}  // namespace write_failure_messages_test
