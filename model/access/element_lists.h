#pragma once

#include <vector>

#include "geometry/vector_math.h"
#include "model/tables/element_kinds.h"
#include "platform/string_list.h"
#include "platform/types.h"

class BuildingModel;

// Lists of elements by kind and the mark and flags of one element.

// (name, OfsID) of every element of the kinds; mode 1/3 ascending and 2/4
// descending height for the sortable kinds (1, 2 per row; 3, 4 merged at the end).
void ListElementsOfKinds(const BuildingModel& building, const TElementKindSet& kinds, TStringList* list, Byte mode);
// The OfsIDs of every element of the kinds, in the order of mode 0 above.
std::vector<Integer> MembersOfKinds(const BuildingModel& building, const TElementKindSet& kinds);
// (name, OfsIndex) of the elements of the kinds; mode 0 all, 1 only marked.
void ListElementsOfKindsByMark(const BuildingModel& building, const TElementKindSet& kinds, TStringList* list,
                               Byte mode);

Byte IsElementMarked(const BuildingModel& building, Integer ofsId);
Byte IsElementMarkedOfIndex(const BuildingModel& building, Integer ofsIndex);
Integer GetElementFlags(const BuildingModel& building, Integer ofsId);
Integer GetElementFlagsOfIndex(const BuildingModel& building, Integer ofsIndex);

// Text of a roof line kind 0..13 (empty for another value).
std::string RoofLineKindName(int kind);

// The first beam, ridge beam, purlin, sill or sleeper sitting on (upper) or
// carrying (not upper) the member at a point, parallel to it; 0 when none.
bool FindStackedMemberAt(const BuildingModel& building, bool upper, const TPoint2D& p, Integer member,
                         Integer& found);
// Distance from a point to the member's side face on the side of sidePoint.
Double DistanceToMemberSide(const BuildingModel& building, const TPoint2D& p, const TPoint2D& sidePoint,
                            Integer member);
