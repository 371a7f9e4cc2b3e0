#pragma once

#include <cstdint>
#include <vector>

#include "geometry/vector_math.h"
#include "model/tables/roof_records.h"
#include "platform/types.h"

// Shared pieces of the framing outline passes: the cut style of the roof
// clearance setting, the outline record as a point ring, and the end
// distances of the environment settings.

// 条件 2 of the roof clearance: 5 selects the stepped hip, valley and
// rafter forms.
Byte RoofCutStyle();
constexpr Byte cSteppedCutStyle = 5;

// Count vertices of Points (the ring is closed after them) into the record;
// an outline longer than the record holds keeps its first 50 vertices.
void WriteOutline(TRosuExtRec& Ext, const TPoint2D* Points, int32_t Count);
inline void WriteOutline(TRosuExtRec& Ext, const std::vector<TPoint2D>& Points, int32_t Count) {
    WriteOutline(Ext, Points.data(), Count);
}
// The record's vertices and the closing point (PointCount + 1 points).
std::vector<TPoint2D> ReadOutline(const TRosuExtRec& Ext);

// The closed square-ended outline of a centre line (5 points).
std::vector<TPoint2D> SquareOutline(const TPoint2D& A, const TPoint2D& B, Double Width);

// Crossing of the lines A1-A2 and B1-B2 when they are not parallel.
bool LineCrossing(const TPoint2D& A1, const TPoint2D& A2, const TPoint2D& B1, const TPoint2D& B2, TPoint2D& X);
