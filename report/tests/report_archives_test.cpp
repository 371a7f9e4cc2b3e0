/*
 * Packs report folders into LZH archives beside them in the project folder, and unpacks them
 * again. The tests make small report folders in a temporary project and then call
 * PackReportFolders with its two flags. They compare which folders, archives and bytes remain,
 * including after a damaged archive, one with extra files and a failed write. All paths go through
 * gDataDir, so each check depends on which project is open at that moment.
 */
#include "core/paths/open_project_testing.h"
#include "report/output/report_archives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <string>
#include <vector>

#include "core/paths/program_paths.h"
#include "platform/files.h"
#include "platform/lzh_archive.h"
#include "platform/progress.h"
#include "platform/streams.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/string_list.h"
#include "report/tests/report_test_folder.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/scoped_global.h"

namespace {

// Opens a temporary project for each test. Folder must stay declared before Data, because Data
// takes its path from Folder and members are built in order of declaration.
struct TArchiveFixture : ::testing::Test {
    TReportTestFolder Folder;
    TScopedOpenProjectDir Data{Folder.File("邸A")};
    TReportWindowState Window;

    void SetUp() override { ForceDirectories(gDataDir); }
    std::string In(const std::string& Name) const { return gDataDir + "/" + Name; }
    void Write(const std::string& File, const std::string& Text) {
        TStringList l;
        l.Add(Text);
        l.SaveToFile(File);
    }
    // Each page file holds its own name as text, and the picture subfolder makes packing go below
    // the top level.
    void MakeReport(const std::string& Name) {
        ForceDirectories(In(Name) + "/picture");
        for (const char* f : {"StaKjn.dat", "1.dat", "StaNG.dat"}) Write(In(Name) + "/" + f, f);
        Write(In(Name) + "/picture/1.bmp", "bmp");
    }
    std::vector<std::string> Entries(const std::string& Archive) {
        std::vector<std::string> names;
        // Directory entries are left out, so the names can be compared with plain file paths.
        for (const TLzhEntry& e : LzhListArchive(Archive))
            if (!e.IsDirectory) names.push_back(e.Name);
        return names;
    }
};

}  // namespace

TEST_F(TArchiveFixture, PackedFolderComesBackWhenTheReportIsCurrent) {
    MakeReport("壁量計算書");
    ForceDirectories(In("壁量計算書_差分_作業用"));
    TRecordingProgressWindow steps;
    // The first flag chooses packing (true) or unpacking (false). When packing, the second says
    // whether pages were rebuilt; when unpacking, whether the report is still current.
    PackReportFolders(Window, true, true, &steps);
    const std::string archive = In("壁量計算書.LZH");
    ASSERT_TRUE(FileExists(archive));
    // Entries are stored under the folder's name, relative to the project.
    const std::vector<std::string> names = Entries(archive);
    for (const char* f : {"壁量計算書/StaKjn.dat", "壁量計算書/1.dat", "壁量計算書/StaNG.dat", "壁量計算書/picture/1.bmp"})
        EXPECT_NE(std::find(names.begin(), names.end(), f), names.end()) << f;
    EXPECT_FALSE(DirectoryExists(In("壁量計算書_差分_作業用")));
    EXPECT_TRUE(DirectoryExists(In("壁量計算書")));  // packing keeps the folder
    EXPECT_FALSE(FileExists(In("構造計算書.LZH")));   // no folder, no archive
    // One step per report folder, in their order.
    const std::vector<std::string>& c = steps.Captions();
    // The captions are counted from the end, two places apart for the first and third folder, so
    // any captions before the last six do not matter.
    ASSERT_GE(c.size(), 6u);
    EXPECT_EQ(c[c.size() - 6], "構造計算書情報　収束中..");
    EXPECT_EQ(c[c.size() - 4], "壁量計算書情報　収束中..");
    EXPECT_EQ(c.back(), "壁量計算書差分情報　収束中..");

    // With the folder gone, the pages found after the next call can only have come from the
    // archive.
    DeleteReportWorkFolders();
    EXPECT_FALSE(DirectoryExists(In("壁量計算書")));
    PackReportFolders(Window, false, true);
    EXPECT_TRUE(FileExists(In("壁量計算書/1.dat")));
    EXPECT_TRUE(FileExists(In("壁量計算書/picture/1.bmp")));
}

TEST_F(TArchiveFixture, ClosingWithoutRebuiltPagesLeavesTheArchiveAsItWas) {
    MakeReport("壁量計算書");
    PackReportFolders(Window, true, true);
    const std::string archive = In("壁量計算書.LZH");
    TMemoryStream before;
    before.LoadFromFile(archive);
    // Makes the folder differ from its archive, so packing again would change the bytes compared
    // below.
    Write(In("壁量計算書/2.dat"), "new page");
    PackReportFolders(Window, true, false);
    TMemoryStream after;
    after.LoadFromFile(archive);
    EXPECT_EQ(before.Bytes(), after.Bytes());

    // An existing folder is not overwritten by the archive.
    PackReportFolders(Window, false, true);
    // This page is in the folder only and would be lost if the folder were replaced from the
    // archive.
    EXPECT_TRUE(FileExists(In("壁量計算書/2.dat")));
}

