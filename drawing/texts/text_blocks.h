#pragma once

#include <cstdint>
#include <string>

#include "geometry/vector_math.h"
#include "platform/graphics.h"

class TExCanvas;

// A text of one or more lines at a world point. Anchor 1..9 names the
// point of the block that lies on Point (column (Anchor - 1) div 3: left,
// centre, right; row (Anchor - 1) mod 3: top, middle, bottom). LineAlign 0
// keeps the text on one line; 1..3 split it at line breaks and align the
// lines left, centred or right. Kind is a TTextFrameKind.
// Height is in pattern units, Scale the world length of one unit, Angle in
// radians. End1 and End2 receive the ends of the line under the last line;
// an empty Text does nothing and leaves them as they were.
enum TTextFrameKind : uint8_t { kTextNoFrame = 0, kTextFrameBlock = 1, kTextFrameLines = 2 };

void DrawTextBlock(TExCanvas& Canvas, const std::string& Text, const TPoint2D& Point, uint8_t Kind, bool Draw,
                   TPoint2D& End1, TPoint2D& End2, uint8_t LineAlign, uint8_t Anchor, int32_t Height,
                   TColor Colour, double Angle, double Scale);

// Whether a leader from L meets the underline BL-BR at BR: the underline is
// level and BR lies left of L, or it is upright and BR lies below L.
bool LeaderGoesToFarEnd(const TPoint2D& L, const TPoint2D& BL, const TPoint2D& BR);
