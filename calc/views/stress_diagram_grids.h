#pragma once

// The three grids beside the stress diagrams of one section-check member:
// the member's section data and allowable stresses, the loads it carries
// with their sources and sums, and per section the result of one diagram
// kind. Plain row models: the window shows them, tests read them.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics.h"
#include "platform/string_grid.h"

class BuildingModel;
class TDSantei;

struct TStressGridModel {
    TStringGrid Cells;
    // Cell colours that differ from the grid's own, by (column, row).
    std::map<std::pair<int, int>, TColor> Colours;
    // Columns whose width the fill sets (pixels); -1 the fixed-column width.
    std::map<int, int> ColWidths;
    void Reset(int Cols, int Rows, int FixedCols, int FixedRows);
};

constexpr TColor cGridGrey = 0x808080;
constexpr TColor cGridWhite = 0xFFFFFF;

// The grade name of a code of the species-and-grade sheet: the pieces split
// at "?" joined by a blank; empty for an unknown code.
std::string GradeNameOfCode(int32_t Code);
// Room: storey "F" room name; any other element: its kind name; then
// "[record number]".
std::string LoadSourceName(const BuildingModel& Building, int32_t OfsIndex);

void FillMemberInfoGrid(const BuildingModel& Building, const TDSantei& Member, bool Vertical, uint8_t LoadCase,
                        TStressGridModel& Grid);
void FillLoadInfoGrid(const BuildingModel& Building, const TDSantei& Member, bool Vertical, uint8_t LoadCase,
                      TStressGridModel& Grid);
// Kind 1 shear, 2 moment, 3 deflection; any other leaves the result rows empty.
void FillStressInfoGrid(const TDSantei& Member, bool Vertical, uint8_t Kind, uint8_t LoadCase,
                        TStressGridModel& Grid);

// Horizontal alignment of a cell: -1 left, 0 centred, 1 right (all cells
// are centred vertically).
int MemberGridAlignment(int Col, int Row);
int LoadGridAlignment(const TStressGridModel& Grid, int Col, int Row);
int StressGridAlignment(int Col, int Row);
