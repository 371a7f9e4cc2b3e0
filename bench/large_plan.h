// The large plans the redraw benchmarks draw: a 34 x 25 grid of 910 mm
// cells where every cell gets a column and members along its south and west
// sides until 5,000 members are placed.
#pragma once

#include <cstdio>
#include <string>

#include "bench/bench_smoke.h"
#include "drawing/tests/plan_fixture.h"
#include "model/tables/joint_records.h"

namespace large_plan {

using namespace plan_fixture;

constexpr int kCellsX = 34, kCellsY = 25;
constexpr double kCell = 91000;

inline std::string Label(char Axis, int N) {
    char text[16];
    std::snprintf(text, sizeof text, "%c%d", Axis, N);
    return text;
}

// Two storeys and the axes of the grid.
inline void AddGrid(BuildingModel& M) {
    M.LevelHeights = {0, 50000, 330000, 610000, 610000, 610000, 610000};
    AddStorey(M, 1);
    AddStorey(M, 2);
    for (int i = 0; i <= kCellsX; ++i) AddAxis(M.AxisPosX, i * kCell, Label('X', i));
    for (int j = 0; j <= kCellsY; ++j) AddAxis(M.AxisPosY, j * kCell, Label('Y', j));
    gGridExtent = {0, 0, kCellsX * kCell, kCellsY * kCell};
}

// Calls Cell(a, east, north, wallId, i + j) for cell (i, j) while fewer
// than 5,000 members are placed (500 in a smoke run), PerCell members at a
// time; answers the count.
template <class F>
int EachCell(int PerCell, F&& Cell) {
    const int most = BenchSmokeRun() ? 500 : 5000;
    int members = 0;
    Integer wallId = 1;
    for (int j = 0; j < kCellsY && members < most; ++j)
        for (int i = 0; i < kCellsX && members < most; ++i) {
            const TPoint2D a{i * kCell, j * kCell}, east{(i + 1) * kCell, j * kCell}, north{i * kCell, (j + 1) * kCell};
            Cell(a, east, north, wallId++, i + j);
            members += PerCell;
        }
    return members;
}

inline void AddJoist(BuildingModel& M, const TPoint2D& A, Byte Floor) {
    TJoistRec jr{};
    jr.Floor = Floor;
    jr.Width = 4500;
    jr.Line = {{A.X + kCell / 2, A.Y}, {A.X + kCell / 2, A.Y + kCell}};
    M.Joists.Append(jr);
}

inline void AddOpening(BuildingModel& M, const TPoint2D& A, Integer WallId) {
    TOpeningRec o{};
    o.WallID = WallId;
    o.P1 = {A.X, A.Y + 20000};
    o.P2 = {A.X, A.Y + 60000};
    M.Openings.Append(o);
}

// The ground floor: columns, sills, walls, joists, openings and strip
// foundations in equal shares.
inline int BuildGroundPlan(BuildingModel& M) {
    AddGrid(M);
    return EachCell(6, [&](const TPoint2D& a, const TPoint2D& east, const TPoint2D& north, Integer wallId, int ij) {
        M.Columns.Append(Column(a, ij % 5 == 0 ? 0 : 1, 1, 2));
        M.Sills.Append(Sill(a, east));
        M.Walls.Append(Wall(wallId, a, north, 1, 2, ij % 2));
        AddJoist(M, a, 1);
        TNunoKisoRec k{};
        k.Width = 15000;
        k.Line = {a, east};
        M.NunoKiso.Append(k);
        AddOpening(M, a, wallId);
    });
}

// The upper floor: columns, beams along the south and west sides (a
// dovetail at the start, hardware at the end), walls, joists and openings.
inline int BuildUpperPlan(BuildingModel& M) {
    AddGrid(M);
    // Joint records numbered in a row (the store's own numbering looks for
    // the lowest free number, which would dominate building the plan).
    auto joint = [&](Byte Code, Byte Side) {
        TKanaRec k{};
        k.JointNo = M.Kana.Count() + 1;
        k.Code = Code;
        k.Byte1 = Side;
        k.SizeIndex = k.Index2 = -1;
        M.Kana.Append(k);
        return k.JointNo;
    };
    return EachCell(6, [&](const TPoint2D& a, const TPoint2D& east, const TPoint2D& north, Integer wallId, int ij) {
        M.Columns.Append(Column(a, 1, 1, 2));
        for (const TPoint2D& to : {east, north}) {
            TBeamRec b = Beam(a, to, 2, 0);
            b.ID = M.Beams.Count() + 1;  // as the beam input numbers them
            b.JointNo1 = joint(2, 1);  // a dovetail
            b.JointNo2 = joint(1, 0);  // hardware
            M.Beams.Append(b);
        }
        M.Walls.Append(Wall(wallId, a, north, 2, 3, ij % 2));
        AddJoist(M, a, 2);
        AddOpening(M, a, wallId);
    });
}

}  // namespace large_plan
