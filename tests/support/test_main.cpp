#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/process.h"
#include "platform/scripted_dialogs.h"
#include "platform/sysutils.h"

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
        std::string pattern = (std::filesystem::temp_directory_path() / "nuperaku-runtime-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        fPath = pattern;
        setenv("XDG_RUNTIME_DIR", fPath.c_str(), 1);
    }
    ~TPrivateRuntimeDir() {
        if (fPath.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(fPath, ec);
    }
    TPrivateRuntimeDir(const TPrivateRuntimeDir&) = delete;
    TPrivateRuntimeDir& operator=(const TPrivateRuntimeDir&) = delete;

private:
    std::string fPath;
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
