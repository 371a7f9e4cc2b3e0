#include "model/access/level_names.h"

#include "model/tables/level_heights.h"

std::string LevelNumberText(Byte Level) {
    if (Level == OpenBuildInfo().FloorCount + 1) return "R";
    if (Level > 0) return std::to_string(Level);
    return "";
}

std::string LevelDatumName(Byte Level) {
    if (Level == 0) return "GL";
    if (Level == 1) return "土台天";
    return LevelNumberText(Level) + "階梁天";
}
