#pragma once

// A roof body as the girder-line commands and 屋根面[自動生成] leave it.

#include <span>
#include <string>

#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "roof/geometry/roof_face_solver.h"
#include "roof/geometry/roof_faces.h"

// Girder lines of the given kinds from each corner to the next
// (counter-clockwise), all at 4/10, on roof level Level; the body, its
// roof thickness above and below the face (internal units) and the faces
// solved with the face page's codes left to the project.
inline void SolvedRoofBody(BuildingModel& M, Byte Level, Byte Body, std::span<const TPoint2D> Corners,
                           std::span<const Byte> Kinds, double TopThickness = 0, double BottomThickness = 0) {
    for (size_t i = 0; i < Corners.size(); ++i) {
        TKetaRec k{};
        k.Floor = Level;
        k.RoofBodyID = Body;
        k.ID = NewKetaId(M);
        k.KetaKind = Kinds[i];
        k.SlopeNum = 400;
        k.SlopeDen = 1000;
        k.P1 = Corners[i];
        k.P2 = Corners[(i + 1) % Corners.size()];
        AddKeta(M, k, Kinds[i] == kKetaGable ? "妻桁線" : Kinds[i] == kKetaWallSide ? "壁際桁線" : "軒桁線");
    }
    TRoofBodyRec b{};
    b.Floor = Level;
    b.SlopeNum = 400;
    b.SlopeDen = 1000;
    b.TopThickness = TopThickness, b.BottomThickness = BottomThickness;
    b.GableVergeOverhang = b.GableWallOffset = b.HalfGableRidgeOverhang = -1;
    const int32_t first = M.Keta.Count() - static_cast<int32_t>(Corners.size()) + 1;
    AddRoofBody(M, first, b, std::string(cRoofBodyNamePrefix) + std::to_string(Body));
    TRoofFaceRec f{};
    f.FinishLoadCode = f.PurlinLoadCode = f.Reserved76 = f.DiaphragmCode = f.RoofingCode = -1;
    f.EaveJointCode = f.PurlinJointCode = -1;
    SolveRoofFaces(M, first, FindRoofBody(M, Body), Level, &f);
}
