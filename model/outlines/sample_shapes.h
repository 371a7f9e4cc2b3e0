#pragma once

#include <span>

#include "geometry/vector_math.h"

// Standard shapes at the origin on which the report's example figures are
// drawn instead of a real member (internal units).

// Point member 100 mm x 100 mm (columns, foundation posts, bolts, struts).
void DefaultRectOutline100(std::span<TPoint2D> Out);
// Point member 40 mm x 100 mm (wall framing members).
void DefaultRectOutline40(std::span<TPoint2D> Out);
// Line member from (0, 0) to (1200 mm, 0), 100 mm wide (rooms, regions, ...).
void DefaultRectOutline(std::span<TPoint2D> Out);
// The centre line of the line sample: (0, 0) to (1200 mm, 0).
void InitDefaultMemberRec(TSegment2D& Rec);
