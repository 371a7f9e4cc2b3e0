/*
 * Packs, lists and extracts real files in scratch folders and checks the archiver's results
 * against the file system. A round trip builds a source tree, packs it, extracts it elsewhere and
 * compares names, contents and times through Tree, ExpectSameTree and MTime. Archives the packer
 * would not produce are assembled byte by byte with Level0 and Level2 and handed to ExpectRefused,
 * which wants a given error code and an untouched target. Further tests compare with an outside
 * program and with stored fixtures, pack over an existing archive, and drive the same work through
 * Unlha command lines. Paths go through Cp on their way to the archiver and through U when a test
 * touches the disk itself.
 */
#include "platform/lzh_archive.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/lzh_codec.h"
#include "platform/lzh_command.h"
#include "platform/streams.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

// Paths in the tests are UTF-8 on disk; the archiver takes CP932.
std::string Cp(const fs::path& p) { return Utf8ToCp932(p.string()); }
// Reverse of Cp: turns a CP932 literal into the name as it stands on disk. Without it, a file made
// by a test and the same file made by the archiver would have different names.
fs::path U(const char* cp932) { return fs::path(Cp932ToUtf8(cp932)); }

// Scratch folder of one test. An empty path aborts the whole run, because Path() / "src" would
// otherwise be the relative path "src" and the tests would write into the current folder.
class TTempDir {
public:
    TTempDir() {
        if (fPath.empty()) std::abort();
    }
    const fs::path& Path() const { return fPath; }

private:
    // Must stay declared before fPath: members are initialised in declaration order, and fPath is
    // read from this object.
    TScratchFolder fFolder;
    fs::path fPath = fFolder.Dir();
};

// Creates missing parent folders and replaces an existing file. Write errors are not reported
// here, so a failed write shows up only in the checks that follow. The write also sets the time to
// now, so SetTime has to come after it.
void WriteFile(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as an empty string, the same as an empty file; tests that
// care about existence compare names as well.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sets access and modification time alike, with zero nanoseconds, so the stamp survives a format
// that keeps whole seconds. A symbolic link is stamped itself, not its target.
void SetTime(const fs::path& p, time_t t) {
    struct timespec ts[2] = {{t, 0}, {t, 0}};
    ::utimensat(AT_FDCWD, p.c_str(), ts, AT_SYMLINK_NOFOLLOW);
}

// Whole seconds only. If stat fails, the zeroed struct gives 0.
time_t MTime(const fs::path& p) {
    struct stat st{};
    ::stat(p.c_str(), &st);
    return st.st_mtime;
}

// Relative path -> content ("/" for a folder), the whole tree.
std::map<std::string, std::string> Tree(const fs::path& root) {
    std::map<std::string, std::string> out;
    // The root itself is not visited, so two trees in different places compare equal. Keys come
    // out sorted because they live in a map, whatever order the file system returns them in.
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        std::string rel = fs::relative(it->path(), root).string();
        out[rel] = it->is_directory() ? "/" : ReadFile(it->path());
    }
    return out;
}

// Same names, kinds and contents; a failure names the paths, not the
// megabytes of content.
void ExpectSameTree(const std::map<std::string, std::string>& got, const std::map<std::string, std::string>& want) {
    // Compares the name lists first, then the contents of paths found on both sides. A missing
    // path is thus reported once, in the name list, and not again as differing content.
    std::vector<std::string> gotNames, wantNames;
    for (const auto& [k, v] : got) gotNames.push_back(k);
    for (const auto& [k, v] : want) wantNames.push_back(k);
    EXPECT_EQ(gotNames, wantNames);
    for (const auto& [k, v] : want) {
        auto it = got.find(k);
        if (it != got.end()) {
            EXPECT_TRUE(it->second == v) << k << " differs";
        }
    }
}

