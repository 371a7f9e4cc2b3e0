/*
 * Translates operation codes to names and back through a table built from the same list as the
 * enum, so a code serves directly as its table index.
 */
#include "core/operations/operation_codes.h"

#include <array>

#include "platform/mbcs.h"
#include "platform/sysutils.h"

namespace {

// The names the menu files write: the codes' own names.
constexpr std::array<const char*, cOpeTypeCount> cOpeTypeNames = {
#define NPK_OPERATION(Name) #Name,
#include "core/operations/operation_list.h"
#undef NPK_OPERATION
};

}  // namespace

std::string GetOpeTypeName(int Value) {
    if (Value < 0 || Value >= cOpeTypeCount) return "";
    return cOpeTypeNames[static_cast<size_t>(Value)];
}

int GetOpeTypeValue(std::string_view Name) {
    const std::string key = Trim(Name);
    // Blank text skips the search and gives the same -1 as an unknown name.
    if (key.empty()) return -1;
    for (int i = 0; i < cOpeTypeCount; ++i)
        if (SameText(key, cOpeTypeNames[static_cast<size_t>(i)])) return i;
    return -1;
}
