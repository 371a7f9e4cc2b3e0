/*
 * Appends a double as its bit pattern and text as a zero-padded field.
 */
#include "tests/support/byte_builder.h"

#include <bit>
#include <stdexcept>

TByteBuilder& TByteBuilder::f64(double v) { return Le(std::bit_cast<uint64_t>(v), 8); }

TByteBuilder& TByteBuilder::text(size_t n, std::string_view t) {
    // Otherwise n - t.size() would wrap, or u8 would cut a length over 255.
    if (t.size() > n || t.size() > 255) throw std::invalid_argument("text longer than its field");
    u8(static_cast<uint32_t>(t.size()));
    raw(t);
    return zeros(n - t.size());
}
