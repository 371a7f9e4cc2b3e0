#pragma once

// Rounding of stored result values. A digit of -n rounds at the n-th place
// after the point (n - 1 decimals stay), +n to a multiple of 10^n, 0 keeps
// the value. Modes: 0 half up, 1 up, 2 down; any other mode keeps the value.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/point_helpers.h"
#include "platform/types.h"

Extended RoundHalfUpAtDigit(int32_t n, Extended x);
Extended RoundUpAtDigit(int32_t n, Extended x);
Extended RoundDownAtDigit(int32_t n, Extended x);
Extended RoundByMode(int16_t digit, uint8_t mode, Extended x);

// A record's 32-bit rounding mode as the byte RoundByMode takes; ERangeError
// when it does not fit 0..255.
uint8_t RoundingModeByte(int32_t mode);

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
        return static_cast<double>(RoundByMode(Digit, RoundingModeByte(RoundingMode), Value));
    }
};
