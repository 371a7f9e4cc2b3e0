#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// The LZSS + static Huffman coding of LZH archives (-lh5-, -lh6-, -lh7-)
// and the CRC-16 the archives carry.

// CRC-16 (polynomial 0xA001 reflected, initial 0) continued from `crc`.
uint16_t LzhCrc16(uint16_t crc, const void* data, size_t size);

// Receives decoded bytes in order.
using TLzhSink = std::function<void(const uint8_t* data, size_t size)>;

// Window size in bits of a method: 13 (-lh5-), 15 (-lh6-), 16 (-lh7-).
constexpr int cLzhDictBitsLh5 = 13;
constexpr int cLzhDictBitsLh6 = 15;
constexpr int cLzhDictBitsLh7 = 16;

// Decodes exactly `originalSize` bytes from `packed` and returns their CRC-16.
// Raises ELzhError (cLzhErrBroken) on a damaged or truncated stream; the sizes
// come from the archive, so nothing is allocated from them.
uint16_t LzhDecode(int dictBits, const uint8_t* packed, size_t packedSize, uint64_t originalSize,
                   const TLzhSink& sink);

// Compresses `data` as -lh5- (8 KiB window).
std::vector<uint8_t> LzhEncodeLh5(const uint8_t* data, size_t size);
