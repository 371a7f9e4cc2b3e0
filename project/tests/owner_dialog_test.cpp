/*
 * Checks the owner dialog's model without a form: cleaning and checking the project name, the
 * defaults, and the reading and writing of BUILDER.DAT. A test calls LoadOwnerInfo, then Begin
 * with a mode (0 new, 1 existing, 2 view only), fills the edit texts and calls Ok, which saves or
 * shows a message. Messages are caught by the scripted dialogs, and the files go to test folders.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/sysutils.h"
#include "project/owner_dialog_model.h"
#include "project/tests/dialog_test_folders.h"

namespace {

class OwnerDialog : public ::testing::Test {
protected:
    void SetUp() override {
        gMastDir = fFolders.Root() + "/Master";
        TDialogTestFolders::MakeDir(gMastDir);
        // A fixed clock makes the default date in edtBld[7] predictable.
        SetNowSource([] { return EncodeDate(2024, 3, 5) + EncodeTime(9, 0, 0, 0); });
    }
    static std::vector<std::string> BuilderLines(const std::string& folder) {
        const std::string text = TDialogTestFolders::Read(folder + "/BUILDER.DAT");
        std::vector<std::string> lines;
        size_t start = 0;
        // Only text ended by CR LF becomes a line, so a file that ends with one gives no
        // additional empty entry and 20 written lines count as 20.
        for (size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
            lines.push_back(text.substr(start, at - start));
        return lines;
    }
    TDialogTestFolders fFolders;
};

// Separators of either width go wherever they stand, while of leading blanks only the first goes,
// half or full width.
TEST(OwnerProjectName, CleaningWhenLeavingTheBox) {
    struct Case {
        std::string typed, cleaned;
    } cases[] = {
        {"　山田,邸;A", "山田邸A"},
        {"  山田", " 山田"},  // one leading blank only
        {"　　山田", "　山田"},
        {";,:；、：，", ""},
        {"a:b：c", "abc"},
        // "ソ" is 0x83 0x5C and "ー" 0x81 0x5B: their trail bytes are no separators or brackets.
        {"ソース、ー", "ソースー"},
    };
    for (const Case& c : cases) EXPECT_EQ(CleanProjectName(c.typed), c.cleaned) << c.typed;
}

TEST(OwnerProjectName, OneFolderNameOnly) {
    struct Case {
        std::string name;
        bool ok;
    } cases[] = {
        {"山田邸", true},     {"ソフト表示", true},  // trail byte 0x5C is part of the character
        {"abc.def", true},    {"a..b", true},
        {"", false},          {".", false},
        {"..", false},        {".hidden", false},
        {"a/b", false},       {"a\\b", false},
        {"../x", false},      {"a\tb", false},
        {std::string("a\x7f"), false}, {std::string("\x83"), false},  // a lone lead byte
    };
    // An empty problem text means the name is accepted.
    for (const Case& c : cases) EXPECT_EQ(ProjectNameProblem(c.name).empty(), c.ok) << c.name;
}

TEST_F(OwnerDialog, NewProjectDefaultsAndOk) {
    TOwnerDialogModel m;
    m.LoadOwnerInfo();
    m.Begin(0);
    EXPECT_FALSE(m.RoofPanelVisible);
    EXPECT_EQ(m.edtBld[4].Text, "00-0000-0000");
    EXPECT_EQ(m.edtBld[5].Text, "00-0000-0000");
    EXPECT_EQ(m.edtBld[7].Text, "2024/3/5");
    EXPECT_EQ(m.lblBld[8], "納入先ｺｰﾄﾞ");
    EXPECT_FALSE(m.OkEnabled);  // no name yet
    EXPECT_FALSE(m.DataDirReadOnly);

    m.edtDataDir.Text = "　山田,邸";
    // Called by hand in the order the form would raise them: the change on typing, then the exit,
    // which cleans the name.
    m.DataDirChange();
    m.DataDirExit();
    EXPECT_EQ(m.edtDataDir.Text, "山田邸");
    EXPECT_TRUE(m.OkEnabled);
    m.edtBld[1].Text = "山田太郎";

    // The steps run on one model and build on each other. The third creates the project, so the
    // same input in the fourth is a duplicate.
    struct Step {
        std::string code, name, message;
        bool ok;
    } steps[] = {
        {"", "山田邸", "邸コードが設定されておりませんので、設定して下さい", false},
        {"Y-001", "../外", "工事名にはフォルダの区切り（/ \\）、「.」「..」、先頭の「.」、制御文字は使えません", false},
        {"Y-001", "山田邸", "", true},
        {"Y-001", "山田邸", "工事名が重複しています", false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name + " " + s.code);
        // Clears the previous message; without it the successful step would still see the text of
        // the one before.
        ScriptedDialogs().Reset();
        m.edtBld[10].Text = s.code;
        m.edtDataDir.Text = s.name;
        EXPECT_EQ(m.Ok(), s.ok);
        EXPECT_EQ(ScriptedDialogs().LastText(), s.message);
    }
    EXPECT_EQ(m.ProjectName, "山田邸");
    const std::string folder = fFolders.Project("山田邸");
    EXPECT_TRUE(TDialogTestFolders::IsFile(folder + "/Kolvanta"));
    EXPECT_EQ(TDialogTestFolders::Read(folder + "/Kolvanta"), "");
    EXPECT_FALSE(TDialogTestFolders::Exists(fFolders.Root() + "/外"));
    std::vector<std::string> expected = {"山田太郎", "", "", "00-0000-0000", "00-0000-0000", "", "2024/3/5", "", "",
                                         "Y-001"};
    expected.resize(20);
    expected[18] = "0";  // no roof 仕様 names
    EXPECT_EQ(BuilderLines(folder), expected);
}

TEST_F(OwnerDialog, ExistingProjectRoundTrip) {
    // The blank line in the middle is not taken as a name, which leaves two items out of three
    // lines.
    TDialogTestFolders::Write(gMastDir + "/YaneName.Wrk", "瓦葺\r\n\r\n金属板\r\n");
    const std::string folder = fFolders.Project("既存");
    std::string builder;
    for (int i = 1; i <= 20; ++i) builder += (i == 19 ? std::string("3") : "項目" + std::to_string(i)) + "\r\n";
    TDialogTestFolders::Write(folder + "/BUILDER.DAT", builder);

    TOwnerDialogModel m;
    // Already decided on construction by the names file, before any owner data is loaded.
    ASSERT_TRUE(m.RoofPanelVisible);
    EXPECT_EQ(m.cmbName.Items.size(), 2u);
    m.LoadOwnerInfo("既存");
    m.Begin(1);
    EXPECT_TRUE(m.DataDirReadOnly);
    EXPECT_EQ(m.edtDataDir.Text, "既存");
    EXPECT_EQ(m.edtBld[4].Text, "項目4");
    EXPECT_EQ(m.cmbName.ItemIndex, 0);  // 3 with two names: the first
    m.edtDataDir.Text = "別名";         // read-only in the form; not taken
    ASSERT_TRUE(m.Ok());
    EXPECT_EQ(m.ProjectName, "既存");
    EXPECT_FALSE(TDialogTestFolders::Exists(fFolders.Project("別名")));
    // The marker file belongs to creating a project; saving an existing one does not add it.
    EXPECT_FALSE(TDialogTestFolders::Exists(folder + "/Kolvanta"));
    std::vector<std::string> lines = BuilderLines(folder);
    ASSERT_EQ(lines.size(), 20u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(lines[static_cast<size_t>(i)], "項目" + std::to_string(i + 1));
    for (int i = 10; i < 18; ++i) EXPECT_EQ(lines[static_cast<size_t>(i)], "") << i + 1;
    // The file counts roof names from 1, so ItemIndex 0 is stored as 1, and 0 is left to mean no
    // names.
    EXPECT_EQ(lines[18], "1");
    EXPECT_EQ(lines[19], "");

    // Without BUILDER.DAT every item is empty, telephone and date too.
    TDialogTestFolders::MakeDir(fFolders.Project("空"));
    TOwnerDialogModel empty;
    empty.LoadOwnerInfo("空");
    // The telephone and date defaults belong to new projects and must not appear in an existing
    // one.
    for (size_t i = 1; i <= 10; ++i) EXPECT_EQ(empty.edtBld[i].Text, "") << i;
    empty.Begin(1);
    EXPECT_FALSE(empty.Ok());
    EXPECT_EQ(ScriptedDialogs().LastText(), "邸コードが設定されておりませんので、設定して下さい");

    TOwnerDialogModel view;
    view.LoadOwnerInfo("既存");
    view.Begin(2);
    EXPECT_FALSE(view.OkEnabled);
}

TEST_F(OwnerDialog, AFailedBuilderWriteIsReportedAndANewFolderRemoved) {
    // Mode 1: BUILDER.DAT is a folder and cannot be replaced.
    const std::string folder = fFolders.Project("既存");
    TDialogTestFolders::MakeDir(folder + "/BUILDER.DAT");
    TOwnerDialogModel m;
    m.LoadOwnerInfo("既存");
    m.Begin(1);
    // Without a code Ok would stop at that check and never reach the write under test.
    m.edtBld[10].Text = "K";
    EXPECT_FALSE(m.Ok());
    EXPECT_NE(ScriptedDialogs().LastText().find("BUILDER.DAT を保存できませんでした"), std::string::npos);

    // Mode 0: a data root that cannot hold the folder.
    ScriptedDialogs().Reset();
    // This parent folder is never made, so creating the project folder inside it fails.
    gDataPath = fFolders.Root() + "/無い/";
    TOwnerDialogModel n;
    n.LoadOwnerInfo();
    n.Begin(0);
    n.edtDataDir.Text = "新規";
    n.edtBld[10].Text = "K";
    EXPECT_FALSE(n.Ok());
    EXPECT_NE(ScriptedDialogs().LastText().find("物件フォルダを作成できませんでした"), std::string::npos);
}

TEST(OwnerInputMethod, ByItem) {
    EXPECT_EQ(TOwnerDialogModel::ImeModeOf(0), 1);
    EXPECT_EQ(TOwnerDialogModel::ImeModeOf(9), 2);
    // Item numbers match edtBld: the telephone numbers, the date and the two codes share mode 0.
    for (int item : {4, 5, 7, 8, 10}) EXPECT_EQ(TOwnerDialogModel::ImeModeOf(item), 0) << item;
}

}  // namespace
