#pragma once

// Program folders for the project dialogs' tests: the shipped program data
// for the masters, and a private temporary folder for the data root, the
// work copies and the user environment, removed afterwards.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "platform/files.h"
#include "tests/support/scratch_folder.h"

class TDialogTestFolders {
public:
    TDialogTestFolders() {
        InitProgramGlobals(std::string(NUPERAKU_SOURCE_DIR) + "/data/program", {});
        std::filesystem::create_directories(fRoot + "/Data");
        std::filesystem::create_directories(fRoot + "/Tmp");
        std::filesystem::create_directories(fRoot + "/UserEnv");
        gDataPath = fRoot + "/Data/";
        gTmpPath = fRoot + "/Tmp/";
        gEnviDir = fRoot + "/UserEnv";
        SetOpenProjectDirForTest("");
        gOpenMaker.clear();
    }
    ~TDialogTestFolders() {
        FreeProgramGlobals();
        gDataPath.clear();
        gTmpPath.clear();
        SetOpenProjectDirForTest("");
    }
    const std::string& Root() const { return fRoot; }
    std::string Project(const std::string& name) const { return fRoot + "/Data/" + name; }

    // File helpers on CP932 paths, as the program names files.
    static std::filesystem::path Native(const std::string& path) { return PathToUtf8(path); }
    static void Write(const std::string& path, const std::string& bytes) {
        std::filesystem::create_directories(Native(path).parent_path());
        std::ofstream(Native(path), std::ios::binary) << bytes;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(Native(path), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static bool Exists(const std::string& path) { return std::filesystem::exists(Native(path)); }
    static bool IsFile(const std::string& path) { return std::filesystem::is_regular_file(Native(path)); }
    static void MakeDir(const std::string& path) { std::filesystem::create_directories(Native(path)); }
    static void Remove(const std::string& path) {
        std::error_code ec;
        std::filesystem::remove_all(Native(path), ec);
    }

private:
    TScratchFolder fFolder;
    std::string fRoot = fFolder.Dir();
};
