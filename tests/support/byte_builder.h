#pragma once

// Builds the bytes of a record or a file as the formats store them,
// little-endian, one value at a time: b.i32(3).f64(1.5).text(20, "桁").
// The bytes are put together by shifts, not copied from memory, so a test
// built with it checks a reader independently of how the reader takes them.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

struct TByteBuilder {
    std::string b;  // the bytes so far

    TByteBuilder& u8(uint32_t v) { return Le(v & 0xFF, 1); }
    TByteBuilder& i16(int32_t v) { return Le(static_cast<uint16_t>(v), 2); }
    TByteBuilder& i32(int64_t v) { return Le(static_cast<uint32_t>(v), 4); }
    TByteBuilder& u32(uint32_t v) { return Le(v, 4); }
    TByteBuilder& i64(int64_t v) { return Le(static_cast<uint64_t>(v), 8); }
    TByteBuilder& f64(double v);
    // Several doubles in a row (a point: f64s({x, y, z})).
    TByteBuilder& f64s(std::initializer_list<double> vs) {
        for (double v : vs) f64(v);
        return *this;
    }
    TByteBuilder& raw(std::string_view bytes) {
        b += bytes;
        return *this;
    }
    TByteBuilder& zeros(size_t n) { return fill(n, 0); }
    TByteBuilder& fill(size_t n, uint8_t v) {
        b.append(n, static_cast<char>(v));
        return *this;
    }
    // A fixed text field Text[n]: length byte, then n bytes, zero filled.
    TByteBuilder& text(size_t n, std::string_view t);
    // An Int32 length, then the bytes.
    TByteBuilder& str(std::string_view t) { return i32(static_cast<int64_t>(t.size())).raw(t); }
    // A sized item: an Int32 length that counts itself, then the body.
    TByteBuilder& sized(const TByteBuilder& body) { return i32(static_cast<int64_t>(body.b.size()) + 4).raw(body.b); }

    // n distinct values base, base + 1, ... so that a field read from the
    // wrong place shows.
    TByteBuilder& f64Run(double base, int n) {
        for (int i = 0; i < n; ++i) f64(base + i);
        return *this;
    }
    TByteBuilder& u8Run(uint32_t base, int n) {
        for (int i = 0; i < n; ++i) u8(base + static_cast<uint32_t>(i));
        return *this;
    }

    size_t size() const { return b.size(); }

private:
    TByteBuilder& Le(uint64_t v, int n) {
        for (int k = 0; k < n; ++k) b.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
        return *this;
    }
};
