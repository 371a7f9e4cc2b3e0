/*
 * Works out an arithmetic formula by rewriting its text step by step until one number is left.
 * EvalFormula replaces an innermost bracket, together with the function name before it, by its
 * value, and EvalFlat reduces the bracket's inside, and finally what remains, one operator at a
 * time. Intermediate results go back into the text through FloatToStrTrim and so are rounded to 8
 * decimals: 1/3*3 gives 0.99999999. An operand that cannot be read counts as 0, while a zero
 * divisor raises.
 */
#include "core/text/formula_eval.h"

#include <cmath>
#include <string>

#include "core/text/numeric_helpers.h"
#include "geometry/tolerance.h"
#include "platform/exceptions.h"
#include "platform/mbcs.h"
#include "platform/sysutils.h"

namespace {

struct TOperator {
    const char* Text;
    int Priority;
};
// The lower number binds tighter. Operators of equal priority are taken by position in the text,
// so the order of the rows does not matter.
const TOperator cOperators[6] = {{"*", 1}, {"/", 1}, {"DIV", 1}, {"MOD", 1}, {"+", 2}, {"-", 2}};

// A long formula still ends: every step consumes an operator, but a cap
// guards against text that keeps producing new ones.
constexpr int cMaxSteps = 100000;

Extended ValueOf(std::string_view s) {
    Extended v = 0;
    if (s.empty() || !TryStrToFloat(s, v)) return 0;
    return v;
}

// 0-based end (exclusive) of the last occurrence of any operator in s, or
// npos when none (the "position just after" of the text).
size_t AfterLastOperator(std::string_view s, bool withParen) {
    size_t best = std::string::npos;
    auto consider = [&](std::string_view op) {
        size_t p = s.rfind(op);
        if (p != std::string::npos && (best == std::string::npos || p + op.size() > best)) best = p + op.size();
    };
    for (const auto& op : cOperators) consider(op.Text);
    if (withParen) consider("(");
    return best;
}

size_t FirstOperator(std::string_view s) {
    size_t best = std::string::npos;
    for (const auto& op : cOperators) {
        size_t p = s.find(op.Text);
        // npos is the largest size_t, so the first hit always replaces it.
        if (p != std::string::npos && p < best) best = p;
    }
    return best;
}

Extended Degrees(Extended rad) { return rad * 180.0L / cPi; }

Extended ApplyFunction(const std::string& name, Extended v) {
    if (name == "ABS") return v < 0 ? -v : v;
    if (name == "CEIL") return std::ceil(v);
    if (name == "FLOOR") return std::floor(v);
    if (name == "INT") return std::trunc(v);
    // Halves go up, so -2.5 gives -2, and a result beyond 32 bits raises ERangeError.
    if (name == "ROUND") return RoundHalfUpInt(v);
    if (name == "SGN") return SignOf(static_cast<double>(v));
    if (name == "SQRT") {
        // FloatToStrTrim writes NaN as "0", so without this the error would pass as a result.
        if (v < 0) throw EInvalidOp("Invalid floating point operation");
        return std::sqrt(v);
    }
    if (name == "TUB") return TsuboOf(v);
    // Arguments are in degrees, and a result smaller than GeomEps becomes exactly 0.
    if (name == "SIN") return SinSnap(v * cPi / 180);
    if (name == "COS") return CosSnap(v * cPi / 180);
    if (name == "TAN") return TanSnap(v * cPi / 180);
    if (name == "ASIN" || name == "ACOS") {
        if (v < -1 || v > 1) throw EInvalidOp("Invalid floating point operation");
        return Degrees(name == "ASIN" ? std::asin(v) : std::acos(v));
    }
    return v;  // an unknown name disappears with the replaced text
}

}  // namespace

