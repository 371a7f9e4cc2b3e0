#pragma once

// The control model now lives in core so the dialogs of commands/ share it.
#include "core/panel_controls.h"
