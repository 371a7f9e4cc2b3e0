#pragma once

// Rounding of stored result values. A digit of -n rounds at the n-th place
// after the point (n - 1 decimals stay), +n to a multiple of 10^n, 0 keeps
// the value. Modes: 0 half up, 1 up, 2 down; any other mode keeps the value.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/shapes/point_helpers.h"
#include "platform/types.h"

// std::trunc of a y that is not negative, without switching the x87 rounding
// mode: where the compiler keeps one saved mode for many sums, every switch
// waits on the one before and the sums run one after the other.
// Adding and taking away 2^63 rounds y to a whole number, as the 80-bit
// format holds 64 bits; one step back when that went up. Should the unit
// run at a shorter precision, the result is not within 1 and trunc decides.
inline Extended TruncNonNegative(Extended y) {
    constexpr Extended c = 9223372036854775808.0L;
    if (!(y < c) || y == 0) return y;  // whole already (either zero too), or not finite
    const Extended r = (y + c) - c;
    const Extended f = r - static_cast<Extended>(r > y);
    return y - f < 1 ? f : std::trunc(y);
}
// Half up at the scale P (10^k for k decimals).
inline Extended RoundHalfUpScaled(Extended P, Extended x) {
    const Extended s = x < 0 ? -1.0L : 1.0L;
    // The 1e-7 lets decimal halves that sit a hair below in binary go up.
    return TruncNonNegative(std::fabs(x) * P + 0.5L + 1e-7L) / P * s;
}
Extended RoundHalfUpAtDigit(int32_t n, Extended x);
Extended RoundUpAtDigit(int32_t n, Extended x);
Extended RoundDownAtDigit(int32_t n, Extended x);
Extended RoundByMode(int16_t digit, uint8_t mode, Extended x);
// The scales of half up at one to nine places (digits -1 to -9): the
// powers of ten RoundByMode takes, exact in a double.
inline constexpr double cStoredScales[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
inline bool IsInlineHalfUp(int16_t digit, uint8_t mode) { return mode == 0 && digit <= -1 && digit >= -9; }
// RoundByMode of a double as the double it stores, the common rule inline:
// a member's stresses round at every step of every sum.
inline double RoundStored(int16_t digit, uint8_t mode, double x) {
    if (IsInlineHalfUp(digit, mode)) {
        // Half up makes either zero +0, as the steps below do.
        if (x == 0) return 0.0;
        return static_cast<double>(RoundHalfUpScaled(cStoredScales[-digit - 1], x));
    }
    return static_cast<double>(RoundByMode(digit, mode, x));
}
// RoundStored(digit, mode, Kept + V) for a Kept that RoundStored gave at the
// same digit and mode. Half up gives its own results back while the scaled
// value is far below 2^52, so adding a zero keeps Kept (a -0 becomes +0).
inline double RoundStoredSum(int16_t digit, uint8_t mode, double Kept, double V) {
    if (V == 0 && IsInlineHalfUp(digit, mode) && std::fabs(Kept) * cStoredScales[-digit - 1] < 1e15)
        return Kept == 0 ? 0.0 : Kept;
    return RoundStored(digit, mode, Kept + V);
}

// A record's 32-bit rounding mode as the byte RoundByMode takes; ERangeError
// when it does not fit 0..255.
[[noreturn]] void ThrowRoundingModeRange();
inline uint8_t RoundingModeByte(int32_t mode) {
    if (mode < 0 || mode > 255) ThrowRoundingModeRange();
    return static_cast<uint8_t>(mode);
}

// mm to m, always half up; ERangeError for a digit outside int16.
double MmToMetresRounded(int32_t digit, double x);
std::string& FormatMmAsMetres(int32_t digit, std::string& text, double x);

void SwapMemory(void* A, void* B, size_t N);

// Base of the result records that round on store: the record's own mode.
class TKeisanRounded {
public:
    explicit TKeisanRounded(int32_t Mode = 0) : RoundingMode(Mode) {}
    int32_t RoundingMode = 0;

protected:
    // The value rounded at the digit with the record's mode, as stored.
    double Rnd(int16_t Digit, double Value) const {
        return RoundStored(Digit, RoundingModeByte(RoundingMode), Value);
    }
    // Kept + Value rounded so, for a Kept that Rnd gave at the digit.
    double RndSum(int16_t Digit, double Kept, double Value) const {
        return RoundStoredSum(Digit, RoundingModeByte(RoundingMode), Kept, Value);
    }
};
