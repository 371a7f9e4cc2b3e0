/*
 * Turns a number held in one unit into the text a report prints. The value is converted by unit
 * codes, rounded at the setting's decimals with the results' mode, written as text, padded with
 * zeros and, if asked, given the label of the target unit. A non-empty override replaces the
 * number but still gets that label. Nothing is kept between calls, so the same input gives the
 * same text.
 */
#include "report/pages/report_format.h"

#include <initializer_list>
#include <iterator>

#include "calc/results/main/keisan_main.h"
#include "calc/results/basics/keisan_rounding.h"
#include "core/keisan/keisan_labels.h"
#include "core/text/numeric_helpers.h"

namespace {

// A conversion step: multiply (true) or divide by Factor.
struct TStep {
    bool Multiply;
    long double Factor;
};

// One row serves one direction only; the way back needs a row of its own, since nothing derives
// it.
struct TConversion {
    uint8_t From, To;
    TStep First, Second;  // Second.Factor 0: one step only
};

constexpr TStep M(long double f) { return {true, f}; }
// Division is kept as its own step because a factor such as 0.1 has no exact binary form, while 10
// does.
constexpr TStep D(long double f) { return {false, f}; }
// Factor 0 marks an absent second step. It is tested before use, so it never multiplies a value.
constexpr TStep None{true, 0};

// Two-step rows run from left to right: 21 to 51 takes 250000 to 250 and then to 2.5. A pair
// without a row is returned unchanged, so a new code needs rows for both directions with each
// related code.
constexpr TConversion cConversions[] = {
    // lengths ㎜ ㎝ m
    {1, 2, D(10), None}, {1, 3, D(1000), None}, {2, 1, M(10), None},
    {2, 3, D(100), None}, {3, 1, M(1000), None}, {3, 2, M(100), None},
    // areas
    {4, 5, D(100), None}, {4, 6, D(1e6L), None}, {5, 4, M(100), None},
    {5, 6, D(1e4L), None}, {6, 4, M(1e6L), None}, {6, 5, M(1e4L), None},
    // volumes
    {7, 8, D(1000), None}, {7, 9, D(1e9L), None}, {8, 7, M(1000), None},
    {8, 9, D(1e6L), None}, {9, 7, M(1e9L), None}, {9, 8, M(1e6L), None},
    // fourth powers
    {10, 11, D(1e4L), None}, {10, 12, D(1e6L), D(1e6L)}, {11, 10, M(1e4L), None},
    {11, 12, D(1e8L), None}, {12, 10, M(1e6L), M(1e6L)}, {12, 11, M(1e8L), None},
    // length per area
    {13, 14, D(10), None}, {13, 15, D(1000), None}, {14, 13, M(10), None},
    {14, 15, D(100), None}, {15, 13, M(1000), None}, {15, 14, M(100), None},
    // line loads and stiffness
    {21, 32, D(1000), None}, {21, 45, D(1000), None}, {21, 46, D(1000), D(1000)},
    {21, 50, D(100), None}, {21, 51, D(1000), D(100)}, {32, 21, M(1000), None},
    {32, 45, M(1000), D(1000)}, {32, 46, D(1000), None}, {32, 50, M(1000), D(100)},
    {32, 51, D(100), None}, {45, 21, M(1000), None}, {45, 32, D(1000), M(1000)},
    {45, 46, D(1000), None}, {45, 50, M(10), None}, {45, 51, D(1000), M(10)},
    {46, 21, M(1000), M(1000)}, {46, 32, M(1000), None}, {46, 45, M(1000), None},
    {46, 50, M(1000), M(10)}, {46, 51, M(10), None}, {50, 21, M(100), None},
    {50, 32, D(1000), M(100)}, {50, 45, D(10), None}, {50, 46, D(1000), D(10)},
    {50, 51, D(1000), None}, {51, 21, M(1000), M(100)}, {51, 32, M(100), None},
    {51, 45, M(1000), D(10)}, {51, 46, D(10), None}, {51, 50, M(1000), None},
    // stresses
    {22, 23, M(100), None}, {23, 22, D(100), None}, {33, 34, M(100), None}, {34, 33, D(100), None},
    // N and kN per length per area
    {26, 27, M(10), None}, {26, 28, M(1000), None}, {27, 26, D(10), None},
    {27, 28, M(100), None}, {28, 26, D(1000), None}, {28, 27, D(100), None},
    {37, 38, M(10), None}, {37, 39, M(1000), None}, {38, 37, D(10), None},
    {38, 39, M(100), None}, {39, 37, D(1000), None}, {39, 38, D(100), None},
};

// Newton and kilonewton codes: any of one set to any of the other.
bool In(uint8_t Code, std::initializer_list<uint8_t> Set) {
    for (uint8_t c : Set)
        if (c == Code) return true;
    return false;
}
// These two sets replace a row for each pair. Two codes of the same set have no row either, so 18
// to 19 keeps the number.
constexpr std::initializer_list<uint8_t> cNewtons = {18, 19, 20, 24, 25, 47};
constexpr std::initializer_list<uint8_t> cKiloNewtons = {29, 30, 31, 35, 36, 48};

long double Apply(const TStep& s, long double x) { return s.Multiply ? x * s.Factor : x / s.Factor; }

}  // namespace

