#pragma once

#include <string>

class TStringList;

// Fields First .. First + Count - 1 (0-based) of a comma-separated CP932
// line with the commas between them; a quoted field at First is returned
// unquoted on its own (Count is then ignored). Leading control characters
// are skipped; a control character ends the range.
void CsvFieldRange(const std::string& Text, int First, int Count, std::string& Result);
// Every occurrence of FromList[i] replaced by ToList[i], in list order,
// ignoring case. ToList must hold at least as many entries as FromList.
void ReplaceAllPairs(const std::string& Text, const TStringList& FromList, const TStringList& ToList,
                     std::string& Result);
