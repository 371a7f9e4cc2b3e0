#pragma once

// Compiled-in feature switches that decide which menu items show, the data
// root, the project name, the two path macros of stored folder settings and
// the redraw-suspend counter of project loading.

#include <string>
#include <string_view>

#include "platform/types.h"

struct FeatureSwitch {
    const char* Name;
    bool State;
};

// The whole table (143 rows).
const FeatureSwitch* FeatureSwitches(int& Count);

// "N_" in front inverts; a name not in the table (the empty one too) is on.
bool EvalFeatureSwitch(std::string_view Expression);

// The data root from the program ini of AppPath ("DataPath" of [Path]),
// AppPath + "Data/" when none; creates AppPath + "Data" when missing (one
// level) and raises EInOutError when that fails.
std::string InitDataPathIn(std::string_view AppPath);

// The last path component of DataDir, cut to 255 bytes on a character
// boundary; empty for an empty DataDir.
std::string ProjectNameOf(std::string_view DataDir);

// Stored folder settings hold "(\物件)" (the open project's folder) and
// "(\SYSTEM)" (the program folder), each replaced once, the project first.
// Expanding gives a path in memory ('/'); compressing gives the stored form
// with '\' separators, so the two are inverse.
std::string ExpandPathMacrosIn(std::string_view Text, std::string_view DataDir, std::string_view AppDir);
std::string CompressPathMacrosIn(std::string_view Text, std::string_view DataDir, std::string_view AppDir);

// Cuts the path at its last separator until it names an existing folder,
// is empty or holds no separator.
std::string NearestExistingFolder(std::string_view Path);

// The same on the program globals: gDataPath from gAppPath; the project
// name and the macros on gDataDir and gAppDir.
void InitDataPath();
std::string GetProjectName();
std::string ExpandPathMacros(std::string_view Text);
std::string CompressPathMacros(std::string_view Text);

// While 1 or more, the plan and elevation paint handlers draw nothing.
extern Integer gRedrawSuspend;
void SuspendRedraw();  // EIntOverflow on overflow
void ResumeRedraw();
