#pragma once

#include <cstdint>

#include "drawing/params/draw_params.h"
#include "platform/types.h"

class TExCanvas;

// Walls with their faces, walls of the storey below, the brace marks of a
// wall and the wall framing members (studs, posts, ledgers, ceiling
// framing).

constexpr uint32_t cWallBearingFace = 0x2000000;  // a face of the wall is shown as bearing

struct TWallStyle {
    int32_t Item, Entry;
};
TWallStyle WallStyleOfKind(Byte WallType);
// Drawing item of a wall framing kind; 0 for kinds not drawn as framing.
int32_t WallFramingItem(Byte FrameKind);

// The pen line type of a face material's line kind 1..5; -1 (the face is
// not drawn) for any other kind.
int32_t LineKindToPenStyle(int32_t LineKind);

// Sets or clears the wall's bearing-face bit before drawing. In the
// allowable-stress and wall-quantity pattern sets each long side shows its
// face material's line and registers its report figure.
void DrawPlan_Wall(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_LowerWall(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
// Sets the drawn flag of the braces it finds, also when item 67 is hidden.
void DrawPlan_WallBrace(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_WallFraming(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
