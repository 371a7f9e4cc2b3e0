#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The 64-byte text header that starts every record-structured data file:
// "QMT Kolvanta " + 4-byte kind word + "ver" + six version digits, NUL padded.
constexpr size_t cDataFileHeaderSize = 64;
using TDataFileHeader = std::array<uint8_t, cDataFileHeaderSize>;

// The kinds of data file and the versions their current writers put in.
enum class TDataFileKind { Plan, Roof, Nktn, Kana, Keisan, StaKjn, StaPage, StaNG, StaChkList };

struct TDataFileKindInfo {
    TDataFileKind kind;
    const char* word;  // 4 bytes of CP932: two kanji or four letters
    int32_t version;   // the version the current writer stamps
};

const TDataFileKindInfo& DataFileKindInfo(TDataFileKind kind);

// Header a writer of this program puts in front of the body.
TDataFileHeader MakeDataFileHeader(TDataFileKind kind);
TDataFileHeader MakeDataFileHeader(TDataFileKind kind, int32_t version);

struct TDataFileHeaderInfo {
    int32_t version = 0;
    bool converted = false;  // plan data made by an outside conversion ("CONV")
};

enum class THeaderCheck { Ok, Foreign, BadVersion };

// Checks the first bytes of a file (fewer than 64 count as NUL-padded).
// Foreign when the magic is not this kind's; BadVersion when the six digits
// are not a decimal number.
THeaderCheck ReadDataFileHeader(TDataFileKind kind, const uint8_t* bytes, size_t count,
                                TDataFileHeaderInfo& info);
