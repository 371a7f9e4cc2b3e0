/*
 * Writes the replacement records into the wall table first, then hands the stored rows to
 * MoveWallContents, which shares out the old wall's contents.
 */
#include "model/edits/wall_insertion.h"

#include <vector>

#include "model/edits/wall_contents.h"
#include "model/tables/building_model.h"

Cardinal InsertWalls(BuildingModel& m, Integer WallID, std::span<const TWallRec> Images, Byte /*Flag*/) {
    const Integer own = FindWallIndexOrNone(m, WallID);
    if (own < 1 || Images.empty()) return 0;
    for (size_t i = 0; i < Images.size(); ++i) {
        TWallRec w = Images[i];
        Integer at = own;
        if (i == 0) {
            // The first image keeps the wall's identifier whatever ID it carries, so parts that
            // refer to WallID still find a wall.
            w.ID = WallID;
        } else {
            at = FindWallIndexOrNone(m, w.ID);
            if (at < 1 || at == own) continue;
        }
        m.Walls[at] = w;
    }
    std::vector<TWallRec> placed;
    placed.reserve(Images.size());
    for (size_t i = 0; i < Images.size(); ++i) {
        const Integer at = i == 0 ? own : FindWallIndexOrNone(m, Images[i].ID);
        if (at >= 1) placed.push_back(m.Walls[at]);
    }
    return MoveWallContents(m, WallID, placed);
}
