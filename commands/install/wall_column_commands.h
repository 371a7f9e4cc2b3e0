#pragma once

#include "core/operations/command_handlers.h"

// Installs the wall, column, post, temporary grid, stud and opening input
// families into the handler table.
void InstallWallColumnCommands(TCommandHandlerTable& Table);
