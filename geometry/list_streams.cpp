/*
 * Reads and writes the raw parts of a stored list: a four-byte count first, then the element
 * bytes, with EReadError on a short read.
 */
#include <string>

#include "geometry/number_lists.h"
#include "platform/streams.h"

namespace {

const char* const cBadListData = "データが壊れています（リストの件数が読めません）";

}  // namespace

int32_t ReadListCount(TStream& Stream, int64_t ElementBytes) {
    int32_t n = 0;
    if (Stream.Read(&n, 4) != 4) throw EReadError(cBadListData);
    if (n < 0) throw EReadError(cBadListData);
    // Never trust a count from a file for the allocation it causes.
    int64_t left = Stream.Size() - Stream.Position();
    // Multiplied in 64 bits so that a large count cannot overflow; 1000 elements of 8 bytes need
    // 8000 bytes left.
    if (ElementBytes > 0 && static_cast<int64_t>(n) * ElementBytes > left) throw EReadError(cBadListData);
    return n;
}

void ReadListBytes(TStream& Stream, void* Buffer, int64_t Bytes) {
    if (Bytes <= 0) return;
    if (Stream.Read(Buffer, Bytes) != Bytes) throw EReadError(cBadListData);
}

void WriteListBytes(TStream& Stream, const void* Buffer, int64_t Bytes) {
    if (Bytes <= 0) return;
    Stream.WriteBuffer(Buffer, Bytes);
}
