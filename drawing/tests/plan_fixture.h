#pragma once

// A small two-storey house for the plan drawing tests and the benchmark:
// a 3 × 2 bay grid of 1,820 mm bays, columns on the axes, sills and strip
// foundations under the ground-floor walls, anchor bolts, a mat foundation
// and a foundation post, walls with an opening and a brace, beams, joists, a joist area and a
// floor panel on the upper floor, and a room on each floor. Header only, so
// the benchmark can build the same model.

#include <string>
#include <vector>

#include "core/shapes/drawing_styles.h"
#include "drawing/params/draw_params.h"
#include "geometry/vector_math.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"

namespace plan_fixture {

constexpr double kBay = 182000;  // 1,820 mm
constexpr double kXs[] = {0, kBay, 2 * kBay, 3 * kBay};
constexpr double kYs[] = {0, kBay, 2 * kBay};

inline void AddAxis(TRecordTable<TAxisPosRec>& T, double At, const std::string& Label) {
    TAxisPosRec r{};
    r.Coord = At;
    r.Label.set(Label);
    T.Append(r);
}

inline void AddStorey(BuildingModel& M, Byte Floor) {
    TGridRec g{};
    g.Kind = 1;
    g.Floor = Floor;
    M.Grids.Append(g);
}

inline TColmRec Column(const TPoint2D& At, Byte Kind, Byte Lo, Byte Hi) {
    TColmRec c{};
    c.ColmType = Kind;
    c.Width = c.Depth = 10500;
    c.FloorLo = Lo;
    c.FloorHi = Hi;
    c.HeadFlag = Kind == 0 ? 1 : 0;
    c.JointNo1 = c.JointNo2 = -1;
    c.Pos = At;
    return c;
}

inline TSillRec Sill(const TPoint2D& A, const TPoint2D& B) {
    TSillRec s{};
    s.Width = s.Depth = 10500;
    s.JointNo1 = s.JointNo2 = -1;
    s.EndCode1 = s.EndCode2 = -1;  // no counterbore, as AddSill leaves it
    s.Line = {A, B};
    return s;
}

inline TBeamRec Beam(const TPoint2D& A, const TPoint2D& B, Byte Floor, Byte Type, double Z = 0) {
    TBeamRec b{};
    b.Floor = Floor;
    b.BeamType = Type;
    b.Width = 10500;
    b.Depth = 24000;
    b.Z = Z;
    b.JointNo1 = b.JointNo2 = -1;
    b.EndCode1 = b.EndCode2 = -1;
    b.Line = {A, B};
    return b;
}

inline TWallRec Wall(Integer ID, const TPoint2D& A, const TPoint2D& B, Byte Lo, Byte Hi, Byte Type) {
    TWallRec w{};
    w.ID = ID;
    w.WallType = Type;
    w.FloorLo = Lo;
    w.FloorHi = Hi;
    w.Thickness = 12000;
    w.P1 = A;
    w.P2 = B;
    return w;
}

// The perimeter segments of the grid, counter-clockwise from the origin.
inline std::vector<TSegment2D> Perimeter() {
    const double X = kXs[3], Y = kYs[2];
    return {{{0, 0}, {X, 0}}, {{X, 0}, {X, Y}}, {{X, Y}, {0, Y}}, {{0, Y}, {0, 0}}};
}

inline void Build(BuildingModel& M) {
    M.LevelHeights = {0, 50000, 330000, 610000, 610000, 610000, 610000};
    M.ModuleLength = 91000;
    AddStorey(M, 1);
    AddStorey(M, 2);
    const char* xl[] = {"X0", "X2", "X4", "X6"};
    const char* yl[] = {"Y0", "Y2", "Y4"};
    for (int i = 0; i < 4; ++i) AddAxis(M.AxisPosX, kXs[i], xl[i]);
    for (int i = 0; i < 3; ++i) AddAxis(M.AxisPosY, kYs[i], yl[i]);
    gGridExtent = {kXs[0], kYs[0], kXs[3], kYs[2]};
    gGridLegs = {};

    // Columns: through columns at the corners, posts elsewhere on each floor.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) {
            const bool corner = (i == 0 || i == 3) && (j == 0 || j == 2);
            const TPoint2D at{kXs[i], kYs[j]};
            if (corner) M.Columns.Append(Column(at, 0, 1, 3));
            else {
                M.Columns.Append(Column(at, 1, 1, 2));
                if (j != 1) M.Columns.Append(Column(at, 1, 2, 3));
            }
        }
    // Ground floor: sills and strip foundations under the perimeter and the
    // middle line, walls on the perimeter.
    Integer wallId = 1;
    for (const TSegment2D& s : Perimeter()) {
        M.Sills.Append(Sill(s.P1, s.P2));
        TNunoKisoRec k{};
        k.Width = 15000;
        k.Line = s;
        M.NunoKiso.Append(k);
        M.Walls.Append(Wall(wallId++, s.P1, s.P2, 1, 2, 0));
        M.Walls.Append(Wall(wallId++, s.P1, s.P2, 2, 3, 0));
    }
    M.Sills.Append(Sill({0, kYs[1]}, {kXs[3], kYs[1]}));
    // Anchor bolts 300 mm in from each end of the perimeter sills.
    for (const TSegment2D& s : Perimeter())
        for (double t : {0.15, 0.85}) {
            TAnkBoltRec a{};
            a.X = s.P1.X + (s.P2.X - s.P1.X) * t;
            a.Y = s.P1.Y + (s.P2.Y - s.P1.Y) * t;
            M.AnkBolts.Append(a);
        }
    M.Walls.Append(Wall(wallId++, {kXs[1], 0}, {kXs[1], kYs[2]}, 1, 2, 1));
    // A bearing wall with its brace mark on the right-hand side.
    const int32_t braced = M.Walls.Append(Wall(wallId++, {kXs[2], 0}, {kXs[2], kYs[1]}, 1, 2, 1));
    M.Walls[braced].Flags |= 0x0800;
    THagaraRec brace{};
    brace.FrameKind = 7;
    brace.WallID = M.Walls[braced].ID;
    brace.P1 = {kXs[2] + 3000, 0};
    brace.P2 = {kXs[2] + 3000, kYs[1]};
    M.Hagara.Append(brace);
    // An opening in the south wall between X2 and X4.
    TOpeningRec o{};
    o.ID = 1;
    o.WallID = 1;
    o.Level = 1;
    o.P1 = {kXs[1] + 30000, 0};
    o.P2 = {kXs[2] - 30000, 0};
    M.Openings.Append(o);
    TKisoTukaRec post{};
    post.Width = post.Depth = 9000;
    post.Pos = {kXs[1] + kBay / 2, kYs[1] + kBay / 2};
    M.KisoTuka.Append(post);
    TBetaKisoRec mat{};
    mat.P1 = {kXs[2], kYs[1]};
    mat.P2 = {kXs[3], kYs[2]};
    M.BetaKiso.Append(mat);

