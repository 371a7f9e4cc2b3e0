#pragma once

// The values of the information dialog (TIF000, 情報): the program's path
// globals with their values, the build conditions with their descriptions,
// and the list of condition names written to the debug folder.

#include <string>
#include <utility>
#include <vector>

struct TBuildCondition {
    const char* Name;         // with its two leading blanks
    const char* Description;  // empty where none is recorded
};

// The build conditions in table order.
const std::vector<TBuildCondition>& BuildConditions();

// (name, current value) of every path global, in the dialog's order.
std::vector<std::pair<std::string, std::string>> InformationPathRows();

// Writes the condition names, one a line (CP932, CR LF), to DebugDir +
// "コンパイル条件.txt", replacing an earlier file. Nothing is written when
// DebugDir is empty or names no existing folder (true). False with a
// message naming the file when it cannot be written.
bool WriteBuildConditionNames(const std::string& DebugDir, std::string& Error);
