#pragma once

// The shipped program folder copied into a folder of the test's own, the
// program's globals pointed at it and message boxes shown as windows, as on
// the desktop. When it goes, the open project's globals and the shared
// calculation results are cleared; a TKeptProgramGlobals declared before it
// puts the program's folders back after that.

#include <QTemporaryDir>
#include <string>

#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "platform/files.h"
#include "platform/ui/qt_dialogs.h"
#include "platform/ui/qt_text.h"
#include "tests/support/test_results.h"

class TShippedProgramCopy {
public:
    TShippedProgramCopy() = default;
    TShippedProgramCopy(const TShippedProgramCopy&) = delete;
    TShippedProgramCopy& operator=(const TShippedProgramCopy&) = delete;
    ~TShippedProgramCopy() {
        for (std::string* s : {&gDataTmp, &gTmpPath}) s->clear();
        ClearOpenProjectNamesForTest();
        TestResults().Clear();
    }

    // False when the copy could not be made.
    bool Make() {
        if (!fDir.isValid()) return false;
        const std::string app = FromQString(fDir.path()) + "/";
        if (!CopyFolderTree(std::string(NUPERAKU_SOURCE_DIR) + "/data/program", app)) return false;
        InitProgramGlobals(app, {});
        InstallQtDialogs();
        return true;
    }

private:
    QTemporaryDir fDir;
};
