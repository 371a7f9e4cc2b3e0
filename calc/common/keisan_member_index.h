#pragma once

// The run's members by their plan boxes: built once while the model stays
// as it is (the wall extraction), so a wall reads only the members that can
// meet it instead of every member of the run.

#include <cstdint>
#include <vector>

#include "geometry/box_grid.h"
#include "platform/types.h"

class BuildingModel;

class TCalcMemberIndex {
public:
    TCalcMemberIndex(const BuildingModel& Building, const std::vector<Integer>& Members);
    // Positions in the member list whose line or footprint can meet the
    // box, ascending (the order of the list).
    int32_t Count() const { return fGrid.Count(); }
    void Near(const TPoint2D& Lo, const TPoint2D& Hi, std::vector<int32_t>& Out) const { fGrid.Query(Lo, Hi, Out); }
    // The kind and sub type of the member at a position, as read when built.
    Byte Kind(int32_t Position) const { return fKinds[static_cast<size_t>(Position)]; }
    Byte SubType(int32_t Position) const { return fSubTypes[static_cast<size_t>(Position)]; }

private:
    TBoxGrid fGrid;
    std::vector<Byte> fKinds, fSubTypes;
};
