#pragma once

#include <cstdint>

#include "drawing/params/draw_params.h"
#include "drawing/elements/grid_drawing.h"
#include "platform/types.h"

class TExCanvas;
struct TGridRec;

// The sub-passes of the plan drawing pass: each picks the elements of its
// tables that belong to the storey and layer being drawn and whose drawing
// item is shown, sets their drawn flag and hands them to their routine.

// The index of the current pattern within its list (the member texts' slot),
// kept by the main window.
extern int32_t gCurrentPatternSlot;

// The grid record of the layer; a layer outside the table (no level records
// yet) is taken as the storey record of the storey being drawn at height 0.
TGridRec LayerGridRec(const TDrawParam& DrawParam);

void DrawColumnsPass(TExCanvas& Canvas, const TDrawParam& DrawParam);
void DrawBeamsPass(TExCanvas& Canvas, const TDrawParam& DrawParam);
void DrawSillsPass(TExCanvas& Canvas, const TDrawParam& DrawParam);
void DrawSleepersPass(TExCanvas& Canvas, const TDrawParam& DrawParam);
void DrawFloorsPass(TExCanvas& Canvas, const TDrawParam& DrawParam);
void DrawHoldDownsOfMember(TExCanvas& Canvas, Integer MemberOfsID, const TDrawParam& DrawParam);

void DrawWallsPass(TExCanvas& Canvas, const TDrawParam& DrawParam);
void DrawWallOpeningsPass(TExCanvas& Canvas, Integer WallID, Byte Lower, const TDrawParam& DrawParam);
void DrawOpeningsPass(TExCanvas& Canvas, const TDrawParam& DrawParam);
void DrawBracesPass(TExCanvas& Canvas, const TDrawParam& DrawParam);
void DrawRegionsPass(TExCanvas& Canvas, Byte RegionType, const TDrawParam& DrawParam);
void DrawRoomsPass(TExCanvas& Canvas, const TDrawParam& DrawParam);
void DrawLowerRoomsPass(TExCanvas& Canvas, const TDrawParam& DrawParam);
void DrawAxisLinesPass(TExCanvas& Canvas, const TDrawParam& DrawParam);
void DrawTempGridPass(TExCanvas& Canvas, const TDrawParam& DrawParam);
// The DXF underlays of the drawn storey and pattern.
void DrawDXFUnderlaysPass(TExCanvas& Canvas, const TDrawParam& DrawParam);
void DrawTextsPass(TExCanvas& Canvas, const TDrawParam& DrawParam);
void DrawLeadersPass(TExCanvas& Canvas, const TDrawParam& DrawParam);

// Kinds the plan shows besides those of the fixed sub-passes: the
// foundations (storeys 0 and 1), the floor framing (joists, joist ledgers,
// floor panels, floor openings, floor spacers, joist regions) and the wall
// framing and opening frames of the storey.
void DrawFoundationsPass(TExCanvas& Canvas, const TDrawParam& DrawParam);
void DrawFloorFramingPass(TExCanvas& Canvas, const TDrawParam& DrawParam);
void DrawWallFramingPass(TExCanvas& Canvas, const TDrawParam& DrawParam);
// The line items of the storey: wall grooves (壁, ラス, 柱シャクリ), canopies
// (庇) and dummy members (ダミー材).
void DrawLineItemsPass(TExCanvas& Canvas, const TDrawParam& DrawParam);
// The lists the calculation's input commands pick from: the floor-beam
// loads and the load adjustments of the storey, the structure-block lines
// of the storey and the blocks, and the insulation and board pieces of the
// storey.
void DrawLoadItemsPass(TExCanvas& Canvas, const TDrawParam& DrawParam);
void DrawStructureBlocksPass(TExCanvas& Canvas, const TDrawParam& DrawParam);
void DrawInsulationBoardsPass(TExCanvas& Canvas, const TDrawParam& DrawParam);

// Where the axis labels and dimensions stand, read by the axis-lines pass
// (the editor installs the project's "X方向表記", "Y方向表記"; none: 0, 0).
using TAxisNotationSource = TAxisNotation (*)();
void SetAxisNotationSource(TAxisNotationSource Source);
