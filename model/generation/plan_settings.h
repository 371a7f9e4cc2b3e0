#pragma once

#include <array>
#include <string>

#include "platform/text_field.h"
#include "platform/types.h"

class TMemIniFile;

// Plan settings of section "平面環境" of 環境.ini: the shutter reinforcement
// patterns (雨戸補強) and the opening frame defaults (開口フレーム初期値).
// Lengths are internal units (millimetres × 100).

struct TAmadoPattern {
    TText<30> Name;
    Byte Kind = 0;
    std::array<Double, 5> Clearance{};
};

struct TAmadoPatterns {
    Byte Count = 1;  // patterns offered
    std::array<TAmadoPattern, 20> Patterns{};  // patterns 1..20 at 0..19
};

// Frame types: 0 "門型フレーム", 1 "門型フレーム（分割）", 2 "BOX型フレーム".
struct TOpeningFrameDefault {
    std::array<Double, 5> Clearance{};  // top, bottom, left, right, return length
    std::array<Integer, 3> Z{-1, -1, -1};  // material of column, beam, sill
    std::array<Integer, 3> W{-1, -1, -1};  // width choices
    std::array<Integer, 3> H{-1, -1, -1};  // height choices
    std::array<Integer, 2> B{-1, -1};      // bolt kind of column and beam bolts
    std::array<std::array<Double, 3>, 2> BoltRows{};  // start, pitch, end; column then beam
};

using TOpeningFrameDefaults = std::array<TOpeningFrameDefault, 3>;

extern TAmadoPatterns gAmadoPatterns;
extern TOpeningFrameDefaults gOpeningFrameDefaults;

// All 20 patterns are read whatever the count; without the key
// "雨戸補強ﾊﾟﾀｰﾝ設定数" the count is 1 and every pattern zero. A count or kind
// outside 0..255 raises ERangeError; what was read before stays.
void ReadAmadoPatterns(const std::string& FileName, TAmadoPatterns& Patterns);
// Keys that are missing or not numbers give the built-in table.
void ReadOpeningFrameDefaults(const std::string& FileName, TOpeningFrameDefaults& Frames);
// The same over the file as read: a clearance or count no field holds is
// noted on it (TMemIniFile::UnfitValues) and reads as its default.
void ReadAmadoPatterns(const TMemIniFile& Ini, TAmadoPatterns& Patterns);
void ReadOpeningFrameDefaults(const TMemIniFile& Ini, TOpeningFrameDefaults& Frames);
