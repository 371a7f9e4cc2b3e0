#pragma once

// Opening and saving a project from the menu, as the whole-program tests
// of the designer's chain do it.

#include <gtest/gtest.h>

#include <QAction>
#include <QString>

#include <string>

#include "core/paths/program_paths.h"
#include "editor/ui/plan_editor_window.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/chain_answers.h"
#include "tests/support/menu_command.h"
#include "tests/support/settled.h"
#include "tests/support/window_menu.h"

// ファイル → 開く, the project list answered with Project by Answers: true
// when the window stands in that project's folder.
inline bool OpenFromMenu(TPF900& Window, TChainAnswers& Answers, const std::string& Project) {
    Answers.Chosen = false;
    QAction* open = MenuAction(Window, {QStringLiteral("ファイル"), QStringLiteral("開く")});
    if (!open || !open->isEnabled()) return false;
    open->trigger();
    TakePostedCommands();
    return Answers.Chosen && gDataDir == gDataPath + Project;
}

// ファイル → 開く with whoever watches the windows answering the project
// list, run until the program settles: the window then stands in Project's
// folder.
inline void OpenFromMenuSettled(TPF900& Window, const std::string& Project) {
    QAction* open = MenuAction(Window, {QStringLiteral("ファイル"), QStringLiteral("開く")});
    ASSERT_TRUE(open && open->isEnabled());
    open->trigger();
    ASSERT_TRUE(Settled());
    ASSERT_EQ(gDataDir, gDataPath + Project);
}

// ファイル → 上書保存 with the project marked changed, its questions
// answered はい: the first save numbers the members.
inline void SaveFromMenu(TPF900& Window) {
    Window.Core().SetModified(true);
    Window.Project().RefreshCommandStates();
    ScriptedDialogs().SetDefaultAnswer(mrYes);
    ChooseMenuEntry(Window, "ファイル", "上書保存");
}
