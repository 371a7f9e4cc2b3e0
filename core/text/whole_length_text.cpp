/*
 * Tells whether the text of a length is one complete number, and reads lengths from a settings
 * file on that basis. ReadWholeInnerLength puts the stored text through LengthTextWhole first; a
 * text that passes goes on to ReadInnerLength, any other is noted on the file and Default is
 * converted in its place.
 */
#include "core/text/whole_length_text.h"

#include <algorithm>

#include "core/text/numeric_helpers.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"

bool LengthTextWhole(std::string_view Text) {
    const std::string t = Trim(Text);
    if (t.empty()) return true;
    if (!InnerLengthTextFits(t)) return false;
    std::string plain = t;
    if (const size_t comma = t.find(','); comma != std::string::npos) {
        // Groups of three digits after each comma, up to the point.
        const size_t lead = t[0] == '-' || t[0] == '+' ? 1 : 0;
        const size_t end = std::min(t.find('.'), t.size());
        if (comma == lead || comma - lead > 3 || t.find(',', end) != std::string::npos) return false;
        // Steps from comma to comma. In "1,500" at goes from 1 to 5, the end, and the text passes;
        // in "1,50" the group would end at 5, past the end at 4, so it is refused.
        for (size_t at = comma; at < end; at += 4)
            if (t[at] != ',' || at + 4 > end || t.find_first_not_of("0123456789", at + 1) < at + 4) return false;
        plain.erase(std::remove(plain.begin(), plain.end(), ','), plain.end());
    }
    Extended x = 0;
    return TryStrToFloat(plain, x);
}

double ReadWholeInnerLength(const TMemIniFile& Ini, std::string_view Section, std::string_view Key,
                            std::string_view Default) {
    // A whole length fits: ReadInnerLength reads it as it stands.
    if (LengthTextWhole(Ini.ReadString(Section, Key, Default))) return ReadInnerLength(Ini, Section, Key, Default);
    Ini.NoteUnfit(Section, Key);
    return static_cast<double>(StrToInner100(Default));
}
