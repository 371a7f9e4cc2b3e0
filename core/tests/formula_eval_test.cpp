/*
 * Checks the formula evaluator: operators, functions, malformed text and division by zero.
 */
#include "core/text/formula_eval.h"

#include <gtest/gtest.h>

#include "platform/exceptions.h"

namespace {

TEST(FormulaEval, Cases) {
    struct {
        const char* text;
        double value;
    } cases[] = {
        {"abs(-2.5)*2", 5},  {"ROUND(2.5)+INT(-1.7)", 2}, {"SIN(30)", 0.5},  {"TUB(33)", 10},
        {"7MOD3", 1},        {"7DIV2", 3},                {"1/3*3", 0.99999999}, {"1+2*3", 7},
        {"10-2-3", 5},       {"2*-3", -6},                {"1-2*-3", 7},     {"", 0},
        {"(1+2)*(3+4)", 21}, {"sqrt(16)+ceil(0.2)", 5},   {"-5+2", -3},      {"2-5", -3},
        {"(2", 0},           {"foo(3)", 3},               {"2.5*%Z%", 0},     {"sgn(-4)", -1},
    };
    // Quotients are cut to eight decimals, so 1/3*3 is 0.33333333 * 3 = 0.99999999.
    for (const auto& c : cases) EXPECT_NEAR((double)EvalFormula(c.text), c.value, 1e-12) << c.text;
    EXPECT_EQ(EvalFlat(""), 0);
    // Positions count from 1, and 0 means not found.
    EXPECT_EQ(LastPos("(", "a(b(c"), 4);
    EXPECT_EQ(LastPos("x", "abc"), 0);
}

TEST(FormulaEval, DivisionByZeroRaises) {
    EXPECT_THROW(EvalFormula("1/0"), EZeroDivide);
    // DIV works on whole numbers, so 0.2 becomes 0 before dividing.
    EXPECT_THROW(EvalFormula("5DIV0.2"), EZeroDivide);
    EXPECT_THROW(EvalFormula("5MOD0"), EZeroDivide);
}

}  // namespace
