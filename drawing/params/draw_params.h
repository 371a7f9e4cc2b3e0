#pragma once

#include <cstdint>

#include "core/shapes/drawing_styles.h"
#include "core/shapes/point_helpers.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;
class TQPaintBox;

// The drawing scale chosen in the main window: 100 × the scale denominator
// (10,000 at 1:100, never below 100), the world length of one paper mm.
extern int32_t gDrawScale;
// 1 while the plan is drawn in black for output (printing, report figures).
extern Byte gMonochrome;

// Settings the per-kind routines would otherwise look up on disk for every
// element; DrawPlanAll reads them once at the start of each pass.
// The project's wall face defaults by face class (外壁, 内壁, 雑壁): the
// face material and 貼高 codes of face 1 and face 2; -1 none.
struct TWallFaceDefaults {
    Integer Material[3][2] = {{-1, -1}, {-1, -1}, {-1, -1}};
    Integer Height[3][2] = {{-1, -1}, {-1, -1}, {-1, -1}};
};

struct TDrawPassSettings {
    // The marker file "Debug_Name" in the debug folder: end joint labels
    // carry the joint number and record type.
    bool DebugNames = false;
    // Read with the project settings; a single element drawn outside a
    // pass reads them itself.
    bool WallFacesRead = false;
    TWallFaceDefaults WallFaces;
};

// One redraw's drawing parameters, filled by the main window before every
// paint (and by the report window for its figures).
struct TDrawParam {
    Byte Floor = 0;
    Integer Layer = 0;                  // 1-based grid record of the layer list
    TQPaintBox* PaintBox = nullptr;     // not owned
    TRect2D WorldRect;                  // X min, Y min, X max, Y max
    TPixelSize PixelSize{0, 0};
    TDrawPtnData PtnData;               // copy of the current drawing pattern
    Integer RoofBodyFilter = -1;
    double Scale = 10000;
    Byte Monochrome = 0;
    // The active pattern set: 0 general, 1 allowable stress, 2 wall quantity.
    int32_t PatternSet = 0;
    // The snap grid's dots at the window's grid division: the screen's
    // input aid, which the outputs (PDF, report figures) leave out so
    // that they do not change with the window.
    bool SnapGridDots = true;
    TDrawPassSettings Pass;
    // The building drawn (not owned); every caller hands one.
    BuildingModel* Building = nullptr;
    // A figure of the report: it draws the regions and loads the run derived
    // as the results it reports came with them.
    bool ReportFigure = false;
};

// The building a pass draws: the one the parameters hand.
BuildingModel& DrawnBuilding(const TDrawParam& DrawParam);
// Whether the pass draws what a calculation run derived (generated regions
// and floor-beam loads): on the plan while they are the plan's, in the
// report's figures always.
bool DrawsDerivedRows(const TDrawParam& DrawParam);

// Item N of the pattern (ERangeError outside 0..506).
const TDrawPtnParam& DrawItem(const TDrawParam& DrawParam, int32_t Item);
// Whether item N is shown ("表示").
bool DrawItemShown(const TDrawParam& DrawParam, int32_t Item);

// Re-reads the per-pass settings. Nothing is read while the folder it
// depends on is not set.
void ReadDrawPassSettings(TDrawPassSettings& Settings);
// The wall face defaults of the open project's settings (all -1 while no
// project folder is set).
TWallFaceDefaults ReadWallFaceDefaults();
