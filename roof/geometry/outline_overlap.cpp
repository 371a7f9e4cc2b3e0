/*
 * Tests two plan outlines for overlap by making each a single face and handing both to
 * FaceSetsOverlap.
 */
#include "roof/geometry/outline_overlap.h"

#include <algorithm>

#include "core/shapes/polygon_measures.h"
#include "geometry/face_list.h"
#include "geometry/polygon_cutting.h"

bool OutlinesOverlap(std::span<const TPoint2D> A, int32_t CountA, std::span<const TPoint2D> B, int32_t CountB,
                     Byte Mode) {
    // A negative count becomes 0 and one beyond the span its size, so no point outside the spans
    // is read.
    const int32_t na = std::clamp<int32_t>(CountA, 0, int32_t(A.size()));
    const int32_t nb = std::clamp<int32_t>(CountB, 0, int32_t(B.size()));
    TList_Point3D pa, pb;
    Point3DList_FromArray(A.data(), na, &pa);
    Point3DList_FromArray(B.data(), nb, &pb);
    TList_Face3D fa, fb;
    fa.AddPoints(pa, 0);
    fb.AddPoints(pb, 0);
    return FaceSetsOverlap(fa, fb, Mode != 0);
}
