#include "geometry/tolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/exceptions.h"
#include "tests/support/hang_watchdog.h"

namespace {

// Restores ZeroEps, which the main window raises once.
struct ZeroEpsGuard {
    Extended saved = ZeroEps;
    ~ZeroEpsGuard() { ZeroEps = saved; }
};

struct CompareCase {
    Extended a, b, eps;
    bool eq, lessEq, less, greaterEq, greater;
};

TEST(Tolerance, ScalarComparesTakeExactOrderFirstThenStrictTolerance) {
    const CompareCase cases[] = {
        // strict equality: |0 - 0.5| < 0.5 is false
        {0, 0.5, 0.5, false, true, true, false, false},
        {0.5, 0, 0.5, false, false, false, true, true},
        {0.25, 0.5, 0.5, true, true, false, true, false},
        {0.5, 0.25, 0.5, true, true, false, true, false},
        // Eps 0 or below: equality never holds, even for equal values
        {3, 3, 0, false, false, false, false, false},
        {3, 3, -1, false, false, false, false, false},
        {2, 3, 0, false, true, true, false, false},
        // the customary 1e-4
        {1.00005, 1.0, 1e-4, true, true, false, true, false},
        {1.0, 1.00011, 1e-4, false, true, true, false, false},
        // 1.0001 as a double lies a hair below: within the strict tolerance
        {1.0, 1.0001, 1e-4, true, true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (double)c.a << " vs " << (double)c.b << " eps " << (double)c.eps);
        EXPECT_EQ(EqualEps(c.a, c.b, c.eps), c.eq);
        EXPECT_EQ(LessEqEps(c.a, c.b, c.eps), c.lessEq);
        EXPECT_EQ(LessEps(c.a, c.b, c.eps), c.less);
        EXPECT_EQ(GreaterEqEps(c.a, c.b, c.eps), c.greaterEq);
        EXPECT_EQ(GreaterEps(c.a, c.b, c.eps), c.greater);
    }
}

TEST(Tolerance, ComparesWorkInExtendedPrecision) {
    // 1 + 2^-60 is distinct from 1 only with a 64-bit mantissa.
    Extended tiny = std::ldexp(1.0L, -60);
    EXPECT_TRUE(LessEps(1.0L, 1.0L + tiny, 0));
    EXPECT_TRUE(GreaterEps(1.0L + tiny, 1.0L, 0));
}

TEST(Tolerance, IsZeroUsesTheCurrentZeroEps) {
    // No window is made in this process: the tolerance is still the one
    // the program starts with.
    EXPECT_EQ(ZeroEps, 1e-7L);
    ZeroEpsGuard guard;
    EXPECT_FALSE(IsZeroEps(0.00005));
    EXPECT_TRUE(IsZeroEps(-5e-8));
    UseEditingZeroEps();
    EXPECT_TRUE(IsZeroEps(0.00005));
    EXPECT_FALSE(IsZeroEps(0.0001));  // strict
    EXPECT_FALSE(IsZeroEps(-0.0001));
    EXPECT_EQ(GeomEps, 1e-7L);
    EXPECT_EQ(AngleEps, 1e-7L);
}

TEST(Tolerance, NormalizeAngleAddsWholeTurnsIntoMinusPiToPi) {
    EXPECT_EQ(NormalizeAngle(-cPi), cPi);
    EXPECT_EQ(NormalizeAngle(cPi), cPi);
    // 3 pi and -3 pi as callers pass them (doubles) land on pi to rounding.
    const double threePi = 3 * 3.14159265358979323846;
    EXPECT_TRUE(AngleEqualEps(NormalizeAngle(threePi), cPi, 1e-12L));
    EXPECT_TRUE(AngleEqualEps(NormalizeAngle(-threePi), cPi, 1e-12L));
    EXPECT_GT(NormalizeAngle(threePi), 3.14);
    EXPECT_EQ(NormalizeAngle(7.0L), 7.0L - c2Pi);
    EXPECT_EQ(NormalizeAngle(0.5L), 0.5L);
    EXPECT_EQ(cPi, 3.1415926535897932385L);
}

// Far angles take their whole turns off at once, so 1e17 and 1e300, which
// whole-turn steps never bring down (a turn is below their last digit),
// come back at once. Near ones take the same steps as before: -pi and pi
// give pi exactly; 3 pi, as 80 bits round it, lies 2e-19 above 3 cPi, so
// one turn off leaves it above cPi and a second brings it just above -pi
// (pi, to rounding). The far values are reduced by hand with exact
// fractions: 1e6 against the true 2 pi; 1e17 and 1e300 against the
// program's own turn c2Pi as 80 bits hold it (the true 2 pi lies 1e-19
// below it, and 1e16 turns and more make that a different angle).
TEST(Tolerance, NormalizeAngleReducesAnyFiniteAngleAtOnce) {
    const struct {
        Extended x, expected, tolerance;
    } cases[] = {
        {-cPi, cPi, 0},
        {cPi, cPi, 0},
        {3 * cPi, -3.141592653589793238295969L, 0},
        {1e6L, -0.3575641670857350440153L, 1e-12L},
        {1e17L, -2.660085556977403310578711L, 1e-15L},
        {1e300L, -0.8689163627618262390923942L, 1e-15L},
    };
    for (const auto& c : cases) {
        const THangWatchdog watchdog("NormalizeAngle(" + std::to_string(static_cast<double>(c.x)) + ")");
        const Extended r = NormalizeAngle(c.x);
        const double x = static_cast<double>(c.x);
        if (c.tolerance == 0)
            EXPECT_TRUE(r == c.expected) << x;
        else
            EXPECT_NEAR(static_cast<double>(r), static_cast<double>(c.expected), static_cast<double>(c.tolerance)) << x;
        EXPECT_TRUE(r > -cPi && r <= cPi) << x;
    }
    // Not a number stays one, and nothing loops on it or on an infinity.
    const THangWatchdog watchdog("NormalizeAngle of NaN and infinity");
    EXPECT_TRUE(std::isnan(NormalizeAngle(std::numeric_limits<Extended>::quiet_NaN())));
    EXPECT_TRUE(std::isnan(NormalizeAngle(std::numeric_limits<Extended>::infinity())));
    EXPECT_TRUE(std::isnan(NormalizeAngle(-std::numeric_limits<Extended>::infinity())));
}

TEST(Tolerance, AngleComparesNormaliseOnlyTheEqualityPart) {
    const double a = (double)cPi - 1e-9, b = -(double)cPi + 1e-9;
    EXPECT_TRUE(AngleEqualEps(a, b, 1e-7));
    EXPECT_FALSE(AngleLessEps(b, a, 1e-7));  // raw order says less, but equal
    EXPECT_TRUE(AngleLessEqEps(b, a, 1e-7));
    EXPECT_FALSE(AngleGreaterEps(a, b, 1e-7));
    EXPECT_TRUE(AngleLessEps(0.1, 0.2, 1e-7));
    EXPECT_TRUE(AngleGreaterEps(0.2, 0.1, 1e-7));
}

TEST(Tolerance, SignHasNoTolerance) {
    EXPECT_EQ(Sign(-0.0L), 0);
    EXPECT_EQ(Sign(1e-300L), 1);
    EXPECT_EQ(Sign(-1e-300L), -1);
}

struct DivCase {
    Extended a, b, eps;
    int32_t q;
};

TEST(Tolerance, DivTolTruncatesUnlessCloseToAnInteger) {
    const DivCase cases[] = {
        {7, 2, 1e-11L, 3},   {-7, 2, 1e-11L, -3},  {5.9999999999999L, 2, 1e-11L, 3},
        {5.5, 2, 0, 2},      {-5.9999999999999L, 2, 1e-11L, -3}, {2.9999999999999L, 1, 1e-11L, 3},
        {2.99, 1, 1e-11L, 2}, {7, -2, 1e-11L, -3},
    };
    for (const auto& c : cases) EXPECT_EQ(DivTol(c.a, c.b, c.eps), c.q) << (double)c.a << "/" << (double)c.b;
}

TEST(Tolerance, DivTolErrors) {
    EXPECT_THROW(DivTol(1e10L, 1, 1e-11L), ERangeError);
    EXPECT_THROW(DivTol(-3e9L, 1, 0), ERangeError);
    EXPECT_THROW(DivTol(1, 0, 1e-11L), EZeroDivide);
    EXPECT_THROW(DivTol(0, 0, 1e-11L), EInvalidOp);
    EXPECT_THROW(SnapToStep(1, 0, 0), EZeroDivide);
    // rounded quotient just outside the range
    EXPECT_THROW(DivTol(2147483647.9999999999999L, 1, 1e-9L), ERangeError);
}

TEST(Tolerance, IntModTolIsTheTruncatingRemainder) {
    struct {
        int32_t a, b, r;
    } cases[] = {{-7, 2, -1}, {7, -2, 1}, {6, 3, 0}, {7, 2, 1}, {INT32_MAX, 10, 7}, {INT32_MIN, 10, -8}};
    for (const auto& c : cases) EXPECT_EQ(IntModTol(c.a, c.b), c.r) << c.a << " mod " << c.b;
    EXPECT_THROW(IntModTol(INT32_MIN, -1), ERangeError);  // quotient 2^31 does not fit
    EXPECT_THROW(IntModTol(1, 0), EZeroDivide);
}

TEST(Tolerance, FloatModTolComparesTheRemainderWithPlusBOnly) {
    struct {
        Extended a, b, eps, r;
    } cases[] = {
        {7.5, 2, 1e-7L, 1.5},
        {-7.5, 2, 1e-7L, -1.5},
        {5.9999999L, 2, 1e-4L, 0},
        {-5.9999999L, 2, 1e-4L, -1.9999999L},
        {5.9999999L, 2, 0, 1.9999999L},
    };
    for (const auto& c : cases)
        EXPECT_NEAR((double)FloatModTol(c.a, c.b, c.eps), (double)c.r, 1e-12) << (double)c.a;
}

TEST(Tolerance, Rounding) {
    struct {
        Extended x;
        int64_t floor, half;
    } cases[] = {{2.5, 2, 3}, {-2.5, -3, -2}, {-3.0, -3, -3}, {-2.1, -3, -2}, {2.4999, 2, 2}, {0, 0, 0}, {-0.5, -1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(FloorInt64(c.x), c.floor) << (double)c.x;
        EXPECT_EQ(RoundHalfUp(c.x), c.half) << (double)c.x;
    }
    struct {
        Extended x;
        int8_t digits;
        double r;
    } pow10[] = {{1234.5678L, -2, 1234.57}, {1250, 2, 1300}, {-1250, 2, -1300}, {-2.5, 0, -3}, {2.5, 0, 3},
                 {1249, 2, 1200}, {0.125L, -2, 0.13}};
    for (const auto& c : pow10) EXPECT_NEAR((double)RoundToPow10(c.x, c.digits), c.r, 1e-12) << (double)c.x;
    EXPECT_NEAR((double)SnapToStep(12.6L, 0.5L, 2), 12.5, 1e-15);
    EXPECT_NEAR((double)SnapToStep(13.5L, 0.5L, 2), 14.5, 1e-15);  // a half goes up
}

TEST(Tolerance, InternalErrorNamesTheAddressWithEightUpperHexDigits) {
    EXPECT_EQ(InternalErrorMessage(0x1A2B), std::string("内部エラー！ アドレス") + "00001A2B");
    try {
        RaiseInternalError();
        FAIL();
    } catch (const Exception& e) {
        const std::string prefix = "内部エラー！ アドレス";
        ASSERT_EQ(e.Message().size(), prefix.size() + 8);
        EXPECT_EQ(e.Message().substr(0, prefix.size()), prefix);
        for (char c : e.Message().substr(prefix.size())) EXPECT_TRUE(std::isdigit((unsigned char)c) || (c >= 'A' && c <= 'F'));
    }
}

}  // namespace