// Runs a program with an argument list; returns its exit status.
int RunProgram(const std::vector<std::string>& args, const fs::path& dir = {}, std::string* out = nullptr) {
    // Only standard output goes into the pipe; standard error stays with the test run. Result: the
    // program's exit status, 126 if the child cannot enter `dir`, 127 if the program cannot be
    // started, -1 if the pipe fails or the child ends by a signal.
    int pipefd[2];
    if (::pipe(pipefd) != 0) return -1;
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipefd[1], 1);
        ::close(pipefd[0]);
        if (!dir.empty() && ::chdir(dir.c_str()) != 0) ::_exit(126);
        // Holds pointers into `args`, which outlives the exec call. execvp needs the closing null
        // pointer to find the end of the list.
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipefd[1]);
    // The parent has closed its write end by now; while it held one, read would never see end of
    // file. The pipe is drained before waitpid, since a child with more output than the pipe holds
    // would block on writing while the parent waited for it to exit.
    std::string text;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(pipefd[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
    ::close(pipefd[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (out) *out = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Looks in three fixed folders, whereas RunProgram searches PATH. A program installed elsewhere
// counts as absent.
bool HaveProgram(const char* name) {
    for (const char* dir : {"/usr/bin/", "/bin/", "/usr/local/bin/"})
        if (::access((std::string(dir) + name).c_str(), X_OK) == 0) return true;
    return false;
}

// The tree the round trips pack: Japanese names (表 and ソ end in the byte
// of '\'), empty files, an empty folder, a 5 MB compressible file and a
// 1 MB random one.
void MakeSourceTree(const fs::path& root) {
    WriteFile(root / U("構造計算書/StaKjn.dat"), "KJN\r\n");
    WriteFile(root / U("構造計算書/BUILD.DAT"), "upper-case name");
    WriteFile(root / U("構造計算書/表示/ソフト.txt"), "ソフトの表示\r\n");
    WriteFile(root / U("構造計算書/空.txt"), "");
    WriteFile(root / "empty.bin", "");
    // 217 bytes of name make a level-2 header of 256 bytes, whose first byte
    // would be 0 (the end mark) without a padding byte.
    WriteFile(root / U("構造計算書") / std::string(200, 'n'), "x");
    WriteFile(root / std::string(217, 'n'), "padding");
    fs::create_directories(root / U("構造計算書/空フォルダ"));
    std::string text;
    // The 64 spare bytes match the line buffer: the last line may run past 5 MB, and the string
    // still need not grow.
    text.reserve(5 * 1024 * 1024 + 64);
    // A small generator with a fixed start value gives the same file on each run; the unsigned
    // product wraps modulo 2^32 by definition. The numbers stay in 0..4999 and 0..96 within a
    // fixed line pattern, which keeps the text highly compressible.
    uint32_t x = 1;
    char line[64];
    while (text.size() < 5 * 1024 * 1024) {
        x = x * 1103515245u + 12345u;
        int n = std::snprintf(line, sizeof line, "柱,%u,%u,120,120\r\n", (x >> 16) % 5000, (x >> 8) % 97);
        text.append(line, static_cast<size_t>(n));
    }
    WriteFile(root / U("構造計算書/PlanData.prs"), text);
    std::string rnd(1024 * 1024, '\0');
    // Fixed seed, so the file is the same each time, yet has no pattern to compress. The round
    // trip relies on this to see the packer fall back to -lh0-.
    std::mt19937_64 rng(5);
    // Copies 8 bytes per step; 1048576 is a multiple of 8, so the last copy ends exactly at the
    // end of the string. Another size would have to keep that.
    for (size_t i = 0; i < rnd.size(); i += 8) {
        uint64_t v = rng();
        std::memcpy(&rnd[i], &v, 8);
    }
    WriteFile(root / U("構造計算書/picture/乱数.bin"), rnd);
    // Stamping comes last because creating an entry changes the time of its folder. Each entry
    // gets its own time, 1600000002, 1600000004 and so on, so a time taken from the wrong entry or
    // from the clock would be noticed.
    time_t t = 1600000000;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it)
        SetTime(it->path(), t += 2);
}

// The archive lies beside the source folder, not in it, so it never becomes part of the tree being
// packed.
class LzhArchive : public ::testing::Test {
protected:
    TTempDir fTmp;
    fs::path Src() const { return fTmp.Path() / "src"; }
    fs::path Arc() const { return fTmp.Path() / "out.LZH"; }
};

TEST_F(LzhArchive, RoundTripKeepsTreeNamesAndTimes) {
    MakeSourceTree(Src());
    // Items are relative to the base folder given before them; naming a folder brings in its whole
    // tree, including empty folders.
    LzhPackArchive(Cp(Arc()), Cp(Src()), {"構造計算書", "empty.bin", std::string(217, 'n')});

    std::vector<TLzhEntry> list = LzhListArchive(Cp(Arc()));
    std::map<std::string, TLzhEntry> byName;
    for (const TLzhEntry& e : list) byName[e.Name] = e;
    // The map merges equal names, so equal sizes prove that no name was listed twice. The lookups
    // below create a default entry for an absent name, which then fails its check.
    ASSERT_EQ(list.size(), byName.size());
    EXPECT_EQ(list.front().Name, "構造計算書");  // the folder first, then its tree
    EXPECT_TRUE(byName["構造計算書/空フォルダ"].IsDirectory);
    EXPECT_EQ(byName["構造計算書/表示/ソフト.txt"].OriginalSize, std::string("ソフトの表示\r\n").size());
    EXPECT_EQ(byName["構造計算書/PlanData.prs"].Method, "-lh5-");
    EXPECT_LT(byName["構造計算書/PlanData.prs"].PackedSize, byName["構造計算書/PlanData.prs"].OriginalSize / 3);
    EXPECT_EQ(byName["構造計算書/picture/乱数.bin"].Method, "-lh0-");  // does not shrink
    EXPECT_EQ(byName["構造計算書/空.txt"].OriginalSize, 0u);
    EXPECT_EQ(byName["empty.bin"].HeaderLevel, 2);

    // Does not exist yet; the extraction has to create it.
    fs::path dest = fTmp.Path() / "dest";
    LzhExtractArchive(Cp(Arc()), Cp(dest));
    ExpectSameTree(Tree(dest), Tree(Src()));
    for (const auto& [rel, content] : Tree(Src())) {
        // "/" is Tree's mark for a folder, and no file in the source tree has that content. The
        // empty folder's time is checked separately after the loop.
        if (content != "/") {
            EXPECT_EQ(MTime(dest / rel), MTime(Src() / rel)) << rel;
        }
    }
    EXPECT_EQ(MTime(dest / U("構造計算書/空フォルダ")), MTime(Src() / U("構造計算書/空フォルダ")));
}

// A file-size limit while the archive is written (SIGXFSZ ignored, as a
// full disk): the message names the archive and why; no archive is left.
TEST_F(LzhArchive, AFailedWriteNamesTheArchiveAndWhy) {
    // 64 KiB of random bytes cannot be packed into 4096, so the write is certain to reach the
    // limit.
    std::string bytes(64 * 1024, '\0');
    std::mt19937_64 rng(7);
    for (size_t i = 0; i < bytes.size(); i += 8) {
        const uint64_t v = rng();
        std::memcpy(&bytes[i], &v, 8);
    }
    WriteFile(Src() / "a.bin", bytes);
    try {
        // Set only after the source file is on disk: that file is 64 KiB and would itself exceed
        // the limit.
        TFileSizeLimit limit(4096);
        LzhPackArchive(Cp(Arc()), Cp(Src()), {"a.bin"});
        ADD_FAILURE() << "the write past the limit succeeded";
    } catch (const ELzhError& e) {
        EXPECT_NE(e.Message().find(Cp(Arc())), std::string::npos) << e.Message();
        // EFBIG is what write reports past the file-size limit when SIGXFSZ is ignored, so the
        // message must carry the reason for that errno value and not just a general failure.
        EXPECT_NE(e.Message().find(WriteFailureReason(EFBIG)), std::string::npos) << e.Message();
    }
    EXPECT_FALSE(fs::exists(Arc()));
}

// An independent reader: Debian's lhasa lists, tests and extracts what we
// write. lhasa keeps the CP932 bytes of names, so its tree is renamed to
// UTF-8 before diff -r compares it with the source.
TEST_F(LzhArchive, LhasaReadsWhatWeWrite) {
    if (!HaveProgram("lhasa") || !HaveProgram("diff")) GTEST_SKIP() << "lhasa or diff is not installed";
    MakeSourceTree(Src());
    LzhPackArchive(Cp(Arc()), Cp(Src()), {"構造計算書", "empty.bin", std::string(217, 'n')});

    std::string listing;
    ASSERT_EQ(RunProgram({"lhasa", "l", Arc().string()}, {}, &listing), 0);
    EXPECT_NE(listing.find(Utf8ToCp932("構造計算書/表示/ソフト.txt")), std::string::npos) << listing;
    ASSERT_EQ(RunProgram({"lhasa", "tq", Arc().string()}), 0);

    // lhasa extracts into its current folder, so the child process changes to this one first and
    // the test's own folder stays as it is.
    fs::path out = fTmp.Path() / "lhasa";
    fs::create_directories(out);
    ASSERT_EQ(RunProgram({"lhasa", "xqf", Arc().string()}, out), 0);
    // The paths are collected before anything is renamed, since renaming during the walk would
    // disturb the iterator. The walk lists a folder before its contents, so going backwards
    // renames the contents while the folder still has the name stored in the collected paths.
    std::vector<fs::path> all;
    for (auto it = fs::recursive_directory_iterator(out); it != fs::recursive_directory_iterator(); ++it)
        all.push_back(it->path());
    for (auto it = all.rbegin(); it != all.rend(); ++it)  // deepest first
        fs::rename(*it, it->parent_path() / Cp932ToUtf8(it->filename().string()));
    EXPECT_EQ(RunProgram({"diff", "-r", Src().string(), out.string()}), 0);
    EXPECT_EQ(MTime(out / U("構造計算書/PlanData.prs")), MTime(Src() / U("構造計算書/PlanData.prs")));
}

// Archives made by another writer (jlha, see fixtures/lzh/README.md) from
// fixtures/lzh/jlha_tree plus an empty folder 空, every entry stamped
// 2001-02-03 04:05:06 UTC.
TEST_F(LzhArchive, ReadsArchivesOfAnotherWriter) {
    const fs::path fix = fs::path(NUPERAKU_FIXTURES) / "lzh";
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so 101 and 1 mean February 2001. With
    // tm_isdst at -1, mktime works out daylight saving time for the local zone.
    t.tm_year = 101;
    t.tm_mon = 1;
    t.tm_mday = 3;
    t.tm_hour = 4;
    t.tm_min = 5;
    t.tm_sec = 6;
    t.tm_isdst = -1;
    // Depends on the time zone the test runs in, just as reading an MS-DOS stamp does. The second,
    // 6, is even because that format stores two-second steps; an odd one could not be matched.
    const time_t dosLocal = std::mktime(&t);  // levels 0 and 1 keep MS-DOS local time
    const time_t utc = 981173106;
    struct Case {
        const char* file;
        int level;
        const char* method;
        time_t stamp;
    };
    const Case cases[] = {{"jlha_l0_lh5.lzh", 0, "-lh5-", dosLocal},
                          {"jlha_l1_lh6.lzh", 1, "-lh6-", dosLocal},
                          {"jlha_l2_lh5.lzh", 2, "-lh5-", utc},
                          {"jlha_l2_lh7.lzh", 2, "-lh7-", utc}};
    std::map<std::string, std::string> expected = Tree(fix / "jlha_tree");
    // Keys of Tree are names as on disk, so the literal is converted before it is added.
    expected[Cp932ToUtf8("空")] = "/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::vector<TLzhEntry> list = LzhListArchive(Cp(fix / c.file));
        std::vector<std::string> names;
        for (const TLzhEntry& e : list) {
            // The slash puts the kind of the entry into the name, so a single comparison checks
            // order, names and folder flags.
            names.push_back(e.Name + (e.IsDirectory ? "/" : ""));
            EXPECT_EQ(e.HeaderLevel, c.level);
            EXPECT_EQ(e.MTime, c.stamp) << e.Name;
        }
        const std::vector<std::string> want = {"表示/", "表示/ソフト.txt", "日本語.txt", "empty.txt", "sub/",
                                               "sub/deep/", "sub/deep/nums.txt", "twice.txt", "rand.bin", "空/"};
        EXPECT_EQ(names, want);
        // Positions follow the `want` list: 7 is twice.txt, packed with the method of the case,
        // and 8 is rand.bin, which is stored.
        EXPECT_EQ(list[7].Method, c.method);
        EXPECT_EQ(list[8].Method, "-lh0-");

        // One folder per archive, so files left by an earlier case cannot satisfy a later one.
        fs::path dest = fTmp.Path() / c.file;
        LzhExtractArchive(Cp(fix / c.file), Cp(dest));
        ExpectSameTree(Tree(dest), expected);
        EXPECT_EQ(MTime(dest / U("表示/ソフト.txt")), c.stamp);
        EXPECT_EQ(MTime(dest / "sub/deep/nums.txt"), c.stamp);
    }
}


// ---- hostile and damaged archives -------------------------------------------

void Add16(std::string& s, unsigned v) {
    // Low byte first, as LZH headers store numbers: 0xBB3D becomes 3D BB.
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
// Low half first, so 0x2A430000 becomes 00 00 43 2A.
void Add32(std::string& s, uint32_t v) {
    Add16(s, v & 0xFFFF);
    Add16(s, v >> 16);
}

// A level-0 header from the layout: size, checksum, method, packed and
// original size, MS-DOS time, attribute, level, name, CRC; then the data.
std::string Level0(const std::string& method, const std::string& name, const std::string& data, int crcDelta = 0,
                   uint32_t packedSize = UINT32_MAX) {
    // Two placeholder bytes for header size and checksum, filled in once the rest is known. A
    // non-zero crcDelta spoils only the data CRC. A packedSize of UINT32_MAX means "use the real
    // size", so that value itself cannot be written through this parameter.
    std::string h = "--";
    h += method;
    Add32(h, packedSize == UINT32_MAX ? static_cast<uint32_t>(data.size()) : packedSize);
    Add32(h, static_cast<uint32_t>(data.size()));
    // The date is the upper half: 0x2A43 holds year 21 (from 1980), month 2, day 3. The lower
    // half, the time, is zero.
    Add32(h, 0x2A430000u);  // 2001-02-03 00:00
    // MS-DOS attributes: 0x10 marks a folder, 0x20 an ordinary file.
    h += method == "-lhd-" ? '\x10' : '\x20';
    h += '\0';
    // Name length and header size are one byte each. The header is 24 bytes plus the name and its
    // size field leaves out the first two, so names must stay within 233 bytes: 22 + 233 = 255.
    h += static_cast<char>(name.size());
    h += name;
    Add16(h, static_cast<uint16_t>(LzhCrc16(0, data.data(), data.size()) + crcDelta));
    // "ok.txt" gives 22 + 6 = 28. The checksum covers the bytes from index 2 on, so it must be
    // computed after the last field is in place. A wrong crcDelta or packedSize is included in the
    // sum, and the header stays consistent in itself.
    h[0] = static_cast<char>(h.size() - 2);
    unsigned sum = 0;
    for (size_t i = 2; i < h.size(); ++i) sum += static_cast<unsigned char>(h[i]);
    h[1] = static_cast<char>(sum & 0xFF);
    return h + data;
}

// A level-2 header: base part, then extension headers (type + data), each
// preceded by its size; the folder field separates with 0xFF.
std::string Level2(const std::string& method, const std::string& dir, const std::string& file,
                   const std::string& data, const std::string& mode = "") {
    // Placeholder for the 16-bit size of the whole header. `data` is written as it stands and its
    // length serves as both packed and original size, so this fits only stored entries and ones
    // without data.
    std::string h = "..";
    h += method;
    Add32(h, static_cast<uint32_t>(data.size()));
    Add32(h, static_cast<uint32_t>(data.size()));
    Add32(h, 981173106u);
    h += '\x20';
    h += '\x02';
    Add16(h, LzhCrc16(0, data.data(), data.size()));
    h += 'U';
    auto ext = [&](char type, const std::string& d) {
        // A size field counts the type byte, the data and the two bytes of the next size field,
        // hence + 3. The file name "x" gives 4. A size of 0 ends the chain.
        Add16(h, static_cast<unsigned>(d.size() + 3));
        h += type;
        h += d;
    };
    if (!file.empty()) ext('\x01', file);
    if (!dir.empty()) ext('\x02', dir);
    if (!mode.empty()) ext('\x50', mode);
    Add16(h, 0);
    // The size's low byte comes first, and a first byte of 0 would read as the end of the archive.
    // One extra byte turns 256 into 257, stored as 01 01.
    if ((h.size() & 0xFF) == 0) h += '\0';
    // Written after the padding so that it counts it. File "x" in folder "..\xFF" gives 24 + 4 + 6
    // + 2 = 36, stored as 24 00 in hexadecimal.
    h[0] = static_cast<char>(h.size() & 0xFF);
    h[1] = static_cast<char>(h.size() >> 8);
    return h + data;
}

// Gives each test its own archive and target, side by side in one scratch folder, so that anything
// written next to the target can be seen.
class LzhHostile : public ::testing::Test {
protected:
    TTempDir fTmp;
    fs::path Target() const { return fTmp.Path() / "target"; }
    fs::path Arc() const { return fTmp.Path() / "bad.lzh"; }

    // Extracting must fail with `code`, leave the target empty and write
    // nothing beside it.
    void ExpectRefused(const std::string& archive, int code) {
        // The target exists beforehand and must still exist afterwards, only empty: is_empty
        // throws if the folder has gone.
        WriteFile(Arc(), archive);
        fs::create_directories(Target());
        try {
            LzhExtractArchive(Cp(Arc()), Cp(Target()));
            ADD_FAILURE() << "extraction succeeded";
        } catch (const ELzhError& e) {
            EXPECT_EQ(e.Code(), code) << e.Message();
            EXPECT_FALSE(e.Message().empty());
        }
        EXPECT_TRUE(fs::is_empty(Target())) << "something was left in the target";
        // Finds both an entry that escaped by "../" and a temporary folder left behind. The names
        // are sorted because a directory listing has no fixed order.
        std::vector<std::string> beside;
        for (const auto& d : fs::directory_iterator(fTmp.Path())) beside.push_back(d.path().filename().string());
        std::sort(beside.begin(), beside.end());
        EXPECT_EQ(beside, (std::vector<std::string>{"bad.lzh", "target"}));
        EXPECT_FALSE(fs::exists("/tmp/x_lzh_escape"));
    }
};

TEST_F(LzhHostile, NamesLeavingTheTargetAreRefused) {
    const std::string ok = Level0("-lh0-", "ok.txt", "fine");
    struct Case {
        const char* what;
        std::string entry;
    };
    // Mode values are low byte first: FF A1 is 0xA1FF, a symbolic link with mode 0777, and B6 21
    // is 0x21B6, a character device with mode 0666. In the level-2 folder names 0xFF stands for
    // the separator, so "\xFFtmp\xFF" with its file name means /tmp/x_lzh_escape. "link|/tmp" is
    // the form in which LHa for UNIX stores a link and its target.
    const Case cases[] = {
        {"dot-dot", Level0("-lh0-", "../x", "evil")},
        {"dot-dot with backslash", Level0("-lh0-", "..\\x", "evil")},
        {"dot-dot inside", Level0("-lh0-", "a/../../x", "evil")},
        {"absolute", Level0("-lh0-", "/tmp/x_lzh_escape", "evil")},
        {"drive letter", Level0("-lh0-", "C:\\x", "evil")},
        {"level-2 folder dot-dot", Level2("-lh0-", "..\xFF", "x", "evil")},
        {"level-2 absolute folder", Level2("-lh0-", "\xFFtmp\xFF", "x_lzh_escape", "evil")},
        {"link by mode", Level2("-lhd-", "", "link", "", std::string("\xFF\xA1", 2))},
        {"link by name", Level0("-lhd-", "link|/tmp", "")},
        {"device by mode", Level2("-lh0-", "", "dev", "", std::string("\xB6\x21", 2))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A good entry comes first, so an extractor that wrote entries straight to the target
        // would leave ok.txt behind and fail the check. The zero byte is the end mark.
        ExpectRefused(ok + c.entry + std::string(1, '\0'), cLzhErrUnsafeName);
    }
}

TEST_F(LzhHostile, DamagedArchivesAreRefusedWithNothingWritten) {
    // A real -lh5- entry to cut and spoil.
    TTempDir src;
    std::string text;
    for (int i = 0; i < 4000; ++i) text += "壁量計算 " + std::to_string(i * 7) + "\r\n";
    // Lies in a folder of its own, because ExpectRefused allows nothing but bad.lzh and target in
    // the fixture's folder.
    WriteFile(src.Path() / "a.txt", text);
    LzhPackArchive(Cp(src.Path() / "good.lzh"), Cp(src.Path()), {"a.txt"});
    const std::string good = ReadFile(src.Path() / "good.lzh");
    const std::string ok = Level0("-lh0-", "ok.txt", "fine");
    std::string spoiled = good;
    // XOR with a non-zero value is certain to change the byte, whatever the packer wrote there.
    spoiled[good.size() / 2] = static_cast<char>(spoiled[good.size() / 2] ^ 0x5A);
    spoiled[good.size() / 2 + 9] = static_cast<char>(spoiled[good.size() / 2 + 9] ^ 0x33);
    std::string badHeaderCrc = good;
    // The changed name is still a legal one, so only the header CRC can tell that the entry was
    // damaged.
    badHeaderCrc[34] = static_cast<char>(badHeaderCrc[34] ^ 1);  // a letter of the name "a.txt"
    std::string hugeOriginal = Level0("-lh5-", "big", good.substr(70, 40));
    hugeOriginal[11] = hugeOriginal[12] = hugeOriginal[13] = hugeOriginal[14] = '\xFF';
    struct Case {
        const char* what;
        std::string archive;
        int code;
    };
    // The truncated pieces follow a whole entry, so the file starts as a proper archive and must
    // be reported as broken, not as something else. The entry with the wrong data CRC has a valid
    // header and therefore gets the CRC code. The packed size 0xFFFFFFF0 lies so near 2^32 that
    // adding an offset of 16 or more would wrap in 32-bit arithmetic and seem to fit.
    const Case cases[] = {
        {"truncated body", ok + good.substr(0, good.size() / 2), cLzhErrBroken},
        {"truncated header", ok + good.substr(0, 20), cLzhErrBroken},
        {"spoiled compressed data", spoiled, cLzhErrBroken},
        {"wrong CRC", ok + Level0("-lh0-", "b.txt", "data", 1) + std::string(1, '\0'), cLzhErrCrc},
        {"wrong header CRC", badHeaderCrc, cLzhErrBroken},
        {"packed size past the end", ok + Level0("-lh0-", "c", "abc", 0, 0xFFFFFFF0u), cLzhErrBroken},
        {"original size far beyond the data", ok + hugeOriginal, cLzhErrBroken},
        {"unknown method", ok + Level0("-lzs-", "d", "abc") + std::string(1, '\0'), cLzhErrMethod},
        {"not an archive", "just some text that is no archive", cLzhErrNotArchive},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectRefused(c.archive, c.code);
    }
}

TEST_F(LzhHostile, FailedExtractionRemovesTheTargetItMade) {
    WriteFile(Arc(), Level0("-lh0-", "ok.txt", "fine") + Level0("-lh0-", "b.txt", "data", 1) + std::string(1, '\0'));
    // Neither level exists. The first entry is good and the second has a wrong CRC, so the failure
    // comes after work has begun, and both created folders must go again.
    const fs::path fresh = fTmp.Path() / "new" / "deeper";
    EXPECT_THROW(LzhExtractArchive(Cp(Arc()), Cp(fresh)), ELzhError);
    EXPECT_FALSE(fs::exists(fTmp.Path() / "new"));
}

TEST_F(LzhHostile, LinkAlreadyInTheTargetIsNotFollowed) {
    fs::path outside = fTmp.Path() / "outside";
    fs::create_directories(outside);
    fs::create_directories(Target());
    // The entry name evil/x is harmless in itself; the refusal has to come from what is on the
    // disk. ExpectRefused does not fit here, because the target holds the link and is not empty.
    fs::create_symlink(outside, Target() / "evil");
    WriteFile(Arc(), Level0("-lh0-", "evil/x", "evil") + std::string(1, '\0'));
    try {
        LzhExtractArchive(Cp(Arc()), Cp(Target()));
        ADD_FAILURE() << "extraction succeeded";
    } catch (const ELzhError& e) {
        EXPECT_EQ(e.Code(), cLzhErrUnsafeName);
    }
    EXPECT_TRUE(fs::is_empty(outside));
}

// ---- packing over an existing archive ---------------------------------------

TEST_F(LzhArchive, FailedPackLeavesTheOldArchive) {
    WriteFile(Src() / "a.txt", "old a");
    LzhPackArchive(Cp(Arc()), Cp(Src()), {"a.txt"});
    const std::string before = ReadFile(Arc());
    try {
        // The good item comes first, so packing can be under way when the missing one is met.
        LzhPackArchive(Cp(Arc()), Cp(Src()), {"a.txt", "missing.txt"});
        ADD_FAILURE() << "packing a missing file succeeded";
    } catch (const ELzhError& e) {
        EXPECT_EQ(e.Code(), cLzhErrNoFile);
    }
    // Items must stay below the base folder; both a climbing and an absolute path are command
    // errors, even though /etc/passwd normally exists.
    for (const char* item : {"../a.txt", "/etc/passwd"}) {
        try {
            LzhPackArchive(Cp(Arc()), Cp(Src()), {item});
            ADD_FAILURE() << item;
        } catch (const ELzhError& e) {
            EXPECT_EQ(e.Code(), cLzhErrCommand) << item;
        }
    }
    EXPECT_EQ(ReadFile(Arc()), before);
    std::vector<std::string> names;
    for (const auto& d : fs::directory_iterator(fTmp.Path())) names.push_back(d.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"out.LZH", "src"}));  // no temporary file left
}

TEST_F(LzhArchive, PackModesOverAnExistingArchive) {
    WriteFile(Src() / "a.txt", "a1");
    WriteFile(Src() / "b.txt", "b1");
    SetTime(Src() / "a.txt", 1000000000);
    SetTime(Src() / "b.txt", 1000000000);
    LzhPackArchive(Cp(Arc()), Cp(Src()), {"a.txt", "b.txt"});
    WriteFile(Src() / "a.txt", "a2");
    WriteFile(Src() / "b.txt", "b2");
    // Update compares times: a.txt is 100 seconds newer than its packed copy and is replaced,
    // b.txt is 1000 seconds older and keeps "b1".
    SetTime(Src() / "a.txt", 1000000100);  // newer
    SetTime(Src() / "b.txt", 999999000);   // older
    LzhPackArchive(Cp(Arc()), Cp(Src()), {"a.txt", "b.txt"}, TLzhPackMode::Update);
    fs::path out = fTmp.Path() / "u";
    LzhExtractArchive(Cp(Arc()), Cp(out));
    EXPECT_EQ(ReadFile(out / "a.txt"), "a2");
    EXPECT_EQ(ReadFile(out / "b.txt"), "b1");

    WriteFile(Src() / "c.txt", "c");
    // Add takes the listed files whatever their time, so the older b.txt now goes in as "b2".
    // a.txt is not listed and stays.
    LzhPackArchive(Cp(Arc()), Cp(Src()), {"b.txt", "c.txt"}, TLzhPackMode::Add);
    // Reads the archive from disk at each call, so it shows the state after the latest pack.
    auto names = [&]() {
        std::vector<std::string> v;
        for (const TLzhEntry& e : LzhListArchive(Cp(Arc()))) v.push_back(e.Name);
        return v;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"a.txt", "b.txt", "c.txt"}));
    fs::path out2 = fTmp.Path() / "a";
    LzhExtractArchive(Cp(Arc()), Cp(out2));
    EXPECT_EQ(ReadFile(out2 / "b.txt"), "b2");

    // Replace drops what is not packed again, even from a damaged archive.
    WriteFile(Arc(), "damaged");
    LzhPackArchive(Cp(Arc()), Cp(Src()), {"c.txt"}, TLzhPackMode::Replace);
    EXPECT_EQ(names(), (std::vector<std::string>{"c.txt"}));
}

