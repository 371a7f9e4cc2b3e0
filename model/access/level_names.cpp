/*
 * Builds the level names; level 1 has its own datum name even where LevelNumberText would give "R"
 * for it.
 */
#include "model/access/level_names.h"

std::string LevelNumberText(Byte Level, int StoreyCount) {
    if (Level == StoreyCount + 1) return "R";
    if (Level > 0) return std::to_string(Level);
    return "";
}

std::string LevelDatumName(Byte Level, int StoreyCount) {
    if (Level == 0) return "GL";
    if (Level == 1) return "土台天";
    return LevelNumberText(Level, StoreyCount) + "階梁天";
}
