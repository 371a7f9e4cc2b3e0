// The whole program offscreen: the start-up main() runs, the main window
// over it, a project saved and opened again. Every seam the sources name is
// installed, or left empty on purpose with its reason.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "core/program_paths.h"
#include "drawing/tests/plan_fixture.h"
#include "editor/editor_project.h"
#include "editor/ui/plan_editor_window.h"
#include "model/tables/building_model.h"
#include "platform/files.h"
#include "platform/scripted_dialogs.h"
#include "platform/service_seams.h"
#include "platform/ui/qt_text.h"
#include "project/work_copy.h"
#include "startup/ui/program_services.h"

namespace {

namespace fs = std::filesystem;

// The seam names the production sources note, from their source text: a
// seam added anywhere is checked without a list to keep up.
std::set<std::string> SeamNamesInSources() {
    static const char* folders[] = {"platform", "geometry", "core",     "model",      "project", "drawing",
                                    "roof",     "calc",     "views",    "report",     "joints",  "machining",
                                    "errorcheck", "tally",  "nc",       "commands",   "editor",  "dialogs",
                                    "startup"};
    const std::string note = "NoteSeam(\"";
    std::set<std::string> names;
    for (const char* folder : folders) {
        const fs::path root = fs::path(NUPERAKU_SOURCE_DIR) / folder;
        if (!fs::exists(root)) continue;
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            if (!e.is_regular_file() || e.path().extension() != ".cpp") continue;
            if (e.path().string().find("/tests/") != std::string::npos) continue;
            std::ifstream in(e.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string s = text.str();
            for (size_t at = s.find(note); at != std::string::npos; at = s.find(note, at + 1)) {
                const size_t from = at + note.size(), to = s.find('"', from);
                if (to != std::string::npos) names.insert(s.substr(from, to - from));
            }
        }
    }
    return names;
}

class ProgramStartup : public ::testing::Test {
protected:
    void SetUp() override {
        fSavedApp = gAppPath;
        ASSERT_TRUE(fDir.isValid());
        fApp = FromQString(fDir.path()) + "/";
        ASSERT_TRUE(CopyFolderTree(std::string(NUPERAKU_SOURCE_DIR) + "/data/program", fApp));
        InitProgramGlobals(fApp, {});
    }
    void TearDown() override {
        for (std::string* s : {&gDataDir, &gDataTmp, &gTmpPath, &gIniFile, &gIniSFile}) s->clear();
        InitProgramGlobals(fSavedApp.empty() ? std::string("./") : fSavedApp, {});
    }
    // The project list's part of opening: the folder and its work copy.
    static void Open(TPF900& W, const std::string& Name) {
        gDataDir = gDataPath + Name;
        if (gTmpPath.empty()) gTmpPath = gAppPath + "Tmp/";
        ASSERT_TRUE(ForceDirectories(gTmpPath));
        TFileControl fc(gDataDir, "");
        ASSERT_TRUE(fc.OpenWorkCopy(gTmpPath, Name));
        gDataTmp = fc.FDataTmp;
        W.Project().LoadProjectIntoEditor();
    }

    QTemporaryDir fDir;
    std::string fApp, fSavedApp;
};

TEST_F(ProgramStartup, EverySeamIsInstalledAndAProjectOpens) {
    TProgramServices services;
    TPF900 window(services.Handlers());
    services.InstallWindowServices(window);
    window.resize(1200, 800);
    window.show();
    QApplication::processEvents();

    // A project saved through the editor and opened again.
    const std::string name = "起動確認";
    ASSERT_TRUE(ForceDirectories(gDataPath + name));
    Open(window, name);
    for (double x : plan_fixture::kXs)
        for (double y : plan_fixture::kYs) Model().Columns.Append(plan_fixture::Column({x, y}, 0, 1, 3));
    Model().Beams.Append(plan_fixture::Beam({0, 0}, {3 * plan_fixture::kBay, 0}, 2, 0));
    window.Project().MarkModifiedAndPushUndo();
    ASSERT_TRUE(window.Project().SaveNow());
    window.Project().CloseCurrentProject();
    ClearBuildingModel();
    Open(window, name);
    EXPECT_EQ(Model().Columns.Count(), 12);
    EXPECT_EQ(Model().Beams.Count(), 1);
    QApplication::processEvents();

    const std::set<std::string> names = SeamNamesInSources();
    ASSERT_GT(names.size(), 40u);
    std::string empty;
    for (const TSeamState& s : SeamStates()) {
        if (!s.EmptyReason.empty() && !s.Installed) empty += "  " + s.Name + ": " + s.EmptyReason + "\n";
        EXPECT_TRUE(names.count(s.Name)) << s.Name << " is noted but the scan of the sources misses it";
    }
    for (const std::string& n : names) {
        bool installed = SeamInstalled(n), reasoned = false;
        for (const TSeamState& s : SeamStates())
            if (s.Name == n && !s.EmptyReason.empty()) reasoned = true;
        EXPECT_TRUE(installed || reasoned) << "seam left uninstalled: " << n;
    }
    std::cout << "Seams left empty on purpose:\n" << (empty.empty() ? std::string("  (none)\n") : empty);

    services.RemoveWindowServices();
}

}  // namespace
