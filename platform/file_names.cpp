#include "platform/file_names.h"

#include <string>

#include "platform/cp932.h"

TFileNameFault FileNameFault(std::string_view Name, std::string_view Refused) {
    if (Name.empty()) return TFileNameFault::Empty;
    const std::string text = Cp932ToUtf8(Name);
    // Every byte that does not decode becomes U+FFFD; CP932 has no such
    // character of its own.
    if (text.find("\xEF\xBF\xBD") != std::string::npos) return TFileNameFault::Broken;
    // In UTF-8 a byte below 0x80 is always a character of its own.
    TFileNameFault fault = TFileNameFault::None;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '/' || c == '\\') return TFileNameFault::Separator;
        if (c < 0x20 || c == 0x7F) fault = TFileNameFault::Control;
        if (fault == TFileNameFault::None && c < 0x80 && Refused.find(ch) != std::string_view::npos)
            fault = TFileNameFault::Refused;
    }
    if (fault != TFileNameFault::None) return fault;
    if (text == "." || text == "..") return TFileNameFault::Dot;
    if (text[0] == '.') return TFileNameFault::Hidden;
    return TFileNameFault::None;
}
