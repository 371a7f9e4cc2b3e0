#pragma once

#include <cstdint>

// The hardware placement settings the automatic placement driver builds once
// per run and hands to the decisions and the scheme placers: eleven int32
// values in this order.
struct TMetalPlaceSettings {
    int32_t ColumnWinLose = 0;  // 柱勝ち負け
    int32_t MpbOption = 0;      // 木建MPB (scheme 0 only)
    int32_t Unused2 = 0;
    int32_t ColumnMetalDefault1 = -1, ColumnMetalDefault2 = -1, ColumnMetalDefault3 = -1;
    int32_t ColumnMetalDefault4 = -1, ColumnMetalDefault5 = -1, ColumnMetalDefault6 = -1;
    int32_t TenonCentrePos = 0;  // ホゾ芯位置
    int32_t Unused10 = 0;
};
static_assert(sizeof(TMetalPlaceSettings) == 44);
