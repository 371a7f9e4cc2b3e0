#pragma once

#include <cstdint>

#include "model/tables/roof_records.h"

class BuildingModel;

// Plan outlines of the roof boards with their corner joins: where two
// boards of a storey meet at an end, one stops at the other, runs past it or
// both are mitred, by the cut style and the board kinds (fascia 35, barge
// base board 37).

// Every roof board's outline record, in table order.
void UpdateRoofBoardOutlines(BuildingModel& building);
// The outline of board Index (1-based) into Ext: its ID, 4 vertices and the
// closing point.
void RoofBoardOutline(const BuildingModel& building, int32_t Index, TRosuExtRec& Ext);
