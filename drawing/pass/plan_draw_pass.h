#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "drawing/params/draw_params.h"
#include "geometry/vector_math.h"
#include "model/tables/element_records.h"
#include "platform/graphics.h"

class TExCanvas;
class TVCLCanvas;

// The plan drawing pass: clears the drawn flags of the model, runs the
// sub-passes whose drawing items are shown, in the fixed order below, and
// draws the debug overlays while their keys are held.

// Bits of the element flags word that plan drawing owns.
constexpr uint32_t cFlagDrawn = 0x400;       // drawn on the current plan
constexpr uint32_t cFlagDrawnBelow = 0x200;  // drawn as an element of the storey below

// The sub-passes in the order the pass runs them; the DXF underlays lie
// under everything.
enum TPlanSubPass : uint8_t {
    spDXFUnderlays, spLowerRooms, spFoundations, spColumns, spBeams, spSills, spSleepers, spFloorFraming, spRooms, spDimensions,
    spTexts, spLeaders, spOpenings, spWalls, spBraces, spWallFraming, spLineItems, spInsulationBoards,
    spStructureBlocks, spLoadItems,
    spRegionOutline, spRegionInsulationOutline, spRegionVoid, spRegionFloorArea, spRegionWallPlane, spRegionBracePlane, spRegionMatSlab, spRegionSeparateFloor,
    spTempGrids, spDrawnLines, spDrawnRects, spDrawnCircles,
    spWallQuantity46, spWallQuantityPerf, spWallLines, spWallLinesBelow, spBalance, spFloorAreaQuadrature,
    spLinePa, spZonePa, spVerticalPlanes, spLineShearQ, spLineCheckRatio, spFoundationLoads, spCalcInfo,
    spCentres, spCalcInfoByLine, spCalcInfoByZone,
    spGridAxes,
    cPlanSubPassCount
};

// A sub-pass: draws its elements and sets their drawn flags. The drawing
// code of each element family installs its own; a sub-pass not installed
// draws nothing.
using TPlanSubPassProc = std::function<void(TVCLCanvas& Canvas, const TDrawParam& DrawParam)>;
void SetPlanSubPass(TPlanSubPass Pass, TPlanSubPassProc Proc);
// Whether the gate of a sub-pass holds (any of its items shown; the grid
// axes always run).
bool PlanSubPassGate(TPlanSubPass Pass, const TDrawParam& DrawParam);

// Drawn flags kept outside the model tables (the editor's temporary-axis
// snaps, the dimension lines of the settings layer): their owners install
// a clearer that the pass calls first.
void AddDrawnFlagClearer(std::function<void()> Clear);

// The outlines of the calculation geometry for the debug overlays (Shift
// with A, S, Q, W, D, F, Z or X): the letter and storey give the chains to
// draw as consecutive segments. Installed by the model's outline routines.
using TPlanDebugOutlines =
    std::function<void(char Letter, Byte Floor, bool CtrlHeld, std::vector<std::vector<TPoint2D>>& Chains)>;
void SetPlanDebugOutlines(TPlanDebugOutlines Source);

void DrawPlanAll(TVCLCanvas& Canvas, const TDrawParam& DrawParam);
// The Shift+Ctrl debug aid: a red cross at each point and at both ends of
// each segment, the segments drawn, straight onto the paint box.
void DrawDebugCrosses(const TDrawParam& P, const std::vector<TPoint2D>& Points, const std::vector<TSegment2D>& Lines);
// Clears the drawn flags of every table and list (step 1 of the pass).
void ClearPlanDrawnFlags(BuildingModel& Building);

// Whether a column, wall or brace from (BottomLevel, BottomHeight) to
// (TopLevel, TopHeight) is shown on the layer Grid; Lower = 1 when it is
// shown as an element of the storey below.
bool VerticalMemberInLayer(const BuildingModel& Building, const TGridRec& Grid, Byte BottomLevel, Byte TopLevel,
                           Byte& Lower, double TopHeight, double BottomHeight);
// Whether a horizontal element at (Level, Height) is shown on the layer Grid.
bool HeightInLayer(const BuildingModel& Building, const TGridRec& Grid, Byte Level, double Height);

// The pen colour of an element: the colour-table entry that the model's
// member-colour rule (MemberColorEntry) picks from the kind's entry, the
// selection state and the flags word; black in monochrome output.
TColor PlanMemberColour(int32_t Entry, Byte Monochrome, Byte State, uint32_t Flags, bool Common = false,
                        bool Unmachined = false);