    // Upper floor: beams on every axis line, joists in the west bay, a joist
    // area round them and a floor panel in the east bay.
    for (int j = 0; j < 3; ++j) M.Beams.Append(Beam({0, kYs[j]}, {kXs[3], kYs[j]}, 2, j == 1 ? 0 : 1));
    for (int i = 0; i < 4; ++i) M.Beams.Append(Beam({kXs[i], 0}, {kXs[i], kYs[2]}, 2, i == 0 || i == 3 ? 1 : 0));
    M.Beams.Append(Beam({kXs[1], kYs[1] + kBay / 2}, {kXs[2], kYs[1] + kBay / 2}, 2, 0, -6000));
    for (double x = 30300; x < kBay; x += 30300) {
        TJoistRec jr{};
        jr.Floor = 2;
        jr.Width = 4500;
        jr.Depth = 4500;
        jr.JointNo1 = jr.JointNo2 = -1;
        jr.Line = {{x, 0}, {x, kYs[2]}};
        M.Joists.Append(jr);
    }
    TKerabaAreaRec area{};
    area.OwnKind = 'r';
    area.Floor = 2;
    const TPoint3D ring[] = {{0, 0, 0}, {kBay, 0, 0}, {kBay, kYs[2], 0}, {0, kYs[2], 0}, {0, 0, 0}};
    area.PointCount = 4;
    for (int i = 0; i < 5; ++i) area.Points.set(static_cast<size_t>(i), ring[i]);
    M.KerabaAreas.Append(area);
    TFlplRec floor{};
    floor.Floor = 2;
    floor.Direction = 0;
    floor.Attr135 = 1;
    const int32_t fi = M.Floors.Append(floor);
    TFlplShapeRec& shape = M.Floors.Par(fi);
    const TPoint2D fr[] = {{kXs[2], 0}, {kXs[3], 0}, {kXs[3], kYs[2]}, {kXs[2], kYs[2]}, {kXs[2], 0}};
    shape.PointCount = 5;
    for (int i = 0; i < 5; ++i) shape.Outline.set(static_cast<size_t>(i), fr[i]);

    // A room on each floor, hatched on the ground floor.
    for (Byte f = 1; f <= 2; ++f) {
        TRoomRec room{};
        room.Floor = f;
        const TPoint2D rr[] = {{kXs[1], 0}, {kXs[2], 0}, {kXs[2], kYs[2]}, {kXs[1], kYs[2]}, {kXs[1], 0}};
        room.PointCount = 5;
        for (int i = 0; i < 5; ++i) room.Outline.set(static_cast<size_t>(i), rr[i]);
        room.AttrPoint = {kXs[1] + kBay / 2, kYs[1]};
        M.Rooms.Append(room);
    }
}

// Drawing parameters for storey Floor over the whole fixture, drawing the
// open document.
inline TDrawParam Params(const TDrawPtnData& Pattern, Byte Floor, int32_t Width, int32_t Height) {
    TDrawParam p;
    p.Building = &Model();
    p.Floor = Floor;
    p.Layer = Floor;
    p.PtnData = Pattern;
    p.Scale = 5000;  // 1:50
    const double margin = 120000;
    const double w = kXs[3] + 2 * margin, h = w * Height / Width;
    const double cy = kYs[2] / 2;
    p.WorldRect = {-margin, cy - h / 2, kXs[3] + margin, cy + h / 2};
    p.PixelSize = {Width, Height};
    return p;
}

}  // namespace plan_fixture
