#pragma once

#include <cstdint>

#include "drawing/params/draw_params.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

class TExCanvas;

// The bolt records of the joint store and the counterbore marks at the
// ends of line members.

// "座掘り表示": the counterbore mark size (internal units), set by the
// editor from the project's joint settings.
extern double gCounterboreSize;
// Double counterbores for every end (the building information's switch).
extern bool gDoubleCounterbore;

// The bolt-hole triangle: apex at Point, base gCounterboreSize behind it
// in direction Angle, as wide on both sides.
void DrawBoltTriangle(TExCanvas& Canvas, const TPoint2D& Point, double Angle);
// The hanger and pull bolts of every joint end (TShikuEndRec) of the member
// at OfsIndex; lower-side slots dotted.
void DrawPlan_Bolt(TExCanvas& Canvas, Integer OfsIndex, const TDrawParam& DrawParam);
// One bolt record (kinds 31, 44, 45, 62) with its label; marks it drawn.
void DrawPlan_BoltRec(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
// The bolt records of the member at OfsID whose kinds the shown items
// select: item 181 "仕口(他)" every kind but 31, 44 and 45, item 183
// "補助加工" those three.
void DrawBoltRecsOfMember(TExCanvas& Canvas, Integer OfsID, const TDrawParam& DrawParam);
// The counterbore mark at one end of a line member: at the foot of the end
// on the member it bears on, else at the end point. EndCode 128..255 draws
// nothing; 2 adds the inner mark.
void DrawPlan_LineMemberEnds(Byte EndCode, TExCanvas& Canvas, bool Highlight, Byte Storey, const TPoint2D& EndPoint,
                             const TPoint2D& OtherPoint, double Level, double Depth, const TDrawParam& DrawParam);
// Whether the foot of P on line A-B lies on the segment.
bool FootOnSegment(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P);
