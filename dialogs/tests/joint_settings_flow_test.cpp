/*
 * Runs EnsureJointSettings on a project folder without a joint settings file and works the dialog
 * it opens from a queued timer. The dialog reaches the code through the installed
 * TEditorNewProjectDialogs, and the file it leaves behind is then read back. All paths point into
 * a scratch folder and are restored at the end.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <cstdlib>
#include <filesystem>

#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "editor/ui/new_project_dialogs.h"
#include "joints/ui/joint_settings_dialog.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "project/new_project.h"
#include "tests/support/scoped_global.h"
#include "tests/support/screenshots.h"
#include "tests/support/scratch_folder.h"

namespace {

// A project without its joint settings file gets one from the joint
// settings dialog, shown without 中止 and without title-bar buttons.
TEST(JointSettingsFlow, ProjectWithoutTheFileReachesTheDialogWithoutCancel) {
    TScratchFolder scratch;
    const std::string root = scratch.Dir();
    ASSERT_FALSE(root.empty());
    ForceDirectories(root + "/Data/邸");
    ForceDirectories(root + "/MetalParts/在来/Shikuchi");
    {
        // In a block of its own, so the maker file is written and closed before anything reads it.
        TMemIniFile maker(root + "/MetalParts/在来/MetalMaker.ini");
        maker.WriteInteger("会社", "配置", 1);
        maker.WriteInteger("会社", "在来", 1);
        maker.UpdateFile();
    }
    TScopedOpenProjectDir data(root + "/Data/邸");
    TScopedGlobal<std::string> metalDir(gMetalDir, root + "/MetalParts/");
    TScopedGlobal<std::string> metal(gMetalPath);
    TScopedGlobal<std::string> sdir(gIniSDir);
    TScopedOpenProjectIniSFile sfile;
    TScopedGlobal<std::string> mast(gMastDir, root + "/Master");
    {
        // The project names its hardware maker, which has to match the folder made under
        // MetalParts above.
        TDataWorkFile settings;
        settings.MetalMakerName = "在来";
        settings.Write(gDataDir);
    }
    TEditorNewProjectDialogs dialogs(nullptr);
    dialogs.JointSettings = [] { ExecuteJointSettingsDialog(nullptr, false); };
    InstallNewProjectDialogs(&dialogs);
    bool shown = false;
    // Queued before the call, because EnsureJointSettings returns only after the dialog closes.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dlg = dynamic_cast<TKF002*>(w); dlg && dlg->isVisible()) {
                shown = true;
                EXPECT_FALSE(dlg->btnCancel->isEnabled());
                EXPECT_FALSE(dlg->windowFlags() & Qt::WindowCloseButtonHint);
                EXPECT_EQ(dlg->Pages->tabText(dlg->Pages->currentIndex()), QStringLiteral("仕口Ⅰ"));
                SaveShot(*dlg, QStringLiteral("joint_settings_new_project.png"));
                dlg->reject();  // refused: no 中止
                EXPECT_TRUE(dlg->isVisible());
                dlg->btnOk->click();
            }
    });
    EnsureJointSettings();
    // The installed object is local to this test, so the pointer to it must not outlive it.
    InstallNewProjectDialogs(nullptr);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(FileExists(root + "/Data/邸/仕口設定.ini"));
    // Nothing was typed, so this value is the dialog's default as OK saved it.
    EXPECT_EQ(TMemIniFile(root + "/Data/邸/仕口設定.ini").ReadString("仕口環境", "ｱﾝｶｰﾎﾞﾙﾄｻｲｽﾞ", ""), "25");
}

}  // namespace
