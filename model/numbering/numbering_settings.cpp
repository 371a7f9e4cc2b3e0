/*
 * Holds the member numbering settings and the routines that turn serial numbers into names and
 * back. ReadNumberingSettings fills a settings record from the ini section, and
 * LoadNumberingSettings does so for the shared gNumberingSettings, from which ComposeMemberName
 * takes its digit count, so loading comes first. InitNumberCounter prepares the counter of a slot
 * and level, if needed by reading the highest number back out of the existing names.
 */
#include "model/numbering/numbering_settings.h"

#include <cmath>
#include <memory>

#include "core/text/numeric_helpers.h"
#include "core/paths/program_paths.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "platform/exceptions.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"

TNumberingSettings gNumberingSettings;

namespace {

const char* const cSection = "割付番号";

struct TLetterKey {
    int Slot;
    const char* Key;
    const char* Default;
};
// Slot is an index into KindLetters and must stay below its size of 21. Slots without a row here
// (0, 1, 7, 8, 19 and 20) keep the state that the reset in ReadNumberingSettings gives them.
const TLetterKey cLetterKeys[] = {
    {2, "文字_通柱", ""},   {3, "文字_管柱", "K"},  {4, "文字_ベ柱", "G"},   {5, "文字_独柱", "G"},
    {6, "文字_間柱", "M"},  {9, "文字_束", "T"},    {10, "文字_土台", "D"},  {11, "文字_大引", "O"},
    {12, "文字_梁", "H"},   {13, "文字_棟木", "N"}, {14, "文字_母屋", "M"},  {15, "文字_隅木", "S"},
    {16, "文字_谷木", "T"}, {17, "文字_登り梁", "B"}, {18, "文字_根太", "N"},
};

// A name holds at most 20 characters, so wider padding only cuts the number
// away; the clamp also keeps an absurd setting from building a huge text.
constexpr Integer cMaxDigits = 20;

}  // namespace

void ReadNumberingSettings(const TMemIniFile& Ini, Byte LayoutCorner, TNumberingSettings& s) {
    s = TNumberingSettings{};
    if (Ini.ReadBool(cSection, "外周部材の検索", true)) {
        s.OuterSearch = Ini.ReadInteger(cSection, "部材の割付順序", 0) == 0 ? 1 : 2;
        s.OuterTurn = Ini.ReadInteger(cSection, "外周検索の向き", 1) != 0 ? 1 : -1;
    } else {
        s.OuterSearch = 0;
        s.OuterTurn = 0;
    }
    // The order knows only the two axes; anything else is the default.
    Integer axis = Ini.ReadInteger(cSection, "部材検索の方向", 0);
    s.SearchAxis = axis == 1 ? 1 : 0;
    s.AlignDirections = Ini.ReadBool(cSection, "部材の向き揃え", false);
    // The key says to ignore the distinction, hence the negation: main beams are split only when
    // it is switched off.
    s.SplitMainBeams = !Ini.ReadBool(cSection, "大梁小梁を無視", true);
    Integer digits = Ini.ReadInteger(cSection, "番号桁数", 3);
    // Clamped before the cast, which would otherwise wrap: -1 gives 0 and 300 gives 20.
    s.NumberDigits = static_cast<Byte>(digits < 0 ? 0 : digits > cMaxDigits ? cMaxDigits : digits);
    for (const TLetterKey& k : cLetterKeys) s.KindLetters[static_cast<size_t>(k.Slot)] = Ini.ReadString(cSection, k.Key, k.Default);
    // A sign of +1 means that coordinates grow away from the corner. Corner 1 thus starts at the
    // largest X and smallest Y, and an unlisted value at the smallest of both.
    switch (LayoutCorner) {
        case 1: s.CornerSignX = -1, s.CornerSignY = 1; break;
        case 2: s.CornerSignX = 1, s.CornerSignY = -1; break;
        case 3: s.CornerSignX = -1, s.CornerSignY = -1; break;
        default: s.CornerSignX = 1, s.CornerSignY = 1; break;
    }
}

void LoadNumberingSettings(const BuildingModel& Building) {
    // Numbering runs inside a save: an unreadable 環境.ini gives the defaults
    // like a missing one instead of stopping the save.
    std::unique_ptr<TMemIniFile> ini;
    try {
        ini = std::make_unique<TMemIniFile>(gIniFile);
    } catch (const Exception&) {
        ini = std::make_unique<TMemIniFile>("");
    }
    ReadNumberingSettings(*ini, Building.Info.LayoutCorner, gNumberingSettings);
}

// Pads but never cuts: with Width 3, 7 gives 007 and 1234 stays 1234.
std::string ZeroPadNumber(Byte Width, Int64 N) {
    std::string t = IntToStr(N);
    if (t.size() < Width) t.insert(0, Width - t.size(), '0');
    return t;
}

