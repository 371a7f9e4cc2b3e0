#pragma once

// Character-aware routines for CP932 text (lead bytes 0x81-0x9F, 0xE0-0xFC).

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/cp932.h"
#include "platform/text_field.h"

enum TMbcsByteType { mbSingleByte, mbLeadByte, mbTrailByte };

// Kind of byte `index` (1-based) of s, walking from the start: a lead byte
// followed by another byte makes that byte a trail byte. Out of range gives
// mbSingleByte.
TMbcsByteType ByteType(std::string_view s, int index);
// Same with a 0-based index.
TMbcsByteType StrByteType(std::string_view s, size_t index);
// True for a valid trail byte (0x40-0x7E, 0x80-0xFC).
constexpr bool IsCp932TrailByte(unsigned char b) {
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}
// Byte length (1 or 2) of the character that starts at byte `index` (0-based).
size_t Cp932CharSize(std::string_view s, size_t index);

// Upper/lower case of ASCII letters and, with fullWidth, of the full-width
// Latin letters; double-byte characters are stepped over whole, so a trail
// byte in 'a'..'z' is never changed.
std::string Cp932MapCase(std::string_view s, bool upper, bool fullWidth);
// Upper/lower case of ASCII letters and of the full-width Latin letters;
// other double-byte characters are left whole.
std::string AnsiUpperCase(std::string_view s);
std::string AnsiLowerCase(std::string_view s);
// Compares as AnsiUpperCase/byte order: <0, 0, >0.
int AnsiCompareText(std::string_view a, std::string_view b);
int AnsiCompareStr(std::string_view a, std::string_view b);
bool AnsiSameText(std::string_view a, std::string_view b);
// 1-based byte position of sub in s matching only at character starts; 0
// when absent.
int AnsiPos(std::string_view sub, std::string_view s);
// 1-based byte position of the last byte of s that is one of `delimiters`
// (single-byte characters only); 0 when none.
int LastDelimiter(std::string_view delimiters, std::string_view s);

// Characters index .. index + count - 1 (1-based); a lead byte followed by a
// valid trail byte is one character, every other byte one character. An
// empty s, index 0 or count <= 0 gives "".
std::string MbcsCopy(std::string_view s, int index, int count);

// The longest prefix of s within n bytes that splits no character.
inline std::string Cp932Cut(std::string_view s, size_t n) {
    return std::string(s.substr(0, Cp932FitLength(s, n)));
}
// Exactly n bytes: cut on a character boundary, then padded with blanks.
std::string Cp932FixedWidth(std::string_view s, size_t n);
// Length in bytes, not characters: the record fields and file columns are
// sized in CP932 bytes.
inline size_t Cp932ByteLength(std::string_view s) { return s.size(); }
// Display columns: a double-byte character is 2 columns, any single byte
// (half-width katakana included) is 1, so this equals the byte length for
// valid text; a dangling lead byte counts 1.
size_t Cp932ColumnWidth(std::string_view s);
// Exactly n bytes, right-aligned: cut on a character boundary, then blanks
// in front.
std::string Cp932FixedWidthRight(std::string_view s, size_t n);
