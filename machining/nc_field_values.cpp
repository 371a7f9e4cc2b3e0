/*
 * Turns a number that an NC field refused into the Japanese message the user reads. The
 * constructor keeps the value and width and builds a first message, NameRecord rebuilds it once
 * the record is known, and MessageFor puts the member in front without changing the stored
 * message.
 */
#include "machining/nc_field_values.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string NcFieldValueText(double Value) {
    if (std::isnan(Value)) return "NaN";
    if (std::isinf(Value)) return Value > 0 ? "+∞" : "-∞";
    char buf[400];
    // The shortest text that reads back as the value: plain decimals while
    // they stay short, else with an exponent.
    if (std::fabs(Value) < 1e15)
        for (int decimals = 0; decimals <= 17; ++decimals) {
            // 0.1 fails as "0" and returns as "0.1"; 1e-20 prints as zeros at all 18 precisions
            // and falls through to the exponent loop.
            std::snprintf(buf, sizeof buf, "%.*f", decimals, Value);
            if (std::strtod(buf, nullptr) == Value) return buf;
        }
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, Value);
        if (std::strtod(buf, nullptr) == Value) return buf;
    }
    std::snprintf(buf, sizeof buf, "%.17g", Value);
    return buf;
}

namespace {

std::string Describe(double Value, size_t Width, const std::string& Record) {
    const std::string what = Record.empty() ? std::string("NCデータ") : Record;
    if (!std::isfinite(Value))
        return what + "の値が数値ではありません（" + NcFieldValueText(Value) + "）。";
    return what + "の値 " + NcFieldValueText(Value) + " はNCデータの欄（" + std::to_string(Width) +
           "桁）に入りません。";
}

}  // namespace

ENcFieldValue::ENcFieldValue(double Value, size_t Width)
    : EInOutError(Describe(Value, Width, {})), fValue(Value), fWidth(Width) {}

void ENcFieldValue::NameRecord(const std::string& Record) {
    if (!fRecord.empty() || Record.empty()) return;
    fRecord = Record;
    SetMessage(Describe(fValue, fWidth, fRecord));
}

std::string ENcFieldValue::MessageFor(const std::string& Name, const std::string& Number) const {
    std::string member;
    // Name "A" with number "3" gives "部材 A（3）の"; an empty part is left out together with its
    // separator.
    if (!Name.empty() || !Number.empty())
        member = "部材" + (Name.empty() ? "" : " " + Name) + (Number.empty() ? "" : "（" + Number + "）") + "の";
    return member + Describe(fValue, fWidth, fRecord);
}
