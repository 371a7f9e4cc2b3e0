#pragma once

#include <bitset>

#include "geometry/vector_math.h"
#include "platform/string_list.h"
#include "platform/types.h"

class BuildingModel;

// Pickers for records that stack in plan (walls above walls, framing pieces
// above each other). With a candidate list every record at the smallest
// distance gets a line ("name,marked,1,0", the 1-based index as object); with
// more than one line the answer is 0 and the lines are ordered by height,
// highest first, for the caller's candidate menu. The list is cleared only
// when a strictly nearer record turns up. Without a list they are plain
// nearest pickers (ties to the first record in table order).

using TKindSet32 = std::bitset<32>;

// Mode 0: shown walls of any storey; mode 1: walls whose lower storey is the
// storey argument; any other mode finds nothing. With A and B at least 1 mm
// apart only walls parallel to A-B qualify. Empty kind set = every kind.
Integer FindNearest_Walls(const BuildingModel& Building, const TPoint2D& Point, Byte Storey, const TKindSet32& Kinds,
                          Double Dist, TStringList* List, const TPoint2D& A, const TPoint2D& B, Byte Mode);
Integer FindNearest_WallsShown(const BuildingModel& Building, const TPoint2D& Point, Byte Storey, Double Dist);
Integer FindNearest_WallsOfKind(const BuildingModel& Building, const TPoint2D& Point, Byte Storey,
                                const TKindSet32& Kinds, Double Dist);
Integer FindNearest_WallsListed(const BuildingModel& Building, const TPoint2D& Point, Byte Storey, TStringList& List,
                                Double Dist, Byte Mode);
Integer FindNearest_WallsParallel(const BuildingModel& Building, const TPoint2D& Point, Byte Storey, TStringList& List,
                                  Double Dist, const TPoint2D& A, const TPoint2D& B);

// Openings of the storey; the height key is the opening's absolute top.
Integer FindNearest_Openings(const BuildingModel& Building, const TPoint2D& Point, Byte Storey, TStringList* List,
                             Double Dist);

// Shown wall framing of the kinds in the set (an empty set finds nothing).
// ResultForm 1 answers ID + 12,000,000; a list of several lines answers 0.
Integer FindNearest_Hagara(const BuildingModel& Building, const TPoint2D& Point, const TKindSet32& Kinds,
                           Byte ResultForm, Double Dist, TStringList* List);
Integer FindNearest_HagaraListed(const BuildingModel& Building, const TPoint2D& Point, const TKindSet32& Kinds,
                                 TStringList& List, Double Dist);
// Of equally near framing, the one (kind 14) nearest the absolute height.
Integer FindNearest_HagaraNearHeight(const BuildingModel& Building, const TPoint2D& Point, const TKindSet32& Kinds,
                                     Byte ResultForm, Double Height, Double Dist);

using TKindSet160 = std::bitset<160>;

// Lines of these three start with the element kind name of their table.
// Shown grooves of the storey whose groove kind (an element kind) is in the set.
Integer FindNearest_WallGrooves(const BuildingModel& Building, const TPoint2D& Point, Byte Storey,
                                const TKindSet160& Kinds, Double Dist, TStringList* List);
// Every shown dummy member whose perpendicular foot lies strictly inside its
// centre line, nearer than the distance: no nearest rule, the list (cleared
// first) gets them all and the last is the answer.
Integer FindNearest_DummyMembers(const BuildingModel& Building, const TPoint2D& Point, TStringList* List, Double Dist);
// Shown through-brace lines of the storey, ordered by the lowest of their
// through-braces (none: highest), equal heights by index.
Integer FindNearest_NukiInfo(const BuildingModel& Building, const TPoint2D& Point, Byte Unused, Byte Storey,
                             Double Dist, TStringList* List);

// Caption of a wall or a framing member in the candidate menu.
std::string WallCandidateName(Byte WallKind, const std::string& OwnName);
std::string HagaraCandidateName(Byte FrameKind, Byte SubKind, const std::string& OwnName);
