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
// CheckKeys every key of Written is asked for as well. A file without the
// empty line its writers end it with (as a text editor may leave it) is
// whole when its last section holds every key Written gives it.
std::string IniSettingsDamage(std::string_view Path, const TMemIniFile& Written, bool CheckKeys,
                              const TIniMayLack& MayLack = {});

// What a damaged file lost, one line per section: "[section] key, key";
// a line cut short names its key as cut.
std::vector<std::string> IniSettingsLost(std::string_view Path, const TMemIniFile& Written,
                                         const TIniMayLack& MayLack = {});

// Without a list of what the writer stores: unreadable, empty or not
// ending in the empty line of its writers.
std::string IniSettingsDamage(std::string_view Path);

// The text without the part of a line a cut inside it left at its end.
std::string IniTextWithoutCutLine(std::string_view Text);

// The keys of the file at Path that hold a value other than Shipped's, one
// line per section: "[section] key, key". Keys Shipped lacks, and the part
// of a line a cut left, are not compared.
std::vector<std::string> IniSettingsDiffering(std::string_view Path, const TMemIniFile& Shipped);
