#include "core/paths/open_project.h"

#include <map>

#include "core/paths/program_paths.h"
#include "platform/write_guard.h"

namespace {

TProjectLoadState gLoadState;
// By file name within the folder: the guard's paths are made from the folder
// the project is in now.
std::map<std::string, TRefusalText> gRefused;

std::string PathOf(const std::string& Name) { return gDataDir + "/" + Name; }

void GuardFolder() {
    AllowAllWrites();
    if (gDataDir.empty()) return;
    for (const auto& [name, message] : gRefused) RefuseWritesTo(PathOf(name), message(PathOf(name)));
}

void NameFolder(const std::string& Folder) {
    gDataDir = Folder;
    if (Folder.empty()) {
        gIniFile.clear();
        gIniSFile.clear();
        return;
    }
    gIniFile = Folder + "/環境.ini";
    gIniSFile = Folder + "/仕口設定.ini";
}

}  // namespace

void OpenProjectFolder(const std::string& Folder) {
    ClearOpenProjectRefusals();
    NameFolder(Folder);
}

void MoveOpenProject(const std::string& Folder) {
    NameFolder(Folder);
    GuardFolder();
}

TProjectLoadState& OpenProjectLoadState() { return gLoadState; }

void RefuseOpenProjectWrites(const std::string& Name, TRefusalText Message) {
    if (gDataDir.empty()) return;
    RefuseWritesTo(PathOf(Name), Message(PathOf(Name)));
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
