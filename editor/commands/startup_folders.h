#pragma once

#include <string>
#include <string_view>

#include "core/paths/version_info.h"  // GetVersionText, which the editor's callers take from here

// The calculation folders under the program folder, made at start-up:
// "KouzouKeisan" with "Establishment", "Kyoyou_Statement",
// "Gaiyou_Statement" and "Hekryo_Statement". The old "Statement" folder is
// removed, and a "構造計算用設定.ini" left in the master folder moves into
// "Establishment". A folder that cannot be made raises EInOutError naming it.
void PrepareCalculationFolders(std::string_view KouzouDir, std::string_view MastDir);
// The same on the program globals.
void PrepareCalculationFolders();

