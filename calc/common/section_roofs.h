#pragma once

// Roof faces and soffit boards as the section-check member model sees
// them: plan rings read within their record's capacity, lifted to their
// roof plane over the storey level, and the direction their load spans.

#include <cstdint>

#include "calc/common/section_geometry.h"

class BuildingModel;
struct TRoofFaceRec;
struct TNktn;

// The outline of a roof face (at most 50 corners, whatever its count says).
TPlanRing RoofFaceRing(const TRoofFaceRec& Face);
// A plan ring lifted point by point to the face's plane over its storey level.
TSurface RoofFaceSurface(const BuildingModel& Building, const TRoofFaceRec& Face, const TPlanRing& Ring);
// The plan ring of board Board of a soffit item; empty when it has none.
TPlanRing SoffitBoardRing(const TNktn& Soffit, int32_t Board);
// The underside face (layer 2) a soffit item hangs from; 0 when none.
int32_t SoffitRoofFace(const BuildingModel& Building, const TNktn& Soffit);

// The face is carried directly by the beams and roof framing: its rafters
// are checked from the face's own rafter section ("この情報を使用"), so the
// placed rafters carry none of it.
bool RoofFaceCarriedDirectly(const TRoofFaceRec& Face);
// -1 any, 0 the load spans along X, 1 along Y: by the girder line the face
// rises from when it is carried directly, else by its first rafter.
int RoofFaceSpanDirection(const BuildingModel& Building, const TRoofFaceRec& Face);

// The storey outlines widened by 10 m beyond every girder line of edge kind
// 1 of their storey (index = storey − 1).
std::vector<TPlanRing> ExtendStoreyOutlines(const BuildingModel& Building, const std::vector<TPlanRing>& Outlines);
