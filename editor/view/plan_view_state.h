#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "geometry/vector_math.h"

class BuildingModel;
class TQPaintBox;
struct TGridRec;

// The sheet the plan is laid out on: paper, scale and where the grid sits on
// it, the floor shown, and the world window of the paint box.

struct TPaperSize {
    const char* Name;
    int32_t W, H;  // millimetres
};
constexpr int cPaperCount = 24;
extern const std::array<TPaperSize, cPaperCount> cPaperTable;

extern int32_t gCurLevelIndex;  // 1-based entry of the floor list (level records in table order)
extern int32_t gScale;          // scale denominator × 100: sheet mm × gScale = model units
extern int32_t gPaperNo;        // 1-based row of cPaperTable
extern int32_t gOffsetX;        // sheet mm from the sheet's lower left to the axis legs' lower left
extern int32_t gOffsetY;
// gGridDiv (drawing/elements/grid_drawing.h) and gGridExtent (model/outlines/member_outlines.h)
// complete the view state.

// The paper of gPaperNo (row 1 outside the table).
const TPaperSize& CurrentPaper();

// The scale box's text read leniently (digits, one point and a leading minus
// kept, anything else skipped) × 100, rounded; never below 100.
int32_t ScaleFromText(std::string_view Text);
// Keys the scale and grid boxes let through: digits, Backspace, Tab and
// Enter; anything while Ctrl or Alt is down. Enter is then dropped too.
bool ViewComboKeyPasses(char32_t Key, bool CtrlOrAlt);
// An integer box (offsets, grid division); EConvertError when it is not one.
int32_t ViewIntFromText(std::string_view Text);

// The view state the paper, scale, grid and offset boxes set: gPaperNo
// (index + 1), gScale (and the drawing scale), gGridDiv (0 and non-numbers
// become 1) and the two offsets. Offsets are taken only when both boxes
// hold text; a box that is no integer stops there (the values read before
// it are kept) and its message is returned.
std::string TakeViewFromControls(int32_t PaperIndex, std::string_view CutSize, std::string_view Grid,
                                 std::string_view OffsetX, std::string_view OffsetY);

// The paint box scale after a wheel turn of Delta (120 a notch): each notch
// towards the user widens the view by 1.1, each away narrows it.
double WheelZoomScale(double Scale, int32_t Delta);

// The extent of the plan content: axis legs, columns (with their section
// diagonal), roof faces. False when nothing widened the box.
bool ComputePlanExtent(const BuildingModel& M, TRect2D& Box);

// The lower-left corner of the sheet in model units.
TPoint2D SheetOrigin();

// "GL", "1階" .. "N階", "R階" above the storeys.
std::string LevelName(int Storey, int StoreyCount);
// " 2階 +300": the floor text of the status bar for a level record.
std::string LevelStatusText(const TGridRec& Level, int StoreyCount);
// The main window's caption; Level null when no level is current. The
// level's name closes it in angle brackets when it has one.
std::string PlanCaption(std::string_view Title, std::string_view Version, bool ProjectOpen,
                        std::string_view ProjectName, std::string_view HouseCode, const TGridRec* Level);

// The drawing range of the frame, sheet millimetres.
struct TSheetRange {
    double X1, Y1, X2, Y2;
};

// The paint box's world window and the locks of the redraw.
class TPlanViewWindow {
public:
    std::array<double, 4> FWindow{};    // X min, Y min, X max, Y max
    std::array<int32_t, 2> FPixelSize{};
    double FFitScale = 0;
    int32_t FRedrawLock = 1;  // 1 until the window's first show
    int32_t FLoadLock = 0;

    // Computes FWindow from the plan extent and the sheet and hands it to
    // Box. Recentre first recomputes gOffsetX/gOffsetY (returns true then).
    bool FitViewWindow(TQPaintBox& Box, const BuildingModel& M, bool Recentre,
                       const std::optional<TSheetRange>& FrameRange = std::nullopt);
    // The paint handler's copy of the window the user zoomed to.
    void TakeWindowFromBox(const TQPaintBox& Box);
    bool PaintAllowed() const { return FRedrawLock <= 0 && FLoadLock <= 0; }
};
