/*
 * Finds the row numbers that a section's key names hold and bounds a count by them. NumberedNames
 * does the parsing, and HeldEntryCount merges its results over several prefixes, shifts them to
 * rows from 1 and leaves the bounding to HeldRowCount.
 */
#include "platform/ini_counts.h"

#include <algorithm>
#include <string>

#include "platform/ini_file.h"
#include "platform/mbcs.h"
#include "platform/string_list.h"

std::vector<Integer> NumberedNames(const TStringList& Names, std::string_view Prefix) {
    const std::string upperPrefix = AnsiUpperCase(Prefix);
    std::vector<Integer> numbers;
    for (int i = 0; i < Names.Count(); ++i) {
        const std::string name = AnsiUpperCase(Names[i]);
        // A name equal to the prefix is skipped too, so digits[0] below exists.
        if (name.size() <= upperPrefix.size() || name.compare(0, upperPrefix.size(), upperPrefix) != 0) continue;
        const std::string_view digits = std::string_view(name).substr(upperPrefix.size());
        // Nine digits stay below 2^31, so n cannot overflow 32 bits.
        if (digits.size() > 9 || digits[0] == '0') continue;
        Integer n = 0;
        bool plain = true;
        for (char c : digits) {
            plain = plain && c >= '0' && c <= '9';
            if (plain) n = n * 10 + (c - '0');
        }
        if (plain) numbers.push_back(n);
    }
    // Names differing only in case give the same number; unique drops repeats only when they are
    // neighbours, hence the sort.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

std::vector<Integer> NumberedKeys(const TMemIniFile& Ini, std::string_view Section, std::string_view Prefix) {
    TStringList keys;
    Ini.ReadSection(Section, keys);
    return NumberedNames(keys, Prefix);
}

std::vector<Integer> HeldNumbersUpTo(std::vector<Integer> Held, Integer Count) {
    // Held must be ascending for the binary search. As row numbers start at 1, a Count of zero or
    // less leaves none.
    Held.erase(std::upper_bound(Held.begin(), Held.end(), std::max<Integer>(Count, 0)), Held.end());
    return Held;
}

Integer HeldRowCount(const std::vector<Integer>& Held, Integer Count, Integer DefaultedRows) {
    if (Count <= 0) return 0;
    // With rows 1, 2 and 900 held, Count 1000 and no defaulted rows, the limit is 3 + 0 + 256 =
    // 259, so 900 is passed over and the result is 2.
    const Int64 limit = static_cast<Int64>(Held.size()) + std::max<Integer>(DefaultedRows, 0) + cMissingRowsAllowed;
    Integer extent = std::max<Integer>(DefaultedRows, 0);
    for (Integer n : Held)
        if (n <= limit) extent = std::max(extent, n);
    return std::min(Count, extent);
}

Integer HeldEntryCount(const TMemIniFile& Ini, std::string_view Section, std::span<const std::string_view> Prefixes,
                       Integer Count, Integer First, Integer DefaultedRows) {
    TStringList keys;
    Ini.ReadSection(Section, keys);
    std::vector<Integer> rows;
    for (std::string_view prefix : Prefixes) {
        // Entry n is row n - First + 1; a list from 0 has its "0" written plainly too.
        for (Integer n : NumberedNames(keys, prefix))
            if (n >= First) rows.push_back(n - First + 1);
        if (First == 0 && Ini.ValueExists(Section, std::string(prefix) + "0")) rows.push_back(1);
    }
    std::sort(rows.begin(), rows.end());
    // Several prefixes may hold the same row; counted twice, it would raise the limit, which grows
    // with the size of Held.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return HeldRowCount(rows, Count, DefaultedRows);
}
