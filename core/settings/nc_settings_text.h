#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/string_list.h"

class TMemIniFile;

// Reading helpers shared by the joint and machining settings readers.

// Item i of a comma text row, empty past its end.
std::string RowItem(const TStringList& Items, int Index);
// Item i as millimetres in hundredths; 0 past the row's end.
double RowItemInner(const TStringList& Items, int Index);
// An integer key; a text that is no integer gives Default and a line in
// Problems naming the section and key.
int32_t ReadCountKey(const TMemIniFile& Ini, std::string_view Section, std::string_view Key, int32_t Default,
                     std::vector<std::string>* Problems);
// A count of numbered rows (keys prefix + 1 .. prefix + n), bounded by the rows
// the section holds (HeldRowCount): past the highest one present only the
// first DefaultedRows rows, which have defaults of their own, may be missing.
// A cut count is named in Problems.
int32_t ReadHeldRowCount(const TMemIniFile& Ini, std::string_view Section, std::string_view Key,
                     std::string_view Prefix, int32_t DefaultedRows, std::vector<std::string>* Problems);
void AddProblem(std::vector<std::string>* Problems, std::string Line);
// Round half to even into 32 bits.
int32_t RoundInner(double Value);
