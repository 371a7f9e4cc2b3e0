#pragma once

// What the wall extraction reads of each wall besides the members: its
// openings, its braces and the rooms round a point of it. Built once while
// the model stays as it is (the wall extraction), so a wall reads only its
// own records instead of every opening, brace and room of the building.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "geometry/box_grid.h"
#include "platform/types.h"

class BuildingModel;

class TCalcWallParts {
public:
    explicit TCalcWallParts(const BuildingModel& Building);
    // Record numbers of the openings of the walls with this identifier, ascending.
    const std::vector<int32_t>& Openings(Integer WallId) const { return Of(WallId).Openings; }
    // Record numbers of their braces (framing members of kind 筋違い), ascending.
    const std::vector<int32_t>& Braces(Integer WallId) const { return Of(WallId).Braces; }
    // Record numbers of the rooms whose outline can hold P (every room the
    // point test could find inside or on it), ascending.
    void RoomsAt(const TPoint2D& P, std::vector<int32_t>& Out) const;

private:
    struct TParts {
        std::vector<int32_t> Openings, Braces;
    };
    const TParts& Of(Integer WallId) const;

    std::unordered_map<Integer, TParts> fByWall;
    TBoxGrid fRooms;
};
