#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The operation codes of every user command, named by their list in
// core/operations/operation_list.h.
enum TOpeType : uint16_t {
#define NPK_OPERATION(Name) Name,
#include "core/operations/operation_list.h"
#undef NPK_OPERATION
};

// One for each entry of the list.
constexpr int cOpeTypeCount = 0
#define NPK_OPERATION(Name) +1
#include "core/operations/operation_list.h"
#undef NPK_OPERATION
    ;

// The name of a value as the menu files write it; "" outside the range.
std::string GetOpeTypeName(int Value);
// The value of a name (letter case ignored, surrounding blanks trimmed);
// -1 when no operation has that name.
int GetOpeTypeValue(std::string_view Name);
