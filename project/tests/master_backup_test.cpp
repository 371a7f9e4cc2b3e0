/*
 * Exercises the export of master files to an LZH archive and their import back, first through the
 * plain functions and then through the form. The fixture redirects the program folder, the masters
 * folder and the user's data home into one scratch folder, so exports, imports and the recycle bin
 * stay inside it. Those settings are process-wide and are put back after each test. Results are
 * judged from the files on disk and from the text of the last scripted dialog, which is why that
 * record is reset before an operation whose message matters.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/paths/program_paths.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/lzh_archive.h"
#include "platform/process.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/streams.h"
#include "project/master_backup.h"
#include "project/ui/master_backup_dialog.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/folder_tree.h"
#include "tests/support/scratch_folder.h"

namespace {

// A program folder of the test's own with a file of every kind, and a trash
// of its own.
class MasterBackup : public ::testing::Test {
protected:
    TScratchFolder fScratch;
    void SetUp() override {
        ASSERT_FALSE(fScratch.Dir().empty());
        const std::string tmpl = fScratch.Dir();
        fRoot = PathFromUtf8(tmpl);
        // Saved before either global is overwritten; TearDown restores them by index, so the order
        // here must match.
        fSaved = {gAppPath, gMastDir};
        // The value is copied into fHome because setenv may invalidate the pointer from getenv.
        // fHadHome keeps an unset variable apart from one set to an empty string, so TearDown can
        // unset it again.
        const char* home = std::getenv("XDG_DATA_HOME");
        fHadHome = home != nullptr;
        if (home) fHome = home;
        // The recycle bin follows this variable: replaced masters turn up under home/Trash/files
        // in the scratch folder.
        setenv("XDG_DATA_HOME", PathToUtf8(fRoot + "/home").c_str(), 1);
        ForceDirectories(fRoot + "/home");
        gAppPath = fRoot + "/prog/";
        gMastDir = gAppPath + "Master";
        // Only the path is set. The name test creates the folder itself, while the export tests
        // pass it on without creating it.
        fOut = fRoot + "/出力/";
        for (auto [path, bytes] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"Master/QMT/MastZai.CSV", "10003\r\n1\r\n"},
                 {"Master/Open/標準開口.CSV", "10003\r\n22\r\n"},
                 {"Master/作図環境.ini", "[A]\r\n"},
                 {"Master/作図環境_許容.ini", "[B]\r\n"},
                 {"Master/作図環境_壁量.ini", "[C]\r\n"},
                 {"Master/Zairai/_List.dat", "list"},
                 {"MetalParts/汎用金物/MastMetal.CSV", "10003\r\n13\r\n"},
                 {"UserEnv/user.ini", "[U]\r\n"},
                 {"KouzouKeisan/Establishment/設定.ini", "[K]\r\n"},
                 {"Master/未対象.CSV", "stays"},
             }) {
            std::string p = gAppPath + path;
            ForceDirectories(ExtractFileDir(p));
            SaveFileBytes(p, bytes);
        }
        ScriptedDialogs().Reset();
    }
    void TearDown() override {
        gAppPath = fSaved[0];
        gMastDir = fSaved[1];
        if (fHadHome) setenv("XDG_DATA_HOME", fHome.c_str(), 1);
        else unsetenv("XDG_DATA_HOME");
        ScriptedDialogs().Reset();
    }
    std::string fRoot, fOut, fHome;
    bool fHadHome = false;
    std::array<std::string, 2> fSaved;
};

TEST(MasterBackupNames, RecognisedArchives) {
    // An accepted name has exactly twelve digits, at least one digit in the brackets and an
    // upper-case extension. Eleven or thirteen digits, empty brackets or letters in either place
    // are refused.
    const std::pair<const char*, bool> cases[] = {
        {"202401020304(1).LZH", true},  {"202401020304(12).LZH", true}, {"202401020304().LZH", false},
        {"20240102030(1).LZH", false},  {"202401020304(1).lzh", false}, {"202401020304(x).LZH", false},
        {"2024010203041(1).LZH", false}, {"abcdefghijkl(1).LZH", false},
    };
    for (auto [name, ok] : cases) EXPECT_EQ(IsExportArchiveName(name), ok) << name;
}

TEST_F(MasterBackup, ArchiveNamesCountUpWithinAMinute) {
    // The date is the whole part and the time the fraction, so the sum is 5 March 2024 14:07 and
    // gives the stem 202403051407.
    TDateTime t = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 0, 0);
    ForceDirectories(fOut);
    EXPECT_EQ(ExportArchiveName(fOut, t), "202403051407(1).LZH");
    SaveFileBytes(fOut + "202403051407(1).LZH", "x");
    EXPECT_EQ(ExportArchiveName(fOut, t), "202403051407(2).LZH");
}

// Export everything, change the masters, import: they are as before, the
// replaced ones are in the recycle bin, the report names what came back.
TEST_F(MasterBackup, ExportThenImportRestoresTheMasters) {
    // Taken before the export, so the later comparison also shows that neither export nor import
    // leaves working files in the program folder.
    const auto before = FolderTree(gAppPath);
    std::string name;
    // The kinds are bits, and 63 = 1+2+4+8+16+32 selects all six.
    ASSERT_TRUE(ExportMasters(63, fOut, name));
    EXPECT_TRUE(IsExportArchiveName(name));
    EXPECT_EQ(ScriptedDialogs().LastText(), name + "　を出力しました");
    std::vector<std::string> entries;
    for (const TLzhEntry& e : LzhListArchive(fOut + name)) entries.push_back(e.Name);
    // An entry's path is the work folder, then the kind's name, then the file's path relative to
    // the program folder.
    EXPECT_NE(std::find(entries.begin(), entries.end(), "_Export_Import_Work_/図面設定/Master/作図環境.ini"),
              entries.end());
    EXPECT_NE(std::find(entries.begin(), entries.end(),
                        "_Export_Import_Work_/計算環境設定/KouzouKeisan/Establishment/設定.ini"),
              entries.end());
    // An independent unpacker tests the archive. Starting the program and its exit status are
    // checked separately, and status begins at -1 so an unset value cannot pass.
    int status = -1;
    ASSERT_EQ(RunProgram("lhasa", {"tq", fOut + name}, "", true, {}, &status), 0);
    EXPECT_EQ(status, 0);

    // One file changed, one added and one deleted: matching the earlier tree means the import also
    // removes the added file, not just overwrites.
    SaveFileBytes(gAppPath + "Master/作図環境.ini", "changed");
    SaveFileBytes(gAppPath + "Master/QMT/追加.CSV", "new");
    DeleteFile(gAppPath + "UserEnv/user.ini");
    ScriptedDialogs().Reset();
    EXPECT_EQ(ImportMasters(fOut + name, 63), 63);
    EXPECT_EQ(FolderTree(gAppPath), before);
    EXPECT_EQ(ScriptedDialogs().LastText(),
              "・部材マスター\n・金物・仕口マスター\n・図面設定\n・環境設定\n・機械設定\n・計算環境設定\nをインポートしました");
    std::string trash = fRoot + "/home/Trash/files/";
    // A master kept as a single file lands in the bin under its own name, whereas QMT goes there
    // as a folder with the added file inside.
    EXPECT_EQ(LoadFileBytes(trash + "作図環境.ini"), "changed");
    EXPECT_TRUE(FileExists(trash + "QMT/追加.CSV"));
}

// A file-size limit while the masters are gathered (SIGXFSZ ignored, as a
// full disk): the export fails and says which file and why, instead of an
// archive that silently lacks the master.
TEST_F(MasterBackup, AMasterThatCannotBeCopiedFailsTheExport) {
    // 64 KiB against a limit of 16 KiB per file; the fixture's other masters are a few bytes long,
    // so this is the one whose copy fails.
    std::string noise(64 * 1024, '\0');
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 2654435761u) >> 13);
    SaveFileBytes(gAppPath + "Master/QMT/大きい.CSV", noise);
    std::string name;
    {
        TFileSizeLimit limit(16 * 1024);
        EXPECT_FALSE(ExportMasters(63, fOut, name));
    }
    const std::string said = ScriptedDialogs().LastText();
    EXPECT_TRUE(said.starts_with("指定フォルダにエクスポートできませんでした\n")) << said;
    EXPECT_NE(said.find("大きい.CSV"), std::string::npos) << said;
    EXPECT_NE(said.find(WriteFailureReason(EFBIG)), std::string::npos) << said;
    // A failed export must not leave a partial archive that a later scan would offer.
    EXPECT_TRUE(ScanArchives(fOut).empty());
}

// An archive of the drawing settings alone: only that kind is listed and
// imported; a damaged archive changes nothing and says so.
TEST_F(MasterBackup, OneKindAndADamagedArchive) {
    std::string name;
    ASSERT_TRUE(ExportMasters(4, fOut, name));
    // The name is valid but the content is not, so the scan has to look inside; the next file
    // fails on its lower-case extension alone. Only the real export remains.
    SaveFileBytes(fOut + "202001010000(1).LZH", "not an archive");
    SaveFileBytes(fOut + "202001010000(1).lzh", "ignored");
    std::vector<TMasterArchive> found = ScanArchives(fOut);
    ASSERT_EQ(found.size(), 1u);
    // The scan gives the name without its extension.
    EXPECT_EQ(found[0].Name + ".LZH", name);
    EXPECT_EQ(ArchiveColumns(found[0]), (std::vector<std::string>{"×", "×", "○", "×", "×", "×"}));

    SaveFileBytes(gAppPath + "Master/作図環境_壁量.ini", "changed");
    SaveFileBytes(gAppPath + "UserEnv/user.ini", "kept");
    // All six kinds are requested but the archive holds only bit 4, and the result reports what
    // was actually imported.
    EXPECT_EQ(ImportMasters(fOut + name, 63), 4);
    EXPECT_EQ(LoadFileBytes(gAppPath + "Master/作図環境_壁量.ini"), "[C]\r\n");
    EXPECT_EQ(LoadFileBytes(gAppPath + "UserEnv/user.ini"), "kept");
    // All three files of the kind are replaced and binned, including the two that had not changed.
    for (const char* f : {"作図環境.ini", "作図環境_許容.ini", "作図環境_壁量.ini"})
        EXPECT_TRUE(FileExists(fRoot + "/home/Trash/files/" + f)) << f;

    const auto before = FolderTree(gAppPath);
    std::string damaged = LoadFileBytes(fOut + name);
    // Half of a good archive keeps a readable start, unlike the plain text above, so the import
    // must notice the damage before it replaces anything.
    SaveFileBytes(fOut + "202001010000(2).LZH", damaged.substr(0, damaged.size() / 2));
    ScriptedDialogs().Reset();
    EXPECT_EQ(ImportMasters(fOut + "202001010000(2).LZH", 63), 0);
    EXPECT_EQ(ScriptedDialogs().LastText(), "インポートできませんでした");
    EXPECT_EQ(FolderTree(gAppPath), before);
}

// The form: export with every box checked, then import mode lists the
// archive with its kinds, and the start button restores the checked ones.
TEST_F(MasterBackup, TheFormExportsAndImports) {
    TBF000 form;
    form.Prepare(false);
    form.SelectFolder(fOut);
    ASSERT_TRUE(form.SpdBtn->isEnabled());
    form.SpdBtn->click();
    EXPECT_EQ(ScanArchives(fOut).size(), 1u);

    SaveFileBytes(gAppPath + "UserEnv/user.ini", "changed");
    // The same form object is switched from export to import, so Prepare has to clear the state of
    // the earlier run.
    form.Prepare(true);
    form.SelectFolder(fOut);
    ASSERT_EQ(form.LstArc->rowCount(), 1);
    EXPECT_FALSE(form.SpdBtn->isEnabled());  // no archive chosen yet
    form.LstArc->selectRow(0);
    for (QCheckBox* c : form.Chk) EXPECT_TRUE(c->isChecked());
    // The first box is bit 1, so 63 - 1 = 62 is expected below.
    form.Chk[0]->setChecked(false);
    form.SpdBtn->click();
    EXPECT_EQ(form.FResult, 62);
    EXPECT_EQ(LoadFileBytes(gAppPath + "UserEnv/user.ini"), "[U]\r\n");
}

}  // namespace
