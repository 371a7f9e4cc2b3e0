#pragma once

#include "core/panels/panel_builder.h"
