#pragma once

#include <bitset>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;
struct TDrawParam;
class TExCanvas;

// Marking the shown, not yet marked members of one kind that lie in a dragged
// rectangle; true when this call marked at least one. Each newly marked
// record is drawn again at once when drawing parameters and a canvas are
// given. Columns: mode 0 all, mode 1 a through column (kind 0) only on its
// lower storey; the other routines accept mode 0 only.

bool SelectInRect_Columns(BuildingModel& Building, Byte Mode, Byte Storey, const TPoint2D& Corner1,
                          const TPoint2D& Corner2, const TDrawParam* Params, TExCanvas* Canvas);
bool SelectInRect_ReinforcementColumns(BuildingModel& Building, Byte Mode, Byte Storey, const TPoint2D& Corner1,
                                       const TPoint2D& Corner2, const TDrawParam* Params, TExCanvas* Canvas);
bool SelectInRect_Beams(BuildingModel& Building, Byte Mode, Byte Storey, const TPoint2D& Corner1,
                        const TPoint2D& Corner2, const TDrawParam* Params, TExCanvas* Canvas);
bool SelectInRect_Sills(BuildingModel& Building, Byte Mode, Byte Storey, const TPoint2D& Corner1,
                        const TPoint2D& Corner2, const TDrawParam* Params, TExCanvas* Canvas);
bool SelectInRect_Sleepers(BuildingModel& Building, Byte Mode, Byte Storey, const TPoint2D& Corner1,
                           const TPoint2D& Corner2, const TDrawParam* Params, TExCanvas* Canvas);
// An empty kind set takes every wall kind.
bool SelectInRect_Walls(BuildingModel& Building, Byte Mode, Byte Storey, const TPoint2D& Corner1,
                        const TPoint2D& Corner2, const TDrawParam* Params, TExCanvas* Canvas,
                        const std::bitset<32>& WallKinds);

// Whether every counted member had the same value of one attribute.
struct TSelectionState {
    Byte IsSet = 0;
    Byte Uniform = 0;
    Integer IntValue = 0;
    Double RealValue = 0;
    Byte ByteValue = 0;
};
// Mode 0 compares the integer, 1 the real (within 1e-4), 2 the byte value.
void UpdateSelectionState(Byte Mode, Integer IntValue, Byte ByteValue, Double RealValue, TSelectionState& State);
// Copies the values out only when set and uniform.
void CopySelectionState(const TSelectionState& State, Integer& IntValue, Double& RealValue, Byte& ByteValue);

// Deletes the regions of one storey, kind and sub-kind; true when any went.
bool DeletePlanesByKind(BuildingModel& Building, Byte Storey, Byte Kind, Byte SubKind);
