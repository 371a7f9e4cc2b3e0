#pragma once

#include <cstdint>

#include "platform/graphics.h"

class TCanvas;

// Dashed lines of any pen width on a device canvas, in device pixels. The
// pattern is scaled to the device's resolution (screen pixels on screen,
// 6.25 times as long on a 600-dpi printer). Consecutive LineTo calls continue
// one pattern along a polyline; MoveTo restarts it.
class TStyleLine {
public:
    TStyleLine();

    void SetStyle(uint8_t Style);
    void SetWidth(int32_t Width);
    // Positive entries ended by a 0 (or the end of the array).
    void SetPattern(const int32_t* Values, int Count);
    void MoveTo(int32_t X, int32_t Y);
    void LineTo(int32_t X, int32_t Y);

    int32_t Pattern[100] = {};
    int32_t PatternLength = 40;
    int32_t PatternIndex = 1;  // 1-based entry where the next line goes on
    int32_t DashPos = 1;       // 1-based pixel inside that entry
    int32_t PatternCount = 2;
    uint8_t Style = 0;
    int32_t Width = 1;
    TCanvas* Canvas = nullptr;  // not owned
};

// Dashed arcs on a device canvas; with Drawrough off the platform pen style
// alone makes the dashes.
class TStyleArcLine {
public:
    TStyleArcLine();

    void SetStyle(uint8_t Style);
    void SetWidth(int32_t Width);
    void SetPattern(const int32_t* Values, int Count);
    // Centre and radius in device pixels; angles in radians, counter-clockwise
    // as the world sees it.
    void DrawArc(int32_t X, int32_t Y, int32_t R, double StartAngle, double EndAngle);

    int32_t PatternCount = 2;
    uint8_t Style = 0;
    TPenStyle PenStyle = psSolid;
    int32_t Width = 1;
    bool Drawrough = true;
    int32_t PatternLength = 40;
    int32_t Pattern[100] = {};
    TCanvas* Canvas = nullptr;  // not owned

private:
    void DrawPiece(int32_t X, int32_t Y, int32_t R, double A1, double A2);
};

// The line and arc style numbers of a platform pen style (the two number
// the dot and dash patterns the other way round).
uint8_t LineStyleOfPen(TPenStyle Style);
uint8_t ArcStyleOfPen(TPenStyle Style);
