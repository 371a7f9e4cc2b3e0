#pragma once

// For tests and benchmarks only (nuperaku_core_testing, which the program
// does not link): a fixture names the open project's folder
// or one of its settings files on its own, as no program code may (the
// program opens a project through core/paths/open_project.h).

#include <string>

#include "core/paths/program_paths.h"

void SetOpenProjectDirForTest(const std::string& Folder);
void SetOpenProjectIniFileForTest(const std::string& File);
void SetOpenProjectIniSFileForTest(const std::string& File);

// The three names as found, put back when the scope ends.
class TKeptOpenProjectNames {
public:
    TKeptOpenProjectNames();
    ~TKeptOpenProjectNames();
    TKeptOpenProjectNames(const TKeptOpenProjectNames&) = delete;
    TKeptOpenProjectNames& operator=(const TKeptOpenProjectNames&) = delete;

private:
    std::string fDataDir, fIniFile, fIniSFile;
};

// One name set for the scope (or only kept, when no value is given) and
// put back when it ends, also when an assertion returns early.
class TScopedOpenProjectName {
public:
    using TSetter = void (*)(const std::string&);
    TScopedOpenProjectName(const std::string& Now, TSetter Set) : fSaved(Now), fSet(Set) {}
    TScopedOpenProjectName(const std::string& Now, TSetter Set, const std::string& Value) : fSaved(Now), fSet(Set) {
        fSet(Value);
    }
    ~TScopedOpenProjectName() { fSet(fSaved); }
    TScopedOpenProjectName(const TScopedOpenProjectName&) = delete;
    TScopedOpenProjectName& operator=(const TScopedOpenProjectName&) = delete;

private:
    std::string fSaved;
    TSetter fSet;
};

struct TScopedOpenProjectDir : TScopedOpenProjectName {
    TScopedOpenProjectDir() : TScopedOpenProjectName(gDataDir, SetOpenProjectDirForTest) {}
    explicit TScopedOpenProjectDir(const std::string& Folder)
        : TScopedOpenProjectName(gDataDir, SetOpenProjectDirForTest, Folder) {}
};
struct TScopedOpenProjectIniFile : TScopedOpenProjectName {
    TScopedOpenProjectIniFile() : TScopedOpenProjectName(gIniFile, SetOpenProjectIniFileForTest) {}
    explicit TScopedOpenProjectIniFile(const std::string& File)
        : TScopedOpenProjectName(gIniFile, SetOpenProjectIniFileForTest, File) {}
};
struct TScopedOpenProjectIniSFile : TScopedOpenProjectName {
    TScopedOpenProjectIniSFile() : TScopedOpenProjectName(gIniSFile, SetOpenProjectIniSFileForTest) {}
    explicit TScopedOpenProjectIniSFile(const std::string& File)
        : TScopedOpenProjectName(gIniSFile, SetOpenProjectIniSFileForTest, File) {}
};

// No folder and no settings file named (nothing else of the project changes).
inline void ClearOpenProjectNamesForTest() {
    SetOpenProjectDirForTest("");
    SetOpenProjectIniFileForTest("");
    SetOpenProjectIniSFileForTest("");
}
