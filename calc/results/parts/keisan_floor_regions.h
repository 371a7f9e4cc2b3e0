#pragma once

// Pieces (rectangles and right triangles) that floor and elevation areas
// were summed from.

#include <cstdint>

#include "calc/results/basics/keisan_rounding.h"
#include "calc/results/basics/keisan_stream.h"
#include "calc/results/basics/keisan_transfer.h"

class TFlplWHData : public TKeisanRounded {
public:
    explicit TFlplWHData(int32_t Mode = 0) : TKeisanRounded(Mode) {}

    uint8_t Shape = 0;               // 0 rectangle, 1..4 triangles by the corner of the right angle
    double X = 0, Y = 0, Z = 0;      // mm
    double WidthW = 0, HeightH = 0;  // m
    double Area = 0;                 // m2

    void SetShape(uint8_t V) { Shape = V; }
    void SetX(double V) { X = V; }
    void SetY(double V) { Y = V; }
    void SetZ(double V) { Z = V; }
    void SetWidthW(double V) { WidthW = Rnd(-6, V); }
    void SetHeightH(double V) { HeightH = Rnd(-6, V); }
    void SetArea(double V) { Area = Rnd(-7, V); }

    NUPERAKU_KEISAN_STREAMED;
};

class TList_FlplWHData : public TKeisanList<TFlplWHData> {};
