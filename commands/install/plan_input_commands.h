#pragma once

#include "core/operations/command_handlers.h"

// Installs the plan input handlers that are built into the table.
void InstallPlanInputCommands(TCommandHandlerTable& Table);