std::string ReportUnitLabel(uint8_t UnitCode) {
    return UnitCode < std::size(UnitMarkupNames) ? UnitMarkupNames[UnitCode] : "";
}

double ConvertReportUnit(uint8_t Source, uint8_t Target, double Value) {
    // Equal codes leave before any arithmetic, so the value comes back bit for bit.
    if (Source == Target) return Value;
    if (In(Source, cNewtons) && In(Target, cKiloNewtons)) return static_cast<double>(Value / 1000.0L);
    if (In(Source, cKiloNewtons) && In(Target, cNewtons)) return static_cast<double>(Value * 1000.0L);
    for (const TConversion& c : cConversions) {
        if (c.From != Source || c.To != Target) continue;
        // Both steps work in long double, and the result is narrowed to double once, after the
        // last of them.
        long double x = Apply(c.First, Value);
        if (c.Second.Factor != 0) x = Apply(c.Second, x);
        return static_cast<double>(x);
    }
    return Value;
}

// With N = 2, "3" becomes "3.00", "2.5" becomes "2.50" and "1.234" stays. N of 0 or less returns
// first, so a whole number gets no point.
void PadDecimals(std::string& Text, int N) {
    if (N <= 0) return;
    const size_t point = Text.find('.');
    size_t have = 0;
    if (point == std::string::npos)
        Text += '.';
    else
        have = Text.size() - point - 1;
    if (have < static_cast<size_t>(N)) Text.append(static_cast<size_t>(N) - have, '0');
}

void FormatValue(const TReportWindowState* /*Window*/, const TKeisanMain& Results, std::string_view OverrideText,
                 uint8_t SourceUnit, double Value, const TStaUnit& Setting, bool WithLabel, std::string& Out) {
    if (!OverrideText.empty()) {
        Out = OverrideText;
    } else {
        const double v = ConvertReportUnit(SourceUnit, Setting.UnitCode, Value);
        // A mode that is no byte rounds nothing, as any mode above 2 does.
        const int32_t mode = Results.RoundingMode;
        // The range is tested before the cast because the cast alone would wrap, turning 256 into
        // mode 0.
        const uint8_t m = mode >= 0 && mode <= 255 ? static_cast<uint8_t>(mode) : uint8_t{255};
        // The position is negative and one more than the decimals: 2 decimals give -3, 0 give -1.
        const auto digit = static_cast<int16_t>(-(static_cast<int>(Setting.Decimals) + 1));
        Out = FloatToStrTrim(static_cast<double>(RoundByMode(digit, m, v)));
        PadDecimals(Out, Setting.Decimals);
    }
    // The label is that of the setting's unit, as the value has already been converted to it.
    if (WithLabel) Out += ReportUnitLabel(Setting.UnitCode);
}

// The empty override makes the number itself print.
std::string FormatValue(const TKeisanMain& Results, uint8_t SourceUnit, double Value, const TStaUnit& Setting,
                        bool WithLabel) {
    std::string out;
    FormatValue(nullptr, Results, "", SourceUnit, Value, Setting, WithLabel, out);
    return out;
}
