#include "platform/lzh_codec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/lzh_error.h"

namespace {

std::vector<uint8_t> Decode(int bits, const std::vector<uint8_t>& packed, size_t size, uint16_t* crc = nullptr) {
    std::vector<uint8_t> out;
    uint16_t c = LzhDecode(bits, packed.data(), packed.size(), size,
                           [&](const uint8_t* d, size_t n) { out.insert(out.end(), d, d + n); });
    if (crc) *crc = c;
    return out;
}

// Most significant bit first, as the format stores its bit stream.
struct TBits {
    std::vector<uint8_t> bytes;
    int used = 0;
    void Put(int n, uint32_t v) {
        for (int i = n - 1; i >= 0; --i) {
            if (used % 8 == 0) bytes.push_back(0);
            if ((v >> i) & 1u) bytes.back() |= static_cast<uint8_t>(0x80u >> (used % 8));
            ++used;
        }
    }
};

TEST(LzhCodec, Crc16IsTheArcCrc) {
    // Published check value of CRC-16/ARC, the CRC of LZH archives.
    EXPECT_EQ(LzhCrc16(0, "123456789", 9), 0xBB3D);
    // Continuing over pieces gives the same value.
    EXPECT_EQ(LzhCrc16(LzhCrc16(0, "1234", 4), "56789", 5), 0xBB3D);
}

// Streams assembled by hand from the block layout: 16-bit symbol count, the
// code-length alphabet (5-bit count, 3-bit lengths, 2-bit zero run after the
// third), the literal/length lengths (9-bit count, runs of zeros as symbols
// 0..2) and the position lengths (4-bit count for -lh5-).
TEST(LzhCodec, DecodesHandAssembledBlocks) {
    // Two literal/length symbols s1 < s2 (at least 21 apart), each with a
    // 1-bit code.
    auto twoSymbolBlock = [](TBits& b, int symbols, int s1, int s2) {
        b.Put(16, static_cast<uint32_t>(symbols));
        b.Put(5, 4);  // code-length alphabet: lengths of symbols 0..3
        b.Put(3, 0);
        b.Put(3, 0);
        b.Put(3, 1);  // symbol 2 (long zero run): code 0
        b.Put(2, 0);  // no extra zeros after the third
        b.Put(3, 1);  // symbol 3 (length 1): code 1
        b.Put(9, static_cast<uint32_t>(s2 + 1));
        b.Put(1, 0);
        b.Put(9, static_cast<uint32_t>(s1 - 20));  // s1 zeros
        b.Put(1, 1);                               // s1 has length 1
        b.Put(1, 0);
        b.Put(9, static_cast<uint32_t>(s2 - s1 - 1 - 20));
        b.Put(1, 1);  // s2 has length 1
    };
    {
        TBits b;
        twoSymbolBlock(b, 4, 'A', 'a');
        b.Put(4, 0);  // positions: none used, single symbol 0
        b.Put(4, 0);
        b.Put(1, 0);
        b.Put(1, 1);
        b.Put(1, 1);
        b.Put(1, 0);
        std::vector<uint8_t> out = Decode(cLzhDictBitsLh5, b.bytes, 4);
        EXPECT_EQ(std::string(out.begin(), out.end()), "AaaA");
    }
    {
        // 'x' then a match of length 4 (symbol 257) at distance 1.
        TBits b;
        twoSymbolBlock(b, 2, 'x', 257);
        b.Put(4, 0);
        b.Put(4, 0);  // the one position code: 0 = distance 1
        b.Put(1, 0);
        b.Put(1, 1);
        std::vector<uint8_t> out = Decode(cLzhDictBitsLh5, b.bytes, 5);
        EXPECT_EQ(std::string(out.begin(), out.end()), "xxxxx");
    }
    {
        // One symbol everywhere: three literals 'A' with no code bits.
        TBits b;
        b.Put(16, 3);
        b.Put(5, 0);
        b.Put(5, 0);
        b.Put(9, 0);
        b.Put(9, 'A');
        b.Put(4, 0);
        b.Put(4, 0);
        std::vector<uint8_t> out = Decode(cLzhDictBitsLh5, b.bytes, 3);
        EXPECT_EQ(std::string(out.begin(), out.end()), "AAA");
    }
}

std::vector<uint8_t> Sample(const std::string& kind, size_t n, uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<uint8_t> v(n);
    if (kind == "random") {
        for (auto& b : v) b = static_cast<uint8_t>(rng());
    } else if (kind == "zeros") {
        // all zero
    } else if (kind == "text") {
        static const char* words[] = {"柱 ", "梁 ", "土台 ", "壁量 ", "120x120 ", "\r\n", "QMT ", "0.5 "};
        std::string s;
        while (s.size() < n) s += words[rng() % 8];
        std::memcpy(v.data(), s.data(), n);
    } else if (kind == "far") {
        // A block repeated at exactly the window size: the longest distance.
        for (size_t i = 0; i < n; ++i) v[i] = i < 8192 ? static_cast<uint8_t>(rng()) : v[i - 8192];
    } else if (kind == "skewed") {
        // Frequencies that grow like Fibonacci numbers, so an unlimited
        // Huffman code would need more than 16 bits.
        std::vector<uint8_t> s;
        uint64_t a = 1, b = 1;
        for (int sym = 0; sym < 24 && s.size() < n; ++sym) {
            for (uint64_t k = 0; k < a && s.size() < n; ++k) s.push_back(static_cast<uint8_t>(sym * 7));
            uint64_t c = a + b;
            a = b;
            b = c;
        }
        std::shuffle(s.begin(), s.end(), rng);
        s.resize(n, 0);
        v = s;
    }
    return v;
}

TEST(LzhCodec, RoundTripsAndCrcMatches) {
    struct Case {
        const char* kind;
        size_t size;
    };
    const Case cases[] = {{"random", 1},   {"zeros", 2},      {"text", 3},        {"zeros", 257},
                          {"zeros", 300000}, {"text", 200000}, {"random", 70000}, {"far", 40000},
                          {"skewed", 120000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.size));
        std::vector<uint8_t> data = Sample(c.kind, c.size, 7);
        std::vector<uint8_t> packed = LzhEncodeLh5(data.data(), data.size());
        uint16_t crc = 0;
        EXPECT_EQ(Decode(cLzhDictBitsLh5, packed, data.size(), &crc), data);
        EXPECT_EQ(crc, LzhCrc16(0, data.data(), data.size()));
        if (std::string(c.kind) == "zeros" && c.size > 1000) {
            EXPECT_LT(packed.size(), c.size / 100);
        }
        if (std::string(c.kind) == "far") {
            EXPECT_LT(packed.size(), c.size * 3 / 4);
        }
    }
}

