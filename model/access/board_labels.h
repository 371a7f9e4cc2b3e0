#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

class BuildingModel;

// Labels and names of wall boards, insulation groups and openings.

// Exterior wall board kinds: the boards the panel lines, the labels and
// the board joining work on.
bool IsWallBoardKind(Byte Kind);

// Where a wall board sits against the openings of its wall ("上", "下",
// "左", "右", "中") and, unless Mode is 1, its full-width serial number among
// the boards on the same line and height; "点検口" for a non-wall board
// flagged as an inspection opening; empty otherwise.
void BoardPositionLabel(const BuildingModel& Building, Integer BoardIndex, Byte Mode, std::string& Text);

// Renames the insulation pieces of the item's group: base name (capital
// letters removed) plus "A", "B", ... from the highest sort value down.
void RenameInsulationSeries(BuildingModel& Building, Integer ItemIndex);

// One opening of a group of openings sharing their heights.
struct TOpeningGroupEntry {
    Integer First = -1;
    Integer Index = 0;  // 1-based opening index
    Integer Third = -1;
};
// The openings of the opening's wall with its bottom and top (itself
// included), appended to Group; answers their number (0 for an index < 1).
Integer OpeningsOfSameHeight(const BuildingModel& Building, Integer OpeningIndex,
                             std::vector<TOpeningGroupEntry>& Group);

