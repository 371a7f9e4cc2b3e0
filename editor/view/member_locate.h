#pragma once

// Member labels and member location for the windows that point at the plan:
// the label list the plan drawing expands, and what locating an error, a
// calculation warning or a point does to the view (centre, size, marker).
// The window zooms and flashes the marker on a timer.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor/view/drawing_pattern_sets.h"
#include "geometry/vector_math.h"

struct TDrawSize;

// Makes Labels (not owned; nullptr: none) the list the plan drawing looks
// label pattern IDs up in.
void InstallLabelList(const std::vector<TPatternLabel>* Labels);
// The label of pattern Id filled with Values: Layout = A + 1, Style = D.
// False (empty text, layout 0) when no entry carries the ID.
bool ExpandLabel(int32_t Id, const TDrawSize& Values, int32_t& Layout, int32_t& Style, std::string& Text);

// An error of the error check as the location reads it.
struct TLocateError {
    int32_t Kind = 0;
    int32_t MemberId = 0;  // OfsID
    TPoint2D Point;
    uint8_t Tag = 0;       // the storey
    double Value = 0;      // a height
    std::vector<std::string> References;
};

// Where the view goes and what flashes there.
struct TLocatePlan {
    bool Locate = false;
    TPoint2D Centre;
    double ViewW = 0, ViewH = 0;
    std::vector<TSegment2D> Segments;
    std::vector<TPoint2D> Crosses;
};

// The start and end points of a member (false when the address is none).
using TMemberLineLookup = std::function<bool(int32_t OfsId, TSegment2D& Line)>;
// The four edges of a member's outline (false when none).
using TMemberOutlineLookup = std::function<bool(int32_t OfsId, std::vector<TSegment2D>& Edges)>;

TLocatePlan PlanErrorLocation(const TLocateError& Error, const TMemberLineLookup& Line,
                              const TMemberOutlineLookup& Outline);
// A warning or a check-list point: a 5 m view with a cross at Centre.
TLocatePlan PlanPointLocation(const TPoint2D& Centre);

// Fits a view size to the paint box's proportions (pixels).
void FitLocateView(double& ViewW, double& ViewH, int32_t PixelW, int32_t PixelH);
// The world window (X min, Y min, X max, Y max) around Centre.
void LocateWindow(const TPoint2D& Centre, double ViewW, double ViewH, double Window[4]);

// The marker flashes three times: draw, wait, draw again (erasing), wait.
// Each step draws the marker once and then waits its time in ms; with Shift
// held every repetition only draws.
struct TFlashStep {
    bool Draw = true;
    int32_t WaitMs = 0;
};
std::vector<TFlashStep> FlashSchedule(bool ShiftHeld);