TEST(LzhCodec, DamagedStreamsFailCleanly) {
    std::vector<uint8_t> data = Sample("text", 50000, 3);
    std::vector<uint8_t> packed = LzhEncodeLh5(data.data(), data.size());
    const uint16_t good = LzhCrc16(0, data.data(), data.size());
    // Cut short: always an error, never a read past the end.
    for (size_t cut : {size_t(0), size_t(1), size_t(5), packed.size() / 2, packed.size() - 3}) {
        std::vector<uint8_t> part(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_THROW(Decode(cLzhDictBitsLh5, part, data.size()), ELzhError) << cut;
    }
    // Flipped bytes: an error or a CRC that differs, under the sanitizers.
    std::mt19937 rng(11);
    for (int round = 0; round < 200; ++round) {
        std::vector<uint8_t> bad = packed;
        for (int k = 0; k < 3; ++k) bad[rng() % bad.size()] ^= static_cast<uint8_t>(1u << (rng() % 8));
        for (int bits : {cLzhDictBitsLh5, cLzhDictBitsLh7}) {
            try {
                uint16_t crc = 0;
                std::vector<uint8_t> out = Decode(bits, bad, data.size(), &crc);
                EXPECT_EQ(out.size(), data.size());
                if (out != data) {
                    EXPECT_NE(crc, good);
                }
            } catch (const ELzhError& e) {
                EXPECT_EQ(e.Code(), cLzhErrBroken);
            }
        }
    }
}

}  // namespace
