#pragma once

#include <string>

#include "platform/types.h"

class BuildingModel;

// The joint data file KanaData.prs of the project folder: the five tables of
// the joint store and the strip plates behind the 64-byte versioned header.

constexpr Integer cKanaDataVersion = 10020;
constexpr const char* cKanaDataFileName = "KanaData.prs";

// The file image of the joint store and the strip plates (current form).
std::string BuildKanaDataBytes(const BuildingModel& Building);

// Replaces the joint store and the strip plates by a file image. A short or
// damaged image raises EReadError with a Japanese message and leaves both as
// they were; Version is then 0. Another kind of file counts as damaged.
void ReadKanaDataBytes(BuildingModel& Building, const std::string& bytes, Integer& Version);

// gDataDir + "/KanaData.prs", replaced only once the new file is complete.
// An empty gDataDir raises EInOutError.
void SaveKanaData(BuildingModel& Building);

// Reads that file. No project folder or no file: the store and the strip
// plates are emptied, Version 0, no error. Otherwise as ReadKanaDataBytes;
// a position, length or angle no drawing holds (core/text/drawing_values.h)
// is damage too: EReadError saying which, and the store and plates empty.
void LoadKanaData(BuildingModel& Building, Integer& Version);
