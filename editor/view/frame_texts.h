#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "editor/view/plan_view_state.h"
#include "geometry/vector_math.h"

// The placeholder values of the drawing frame ("?工事名=..." lines) and
// the drawing range the frame marks with "?範囲始点" and "?範囲終点".

struct TFrameTextSource {
    std::string ProjectName;
    std::array<std::string, 10> Owner;  // owner information items 0..9
    std::string Today, Now;             // in the program's date and time formats
    double Module = 0;                  // internal units
    std::string FloorText;              // the floor list's text
    std::string UpdateDate, UpdateTime;
    std::vector<double> StoreyHeights;  // floor 1.. (internal units), at most 5 used
    std::vector<double> RoofSlopes;     // per floor, -1 without a roof
    int32_t Scale = 5000;               // gScale
    std::string DrawingName;
};

// The lines in their fixed order; empty project and owner values give no line.
std::vector<std::string> BuildFrameTexts(const TFrameTextSource& S);

struct TFrameText {
    std::string Text;
    TPoint2D At;
};
// The range from the first texts holding each marker; none unless both are there.
std::optional<TSheetRange> FrameRangeOf(const std::vector<TFrameText>& Texts);