// The remainder picks the letter and the quotient the number of primes: 28 gives 27 % 26 = 1, so
// B, and 27 / 26 = 1, so B'.
std::string AlphaSuffix(Integer N) {
    if (N < 1) return {};
    std::string s(1, static_cast<char>('A' + (N - 1) % 26));
    s.append(static_cast<size_t>((N - 1) / 26), '\'');
    return s;
}

bool NeedsNumber(Byte Mode, std::string_view Name) { return Mode == 0 || (Mode == 1 && Name.empty()); }

Integer NumberOfName(std::string_view Name) {
    const std::string t = FormatFloatTrim(15, StrToFloatLoose(Name));
    // K1005 is read as 1005, loses its first digit and leaves 005, so 5. A text of one character
    // is used whole, since nothing would remain after the cut.
    Integer v = 0;
    // The first digit is the storey digit of a composed name.
    if (!TryStrToInt(t.size() == 1 ? std::string_view(t) : std::string_view(t).substr(1), v)) return 0;
    return v;
}

Integer NumericValueOfName(std::string_view Name) {
    const Extended v = std::nearbyint(StrToFloatLoose(Name));
    // Written as a negated range test so that NaN also ends up at 0; converting a value outside
    // the range to an integer would be undefined.
    if (!(v >= INT32_MIN && v <= INT32_MAX)) return 0;
    return static_cast<Integer>(v);
}

Integer NumberCounter(BuildingModel& Building, int Slot, int Level) {
    return Building.Lists.WariNameCnt.GetCounter(Slot).GetValue(Level);
}

void SetNumberCounter(BuildingModel& Building, int Slot, int Level, Integer Value) {
    Building.Lists.WariNameCnt.GetCounter(Slot).SetValue(Level, Value);
}

namespace {

// The largest number read from the names of a slot's members on a level.
Integer LargestNumberOfSlot(const BuildingModel& Building, Byte Slot, Byte Level) {
    // Starting at 0 means that empty tables, unreadable names and negative values all give 0.
    Integer best = 0;
    auto take = [&best](Integer v) {
        if (v > best) best = v;
    };
    switch (Slot) {
        case cCounterColumn:
            for (int32_t i = 1; i <= Building.Columns.Count(); ++i)
                if (Building.Columns[i].FloorLo == Level) take(NumberOfName(Building.Columns[i].Name.str()));
            break;
        case cCounterBeam:
            for (int32_t i = 1; i <= Building.Beams.Count(); ++i)
                if (Building.Beams[i].Floor == Level) take(NumberOfName(Building.Beams[i].Name.str()));
            break;
        // Sills and sleepers are searched across the whole table; Level does not narrow them down.
        case cCounterSill:
            for (int32_t i = 1; i <= Building.Sills.Count(); ++i) take(NumberOfName(Building.Sills[i].Name.str()));
            break;
        case cCounterSleeper:
            for (int32_t i = 1; i <= Building.Sleepers.Count(); ++i)
                take(NumberOfName(Building.Sleepers[i].Name.str()));
            break;
        case cCounterStrut:
            for (int32_t i = 1; i <= Building.Tuka.Count(); ++i)
                if (Building.Tuka[i].Floor1 == Level) take(NumberOfName(Building.Tuka[i].Name.str()));
            break;
        case 5: case 6: case 7: case 8: case 9: {
            // Slots 5 to 9 stand for the kinds 17 to 21, so slot 7 searches kind 19.
            const Byte kind = static_cast<Byte>(17 + Slot - 5);
            for (int32_t i = 1; i <= Building.Rosu.Count(); ++i)
                if (Building.Rosu[i].Floor == Level && Building.Rosu[i].Kind == kind)
                    take(NumberOfName(Building.Rosu[i].Name.str()));
            break;
        }
        case cCounterFloor:
            for (int32_t i = 1; i <= Building.Floors.Count(); ++i)
                if (Building.Floors[i].Floor == Level) take(NumericValueOfName(Building.Floors[i].Name.str()));
            break;
        default: break;
    }
    return best;
}

}  // namespace

void InitNumberCounter(BuildingModel& Building, Byte Mode, Byte Slot, Byte Level) {
    if (Mode != 1) {
        SetNumberCounter(Building, Slot, Level, 0);
        return;
    }
    if (NumberCounter(Building, Slot, Level) != 0) return;  // numbers handed out earlier stay reserved
    // With K1005 and K1012 as the column names of level 1, the counter becomes 12.
    SetNumberCounter(Building, Slot, Level, LargestNumberOfSlot(Building, Slot, Level));
}

// With 3 digits, K, 1 and 5 give K1005. NumberOfName takes off exactly one digit, so reading the
// serial back relies on a storey from 1 to 9.
std::string ComposeMemberName(const std::string& Letter, int Storey, Int64 Serial) {
    return Letter + IntToStr(Storey) + ZeroPadNumber(gNumberingSettings.NumberDigits, Serial);
}
