#pragma once

// The tally data file (PreD.Dat .. PreD3.Dat in the project folder): every
// record and every stock master, for programs that take the tally over.

#include <string>
#include <string_view>

constexpr const char* cTallyDataVersion = "1.00.00.06";
constexpr int cTallyRecordBytes = 3103;

// "PreD.Dat", "PreD1.Dat" .. "PreD3.Dat"; empty outside 0..3.
std::string TallyDataFileName(int Selector);

// The file's bytes for the current lists.
std::string TallyDataBytes();

// Writes the whole tally to the path through a temporary file, so a failed
// write leaves the old file; an empty tally removes the file and writes none.
void SaveTallyData(std::string_view Path);
