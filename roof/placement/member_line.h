#pragma once

#include <array>
#include <cstdint>

#include "geometry/vector_math.h"
#include "platform/types.h"
#include "roof/geometry/roof_faces.h"
#include "roof/placement/placement_spans.h"

// The working data of one roof framing member line being placed: its axis,
// end heights, square-ended outline with its top and bottom planes, and the
// spans of what stands in its way. Lives for one placement call.
struct TMemberLine {
    Byte Kind = 0, Floor = 0;
    Double Width = 0, Depth = 0;
    TPoint2D StartPt, EndPt, RefStart, RefEnd;
    Double L = 0, Theta = 0;
    int32_t Dir10 = 0;
    Double HeightA = 0, HeightB = 0;  // top at StartPt / EndPt above the storey level
    std::array<TPoint2D, 5> Outline{};  // corners 0, 3 at StartPt, 1, 2 at EndPt
    TRoofPlane TopPlane, BottomPlane;
    TPlacementSpanList Spans;

    // Signed distance along the axis from StartPt.
    Double Abscissa(const TPoint2D& P) const;
    TPoint2D At(Double T) const;
    bool StartInside(const TPoint2D* Ring) const;  // StartPt, corner 0 or 3 inside the 4-edge ring
    bool EndInside(const TPoint2D* Ring) const;    // EndPt, corner 1 or 2
};

// The plane through a square-ended member outline with height H03 at
// corners 0 and 3 and H12 at corners 1 and 2 (hundredths).
TRoofPlane MemberOutlinePlane(const std::array<TPoint2D, 5>& Outline, Double H03, Double H12);
// The plane's height at P (hundredths).
Double PlaneHeightOf(const TRoofPlane& Plane, const TPoint2D& P);
// Depth measured vertically on a member of plan length L rising by Rise.
Double VerticalDepth(Double Depth, Double Rise, Double L);
