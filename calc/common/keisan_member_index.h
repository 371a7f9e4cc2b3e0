#pragma once

// The run's members by their plan boxes, with what the wall extraction
// reads of them: built once while the model stays as it is (the wall
// extraction), so a wall reads only the members that can meet it instead of
// every member of the run, and no member is read again for every wall.

#include <cstdint>
#include <vector>

#include "geometry/box_grid.h"
#include "platform/types.h"

class BuildingModel;
struct TMemberView;

// The fields of a member's view that the wall extraction reads.
struct TCalcMemberPlace {
    Byte Kind = 0, SubType = 0, FloorS = 0;
    TPoint2D P1{}, P2{};
    Double W = 0, H = 0, Angle = 0;
    Double ZTopS = 0, ZBotS = 0, ZTopE = 0;
};
// Those fields of View.
TCalcMemberPlace CalcMemberPlace(const TMemberView& View);

class TCalcMemberIndex {
public:
    TCalcMemberIndex(const BuildingModel& Building, const std::vector<Integer>& Members);
    // Positions in the member list whose line or footprint can meet the
    // box, ascending (the order of the list).
    int32_t Count() const { return fGrid.Count(); }
    void Near(const TPoint2D& Lo, const TPoint2D& Hi, std::vector<int32_t>& Out) const { fGrid.Query(Lo, Hi, Out); }
    // The member at a position, as read when built.
    const TCalcMemberPlace& Place(int32_t Position) const { return fPlaces[static_cast<size_t>(Position)]; }
    Byte Kind(int32_t Position) const { return Place(Position).Kind; }
    Byte SubType(int32_t Position) const { return Place(Position).SubType; }

private:
    TBoxGrid fGrid;
    std::vector<TCalcMemberPlace> fPlaces;
};
