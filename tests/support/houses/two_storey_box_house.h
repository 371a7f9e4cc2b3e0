#pragma once

// The two-storey box of the report tests, 7,280 × 3,640 mm on 1,820 mm
// bays: columns at every crossing through both storeys, beams on the
// outline at levels 2 and 3 and the outline walls of both storeys split at
// the columns, faced with 構造用合板 (2.5) on face 1. Grid axes X1..X5 and
// Y1..Y3 name the lines in the report.

#include <array>
#include <string>
#include <vector>

#include "tests/support/houses/one_storey_house.h"

class TTwoStoreyBoxHouse : public TExtractHouse {
public:
    static constexpr double cWidth = 7280, cDepth = 3640, cBay = 1820;

    // EastUnfaced: the storey whose east wall is left without a face (0 none).
    explicit TTwoStoreyBoxHouse(Byte EastUnfaced = 0) {
        OpenBuildInfo().FloorCount = 2;
        std::vector<double> xs, ys;
        for (double x = 0; x <= cWidth; x += cBay) xs.push_back(x);
        for (double y = 0; y <= cDepth; y += cBay) ys.push_back(y);
        for (double x : xs)
            for (double y : ys) Column(x, y, 1, 3);
        for (Byte level : {Byte(2), Byte(3)}) {
            Beam(0, 0, cWidth, 0, level, 240);
            Beam(0, cDepth, cWidth, cDepth, level, 240);
            Beam(0, 0, 0, cDepth, level, 240);
            Beam(cWidth, 0, cWidth, cDepth, level, 240);
        }
        for (size_t i = 0; i < xs.size(); ++i) {
            TAxisPosRec a{};
            a.Coord = mm(xs[i]);
            a.Label = "X" + std::to_string(i + 1);
            M->AxisPosX.Append(a);
        }
        for (size_t i = 0; i < ys.size(); ++i) {
            TAxisPosRec a{};
            a.Coord = mm(ys[i]);
            a.Label = "Y" + std::to_string(i + 1);
            M->AxisPosY.Append(a);
        }
        for (Byte storey : {Byte(1), Byte(2)}) {
            auto add = [&](double x1, double y1, double x2, double y2) {
                const int32_t w = Wall(x1, y1, x2, y2, storey);
                if (storey == EastUnfaced && x1 == cWidth && x2 == cWidth) return;
                TWallRec r = M->Walls[w];
                r.FaceSpec1 = 3;  // 構造用合板（大壁 7.5mm以上 N50@150）
                r.FaceValue1 = 0;
                r.FaceValue2 = 0;
                M->Walls[w] = r;
            };
            for (size_t i = 0; i + 1 < xs.size(); ++i) {
                add(xs[i], 0, xs[i + 1], 0);
                add(xs[i], cDepth, xs[i + 1], cDepth);
            }
            for (size_t i = 0; i + 1 < ys.size(); ++i) {
                add(0, ys[i], 0, ys[i + 1]);
                add(cWidth, ys[i], cWidth, ys[i + 1]);
            }
        }
    }
};
