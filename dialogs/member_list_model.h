#pragma once

// The member list page of the master editor without its widgets: the rows of
// one member kind, the four filters, the row cells and the edit panel.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/masters/general_masters.h"
#include "core/masters/material_masters.h"
#include "core/masters/timber_stock.h"

using TCodeLines = std::vector<std::pair<Integer, std::string>>;

// Every member type of the shared list except the horizontal brace (20).
TCodeLines MemberKinds();

// A filter: -1 shows all ("すべて表示"), else the code a row must have.
struct TMemberFilter {
    Integer Material = -1, Width = -1, Height = -1, Length = -1;
};
bool MemberMatchesFilter(const TMastData& Row, const TMemberFilter& Filter);
// Lines of the filter of a sheet (0 material, 1 W, 2 H, 3 L): the names the
// rows of the kind use, once each, in row order ("?" shown as a blank).
TCodeLines MemberFilterLines(const TList_MastData& List, const TMastSet& Set, Integer Kind, int Sheet);
// Positions of the kind's rows that pass the filter.
std::vector<int> MemberRowPositions(const TList_MastData& List, Integer Kind, const TMemberFilter& Filter);

// Only these kinds have a tongue-and-groove flag.
inline bool KindHasSane(Integer Kind) { return Kind == kTypeNojiGohan || Kind == kTypeFloorGohan; }
// Headings after the hidden code column.
std::vector<std::string> MemberColumns();
// Cells: the code, then one per heading.
std::vector<std::string> FormatMemberRow(const TMastData& Row, const TMastSet& Set);

// The edit panel's contents.
struct TMemberPanel {
    int Use = -1;          // 木取 line: 0 "－", 1 "○"
    std::string Species;   // 材種
    std::string Grade;     // 等級 (may stay empty)
    Integer Width = -1, Height = -1, Length = -1, Color = -1;  // -1 no selection
    std::string RawMaterial;
    int Sane = 0;          // 0 無し, 1 オス－メス, 2 メス－メス
    std::array<std::array<std::string, 3>, 10> Prices;  // per user: 立米, ﾒｰﾄﾙ, 定尺
};

// Lines of the panel's combos for a kind.
TCodeLines MemberSpeciesLines(const TMastSet& Set, Integer Kind);
TCodeLines MemberGradeLines(const TMastSet& Set, Integer Kind, const std::string& Species);
TCodeLines MemberSheetLines(const TMastSet& Set, Integer Kind, int Sheet);  // sheets 1..3
TCodeLines ColourLines(const TList_MastGeneral& Colours);  // the hidden first record left out

// A row in the panel; W, H, L and colour fall back to the first line when
// their code is not among the lines.
TMemberPanel ShowMemberRecord(const TMastSet& Set, const TList_MastGeneral& Colours, Integer Kind,
                              const TMastData& Row);
// False when 木取, 材種, W, H, 定尺・厚み or 色種 is not chosen; a price that
// is no integer raises the conversion error. Row keeps code and kind.
bool ReadMemberRecord(const TMastSet& Set, const TMemberPanel& Panel, TMastData& Row);

// The member-strength grid: one row per sheet-0 row, columns species, grade,
// E, Fc, Ft, Fb, Fb across the width, Fs, Fcv, specific gravity, kind, h0,
// k, 材料, 規格 (reals without trailing zeros).
std::vector<std::vector<std::string>> StrengthRows(const TMastSet& Set);
// Writes one grid cell back into sheet-0 row Row: the numeric columns
// through the lenient number parser, column 10 (kind) as an integer,
// columns 13 and 14 as texts; the fixed columns 0 and 1 are not written.
void StoreStrengthCell(TMastSet& Set, int Row, int Column, const std::string& Text);
// Headings of that grid.
std::vector<std::string> StrengthColumns();
// The name of a TTimberKind; any other kind is "製材".
std::string StrengthKindName(Integer Kind);

// The species and grade combos of the member-master panel: the distinct
// non-empty first and second "?"-parts of the sheet-0 names, in row order.
std::pair<std::vector<std::string>, std::vector<std::string>> SheetZeroParts(const TMastSet& Set);
