#pragma once

#include <cstdint>

#include "drawing/params/draw_params.h"
#include "platform/types.h"

class TExCanvas;

// Items on a wall line: openings (a crossed rectangle as thick as the
// wall), the wall-line members 貫, ボード受材 and 胴縁, the wall grooves and
// the opening frames.

void DrawPlan_Opening(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
// The same with its wall already found (record index, 0: no wall).
void DrawPlan_OpeningInWall(TExCanvas& Canvas, Integer Index, int32_t Wall, const TDrawParam& DrawParam);
// The kind of a wall-line member record; any other value is a 貫.
enum TWallLineMemberKind : Byte {
    kWallLineNuki = 0,      // 貫
    kWallLineBoardUke = 1,  // ボード受材
    kWallLineDobuchi = 2,   // 胴縁
};

void DrawPlan_NukiInfo(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_WallGroove(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_OpeningFrame(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
