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

// The file's reader, run over the file as parsed: the values it reads that
// do not fit their fields are noted on the file (TMemIniFile::UnfitValues).
using TIniRead = std::function<void(const TMemIniFile& File)>;

// Why the file at Path cannot be read whole, empty when it can or is
// missing: it cannot be read, is empty, was cut inside a line, or lacks a
// section that Written (what its writer always stores) holds. With
// CheckKeys every key of Written is asked for as well; with Read, a value
// its reader cannot hold (1e400 read as a length) is damage too, since the
// reader takes the default in its place. A file without the empty line its
// writers end it with (as a text editor may leave it) is whole when its
// last section holds every key Written gives it.
std::string IniSettingsDamage(std::string_view Path, const TMemIniFile& Written, bool CheckKeys,
                              const TIniMayLack& MayLack = {}, const TIniRead& Read = {});

// The words for values of File that did not fit their fields, empty when
// none: "値が扱える範囲を超えています（[金物配置] ボルト穴径=1e400）".
std::string IniUnfitValuesText(const TMemIniFile& File);

// Why a settings page's OK writes nothing: Value, held for Key, is one the
// reader of its file (Settings names it: 環境設定, 機械設定) would refuse or
// read as another value.
std::string ValueItsReaderRefusesText(std::string_view Key, std::string_view Value, std::string_view Settings);

// Raises EInOutError when a value read from File did not fit its field:
// What (the work that reads it) does not go on with the default in its
// place. The message names the file, each key and the way out.
void RefuseUnfitValues(const TMemIniFile& File, std::string_view What);

// What a damaged file lost, one line per section: "[section] key, key";
// a line cut short names its key as cut.
// With Read, the values it could not hold are listed too.
std::vector<std::string> IniSettingsLost(std::string_view Path, const TMemIniFile& Written,
                                         const TIniMayLack& MayLack = {}, const TIniRead& Read = {});

// Without a list of what the writer stores: unreadable, empty or not
// ending in the empty line of its writers.
std::string IniSettingsDamage(std::string_view Path);

// The text without the part of a line a cut inside it left at its end.
std::string IniTextWithoutCutLine(std::string_view Text);

// The keys of the file at Path that hold a value other than Shipped's, one
// line per section: "[section] key, key". Keys Shipped lacks, and the part
// of a line a cut left, are not compared.
std::vector<std::string> IniSettingsDiffering(std::string_view Path, const TMemIniFile& Shipped);
