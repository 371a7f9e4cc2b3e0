#pragma once

#include <bitset>
#include <cstdint>

#include "geometry/vector_math.h"
#include "model/access/member_access.h"
#include "platform/types.h"

class BuildingModel;

// Pickers over the fixed-record tables: the record nearest a point within a
// search distance, or the one whose outline holds the point. Each answers the
// 1-based record index (0 = none) and never changes the model. A record is
// nearer only when it lies below the best so far by more than 1e-4, the best
// starting at the search distance: ties go to the first record in table order
// and a record exactly at the search distance is not found.

using TByteSet = std::bitset<256>;
using TSmallSet = std::bitset<32>;

// Columns of the given kinds. Mode 1: lower storey < L < upper storey (or
// upper = L with the continuation byte set); mode 2: lower < L <= upper; any
// other mode: shown columns. Of stacked columns at one centre the greatest
// bottom offset wins. ResultForm 1 answers the OfsID (ID + 6,000,000).
Integer FindNearest_ColumnsOfKinds(const BuildingModel& Building, const TByteSet& Kinds, const TPoint2D& Point,
                                   Byte Storey, Double Dist, Byte Mode, Byte ResultForm);
Integer FindNearest_Columns(const BuildingModel& Building, const TPoint2D& Point, Byte Storey, Byte Mode, Double Dist,
                            Byte ResultForm);

Integer FindNearest_Sills(const BuildingModel& Building, const TPoint2D& Point, Byte OnlyShown, Double Dist);
Integer FindNearest_JoistLedgers(const BuildingModel& Building, const TPoint2D& Point, Byte Storey, Double Dist);
Integer FindNearest_StripFoundations(const BuildingModel& Building, const TPoint2D& Point, Double Dist);
Integer FindNearest_MatFoundations(const BuildingModel& Building, const TPoint2D& Point, Double Dist);
Integer FindNearest_FoundationBlocks(const BuildingModel& Building, const TPoint2D& Point, Double Dist);
Integer FindNearest_Dampers(const BuildingModel& Building, const TPoint2D& Point, Double Dist);
Integer FindNearest_FoundationPosts(const BuildingModel& Building, const TPoint2D& Point, Double Dist);
Integer FindNearest_GroundBeams(const BuildingModel& Building, const TPoint2D& Point, Double Dist);
Integer FindNearest_HoldDowns(const BuildingModel& Building, const TPoint2D& Point, Double Dist);
Integer FindNearest_TempGrid(const BuildingModel& Building, const TPoint2D& Point, Double Dist);
// Kinds: joist types 0..31, the empty set means every type.
Integer FindNearest_Joists(const BuildingModel& Building, const TPoint2D& Point, Byte Storey, const TSmallSet& Kinds,
                           Double Dist);
// Plain distance compare (no tolerance), as these two always did.
Integer FindNearest_Canopies(const BuildingModel& Building, const TPoint2D& Point, Byte Storey, Byte CanopyKind,
                             Double Dist);
Integer FindNearest_OpeningFrames(const BuildingModel& Building, const TPoint2D& Point, Byte Storey, Double Dist);

// Shown floor opening of the storey with every bit of the mask in its flags,
// strictly holding the point, else the one whose rectangle edge is nearest.
Integer FindNearest_FloorOpenings(const BuildingModel& Building, const TPoint2D& Point, Byte Unused, Byte Storey,
                                  Double Dist, Cardinal FlagMask);

// First shown room whose closed outline holds the point (edge included).
Integer FindRoomAt(const BuildingModel& Building, const TPoint2D& Point, Byte Storey, Double Dist);
// Nearest room label point; BestDist gets the final best distance.
Integer FindNearest_RoomLabels(const BuildingModel& Building, const TPoint2D& Point, Byte Storey, Double& BestDist,
                               Double Dist);
// Floor panel strictly holding the point, else the one whose box edge is nearest.
Integer FindFloorAt(const BuildingModel& Building, const TPoint2D& Point, Byte Unused, Byte Storey, Double Dist,
                    Byte PanelTest);

// Columns of the given kinds and roof struts whose top lies between the two
// heights (ends included), nearest by their start point; at one place the
// higher top wins. Answers the OfsIndex, or with ResultForm 1 the OfsID.
Integer FindNearest_ColumnsAndStruts(const BuildingModel& Building, const TByteSet& Kinds, const TPoint2D& Point,
                                     Byte ResultForm, Double LowTop, Double HighTop, Double Dist);
// First column (not 2048/4096) whose height range meets the band below the
// reference height and whose footprint, grown by the margin, has the point
// on its boundary; Size gets its first section size (0 when none). A storey
// above 6 is a range error.
Integer FindColumnAtFace(const BuildingModel& Building, const TPoint2D& Point, Byte Storey, Double& Size,
                         Double HeightOffset, Double Depth, Double Margin);
// The last verge region of the storey and kind whose outline holds the point
// (edge included); OnlyShown also asks for the shown flag.
Integer FindKerabaAreaAt(const BuildingModel& Building, const TPoint2D& Point, Byte Storey, Byte RegionKind,
                         Double Dist, Byte OnlyShown);
// The first horizontal-plane region of a kind in the set holding the point
// (edge included): shown ones with OnlyShown, else those of the storey.
Integer FindPlaneAt(const BuildingModel& Building, const TPoint2D& Point, Byte Storey, const TSmallSet& Kinds,
                    Double Dist, Byte OnlyShown);
