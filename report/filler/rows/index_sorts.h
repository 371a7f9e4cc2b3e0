#pragma once

// Index sorts the table handlers walk result lists by: the list stays as it
// is and the index array receives the reading order.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "geometry/exchange_sort.h"
#include "geometry/vector_math.h"

class BuildingModel;
class TList_KeisanStreetData;
class TList_KeisanSectionData;
class TList_BorderBeamQJiku;
class TList_KeisanNValue;
class TList_KeisanColmSide;
class TList_KeisanWall;
class TList_KisoColmLeg;
class TList_Longint;

// Identity order, then an exchange of every later item that must come
// before the item at p (not stable). Index must hold at least Count items.
// When Before is a strict weak order over the items (StrictWeak), the same
// order, ties included, comes in n log n instead of comparing every pair.
template <class TBefore>
void ExchangeIndexSort(std::span<int> Index, int Count, TBefore Before, bool StrictWeak = false) {
    if (StrictWeak) {
        const std::vector<int32_t> order = ExchangeSortStrictWeak(std::max(Count, 0), Before);
        for (size_t i = 0; i < order.size(); ++i) Index[i] = order[i];
        return;
    }
    for (int i = 0; i < Count; ++i) Index[static_cast<size_t>(i)] = i;
    for (int p = 0; p + 1 < Count; ++p)
        for (int q = p + 1; q < Count; ++q)
            if (Before(Index[static_cast<size_t>(q)], Index[static_cast<size_t>(p)]))
                std::swap(Index[static_cast<size_t>(p)], Index[static_cast<size_t>(q)]);
}

// Values compared within a tolerance Eps compare as exactly as plain ones
// when none is a NaN and no two unequal ones lie within it: then an order
// made of such comparisons key by key is a strict weak order. Values ends
// sorted.
bool ExactUnderTolerance(std::vector<double>& Values, double Eps);

// By line position: ascending with the flag set, descending otherwise.
void SortWallLineIndex(const TList_KeisanStreetData& List, bool Ascending, std::span<int> Index);
void SortSpanIndex(const TList_KeisanSectionData& List, bool Ascending, std::span<int> Index);
void SortBorderBeamAxes(const TList_BorderBeamQJiku& List, bool Ascending, std::span<int> Index);

// Plan position of a column by its 1-based record number; none for a
// number the model does not have.
std::optional<TPoint2D> ColumnPosition(const BuildingModel& Building, int32_t Record);

// Mode table M8 on the column's plan position (exact compares): 1..4 X
// first (ascending, ascending / descending Y; descending X ...), 5..8 Y
// first; any other mode keeps the identity. A column that is not in the
// model is never moved.
void SortNValueColumns(const BuildingModel& Building, const TList_KeisanNValue& List, int Mode, std::span<int> Index);
void SortColumnSideJoints(const BuildingModel& Building, const TList_KeisanColmSide& List, int Mode,
                          std::span<int> Index);
// True when point A comes before point B in mode M of table M8.
bool PointBeforeM8(int Mode, double AX, double AY, double BX, double BY);

// Wall identifiers of a wall line looked up in the calculation's walls;
// an identifier without a wall is never moved. Modes 1..4 sort by start X,
// start Y, end X, end Y ascending, 5..8 the same descending (exact).
void SortWallIdsByCoordinate(const TList_Longint& Ids, const TList_KeisanWall& Walls, int Mode,
                             std::span<int> Index);
// Selector 0: the wall's smaller X ascending; otherwise its larger Y
// descending.
void SortLineWalls(const TList_Longint& Ids, const TList_KeisanWall& Walls, int Selector, std::span<int> Index);
// Foundation column legs by their column's position: X ascending, then Y
// descending (tolerance 1e-4).
void SortFoundationLegs(const BuildingModel& Building, const TList_KisoColmLeg& List, std::span<int> Index);
