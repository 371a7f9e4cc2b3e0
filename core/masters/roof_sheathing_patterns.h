#pragma once

// The roof sheathing pattern set (野地合板ﾊﾟﾀｰﾝ) and the verge-cut pattern
// table (ｹﾗﾊﾞｶｯﾄﾊﾟﾀｰﾝ) of section "屋根環境" of the project's 環境.ini. A
// pattern gives, per kind of roof edge, how far the sheathing boards stand
// out over the edge (positive) or stay back from it (negative), and which of
// the two edge forms A and B applies.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/text_field.h"

// Edge kinds in field order.
enum TRoplEdge { reEaves, reVerge, reRidge, reMonoRidge, reHip, reValley, reWallSloped, reWallLevel, reEdgeCount };

struct TRoplPattern {
    TText<20> Name;
    std::array<uint8_t, reEdgeCount> Switches{};  // SW1..SW8: 0 form A, 1 form B
    std::array<double, reEdgeCount> Clearances{};  // ｸﾘｱﾗﾝｽ1..8, internal length
};

struct TRoplPatternSet {
    uint8_t Count = 1;  // patterns in use as stored; see RoplPatternsInUse
    std::array<TRoplPattern, 10> Patterns{};
};

// [i][j][k][l]: 2 × 2 × 4 × 7 doubles.
using TKerabaCutPatterns = std::array<std::array<std::array<std::array<double, 7>, 4>, 2>, 2>;
static_assert(sizeof(TKerabaCutPatterns) == 896);

// The patterns a consumer may use: Count, but never more than the ten slots.
inline int RoplPatternsInUse(const TRoplPatternSet& Set) { return Set.Count > 10 ? 10 : Set.Count; }

// The program's sets, filled before any command runs (defaults while no
// project is open) and on every project load.
extern TRoplPatternSet gRoplPatterns;
extern TKerabaCutPatterns gKerabaCutPatterns;

// From section "屋根環境" of IniFile; an empty path or a missing file reads
// as empty, so every key takes its default (a file without
// "野地合板ﾊﾟﾀｰﾝ設定数" builds pattern 1 from the older single-pattern keys).
void ReadRoplPatterns(std::string_view IniFile, TRoplPatternSet& Set);
// Writes all ten patterns and the count; an empty path writes nothing.
void WriteRoplPatterns(std::string_view IniFile, const TRoplPatternSet& Set);
void ReadKerabaCutPatterns(std::string_view IniFile, TKerabaCutPatterns& Table);
