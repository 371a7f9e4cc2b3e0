#pragma once

// The tidying of a filled report table: merge rows that describe the same
// thing (adding their quantities), drop or fold repeated rows and groups,
// and put the rows into their display order. Which list and how follows
// from the report mode (1 wall-quantity, 2 allowable-stress, 3 summary) and
// the table kind alone.

#include <cstdint>

class BuildingModel;
class TStatement_Work;

void MergeAndSortWorkRows(const BuildingModel& Building, TStatement_Work& Work, uint8_t ReportMode, int32_t TableKind);

// Member rows order by this first: sill, sleeper, columns by storey, beam,
// ridge, purlin, hip, valley, rising beam, rafter, joist, wall framing of
// kind 7, roof strut, foundation post; anything else last (INT32_MAX).
int32_t ElementSortCategory(const BuildingModel& Building, int32_t Address);
