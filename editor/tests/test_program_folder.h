#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <initializer_list>
#include <string>

#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "model/tables/level_heights.h"
#include "platform/files.h"
#include "platform/sysutils.h"
#include "platform/ui/qt_text.h"

// A program folder of the test's own in a temporary folder, holding parts of
// the shipped program data, with the program globals pointed at it; the
// master folder is put back when the test ends. The window writes its user
// environment there, never into the source tree.
class TTestProgramFolder {
public:
    TTestProgramFolder() : fSavedMast(gMastDir) {}
    ~TTestProgramFolder() { gMastDir = fSavedMast; }
    TTestProgramFolder(const TTestProgramFolder&) = delete;
    TTestProgramFolder& operator=(const TTestProgramFolder&) = delete;

    // Parts are paths below data/program: a folder is copied whole, a file
    // alone into its folder.
    void Make(std::initializer_list<const char*> Parts) {
        ASSERT_TRUE(fDir.isValid());
        const std::string src = std::string(NUPERAKU_SOURCE_DIR) + "/data/program/";
        const std::string app = App();
        for (const char* part : Parts) {
            if (DirectoryExists(src + part)) {
                ASSERT_TRUE(CopyFolderTree(src + part, app + part)) << part;
            } else {
                ASSERT_TRUE(ForceDirectories(ExtractFileDir(app + part))) << part;
                ASSERT_TRUE(CopyFile(src + part, app + part, false)) << part;
            }
        }
        InitProgramGlobals(app, {});
    }
    // The program folder, with its trailing '/'.
    std::string App() const { return FromQString(fDir.path()) + "/"; }

private:
    QTemporaryDir fDir;
    std::string fSavedMast;
};

// A two-storey project folder below the program folder's Data, with the work
// folders in its Tmp; the building information and both roots are put back
// and no project is left open when it goes.
class TTestProjectFolder {
public:
    TTestProjectFolder() : fInfo(OpenBuildInfo()), fDataPath(gDataPath), fTmpPath(gTmpPath) {}
    ~TTestProjectFolder() {
        OpenBuildInfo() = fInfo;
        gDataPath = fDataPath;
        gTmpPath = fTmpPath;
        SetOpenProjectDirForTest("");
        gDataTmp.clear();
    }
    TTestProjectFolder(const TTestProjectFolder&) = delete;
    TTestProjectFolder& operator=(const TTestProjectFolder&) = delete;

    void Make(const std::string& Name) {
        gDataPath = gAppPath + "Data/";
        gTmpPath = gAppPath + "Tmp/";
        SetOpenProjectDirForTest(gDataPath + Name);
        ASSERT_TRUE(ForceDirectories(gDataDir));
        ASSERT_TRUE(ForceDirectories(gTmpPath));
        OpenBuildInfo().FloorCount = 2;
    }

private:
    TBuildInfoRec fInfo;
    std::string fDataPath, fTmpPath;
};
