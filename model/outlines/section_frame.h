#pragma once

#include <vector>

#include "geometry/point_lists.h"
#include "geometry/vector_math.h"

// Section (elevation) frame of a section line A->B: a plan point P at
// height Z becomes X = distance of P's foot from A along A->B, Y = Z and
// Z = W, the signed distance of P from the line, positive to its left.
// A zero-length line measures from A along the X axis.

TPoint3D ToSectionFrame(const TPoint3D& P, const TPoint2D& A, const TPoint2D& B);
TPoint3D FromSectionFrame(const TPoint3D& F, const TPoint2D& A, const TPoint2D& B);
// Source and target may be the same list; tags are kept.
void OutlineToSectionFrame(const TList_Point3D& Source, TList_Point3D& Target, const TPoint2D& A, const TPoint2D& B);
void OutlineFromSectionFrame(const TList_Point3D& Source, TList_Point3D& Target, const TPoint2D& A,
                             const TPoint2D& B);

// A board's own frame is the section frame of its base line; without
// WithOffset the W of the frame point is ignored.
void FromBoardFrame(const TPoint3D& BaseStart, const TPoint3D& BaseEnd, const TPoint3D& F, TPoint3D& Out,
                    bool WithOffset);
// A board outline in its own frame: X along the base line from its start,
// Y the point's height, Z = 0; tags kept.
void BoardFrameOutline(const std::vector<TPoint3D>& Outline, const TLine3D& BaseLine, TList_Point3D& Out);

// A board or net outline as a closed ring (the first point repeated at the
// end unless it is there already); tags are 0.
TList_Point3D ClosedOutlineRing(const std::vector<TPoint3D>& Points);
