#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/cp932.h"

// Length of the longest prefix of s that fits in n bytes without splitting a
// double-byte CP932 character.
inline size_t Cp932FitLength(std::string_view s, size_t n) {
    if (s.size() <= n) return s.size();
    size_t i = 0;
    while (i < n) {
        size_t w = (IsCp932LeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) ? 2 : 1;
        if (i + w > n) break;
        i += w;
    }
    return i;
}

// A fixed text field of a binary record: one length byte and N bytes of CP932
// text, as the files store it. Unused bytes stay zero so files are repeatable.
template <size_t N>
struct TText {
    static_assert(N >= 1 && N <= 255, "a text field holds 1..255 bytes");
    uint8_t len = 0;
    char data[N] = {};

    std::string str() const {
        size_t n = len <= N ? len : N;  // a damaged length never reads past the field
        return std::string(data, n);
    }
    void set(std::string_view s) {
        size_t n = Cp932FitLength(s, N);
        std::memset(data, 0, N);
        if (n > 0) std::memcpy(data, s.data(), n);  // an empty view may carry a null pointer
        len = static_cast<uint8_t>(n);
    }
    TText& operator=(std::string_view s) {
        set(s);
        return *this;
    }
    bool empty() const { return len == 0; }
};
static_assert(sizeof(TText<20>) == 21);
