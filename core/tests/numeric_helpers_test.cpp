/*
 * Checks the numeric helpers with fixed inputs and exact expected results: snapped trigonometry,
 * rounding, loose text parsing, number formatting, range-checked increments and bit operations.
 * Most cases sit in small tables walked by one loop, which streams the input so a failure names
 * its row. The tolerance ZeroEps is a global shared with the helpers, so the test that changes it
 * restores it through a guard. One larger test compares a direct calculation with the route
 * through text over several hundred thousand values.
 */
#include "core/text/numeric_helpers.h"
#include "core/text/through_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iomanip>
#include <random>
#include <vector>

#include "geometry/tolerance.h"
#include "platform/exceptions.h"

namespace numeric_helpers_test {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Saves the global tolerance on construction and puts it back on scope exit, even when a test
// leaves early, so later tests in the same process don't inherit a changed value.
struct ZeroEpsGuard {
    Extended saved = ZeroEps;
    ~ZeroEpsGuard() { ZeroEps = saved; }
};

TEST(NumericHelpers, SnappedTrigAndGuards) {
    EXPECT_EQ(SinSnap(cPi), 0);
    EXPECT_EQ(CosSnap(cPi / 2), 0);
    EXPECT_EQ(TanSnap(cPi), 0);
    // A divisor of 1e-12 counts as zero and yields 0, while 1e-10 still divides, so the cutoff
    // lies between them.
    EXPECT_EQ(SafeDiv(5, 1e-12L), 0);
    EXPECT_NEAR((double)SafeDiv(5, 1e-10L), 5e10, 1);
    // Both x values are 1, so there is no slope and the result is 0, not one of the y values. The
    // next case gives 0 + 20 * 5 / 10 = 10.
    EXPECT_EQ(LerpY(1, 2, 1, 5, 3), 0);
    EXPECT_DOUBLE_EQ(LerpY(0, 0, 10, 20, 5), 10);
    EXPECT_EQ(RadToDeg10(kPi / 2), 900);
    EXPECT_NEAR(Deg10ToRad(900), kPi / 2, 1e-15);
}

TEST(NumericHelpers, Rounding) {
    // Halves go towards plus infinity, so -2.5 becomes -2 and not -3. 3e9 doesn't fit a 32-bit
    // integer and throws.
    EXPECT_EQ(RoundHalfUpInt(-2.5), -2);
    EXPECT_EQ(RoundHalfUpInt(2.5), 3);
    EXPECT_THROW(RoundHalfUpInt(3e9), ERangeError);
    struct {
        double x, r;
    } half[] = {{2.25, 2.0}, {2.3, 2.5}, {2.79, 2.5}, {2.8, 3.0}, {2.0, 2.0}, {-1.5, -2.0}};
    for (const auto& c : half) EXPECT_DOUBLE_EQ((double)RoundToHalf(c.x), c.r) << c.x;
    // Position -1 rounds to units, -2 to tenths and 1 to tens; position 0 leaves the value alone,
    // as does the unknown mode 9. Mode 0 goes down (129 to 120), 1 up (12.1 to 13) and 2 to the
    // nearest.
    struct {
        int16_t pos;
        uint8_t mode;
        double v, r;
    } rv[] = {{-1, 2, 12.5, 13}, {-2, 2, 12.345, 12.3}, {1, 2, 125, 130}, {1, 0, 129, 120}, {0, 2, 12.5, 12.5},
              {-1, 1, 12.1, 13}, {-2, 3, 12.34, 12.35}, {-1, 9, 12.34, 12.34}};
    for (const auto& c : rv) EXPECT_NEAR(RoundVariant(c.pos, c.mode, c.v), c.r, 1e-12) << c.pos << " " << (int)c.mode;
    EXPECT_DOUBLE_EQ(RoundToPow10Int(2, 1250), 1300);
}

TEST(NumericHelpers, SignOfFollowsZeroEps) {
    ZeroEpsGuard g;
    ZeroEps = 1e-7L;
    EXPECT_EQ(SignOf(0.00005), 1);
    // This widens the global tolerance, so the 0.00005 that was positive a line earlier now has
    // sign 0.
    UseEditingZeroEps();
    EXPECT_EQ(SignOf(0.00005), 0);
    EXPECT_EQ(SignOf(-0.1), -1);
    // A difference of exactly 10 still counts as within.
    EXPECT_TRUE(Val_Within10(0, 10));
    EXPECT_FALSE(Val_Differ10(0, 10));
}

TEST(NumericHelpers, LooseParsing) {
    // Characters that don't belong to a number are skipped, and so is a second point: "a-3.2.1"
    // reads as -3.21. Text without ASCII digits, full-width digits included, gives 0.
    struct {
        const char* text;
        double v;
    } cases[] = {{"12.5mm", 12.5}, {"1,200", 1200}, {"a-3.2.1", -3.21}, {".5", 0.5}, {"－", 0}, {"", 0},
                 {"-", 0},         {"壁 3.5", 3.5}, {"１２", 0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ((double)StrToFloatLoose(c.text), c.v) << c.text;
    // The second argument picks the rounding: 0 takes halves up, -1 goes down and 1 goes up.
    EXPECT_EQ(StrToIntLoose("2.5", 0), 3);
    EXPECT_EQ(StrToIntLoose("2.5", -1), 2);
    EXPECT_EQ(StrToIntLoose("2.1", 1), 3);
    EXPECT_EQ(StrToIntLoose("-2.5", 0), -2);
    EXPECT_DOUBLE_EQ((double)StrToInner100("30"), 3000);
}

TEST(NumericHelpers, NumberTexts) {
    // The first field is the largest number of decimals; trailing zeros are dropped. Rounding may
    // carry, as 9.999 at two decimals becomes "10", and a huge limit must not add digits.
    struct {
        int32_t n;
        Extended v;
        const char* s;
    } trim[] = {{8, 1.0L / 3, "0.33333333"}, {8, 2.5, "2.5"},   {8, -0.000000001L, "0"}, {8, 0.05, "0.05"},
                {8, 1200, "1200"},           {8, 1e20L, "100000000000000000000"}, {2147483647, 0.125, "0.125"},
                {2, 0.125, "0.13"},          {0, 2.5, "3"},     {8, -12.5, "-12.5"}, {2, 9.999, "10"}};
    for (const auto& c : trim) EXPECT_EQ(FormatFloatTrim(c.n, c.v), c.s) << c.s;
    EXPECT_EQ(Inner100ToStr(12345), "123.45");
    EXPECT_EQ(Inner100ToStr2(12345.6), "123.46");
    EXPECT_EQ(Inner100ToStr(0), "0");
    EXPECT_EQ(FormatFloat2(false, 12.5), "12.5");
    EXPECT_EQ(FormatFloat2(false, 12), "12");
    EXPECT_EQ(FormatFloat2(false, 0), "0");
    EXPECT_EQ(FormatFloat2(false, 0.004), "0");
    EXPECT_EQ(FormatFloat2(true, 12), "12.00");
    EXPECT_EQ(FormatInner100Signed(false, 150), "+1.5");
    EXPECT_EQ(FormatInner100Signed(false, 0.00005), "0");
    EXPECT_EQ(FormatInner100Signed(true, -150), "-1.50");
    EXPECT_EQ(FormatSignedN(0, 2), "+2");
    EXPECT_EQ(FormatSignedN(1, 0), "0.0");
    // What rounds to zero is written as zero, never with a sign: a post's
    // offset worked out as 0 - 1e-12 is the same 0.0 as one worked out as 0.
    const struct {
        // The sign is chosen after rounding: -0.004 at two decimals is "0.00", but -0.006 is
        // "-0.01".
        uint8_t n;
        Extended v;
        const char* s;
    } signedCases[] = {{1, -1e-12L, "0.0"}, {1, 1e-12L, "0.0"}, {1, -0.0L, "0.0"}, {2, -0.004L, "0.00"},
                       {2, 0.004L, "0.00"}, {2, -0.006L, "-0.01"}, {1, 0.06L, "+0.1"}, {0, -1e-12L, "0"}};
    for (const auto& c : signedCases) EXPECT_EQ(FormatSignedN(c.n, c.v), c.s) << static_cast<double>(c.v);
    EXPECT_EQ(FormatFloat2(true, -0.001), "0.00");
    EXPECT_EQ(FormatFloat2(false, -0.001), "0");
    EXPECT_EQ(FormatInner100Signed(true, -0.01), "0.00");
    EXPECT_EQ(PadFloat(4, 1, " ", -0.01), "   0.0");
    EXPECT_EQ(PadNumber(4, 7, "0"), "0007");
    // Text longer than the width loses its leading digits.
    EXPECT_EQ(PadNumber(3, 12345, " "), "345");
    // The total width is the first argument plus the decimals plus one for the point: 4 + 2 + 1 =
    // 7. That one is added even with no decimals, hence four characters for width 3 below.
    EXPECT_EQ(PadFloat(4, 2, " ", 3.14159), "   3.14");
    EXPECT_EQ(PadFloat(3, 0, "0", 7), "0007");
}

// The number worked out from the number equals the text read back, bit for
// bit: loads, areas and positions of every size, sums, halves at the eighth
// decimal, ties at the eighteenth digit, values beside the ends of the
// worked-out range and beside powers of ten.
TEST(NumericHelpers, ThroughTrimTextEqualsTheTextReadBack) {
    std::vector<double> values = {0, -0.0, 1, -1, 0.1 + 0.2, 1250, 1.5, 0.6, 2.5e-4, 1e-3, 9.99999999e8, 1e9, 1e12,
                                  123.456789015, 0.123456785, -0.123456775, 99999.999999995, 999999.99999999,
                                  1e5, 1e5 - 1e-9, 0.0010000000000000002, 3.0000000000000004, 7.77777777777777777};
    for (double c : {1e-3, 1e-2, 0.1, 1.0, 10.0, 100.0, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9})
        for (int k = -40; k <= 40; ++k) values.push_back(std::nextafter(c, k < 0 ? 0.0 : 1e300) + k * c * 1e-16);
    // Numbers with a 5 in the ninth decimal and neighbours one ulp away.
    for (int64_t n : {int64_t(1), int64_t(12345), int64_t(987654321), int64_t(55555555555)})
        for (int e = 0; e < 3; ++e) {
            // For n = 12345 and e = 0 this is 123455 / 1e9 = 0.000123455, a tie at the eighth
            // decimal.
            const double v = (static_cast<double>(n) * 10 + 5) / 1e9 * std::pow(10.0, e);
            values.insert(values.end(), {v, std::nextafter(v, 0.0), std::nextafter(v, 1e300)});
        }
    // The fixed seed keeps the sequence repeatable, so a failing value can be met again.
    std::mt19937_64 rng(170);
    std::uniform_real_distribution<double> exponent(-5, 10), unit(0, 1);
    for (int i = 0; i < 200000; ++i) {
        // Drawing the exponent evenly gives small and large magnitudes equal weight; odd rounds
        // are negative.
        const double v = std::pow(10.0, exponent(rng)) * (i % 2 ? -1 : 1);
        values.push_back(v);
        values.push_back(std::round(v * 100) / 100 + unit(rng) * 1e-9);
    }
    for (int i = 0; i < 20000; ++i) values.push_back(std::round(unit(rng) * 1e6) / 1e8 * std::pow(10.0, i % 9));
    for (double v : values) {
        const double text = static_cast<double>(StrToFloatLoose(FloatToStrTrim(v)));
        const double number = FloatThroughTrimText(v);
        // Comparing bytes tells -0.0 from 0.0, which == would not. ASSERT stops at the first
        // mismatch instead of flooding the log.
        ASSERT_EQ(std::memcmp(&text, &number, sizeof text), 0) << std::setprecision(20) << v << " " << text << " " << number;
    }
}

TEST(NumericHelpers, IncrementsCheckTheirRange) {
    uint8_t b = 255;
    EXPECT_THROW(IncByte(b), ERangeError);
    // The check comes before the store, so a refused increment leaves the variable as it was.
    EXPECT_EQ(b, 255);
    uint8_t z = 0;
    EXPECT_THROW(DecByte(z), ERangeError);
    int32_t i = INT32_MAX;
    EXPECT_THROW(IncInt(i), EIntOverflow);
    EXPECT_EQ(i, INT32_MAX);
    int16_t s = 5;
    DecSmallInt(s);
    EXPECT_EQ(s, 4);
    int8_t c = 120;
    EXPECT_THROW(IncShortIntBy(c, 10), ERangeError);
    uint16_t w = 65530;
    // 65530 + 6 = 65536, one past the largest 16-bit value.
    EXPECT_THROW(IncWordBy(w, 6), ERangeError);
}

TEST(NumericHelpers, Bits) {
    // Bits 0 and 3 give 1 + 8 = 9; index 40 is outside the word and ignored.
    EXPECT_EQ(IncludeBits(0, {0, 3, 40}), 9u);
    EXPECT_EQ(ExcludeBits(9, {3}), 1u);
    // Positions count from 1, so 4 has bit 3 set. Position 0 is true for any such query here, even
    // on 0, and 32 throws.
    EXPECT_TRUE(BitIsSet1(4, 3));
    EXPECT_FALSE(BitIsSet1(4, 2));
    EXPECT_TRUE(BitIsSet1(0, 0));
    EXPECT_THROW(BitIsSet1(0, 32), ERangeError);
    int32_t v = 0;
    SetBit1(v, 31);
    EXPECT_EQ(v, 1 << 30);
    EXPECT_EQ(MaxVar(2, 2), 2);
    EXPECT_EQ(MinVar(1, 2), 1);
    int a = 1, bb = 2;
    SwapBytes(&a, &bb, sizeof a);
    EXPECT_EQ(a, 2);
}

}  // namespace

}  // namespace numeric_helpers_test
