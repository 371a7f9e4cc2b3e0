#pragma once

// What the input commands and the generation do with the member line list
// of the current floor: snap onto it, find the line under a segment, and find
// the free stretch beside a line where a joist ledger or an edge joist can go.

#include <array>
#include <cstdint>
#include <vector>

#include "geometry/vector_math.h"

class BuildingModel;

// The point moved onto the nearest line along X and then the nearest along
// Y (each strictly within SnapDist), feet rounded to 1e-6.
TPoint2D SnapToMemberLinesRounded(const TPoint2D& P, double SnapDist);

// Snapped is the input snap of P; a line along X nearer to P than that snap
// moved y gives y, a line along Y nearer than the moved x gives x.
void SnapCornerToMemberLines(const TPoint2D& P, const TPoint2D& InputSnapped, TPoint2D& Snapped);

// The first line whose centre line holds the segment A-B within half its
// width and meets it; 1-based, 0 when none. IsPoint: A-B is a point.
int32_t FindMemberLineOnSegment(const TPoint2D& A, const TPoint2D& B, bool& IsPoint);

struct TOccupiedRange {
    double Start = 0, End = 0;
    uint8_t Kind = 0;  // 0 end marker, 1 column, 2 member line
    double Height = 0;
};

// Drops a range inside an existing one, lets one that covers an existing
// range take the first such place, appends it otherwise.
void AddOccupiedRange(std::vector<TOccupiedRange>& Ranges, uint8_t Kind, double Height, double End, double Start);

struct TOffsetRequest {
    int32_t Line = 0;       // 1-based member line the new member goes against
    int32_t Side = 1;       // +1 left of the line, -1 right of it
    TPoint2D Point;         // where the user pointed
    bool Sleepers = false;  // the edge-joist input: sleepers are left out
    bool JoistsOnSleepers = false;  // the environment setting 根太と大引
    double Clearance = 0;
    double Width = 0;       // of the new member
};

// The free stretch beside the line that holds the point; Height grows by
// the lower neighbour's height. False (outputs untouched) when none does.
bool OffsetMemberLine(const BuildingModel& M, const TOffsetRequest& R, double& Height, TPoint2D& Start,
                      TPoint2D& End);
