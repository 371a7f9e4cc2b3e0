#pragma once

// Test helpers of the result records: a record's stream form and counted
// values; bytes are assembled by hand with TByteBuilder.

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/streams.h"
#include "tests/support/byte_builder.h"

template <class T>
std::string Save(const T& Record) {
    TMemoryStream s;
    Record.SaveToStream(s);
    return s.Bytes();
}

// Reads the record; the stream position afterwards.
template <class T>
int64_t Load(T& Record, const std::string& Bytes, int32_t Version = 10009) {
    TMemoryStream s(Bytes);
    Record.LoadFromStream(Version, s);
    return s.Position();
}

// Distinct values that every rounding digit of the records keeps as they are.
struct TCounter {
    double N = 0;
    double Next() { return N += 1.5; }
    int32_t NextInt() { return static_cast<int32_t>(N += 1.5) * 7 + 3; }
};
