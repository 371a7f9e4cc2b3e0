#pragma once

// The annotation figures (記入線, 記入矩形, 記入円, 記入連続線, ellipses and
// arcs) of TList_HojoData: the item and list operations are members declared
// in object_lists.h and defined in annotation_figures.cpp. Drawing one figure
// belongs to the plan drawing.

#include "model/tables/object_lists.h"

// Figure types.
constexpr Byte cHojoLine = 0;
constexpr Byte cHojoRect = 1;
constexpr Byte cHojoCircle = 2;
constexpr Byte cHojoPolyline = 3;
constexpr Byte cHojoEllipse = 4;
constexpr Byte cHojoArc = 5;

// The section direction of a figure in a section window whose section line
// has the direction Deg10 (tenths of a degree): 1 for 900 modulo 1800, 2 for
// 0 modulo 1800, 0 otherwise.
Byte HojoSectionDirection(Double Deg10);
