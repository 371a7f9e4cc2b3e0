// Opening makers and text classes of the master editor: read from their
// folders, edited on pages 8 and 10 and written back by the save.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <optional>

#include "core/masters/master_catalogue.h"
#include "core/paths/program_paths.h"
#include "tests/support/scratch_folder.h"
#include "dialogs/master_editor_model.h"
#include "dialogs/ui/master_editor_dialog.h"
#include "platform/files.h"
#include "platform/ui/qt_text.h"
#include "tests/support/scoped_global.h"

namespace master_editor_lists_test {

namespace fs = std::filesystem;

namespace {

const fs::path kMaster = fs::path(NUPERAKU_SOURCE_DIR) / "data/program/Master";

class MasterEditorLists : public ::testing::Test {
protected:
    // QMT and Open get copies of the shipped files, while Moji stays empty, so a test that needs
    // text classes puts its own files there. The source tree is only read.
    void SetUp() override {
        const fs::path root(fScratch.Dir());
        fs::create_directories(root / "QMT");
        fs::create_directories(root / "Open");
        fs::create_directories(root / "Moji");
        for (const auto& e : fs::directory_iterator(kMaster / "QMT")) fs::copy_file(e.path(), root / "QMT" / e.path().filename());
        for (const auto& e : fs::directory_iterator(kMaster / "Open")) fs::copy_file(e.path(), root / "Open" / e.path().filename());
        // Both folder globals must point at the scratch copies before the lists load, because the
        // LoadFromFolder calls below take their folder from gMastZaiDir.
        fMastDir.emplace(gMastDir, fScratch.Dir());
        fZaiDir.emplace(gMastZaiDir, fScratch.Dir() + "/QMT");
        LoadMasterLists();
        gMastSet->LoadFromFolder(gMastZaiDir);
        gMastData->LoadFromFolder(gMastZaiDir);
        gMastTawami->LoadFromFolder(gMastZaiDir);
    }
    // TearDown runs before the fixture's members are destroyed, so the lists are freed while the
    // folder overrides and the scratch folder still exist.
    void TearDown() override { FreeMasterLists(); }
    // Names in the tests are CP932 like the program's; the disk's are UTF-8.
    fs::path On(const std::string& relative) { return fs::path(PathToUtf8(fScratch.Dir() + "/" + relative)); }
    // A missing file is reported with EXPECT and not ASSERT, since ASSERT can return only from a
    // void function and this one hands back the bytes.
    std::string Read(const std::string& relative) {
        EXPECT_TRUE(fs::exists(On(relative))) << relative;
        return TScratchFolder::ReadBytes(On(relative).string());
    }
    // Binary mode keeps line ends as given. The stream is a temporary, so it is flushed and closed
    // before the function returns and the file can be read at once.
    void Write(const std::string& relative, const std::string& bytes) {
        std::ofstream(On(relative), std::ios::binary) << bytes;
    }

