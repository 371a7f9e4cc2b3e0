#pragma once

#include <string>

#include "model/tables/object_lists.h"

class BuildingModel;

class TList_Point3D;

// Insulation (TList_DanNet) and board (TList_Gohan) pieces. The list members
// (Split, FindByWall, Add) are declared in object_lists.h.

// The board's outline in its wall's coordinates: X along the base line from
// its start, Y the height. The list is cleared first.
void GetElevationOutline(const TGohan& Board, TList_Point3D& List);
// The board's plan footprint, counter-clockwise: for a wall board (piece
// kinds 3..6) the outline's extent widened by the thickness to the right of
// the base line, for any other a copy of its outline. Nothing without a list.
void GetPlanOutline(const TGohan& Board, TList_Point3D* List);
// "東" for orientation 1, "北" for 2, "西" for 3, "南" for any other value.
std::string DirectionText(const TGohan& Board);

// Renames every piece of the group of the insulation piece at Position
// (nothing when its group is -1): its number (the name without Latin
// letters) followed by "A" for the highest piece of the group, "B" for the
// next and so on, cut to 20 bytes.
void DanNetText(BuildingModel& Building, int32_t Position);
