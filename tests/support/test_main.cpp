#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/process.h"
#include "platform/scripted_dialogs.h"
#include "platform/sysutils.h"
#include "tests/support/scratch_folder.h"

namespace {

// Every test starts with the scripted dialogs installed and empty, so no test
// can block on a modal box, and with the desktop refusing to open anything,
// so no test starts a browser or a viewer; clocks replaced by an earlier test
// are the system's again.
class TPlatformTestReset : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        ScriptedDialogs().Reset();
        SetDialogService(&ScriptedDialogs());
        SetDesktopOpenHandler([](const std::string&, bool) { return false; });
        SetTickCountSource({});
        SetNowSource({});
    }
};

// Without XDG_RUNTIME_DIR Qt makes "runtime-<user>" in the temporary folder
// and leaves it there; a run gets its own, removed at the end.
class TPrivateRuntimeDir {
public:
    TPrivateRuntimeDir() {
        if (std::getenv("XDG_RUNTIME_DIR")) return;
        fFolder.emplace();
        if (!fFolder->Dir().empty()) setenv("XDG_RUNTIME_DIR", fFolder->Dir().c_str(), 1);
    }

private:
    std::optional<TScratchFolder> fFolder;
};

}  // namespace

int main(int argc, char** argv) {
    // Tests never need a real display; offscreen unless the caller chose one.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const TPrivateRuntimeDir runtime;
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    SetDialogService(&ScriptedDialogs());
    ::testing::UnitTest::GetInstance()->listeners().Append(new TPlatformTestReset);
    return RUN_ALL_TESTS();
}
