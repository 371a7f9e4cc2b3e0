/*
 * Picks the machine settings' mark for a compass face; a value outside the four named faces gets
 * the west mark.
 */
#include "nc/common/post_face_marks.h"

#include "core/settings/nc_machine_settings.h"

std::string PostFaceMark(const TMachineIni& Ini, TPostFace Face) {
    switch (Face) {
        case TPostFace::South: return Ini.MarkSouth;
        case TPostFace::East: return Ini.MarkEast;
        case TPostFace::North: return Ini.MarkNorth;
        case TPostFace::West: return Ini.MarkWest;
    }
    return Ini.MarkWest;
}