int LastPos(std::string_view Sub, std::string_view S) {
    // rfind would report an empty Sub at the end of S.
    if (Sub.empty()) return 0;
    size_t p = S.rfind(Sub);
    return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

Extended TsuboOf(Extended AreaM2) { return AreaM2 / 3.3L; }

// "2+3*4" becomes "2+12" and then "14".
Extended EvalFlat(std::string_view Text) {
    std::string S(Text);
    if (S.empty()) return 0;
    Extended sign = 1;
    for (int step = 0; step < cMaxSteps; ++step) {
        sign = 1;
        if (!S.empty() && (S[0] == '+' || S[0] == '-')) {
            if (S[0] == '-') sign = -1;
            S.erase(0, 1);
        }
        // the operator: smallest priority, then the first to occur
        int chosen = -1;
        size_t at = std::string::npos;
        for (int k = 0; k < 6; ++k) {
            size_t p = S.find(cOperators[k].Text);
            if (p == std::string::npos) continue;
            if (chosen < 0 || cOperators[k].Priority < cOperators[chosen].Priority ||
                (cOperators[k].Priority == cOperators[chosen].Priority && p < at))
                chosen = k, at = p;
        }
        if (chosen < 0) break;
        const std::string op = cOperators[chosen].Text;
        const std::string before = S.substr(0, at);
        size_t q = AfterLastOperator(before, false);
        if (q == std::string::npos) q = 0;
        Extended D = ValueOf(before.substr(q));
        // The leading sign was cut off above and belongs to the first operand only. If the
        // operator works further right, the sign is put back below: "-5+2*3" becomes "-5+6", then
        // "1".
        if (q == 0) D *= sign;
        size_t r = at + op.size();
        std::string signChar;
        // A sign right after the operator belongs to the right operand. Negative results put back
        // into the text need this: "2-(3-5)" turns into "2--2" and gives 4.
        if (r < S.size() && (S[r] == '+' || S[r] == '-')) signChar = S[r++];
        size_t rend = FirstOperator(std::string_view(S).substr(r));
        rend = rend == std::string::npos ? S.size() : r + rend;
        Extended E = ValueOf(std::string_view(S).substr(r, rend - r));
        if (signChar == "-") E = -E;
        Extended F = 0;
        if (op == "*") F = D * E;
        else if (op == "/") {
            if (E == 0) throw EZeroDivide("Floating point division by zero");
            F = D / E;
        } else if (op == "DIV" || op == "MOD") {
            // Both operands are rounded to integers first, so 7.5DIV2 is 8 / 2 = 4. MOD keeps the
            // sign of the dividend: -7MOD2 gives -1.
            int32_t a = RoundHalfUpInt(D), b = RoundHalfUpInt(E);
            if (b == 0) throw EZeroDivide("Division by zero");
            // This quotient does not fit 32 bits, and C++ leaves the division undefined.
            if (a == INT32_MIN && b == -1) throw EIntOverflow("Integer overflow");
            F = op == "DIV" ? a / b : a % b;
        } else if (op == "+") F = D + E;
        else F = D - E;
        S = S.substr(0, q) + FloatToStrTrim(F) + S.substr(rend);
        if (q != 0 && sign < 0) S = "-" + S;
    }
    return sign * ValueOf(S);
}

Extended EvalFormula(std::string_view Text) {
    std::string S = AnsiUpperCase(Text);
    for (int step = 0; step < cMaxSteps; ++step) {
        size_t c = S.find(')');
        if (c == std::string::npos) break;
        // The last "(" before the first ")" opens an innermost pair, so its inside holds no
        // brackets.
        int o1 = LastPos("(", std::string_view(S).substr(0, c));
        if (o1 == 0) break;  // unbalanced: left to EvalFlat, where it reads as 0
        size_t o = static_cast<size_t>(o1 - 1);
        // The function name runs from the last operator or "(" up to the bracket: in "2+SQRT(9)" p
        // is 2, the name is SQRT and the text becomes "2+3".
        size_t p = AfterLastOperator(std::string_view(S).substr(0, o), true);
        if (p == std::string::npos) p = 0;
        Extended v = EvalFlat(std::string_view(S).substr(o + 1, c - o - 1));
        v = ApplyFunction(S.substr(p, o - p), v);
        S = S.substr(0, p) + FloatToStrTrim(v) + S.substr(c + 1);
    }
    return EvalFlat(S);
}
