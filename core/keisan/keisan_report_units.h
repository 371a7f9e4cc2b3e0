#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "core/keisan/keisan_ini_text.h"

class TMemIniFile;

// Number format of one report value: the unit it is printed in and its
// decimals. Kind is the quantity kind, fixed by the program per entry (it
// picks the units offered, UnitKindSets); it is never stored in the file.
struct TStaUnit {
    uint8_t Kind = 0;
    uint8_t UnitCode = 0;  // index of UnitNames
    uint8_t Decimals = 0;
    bool operator==(const TStaUnit&) const = default;
};

// One entry of a report-unit section: key "group_item" and its defaults.
struct TStaUnitEntry {
    const char* Key;
    uint8_t UnitCode;
    uint8_t Decimals;
    uint8_t Kind;
};

// One section of the settings file and the entries of its array.
struct TStaUnitSection {
    const char* Title;
    const TStaUnitEntry* Entries;
    size_t Count;
};

// Entry counts of the 23 arrays, ten of the allowable-stress report and
// thirteen of the wall-quantity report.
constexpr size_t cKyoSta_IppanCount = 20;
constexpr size_t cKyoSta_ZairyouCount = 39;
constexpr size_t cKyoSta_KateiCount = 28;
constexpr size_t cKyoSta_KeisanCount = 5;
constexpr size_t cKyoSta_Suihei46Count = 39;
constexpr size_t cKyoSta_HariCount = 19;
constexpr size_t cKyoSta_Suihei82Count = 247;
constexpr size_t cKyoSta_KajyuuCount = 122;
constexpr size_t cKyoSta_KisoCount = 93;
constexpr size_t cKyoSta_FukiCount = 15;
constexpr size_t cHekSta_IppanCount = 19;
constexpr size_t cHekSta_ZairyouCount = 29;
constexpr size_t cHekSta_HekiryouCount = 27;
constexpr size_t cHekSta_BalanceCount = 19;
constexpr size_t cHekSta_ChutouCount = 21;
constexpr size_t cHekSta_SeinouCount = 25;
constexpr size_t cHekSta_TairyokuCount = 4;
constexpr size_t cHekSta_YukaCount = 22;
constexpr size_t cHekSta_DousashiCount = 3;
constexpr size_t cHekSta_GaisyuuCount = 5;
constexpr size_t cHekSta_KateiCount = 28;
constexpr size_t cHekSta_KajyuuCount = 122;
constexpr size_t cHekSta_KisoCount = 93;

constexpr size_t cStaUnitSectionCount = 23;
// In file order: KyoSta_Ippan .. KyoSta_Fuki, then HekSta_Ippan .. HekSta_Kiso.
extern const TStaUnitSection StaUnitSections[cStaUnitSectionCount];

// Reads one section into Units (sized as the section): Kind from the table;
// the first item of a value to UnitCode (its low eight bits), the second to
// Decimals; missing items take the entry's defaults. A value that cannot be
// read (not an integer, decimals beyond 255, no such unit) gives the entry
// its defaults and is noted in Log.
void LoadStaUnits(TMemIniFile& Ini, const TStaUnitSection& Section, std::span<TStaUnit> Units,
                  TKeisanLoadLog* Log = nullptr);
// Writes every entry as the two-item list unit code, decimals.
void SaveStaUnits(TMemIniFile& Ini, const TStaUnitSection& Section, std::span<const TStaUnit> Units);
