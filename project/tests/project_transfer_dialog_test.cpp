/*
 * Clicks through the transfer dialog against real folders on disk: two projects are packed as
 * archives into a transfer folder, then one is unpacked again under another name. Scripted message
 * boxes and the AskOtherName callback answer in place of a user. The data root is a global, so the
 * test points it at a scratch folder first and puts the old value back at the end.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/paths/program_paths.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/streams.h"
#include "platform/ui/qt_text.h"
#include "project/ui/project_transfer_dialog.h"
#include "tests/support/scratch_folder.h"

namespace {

// The write-all button packs every project into the transfer folder, which
// the dialog offered to create; reading all back under taken names is
// skipped when no other name is given.
TEST(TransferDialog, WriteAllThenReadAll) {
    TScratchFolder scratch;
    const std::string tmpl = scratch.Dir();
    ASSERT_FALSE(tmpl.empty());
    std::string root = PathFromUtf8(tmpl), keptData = gDataPath;
    gDataPath = root + "/データ/";
    for (const char* name : {"甲", "乙"}) {
        ForceDirectories(gDataPath + name);
        SaveFileBytes(gDataPath + name + "/Kolvanta", "");
        SaveFileBytes(gDataPath + name + "/BUILD.DAT", name);
    }
    ScriptedDialogs().Reset();
    ScriptedDialogs().SetDefaultAnswer(mrOk);
    TPF104 form;
    // A fixed target gives one .LZH for each project instead of numbered volumes.
    form.Options.IsRemovable = [](std::string_view) { return false; };
    form.Prepare(root + "/転送");
    EXPECT_TRUE(DirectoryExists(root + "/転送"));
    ASSERT_EQ(form.LstDat1->count(), 2);
    EXPECT_EQ(form.LstDat2->count(), 0);
    form.SpdBtn4->click();
    ASSERT_EQ(form.LstDat2->count(), 2);
    EXPECT_EQ(FromQString(form.LstDat2->item(0)->text()), "乙.LZH");
    EXPECT_TRUE(form.BitCancel->isVisibleTo(&form));

    form.Options.AskOtherName = [](const std::string&, const std::string&, std::string&) { return false; };
    form.SpdBtn2->click();
    EXPECT_FALSE(form.SomethingRead);
    form.Options.AskOtherName = [](const std::string&, const std::string&, std::string& name) {
        name += "2";
        return true;
    };
    // Item 0 is 乙.LZH, so this picks 甲.LZH. 甲 is already in the data root; the callback makes it
    // 甲2, the third project in LstDat1.
    form.LstDat2->item(1)->setSelected(true);
    form.SpdBtn1->click();
    EXPECT_TRUE(form.SomethingRead);
    EXPECT_EQ(LoadFileBytes(gDataPath + "甲2/BUILD.DAT"), "甲");
    EXPECT_EQ(form.LstDat1->count(), 3);

    gDataPath = keptData;
    ScriptedDialogs().Reset();
}

}  // namespace
