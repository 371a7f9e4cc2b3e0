#pragma once

#include <cstdint>

// The numeric types the program's records and formulas are written in.
using Extended = long double;  // 80-bit on x86-64
using Double = double;
using Single = float;
using Integer = int32_t;
using Cardinal = uint32_t;
using SmallInt = int16_t;
using ShortInt = int8_t;
using Word = uint16_t;
using Byte = uint8_t;
using Int64 = int64_t;

static_assert(sizeof(Extended) >= 10, "Extended must be at least 80-bit");
