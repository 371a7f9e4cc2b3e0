/*
 * Keeps one callable per operation code in a vector indexed by the code itself, so finding a
 * command is a range check and an index. The families fill the table through Install, where a code
 * claimed twice throws instead of replacing the earlier command.
 */
#include "editor/commands/immediate_commands.h"

#include <stdexcept>
#include <string>

#include "editor/operations/command_families.h"

TImmediateCommandTable::TImmediateCommandTable() : fCommands(cOpeTypeCount) {}

void TImmediateCommandTable::Install(std::initializer_list<TOpeType> Ops, TImmediateCommand Command) {
    for (TOpeType op : Ops) {
        const int code = static_cast<int>(op);
        // The range tests come first because they guard the indexing. Codes listed before a
        // refused one stay installed.
        if (code <= 0 || code >= cOpeTypeCount || HasInteractiveCommand(op) || fCommands[size_t(code)])
            throw std::logic_error("immediate command installed twice or over an interactive one: " +
                                   GetOpeTypeName(code));
        fCommands[size_t(code)] = Command;
    }
}

const TImmediateCommand* TImmediateCommandTable::Find(TOpeType Op) const {
    const int code = static_cast<int>(Op);
    if (code < 0 || code >= cOpeTypeCount || !fCommands[size_t(code)]) return nullptr;
    // Points into the vector, whose size is fixed at construction; valid while the table lives.
    return &fCommands[size_t(code)];
}

void InstallImmediateCommands(TImmediateCommandTable& Table) {
    InstallFileCommands(Table);
    InstallHelpCommands(Table);
    InstallAutoLayoutCommands(Table);
    InstallSettingsCommands(Table);
    InstallPlanEditCommands(Table);
    InstallClearingCommands(Table);
    InstallCalculationCommands(Table);
    InstallOutputCommands(Table);
}
