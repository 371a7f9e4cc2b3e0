#pragma once

#include <cstdint>
#include <span>

#include "report/check_lists/check_list_rules.h"

// One row of a default check list.
struct TCheckListRow {
    uint8_t TextNo;
    uint8_t Kind;   // article
    uint8_t Group;  // 1-based
    uint8_t List;   // 0 仕様規定, 1 ただし書き
    TCheckListDefault Default;
    const char* Text;
};

// In text-number order: row i has TextNo i.
std::span<const TCheckListRow> KyoStaRows();
std::span<const TCheckListRow> HekStaRows();
