#pragma once

// What the member edit handlers share: marking a member with its redraw,
// picks of a kind list, and the XOR marks of their bands.

#include <cstdint>
#include <vector>

#include "core/operations/editor_services.h"
#include "drawing/params/plan_canvas.h"
#include "geometry/paint_box.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

class TInpVar;

// Sets an element's mark and draws it in that style where a canvas is there.
void MarkAndDraw(TEditorServices& Form, TQPaintBox* Box, Integer OfsId, Byte Mark);

// PickElementAt over the kinds at P: a single find is posted as event 12
// with Target set, several go to the candidate menu (event 11).
uint8_t PickMemberOfKinds(TEditorServices& Form, const TPoint2D& P, const std::vector<Byte>& Kinds,
                          int32_t& Target);

// XOR marks of the bands (drawing twice erases).
void GuideCross(TEditorServices& Form, TQPaintBox* Box, const TPoint2D& P);
void GuideArrow(TEditorServices& Form, TQPaintBox* Box, const TPoint2D& From, const TPoint2D& To);
void GuideOutline(TEditorServices& Form, TQPaintBox* Box, const TPoint2D& A, const TPoint2D& B, double Width);

// The record index of a member for its table base (OfsID form accepted).
Integer MemberRecordIndex(const BuildingModel& Building, Integer OfsId, int Base);

double PointDistance(const TPoint2D& A, const TPoint2D& B);
TPoint2D PointAt(const TPoint2D& From, double Angle, double Length);

// The grid element nearest P within Dist: an X (Kind 0) or Y (Kind 1) axis
// position, or a temporary line record (Kind 2) of the storey drawn in the
// pattern, oblique ones included; marked ones are offered too.
bool AxisElementAt(const BuildingModel& Building, const TPoint2D& P, uint8_t Floor, uint8_t Pattern, double Dist,
                   int32_t& Index, uint8_t& Kind);
