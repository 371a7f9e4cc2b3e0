#pragma once

#include "core/operations/command_handlers.h"
#include "core/operations/operation_codes.h"

// The family of an operation: -1 for an operation whose row names no family
// (no interactive command: the codes below 44, the immediate commands) and
// for a code outside the table.
int CommandFamilyOf(TOpeType Op);
bool HasInteractiveCommand(TOpeType Op);
// The installed handler of an operation; nullptr when none is.
const TCommandHandler* FindCommandHandler(const TCommandHandlerTable& Table, TOpeType Op);
