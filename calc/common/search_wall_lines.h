#pragma once

// Straight wall lines of a storey found for the calculation: end points and
// the record numbers of the walls on them. Never saved.

#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/number_lists.h"
#include "model/outlines/bearing_wall_lines.h"

class TSearchWallLine {
public:
    virtual ~TSearchWallLine() = default;

    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // hundredths of a millimetre
    TList_Longint UpperWalls;               // walls of the storey above on the line
    TList_Longint Walls;

    // Copies another line; anything else is ignored.
    virtual void Assign(const TSearchWallLine* Source);
};

class TList_SearchWallLine {
public:
    int32_t Count() const { return static_cast<int32_t>(fItems.size()); }
    TSearchWallLine* GetItem(int32_t Index) const;
    // Index -1 adds no wall. Returns the position of the new line.
    int32_t AddLine(int32_t UpperWallIndex, int32_t WallIndex, double X1, double Y1, double X2, double Y2);
    // A deep copy; nullptr leaves the list as it is.
    void Assign(const TList_SearchWallLine* Source);
    // 0 by X1, 1 by Y1, ascending; another order leaves the list.
    void Sort(uint8_t Order);
    void Clear() { fItems.clear(); }

private:
    std::vector<std::unique_ptr<TSearchWallLine>> fItems;
};

// The driver's copy of a storey's wall-line search: each line with its own
// and upper walls.
void CopySearchLines(const TWallLineList& From, TList_SearchWallLine& To);
