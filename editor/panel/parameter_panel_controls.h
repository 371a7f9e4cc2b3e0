#pragma once

// The control model lives in core/ so the roof panel and the dialogs of
// commands/ share it.
#include "core/panels/panel_controls.h"
