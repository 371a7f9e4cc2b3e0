// The guards the tests use for program globals give back what was there,
// however the scope is left.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/paths/program_paths.h"
#include "platform/dialogs.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/scoped_global.h"

namespace {

TEST(ScopedGlobal, GivesBackThePathAfterAThrow) {
    const std::string before = gAppPath;
    try {
        // Unwinding destroys this guard before the handler runs, so the path is already back when
        // the last check reads it.
        TScopedGlobal<std::string> app(gAppPath, "/tmp/elsewhere/");
        EXPECT_EQ(gAppPath, "/tmp/elsewhere/");
        {
            // Without a second argument the guard only remembers the current value; the assignment
            // after it is what gets undone.
            TScopedGlobal<std::string> keep(gAppPath);
            gAppPath = "/tmp/inner/";
        }
        EXPECT_EQ(gAppPath, "/tmp/elsewhere/");
        throw std::runtime_error("テスト");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(gAppPath, before);
}

TEST(ScopedGlobal, MoveOnlyValuesComeBackWhole) {
    std::unique_ptr<int> global = std::make_unique<int>(1);
    int* original = global.get();
    {
        TScopedGlobal<std::unique_ptr<int>> scoped(global, std::make_unique<int>(2));
        EXPECT_EQ(*global, 2);
    }
    // Compares addresses, not values: the same object must be moved out and back, since a
    // unique_ptr cannot be copied.
    EXPECT_EQ(global.get(), original);
}

TEST(ScopedInstall, PutsThePreviousServiceBack) {
    TScriptedDialogs mine;
    TDialogService* before = &DialogService();
    {
        // The guard is handed the previous service, so that must be fetched before installing.
        TScopedInstall<TDialogService> installed(SetDialogService, &mine, before);
        EXPECT_EQ(&DialogService(), &mine);
    }
    EXPECT_EQ(&DialogService(), before);
}

}  // namespace
