/*
 * Holds the out-of-line failure paths of the result lists and the count of unread bytes their
 * loader checks against.
 */
#include "calc/results/basics/keisan_stream.h"

#include <cstdio>
#include <cstdlib>

void RaiseIndexRangeError() { throw ERangeError("Range check error"); }

void AbortKeptPositionMismatch(int64_t Key, int32_t Kept, int32_t Read) {
    std::fprintf(stderr,
                 "result list look-up of key %lld: kept position %d, read from the front %d "
                 "(a key was changed after the list had looked it up)\n",
                 static_cast<long long>(Key), static_cast<int>(Kept), static_cast<int>(Read));
    std::abort();
}

void RaiseKeisanFileDamaged() { throw EInOutError("計算結果ファイルが壊れています"); }

Int64 StreamRemaining(TStream& Stream) {
    const Int64 left = Stream.Size() - Stream.Position();
    // A position past the end counts as nothing left, so the loader then refuses any list count
    // above 0.
    return left < 0 ? 0 : left;
}
