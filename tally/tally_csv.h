#pragma once

// CSV lists of the tally through the templates of SYUKEI_CSV.ini (one
// section per report kind; "$BEGIN$" marks the record line).

#include <string>
#include <string_view>

#include "platform/progress.h"
#include "tally/tally_records.h"

// A template line with its $item$ tokens replaced by the record's texts.
std::string ExpandTallyCsvLine(std::string_view Line, std::string_view Title, int SubRow, const TPreData& Rec);

// The lines of the current report kind's template applied to the records.
// False when the report kind has no template lines.
bool BuildTallyCsvLines(std::string_view Title, const TList_PreData& Records, TStringList& Out,
                        TProgressWindow* Progress = nullptr);

// Why the current report kind's template may not be written from: its
// count is no whole number of 0 or more (named with the file and the
// value); "" when it may.
std::string TallyCsvCountRefusal();

// Writes folder + project name + "_" + title + ".csv" (CP932, CR LF).
// 0 written, -1 no SYUKEI_CSV.ini (with a message), -2 no template lines,
// -3 no place to write (a title that is not a plain file name, no project;
// with a message), -4 a template count that is no whole number (with a
// message).
int ExportTallyCsv(std::string_view Title, const TList_PreData& Records,
                   TProgressWindow& Progress = NullProgressWindow());
