#pragma once

// Test helpers of the result records: bytes assembled by hand from the
// record layouts, and a record's stream form.

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/streams.h"

// Little-endian bytes.
struct TBytes {
    std::string S;
    TBytes& I32(int32_t V) {
        for (int i = 0; i < 4; ++i) S += static_cast<char>((static_cast<uint32_t>(V) >> (8 * i)) & 0xFF);
        return *this;
    }
    TBytes& U8(uint8_t V) {
        S += static_cast<char>(V);
        return *this;
    }
    TBytes& F64(double V) {
        uint64_t u;
        std::memcpy(&u, &V, 8);
        for (int i = 0; i < 8; ++i) S += static_cast<char>((u >> (8 * i)) & 0xFF);
        return *this;
    }
    TBytes& Zeros(size_t N) {
        S.append(N, '\0');
        return *this;
    }
};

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
