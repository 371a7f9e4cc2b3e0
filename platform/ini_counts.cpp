#include "platform/ini_counts.h"

#include <algorithm>
#include <string>

#include "platform/ini_file.h"
#include "platform/mbcs.h"
#include "platform/string_list.h"

Integer HighestNumberedKey(const TMemIniFile& Ini, std::string_view Section, std::string_view Prefix) {
    TStringList keys;
    Ini.ReadSection(Section, keys);
    const std::string upperPrefix = AnsiUpperCase(Prefix);
    Integer highest = 0;
    for (int i = 0; i < keys.Count(); ++i) {
        const std::string key = AnsiUpperCase(keys[i]);
        if (key.size() <= upperPrefix.size() || key.compare(0, upperPrefix.size(), upperPrefix) != 0) continue;
        const std::string digits = key.substr(upperPrefix.size());
        if (digits.size() > 9 || digits[0] == '0') continue;
        bool plain = true;
        for (char c : digits) plain = plain && c >= '0' && c <= '9';
        if (plain) highest = std::max<Integer>(highest, static_cast<Integer>(std::stol(digits)));
    }
    return highest;
}
