// The main window with no project open: every command that reads or changes
// the building is greyed in the menu bar, and the files, masters and help
// stay open to the designer.

#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

#include "commands/install/joint_commands.h"
#include "commands/install/plan_input_commands.h"
#include "commands/install/wall_column_commands.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "editor/tests/kept_open_document.h"
#include "editor/tests/test_program_folder.h"
#include "editor/ui/plan_editor_window.h"
#include "platform/files.h"
#include "platform/ui/qt_text.h"
#include "tests/support/kept_program_globals.h"
#include "tests/support/menu_action.h"

namespace project_commands_window_test {

namespace {

class ProjectCommandsWindowTest : public ::testing::Test {
protected:
    TKeptProgramGlobals fKeptGlobals;
    TKeptOpenDocument fKeptDocument;
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(fProgram.Make({"Master", "Image"}));
        SetOpenProjectDirForTest("");
    }

    TTestProgramFolder fProgram;
};

using TPath = std::vector<const char*>;

bool Enabled(TPF900& W, const TPath& Path) {
    QAction* a = MenuAction(W, {Path[0], Path[1]});
    EXPECT_NE(a, nullptr) << Path[1];
    return a && a->isEnabled();
}

TEST_F(ProjectCommandsWindowTest, WithNoProjectTheBuildingCommandsAreGreyed) {
    TCommandHandlerTable handlers;
    InstallPlanInputCommands(handlers);
    InstallWallColumnCommands(handlers);
    InstallJointCommands(handlers);
    TPF900 w(handlers);
    w.resize(1400, 900);
    w.show();
    QApplication::processEvents();

    // The automatic layouts that start input on the plan, and the report
    // of a calculation that has nothing to print.
    for (const TPath& p : std::vector<TPath>{{"自動配置", "梁[自動]"},
                                             {"自動配置", "布基礎[自動]"},
                                             {"自動配置", "桁[自動生成]"},
                                             {"自動配置", "ダンパー[自動]"},
                                             {"図面・計算", "壁量計算書出力"},
                                             {"図面・計算", "エラーチェック"},
                                             {"設定", "通り芯"}}) {
        SCOPED_TRACE(p[1]);
        EXPECT_FALSE(Enabled(w, p));
    }
    for (const TPath& p : std::vector<TPath>{{"ファイル", "新規作成"},
                                             {"ファイル", "開く"},
                                             {"マスター", "部材マスター"},
                                             {"設定", "計算環境"},
                                             {"ヘルプ", "ヘルプ"}}) {
        SCOPED_TRACE(p[1]);
        EXPECT_TRUE(Enabled(w, p));
    }
    w.close();
}

}  // namespace

}  // namespace project_commands_window_test
