/*
 * Checks NaturalCompare against a table of hand-sorted label pairs, in both directions and under
 * several locales.
 */
#include "report/filler/rows/natural_compare.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

// Reduces a result to -1, 0 or 1, so the tests depend on its sign and not on its size.
int Sign(int V) { return V < 0 ? -1 : V > 0 ? 1 : 0; }

struct TCase {
    const char* A;
    const char* B;
    int Expected;
};

// Hand-sorted pairs: numbers by value where the rest matches, bytes
// otherwise ("２" is 0x82 0x51, after every ASCII digit).
constexpr TCase cCases[] = {
    {"2F-X9", "2F-X10", -1},  {"X1-2", "X1-10", -1}, {"X9", "X２", -1},     {"X２", "X9", 1},
    {"X2", "X10", -1},        {"X10", "X2", 1},      {"X1-Y2", "X1-Y10", -1}, {"A2", "B1", -1},
    {"X1.5", "X1.50", -1},    {"X1.5", "X1.5", 0},   {"X1.5", "X1.25", 1},  {"X.5", "X.10", -1},
    {"Ｘ２", "Ｘ１０", 1},    {"X2-1", "X10", 1},   {"", "X1", -1},        {"X01", "X1", -1},
};

TEST(NaturalCompare, OrdersLabelsByNumberValueWhereTheRestMatches) {
    for (const TCase& c : cCases) {
        SCOPED_TRACE(std::string(c.A) + " / " + c.B);
        EXPECT_EQ(Sign(NaturalCompare(c.A, c.B)), c.Expected);
        EXPECT_EQ(Sign(NaturalCompare(c.B, c.A)), -c.Expected);
    }
}

TEST(NaturalCompare, IsTheSameOnEveryLocale) {
    // Copied into a string because later setlocale calls may overwrite the text the returned
    // pointer refers to.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    for (const char* name : {"C", "C.UTF-8", "ja_JP.UTF-8", "en_US.UTF-8"}) {
        // A locale that is not installed makes setlocale return null and change nothing, so it is
        // skipped.
        if (!std::setlocale(LC_ALL, name)) continue;
        SCOPED_TRACE(name);
        for (const TCase& c : cCases) EXPECT_EQ(Sign(NaturalCompare(c.A, c.B)), c.Expected) << c.A << " " << c.B;
    }
    std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
