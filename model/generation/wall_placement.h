#pragma once

#include <utility>
#include <vector>

#include "geometry/vector_math.h"
#include "model/tables/element_records.h"
#include "platform/types.h"

class BuildingModel;

// Placing walls along an entered line: the line is cut at the columns, roof
// struts and walls that block it, and every piece gets its framing.

// A wall record as an entry starts it: the sheathing, finish and framing
// load codes at -1 (the project's default for the wall type) and the
// reduction factors on beams at 1.
TWallRec NewWallAttributes();

// What one wall entry sets (the wall page of the parameter panel).
struct TWallPlacementSpec {
    // Wall.
    Byte Kind = 0;  // 0 外壁 .. 8 パラペット壁, 9 間仕切り壁
    Double Thickness = 10500;
    Double BottomOffset = 0, TopOffset = 0;  // default offsets above the levels
    // The bottom and top are the levels plus the offsets whatever runs along
    // the line (a parapet standing clear of the roof).
    bool FixedHeights = false;
    Double RoofThickness = 0;                // handed to the wall-height finder
    Double EaveOffsetWidth = 0;
    Byte ExteriorSide = 0;     // stored in the wall's exterior-side byte, inverted for a reversed piece
    TWallRec Attributes = NewWallAttributes();  // name, codes and the other values AddWall stores
    std::vector<TPoint2D> Outline;
    // Studs.
    bool GridStart = false;
    bool StudAtStart = false, StudAtEnd = false;
    Integer StudMaterial = 0, StudWidthCode = 0, StudDepthCode = 0;
    Byte SpacingMode = 1;  // 1 pitch, 2 count, else end studs only
    Double Pitch = 45500;
    Integer Count = 0;
    Byte TopFlag = 0, BottomFlagA = 0, BottomFlagB = 0;
    // Lintel of a hanging wall, sill of a waist or balcony wall.
    bool LintelOn = false;
    Integer LintelMaterial = 0, LintelWidthCode = 0, LintelDepthCode = 0;
    Byte LintelNotch = 0;
    bool SillOn = false;
    Integer SillMaterial = 0, SillWidthCode = 0, SillDepthCode = 0;
    Byte SillNotch = 0;
    // Braces: the pattern bits 0x800, 0x1000, 0x2000, 0x4000.
    Cardinal BracePatterns = 0;
    Integer BraceMaterial = 0, BraceWidthCode = 0, BraceDepthCode = 0;
    // Head member.
    Integer HeadMaterial = 0, HeadWidthCode = 0, HeadDepthCode = 0;
};

// The walls added for the line Start-End on the storey's levels; the
// projections of the two entered points are the axis positions of the
// line's ends. 0 when nothing was placed; nothing is placed when a piece
// would overlap a standing wall, which Overlapped then names (1-based), as
// it does a standing wall the whole entry lies in.
Integer PlaceWallsAlongLine(BuildingModel& Building, Byte LowerLevel, Byte UpperLevel, const TPoint2D& Start,
                            const TPoint2D& End, const TPoint2D& Entered1, const TPoint2D& Entered2,
                            const TWallPlacementSpec& Spec, Integer* Overlapped = nullptr);

// A wall's body: its centre line, thickness and absolute bottom and top.
struct TWallBody {
    TPoint2D P1, P2;
    Double Thickness = 0, Bottom = 0, Top = 0;
};
TWallBody WallBodyOf(const BuildingModel& Building, const TWallRec& Wall);
// Two walls of one line standing in each other: parallel, their bodies
// overlapping across the line, along it by a positive length and in height.
// Walls meeting end to end or face to face do not overlap.
bool WallBodiesOverlap(const TWallBody& A, const TWallBody& B);
// The first wall from index From on whose body overlaps Body; 0 for none.
Integer OverlappingWall(const BuildingModel& Building, const TWallBody& Body, Integer From = 1);
// Every pair of walls (I, J), I < J, where J overlaps I's body as
// OverlappingWall finds it, in the order of I and then J.
std::vector<std::pair<Integer, Integer>> OverlappingWallPairs(const BuildingModel& Building);

// A column's bottom and top (absolute) clipped to the horizontal members
// crossing its point: a member whose underside lies inside the range lowers
// the top, one whose top lies inside it raises the bottom.
void ClipColumnHeights(BuildingModel& Building, const TPoint2D& Point, Double& Bottom, Double& Top, Double Size);

// A gable or panel wall piece under a sloping roof: the end under the lower
// roof height moves inwards to where the roof meets the wall's bottom.
void AdjustSlopedWallEnds(BuildingModel& Building, TPoint2D& Start, TPoint2D& End, Double Height, Double Bottom);
