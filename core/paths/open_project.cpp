/*
 * Keeps the open project's folder, the two settings paths derived from it, its load state and its
 * refused files in step with one another. Opening a folder resets the state and the refusals,
 * while a move carries them along and registers the refusals again under the new paths. A
 * TOpenProjectSwitch changes the three names only, so the identity number, load state and refusals
 * still belong to the project that was open.
 */
#include "core/paths/open_project.h"

#include <map>

#include "core/paths/open_project_names.h"
#include "core/paths/program_paths.h"
#include "platform/sysutils.h"
#include "platform/write_guard.h"

namespace open_project_names {
std::string sDataDir, sIniFile, sIniSFile;
}  // namespace open_project_names

namespace {

std::string& sDataDir = open_project_names::sDataDir;
std::string& sIniFile = open_project_names::sIniFile;
std::string& sIniSFile = open_project_names::sIniSFile;

TProjectLoadState gLoadState;
uint64_t sIdentity = 0;
// By file name within the folder: the guard's paths are made from the folder
// the project is in now.
std::map<std::string, TRefusalText> gRefused;

// An empty Folder gives an empty path, since the bare name would mean a file in the current
// directory. A folder "/p/a" gives "/p/a/DataWork.ini".
std::string PathIn(const std::string& Folder, const char* Name) {
    return Folder.empty() ? std::string() : IncludeTrailingPathDelimiter(Folder) + Name;
}
std::string PathOf(const std::string& Name) { return PathIn(sDataDir, Name.c_str()); }

const char* const cSettingsName = "DataWork.ini";
const char* const cEnvironmentName = "環境.ini";
const char* const cJointSettingsName = "仕口設定.ini";
const char* const cCalcSettingsName = "構造計算用設定.ini";
const char* const cPanelSettingsName = "PanelSet.ini";

void GuardFolder() {
    AllowAllWrites();
    if (sDataDir.empty()) return;
    // Each message is built again from the current path, so after a move the text names the file
    // where it now is.
    for (const auto& [name, message] : gRefused) RefuseWritesTo(PathOf(name), message(PathOf(name)));
}

void NameFolder(const std::string& Folder) {
    // Folder may be gDataDir itself.
    sIniFile = PathIn(Folder, cEnvironmentName);
    sIniSFile = PathIn(Folder, cJointSettingsName);
    sDataDir = Folder;
}

}  // namespace

const std::string& gDataDir = sDataDir;
const std::string& gIniFile = sIniFile;
const std::string& gIniSFile = sIniSFile;

void OpenProjectFolder(const std::string& Folder) {
    // Compared before NameFolder overwrites the old name. Opening the same folder again keeps the
    // number but still clears the state and the refusals.
    if (Folder != sDataDir) ++sIdentity;
    ClearOpenProjectRefusals();
    NameFolder(Folder);
}

void MoveOpenProject(const std::string& Folder) {
    NameFolder(Folder);
    GuardFolder();
}

uint64_t OpenProjectIdentity() { return sIdentity; }

TOpenProjectSwitch::TOpenProjectSwitch(const std::string& Folder)
    : fDataDir(sDataDir), fIniFile(sIniFile), fIniSFile(sIniSFile) {
    NameFolder(Folder);
}

TOpenProjectSwitch::~TOpenProjectSwitch() {
    if (fKeep) return;
    sDataDir = std::move(fDataDir);
    sIniFile = std::move(fIniFile);
    sIniSFile = std::move(fIniSFile);
}

std::string OpenProjectFile(const std::string& Name) { return PathOf(Name); }
std::string ProjectSettingsFile() { return PathIn(sDataDir, cSettingsName); }
std::string ProjectEnvironmentFile() { return PathIn(sDataDir, cEnvironmentName); }
std::string ProjectJointSettingsFile() { return PathIn(sDataDir, cJointSettingsName); }
std::string ProjectCalcSettingsFile() { return PathIn(sDataDir, cCalcSettingsName); }
std::string ProjectPanelSettingsFile() { return PathIn(sDataDir, cPanelSettingsName); }

TProjectLoadState& OpenProjectLoadState() { return gLoadState; }

void RefuseOpenProjectWrites(const std::string& Name, TRefusalText Message) {
    // With no folder there is no path to refuse, and nothing is remembered for a later project.
    if (gDataDir.empty()) return;
    RefuseWritesTo(PathOf(Name), Message(PathOf(Name)));
    // Moved only after the call above has used Message.
    gRefused[Name] = std::move(Message);
}

void AllowOpenProjectWrites(const std::string& Name) {
    gRefused.erase(Name);
    if (!gDataDir.empty()) AllowWritesTo(PathOf(Name));
}

void ClearOpenProjectRefusals() {
    gLoadState = TProjectLoadState{};
    gRefused.clear();
    AllowAllWrites();
}
