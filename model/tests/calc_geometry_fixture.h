/*
 * Sets up an otherwise empty model with fixed level heights, to which tests add columns, walls and
 * beams given in millimetres. The constructor also overwrites the global build info and floor
 * levels, and the destructor puts the earlier values back. Each adder converts its sizes, appends
 * one record and returns its row.
 */
#pragma once

// Small houses for the calculation geometry tests, in internal units
// (1/100 mm). Records go straight into the tables with identifier = index.

#include <array>
#include <initializer_list>
#include <utility>

#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/scoped_model_testing.h"

constexpr double kMm = 100.0;
inline double mm(double v) { return v * kMm; }

class TCalcHouse {
public:
    TScopedModel M;

    // The globals are copied in the initialiser list because the body overwrites them.
    TCalcHouse() : fInfo(OpenBuildInfo()), fFloorLevel(OpenFloorLevels()) {
        // GL 0, sill top 450, beam tops 3150 and 5950; the floors (FL) on them.
        M->LevelHeights = {0, mm(450), mm(3150), mm(5950), mm(5950), mm(5950), mm(5950)};
        OpenFloorLevels() = M->LevelHeights;
        M->ModuleLength = mm(910);
        OpenBuildInfo() = TBuildInfoRec{};
        OpenBuildInfo().Module = mm(910);
        OpenBuildInfo().FloorCount = 1;
    }
    ~TCalcHouse() {
        OpenBuildInfo() = fInfo;
        OpenFloorLevels() = fFloorLevel;
    }

    int32_t Column(double x, double y, Byte lo, Byte hi, Byte kind = 1, double w = 105) {
        TColmRec c{};
        // Rows count from 1, so the count before appending plus one is the index the record will
        // get.
        c.ID = M->Columns.Count() + 1;
        c.Pos = {mm(x), mm(y)};
        c.Width = c.Depth = mm(w);
        c.ColmType = kind;
        c.FloorLo = lo;
        c.FloorHi = hi;
        c.Z2 = 0;
        return M->Columns.Append(c);
    }
    int32_t Wall(double x1, double y1, double x2, double y2, Byte storey, Byte kind = 0, double t = 105) {
        TWallRec w{};
        w.ID = M->Walls.Count() + 1;
        w.WallType = kind;
        w.FloorLo = storey;
        w.FloorHi = static_cast<Byte>(storey + 1);
        w.Thickness = mm(t);
        w.P1 = {mm(x1), mm(y1)};
        w.P2 = {mm(x2), mm(y2)};
        return M->Walls.Append(w);
    }
    int32_t Beam(double x1, double y1, double x2, double y2, Byte level, double w = 105, double d = 240) {
        TBeamRec b{};
        b.ID = M->Beams.Count() + 1;
        b.Floor = level;
        b.Width = mm(w);
        b.Depth = mm(d);
        b.Line = {{mm(x1), mm(y1)}, {mm(x2), mm(y2)}};
        // Both lines start out equal. A test that needs a different framing end changes Line2
        // afterwards.
        b.Line2 = b.Line;
        return M->Beams.Append(b);
    }
    // Walls round a closed polygon of plan points in mm, columns at its corners.
    void Ring(std::initializer_list<std::pair<double, double>> pts, Byte storey, Byte colLo, Byte colHi) {
        // The modulo joins the last point to the first: with four points, wall 3 runs from point 3
        // to point 0. Callers must not repeat the first point, which would add a wall of no length
        // and a second column there.
        const std::pair<double, double>* p = pts.begin();
        const size_t n = pts.size();
        for (size_t i = 0; i < n; ++i) {
            const auto a = p[i], b = p[(i + 1) % n];
            Wall(a.first, a.second, b.first, b.second, storey);
            Column(a.first, a.second, colLo, colHi);
        }
    }

private:
    TBuildInfoRec fInfo;
    std::array<Double, 7> fFloorLevel;
};
