#pragma once

// The tidying of a filled report table: merge rows that describe the same
// thing (adding their quantities), drop or fold repeated rows and groups,
// and put the rows into their display order. Which list and how the row of
// the table kind says.

#include <cstdint>

class BuildingModel;
class TStatement_Work;

// The tidying of the kind's row (none for a kind the report does not hold).
void MergeAndSortWorkRows(const BuildingModel& Building, TStatement_Work& Work, uint8_t ReportMode, int32_t TableKind);

// The tidyings a kind's row names, each on the list it reads.
void MergeAndSortMaterialRows(const BuildingModel&, TStatement_Work& Work);  // merge repeats, natural order
void MergeMaterialRows(const BuildingModel&, TStatement_Work& Work);         // merge repeats, listed order
void FoldMaterialFives(const BuildingModel&, TStatement_Work& Work);  // fold repeated groups of five, sort them
void FoldMaterialPairs(const BuildingModel&, TStatement_Work& Work);  // fold repeated pairs
void FoldMaterialHeadGroups(const BuildingModel&, TStatement_Work& Work);  // fold repeated head-led groups
void TidyMemberRows(const BuildingModel& Building, TStatement_Work& Work);  // drop repeats, order by category
void TidyBalanceRows(const BuildingModel&, TStatement_Work& Work);  // merge a line's walls, order along the axis
void RestyleAndFoldLoadRows(const BuildingModel&, TStatement_Work& Work);  // restyle, fold and number load groups
void FoldLoadRows(const BuildingModel&, TStatement_Work& Work);            // fold and number load groups
void SortBeamRows(const BuildingModel&, TStatement_Work& Work);
void DropRepeatedRoofingRows(const BuildingModel&, TStatement_Work& Work);

// Member rows order by this first: sill, sleeper, columns by storey, beam,
// ridge, purlin, hip, valley, rising beam, rafter, joist, wall framing of
// kind 7, roof strut, foundation post; anything else last (INT32_MAX).
int32_t ElementSortCategory(const BuildingModel& Building, int32_t Address);
