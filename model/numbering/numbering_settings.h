#pragma once

// Member numbering (割付番号): the settings of section [割付番号] of the
// project's 環境.ini, the per-kind, per-storey counters and the small text
// routines that compose names and read their numbers back.

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/types.h"

class BuildingModel;
class TMemIniFile;

// Element kind codes (0..159) a run numbers, and one mode per kind code:
// 0 renumber every member ("全割付　"), 1 only those without a name
// ("追加部材のみ"), anything else numbers nothing.
using TNumberingKinds = std::bitset<160>;
using TNumberingModes = std::array<Byte, 160>;

// Flag bits 21 and 28: the member takes no number and its name is emptied.
constexpr Cardinal kFlagNoNumber21 = 2097152;
constexpr Cardinal kFlagNoNumber28 = 268435456;
constexpr Cardinal kFlagsNoNumber = kFlagNoNumber21 | kFlagNoNumber28;

struct TNumberingSettings {
    Byte OuterSearch = 1;   // 0 none, 1 perimeter members first, 2 last
    int8_t OuterTurn = 1;   // +1 counter-clockwise, -1 clockwise, 0 without outer search
    Byte SearchAxis = 0;    // 0 rows along X, 1 rows along Y
    bool AlignDirections = false;
    bool SplitMainBeams = false;
    int8_t CornerSignX = 1, CornerSignY = 1;
    Byte NumberDigits = 3;
    std::array<std::string, 21> KindLetters;
};

extern TNumberingSettings gNumberingSettings;

// Letter slots of KindLetters.
constexpr int cLetterStrut = 9, cLetterSill = 10, cLetterSleeper = 11, cLetterBeam = 12, cLetterFreeJoist = 18;
// Counter slots of TWariNameCnt.
constexpr int cCounterColumn = 0, cCounterBeam = 1, cCounterSill = 2, cCounterSleeper = 3, cCounterStrut = 4,
              cCounterFloor = 18;

// Fills gNumberingSettings from gIniFile and the layout corner of the building.
void LoadNumberingSettings(const BuildingModel& Building);
// The same from a given ini and layout corner (every key has its default).
void ReadNumberingSettings(const TMemIniFile& Ini, Byte LayoutCorner, TNumberingSettings& Settings);

// N in decimal, left-padded with "0" to Width characters.
std::string ZeroPadNumber(Byte Width, Int64 N);
// 1 A, 26 Z, 27 A', 53 A'' ...; empty for N < 1.
std::string AlphaSuffix(Integer N);
bool NeedsNumber(Byte Mode, std::string_view Name);
// The serial number inside a composed name (K1005 gives 5). A number part
// that is no integer (K1.5) or too large counts as 0: a name never stops a run.
Integer NumberOfName(std::string_view Name);
// The whole name read leniently and rounded (12 gives 12); 0 when the value
// lies outside 32 bits.
Integer NumericValueOfName(std::string_view Name);

// Counter of a slot (0..18) and level (1..6) in the program-wide model.
Integer NumberCounter(BuildingModel& Building, int Slot, int Level);
void SetNumberCounter(BuildingModel& Building, int Slot, int Level, Integer Value);
// Mode 1: a zero counter takes the largest number found among the slot's
// names on that level; any other mode sets it to 0.
void InitNumberCounter(BuildingModel& Building, Byte Mode, Byte Slot, Byte Level);

// Letter + storey digits + the zero-padded serial number.
std::string ComposeMemberName(const std::string& Letter, int Storey, Int64 Serial);
