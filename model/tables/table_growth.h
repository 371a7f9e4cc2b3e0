#pragma once

#include <cstdint>

#include "platform/exceptions.h"

// Growth rule of the element and roof tables: n + 4 up to 8, n + 16 up to
// 64, then n + n div 4. Overflow raises EIntOverflow.
inline int32_t GrowCapacity(int32_t n) {
    int64_t c;
    if (n <= 8)
        c = int64_t(n) + 4;
    else if (n <= 64)
        c = int64_t(n) + 16;
    else
        c = int64_t(n) + n / 4;
    if (c > INT32_MAX) throw EIntOverflow("Integer overflow");
    return static_cast<int32_t>(c);
}

// Checked 32-bit increment of a count or counter.
inline int32_t CheckedInc(int32_t n) {
    if (n == INT32_MAX) throw EIntOverflow("Integer overflow");
    return n + 1;
}
