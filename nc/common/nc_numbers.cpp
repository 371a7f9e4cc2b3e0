/*
 * Turns numbers into the text of NC fields and refuses, by throwing ENcFieldValue, a number its
 * field cannot hold. The free-form formatters test the number with CheckFinite before any cast or
 * formatting, then hand the finished text to NcFitFree, which counts its whole digits.
 * NcRoundHalfUp, NcFreeValue and NcInt32 return numbers, so no digits are counted for them.
 */
#include "nc/common/nc_numbers.h"

#include <cmath>
#include <cstdint>

#include "core/text/numeric_helpers.h"
#include "platform/sysutils.h"

namespace {

// Beyond this no free-form field holds a value, whatever its text.
constexpr double cBeyondEveryField = 1e15;

void CheckFinite(double Value, size_t Width) {
    // This bound is far wider than ten digits and keeps the later casts to int64_t in range: 5e12
    // passes here and is refused only once NcFitFree counts its digits.
    if (!std::isfinite(Value) || !(std::fabs(Value) < cBeyondEveryField)) throw ENcFieldValue(Value, Width);
}

}  // namespace

std::string NcFitField(double Value, std::string Text, size_t Width, bool Signed) {
    if (!std::isfinite(Value) || Text.size() > Width || (!Signed && Text.find('-') != std::string::npos))
        throw ENcFieldValue(Value, Width);
    return Text;
}

std::string NcFitFree(double Value, std::string Text) {
    CheckFinite(Value, cNcFreeFieldDigits);
    size_t digits = 0;
    for (char c : Text) {
        // Counting ends at the point or exponent: -1234567890.55 has ten digits and fits,
        // 12345678901 has eleven and is refused.
        if (c == '.' || c == 'e' || c == 'E') break;
        if (c >= '0' && c <= '9') ++digits;
    }
    if (digits > cNcFreeFieldDigits) throw ENcFieldValue(Value, cNcFreeFieldDigits);
    return Text;
}

std::string NcDecimal(double Value, int Decimals) {
    CheckFinite(Value, cNcFreeFieldDigits);
    return NcFitFree(Value, Format("%.*f", Decimals, Value));
}

std::string NcWholeText(double Value) {
    CheckFinite(Value, cNcFreeFieldDigits);
    return NcFitFree(Value, std::to_string(static_cast<int64_t>(std::floor(Value + 0.5))));
}

std::string NcInner100(double Inner) {
    CheckFinite(Inner, cNcFreeFieldDigits);
    return NcFitFree(Inner / 100, Inner100ToStr(Inner));
}

std::string NcInner100Two(double Inner) {
    CheckFinite(Inner, cNcFreeFieldDigits);
    return NcFitFree(Inner / 100, Inner100ToStr2(Inner));
}

std::string NcTrimmed(double Value) {
    CheckFinite(Value, cNcFreeFieldDigits);
    return NcFitFree(Value, FloatToStrTrim(Value));
}

int64_t NcRoundHalfUp(double Value) {
    CheckFinite(Value, cNcFreeFieldDigits);
    return static_cast<int64_t>(std::floor(static_cast<long double>(Value) + 0.5L));
}

double NcFreeValue(double Value) {
    CheckFinite(Value, cNcFreeFieldDigits);
    return Value;
}

int32_t NcInt32(double Value) {
    if (!std::isfinite(Value)) throw ENcFieldValue(Value, cNcFreeFieldDigits);
    // The range is tested after rounding: 2147483647.4 still passes, 2147483647.5 becomes
    // 2147483648 and is refused.
    const long double r = std::floor(static_cast<long double>(Value) + 0.5L);
    if (r < static_cast<long double>(INT32_MIN) || r > static_cast<long double>(INT32_MAX))
        throw ENcFieldValue(Value, cNcFreeFieldDigits);
    return static_cast<int32_t>(r);
}
