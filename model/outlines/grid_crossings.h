#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// Grid axes, their crossings and the height lines (TGridRec) of the model.

// The plan's grid box divides each axis gap into 1 to this many parts.
constexpr int32_t cGridDivisionMax = 6;

// One segment of the free axis lines of the current storey and drawing
// pattern. The plan editor rebuilds gAxisSegments; the pickers read it.
struct TAxisSegRec {
    Integer Source = 0;  // 1-based index into the axis lines
    Cardinal Flags = 0;  // copied from the axis line
    Byte Direction = 0;
    Double Offset = 0;
    TSegment2D Seg;
};
extern std::vector<TAxisSegRec> gAxisSegments;

// 1 X direction, 2 Y direction, 3 axis lines, 4 X positions only, 5 Y
// positions only; the empty set means all.
using TAxisKindSet = std::bitset<6>;

// The grid records an axis search finds: an X or a Y axis position, or an
// axis line.
enum TGridAxisKind : Byte { kGridAxisX = 0, kGridAxisY = 1, kGridAxisLine = 2 };

// Nearest axis: Kind a TGridAxisKind (Index is then the index in that
// table). Ties: X before Y before axis lines.
bool FindNearest_GridAxis(const BuildingModel& Building, const TPoint2D& Point, Integer& Index, Byte& Kind, Double Dist,
                          const TAxisKindSet& Kinds, bool OnlyShown);
// Nearest crossing of two axes lying on both; Storey -1 takes the axis lines
// from gAxisSegments (the open building's shown storey), otherwise those of
// that storey. Cross is untouched when nothing is found.
bool NearestGridIntersection(const BuildingModel& Building, const TPoint2D& Point, TPoint2D& Cross,
                             const TAxisKindSet& Kinds, Double Dist, Integer Storey, bool OnlyShown);

// While one lives, neither the axes of Building nor gAxisSegments change:
// NearestGridIntersection of it gathers each storey's lines once, not at
// every call, as a whole-house run asks for every member. They nest; the
// innermost counts.
class TGridCrossingsHeld {
public:
    explicit TGridCrossingsHeld(const BuildingModel& Building);
    ~TGridCrossingsHeld();
    TGridCrossingsHeld(const TGridCrossingsHeld&) = delete;
    TGridCrossingsHeld& operator=(const TGridCrossingsHeld&) = delete;

private:
    void* fSaved;  // the hold this one hides
    void* fHold;
};

// The positions of the X (Y) axis table, ascending, each within 1e-4 of
// the one kept before it left out; NaN tells whether a NaN is among them.
// Under a TGridCrossingsHeld of Building gathered once; otherwise into Own,
// which is then the answer.
struct TAxisPositions {
    std::vector<double> At;
    bool NaN = false;
};
const TAxisPositions& DistinctAxisPositions(const BuildingModel& Building, bool Y, TAxisPositions& Own);

// Height lines. Kind kAnyLevelKind means any kind, floor lines preferred on a tie.
constexpr Integer kAnyLevelKind = -1;
Integer NearestGridRecByHeight(const BuildingModel& Building, Byte Storey, Double& Difference, Integer Kind,
                               Double Offset);
Integer FindGridRecOfLevel(const BuildingModel& Building, Byte Storey);
Integer NearestFloorLineOfGridRec(const BuildingModel& Building, Integer Line, Double& Difference);
Double GridRecZ(const BuildingModel& Building, Integer Line);
Double HeightAboveGridRec(const BuildingModel& Building, Integer Line, Byte Storey, Double Offset);
// The storey whose range holds the height (the storey count is the project's).
Integer LevelOfHeight(const BuildingModel& Building, Double Height);

struct TNearestGridAxes {
    Integer XIndex = 0, YIndex = 0;
    Double XOffset = 0, YOffset = 0;
    TPoint2D Point;
};
void NearestGridAxes(const BuildingModel& Building, const TPoint2D& Point, TNearestGridAxes& Result);
std::string FormatAxisOffset(const BuildingModel& Building, Double Offset);
void GridAxisTexts(const BuildingModel& Building, const TPoint2D& Point, bool SignedOffsets, std::string& XLabel,
                   std::string& YOffset, std::string& YLabel, std::string& XOffset);
void FormatPointTexts(const BuildingModel& Building, const TPoint2D& Point, std::string& XText, std::string& YText);
