/*
 * Finds the lowest or highest roof height over plan points: by looking up the face at each point,
 * from one given plane or face, or among the faces of a storey and those above it. The functions
 * share one running choice: the first height found is taken as it is, and later ones must pass
 * Replaces. Plan coordinates are divided by 100 before a plane is evaluated, and the output height
 * is written only when something was found.
 */
#include "roof/geometry/roof_face_heights.h"

#include <algorithm>
#include <vector>

#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "model/outlines/roof_plane_height.h"
#include "model/picking/roof_face_at_point.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"

namespace {

constexpr double cEps = 1e-4;

bool Replaces(Byte Mode, double kept, double h) {
    return Mode == 1 ? LessEps(kept, h, cEps) : GreaterEps(kept, h, cEps);
}

// A storey outside 0 to 6 counts as level 0 instead of reading past LevelHeights.
double Level(const BuildingModel& building, int storey) {
    return storey >= 0 && storey <= 6 ? building.LevelHeights[size_t(storey)] : 0;
}

}  // namespace

Integer ExtremeFaceHeightAtPoints(const BuildingModel& building, Byte Storey, std::span<const TPoint2D> Points,
                                  Byte Set, Byte Mode, Double Drop, Double& Height) {
    Integer best = 0;
    double kept = 0;
    for (const TPoint2D& p : Points) {
        Double h = 0;
        const Integer f = FindRoofFaceAtPoint(building, Storey, p, Set, h, Mode);
        if (f == 0) continue;
        // Testing best keeps the starting 0 in kept from competing, so a first face at height -50
        // is still taken in Mode 1.
        if (best == 0 || Replaces(Mode, kept, h)) {
            best = f;
            kept = h;
        }
    }
    if (best != 0) Height = kept - Drop;
    return best;
}

bool ExtremePlaneHeight(std::span<const TPoint2D> Points, const TRoofPlane& Plane, Byte Mode, Double Drop,
                        Double& Height) {
    if (Points.empty()) return false;
    double kept = 0;
    bool any = false;
    for (const TPoint2D& p : Points) {
        const double h = PlaneHeightAt(p.X / 100, p.Y / 100, Plane.A, Plane.B, Plane.C, Plane.D);
        if (!any || Replaces(Mode, kept, h)) kept = h;
        any = true;
    }
    Height = kept - Drop;
    return true;
}

bool ExtremeFaceHeight(const BuildingModel& building, Integer FaceIndex, std::span<const TPoint2D> Points, Byte Mode,
                       Double Drop, Double& Height) {
    const auto& faces = building.RoofFaces;
    if (FaceIndex < 1 || FaceIndex > faces.Count()) return false;
    const TRoofFaceRec& f = faces[FaceIndex];
    return ExtremePlaneHeight(Points, {f.PlaneA, f.PlaneB, f.PlaneC, f.PlaneD}, Mode, Drop, Height);
}

Integer ExtremeFaceAbovePoint(const BuildingModel& building, Byte Storey, const TPoint2D& P, Byte Set, Byte Mode,
                              Double& Height) {
    const auto& faces = building.RoofFaces;
    Integer best = 0;
    double keptAbs = 0, keptOwn = 0;
    for (int32_t i = 1; i <= faces.Count(); ++i) {
        const TRoofFaceRec& f = faces[i];
        if (f.Floor < Storey || f.Layer != Set) continue;
        const int32_t n = std::clamp<int32_t>(+f.PointCount, 0, 50);
        if (n < 3) continue;
        std::vector<TPoint2D> ring(size_t(n) + 1);
        // Entry n of the outline is read as the closing corner, so edge j runs from ring[j] to
        // ring[j + 1] without wrapping.
        for (int32_t k = 0; k <= n; ++k) ring[size_t(k)] = f.Outline[size_t(k)];
        bool counts = false;
        for (int32_t j = 0; j < n && !counts; ++j) {
            const TPoint2D a = ring[size_t(j)], b = ring[size_t(j + 1)];
            const TPoint2D foot = Pt_ProjectOnLine(a, b, P);
            // A point just outside the outline still counts when its foot falls on the edge within
            // NearDist.
            counts = Pt_InSegmentBox(foot, a, b) && Pt_Dist(foot.X, foot.Y, P.X, P.Y) <= NearDist;
        }
        if (!counts) counts = Poly_PointInside(P, ring.data(), n) >= 2;
        if (!counts) continue;
        const double own = PlaneHeightAt(P.X / 100, P.Y / 100, f.PlaneA, f.PlaneB, f.PlaneC, f.PlaneD);
        // Faces of different storeys compare by absolute height: own 50 on a level of 300 beats
        // own 320 on level 0 in Mode 1, and Height then becomes 50.
        const double abs = own + Level(building, f.Floor);
        if (best == 0 || Replaces(Mode, keptAbs, abs)) {
            best = i;
            keptAbs = abs;
            keptOwn = own;
        }
    }
    if (best != 0) Height = keptOwn;
    return best;
}
