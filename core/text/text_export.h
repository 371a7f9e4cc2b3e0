#pragma once

#include <string>

#include "platform/string_list.h"

// A text export of a result window: writes the lines to Path, then says
// "出力完了。" with the file name and offers to open it. A write error names
// the file and shows no completion. WrittenPath gets Path when written.
bool SaveTextExport(const TStringList& Lines, const std::string& Path, std::string* WrittenPath);
