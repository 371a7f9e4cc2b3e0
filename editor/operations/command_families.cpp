// Which family runs each operation, from the operation table, so every
// operation with an interactive command has exactly one.

#include "editor/operations/command_families.h"

#include <array>

#include "editor/operations/operation_table.h"

namespace {

// The family index of every code, from the operation table's family names.
const std::array<int16_t, cOpeTypeCount>& FamilyIndex() {
    static const std::array<int16_t, cOpeTypeCount> index = [] {
        std::array<int16_t, cOpeTypeCount> a;
        a.fill(-1);
        for (int op = 0; op < cOpeTypeCount; ++op) {
            const char* name = OperationDescriptor(static_cast<TOpeType>(op)).Family;
            if (name) a[op] = static_cast<int16_t>(FindCommandFamily(name));
        }
        return a;
    }();
    return index;
}

}  // namespace

int CommandFamilyOf(TOpeType Op) {
    if (static_cast<int>(Op) >= cOpeTypeCount) return -1;
    return FamilyIndex()[Op];
}

bool HasInteractiveCommand(TOpeType Op) { return CommandFamilyOf(Op) >= 0; }

const TCommandHandler* FindCommandHandler(const TCommandHandlerTable& Table, TOpeType Op) {
    return Table.Find(CommandFamilyOf(Op));
}
