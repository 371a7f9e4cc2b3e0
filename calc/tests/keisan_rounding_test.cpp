#include "calc/results/basics/keisan_rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include "calc/results/parts/keisan_floor_regions.h"
#include "platform/exceptions.h"

namespace {

struct TRoundCase {
    int16_t digit;
    uint8_t mode;
    double x;
    double expected;  // worked out by hand from the rule of each mode
};

// Half up: Int(|x| p + 0.5 + 1e-7) / p with the sign back; up: a positive
// value rises only when its excess is at least 0.1 unit; down: a negative
// value falls only when its excess is at least 0.1 unit.
const TRoundCase cRoundCases[] = {
    {-3, 0, 2.345, 2.35},
    {-3, 0, -2.345, -2.35},
    {-1, 0, 0.5, 1},
    {-1, 0, -0.5, -1},
    {-1, 0, 0.49, 0},
    // At three decimals the step to 1 lies at 0.9995, less the nudge of
    // 1e-7 units (1e-10 here): 0.99949999995 goes up, 0.9994999998 does not.
    {-4, 0, 0.9995, 1.0},
    {-4, 0, 0.99949999995, 1.0},
    {-4, 0, 0.9994999998, 0.999},
    {-4, 0, -0.9995, -1.0},
    {-4, 0, 0.99949, 0.999},
    {-4, 0, 0.99951, 1.0},
    {-7, 0, 50.1234567, 50.123457},
    {-1, 0, 2125.6, 2126},
    {1, 0, 1234.5, 1230},
    {1, 0, 1235, 1240},
    {2, 0, 1249.9, 1200},
    {-3, 1, 1.2305, 1.23},
    {-3, 1, 1.2311, 1.24},
    {-3, 1, -1.239, -1.23},
    {-1, 1, 1234.2, 1235},
    {-1, 1, 1234.05, 1234},
    {-4, 1, 0.99915, 1.0},
    {-4, 1, 0.99905, 0.999},
    {2, 1, 1211, 1300},
    {2, 1, 1201, 1200},
    {-3, 2, 1.239, 1.23},
    {-3, 2, -1.2305, -1.23},
    {-3, 2, -1.2311, -1.24},
    {-1, 2, 2125.6, 2125},
    {-4, 2, -0.9995, -1.0},
    {-4, 2, -0.99905, -0.999},
    {-4, 2, 0.9999, 0.999},
    {0, 0, 1.23456789, 1.23456789},
    {0, 1, -7.77, -7.77},
    {0, 2, 3.3333, 3.3333},
    {-3, 3, 1.23456, 1.23456},
    {-3, 255, -9.87654, -9.87654},
};

TEST(KeisanRounding, RoundByModeTable) {
    for (const TRoundCase& c : cRoundCases) {
        SCOPED_TRACE(testing::Message() << "digit " << c.digit << " mode " << int(c.mode) << " x " << c.x);
        EXPECT_DOUBLE_EQ(static_cast<double>(RoundByMode(c.digit, c.mode, c.x)), c.expected);
    }
}

// Results rounded to zero keep the sign of the value they came from (stored
// files hold the sign bit), and values beyond any integer the fast
// truncation takes, infinities and NaN come back as the rule gives them.
TEST(KeisanRounding, ZeroSignsAndValuesBeyondIntegers) {
    struct TZero {
        int16_t digit;
        uint8_t mode;
        double x;
        bool negative;
    };
    // Up on a negative value truncates -0.1 to -0; half up puts the sign back
    // on 0; down on a small positive value truncates 0.1 to +0; up takes -0
    // as not below zero and rounds 0.9 down to +0.
    for (const TZero& z : {TZero{-3, 1, -0.0001, true}, TZero{-1, 0, -0.2, true}, TZero{-3, 2, 0.0001, false},
                           TZero{-3, 1, -0.0, false}, TZero{-3, 2, 0.0, false}}) {
        SCOPED_TRACE(testing::Message() << "digit " << z.digit << " mode " << int(z.mode) << " x " << z.x);
        const double r = static_cast<double>(RoundByMode(z.digit, z.mode, z.x));
        EXPECT_EQ(r, 0.0);
        EXPECT_EQ(std::signbit(r), z.negative);
    }
    // 1e20 at three places is 1e22 units, past 2^62: whole already.
    for (uint8_t mode : {uint8_t(0), uint8_t(1), uint8_t(2)}) {
        EXPECT_EQ(static_cast<double>(RoundByMode(-3, mode, 1e20)), 1e20);
        EXPECT_EQ(static_cast<double>(RoundByMode(-3, mode, -1e20)), -1e20);
        EXPECT_EQ(static_cast<double>(RoundByMode(-3, mode, INFINITY)), INFINITY);
        EXPECT_TRUE(std::isnan(static_cast<double>(RoundByMode(-3, mode, NAN))));
    }
    // Inside 2^62 units: 4.6e16 at one place (p = 1) is whole and stays.
    EXPECT_EQ(RoundByMode(-1, 0, 4.6e16), 4.6e16L);
}

// The stored value of a double is the 80-bit rule's, bit for bit, for every
// digit and mode: random values over every magnitude, decimal halves, the
// nudge's edge and whole units with their neighbouring doubles, both signs,
// zeros and values that are not finite.
TEST(KeisanRounding, StoredDoublesMatchTheExtendedRule) {
    const std::vector<double> special = {0.0, -0.0, 1e-320, -1e-320, 5e-324, 1e20, -1e20, INFINITY, -INFINITY,
                                         NAN, std::numeric_limits<double>::max(), 0x1p62, 0x1p30, 0.5, 2.675};
    std::mt19937_64 rng(153);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<double> anyDigit = special;
    for (int i = 0; i < 20000; ++i)
        anyDigit.push_back(std::pow(10.0, unit(rng) * 22 - 10) * (unit(rng) < 0.5 ? -1 : 1));
    // For one digit: halves, the nudge's edge, whole units, 0.9 and 0.1
    // units (the up and down rules), each with its neighbouring doubles.
    auto edges = [&](int16_t Digit) {
        std::vector<double> xs;
        const double p = std::pow(10.0, Digit < 0 ? -Digit - 1 : -Digit);
        for (int i = 0; i < 2000; ++i) {
            const double m = std::floor(std::pow(10.0, unit(rng) * 12));
            for (double base : {(m + 0.5) / p, (m + 0.5 - 1e-7) / p, m / p, (m + 0.9) / p, (m + 0.1) / p}) {
                double v = base;
                for (int s = 0; s < 3; ++s) v = std::nextafter(v, 0.0);
                for (int s = 0; s < 7; ++s, v = std::nextafter(v, INFINITY)) xs.push_back(v), xs.push_back(-v);
            }
        }
        return xs;
    };
    int differ = 0;
    auto compare = [&](int16_t Digit, uint8_t Mode, const std::vector<double>& Xs) {
        for (double x : Xs) {
            const double want = static_cast<double>(RoundByMode(Digit, Mode, x));
            const double got = RoundStored(Digit, Mode, x);
            if (std::isnan(want) ? std::isnan(got) : std::memcmp(&want, &got, sizeof got) == 0) continue;
            if (++differ <= 10)
                ADD_FAILURE() << "digit " << Digit << " mode " << int(Mode) << " x " << std::hexfloat << x << ": "
                              << got << " instead of " << want;
        }
    };
    for (int16_t digit = -9; digit <= 3; ++digit) {
        const std::vector<double> own = edges(digit);
        for (uint8_t mode : {uint8_t(0), uint8_t(1), uint8_t(2), uint8_t(3)}) {
            compare(digit, mode, anyDigit);
            if (mode < 3) compare(digit, mode, own);
        }
    }
    EXPECT_EQ(differ, 0);
}

// Adding to a kept value gives what rounding the plain sum gives, bit for
// bit: kept values of every magnitude up to and past where the scaled value
// nears 2^52, both zeros, values that are not finite, zeros of both signs
// and small amounts added, every digit and mode.
TEST(KeisanRounding, SumsOfKeptValuesMatchTheRule) {
    std::mt19937_64 rng(1531);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<double> xs = {0.0, -0.0, 5e-324, 1e-9, -1e-9, 0.5, -0.5, INFINITY, -INFINITY, NAN, 1e300};
    for (int i = 0; i < 20000; ++i) xs.push_back(std::pow(10.0, unit(rng) * 26 - 10) * (unit(rng) < 0.5 ? -1 : 1));
    const std::vector<double> adds = {0.0, -0.0, 1e-12, -1e-12, 0.004, -0.004, 1.0};
    int differ = 0;
    for (int16_t digit = -10; digit <= 1; ++digit) {
        std::vector<double> own = xs;
        const double p = std::pow(10.0, -digit - 1.0);
        // Around the largest kept value that is handed back as it is.
        for (double k : {0.9, 0.999, 1.0, 1.001, 1.1, 4.0, 5.0})
            for (double v = 1e15 / p * k, s = 0; s < 5; ++s, v = std::nextafter(v, INFINITY)) own.push_back(v), own.push_back(-v);
        for (uint8_t mode : {uint8_t(0), uint8_t(1), uint8_t(2), uint8_t(3)})
            for (double x : own) {
                const double kept = RoundStored(digit, mode, x);
                for (double v : adds) {
                    const double want = RoundStored(digit, mode, kept + v);
                    const double got = RoundStoredSum(digit, mode, kept, v);
                    if (std::isnan(want) ? std::isnan(got) : std::memcmp(&want, &got, sizeof got) == 0) continue;
                    if (++differ <= 10)
                        ADD_FAILURE() << "digit " << digit << " mode " << int(mode) << " kept " << std::hexfloat << kept
                                      << " + " << v << ": " << got << " instead of " << want;
                }
            }
    }
    EXPECT_EQ(differ, 0);
}

// The truncation the half-up rule takes matches std::trunc on every 80-bit
// value that is not negative: random values of every magnitude, whole
// numbers, halves and nudged ones with their neighbours, the edge at 2^63,
// zeros and values that are not finite.
TEST(KeisanRounding, TruncationMatchesTheLibrary) {
    std::mt19937_64 rng(631);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<Extended> ys = {0.0L, -0.0L, 0.5L, 1.0L, 0x1p63L, 0x1p64L, 1e30L, INFINITY, NAN,
                                std::numeric_limits<Extended>::denorm_min(), std::numeric_limits<Extended>::max()};
    for (int i = 0; i < 20000; ++i) ys.push_back(std::pow(10.0L, static_cast<Extended>(unit(rng)) * 22 - 3));
    for (int i = 0; i < 2000; ++i) {
        const Extended m = std::floor(std::pow(10.0L, static_cast<Extended>(unit(rng)) * 19));
        for (Extended base : {m, m + 0.5L, m + 0.5L + 1e-7L}) {
            Extended y = base;
            for (int s = 0; s < 3; ++s) y = std::nextafter(y, 0.0L);
            for (int s = 0; s < 7; ++s, y = std::nextafter(y, static_cast<Extended>(INFINITY))) ys.push_back(y);
        }
    }
    Extended edge = 0x1p63L;
    for (int s = 0; s < 2000; ++s) edge = std::nextafter(edge, 0.0L), ys.push_back(edge);
    int differ = 0;
    for (Extended y : ys) {
        const Extended want = std::trunc(y), got = TruncNonNegative(y);
        if (std::isnan(want) ? std::isnan(got) : std::memcmp(&want, &got, 10) == 0) continue;
        if (++differ <= 10) ADD_FAILURE() << std::hexfloat << y << ": " << got << " instead of " << want;
    }
    EXPECT_EQ(differ, 0);
}

TEST(KeisanRounding, WorksAtExtendedPrecision) {
    // 1/3 at 80 bits keeps more than a double; digit 0 hands it back as is.
    const Extended third = 1.0L / 3.0L;
    EXPECT_EQ(RoundByMode(0, 0, third), third);
    // 2.675 as a double is 2.67499999999999982236431605997495353221893310546875;
    // the nudge of 1e-7 lifts it over the half.
    EXPECT_DOUBLE_EQ(static_cast<double>(RoundByMode(-3, 0, 2.675)), 2.68);
}

TEST(KeisanRounding, MetresFromMillimetres) {
    EXPECT_DOUBLE_EQ(MmToMetresRounded(-3, 1234.5), 1.23);
    EXPECT_DOUBLE_EQ(MmToMetresRounded(-4, 1234.5), 1.235);
    std::string text;
    EXPECT_EQ(FormatMmAsMetres(-4, text, 1234.5), "1.235");
    EXPECT_EQ(FormatMmAsMetres(-1, text, 2000), "2");
    EXPECT_THROW(MmToMetresRounded(40000, 1.0), ERangeError);
    EXPECT_THROW(FormatMmAsMetres(-40000, text, 1.0), ERangeError);
}

TEST(KeisanRounding, RoundingModeMustFitAByte) {
    EXPECT_EQ(RoundingModeByte(255), 255);
    EXPECT_THROW(RoundingModeByte(256), ERangeError);
    EXPECT_THROW(RoundingModeByte(-1), ERangeError);
    TFlplWHData piece(300);
    EXPECT_THROW(piece.SetWidthW(1.0), ERangeError);
    piece.SetX(5);  // unrounded setters do not look at the mode
    EXPECT_EQ(piece.X, 5);
}

TEST(KeisanRounding, BackwardDirections) {
    const double pi = std::numbers::pi;
    struct {
        double angle;
        bool backward;
    } cases[] = {{0, false}, {pi / 2, false},    {3 * pi / 4, false},       {7 * pi / 4, false},
                 {pi, true}, {3 * pi / 2, true}, {3 * pi / 4 + 1e-6, true}, {3 * pi / 4 + 1e-8, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(IsBackwardDirection(0, 0, 1000 * std::cos(c.angle), 1000 * std::sin(c.angle)), c.backward);
    }
}

TEST(KeisanRounding, SwapMemoryExchangesBlocks) {
    char a[4] = {'a', 'b', 'c', 'd'}, b[4] = {'w', 'x', 'y', 'z'};
    SwapMemory(a, b, 4);
    EXPECT_EQ(std::string(a, 4), "wxyz");
    EXPECT_EQ(std::string(b, 4), "abcd");
}

TEST(KeisanRounding, AreasFollowTheStoredRoundedSides) {
    TFlplWHData tri(0), rect(0);
    tri.SetShape(1);
    tri.SetWidthW(2);
    tri.SetHeightH(3);
    tri.SetArea(tri.WidthW * tri.HeightH / 2);
    EXPECT_DOUBLE_EQ(tri.Area, 3);
    rect.SetWidthW(2);
    rect.SetHeightH(3);
    rect.SetArea(rect.WidthW * rect.HeightH);
    EXPECT_DOUBLE_EQ(rect.Area, 6);

    // 1.000004 m keeps 5 decimals: 1.00000; the area is made of the stored side.
    TFlplWHData p(0);
    p.SetWidthW(1.000004);
    p.SetHeightH(2.5);
    EXPECT_DOUBLE_EQ(p.WidthW, 1.0);
    p.SetArea(p.WidthW * p.HeightH);
    EXPECT_DOUBLE_EQ(p.Area, 2.5);
}

}  // namespace
