#pragma once

#include <cstdint>

#include "drawing/params/draw_params.h"
#include "platform/types.h"

class TExCanvas;

// Hold-downs, dummy members, canopies, insulation and board pieces and
// the load adjustments on the plan.

void DrawPlan_HoldDown(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_DummyMember(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_Canopy(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);

// One DXF underlay (list position Index) in the "ＤＸＦ" colour, texts too;
// the selection colour while it is marked.
void DrawPlan_DXFData(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);

// One insulation piece and one board piece (list position Index).
void DrawPlan_DanNet(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_Gohan(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);

// The load adjustments (list position Index) in the "荷重加減" colour: a
// point one as a 200 mm cross on its member, a line one as its segment, an
// area one as its outline and hatch; each registers its report figure.
void DrawPlan_AdjstPos(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_AdjstLine(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_AdjstFace(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
// Half the point adjustment's cross, internal units (100 mm).
constexpr double cAdjstPosHalfCross = 10000;
