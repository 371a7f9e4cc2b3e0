/*
 * Writes the three names straight into the shared strings, past the identity, load state and
 * refusals that core/paths/open_project.cpp keeps with them.
 */
#include "core/paths/open_project_testing.h"

#include "core/paths/open_project_names.h"

using open_project_names::sDataDir;
using open_project_names::sIniFile;
using open_project_names::sIniSFile;

void SetOpenProjectDirForTest(const std::string& Folder) { sDataDir = Folder; }
void SetOpenProjectIniFileForTest(const std::string& File) { sIniFile = File; }
void SetOpenProjectIniSFileForTest(const std::string& File) { sIniSFile = File; }

// Takes copies, so setters called later in the scope do not change what is put back.
TKeptOpenProjectNames::TKeptOpenProjectNames() : fDataDir(sDataDir), fIniFile(sIniFile), fIniSFile(sIniSFile) {}
TKeptOpenProjectNames::~TKeptOpenProjectNames() {
    sDataDir = std::move(fDataDir);
    sIniFile = std::move(fIniFile);
    sIniSFile = std::move(fIniSFile);
}
