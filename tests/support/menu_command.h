#pragma once

// A menu command of the main window chosen as a user chooses it, for the
// whole-house tests that run one command after another.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include <string>

#include "editor/ui/plan_editor_window.h"
#include "platform/ui/qt_text.h"
#include "tests/support/settled.h"
#include "tests/support/window_menu.h"

// The commands the menu posts run from the editor's queue: waited for by
// the command's own end, not by a count of event passes.
inline void TakePostedCommands() { Settled(); }

// Menu → Entry triggered, the entry there and enabled, its posted command
// run.
inline void ChooseMenuEntry(TPF900& Window, const char* Menu, const char* Entry) {
    QAction* a = MenuAction(Window, {ToQString(std::string(Menu)), ToQString(std::string(Entry))});
    ASSERT_NE(a, nullptr) << Menu << " " << Entry;
    ASSERT_TRUE(a->isEnabled()) << Menu << " " << Entry;
    a->trigger();
    TakePostedCommands();
}
