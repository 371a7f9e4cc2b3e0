/*
 * Expands one macro list into a table of warning kinds and texts and, a second time, into a
 * compile-time check that each code equals its position, so a lookup by code is a plain index.
 */
#include <array>

#include "calc/results/parts/keisan_warnings.h"
#include "platform/exceptions.h"

namespace {

constexpr TKeisanWarningEntry TKeisanWarningTable[] = {
#define KEISAN_WARNING_ROW(Name, Code, Kind, Text) {Kind, Text},
    KEISAN_WARNINGS(KEISAN_WARNING_ROW)
#undef KEISAN_WARNING_ROW
};

// The table is indexed by code, so the list must give every code once, in order.
constexpr bool CodesRunInListOrder() {
    constexpr std::array<int, cKeisanWarningCount> codes{
#define KEISAN_WARNING_CODE(Name, Code, Kind, Text) Code,
        KEISAN_WARNINGS(KEISAN_WARNING_CODE)
#undef KEISAN_WARNING_CODE
    };
    for (int i = 0; i < cKeisanWarningCount; ++i)
        if (codes[static_cast<size_t>(i)] != i) return false;
    return true;
}
static_assert(CodesRunInListOrder(), "warning codes must run 0, 1, 2 ... in list order");

}  // namespace

const TKeisanWarningEntry& KeisanWarningEntry(int32_t Code) {
    // A negative code or one past the end throws instead of reading outside the table.
    if (Code < 0 || Code >= cKeisanWarningCount) throw ERangeError("Range check error");
    return TKeisanWarningTable[Code];
}
