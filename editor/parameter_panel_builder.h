#pragma once

#include "core/panel_builder.h"