// ---- the archiver-command entry ---------------------------------------------

TEST_F(LzhArchive, CommandLinesOfTheReportFolders) {
    // The space in the folder name makes the quotes in the command lines necessary.
    fs::path proj = fTmp.Path() / U("工事 1");
    WriteFile(proj / U("構造計算書/StaKjn.dat"), "KJN");
    WriteFile(proj / U("構造計算書/picture/図.bmp"), std::string(3000, 'B'));
    fs::create_directories(proj / U("構造計算書/空"));
    const std::string projDir = Cp(proj) + "/";
    const std::string archive = projDir + "構造計算書.LZH";
    char out[8192];

    ASSERT_EQ(Unlha(nullptr, "u -r2 -x1 -m2 -n1 \"" + archive + "\" \"" + projDir + "\" \"構造計算書\"", out, sizeof out),
              cLzhOk)
        << out;
    // Taken after packing, so it includes the archive itself, which lies in the project folder.
    // Only the report folder is removed next, and extraction has to bring the tree back to this
    // state.
    const std::map<std::string, std::string> tree = Tree(proj);
    fs::remove_all(proj / U("構造計算書"));
    ASSERT_EQ(Unlha(nullptr, "x -r2 -x1 -m2 -n1 -jf0 \"" + archive + "\" \"" + projDir + "\"", out, sizeof out), cLzhOk)
        << out;
    ExpectSameTree(Tree(proj), tree);

    ASSERT_EQ(Unlha(nullptr, "l \"" + archive + "\"", out, sizeof out), cLzhOk);
    EXPECT_NE(std::string(out).find("構造計算書/picture/図.bmp\r\n"), std::string::npos) << out;

    // Packing relative to the current folder, as the report window does.
    const fs::path here = fs::current_path();
    // The current folder belongs to the whole process. It is restored before the ASSERT, which
    // leaves the function on failure and would otherwise strand later tests here.
    fs::current_path(proj);
    int rc = Unlha(nullptr, "u -r2 -x1 -m2 -n1 \"second.LZH\" \"構造計算書\"", out, sizeof out);
    fs::current_path(here);
    ASSERT_EQ(rc, cLzhOk) << out;
    // Three folders and two files: the report folder, picture and the empty one, with StaKjn.dat
    // and the bitmap.
    EXPECT_EQ(LzhListArchive(Cp(proj / "second.LZH")).size(), 5u);
}

