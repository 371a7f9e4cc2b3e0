/*
 * Turns the names from the project settings into the global maker paths, blanking a path whose
 * name fails the check.
 */
#include "core/paths/maker_paths.h"

#include "core/paths/program_paths.h"
#include "platform/file_names.h"

std::string MetalMakerFolder(const std::string& Name) {
    return IsPlainFileName(Name) ? gMetalDir + Name : std::string();
}

TRefusedMakerNames SetOpenProjectMakerPaths(const std::string& MetalMakerName, const std::string& MachineEnvName) {
    TRefusedMakerNames refused;
    gMetalPath = MetalMakerFolder(MetalMakerName);
    if (gMetalPath.empty() && !MetalMakerName.empty()) refused.MetalMaker = MetalMakerName;
    // Appending to an empty maker path would give "/Shikuchi", a folder at the root.
    gIniSDir = gMetalPath.empty() ? std::string() : gMetalPath + "/Shikuchi";
    gIniMDir = gMastDir + "/Zairai";
    gIniMFile = IsPlainFileName(MachineEnvName) ? gIniMDir + "/" + MachineEnvName + ".ini" : std::string();
    // An empty file path counts as a refusal only when a name was given.
    if (gIniMFile.empty() && !MachineEnvName.empty()) refused.MachineEnv = MachineEnvName;
    return refused;
}
