// Commands whose work is not built, chosen from the main window's menu bar
// while the column input runs: each says once that it is not available and
// ends at once, and the column input is current again with its title and
// prompt on the status line and the next move on the plan.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <ostream>
#include <string>
#include <vector>

#include "commands/install/joint_commands.h"
#include "commands/install/plan_input_commands.h"
#include "commands/install/wall_column_commands.h"
#include "core/operations/editor_services.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "editor/tests/kept_open_document.h"
#include "editor/tests/test_program_folder.h"
#include "editor/ui/plan_editor_window.h"
#include "geometry/ui/paint_box_widget.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/ui/qt_text.h"
#include "tests/support/kept_program_globals.h"
#include "tests/support/menu_action.h"

namespace refused_command_window_test {

namespace {

class RefusedCommandWindowTest : public ::testing::Test {
protected:
    // Put back after TearDown, the last member to go.
    TKeptProgramGlobals fKeptGlobals;
    // The project's calculation kind, building levels and house, put back too.
    TKeptOpenDocument fKeptDocument;
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(fProgram.Make({"Master", "Image"}));
        SetOpenProjectDirForTest(fProgram.App() + "Data/箱の家");
        ASSERT_TRUE(ForceDirectories(gDataDir));
    }

    TTestProgramFolder fProgram;
};

struct TStatusLine {
    std::string Title, Prompt;
    bool operator==(const TStatusLine&) const = default;
};

void PrintTo(const TStatusLine& S, std::ostream* Out) { *Out << "[" << S.Title << " | " << S.Prompt << "]"; }

TStatusLine StatusOf(TPF900& W) { return {FromQString(W.sbrMsg[0]->text()), FromQString(W.sbrMsg[1]->text())}; }

void Settle(TPF900& W) {
    QApplication::processEvents();
    W.Core().DrainPosted();
    QApplication::processEvents();
}

TEST_F(RefusedCommandWindowTest, ARefusedCommandEndsAndTheRunningOneComesBack) {
    TCommandHandlerTable handlers;
    InstallPlanInputCommands(handlers);
    InstallWallColumnCommands(handlers);
    InstallJointCommands(handlers);
    TPF900 w(handlers);
    w.resize(1400, 900);
    w.show();
    QApplication::processEvents();
    TQPaintBox& box = *w.pntBrd;
    auto moveTo = [&](double X, double Y) {
        box.MouseMove(0, box.WorldToPixelX(X), box.WorldToPixelY(Y));
        QApplication::processEvents();
    };

    ASSERT_TRUE(TriggerMenuAction(w, {"軸組", "柱", "入力"}));
    Settle(w);
    ASSERT_EQ(w.Core().CurrentOperation(), cOpColm_Inp);
    moveTo(100000, 100000);
    const TStatusLine before = StatusOf(w);
    // The column input's own texts, as its title and prompt tables give them.
    ASSERT_EQ(before.Title, "柱[入力]");
    ASSERT_NE(before.Prompt.find("柱を配置する位置を指示"), std::string::npos) << before.Prompt;
    const uint8_t kind = w.Core().CurrentElementKind();

    // (羽柄材単品 is hidden while no secondary-member drawing is in use.)
    const std::vector<std::vector<const char*>> refused = {{"図面・計算", "加工図面", "縦材単品"},
                                                           {"図面・計算", "加工図面", "横材単品"},
                                                           {"壁・開口", "生産図", "壁パネル"},
                                                           {"図面・計算", "断面算定", "計算"}};
    for (const std::vector<const char*>& path : refused) {
        SCOPED_TRACE(path.back());
        ScriptedDialogs().Reset();
        QAction* entry = MenuAction(w, {path[0], path[1], path[2]});
        ASSERT_TRUE(entry && entry->isVisible() && entry->isEnabled());
        entry->trigger();
        Settle(w);
        ASSERT_EQ(ScriptedDialogs().Count(), 1);
        EXPECT_EQ(ScriptedDialogs().LastText(), cCommandNotAvailableMessage);
        EXPECT_EQ(w.Core().CurrentOperation(), cOpColm_Inp);
        EXPECT_EQ(w.Core().CurrentElementKind(), kind);
        EXPECT_EQ(w.Core().CurrentStep().Step, 0);
        EXPECT_EQ(StatusOf(w), before);
        // The plan answers the column input again, and nothing else speaks.
        moveTo(120000, 100000);
        EXPECT_EQ(StatusOf(w), before);
        EXPECT_EQ(ScriptedDialogs().Count(), 1);
    }
    w.Core().SetModified(false);
    w.close();
}

}  // namespace

}  // namespace refused_command_window_test
