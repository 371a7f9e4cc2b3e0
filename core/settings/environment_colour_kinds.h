#pragma once

// The built-in table of drawing colour kinds: the rows of the environment
// colour table and the 色<n> keys of section [色種] of 環境.ini.

#include <array>
#include <cstdint>
#include <string>

#include "platform/graphics.h"

struct TColTypeRec {
    uint8_t Grid;       // dialog grid: 0 一般, 1 平面, 2 屋根, 3 金物
    const char* Name;   // CP932; empty for the unnamed kinds
    int32_t KeyNo;      // n of 色<n>
    TColor Default;
};

inline constexpr int cColTypeCount = 191;
extern const std::array<TColTypeRec, cColTypeCount> cColTypes;

// Rows the loader treats specially.
inline constexpr int cColRowBackground = 0;
inline constexpr int cColRowInput = 6;       // drawn in XOR mode
inline constexpr int cColRowSelectRect = 8;  // XOR
inline constexpr int cColRowQuickZoom = 9;   // XOR
inline constexpr int cColRowFoundation = 37; // 基礎, key 16
inline constexpr int cColRowFoundationMix = 186;
inline constexpr int cColRowFoundationCopy = 187;

// Grid names in grid-number order.
extern const std::array<const char*, 4> cColGridNames;

// The key numbers the environment dialog offers (72).
bool IsOfferedColourKey(int32_t KeyNo);

// "色" + n.
std::string ColourKeyName(int32_t KeyNo);
// The row of a key number, -1 when none.
int ColourRowOfKey(int32_t KeyNo);
