/*
 * Builds and checks the fixed-size header of the data files. Writing and reading both take their
 * first 20 bytes from PutMagic, so the two cannot drift apart, and the version digits follow
 * directly after. The table of kinds supplies the word and the version for each kind.
 */
#include "core/text/data_file_header.h"

#include <cstring>

#include "platform/exceptions.h"

namespace {

constexpr char cMagicHead[] = "QMT Kolvanta ";  // 13 bytes, trailing blank included
constexpr size_t cMagicHeadLen = 13;
constexpr size_t cMagicLen = 20;
constexpr size_t cVersionOffset = 20;
constexpr size_t cVersionDigits = 6;
// The digits fill bytes 20 to 25, so the mark starts after one spare byte.
constexpr size_t cConvOffset = 27;

const TDataFileKindInfo cKinds[] = {
    {TDataFileKind::Plan, "平面", 10105},     {TDataFileKind::Roof, "屋根", 10030},
    {TDataFileKind::Nktn, "軒天", 10002},     {TDataFileKind::Kana, "仕口", 10020},
    {TDataFileKind::Keisan, "計算", 10009},   {TDataFileKind::StaKjn, "StaK", 10002},
    {TDataFileKind::StaPage, "StaP", 10001},  {TDataFileKind::StaNG, "StaN", 10001},
    {TDataFileKind::StaChkList, "StaC", 10001},
};

void PutMagic(TDataFileHeader& h, const TDataFileKindInfo& info) {
    std::memcpy(h.data(), cMagicHead, cMagicHeadLen);
    std::memcpy(h.data() + cMagicHeadLen, info.word, 4);
    std::memcpy(h.data() + cMagicHeadLen + 4, "ver", 3);
}

}  // namespace

const TDataFileKindInfo& DataFileKindInfo(TDataFileKind kind) {
    for (const auto& k : cKinds)
        if (k.kind == kind) return k;
    throw EAssertionFailed("DataFileKindInfo: unknown kind");
}

TDataFileHeader MakeDataFileHeader(TDataFileKind kind) {
    return MakeDataFileHeader(kind, DataFileKindInfo(kind).version);
}

TDataFileHeader MakeDataFileHeader(TDataFileKind kind, int32_t version) {
    // More than six digits would not fit, and a negative remainder would give characters that are
    // no digits.
    if (version < 0 || version > 999999) throw ERangeError("data file version out of range");
    TDataFileHeader h{};
    PutMagic(h, DataFileKindInfo(kind));
    // Filled from the last digit back, which pads with zeros: 10105 becomes "010105".
    for (size_t i = 0; i < cVersionDigits; ++i) {
        h[cVersionOffset + cVersionDigits - 1 - i] = static_cast<uint8_t>('0' + version % 10);
        version /= 10;
    }
    return h;
}

THeaderCheck ReadDataFileHeader(TDataFileKind kind, const uint8_t* bytes, size_t count,
                                TDataFileHeaderInfo& info) {
    TDataFileHeader h{};
    // With a count of 0 the pointer is not touched, so it may be null.
    if (count > 0) std::memcpy(h.data(), bytes, count < h.size() ? count : h.size());

    TDataFileHeader expected{};
    PutMagic(expected, DataFileKindInfo(kind));
    if (std::memcmp(h.data(), expected.data(), cMagicLen) != 0) return THeaderCheck::Foreign;

    int32_t version = 0;
    for (size_t i = 0; i < cVersionDigits; ++i) {
        uint8_t c = h[cVersionOffset + i];
        // A file cut off within the digits ends here too, since its padding is NUL. On this and
        // the Foreign result info keeps its old contents.
        if (c < '0' || c > '9') return THeaderCheck::BadVersion;
        version = version * 10 + (c - '0');
    }
    info.version = version;
    info.converted = kind == TDataFileKind::Plan && std::memcmp(h.data() + cConvOffset, "CONV", 4) == 0;
    return THeaderCheck::Ok;
}
