/*
 * Rounds result values at a decimal place by mode, converts millimetres to metres, and swaps
 * memory blocks. The rounding functions multiply by a power of ten, cut to a whole number and
 * divide back; RoundByMode turns the stored digit into their n by changing its sign.
 */
#include "calc/results/basics/keisan_rounding.h"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "platform/exceptions.h"

namespace {

// The scale is an integer power of ten held as a double; the rest of the
// arithmetic stays at 80 bits, as the stored results were made that way.
// The powers in use come from a table taken from std::pow once, so every
// value is the one std::pow gives.
double ScaleFor(int32_t n) {
    constexpr int32_t cLow = -64, cHigh = 64;
    static const std::array<double, cHigh - cLow + 1> table = [] {
        std::array<double, cHigh - cLow + 1> t{};
        for (int32_t k = cLow; k <= cHigh; ++k) t[static_cast<size_t>(k - cLow)] = std::pow(10.0, static_cast<double>(k));
        return t;
    }();
    // Both n = 0 and n = 1 give scale 1. Digit -3 arrives as n = 3 and scales by 100, keeping two
    // decimals; digit 2 arrives as n = -2 and scales by 0.01, giving multiples of 100.
    const int32_t k = n >= 1 ? n - 1 : n;
    if (k < cLow || k > cHigh) return std::pow(10.0, static_cast<double>(k));
    return table[static_cast<size_t>(k - cLow)];
}

void CheckDigit(int32_t digit) {
    if (digit < std::numeric_limits<int16_t>::min() || digit > std::numeric_limits<int16_t>::max())
        throw ERangeError("Range check error");
}

}  // namespace

Extended RoundHalfUpAtDigit(int32_t n, Extended x) { return RoundHalfUpScaled(ScaleFor(n), x); }

Extended RoundUpAtDigit(int32_t n, Extended x) {
    const Extended p = ScaleFor(n);
    // Adding 0.9 rather than 1 keeps whole values and drops a fraction below a tenth: at scale 1,
    // 2.05 gives 2 and 2.15 gives 3. Negative values are cut towards zero, which is already up.
    if (x >= 0) return std::trunc(x * p + 0.9L) / p;
    return std::trunc(x * p) / p;
}

Extended RoundDownAtDigit(int32_t n, Extended x) {
    const Extended p = ScaleFor(n);
    if (x >= 0) return std::trunc(x * p) / p;
    // The mirror of rounding up: at scale 1, -2.15 gives -3 while -2.05 gives -2.
    return std::trunc(x * p - 0.9L) / p;
}

Extended RoundByMode(int16_t digit, uint8_t mode, Extended x) {
    if (digit == 0) return x;
    const int32_t n = -static_cast<int32_t>(digit);
    switch (mode) {
        case 0:
            return RoundHalfUpAtDigit(n, x);
        case 1:
            return RoundUpAtDigit(n, x);
        case 2:
            return RoundDownAtDigit(n, x);
        default:
            return x;
    }
}

void ThrowRoundingModeRange() { throw ERangeError("Range check error"); }

double MmToMetresRounded(int32_t digit, double x) {
    // Must precede the cast to int16_t, which would turn 70000 into 4464 and round at a wrong
    // place.
    CheckDigit(digit);
    return static_cast<double>(RoundByMode(static_cast<int16_t>(digit), 0, static_cast<Extended>(x) * 0.001L));
}

std::string& FormatMmAsMetres(int32_t digit, std::string& text, double x) {
    CheckDigit(digit);
    text = FloatToStrTrim(RoundByMode(static_cast<int16_t>(digit), 0, static_cast<Extended>(x) * 0.001L));
    return text;
}

void SwapMemory(void* A, void* B, size_t N) {
    if (N == 0 || A == B) return;
    std::vector<unsigned char> saved(N);
    std::memcpy(saved.data(), A, N);
    // Raw bytes change places without any constructor or assignment running, so both blocks must
    // hold types that allow this.
    std::memmove(A, B, N);
    std::memcpy(B, saved.data(), N);
}
