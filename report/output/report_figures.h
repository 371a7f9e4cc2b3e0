#pragma once

// The plan figures of report pages: drawn on demand into a rectangle of the
// page, or written as a bitmap into the report's picture folder, with the
// drawing state borrowed from the main window and given back after each.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/vector_math.h"
#include "platform/graphics.h"
#include "report/template/template_run.h"

struct TDrawParam;
class TList_TDanmen;
class TQPaintBox;
class TVCLCanvas;

// What the main window lends to report figures; the editor installs it. An
// empty function is a service the program does not have (figures skipped).
struct TReportPlanHost {
    std::function<int32_t()> GetDrawPatternSet;
    std::function<void(int32_t Set)> SelectDrawPatternSet;
    // The draw parameters of a figure with the pattern of the current set on
    // the storey (a storey without a level record keeps the current one).
    std::function<void(int32_t Pattern, uint8_t Storey, TDrawParam& Params)> FigureDrawParams;
    // The extent of the storey's plan (grid with its legs and elements);
    // false when there is nothing.
    std::function<bool(uint8_t Storey, TRect2D& Extent)> PlanExtent;
    // The number of storeys of the building ("R" is the one above).
    std::function<uint8_t()> StoreyCount;
};
void SetReportPlanHost(TReportPlanHost Host);
const TReportPlanHost& ReportPlanHost();

// The storey of a figure's storey text: "R" the level above the top storey,
// a number 0..255 itself; -1 for anything else.
int FigureStorey(std::string_view Text, uint8_t StoreyCount);

// The extent a plan figure shows: the plan's, grown to the lower-left end of
// the grid legs when the plan has axes.
TRect2D PlanFigureExtent(const TRect2D& Plan, bool HasAxes);

// What a figure view shows.
enum TFigureViewKind : int {
    kViewOffscreenPlan = 0,  // a plan drawn off screen
    kViewPagePlan = 1,       // a plan on the page
    kViewLegend = 2,
    kViewStressDiagram = 4,
};

// The world window a figure view aims at: the extent made at least W × H
// (plans take the minimum as a half size), given the pixel box's aspect and
// widened by Margin pixels.
std::array<double, 4> FigureViewWindow(int Kind, const TRect2D& Extent, double W, double H, int32_t PixelWidth,
                                       int32_t PixelHeight, double Margin, bool FixedRange = false);

// Writes the plan of a B record's storey into its picture folder at 72 dpi
// (nothing for an empty name or a size of 0 or less).
void RenderPlanBitmap(TReportWindowState& Window, const TPlanBitmapRequest& Request);

// The cells of one legend row, in pixels of the box it was drawn on.
struct TLegendRowCells {
    TRect Symbol, Name;
};

// Draws the legend of the registered example figures (unnamed ones are
// dropped) into a page rectangle; the box is left aimed at the legend.
// Returns the cells of its rows from the top.
std::vector<TLegendRowCells> DrawReportLegend(TVCLCanvas& Canvas, TQPaintBox& Box, const TPageFrame& Area);

// The section mark (index in Marks, the building's list) an elevation figure's
// selector names: "X-"/"Y-" + name the first of that name, "X" the first X
// mark, "X(+)"/"Y(+)" the one with the smallest first coordinate and
// "X(-)"/"Y(-)" the largest (Swap: its ends are to be exchanged so that they
// face the way the selector reads), anything else the first Y mark; -1 when
// none qualifies.
int SelectSectionMark(const TList_TDanmen& Marks, std::string_view Selector, bool& Swap);

// Installs the drawing-element painter and the B-record bitmap drawer that
// use the host: plan figures, elevation figures of their section mark (with
// the legend of either) and the stress diagrams of a section-check member.
void InstallReportFigures();
