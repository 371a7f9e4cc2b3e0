#pragma once

#include <string>

#include "platform/types.h"

// Names of the level datum lines in sections and machining texts.

// "R" for the roof level (StoreyCount + 1), the decimal number for other
// levels above 0, empty for level 0.
std::string LevelNumberText(Byte Level, int StoreyCount);
// "GL" for level 0, "土台天" for level 1, else LevelNumberText + "階梁天".
std::string LevelDatumName(Byte Level, int StoreyCount);
