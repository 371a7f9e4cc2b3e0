#pragma once

#include "core/operations/command_handlers.h"

// Installs the anchor bolt, corner brace and counterbore, wall underlay and
// brace swap commands into the handler table.
void InstallJointCommands(TCommandHandlerTable& Table);
