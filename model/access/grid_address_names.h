#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// Grid-address names (番付): the X and Y names of a position from the grid
// axes it lies on or between. The settings files ("BanzukeFile.ini" of the
// master folder, "DataWork.ini" of the open project) are read at every call,
// parsed again only when changed, and read once inside a TSettingsFilesHeld.

// True when both names are non-empty. Names are cut to their capacities
// (bytes, on a character boundary).
bool GridAddressName(const BuildingModel& Building, const TPoint2D& Point, Byte& XIndex, Byte& YIndex,
                     std::string& XName, size_t XCapacity, std::string& YName, size_t YCapacity);

// The records of the X (Direction 0) or Y axes by their place on the plan:
// rising coordinate (axes at one coordinate in record order). Axis tables need not hold
// their records in that order (another program may write them the other
// way round); neighbours and counts of axes go by it.
std::vector<int32_t> AxisRecordsByPlace(const BuildingModel& Building, int Direction);

// The grid's origin: the first X axis and the first Y axis (the smallest
// coordinate of each that is not deleted), 0 where there is none. What a
// report prints as a place in the plan is measured from it, so the same
// house drawn anywhere on the sheet prints the same.
TPoint2D GridOrigin(const BuildingModel& Building);

// X and Y name of the first point, Sep, X and Y name of the second point.
void GridAddressOfSegment(const BuildingModel& Building, const TPoint2D& First, const TPoint2D& Second,
                          std::string_view Sep, std::string& Name, size_t Capacity);

// The same for a member that fills the bay between two axes, stopping at
// the faces of what stands on them (a brace of a wall between its columns):
// each end that runs along a direction is named by the first axis beyond
// it, within half a module, so the line reads as the axes it spans.
void GridAddressOfSpan(const BuildingModel& Building, const TPoint2D& First, const TPoint2D& Second,
                       std::string_view Sep, std::string& Name, size_t Capacity);

// The span of a wall or opening as a message names it: the axes it spans
// (GridAddressOfSpan, joined by ～), or (通り芯外) off the grid.
std::string GridSpanName(const BuildingModel& Building, const TPoint2D& First, const TPoint2D& Second);

// Labels that stand in for the axis records' own labels while an output run
// names positions (the NC writers' kanji numerals), so the model, its
// modified flag and the undo ring stay as they were. Scoped: the previous
// override comes back when this one goes. Only the main thread names.
class TGridLabelOverride {
public:
    TGridLabelOverride();
    ~TGridLabelOverride();
    TGridLabelOverride(const TGridLabelOverride&) = delete;
    TGridLabelOverride& operator=(const TGridLabelOverride&) = delete;

    // Labels of axis records 1, 2 ... of a direction (0 X, 1 Y); records past
    // the end keep their own label.
    void Set(int Direction, std::vector<std::string> Labels);
    // The label of record Index (1-based) of Direction, or nullptr.
    const std::string* Label(int Direction, int32_t Index) const;

private:
    std::vector<std::string> fLabels[2];
    TGridLabelOverride* fPrev;
};

// The innermost live override, or nullptr.
const TGridLabelOverride* ActiveGridLabelOverride();
