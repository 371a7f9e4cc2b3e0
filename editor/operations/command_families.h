#pragma once

#include "core/operations/command_handlers.h"
#include "core/operations/operation_codes.h"

// The family of an operation: -1 for an operation without an interactive
// command (codes below 44, above 768, the immediate commands).
int CommandFamilyOf(TOpeType Op);
bool HasInteractiveCommand(TOpeType Op);
// The installed handler of an operation; nullptr when none is.
const TCommandHandler* FindCommandHandler(const TCommandHandlerTable& Table, TOpeType Op);
