#pragma once

#include <bitset>
#include <cstdint>

#include "geometry/vector_math.h"
#include "platform/types.h"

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
Integer FindNearest_ColumnsOfKinds(const TByteSet& Kinds, const TPoint2D& Point, Byte Storey, Double Dist,
                                   Byte Mode, Byte ResultForm);
Integer FindNearest_Columns(const TPoint2D& Point, Byte Storey, Byte Mode, Double Dist, Byte ResultForm);

Integer FindNearest_Sills(const TPoint2D& Point, Byte OnlyShown, Double Dist);
Integer FindNearest_JoistLedgers(const TPoint2D& Point, Byte Storey, Double Dist);
Integer FindNearest_StripFoundations(const TPoint2D& Point, Double Dist);
Integer FindNearest_MatFoundations(const TPoint2D& Point, Double Dist);
Integer FindNearest_FoundationBlocks(const TPoint2D& Point, Double Dist);
Integer FindNearest_Dampers(const TPoint2D& Point, Double Dist);
Integer FindNearest_FoundationPosts(const TPoint2D& Point, Double Dist);
Integer FindNearest_GroundBeams(const TPoint2D& Point, Double Dist);
Integer FindNearest_HoldDowns(const TPoint2D& Point, Double Dist);
Integer FindNearest_TempGrid(const TPoint2D& Point, Double Dist);
// Kinds: joist types 0..31, the empty set means every type.
Integer FindNearest_Joists(const TPoint2D& Point, Byte Storey, const TSmallSet& Kinds, Double Dist);
// Plain distance compare (no tolerance), as these two always did.
Integer FindNearest_Canopies(const TPoint2D& Point, Byte Storey, Byte CanopyKind, Double Dist);
Integer FindNearest_OpeningFrames(const TPoint2D& Point, Byte Storey, Double Dist);

// Shown floor opening of the storey with every bit of the mask in its flags,
// strictly holding the point, else the one whose rectangle edge is nearest.
Integer FindNearest_FloorOpenings(const TPoint2D& Point, Byte Unused, Byte Storey, Double Dist, Cardinal FlagMask);

// First shown room whose closed outline holds the point (edge included).
Integer FindRoomAt(const TPoint2D& Point, Byte Storey, Double Dist);
// Nearest room label point; BestDist gets the final best distance.
Integer FindNearest_RoomLabels(const TPoint2D& Point, Byte Storey, Double& BestDist, Double Dist);
// Floor panel strictly holding the point, else the one whose box edge is nearest.
Integer FindFloorAt(const TPoint2D& Point, Byte Unused, Byte Storey, Double Dist, Byte PanelTest);

Integer FindWallIndexByID(Integer ID);
Integer FindOpeningByID(Integer ID);
