#pragma once

// What gDataDir, gIniFile and gIniSFile show. Only open_project.cpp changes
// them, and the tests' own setters (open_project_testing.cpp, built into a
// library only tests and benchmarks link); the layer check refuses this
// header anywhere else.

#include <string>

namespace open_project_names {
extern std::string sDataDir, sIniFile, sIniSFile;
}  // namespace open_project_names