TEST_F(LzhArchive, CommandErrorsGiveCodeAndMessage) {
    struct Case {
        std::string line;
        int code;
        const char* text;  // part of the message
    };
    // Never created. Lines with a bad switch or command must still give cLzhErrCommand, so the
    // line has to be judged before the archive is opened.
    const std::string missing = Cp(fTmp.Path()) + "/無い.LZH";
    const Case cases[] = {
        {"x -r2 \"" + missing + "\" \"" + Cp(fTmp.Path()) + "/\"", cLzhErrArchiveOpen, "見つかりません"},
        {"x -z1 \"" + missing + "\"", cLzhErrCommand, "スイッチ"},
        {"x -x0 \"" + missing + "\"", cLzhErrCommand, "スイッチ"},
        {"q \"" + missing + "\"", cLzhErrCommand, "コマンド"},
        {"u -r2 \"" + missing + "\"", cLzhErrNoFile, "ファイル"},
        {"x \"" + missing + "\" \"" + Cp(fTmp.Path()) + "/\" one.txt", cLzhErrCommand, "個別"},
        {"x \"unclosed", cLzhErrCommand, "引用符"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        char out[8192];
        EXPECT_EQ(Unlha(nullptr, c.line, out, sizeof out), c.code);
        EXPECT_NE(std::string(out).find(c.text), std::string::npos) << out;
    }
    // A short buffer gets as much as fits, cut between characters.
    char small[8];
    // Non-zero filling, so the terminator found below can only have come from Unlha.
    std::memset(small, 'x', sizeof small);
    EXPECT_EQ(Unlha(nullptr, "x -r2 \"" + missing + "\"", small, sizeof small), cLzhErrArchiveOpen);
    // Seven bytes are free beside the terminator. CP932 characters of two bytes fill six of them
    // with three whole characters; half of a fourth would make the comparison with the prefix
    // fail.
    size_t n = std::strlen(small);
    EXPECT_LT(n, sizeof small);
    EXPECT_EQ(std::string(small), std::string("書庫フ").substr(0, n));
}

}  // namespace
