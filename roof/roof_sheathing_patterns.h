#pragma once

// The roof sheathing pattern set (野地合板外周領域クリア): up to ten named
// patterns that give, per kind of roof edge, how far the sheathing boards
// stand out over the edge (positive) or stay back from it (negative), and
// which of the two edge forms A and B applies.

#include <array>
#include <cstdint>

#include "platform/text_field.h"

// Edge kinds in field order.
enum TRoplEdge { reEaves, reVerge, reRidge, reMonoRidge, reHip, reValley, reWallSloped, reWallLevel, reEdgeCount };

struct TRoplPattern {
    TText<20> Name;
    std::array<uint8_t, reEdgeCount> Switch{};  // 0 form A, 1 form B
    std::array<double, reEdgeCount> Clear{};     // internal length
};

struct TRoplPatternSet {
    uint8_t Count = 1;  // patterns in use, 1..10
    std::array<TRoplPattern, 10> Patterns{};
};
