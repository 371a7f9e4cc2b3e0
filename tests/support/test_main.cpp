#include <QApplication>
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/process.h"
#include "platform/scripted_dialogs_testing.h"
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

// A home of the process's own in the system's temporary folder (short, as
// a socket's path must be): the settings Qt keeps (the file dialogs'
// history in QtProject.conf), the trash, the caches and the temporary files
// of one test process never reach the user's home nor another process
// running beside it. Removed when the process ends.
class TPrivateHome {
public:
    TPrivateHome() {
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::path root = fs::temp_directory_path(ec);
        const std::string prefix = "nuperaku-home-";
        // A process that was killed left its home behind: gone with it.
        for (const fs::directory_entry& e : fs::directory_iterator(root, ec)) {
            const std::string name = e.path().filename().string();
            const size_t dash = name.find('-', prefix.size());
            if (name.rfind(prefix, 0) != 0 || dash == std::string::npos || dash == prefix.size()) continue;
            const std::string pid = name.substr(prefix.size(), dash - prefix.size());
            if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
            if (!fs::exists("/proc/" + pid, ec)) fs::remove_all(e.path(), ec);
        }
        std::string pattern = (root / (prefix + std::to_string(getpid()) + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) {
            std::fprintf(stderr, "no private home under %s\n", root.c_str());
            std::exit(2);
        }
        fRoot = pattern;
        const auto folder = [&](const char* Name) {
            const fs::path p = fRoot / Name;
            fs::create_directories(p);
            // Qt refuses a runtime folder others may enter.
            fs::permissions(p, fs::perms::owner_all, fs::perm_options::replace);
            return p.string();
        };
        setenv("HOME", folder("home").c_str(), 1);
        setenv("XDG_CONFIG_HOME", folder("config").c_str(), 1);
        setenv("XDG_DATA_HOME", folder("data").c_str(), 1);
        setenv("XDG_CACHE_HOME", folder("cache").c_str(), 1);
        setenv("XDG_STATE_HOME", folder("state").c_str(), 1);
        setenv("TMPDIR", folder("tmp").c_str(), 1);
        // A display the caller chose may need the user's own runtime folder.
        const char* platform = std::getenv("QT_QPA_PLATFORM");
        if (!platform || std::string(platform) == "offscreen") setenv("XDG_RUNTIME_DIR", folder("runtime").c_str(), 1);
    }
    ~TPrivateHome() {
        std::error_code ec;
        std::filesystem::remove_all(fRoot, ec);
    }
    TPrivateHome(const TPrivateHome&) = delete;
    TPrivateHome& operator=(const TPrivateHome&) = delete;

private:
    std::filesystem::path fRoot;
};

}  // namespace

int main(int argc, char** argv) {
    // Tests never need a real display; offscreen unless the caller chose one.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Before QApplication, which reads the settings and the folders.
    const TPrivateHome home;
    int status = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        SetDialogService(&ScriptedDialogs());
        ::testing::UnitTest::GetInstance()->listeners().Append(new TPlatformTestReset);
        status = RUN_ALL_TESTS();
    }
    return status;
}
