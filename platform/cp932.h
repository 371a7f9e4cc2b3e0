#pragma once

#include <string>
#include <string_view>

// Conversion between the program's CP932 text and UTF-8, used only at the
// file-system and Qt edges. Characters with no CP932 form become '?';
// invalid input bytes become U+FFFD towards UTF-8.
std::string Cp932ToUtf8(std::string_view cp932);
std::string Utf8ToCp932(std::string_view utf8);

// True when b can start a double-byte CP932 character.
constexpr bool IsCp932LeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
