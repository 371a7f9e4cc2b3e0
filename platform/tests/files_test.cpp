/*
 * Runs the file, folder-tree, trash and stream functions against real files in temporary folders
 * and checks what they leave on disk. Paths in the tests are CP932 strings; where a test hands one
 * to a system call it converts it with PathToUtf8 first. The tree tests share MakeSmallTree for
 * their source and Leftovers to see what a replacement left beside its target. Tests that reach
 * the trash point XDG_DATA_HOME at a temporary folder before the call, so the user's own trash is
 * not touched. One test forks, sets its hook and environment in the child and judges the outcome
 * in the parent.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/files_testing.h"
#include "platform/streams.h"
#include "platform/tests/platform_test_support.h"

namespace {

// A UTF-8 name as the file system holds it (u8 literals are not CP932).
std::string Utf8(const char8_t* s) { return std::string(reinterpret_cast<const char*>(s)); }

// Takes the raw UTF-8 bytes straight to the system, past the path conversion under test, so it
// shows the name as it really stands on disk. lstat looks at the entry itself, so a link counts
// even when its target is gone.
bool Utf8Exists(const std::string& utf8) {
    struct stat st {};
    return ::lstat(utf8.c_str(), &st) == 0;
}

std::vector<std::string> Names(const std::vector<TSearchRec>& v) {
    std::vector<std::string> out;
    for (const TSearchRec& r : v) out.push_back(r.Name);
    return out;
}

TEST(Files, JapaneseNamesAreUtf8OnDiskAndFoundByListing) {
    TempFolder tmp;
    std::string folder = tmp.path() + "物件データ";
    ASSERT_TRUE(ForceDirectories(folder + "/下階"));
    SaveFileBytes(folder + "/壁量計算.ini", "[A]\r\n");
    EXPECT_TRUE(Utf8Exists(PathToUtf8(tmp.path()) + Utf8(u8"物件データ/壁量計算.ini")));
    EXPECT_TRUE(FileExists(folder + "/壁量計算.ini"));
    EXPECT_FALSE(FileExists(folder + "/下階"));
    EXPECT_TRUE(DirectoryExists(folder + "/下階"));

    TSearchRec sr;
    std::vector<std::string> found;
    // FindFirst and FindNext return 0 while there is a match, so the loop ends at the first other
    // value. FindClose follows in both uses of sr, also after the search below that finds nothing.
    for (int rc = FindFirst(folder + "/*.*", faAnyFile, sr); rc == 0; rc = FindNext(sr)) found.push_back(sr.Name);
    FindClose(sr);
    // The comparison is by order too, and the list has no "." or ".." entry: with faAnyFile the
    // folder comes back beside the file, and nothing else does.
    EXPECT_EQ(found, (std::vector<std::string>{"下階", "壁量計算.ini"}));
    // The mask ignores case: "*.INI" finds a name ending in ".ini". With attributes 0 only plain
    // files are listed.
    EXPECT_EQ(Names(ListFolder(folder, "*.INI", 0)), (std::vector<std::string>{"壁量計算.ini"}));
    EXPECT_EQ(Names(ListFolder(folder, "*", 0)), (std::vector<std::string>{"壁量計算.ini"}));  // no folders
    EXPECT_EQ(Names(ListFolder(folder, "壁?計算.*", 0)), (std::vector<std::string>{"壁量計算.ini"}));
    EXPECT_NE(FindFirst(folder + "/*.dxf", faAnyFile, sr), 0);
    FindClose(sr);
}

TEST(Files, HiddenNamesAndMasks) {
    TempFolder tmp;
    SaveFileBytes(tmp.path() + ".hidden", "");
    SaveFileBytes(tmp.path() + "a.CSV", "x");
    // Attributes 0 leave the dot-file out; faAnyFile in the next check brings it in. Neither
    // result depends on the mask, which is the same in both.
    EXPECT_EQ(Names(ListFolder(tmp.path(), "*.*", 0)), (std::vector<std::string>{"a.CSV"}));
    EXPECT_EQ(Names(ListFolder(tmp.path(), "*.*", faAnyFile)), (std::vector<std::string>{".hidden", "a.CSV"}));
    EXPECT_EQ(ListFolder(tmp.path(), "a.csv", 0).at(0).Size, 1);
    EXPECT_TRUE(MatchesMask("ソ\\.txt", "*\\.txt"));
    // A mask has to cover the whole name: "a" matches the first character of "ab" and leaves "b"
    // over, so it fails.
    EXPECT_FALSE(MatchesMask("ab", "a"));
    // '?' stands for one character, not one byte: 表 is two bytes in CP932 (0x95 0x5C), and its
    // second byte is the backslash code.
    EXPECT_TRUE(MatchesMask("表", "?"));
}

TEST(Files, CopyKeepsModificationTimeAndMoveNeverReplaces) {
    TempFolder tmp;
    std::string a = tmp.path() + "元.dat", b = tmp.path() + "先.dat";
    SaveFileBytes(a, "abc");
    // The second is even because the packed FileAge form holds seconds halved: 6 is kept as 3 with
    // nothing lost. A date far in the past also tells a kept time from the time of copying.
    TDateTime old = EncodeDate(2001, 2, 3) + EncodeTime(4, 5, 6, 0);
    ASSERT_TRUE(FileSetDate(a, old));
    ASSERT_TRUE(CopyFile(a, b, true));
    EXPECT_EQ(LoadFileBytes(b), "abc");
    EXPECT_EQ(FileAge(b), FileAge(a));
    TDateTime age;
    ASSERT_TRUE(FileAge(b, age));
    EXPECT_EQ(FormatDateTime("yyyy/mm/dd hh:nn:ss", age), "2001/02/03 04:05:06");
    // DOS form: year-1980, month, day, hour, minute, second/2.
    EXPECT_EQ(FileAge(b), (21 << 25) | (2 << 21) | (3 << 16) | (4 << 11) | (5 << 5) | 3);

    SaveFileBytes(b, "new");
    // The third argument set to true refuses an existing target, which keeps "new"; with false the
    // copy below overwrites it. The first copy above could pass true because the target was not
    // there yet.
    EXPECT_FALSE(CopyFile(a, b, true));
    EXPECT_EQ(LoadFileBytes(b), "new");
    EXPECT_TRUE(CopyFile(a, b, false));
    EXPECT_EQ(LoadFileBytes(b), "abc");
    EXPECT_FALSE(CopyFile(tmp.path() + "none", b, false));
    // -1 is the answer for a missing file, so it cannot be read as a packed date.
    EXPECT_EQ(FileAge(tmp.path() + "none"), -1);

    EXPECT_FALSE(MoveFile(a, b));  // target exists
    EXPECT_TRUE(FileExists(a));
    ASSERT_TRUE(MoveFile(a, tmp.path() + "移動.dat"));
    EXPECT_FALSE(FileExists(a));

    std::string d1 = tmp.path() + "d1", d2 = tmp.path() + "d2";
    ASSERT_TRUE(ForceDirectories(d1));
    ASSERT_TRUE(ForceDirectories(d2));
    SaveFileBytes(d1 + "/x", "1");
    SaveFileBytes(d2 + "/y", "2");
    // Both folders hold a file, so each wrong outcome would show: x inside d2 would mean a merge,
    // a missing y would mean d2 was replaced. The checks after it rule out both.
    EXPECT_FALSE(MoveFile(d1, d2));  // a move onto an existing folder is refused
    EXPECT_TRUE(FileExists(d1 + "/x"));
    EXPECT_TRUE(FileExists(d2 + "/y"));
    EXPECT_FALSE(FileExists(d2 + "/x"));
    EXPECT_TRUE(MoveFile(d1, tmp.path() + "d3"));
    EXPECT_TRUE(FileExists(tmp.path() + "d3/x"));
    EXPECT_FALSE(RenameFile(tmp.path() + "d3", d2));
}

TEST(Files, CopyFolderTreeKeepsTimesSkipsDotFoldersAndLinkLoops) {
    TempFolder tmp;
    std::string src = tmp.path() + "元", dst = tmp.path() + "写し";
    ASSERT_TRUE(ForceDirectories(src + "/下/更に下"));
    ASSERT_TRUE(ForceDirectories(src + "/.git"));
    SaveFileBytes(src + "/a.ini", "a");
    SaveFileBytes(src + "/下/b.dat", "bb");
    SaveFileBytes(src + "/下/更に下/c.dat", "ccc");
    SaveFileBytes(src + "/.git/d", "d");
    TDateTime t1 = EncodeDate(2010, 1, 2) + EncodeTime(3, 4, 6, 0);
    TDateTime t2 = EncodeDate(2011, 5, 6) + EncodeTime(7, 8, 10, 0);
    ASSERT_TRUE(FileSetDate(src + "/a.ini", t1));
    ASSERT_TRUE(FileSetDate(src + "/下/更に下/c.dat", t2));
    // A link back to the top would make the copy endless.
    ASSERT_EQ(::symlink(PathToUtf8(src).c_str(), PathToUtf8(src + "/下/loop").c_str()), 0);

    // The result is true although .git and the link are left out: skipping them is part of the
    // copy's rule and does not count as a failure.
    EXPECT_TRUE(CopyFolderTree(src, dst));
    EXPECT_EQ(LoadFileBytes(dst + "/下/更に下/c.dat"), "ccc");
    EXPECT_EQ(FileAge(dst + "/a.ini"), FileAge(src + "/a.ini"));
    EXPECT_EQ(FileAge(dst + "/下/更に下/c.dat"), FileAge(src + "/下/更に下/c.dat"));
    TDateTime age;
    ASSERT_TRUE(FileAge(dst + "/a.ini", age));
    EXPECT_EQ(FormatDateTime("yyyy/mm/dd hh:nn:ss", age), "2010/01/02 03:04:06");
    EXPECT_FALSE(DirectoryExists(dst + "/.git"));
    EXPECT_FALSE(DirectoryExists(dst + "/下/loop"));

    std::string empty = tmp.path() + "空";
    ASSERT_TRUE(CreateDir(empty));
    EXPECT_TRUE(CopyFolderTree(empty, tmp.path() + "空の写し"));
    EXPECT_TRUE(DirectoryExists(tmp.path() + "空の写し"));
    // CopyFolderTree makes the target folder but not its missing parents, and reports that by
    // throwing. ReplaceTreeByVerifiedCopy differs on both points: it makes the parents and answers
    // false when it fails.
    EXPECT_THROW(CopyFolderTree(src, tmp.path() + "no/such/place"), EInOutError);
}

// Names left beside a target by a replacement (copies in the making, old copies).
std::vector<std::string> Leftovers(const std::string& folder) {
    std::vector<std::string> out;
    // Hidden names and folders are asked for as well, since a leftover can be a whole folder. The
    // search for '~' goes by bytes, so folder names used in these tests must be free of it, also
    // as a trail byte: 止 is 0x8E 0x7E.
    for (const TSearchRec& r : ListFolder(folder, "*", faAnyFile | faDirectory | faHidden))
        if (r.Name.find('~') != std::string::npos) out.push_back(r.Name);
    return out;
}

// Gives a tree with a file at the top, a dot-file and a file two folders down, so that a check of
// the top level alone is not enough. A failed ASSERT here only leaves this helper; the calling
// test runs on.
void MakeSmallTree(const std::string& root) {
    ASSERT_TRUE(ForceDirectories(root + "/下/更に下"));
    SaveFileBytes(root + "/a.ini", "abc");
    SaveFileBytes(root + "/.hidden", "h");
    SaveFileBytes(root + "/下/更に下/c.dat", "ccc");
}

TEST(Files, FolderTreesEqualComparesNamesKindsAndBytesButNotDotFolders) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything; the path
        // of the tree to change comes in as the argument. The change is made to b alone, a stays
        // as built.
        void (*change)(const std::string& b);
        bool equal;
    };
    const Case cases[] = {
        {"the same tree", [](const std::string&) {}, true},
        {"a dot-folder only on one side", [](const std::string& b) {
             ForceDirectories(b + "/.git");
             SaveFileBytes(b + "/.git/x", "x");
         }, true},
        {"one byte changed, same size", [](const std::string& b) { SaveFileBytes(b + "/下/更に下/c.dat", "cXc"); }, false},
        {"a file longer", [](const std::string& b) { SaveFileBytes(b + "/a.ini", "abcd"); }, false},
        {"a dot-file changed", [](const std::string& b) { SaveFileBytes(b + "/.hidden", "H"); }, false},
        {"an extra file deep down", [](const std::string& b) { SaveFileBytes(b + "/下/更に下/d", ""); }, false},
        {"an extra empty folder", [](const std::string& b) { ForceDirectories(b + "/空"); }, false},
        {"a file missing", [](const std::string& b) { DeleteFile(b + "/a.ini"); }, false},
        {"a folder where a file was",
         [](const std::string& b) {
             // The name stays the same and only the kind changes, so a compare of names alone
             // would miss it. The file has to go first, or the folder could not be made under its
             // name.
             DeleteFile(b + "/a.ini");
             ForceDirectories(b + "/a.ini");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so that one case's change cannot reach the next.
        TempFolder tmp;
        std::string a = tmp.path() + "a", b = tmp.path() + "b";
        MakeSmallTree(a);
        MakeSmallTree(b);
        c.change(b);
        EXPECT_EQ(FolderTreesEqual(a, b), c.equal);
        // The compare runs both ways because an extra entry in b is a missing one seen from a. A
        // walk over the first tree only would pass one direction and fail the other. The trailing
        // slash must make no difference.
        EXPECT_EQ(FolderTreesEqual(b + "/", a), c.equal);
    }
    TempFolder tmp;
    MakeSmallTree(tmp.path() + "a");
    EXPECT_FALSE(FolderTreesEqual(tmp.path() + "a", tmp.path() + "never-was"));
    // An empty path is not equal to a tree, just as a missing folder is not; the answer is false
    // and not an exception.
    EXPECT_FALSE(FolderTreesEqual(tmp.path() + "a", ""));
    // A link back up is not followed, so the compare ends.
    ASSERT_EQ(::symlink(PathToUtf8(tmp.path() + "a").c_str(), PathToUtf8(tmp.path() + "a/下/loop").c_str()), 0);
    MakeSmallTree(tmp.path() + "b");
    // The link to the folder stands only in a, and the trees still count as equal: a link that is
    // not followed is not reported as a difference either.
    EXPECT_TRUE(FolderTreesEqual(tmp.path() + "a", tmp.path() + "b"));
}

// The names the copy and the old target's holder stand under while a
// replacement runs ("~new" or "~old" and a number below 1000), and names
// beside them that are not theirs.
TEST(Files, TheVerifiedCopysAsideNamesAreKnownByTheirEnd) {
    const struct {
        const char* name;
        bool aside;
    } cases[] = {
        {"邸~new0", true},     {"邸~old0", true},    {"邸~new999", true}, {"a~old12", true},
        {"邸~new", false},     {"邸~new1000", false}, {"邸~mew0", false}, {"邸new0", false},
        {"~new0", true},       {"邸~new0a", false},  {"0", false},       {"", false},
    };
    // Only the end of the name decides, so "~new0" with nothing before it counts. 999 passes while
    // 1000 has a digit too many, and in "~new0a" the number is not last.
    for (const auto& c : cases) EXPECT_EQ(IsVerifiedCopyAsideName(c.name), c.aside) << c.name;
}

TEST(Files, VerifiedCopyReplacesOnlyOnceTheCopyIsComplete) {
    TempFolder tmp;
    const std::string src = tmp.path() + "元", dst = tmp.path() + "先";
    MakeSmallTree(src);
    TDateTime t = EncodeDate(2012, 3, 4) + EncodeTime(5, 6, 8, 0);
    // Sets a time that copying would not give by itself, so the FileAge check further down can
    // tell a kept time from a new one.
    ASSERT_TRUE(FileSetDate(src + "/a.ini", t));

    // Into nothing: parents are made.
    EXPECT_TRUE(ReplaceTreeByVerifiedCopy(src, tmp.path() + "新/先", TOldCopy::Delete));
    EXPECT_TRUE(FolderTreesEqual(src, tmp.path() + "新/先"));

    // Over an older tree: files only the old one had are gone, times kept.
    ASSERT_TRUE(ForceDirectories(dst));
    SaveFileBytes(dst + "/old-only", "x");
    // The trailing slash on the target is accepted. The copy and the old tree must still stand
    // beside 先 while the work runs, not inside it.
    EXPECT_TRUE(ReplaceTreeByVerifiedCopy(src, dst + "/", TOldCopy::Delete));
    EXPECT_TRUE(FolderTreesEqual(src, dst));
    EXPECT_FALSE(FileExists(dst + "/old-only"));
    EXPECT_EQ(FileAge(dst + "/a.ini"), FileAge(src + "/a.ini"));
    // Over a file of that name.
    SaveFileBytes(tmp.path() + "file", "f");
    // A plain file under the target name is replaced by the folder tree, like an old folder would
    // be.
    EXPECT_TRUE(ReplaceTreeByVerifiedCopy(src, tmp.path() + "file", TOldCopy::Delete));
    EXPECT_TRUE(FolderTreesEqual(src, tmp.path() + "file"));
    EXPECT_EQ(Leftovers(tmp.path()), std::vector<std::string>{});

    // A file deep down that cannot be read: the tree copy itself reports
    // success (only the top folder's files count), the compare does not.
    SaveFileBytes(dst + "/keep", "old target");
    ASSERT_EQ(::symlink("/never/was", PathToUtf8(src + "/下/更に下/broken").c_str()), 0);
    // The result is dropped on purpose: the call empties what earlier copies may have noted, so
    // the text taken after the failure belongs to this run.
    TakeCopyFailure();
    EXPECT_FALSE(ReplaceTreeByVerifiedCopy(src, dst, TOldCopy::Delete));
    // The old target still has its own file because the swap comes after the compare: a copy that
    // does not match is thrown away before the target is touched.
    EXPECT_EQ(LoadFileBytes(dst + "/keep"), "old target");
    EXPECT_EQ(Leftovers(tmp.path()), std::vector<std::string>{});
    // The caller's message can say which copy failed.
    EXPECT_NE(TakeCopyFailure().find(src), std::string::npos);
}

// A target whose folder cannot be made says which folder and why.
TEST(Files, VerifiedCopyNamesTheFolderItCouldNotMake) {
    TempFolder tmp;
    const std::string src = tmp.path() + "元";
    MakeSmallTree(src);
    SaveFileBytes(tmp.path() + "ファイル", "f");
    TakeCopyFailure();
    // ファイル is a plain file, so no folder can be made below it. The failure comes while the parents
    // are made, before there is a copy to compare.
    EXPECT_FALSE(ReplaceTreeByVerifiedCopy(src, tmp.path() + "ファイル/下/先", TOldCopy::Delete));
    const std::string why = TakeCopyFailure();
    EXPECT_NE(why.find(tmp.path() + "ファイル/下"), std::string::npos) << why;
    // Looks only for the full-width bracket that opens the reason, not for the words in it.
    EXPECT_NE(why.find("（"), std::string::npos) << why;
}

TEST(Files, VerifiedCopyRefusesPathsThatWouldHurt) {
    TempFolder tmp;
    const std::string src = tmp.path() + "元";
    MakeSmallTree(src);
    // Pairs of source and target. Some name the same folder in another spelling, such as 元/下/..
    // for 元, so comparing the strings as given would let them through. With 下 as the source and 元
    // as the target, removing the old tree would take the source with it.
    const std::string bad[][2] = {
        {"", tmp.path() + "x"},
        {src, ""},
        {src, "/"},
        {tmp.path() + "never-was", tmp.path() + "x"},
        {src, src},
        {src, src + "/"},
        {src, src + "/下/copy"},     // into itself
        {src + "/下", src},          // over the folder that holds the source
        {src, src + "/下/.."},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b[0] + " -> " + b[1]);
        // A refusal is a plain false, not an exception.
        EXPECT_FALSE(ReplaceTreeByVerifiedCopy(b[0], b[1], TOldCopy::Delete));
    }
    EXPECT_EQ(LoadFileBytes(src + "/下/更に下/c.dat"), "ccc");
    EXPECT_FALSE(DirectoryExists(src + "/下/copy"));
    EXPECT_EQ(Leftovers(tmp.path()), std::vector<std::string>{});
    // The copy aside is made next to the target, so for the target 元/下/copy a trace would be found
    // in 元/下 and not at the top.
    EXPECT_EQ(Leftovers(src + "/下"), std::vector<std::string>{});
}

TEST(Files, VerifiedCopyCanSendTheOldTreeToTheTrash) {
    TempFolder tmp;
    std::string home = tmp.path() + "xdg";
    ASSERT_TRUE(ForceDirectories(home));
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied into a string at once, because setenv may make the pointer from getenv invalid. After
    // that the pointer only tells whether the variable was set at all, so an unset one is removed
    // again and not left empty.
    std::string savedValue = saved ? saved : "";
    setenv("XDG_DATA_HOME", PathToUtf8(home).c_str(), 1);
    MakeSmallTree(tmp.path() + "元");
    ASSERT_TRUE(ForceDirectories(tmp.path() + "先"));
    SaveFileBytes(tmp.path() + "先/old", "old");
    // The result is kept and asserted only after the environment is restored: a failing ASSERT
    // returns from the test at once and would leave the variable changed for the tests that
    // follow.
    bool ok = ReplaceTreeByVerifiedCopy(tmp.path() + "元", tmp.path() + "先", TOldCopy::Trash);
    if (saved)
        setenv("XDG_DATA_HOME", savedValue.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    ASSERT_TRUE(ok);
    EXPECT_TRUE(FolderTreesEqual(tmp.path() + "元", tmp.path() + "先"));
    EXPECT_EQ(LoadFileBytes(home + "/Trash/files/先/old"), "old");  // under the name it had
    EXPECT_EQ(Leftovers(tmp.path()), std::vector<std::string>{});
}

// The step at which the forked replacement stops as a kill would.
int gStopAtStep = 0;
// Called by the replacement with the number of the step it has reached. _exit ends the process
// without destructors or exit handlers, so no cleanup code can tidy up first. Exit code 0
// therefore means that the chosen step was reached.
void StopAtStep(int Step) {
    if (Step == gStopAtStep) _exit(0);
}

// A replacement killed at each of its steps in turn (in a child process,
// stopped at once): the target is the old tree or the new one, whole, never
// missing or a mix; from the swap on it is the new one. What the stop
// leaves beside it goes by an aside name, and the next replacement runs.
TEST(Files, AReplacementStoppedAtAnyStepLeavesTheTargetWholeOldOrNew) {
    for (const TOldCopy old : {TOldCopy::Delete, TOldCopy::Trash}) {
        // The counter is the global itself; the child gets its value with the fork.
        for (gStopAtStep = 1; gStopAtStep <= 3; ++gStopAtStep) {
            SCOPED_TRACE(std::string(old == TOldCopy::Delete ? "delete" : "trash") + ", stopped at step " +
                         std::to_string(gStopAtStep));
            TempFolder tmp;
            const std::string home = tmp.path() + "xdg", src = tmp.path() + "元", dst = tmp.path() + "先",
                              before = tmp.path() + "旧";
            ASSERT_TRUE(ForceDirectories(home));
            MakeSmallTree(src);
            ASSERT_TRUE(ForceDirectories(before + "/下"));
            SaveFileBytes(before + "/old-only", "old");
            SaveFileBytes(before + "/a.ini", "the last one");
            // The target is a copy of 旧, which stays untouched as the reference for what "the old
            // tree, whole" means.
            ASSERT_TRUE(CopyFolderTree(before, dst));
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            // Everything in this branch happens in the child only, so the parent's environment and
            // hook need no restoring. Code 3 is reached when no step stopped the run, and _exit
            // keeps the child from going on with the rest of the tests.
            if (child == 0) {
                setenv("XDG_DATA_HOME", PathToUtf8(home).c_str(), 1);
                SetTreeSwapStepHookForTest(StopAtStep);
                ReplaceTreeByVerifiedCopy(src, dst, old);
                _exit(3);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            // Rules out a child ended by a signal, for which the exit code below would mean
            // nothing.
            ASSERT_TRUE(WIFEXITED(status));
            // Deleting the old tree has no third step: that run went whole.
            EXPECT_EQ(WEXITSTATUS(status), old == TOldCopy::Delete && gStopAtStep == 3 ? 3 : 0);
            // Step 1 lies before the swap, so the old tree must still be in place; steps 2 and 3
            // lie after it, so the new one must. a.ini is in both trees with different text, "the
            // last one" and "abc", which would show a mix.
            if (gStopAtStep == 1) {
                EXPECT_TRUE(FolderTreesEqual(before, dst));
                EXPECT_EQ(LoadFileBytes(dst + "/old-only"), "old");
            } else {
                EXPECT_TRUE(FolderTreesEqual(src, dst));
                EXPECT_EQ(LoadFileBytes(dst + "/a.ini"), "abc");
            }
            // Leftovers are allowed after a stop, but each must carry a name by which it can be
            // recognised.
            for (const std::string& name : Leftovers(tmp.path())) EXPECT_TRUE(IsVerifiedCopyAsideName(name)) << name;
            // Runs in the parent, where no hook is set, over whatever the stopped child left
            // behind.
            EXPECT_TRUE(ReplaceTreeByVerifiedCopy(src, dst, TOldCopy::Delete));
            EXPECT_TRUE(FolderTreesEqual(src, dst));
        }
    }
}

TEST(Files, PermanentDeleteIsGuarded) {
    TempFolder tmp;
    std::string root = tmp.path() + "Data";
    ASSERT_TRUE(ForceDirectories(root + "/物件/sub"));
    SaveFileBytes(root + "/物件/sub/f", "x");
    std::string outside = tmp.path() + "outside";
    SaveFileBytes(outside, "keep");

    // The root itself in four spellings, paths outside it, and empty and "/" as paths. "物件/.."
    // lies inside by its text and is the root once resolved; "../outside" begins with the root and
    // leaves it.
    for (const std::string& bad :
         {std::string(), std::string("/"), root, root + "/", root + "/.", root + "/物件/..", outside,
          root + "/../outside", std::string("/tmp")}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(DeletePermanently(bad, root), EInOutError);
    }
    // The root is checked as well: an empty one or "/" would put no limit on the delete, so even a
    // path that is otherwise allowed is refused.
    EXPECT_THROW(DeletePermanently(root + "/物件", ""), EInOutError);
    EXPECT_THROW(DeletePermanently(root + "/物件", "/"), EInOutError);
    EXPECT_TRUE(DirectoryExists(root + "/物件/sub"));
    EXPECT_TRUE(FileExists(outside));

    // A link inside the root goes, the file it points to stays.
    ASSERT_EQ(::symlink(PathToUtf8(outside).c_str(), PathToUtf8(root + "/link").c_str()), 0);
    EXPECT_TRUE(DeletePermanently(root + "/link", root));
    EXPECT_EQ(LoadFileBytes(outside), "keep");

    EXPECT_TRUE(DeletePermanently(root + "/物件", root + "/"));
    EXPECT_FALSE(DirectoryExists(root + "/物件"));
    EXPECT_TRUE(DirectoryExists(root));
    // Deleting something that is not there counts as done, so a caller can repeat a delete. The
    // path must still lie inside the root.
    EXPECT_TRUE(DeletePermanently(root + "/never-was", root));
}

TEST(Files, TrashFollowsTheFreedesktopLayout) {
    TempFolder tmp;
    std::string home = tmp.path() + "xdg";
    ASSERT_TRUE(ForceDirectories(home));
    const char* saved = std::getenv("XDG_DATA_HOME");
    std::string savedValue = saved ? saved : "";
    setenv("XDG_DATA_HOME", PathToUtf8(home).c_str(), 1);
    SaveFileBytes(tmp.path() + "捨てる.txt", "x");
    bool moved = MoveToTrash(tmp.path() + "捨てる.txt");
    if (saved)
        setenv("XDG_DATA_HOME", savedValue.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    ASSERT_TRUE(moved);
    EXPECT_FALSE(FileExists(tmp.path() + "捨てる.txt"));
    EXPECT_TRUE(FileExists(home + "/Trash/files/捨てる.txt"));
    // The layout keeps two entries for each item: the item under files, and a .trashinfo record of
    // the same name under info.
    EXPECT_TRUE(FileExists(home + "/Trash/info/捨てる.txt.trashinfo"));
    EXPECT_FALSE(MoveToTrash(tmp.path() + "never-was"));
}

TEST(Files, KnownPlaces) {
    // This is the name of the test executable; renaming that build target means changing it here
    // too.
    EXPECT_EQ(ExtractFileName(ProgramFileName()), "nuperaku_platform_tests");
    EXPECT_EQ(ProgramFolder(), ExtractFilePath(ProgramFileName()));
    EXPECT_EQ(SystemTempFolder().back(), '/');
    std::string a = CreatePrivateTempFolder("unique-"), b = CreatePrivateTempFolder("unique-");
    EXPECT_NE(a, b);
    struct stat st {};
    ASSERT_EQ(::stat(PathToUtf8(a).c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: 0700 gives the owner full
    // access and nobody else any.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(RemoveDir(a));
    EXPECT_TRUE(RemoveDir(b));
    // Asked twice, it gives the same folder, unlike CreatePrivateTempFolder, which makes a new one
    // at each call.
    EXPECT_EQ(ProgramTempRoot(), ProgramTempRoot());
    EXPECT_TRUE(DirectoryExists(ProgramTempRoot()));
}

TEST(Streams, LittleEndianPrimitivesAndShortReads) {
    TMemoryStream m;
    m.WriteInt32(-2);
    m.WriteUInt16(0x1234);
    m.WriteDouble(1.5);
    m.WriteExtended(1.5L);
    m.WriteBytes("あ");
    // 26 bytes in all: 4 + 2 + 8 + 10 + 2. The extended value takes 10 bytes whatever size long
    // double has in memory: for 1.5 the mantissa ends in 0xC0 and the exponent is 0x3FFF. The
    // parts with zero bytes need an explicit length, as a plain literal would end at the first
    // zero.
    const std::string expected = std::string("\xFE\xFF\xFF\xFF", 4) + "\x34\x12" +
                                 std::string("\x00\x00\x00\x00\x00\x00\xF8\x3F", 8) +
                                 std::string("\x00\x00\x00\x00\x00\x00\x00\xC0\xFF\x3F", 10) + "\x82\xA0";
    EXPECT_EQ(m.Bytes(), expected);
    m.SetPosition(0);
    EXPECT_EQ(m.ReadInt32(), -2);
    EXPECT_EQ(m.ReadUInt16(), 0x1234);
    EXPECT_EQ(m.ReadDouble(), 1.5);
    EXPECT_EQ(m.ReadExtended(), 1.5L);
    char buf[8];
    EXPECT_EQ(m.Read(buf, 8), 2);  // a plain read gives what is there
    EXPECT_EQ(m.Read(buf, 8), 0);
    m.SetPosition(m.Size() - 1);
    // One byte is left and two are needed. The typed reads throw where the plain Read above
    // returns a smaller count.
    EXPECT_THROW(m.ReadUInt16(), EReadError);
    EXPECT_THROW(m.Seek(-1, soBeginning), EStreamError);
}

TEST(Streams, FileStreamsAndSafeReplace) {
    TempFolder tmp;
    std::string name = tmp.path() + "記録.bin";
    EXPECT_THROW(TFileStream(name, fmOpenRead), EFOpenError);
    EXPECT_THROW(TFileStream(tmp.path() + "no/dir/x", fmCreate), EFCreateError);
    {
        // The inner block closes the stream before the file is opened again for reading.
        TFileStream f(name, fmCreate);
        f.WriteInt32(7);
    }
    {
        TFileStream f(name, fmOpenRead | fmShareDenyWrite);
        EXPECT_EQ(f.Size(), 4);
        EXPECT_EQ(f.ReadInt32(), 7);
        EXPECT_THROW(f.ReadInt32(), EReadError);
        EXPECT_EQ(f.Write("x", 1), 0);  // opened for reading
    }
    {
        // Without Commit the old file stays whole and no temporary is left.
        TSafeFileStream s(name);
        s.WriteBytes("half-written");
    }
    EXPECT_EQ(LoadFileBytes(name), std::string("\x07\x00\x00\x00", 4));
    // Lists every name in the folder, so a temporary under any name would raise the count above 1.
    EXPECT_EQ(ListFolder(tmp.path(), "*", faAnyFile).size(), 1u);
    SaveFileBytes(name, "whole");
    EXPECT_EQ(LoadFileBytes(name), "whole");
    EXPECT_EQ(ListFolder(tmp.path(), "*", faAnyFile).size(), 1u);
    EXPECT_THROW(SaveFileBytes(tmp.path() + "no/dir/x", "x"), EFCreateError);
    // Whole files of every size: empty, within and across the read chunks.
    for (size_t size : {size_t(0), size_t(1), size_t(65535), size_t(65536), size_t(200001)}) {
        std::string bytes(size, '\0');
        for (size_t k = 0; k < size; ++k) bytes[k] = static_cast<char>((k * 131) >> 3);
        SaveFileBytes(name, bytes);
        EXPECT_EQ(LoadFileBytes(name), bytes) << size;
    }
    SaveFileBytes(name, "whole");

    TMemoryStream m;
    m.LoadFromFile(name);
    TMemoryStream copy;
    // A count of 0 asks for the whole source, not for nothing: all five bytes arrive.
    copy.CopyFrom(m, 0);
    EXPECT_EQ(copy.Bytes(), "whole");
}

// The read-ahead stream gives a file's bytes as they are wherever it is
// read, peeked or moved to, through its buffer, past it and around it;
// bytes in memory read the same.
TEST(Files, ReadAheadStreamGivesTheBytesWhereverItIsRead) {
    TempFolder tmp;
    const std::string name = tmp.path() + "先読み.bin";
    std::string bytes(100000, '\0');
    for (size_t k = 0; k < bytes.size(); ++k) bytes[k] = static_cast<char>(((k * 131) >> 3) ^ k);
    SaveFileBytes(name, bytes);
    auto same = [&](const void* p, size_t at, size_t n) {
        return p && std::memcmp(p, bytes.data() + at, n) == 0;
    };
    for (int mode = 0; mode < 2; ++mode) {
        SCOPED_TRACE(mode == 0 ? "file" : "memory");
        // The first form opens a file with a buffer of 4096 bytes; the second takes its string as
        // the content itself, not as a file name. The same walk then runs over both.
        auto s = mode == 0 ? std::make_unique<TReadAheadStream>(name, 4096) : std::make_unique<TReadAheadStream>(bytes);
        EXPECT_EQ(s->Length(), bytes.size());
        EXPECT_EQ(s->Size(), static_cast<Int64>(bytes.size()));
        EXPECT_TRUE(same(s->Peek(10), 0, 10));
        // A random walk of peeks, reads and moves, short and long.
        uint32_t r = 7;
        auto next = [&](uint32_t below) {
            r = r * 1103515245u + 12345u;
            return (r >> 8) % below;
        };
        std::vector<char> buf(30000);
        for (int step = 0; step < 3000; ++step) {
            const size_t at = s->Pos();
            // One length in four may reach 29999, well past the 4096-byte buffer; the others stay
            // below 300 and mostly fall inside it.
            const size_t n = next(4) == 0 ? next(30000) : next(300);
            switch (next(4)) {
                case 0:
                    if (n <= s->Left()) {
                        ASSERT_TRUE(same(s->Peek(n), at, n)) << step;
                    } else {
                        // Peek gives all of the bytes asked for or null, never a shorter piece.
                        ASSERT_EQ(s->Peek(n), nullptr) << step;
                    }
                    break;
                case 1: {
                    const size_t got = static_cast<size_t>(s->Read(buf.data(), static_cast<Int64>(n)));
                    // The subtraction cannot go below zero, since no move in the walk goes past
                    // the end: Skip stops there and Seek is given 100000 at most.
                    ASSERT_EQ(got, std::min(n, bytes.size() - at)) << step;
                    ASSERT_TRUE(same(buf.data(), at, got)) << step;
                    ASSERT_EQ(s->Pos(), at + got);
                    break;
                }
                case 2:
                    s->Skip(n);
                    ASSERT_EQ(s->Pos(), std::min(at + n, bytes.size()));
                    break;
                default: s->Seek(static_cast<Int64>(next(100001)), soBeginning); break;
            }
        }
        s->SetPosition(99996);
        int32_t last;
        // The four bytes from 99996 up to the end at 100000. memcpy reads them in the machine's
        // own byte order, so the check expects a little-endian machine, as the stream's format is.
        std::memcpy(&last, bytes.data() + 99996, 4);
        EXPECT_EQ(s->ReadInt32(), last);
        EXPECT_THROW(s->ReadInt32(), EReadError);
        EXPECT_EQ(s->Peek(1), nullptr);
        // Asking for no bytes works even at the end, so null means only that too few bytes are
        // left.
        EXPECT_NE(s->Peek(0), nullptr);
        // Seek may go past the end, to 100000 + 50, while Skip stops at the end. Left must then be
        // 0: it is unsigned, and a plain subtraction would wrap to a huge number.
        EXPECT_EQ(s->Seek(50, soEnd), 100050);  // past the end nothing is left
        EXPECT_EQ(s->Left(), 0u);
        EXPECT_EQ(s->Read(buf.data(), 1), 0);
        EXPECT_THROW(s->Seek(-1, soBeginning), EStreamError);
        // Read-only.
        EXPECT_EQ(s->Write("x", 1), 0);
        // Write reports 0 bytes taken, while WriteBuffer throws because it must write everything
        // or fail.
        EXPECT_THROW(s->WriteBuffer("x", 1), EWriteError);
        EXPECT_THROW(s->SetSize(0), EWriteError);
    }
    EXPECT_EQ(LoadFileBytes(name), bytes);
    EXPECT_THROW(TReadAheadStream(tmp.path() + "無い.bin", 4096), EFOpenError);
    // Linux lets a folder be opened for reading and fails only at the read, so the constructor has
    // to refuse it itself.
    EXPECT_THROW(TReadAheadStream(tmp.path(), 4096), EFOpenError);  // a folder
}

// The size is the one the file had when it was opened: a file cut shorter
// meanwhile reads short and is never taken for whole.
TEST(Files, ReadAheadStreamOfAFileCutMeanwhileReadsShort) {
    TempFolder tmp;
    const std::string name = tmp.path() + "cut.bin";
    SaveFileBytes(name, std::string(20000, 'a'));
    TReadAheadStream s(name, 4096);
    // The cut comes before the first read. Had the constructor already filled its 4096-byte
    // buffer, Peek(1001) below would succeed from bytes the file no longer has.
    ASSERT_EQ(::truncate(PathToUtf8(name).c_str(), 1000), 0);
    EXPECT_EQ(s.Length(), 20000u);
    EXPECT_NE(s.Peek(1000), nullptr);
    EXPECT_EQ(s.Peek(1001), nullptr);
    std::vector<char> buf(20000);
    // All 1000 bytes are still to be read, which also shows that the peeks did not move the
    // position.
    EXPECT_EQ(s.Read(buf.data(), 20000), 1000);
    s.SetPosition(0);
    EXPECT_THROW(s.ReadBuffer(buf.data(), 15000), EReadError);
}

}  // namespace
