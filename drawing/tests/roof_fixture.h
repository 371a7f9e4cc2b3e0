#pragma once

// Two small roofs on storey 2 for the roof plan tests: a gable roof over
// the west house (ridge along X) and a hip roof over the east house, each
// with 450 mm eaves, girder lines, faces of layer 1, roof lines, a ridge
// beam, struts under the ridge, hips and rafters.

#include <vector>

#include "geometry/vector_math.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"

namespace roof_fixture {

constexpr double kEave = 45000;                    // 450 mm
constexpr double kGX0 = 0, kGX1 = 546000;          // gable house, 5,460 mm
constexpr double kHX0 = 660000, kHX1 = 1206000;    // hip house, 5,460 mm
constexpr double kY0 = 0, kY1 = 364000, kYM = 182000;

inline void Keta(BuildingModel& M, Byte Id, Byte Kind, const TPoint2D& A, const TPoint2D& B) {
    TKetaRec k{};
    k.Floor = 2;
    k.ID = Id;
    k.RoofBodyID = Id <= 4 ? 1 : 2;
    k.KetaKind = Kind;
    k.P1 = A;
    k.P2 = B;
    M.Keta.Append(k);
}

inline int32_t Face(BuildingModel& M, Word No, Byte KetaId, const std::vector<TPoint2D>& Pts, Byte Layer = 1) {
    TRoofFaceRec f{};
    f.Floor = 2;
    f.Layer = Layer;
    f.RoofBodyID = KetaId <= 4 ? 1 : 2;
    f.KetaID = KetaId;
    f.FaceNo = No;
    f.LoadCode = -1;
    f.UseRafterInfo = 255;
    f.RafterWidth = 4500;
    f.RafterDepth = 6000;
    f.PointCount = static_cast<Integer>(Pts.size());
    for (size_t i = 0; i < Pts.size(); ++i) f.Outline.set(i, Pts[i]);
    f.Outline.set(Pts.size(), Pts[0]);
    const int32_t i = M.RoofFaces.Append(f);
    M.RoofFaces.Par(i) = 255;
    return i;
}

inline void Line(BuildingModel& M, Byte Kind, const TPoint2D& A, const TPoint2D& B) {
    TRoofLineRec l{};
    l.ID = M.RoofLines.Count() + 1;
    l.Floor = 2;
    l.LineKind = Kind;
    l.P1 = A;
    l.P2 = B;
    M.RoofLines.Append(l);
}

// A framing member with its outline kept in the shape record.
inline int32_t Member(BuildingModel& M, Byte Kind, const TPoint2D& A, const TPoint2D& B, double Width = 10500) {
    TRosuRec r{};
    r.ID = M.Rosu.Count() + 1;
    r.Kind = Kind;
    r.Floor = 2;
    r.Width = Width;
    r.JointNo1 = r.JointNo2 = -1;
    r.EndByte1 = r.EndByte2 = -1;  // no counterbore, as a new member has
    r.P1 = A;
    r.P2 = B;
    const int32_t i = M.Rosu.Append(r);
    TPoint2D q[5];
    MemberOutline(A, B, Width, q, 0, 0);
    TRosuExtRec& e = M.Rosu.Par(i);
    e.OwnerID = r.ID;
    e.PointCount = 5;
    for (size_t k = 0; k < 5; ++k) e.Outline.set(k, q[k]);
    return i;
}

inline int32_t Rafter(BuildingModel& M, Word FaceNo, const TPoint2D& A, const TPoint2D& B) {
    TTaruRec r{};
    r.ID = M.Taru.Count() + 1;
    r.Kind = 33;
    r.Floor = 2;
    r.FaceNo = FaceNo;
    r.Width = 4500;
    r.JointNo1 = r.JointNo2 = -1;
    r.P1 = A;
    r.P2 = B;
    const int32_t i = M.Taru.Append(r);
    TPoint2D q[5];
    MemberOutline(A, B, 4500, q, 0, 0);
    TRosuExtRec& e = M.Taru.Par(i);
    e.OwnerID = r.ID;
    e.PointCount = 5;
    for (size_t k = 0; k < 5; ++k) e.Outline.set(k, q[k]);
    return i;
}

inline int32_t Strut(BuildingModel& M, const TPoint2D& At) {
    TTukaRec t{};
    t.ID = M.Tuka.Count() + 1;
    t.Width = t.Depth = 9000;
    t.Floor1 = 2;
    t.Floor2 = 2;
    t.JointNo1 = t.JointNo2 = -1;
    t.Pos = At;
    return M.Tuka.Append(t);
}

inline void Build(BuildingModel& M) {
    const double e = kEave;
    // Gable: eaves south and north, gables east and west.
    const TPoint2D g00{kGX0 - e, kY0 - e}, g10{kGX1 + e, kY0 - e}, g11{kGX1 + e, kY1 + e}, g01{kGX0 - e, kY1 + e};
    const TPoint2D gr0{kGX0 - e, kYM}, gr1{kGX1 + e, kYM};
    Keta(M, 1, 0, {kGX0, kY0}, {kGX1, kY0});
    Keta(M, 2, 1, {kGX1, kY0}, {kGX1, kY1});
    Keta(M, 3, 0, {kGX1, kY1}, {kGX0, kY1});
    Keta(M, 4, 1, {kGX0, kY1}, {kGX0, kY0});
    Face(M, 1, 1, {g00, g10, gr1, gr0});
    Face(M, 2, 3, {g11, g01, gr0, gr1});
    Line(M, 0, g00, g10);
    Line(M, 0, g11, g01);
    Line(M, 1, g10, g11);
    Line(M, 1, g01, g00);
    Line(M, 2, gr0, gr1);
    Member(M, 17, gr0, gr1);
    for (double x = kGX0; x <= kGX1 + 1; x += 182000) Strut(M, {x, kYM});
    for (double x = kGX0 + 45500; x < kGX1; x += 91000) {
        Rafter(M, 1, {x, kY0 - e}, {x, kYM});
        Rafter(M, 2, {x, kY1 + e}, {x, kYM});
    }

    // Hip: four eaves, ridge along X, hips from the corners.
    const TPoint2D h00{kHX0 - e, kY0 - e}, h10{kHX1 + e, kY0 - e}, h11{kHX1 + e, kY1 + e}, h01{kHX0 - e, kY1 + e};
    const double d = kYM - (kY0 - e);
    const TPoint2D hr0{kHX0 - e + d, kYM}, hr1{kHX1 + e - d, kYM};
    Keta(M, 5, 0, {kHX0, kY0}, {kHX1, kY0});
    Keta(M, 6, 0, {kHX1, kY0}, {kHX1, kY1});
    Keta(M, 7, 0, {kHX1, kY1}, {kHX0, kY1});
    Keta(M, 8, 0, {kHX0, kY1}, {kHX0, kY0});
    Face(M, 3, 5, {h00, h10, hr1, hr0});
    Face(M, 4, 6, {h10, h11, hr1});
    Face(M, 5, 7, {h11, h01, hr0, hr1});
    Face(M, 6, 8, {h01, h00, hr0});
    for (auto [a, b] : {std::pair{h00, h10}, {h10, h11}, {h11, h01}, {h01, h00}}) Line(M, 0, a, b);
    Line(M, 2, hr0, hr1);
    for (auto [a, b] : {std::pair{h00, hr0}, {h10, hr1}, {h11, hr1}, {h01, hr0}}) {
        Line(M, 3, a, b);
        Member(M, 19, a, b);
    }
    Member(M, 17, hr0, hr1);
    Strut(M, hr0);
    Strut(M, hr1);
}

}  // namespace roof_fixture
