#pragma once

// The elevation outline of the whole building (立面図) seen in the mark's
// viewing direction, with pitch marks on its sloped edges.

#include <cstdint>

#include "platform/types.h"
#include "views/elevation/elevation_drawing.h"

class TDanmen;
class TExCanvas;
class TList_Line3D;

enum : Word { cElevOutline = 366, cElevOutlinePitch = 367 };

// 0..3: the side of the building the mark looks at, as the elevation faces
// number them (0 along +X, 1 along +Y, 2 along -X, 3 along -Y).
Byte ElevViewDirection(const TDanmen& Mark);

// Draws the outline (tag -1) while either kind is shown. Holding Ctrl
// shows the faces unmerged, coloured by their tag (outside report mode).
void DrawElevOutline(TExCanvas& Canvas, const TElevDrawParam& Param, TList_Line3D& Segs);
