#pragma once

// Small roofs built through the roof geometry itself: eave lines, a roof
// body and the faces of each eave line in all three face sets.

#include <cmath>
#include <vector>

#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/scoped_model_testing.h"
#include "roof/geometry/roof_faces.h"

struct TRoofFixture {
    TScopedModel M;
    Byte Storey = 1;
    Byte Body = 1;

    // An eave line of the roof body; slope rise / run as entered (3 / 10 is 300 / 1000).
    int32_t Eave(TPoint2D a, TPoint2D b, Byte kind = 0, double rise = 300, double run = 1000, double height = 0) {
        TKetaRec k{};
        k.Floor = Storey;
        k.RoofBodyID = Body;
        k.ID = static_cast<Byte>(M->Keta.Count() + 1);
        k.KetaKind = kind;
        k.Height = height;
        k.SlopeNum = rise;
        k.SlopeDen = run;
        k.P1 = a;
        k.P2 = b;
        return AddKeta(Model(), k, "桁");
    }
    int32_t RoofBody(double top, double bottom, Byte eaveEndShape = 0) {
        TRoofBodyRec b{};
        b.Floor = Storey;
        b.ID = Body;
        b.TopThickness = top;
        b.BottomThickness = bottom;
        b.EaveEndShape = eaveEndShape;
        b.SlopeNum = 300;
        b.SlopeDen = 1000;
        return M->RoofBodies.Append(b);
    }
    // The three face sets of eave line keta over a reference outline.
    int32_t Faces(int32_t keta, std::vector<TPoint2D> outline, double top = 9000, double bottom = 0) {
        return MakeEaveLineFaces(Model(), keta, outline, static_cast<int32_t>(outline.size()), 0, cAllFaceSets, top,
                                 bottom, M->Keta[keta].Height, Storey, Body, nullptr);
    }
    // The face of a face set made from eave line keta (1-based index, 0 none).
    int32_t Face(int32_t keta, Byte set) { return FindRoofFaceOfKeta(Model(), set, M->Keta[keta].ID); }
    double HeightAt(int32_t face, double xMm, double yMm) {
        const TRoofFaceRec& f = M->RoofFaces[face];
        return PlaneHeightAt(xMm, yMm, f.PlaneA, f.PlaneB, f.PlaneC, f.PlaneD);
    }
    std::vector<TPoint2D> Outline(int32_t face) {
        const TRoofFaceRec& f = M->RoofFaces[face];
        std::vector<TPoint2D> r;
        for (int32_t k = 0; k < f.PointCount; ++k) r.push_back(f.Outline[size_t(k)]);
        return r;
    }
    static double MinY(const std::vector<TPoint2D>& pts) {
        double y = pts.empty() ? 0 : pts[0].Y;
        for (const TPoint2D& p : pts) y = std::min(y, p.Y);
        return y;
    }
};
