#pragma once

// RoofData.prs: the eighteen roof tables of a project behind a 64-byte header
// of kind 屋根, and from version 10022 on the incline-ceiling block. Every
// older version is read and converted field by field; the writer always
// writes version 10030.
//
// A file is read into scratch tables; only a file read to its end is taken
// over into the model, so a damaged file leaves the roof tables and the
// incline ceilings as they were. A file without the block (before 10022)
// leaves the incline-ceiling list empty.

#include <string>
#include <string_view>

#include "platform/types.h"

class BuildingModel;

extern const char* const cRoofDataFileName;  // "RoofData.prs"
constexpr Integer cRoofDataVersion = 10030;

// Results of ReadRoofData.
constexpr Byte cRoofReadNotRead = 0;     // no file, or another kind of file
constexpr Byte cRoofReadOk = 1;
constexpr Byte cRoofReadCannotOpen = 254;
constexpr Byte cRoofReadDamaged = 255;   // truncated, impossible counts or sizes, bad version digits

// Results of WriteRoofData.
constexpr ShortInt cRoofWriteOk = 1;
constexpr ShortInt cRoofWriteCannotOpen = -2;
constexpr ShortInt cRoofWriteFailed = -1;

// True when Folder is not empty and Folder/RoofData.prs is a file.
bool RoofDataExists(std::string_view Folder);

// Reads gDataDir/RoofData.prs into the roof tables. Version is 0, or the
// file's version after a successful read. Detail (optional) says what was
// wrong with a damaged file or one of another kind, after its path. A
// position, length or angle no drawing holds (core/text/drawing_values.h)
// is damage.
Byte ReadRoofData(Integer& Version, std::string* Detail = nullptr);

// The same on a file image; Detail without a path.
Byte ReadRoofDataBytes(const std::string& Bytes, Integer& Version, std::string* Detail = nullptr);

// The file image of the program-wide roof tables (the struts' saved heights
// are refreshed from their current ones, in the model too).
std::string RoofDataImage();

// Writes gDataDir/RoofData.prs, replacing the old file only once the new one
// is complete. An empty gDataDir gives cRoofWriteCannotOpen.
ShortInt WriteRoofData(std::string* Detail = nullptr);  // Detail: the file error, named

// The per-kind counters beside the framing-member, rafter, roof-board,
// roof-wall, sheathing and roof-region tables, counted from their records.
void RecountRoofTableKinds(BuildingModel& Building);