    TScratchFolder fScratch;
    // Optional because the overrides can start only in SetUp. Declared after fScratch, they are
    // destroyed before it.
    std::optional<TScopedGlobal<std::string>> fMastDir, fZaiDir;
};

// The bytes are taken before the model exists and compared after a save with no edit, so a change
// in row format, order or line ends would show up here.
TEST_F(MasterEditorLists, ShippedMakerIsReadAndSavedUnchanged) {
    const std::string maker = Read("Open/標準開口.CSV");
    const std::string groups = Read("Open/MastGroup.ini");
    ASSERT_FALSE(maker.empty());
    TMasterEditorModel model(0);
    ASSERT_TRUE(model.OpeningFolderExists());
    ASSERT_EQ(model.OpeningMakers(), std::vector<std::string>{"標準開口"});  // the groups file is no maker
    EXPECT_EQ(model.OpeningMaker(), 0);
    EXPECT_GT(model.GeneralList(8)->Count(), 0);
    EXPECT_EQ(model.OpeningGroups().Count(), 3);
    // The group column names the row's group.
    const auto rows = model.GeneralRows(8);
    // Stops the test before rows[0] is touched if the maker has no rows.
    ASSERT_FALSE(rows.empty());
    EXPECT_FALSE(rows[0][1].empty());

    std::string error;
    ASSERT_TRUE(model.Save(error)) << error;
    EXPECT_EQ(Read("Open/標準開口.CSV"), maker);
    EXPECT_EQ(Read("Open/MastGroup.ini"), groups);
    EXPECT_FALSE(fs::exists(fs::path(fScratch.Dir()) / "Open" / ".nuperaku-save"));
}

TEST_F(MasterEditorLists, TextClassesFollowTheirFiles) {
    TList_MastGeneral greetings("\\挨拶.CSV");
    TMastGeneral rec;
    rec.Name = "よろしく";
    greetings.Append(rec);
    greetings.SaveToFolder(gMastDir + "/Moji");
    // This second class comes from a one-byte text file, so two classes are expected although only
    // one of the files is a CSV.
    Write("Moji/注記.txt", "x");
    TMasterEditorModel model(0);
    ASSERT_TRUE(model.TextFolderExists());
    ASSERT_EQ(model.TextClasses().size(), 2u);
    model.ChooseTextClass(0);
    // The test does not rely on the order of the classes: it looks which index holds 挨拶 and
    // chooses that one before it counts the rows.
    const bool greetingsFirst = model.TextClasses()[0] == "挨拶";
    model.ChooseTextClass(greetingsFirst ? 0 : 1);
    ASSERT_EQ(model.GeneralList(10)->Count(), 1);
    rec.Name = "ありがとう";
    EXPECT_TRUE(model.RunGeneralAction(10, maAdd, -1, &rec).Changed);
    model.ChooseTextClass(-1);
    EXPECT_EQ(model.RunGeneralAction(10, maAdd, -1, &rec).Changed, false);  // no class chosen: nowhere to go
    // The save runs with no class chosen and must still write both classes, not just a current
    // one.
    std::string error;
    ASSERT_TRUE(model.Save(error)) << error;
    // One row from the file plus the accepted add makes 2. A count of 3 would mean that the add
    // without a class had been stored after all.
    TList_MastGeneral back("\\挨拶.CSV");
    back.LoadFromFolder(gMastDir + "/Moji");
    EXPECT_EQ(back.Count(), 2) << Read("Moji/挨拶.CSV");
    // The class named after 注記.txt is written as 注記.CSV; the .txt stays.
    EXPECT_TRUE(fs::exists(On("Moji/注記.CSV")));
    EXPECT_TRUE(fs::exists(On("Moji/注記.txt")));
}

TEST_F(MasterEditorLists, OpeningPageInTheWindow) {
    TMF000 dlg(nullptr, 0);
    // isVisible is true only when the parents are shown as well, so the visibility checks below
    // need the window to be shown first.
    dlg.show();
    dlg.ChoosePage(8);
    EXPECT_TRUE(dlg.cmbOpen_Maker->isVisible());
    EXPECT_FALSE(dlg.cmbMoji_Class->isVisible());
    EXPECT_TRUE(dlg.btnAdd->isEnabled());
    TMasterListView* list = dlg.CurrentList();
    const int rows = list->topLevelItemCount();
    ASSERT_GT(rows, 0);
    // findChild gives null when no child has this type and object name, hence the ASSERT before
    // the pointer is used.
    auto* group = dlg.findChild<QComboBox*>("cmbOpen_Group1");
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->count(), 3);
    // Index 2 is the last of the three groups. Its name, ドア, is expected in column 1 of the new
    // row.
    group->setCurrentIndex(2);
    dlg.findChild<QLineEdit*>("edtOpen_Name")->setText(ToQString("試験ドア"));
    dlg.findChild<QLineEdit*>("edtOpen_W")->setText("780");
    // click() runs the connected slots before it returns, so the new row can be checked on the
    // next line. It is appended, so its index is the old row count.
    dlg.btnAdd->click();
    ASSERT_EQ(list->topLevelItemCount(), rows + 1);
    EXPECT_EQ(list->topLevelItem(rows)->text(1), ToQString("ドア"));
    EXPECT_EQ(list->topLevelItem(rows)->text(4), "780");
    EXPECT_TRUE(dlg.SaveAndClose());
    // A fresh list read from the folder shows that the row reached the disk and not just the
    // window. The width is stored in tenths: 780 typed becomes 7800 in Ints[1].
    TList_MastGeneral back("\\標準開口.CSV");
    back.LoadFromFolder(gMastDir + "/Open");
    EXPECT_GE(back.IndexOfName("試験ドア"), 0);
    EXPECT_EQ(back.Get(back.IndexOfName("試験ドア"))->Ints[1], 7800);
}

}  // namespace

}  // namespace master_editor_lists_test
