#pragma once

#include <span>

#include "geometry/vector_math.h"
#include "platform/types.h"

// One member kind of the area generator.
struct TAreaMember {
    Integer Material = 0, WCode = 0, HCode = 0;
    Double W = 0, H = 0;
    Double Clr = 0;
};

struct TAreaJoistSettings {
    bool AlongX = false;    // joists run along x (positions step along y)
    bool ByCount = false;   // "本数": Count joists per rectangle instead of a pitch
    TPoint2D Origin;
    Double Pitch = 45500;   // "スパン"
    Integer Count = 1;
    TAreaMember Joist;
    Double JoistTop = 0;    // level offset of the joists' top
    Byte JoistKind = 0;
};

// The joist positions across one rectangle (Lo..Hi along the stepping
// axis), at a pitch from Origin or by count; none for a pitch of 0 or below.
void AreaJoistPositions(Double Lo, Double Hi, Double Origin, Double Pitch, bool ByCount, Integer Count,
                        std::span<Double> Out, Integer& N);

// Lays the joists of the rectangles (two opposite corners each, at most 20)
// on floor level Floor.
void GenerateJoistsInArea(Byte Floor, std::span<const TSegment2D> Rects, const TAreaJoistSettings& S);
