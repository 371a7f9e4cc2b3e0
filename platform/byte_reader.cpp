/*
 * Checks a position or count against the size before using it and raises EByteRangeError when it
 * does not fit; ReadPadded fills with zeros instead.
 */
#include "platform/byte_reader.h"

#include <algorithm>

namespace {

[[noreturn]] void PastTheEnd() { throw EByteRangeError("ファイルが途中で終わっています"); }
[[noreturn]] void SeekPastTheEnd() { throw EByteRangeError("ファイルの終わりを越えています"); }

}  // namespace

void TByteReader::Seek(size_t Pos) {
    if (Pos > fSize) SeekPastTheEnd();
    fPos = Pos;
}

void TByteReader::Skip(int64_t Count) {
    if (Count < 0 || static_cast<uint64_t>(Count) > Left()) PastTheEnd();
    fPos += static_cast<size_t>(Count);
}

const uint8_t* TByteReader::At(size_t Pos, size_t Count) const {
    // Subtracting after the first test avoids the wrap-around that Pos + Count could have.
    if (Pos > fSize || Count > fSize - Pos) PastTheEnd();
    return fData + Pos;
}

const uint8_t* TByteReader::Take(size_t Count) {
    const uint8_t* p = At(fPos, Count);
    fPos += Count;
    return p;
}

void TByteReader::ReadPadded(void* Out, size_t Count) {
    std::memset(Out, 0, Count);
    // With size 10 and position 8, a Count of 4 copies 2 bytes, leaves 2 zero and ends at position
    // 12.
    const size_t have = fPos < fSize ? std::min(Count, fSize - fPos) : 0;
    Copy(Out, fData + fPos, have);
    fPos += Count;  // past the end it only counts on, as a longer record would
}
