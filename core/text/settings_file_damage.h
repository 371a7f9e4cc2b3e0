#pragma once

// Whether a project's settings file can be read whole. Its keys are read
// with defaults, so a file that lost some reads as if the designer had
// chosen the defaults, and the next writer stores them over it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TMemIniFile;

// Keys an older version of the file is known to lack (its reader has a
// fallback for them): true when File may be without Section/Key.
using TIniMayLack = std::function<bool(const TMemIniFile& File, std::string_view Section, std::string_view Key)>;

// Why the file at Path cannot be read whole, empty when it can or is
// missing: it cannot be read, is empty, was cut inside a line, or lacks a
// section that Written (what its writer always stores) holds. With
// CheckKeys every key of Written is asked for as well.
std::string IniSettingsDamage(std::string_view Path, const TMemIniFile& Written, bool CheckKeys,
                              const TIniMayLack& MayLack = {});

// What a damaged file lost, one line per section: "[section] key, key";
// a line cut short names its key as cut.
std::vector<std::string> IniSettingsLost(std::string_view Path, const TMemIniFile& Written,
                                         const TIniMayLack& MayLack = {});

// Without a list of what the writer stores: unreadable, empty or cut
// inside a line.
std::string IniSettingsDamage(std::string_view Path);
