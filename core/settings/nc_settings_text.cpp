/*
 * Turns settings text into numbers and falls back to a fixed value where the text or position does
 * not fit. ReadHeldRowCount builds on ReadCountKey, and both report through AddProblem, so loading
 * can go on and the lines be shown later.
 */
#include "core/settings/nc_settings_text.h"

#include <algorithm>
#include <cmath>

#include "core/text/numeric_helpers.h"
#include "platform/ini_counts.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"

std::string RowItem(const TStringList& Items, int Index) {
    return Index >= 0 && Index < Items.Count() ? Items[Index] : std::string();
}

double RowItemInner(const TStringList& Items, int Index) {
    return Index >= 0 && Index < Items.Count() ? static_cast<double>(StrToInner100(Items[Index])) : 0.0;
}

int32_t ReadCountKey(const TMemIniFile& Ini, std::string_view Section, std::string_view Key, int32_t Default,
                     std::vector<std::string>* Problems) {
    // The default goes in as text, so a missing key parses to it and adds no problem line.
    std::string text = Ini.ReadString(Section, Key, std::to_string(Default));
    Integer value = 0;
    if (TryStrToInt(text, value)) return value;
    // Noted on the file too: its dialog must not store the default over it.
    if (!Trim(text).empty()) Ini.NoteUnfit(Section, Key);
    AddProblem(Problems, "[" + std::string(Section) + "] " + std::string(Key) + " の値「" + text +
                             "」が整数ではないため " + std::to_string(Default) + " としました。");
    return Default;
}

int32_t ReadHeldRowCount(const TMemIniFile& Ini, std::string_view Section, std::string_view Key,
                     std::string_view Prefix, int32_t DefaultedRows, std::vector<std::string>* Problems) {
    const int32_t count = ReadCountKey(Ini, Section, Key, 0, Problems);
    const int32_t held = HeldRowCount(NumberedKeys(Ini, Section, Prefix), count, DefaultedRows);
    // A negative count also passes through here unchanged; callers' loops then run zero times.
    if (count <= held) return count;
    AddProblem(Problems, "[" + std::string(Section) + "] " + std::string(Key) + " が " + std::to_string(count) +
                             " ですが、ファイルには " + std::to_string(held) + " 個しかないため、それだけを読みました。");
    return held;
}

void AddProblem(std::vector<std::string>* Problems, std::string Line) {
    // Null means that the caller wants no report.
    if (Problems) Problems->push_back(std::move(Line));
}

int32_t RoundInner(double Value) {
    // 2.5 gives 2 and 3.5 gives 4.
    double r = std::nearbyint(Value);
    // The negated test also catches NaN, which fails both comparisons.
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) return 0;
    return static_cast<int32_t>(r);
}
