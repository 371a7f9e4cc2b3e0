#pragma once

// Expected stream bytes are assembled from the layout: little-endian Int32
// and IEEE doubles, written out byte by byte.

#include <cstdint>
#include <cstring>
#include <string>

inline std::string I32(int32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
    return s;
}

inline std::string F64(double v) {
    uint64_t u;
    std::memcpy(&u, &v, 8);
    std::string s(8, '\0');
    for (int i = 0; i < 8; ++i) s[i] = static_cast<char>((u >> (8 * i)) & 0xFF);
    return s;
}
