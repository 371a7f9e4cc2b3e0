#pragma once

// Soffit ceilings (軒裏天井): plane polygons under the roof faces of the
// soffit face set, one or more items per face number. The layout makes
// them anew from the faces; the edits add or cut a drawn outline on the
// soffits of the marked faces. Plan points are hundredths of a millimetre,
// heights absolute.

#include <cstdint>
#include <span>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

class TStringList;

// Lays out a soffit item under every face of the soffit face set, after
// asking before it discards what was laid out; true when items exist.
bool LayoutSoffitCeilings(BuildingModel& building);

// Fills List with the indexes (as objects) of the soffit items of the face
// number; true when any; false without a list.
bool SoffitItemsOfFace(const BuildingModel& building, Integer FaceNo, TStringList* List);

// Mode 1 adds the part of the closed outline inside each marked face to
// its soffit, mode 0 cuts the outline out of it. The caller flags (bit 2)
// the items to rework; items still flagged afterwards go. True when the
// soffit of some marked face was rebuilt.
bool EditSoffitByPolygon(BuildingModel& building, Byte Mode, std::span<const TPoint2D> Outline);

constexpr const char* cDiscardSoffitsQuestion = "すでに割付けた軒裏天井は破棄されます。\r\n続けますか？";
constexpr Integer cSoffitEditFlag = 2;
