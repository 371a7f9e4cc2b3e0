#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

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

}  // namespace

int main(int argc, char** argv) {
    // Tests never need a real display; offscreen unless the caller chose one.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    SetDialogService(&ScriptedDialogs());
    ::testing::UnitTest::GetInstance()->listeners().Append(new TPlatformTestReset);
    return RUN_ALL_TESTS();
}