TEST_F(TArchiveFixture, ReportsOfOldResultsAreRemovedWithTheirArchives) {
    for (const TReportFolderName& f : cReportFolders) MakeReport(f.Folder);
    PackReportFolders(Window, true, true);
    for (const TReportFolderName& f : cReportFolders) ASSERT_TRUE(FileExists(In(std::string(f.Folder) + ".LZH")));
    Write(In("DataWork.ini"), "[x]");
    // Unpacking with results that are no longer current removes both the folders and their
    // archives, but must leave other project files alone.
    PackReportFolders(Window, false, false);
    for (const TReportFolderName& f : cReportFolders) {
        EXPECT_FALSE(DirectoryExists(In(f.Folder))) << f.Folder;
        EXPECT_FALSE(FileExists(In(std::string(f.Folder) + ".LZH"))) << f.Folder;
    }
    EXPECT_TRUE(FileExists(In("DataWork.ini")));
}

TEST_F(TArchiveFixture, WorkFoldersGoOnlyWithAnOpenProject) {
    for (const TReportFolderName& f : cReportFolders) MakeReport(f.Folder);
    PackReportFolders(Window, true, true);
    ForceDirectories(In("他のフォルダ"));
    {
        // An empty path stands for no open project. The inner scope restores the real one before
        // the checks, which build their paths from it.
        TScopedOpenProjectDir none{""};
        DeleteReportWorkFolders();  // no project: nothing anywhere
    }
    EXPECT_TRUE(DirectoryExists(In("構造計算書")));
    DeleteReportWorkFolders();
    for (const TReportFolderName& f : cReportFolders) {
        EXPECT_FALSE(DirectoryExists(In(f.Folder))) << f.Folder;
        EXPECT_TRUE(FileExists(In(std::string(f.Folder) + ".LZH"))) << f.Folder;
    }
    EXPECT_TRUE(DirectoryExists(In("他のフォルダ")));
}

TEST_F(TArchiveFixture, DamagedArchiveLeavesTheFolderMissing) {
    Write(In("壁量計算書.LZH"), "not an archive");
    // Here true means unpacking, the opposite sense to the first flag of PackReportFolders. The
    // result is false when nothing could be taken from the archive.
    EXPECT_FALSE(ArchiveReportFolder(true, gDataDir, "壁量計算書"));
    PackReportFolders(Window, false, true);
    EXPECT_FALSE(DirectoryExists(In("壁量計算書")));
}

// A crafted or foreign report archive that also holds project files: only
// the report's own folder is taken; the plan and the results stay as they were.
TEST_F(TArchiveFixture, ArchiveHoldingProjectFilesChangesOnlyTheReportFolder) {
    Write(In("PlanData.prs"), "the designer's plan");
    Write(In("Keisan.dat"), "the results");
    // The archive is built from a second temporary folder, so that its copies of the plan and
    // results can differ from the project's.
    TReportTestFolder other;
    const std::string outside = other.File("外");
    ForceDirectories(outside + "/壁量計算書");
    Write(outside + "/PlanData.prs", "a foreign plan");
    Write(outside + "/Keisan.dat", "foreign results");
    Write(outside + "/壁量計算書/1.dat", "page one");
    // The entry names are relative to that folder, so unpacking all of them into the project would
    // overwrite both files.
    LzhPackArchive(In("壁量計算書.LZH"), outside, {"PlanData.prs", "Keisan.dat", "壁量計算書"});

    PackReportFolders(Window, false, true);
    TStringList plan, results, page;
    plan.LoadFromFile(In("PlanData.prs"));
    results.LoadFromFile(In("Keisan.dat"));
    page.LoadFromFile(In("壁量計算書/1.dat"));
    EXPECT_EQ(plan[0], "the designer's plan");
    EXPECT_EQ(results[0], "the results");
    EXPECT_EQ(page[0], "page one");

    // An archive without the report's folder brings nothing at all.
    DeleteReportWorkFolders();
    LzhPackArchive(In("壁量計算書.LZH"), outside, {"PlanData.prs"});
    EXPECT_FALSE(ArchiveReportFolder(true, gDataDir, "壁量計算書"));
    EXPECT_FALSE(DirectoryExists(In("壁量計算書")));
    plan.LoadFromFile(In("PlanData.prs"));
    EXPECT_EQ(plan[0], "the designer's plan");
}

// A file-size limit while packing (SIGXFSZ ignored, as a full disk): the
// run says which archive it could not write and why, and the last good
// archive stays as it was. It was silent before.
TEST_F(TArchiveFixture, AFailedPackSaysWhichArchiveAndWhy) {
    MakeReport("壁量計算書");
    PackReportFolders(Window, true, true);
    const std::string archive = In("壁量計算書.LZH");
    const std::string before = LoadFileBytes(archive);
    // The good archive must fit within the limit set below, so that it is the added picture that
    // makes packing fail.
    ASSERT_LT(before.size(), 4096u);
    std::string noise(64 * 1024, '\0');
    // Random bytes hardly compress, so 64 KB of them push the archive well past 4096 bytes,
    // whereas the zeros they replace would shrink to very little. The fixed seed gives the same
    // bytes on every run.
    std::mt19937 rng(3);
    for (char& c : noise) c = static_cast<char>(rng());
    SaveFileBytes(In("壁量計算書/picture/2.bmp"), noise);
    // Clears earlier dialogs, so that the count of 1 below belongs to this failure.
    ScriptedDialogs().Reset();
    {
        // The limit ends with this scope, before the archive is read back.
        TFileSizeLimit limit(4096);
        PackReportFolders(Window, true, true);
    }
    ASSERT_EQ(ScriptedDialogs().Count(), 1);
    const std::string said = ScriptedDialogs().LastText();
    EXPECT_NE(said.find(archive), std::string::npos) << said;
    // EFBIG is the error a write reports when it passes the file-size limit, so the message must
    // carry that reason.
    EXPECT_NE(said.find(WriteFailureReason(EFBIG)), std::string::npos) << said;
    EXPECT_EQ(LoadFileBytes(archive), before);
}
