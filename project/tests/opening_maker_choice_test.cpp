/*
 * Checks the choice of the opening maker without a form: the constructor lists names from the Open
 * folder under gMastDir, FormShow selects the stored maker, and FormClose saves the selection to
 * DataWork.ini of the open project and to gOpenMaker. The fixture gives each test its own master
 * and project folders.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "platform/scripted_dialogs_testing.h"
#include "project/opening_maker_choice.h"
#include "project/tests/dialog_test_folders.h"

namespace {

class OpeningMaker : public ::testing::Test {
protected:
    void SetUp() override {
        gMastDir = fFolders.Root() + "/Master";
        SetOpenProjectDirForTest(fFolders.Project("邸"));
        TDialogTestFolders::MakeDir(gDataDir);
    }
    void Files(const std::vector<std::string>& names) const {
        for (const std::string& n : names) TDialogTestFolders::Write(gMastDir + "/Open/" + n, "");
    }
    TDialogTestFolders fFolders;
};

TEST_F(OpeningMaker, ListsThePlainFilesOfTheOpenFolder) {
    Files({"標準開口.CSV", "MastGroup.ini", "Group.ini", ".hidden", "B社.csv", "B社.txt"});
    TDialogTestFolders::MakeDir(gMastDir + "/Open/古い");
    TOpeningMakerChoice c;
    // Folders, hidden names and names found inside "MastGroup.ini" ("Group.ini"
    // too) are skipped; two files differing in their extension give one name twice.
    EXPECT_EQ(c.List, (std::vector<std::string>{"B社", "B社", "標準開口"}));
    EXPECT_TRUE(c.HasEntries);
}

TEST_F(OpeningMaker, SelectionAndWhatCloseStores) {
    Files({"A.CSV", "B.CSV"});
    struct Case {
        std::string stored;
        int selected;
    } cases[] = {{"", 0}, {"B", 1}, {"消えた", 0}};
    for (const Case& k : cases) {
        gOpenMaker = k.stored;
        TOpeningMakerChoice c;
        ASSERT_TRUE(c.FormShow());
        EXPECT_EQ(c.ItemIndex, k.selected) << k.stored;
        c.FormClose();
        TDataWorkFile w;
        w.Read(gDataDir);
        EXPECT_EQ(w.OpenMaker, c.List[static_cast<size_t>(k.selected)]);
        EXPECT_EQ(gOpenMaker, w.OpenMaker);
    }
}

TEST_F(OpeningMaker, EmptyFolderGivesNoDialog) {
    gOpenMaker = "A";
    TOpeningMakerChoice c;
    EXPECT_FALSE(c.HasEntries);
    EXPECT_FALSE(c.FormShow());
    // Closing with no entries must neither write the file nor touch the stored maker.
    c.FormClose();
    EXPECT_EQ(gOpenMaker, "A");
    EXPECT_FALSE(TDialogTestFolders::Exists(gDataDir + "/DataWork.ini"));
}

TEST_F(OpeningMaker, AFailedWriteIsReported) {
    Files({"A.CSV"});
    // A folder of the same name keeps the file from being written.
    TDialogTestFolders::MakeDir(gDataDir + "/DataWork.ini");
    TOpeningMakerChoice c;
    ASSERT_TRUE(c.FormShow());
    c.FormClose();
    ASSERT_EQ(ScriptedDialogs().Count(), 1);
    EXPECT_NE(ScriptedDialogs().LastText().find("DataWork.ini に保存できませんでした"), std::string::npos);
    // The choice holds for the running program even though it could not be saved.
    EXPECT_EQ(gOpenMaker, "A");
}

}  // namespace
