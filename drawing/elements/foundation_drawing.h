#pragma once

#include <cstdint>
#include <vector>

#include "drawing/params/draw_params.h"
#include "geometry/box_grid.h"
#include "platform/types.h"

class TExCanvas;

// Foundations of the ground storey: strip and mat foundations, foundation
// blocks, dampers, foundation posts, ground beams and the items of the
// foundation list (rising wall with its footing).

// Most blocks one foundation-block line is cut into; a longer line (or a
// block length of 0 or less from a file) is drawn as one block.
constexpr int32_t cMaxFoundationBlocks = 10000;

// Strip foundations join their neighbours: only the outline of the union
// is drawn.
void DrawPlan_StripFoundation(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
// The same with the boxes of every strip foundation computed once for a
// whole pass (ERangeError when they do not match the table).
struct TStripBox {
    double X1, Y1, X2, Y2;
};
// The boxes in a grid, so that a strip's neighbours are found without
// walking every strip of the building.
struct TStripBoxes {
    std::vector<TStripBox> Boxes;  // by record, 0-based
    TBoxGrid Grid;                 // item i is Boxes[i]
    // 1-based records other than Index whose boxes meet Index's, ascending.
    void Meeting(Integer Index, std::vector<int32_t>& Out) const;
};
TStripBoxes StripFoundationBoxes(const BuildingModel& Building);
void DrawStripFoundationAmong(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam,
                              const TStripBoxes& Boxes);
void DrawPlan_MatFoundation(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_FoundationBlock(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_Damper(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_FoundationPost(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_GroundBeam(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
// Index: 0-based item of the foundation list.
void DrawPlan_Kiso(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);

// The anchor-bolt size ("ｱﾝｶｰﾎﾞﾙﾄｻｲｽﾞ" of the anchor-bolt settings, internal
// units): the radius of the anchor-bolt circle. The settings layer sets it
// when it loads them; until then a 16 mm bolt is shown.
extern double gAnchorBoltSize;
void DrawPlan_AnchorBolt(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
