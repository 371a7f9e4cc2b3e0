#pragma once

// The control model lives in core/ so that the roof option panel shares it.
#include "core/panel_controls.h"
