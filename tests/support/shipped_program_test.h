#pragma once

// A test on a copy of the shipped program folder: the program's globals and
// its data folder pointed at the copy, and after the test the answers, the
// open project's globals and the shared results cleared.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "core/settings/feature_switches.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/ui/qt_text.h"
#include "tests/support/kept_program_globals.h"
#include "tests/support/test_results.h"

class TShippedProgramTest : public ::testing::Test {
protected:
    TKeptProgramGlobals fKeptGlobals;
    QTemporaryDir fDir;

    void SetUp() override {
        ASSERT_TRUE(fDir.isValid());
        const std::string app = FromQString(fDir.path()) + "/";
        ASSERT_TRUE(CopyFolderTree(std::string(NUPERAKU_SOURCE_DIR) + "/data/program", app));
        InitProgramGlobals(app, {});
        InitDataPath();
    }
    void TearDown() override {
        ScriptedDialogs().SetDefaultAnswer(mrNone);
        for (std::string* s : {&gDataTmp, &gTmpPath}) s->clear();
        ClearOpenProjectNamesForTest();
        TestResults().Clear();
    }
};
