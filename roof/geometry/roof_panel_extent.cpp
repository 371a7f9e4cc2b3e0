/*
 * Takes the box around the panel's corners, each developed onto the slope first where the face has
 * a keta, and hands its two side lengths back in the order that orientation and direction call
 * for.
 */
#include "roof/geometry/roof_panel_extent.h"

#include <algorithm>
#include <utility>

#include "geometry/tolerance.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"

void RoofPanelExtent(const BuildingModel& building, Integer FaceIndex, Byte Orientation, Byte Direction, int32_t Count,
                     std::span<const TPoint2D> Points, double& SizeA, double& SizeB) {
    // Points may be shorter than Count says, so the smaller of the two, capped at 21, bounds the
    // reads.
    const int32_t n = std::min<int32_t>(Count, static_cast<int32_t>(std::min<size_t>(Points.size(), 21)));
    if (n < 1) return;
    Integer keta = 0;
    if (FaceIndex >= 1 && FaceIndex <= building.RoofFaces.Count())
        keta = FindKeta(building, building.RoofFaces[FaceIndex].KetaID);
    constexpr double eps = 1e-4;
    TPoint2D mn{}, mx{};
    for (int32_t k = 0; k < n; ++k) {
        TPoint2D p = Points[size_t(k)];
        if (keta != 0) RoofFaceEaveOffset(building, FaceIndex, keta, Points[size_t(k)], 1, p);
        if (k == 0) {
            mn = mx = p;
            continue;
        }
        if (LessEps(p.X, mn.X, eps)) mn.X = p.X;
        if (LessEps(p.Y, mn.Y, eps)) mn.Y = p.Y;
        if (GreaterEps(p.X, mx.X, eps)) mx.X = p.X;
        if (GreaterEps(p.Y, mx.Y, eps)) mx.Y = p.Y;
    }
    double a = mx.X - mn.X, b = mx.Y - mn.Y;
    // A box 300 wide in x and 200 in y gives SizeA 200 and SizeB 300 for Orientation 0 with
    // Direction 1; Direction 4 is never swapped.
    if ((Orientation == 0 && (Direction == 0 || Direction == 1)) || (Orientation == 1 && (Direction == 2 || Direction == 3)))
        std::swap(a, b);
    SizeA = a;
    SizeB = b;
}
