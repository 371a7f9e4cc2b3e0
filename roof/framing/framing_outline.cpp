/*
 * Converts between point lists and the outline record, and wraps the member outline and line
 * crossing helpers for the framing passes.
 */
#include "roof/framing/framing_outline.h"

#include <algorithm>
#include <array>

#include "core/shapes/polygon_boolean.h"
#include "core/settings/roof_settings.h"
#include "model/outlines/member_outlines.h"

Byte RoofCutStyle() { return gRoofClearance.GetExtFlag(2); }

void WriteOutline(TRosuExtRec& Ext, const TPoint2D* Points, int32_t Count) {
    const int32_t n = std::clamp<int32_t>(Count, 0, 50);
    Ext.PointCount = n;
    for (int32_t k = 0; k < n; ++k) Ext.Outline.set(size_t(k), Points[k]);
    // The closing copy sits at index n, one past the counted vertices, so a full outline of 50
    // uses 51 slots.
    if (n > 0) Ext.Outline.set(size_t(n), Points[0]);
}

std::vector<TPoint2D> ReadOutline(const TRosuExtRec& Ext) {
    std::vector<TPoint2D> r;
    const int32_t pc = Ext.PointCount;
    const int32_t n = std::clamp<int32_t>(pc, 0, 50);
    // An empty record yields no points, not a lone closing point.
    for (int32_t k = 0; k <= n && n > 0; ++k) r.push_back(Ext.Outline[size_t(k)]);
    return r;
}

std::vector<TPoint2D> SquareOutline(const TPoint2D& A, const TPoint2D& B, Double Width) {
    std::vector<TPoint2D> r(5);
    MemberOutline(A, B, Width, r, 0, 0);
    return r;
}

bool LineCrossing(const TPoint2D& A1, const TPoint2D& A2, const TPoint2D& B1, const TPoint2D& B2, TPoint2D& X) {
    TPoint2D c;
    // X keeps its old value when the lines are parallel.
    if (Seg_Cross(A1, A2, B1, B2, c) == -1) return false;
    X = c;
    return true;
}
