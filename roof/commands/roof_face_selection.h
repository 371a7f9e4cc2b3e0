#pragma once

// The roof-face selection of the layout commands: the picked faces carry
// work mark 1 and are redrawn at once so that the mark shows.

#include <cstdint>

#include "core/operations/editor_services.h"
#include "drawing/params/shape_input.h"
#include "geometry/paint_box.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

void RedrawRoofFace(TEditorServices& F, TQPaintBox* Box, Integer Index);
// Toggles the face of Layer and Floor containing P (pick distance); false
// when there is none.
bool ToggleRoofFaceAt(TEditorServices& F, TQPaintBox* Box, const TPoint2D& P, Byte Layer, uint8_t Floor);
// Marks the unmarked faces of Layer and Floor lying wholly inside the
// dragged band (a corner on its edge counts as inside).
void MarkRoofFacesInBand(TEditorServices& F, TQPaintBox* Box, Byte Layer, uint8_t Floor);
void UnmarkRoofFaces(TEditorServices& F, TQPaintBox* Box);
bool AnyRoofFaceMarked(const BuildingModel& Building);

// Two lines through P, one along each axis, across the plan shown.
void DrawPlanCrossHair(TShapeGuide& G, const TQPaintBox* Box, const TPoint2D& P);
