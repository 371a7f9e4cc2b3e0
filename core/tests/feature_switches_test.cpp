/*
 * Checks feature switch expressions, path macros, the choice of the data folder and the redraw
 * counter. Most path functions exist in two forms: one takes its folders as arguments and the
 * other reads globals. The argument forms are tested on fixed paths, and the last test sets the
 * globals, runs the short forms and restores them.
 */
#include "core/paths/open_project_testing.h"
#include "core/settings/feature_switches.h"

#include <gtest/gtest.h>

#include <set>

#include "core/paths/program_paths.h"
#include "tests/support/scratch_folder.h"
#include "platform/files.h"

namespace {

TEST(FeatureSwitches, TableAndEvaluation) {
    int n = 0;
    const FeatureSwitch* table = FeatureSwitches(n);
    ASSERT_EQ(n, 143);
    std::set<std::string> names;
    int on = 0;
    for (int i = 0; i < n; ++i) {
        names.insert(table[i].Name);
        on += table[i].State;
    }
    // The set drops repeats, so 143 names from 143 rows means that no switch is listed twice.
    EXPECT_EQ(names.size(), 143u);
    EXPECT_EQ(on, 30);
    struct Case {
        const char* expr;
        bool result;
    };
    const Case cases[] = {{"", true},
                          {"N_", false},
                          {"ZEBO_GRID", true},
                          {"ZEBO_GRID-ELSE", false},
                          {"N_ZEBO_GRID", false},
                          {"N_ZEBO_GRID-ELSE", true},
                          {"zebo_grid-else", true},
                          {"N_zebo_grid-else", false},
                          {"n_ZEBO_GRID-ELSE", true},
                          {"N_N_ZEBO_GRID", false},
                          {"QUIRVA_JOPEN_FRAME", false},
                          {"ZEBO_ZUMEN_MOVE", true},
                          {"NOT_IN_TABLE", true}};
    // A name the table lacks counts as on, and case matters. One leading N_ negates: N_N_ZEBO_GRID
    // leaves N_ZEBO_GRID, which is unknown and so on, and the result is false.
    for (const auto& c : cases) EXPECT_EQ(EvalFeatureSwitch(c.expr), c.result) << c.expr;
}

TEST(FeatureSwitches, PathMacros) {
    const std::string app = "/opt/表示";  // 表 ends in the byte 0x5C
    const std::string data = "/opt/表示/Data/邸";
    EXPECT_EQ(ExpandPathMacrosIn("(\\SYSTEM)\\図形", data, app), app + "/図形");
    // The second macro stays unexpanded and only has its backslash turned.
    EXPECT_EQ(ExpandPathMacrosIn("(\\物件)\\a;(\\物件)", data, app), data + "/a;(/物件)");
    const std::string stored = "(\\SYSTEM)\\図面枠";
    EXPECT_EQ(CompressPathMacrosIn(ExpandPathMacrosIn(stored, data, app), data, app), stored);
    // The project folder goes first, so a project below the program folder
    // keeps its own macro.
    EXPECT_EQ(CompressPathMacrosIn(data + "/x", data, app), "(\\物件)\\x");
    // An empty project folder must match nothing, or every path would get the macro.
    EXPECT_EQ(CompressPathMacrosIn("/other", "", app), "\\other");
    EXPECT_EQ(ProjectNameOf("/d/Data/山田邸"), "山田邸");
    EXPECT_EQ(ProjectNameOf(""), "");
}

TEST(FeatureSwitches, NearestFolderAndDataRoot) {
    TScratchFolder dir;
    // Climbs from the missing a/b/c to the first folder that exists.
    EXPECT_EQ(NearestExistingFolder(dir.Dir() + "/a/b/c"), dir.Dir());
    EXPECT_EQ(NearestExistingFolder(""), "");
    EXPECT_EQ(NearestExistingFolder("relative"), "relative");
    EXPECT_EQ(NearestExistingFolder(dir.Dir()), dir.Dir());

    EXPECT_EQ(InitDataPathIn(dir.Path()), dir.Path() + "Data/");
    EXPECT_TRUE(DirectoryExists(dir.Path() + "Data"));
    // A DataPath in this ini wins over the default Data folder, and its folder need not exist.
    dir.Write("Nuperaku_Hekiryo.ini", "[Path]\r\nDataPath=/elsewhere/root/\r\n");
    EXPECT_EQ(InitDataPathIn(dir.Path()), "/elsewhere/root/");
    EXPECT_THROW(InitDataPathIn(""), EInOutError);

    SuspendRedraw();
    SuspendRedraw();
    // Suspending is counted, so each call needs its own resume before the counter is back at 0.
    EXPECT_EQ(gRedrawSuspend, 2);
    ResumeRedraw();
    ResumeRedraw();
    EXPECT_EQ(gRedrawSuspend, 0);
}

}  // namespace

namespace {

TEST(FeatureSwitches, GlobalsForm) {
    TScratchFolder dir;
    const std::string savedApp = gAppPath, savedAppDir = gAppDir, savedData = gDataDir, savedRoot = gDataPath;
    gAppPath = dir.Path();
    gAppDir = dir.Dir();
    // Goes through the setter, which also moves gDataDir, as the macro check below relies on.
    SetOpenProjectDirForTest(dir.Path() + "Data/鈴木邸");
    InitDataPath();
    EXPECT_EQ(gDataPath, dir.Path() + "Data/");
    EXPECT_EQ(GetProjectName(), "鈴木邸");
    EXPECT_EQ(ExpandPathMacros("(\\物件)\\DXF"), gDataDir + "/DXF");
    EXPECT_EQ(CompressPathMacros(dir.Path() + "図形"), "(\\SYSTEM)\\図形");
    SetOpenProjectDirForTest("");
    EXPECT_EQ(GetProjectName(), "");
    // Reached even after a failed check, since EXPECT macros do not leave the test.
    gAppPath = savedApp, gAppDir = savedAppDir, gDataPath = savedRoot;
    SetOpenProjectDirForTest(savedData);
}

}  // namespace
