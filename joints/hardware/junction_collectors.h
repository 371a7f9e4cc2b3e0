#pragma once

#include <array>
#include <vector>

#include "geometry/vector_math.h"
#include "joints/hardware/junction_list.h"
#include "platform/types.h"

class BuildingModel;

// The members whose ends meet one host, added to its junction list: point
// items along a horizontal host, range items on the faces of a column or
// strut. Kind bit 8 marks every member met, bit 2 a beam of the carrying-beam
// list, bit 4 a column of the wall-change list; the bottom-offset bit (16) and
// the side codes are not collected here.

struct THostShape {
    Integer Host = 0;  // skipped as a candidate
    Byte Floor = 1;
    TPoint2D A, B;  // centre line; a column's position twice
    std::array<TPoint2D, 5> Outline{};
    // A turned post unturned (the same as Outline for a post square to the
    // plan): an end on none of Outline's faces may meet one of these.
    std::array<TPoint2D, 5> SquareOutline{};
    double Top = 0;
    double Second = 0;  // horizontal hosts: depth; columns: height
    bool ColumnTop = false;  // a beam rests on the column's top
    const std::vector<Integer>* CarryingBeams = nullptr;  // may be null
    const std::vector<Integer>* WallChangeColumns = nullptr;  // may be null
    TRoofCrossings* RoofCrossings = nullptr;  // hips and valleys over a line host; may be null
    bool IsPoint() const;
};

// Sills, sleepers, beams and roof members (17, 18, 21) butting into the host;
// hips and valleys (19, 20) passing over a line host at its top go to its
// roof crossings.
void CollectHorizontalJunctions(const BuildingModel& Building, int Scheme, const THostShape& Host, TJunctionList& List);
// Columns and struts standing on (slot 3) or carrying (slot 2) a line host.
void CollectColumnJunctions(const BuildingModel& Building, int Scheme, const THostShape& Host, TJunctionList& List);

// The member in line whose end face the end point of a horizontal host
// touches, with its top within 10 of Top. Sills and sleepers answer their
// 1-based record index, beams (with ridges and purlins) their OfsID; 0 when
// none.
Integer FindSillEndPartner(const BuildingModel& Building, Integer OwnIndex, const TPoint2D& End, double Top);
Integer FindSleeperEndPartner(const BuildingModel& Building, Integer OwnIndex, const TPoint2D& End, double Top);
Integer FindBeamEndPartner(const BuildingModel& Building, Integer OwnId, const TPoint2D& End, double Top);
// The column, else the strut, standing on a column or strut top: its
// position in Footprint (5 points) and its bottom within 10 of Top. Answers
// its OfsIndex; 0 when none.
Integer FindUpperColumn(const BuildingModel& Building, Integer OwnIndex, const TPoint2D& Position,
                        const std::array<TPoint2D, 5>& Footprint, double Top);
