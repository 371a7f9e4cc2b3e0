#pragma once

// The maker folders of the open project (gMetalPath, gIniSDir, gIniMDir,
// gIniMFile), derived from the names its settings file (DataWork.ini) holds.
// Every place that takes those names in goes through here, so a maker keeps
// the same paths from the project's opening to its closing.

#include <string>

// The folder of a metal maker below gMetalDir; "" for no name and for a name
// that is not one plain folder name (a separator, "." or "..", a leading ".",
// a control character or a broken CP932 byte). Other characters are the
// folder's own: the name came from the folder list.
std::string MetalMakerFolder(const std::string& Name);

// What a derivation could not take: the names refused, "" for none.
struct TRefusedMakerNames {
    std::string MetalMaker, MachineEnv;
};

// Sets the four paths from the settings' metal maker and machine
// environment names.
TRefusedMakerNames SetOpenProjectMakerPaths(const std::string& MetalMakerName, const std::string& MachineEnvName);
