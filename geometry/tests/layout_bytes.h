#pragma once

// Expected stream bytes are assembled from the layout: little-endian Int32
// and IEEE doubles, written out byte by byte.

#include <cstdint>
#include <string>

#include "tests/support/byte_builder.h"

inline std::string I32(int32_t v) { return TByteBuilder().i32(v).b; }

inline std::string F64(double v) { return TByteBuilder().f64(v).b; }
