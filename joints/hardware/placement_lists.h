#pragma once

#include <array>
#include <vector>

#include "geometry/vector_math.h"
#include "joints/hardware/junction_list.h"
#include "platform/types.h"

class BuildingModel;

// Model-wide facts the hardware placement needs that no one member record
// holds, built once per run.

// OfsIDs of the beams that carry something: a column standing on them, or
// the end of another beam, ridge or purlin with no column under it. In beam
// order.
std::vector<Integer> BuildCarryingBeamList(const BuildingModel& Building);
// No column's footprint holds Point strictly inside with its top within 10
// of Level.
bool NoColumnCarriesAt(const BuildingModel& Building, const TPoint2D& Point, double Level);
// OfsIDs of the columns whose opposite faces (0 and 2, or 1 and 3) meet
// walls whose first sizes differ by 5 or more. In column order.
std::vector<Integer> BuildWallChangeColumnList(const BuildingModel& Building);

bool ListHolds(const std::vector<Integer>* List, Integer Id);

// A beam, ridge or purlin holds Position in its outline with its underside
// within 1 mm of Top.
bool IsColumnTopUnderBeam(const BuildingModel& Building, const TPoint2D& Position, double Top);

// Per perimeter region in record order, per vertex: 1 a corner of +90
// degrees, 2 such a corner on an edge of a region of the floor above, 4 a
// corner of -90 degrees, else 0. Regions of a type other than 0 stay 0.
using TPerimeterEdges = std::vector<std::array<Byte, 41>>;
TPerimeterEdges BuildPerimeterEdgeTable(const BuildingModel& Building);
// For the floor, the floor above and the floor below: the corner code of a
// perimeter corner within 100 mm of End (Second on one of the corner's edges,
// or Second at Third), else 3 when End lies within 100 mm of an outer
// perimeter edge running along Second-Third, else 0.
std::array<Byte, 3> ComputeSideCode(const BuildingModel& Building, const TPerimeterEdges& Table, Byte Floor,
                                    const TPoint2D& End, const TPoint2D& Second, const TPoint2D& Third);

// What the head of a column or strut meets. BeamAtTop: the band at its top
// holds members on both axes. HeadOffset: 900 with 柱勝ち負け 1, turned by a
// top band with members on one axis only (0 on faces 0 or 1, 900 on faces 2
// or 3 alone). Hip: a hip or valley rafter passes through its top.
struct TColumnTop {
    bool BeamAtTop = false;
    double HeadOffset = 0;
    bool Hip = false;
};
// List: the column's bands; Height: its top less its foot; Ring: its
// footprint (closed, 5 points); Top: its top level.
TColumnTop AnalyseColumnTop(const BuildingModel& Building, const TJunctionList& List, double Height,
                            const std::array<TPoint2D, 5>& Ring, double Top, int ColumnWinLose, Byte UpperFloor);

