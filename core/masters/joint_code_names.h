#pragma once

#include <array>
#include <string>

// Joint codes 0..64 with their built-in names, and the open project's
// display names of them.

constexpr int cJointCodeCount = 65;
extern const std::array<const char*, cJointCodeCount> JointCodeDefaultNames;
// Empty before the first load; then one display name per code.
extern std::array<std::string, cJointCodeCount> JointCodeNames;

// Fills JointCodeNames from section [仕口名称] of gIniSFile (the built-in
// name for a missing key or file).
void LoadJointCodeNames();
